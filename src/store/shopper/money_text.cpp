#include "store/shopper/money_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace aisle {

long long ToCents(float amount) {
    // Through double so that sums like 3 x 1.99f land on their cent.
    return std::llround(static_cast<double>(amount) * 100.0);
}

std::string FormatCents(float amount) {
    const long long cents = ToCents(amount);
    const long long whole = std::llabs(cents);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", whole / 100, whole % 100);
    return buffer;
}

} // namespace aisle
