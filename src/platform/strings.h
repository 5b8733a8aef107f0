#pragma once
// Text helpers every layer shares: save files, script commands, the bot's
// reading of labels and the window's asset names all trim and fold case the
// same way.
#include <string>
#include <string_view>

namespace aisle {

// ASCII white space: what Trim takes off either end.
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

constexpr std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// ASCII letters only: bytes of UTF-8 text pass unchanged, whatever the locale.
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ToLower(c);
    return out;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

} // namespace aisle
