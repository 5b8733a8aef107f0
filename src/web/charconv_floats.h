#pragma once
// The browser build's libc++ (emscripten 3.1.6) has std::to_chars and
// std::from_chars for integers only. The game reads and writes floats with
// them (saves, scenes, driver answers), so the browser build is given them
// here, included before every file (cmake/AisleWeb.cmake): the shortest text
// that reads back to the same value, and strict parsing of the whole number.
// Elsewhere only aisle::web_charconv is declared, for the tests to hold it
// against the standard library's own.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace aisle::web_charconv {

// The shortest decimal digits that read back to `value`, written the way
// std::to_chars writes them: plain when that is no longer than the
// exponent form ("100", "0.001"), else the exponent form ("1e+20").
template <class T> std::to_chars_result ToChars(char* first, char* last, T value) {
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char text[48];
    int length = 0;
    if (value != value || value - value != value - value) { // nan or infinity
        length = std::snprintf(text, sizeof text, "%s", value != value ? "nan" : value < 0 ? "-inf" : "inf");
    } else {
        char scientific[40];
        for (int digits = 1; digits <= kMaxDigits; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
            const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(scientific, nullptr))
                                                      : static_cast<T>(std::strtod(scientific, nullptr));
            if (back == value) break;
        }
        // scientific is "[-]d[.ddd]e[+-]XX": its digits and its exponent.
        const char* at = scientific;
        const bool negative = *at == '-';
        if (negative) ++at;
        char digits[24];
        int count = 0;
        for (; *at != 'e'; ++at)
            if (*at != '.') digits[count++] = *at;
        const int exponent = std::atoi(at + 1);
        while (count > 1 && digits[count - 1] == '0')
            --count; // "1.50e+00" is 1.5
        char plain[48];
        int p = 0;
        if (negative) plain[p++] = '-';
        if (exponent < 0) {
            plain[p++] = '0';
            plain[p++] = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                plain[p++] = '0';
            for (int i = 0; i < count; ++i)
                plain[p++] = digits[i];
        } else if (exponent >= count - 1) {
            // A whole number: its exact digits, as long as the shortest
            // ones padded with zeros, and nearer the value ("123456792").
            p = std::snprintf(plain, sizeof plain, "%.0f", static_cast<double>(value));
        } else {
            for (int i = 0; i < count; ++i) {
                if (i == exponent + 1) plain[p++] = '.';
                plain[p++] = digits[i];
            }
        }
        char exp[48];
        int e = 0;
        if (negative) exp[e++] = '-';
        exp[e++] = digits[0];
        if (count > 1) {
            exp[e++] = '.';
            for (int i = 1; i < count; ++i)
                exp[e++] = digits[i];
        }
        e += std::snprintf(exp + e, sizeof exp - static_cast<size_t>(e), "e%c%02d", exponent < 0 ? '-' : '+',
                           exponent < 0 ? -exponent : exponent);
        const bool usePlain = p <= e && p < static_cast<int>(sizeof plain);
        length = usePlain ? p : e;
        std::memcpy(text, usePlain ? plain : exp, static_cast<size_t>(length));
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc{}};
}

template <class T> std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    // strtod wants a terminated string and accepts more than from_chars
    // (leading spaces, a '+', hex): those are refused first.
    const size_t size = static_cast<size_t>(last - first);
    if (size == 0 || size > 64 || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    char text[65];
    std::memcpy(text, first, size);
    text[size] = '\0';
    for (size_t i = 0; i < size; ++i)
        if (text[i] == 'x' || text[i] == 'X') text[i] = '\0'; // no hex floats
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (end == text) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text), std::errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {first + (end - text), std::errc{}};
}

} // namespace aisle::web_charconv

#ifdef __EMSCRIPTEN__
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    return aisle::web_charconv::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return aisle::web_charconv::ToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return aisle::web_charconv::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return aisle::web_charconv::FromChars(first, last, value);
}
} // namespace std
#endif
