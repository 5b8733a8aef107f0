#pragma once
// Money as the shopping list shows it: rounded to the cent, two decimals.
#include <string>

namespace aisle {

// The amount in whole cents, rounded half away from zero.
long long ToCents(float amount);
// "12.30", "-1.50"; an amount that rounds to no cents reads "0.00", never "-0.00".
std::string FormatCents(float amount);

} // namespace aisle
