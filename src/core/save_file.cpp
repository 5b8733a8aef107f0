/*
 * Turns save text into typed values and back. On reading, ReadLine advances pos_ and lineNumber_,
 * NextLine puts "0" in place of nothing, and NextInt, NextFloat and NextBool parse that line and
 * log a failure under the number just counted. On writing, the Write methods only append to
 * content_; Commit passes the whole text on at once. Lines carry no names, so values must be read
 * in the order they were written.
 */
#include "core/save_file.h"

#include "platform/log.h"
#include "platform/strings.h"

#include <charconv>

namespace aisle {
namespace {

// Parses the whole of `text` (spaces trimmed) or nothing.
template <class T, class... Format> std::optional<T> ParseNumber(std::string_view text, Format... format) {
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    // from_chars stops at the first character it cannot use and still reports success, so "12x"
    // yields 12 with ptr at the 'x'; only the ptr test rejects it. A number out of range, such as
    // "3000000000" for int32_t, is caught by ec.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

std::string ShortForLog(std::string_view text) {
    if (text.size() <= kLoggedValueBytes) return std::string(text);
    size_t cut = kLoggedValueBytes;
    // If a two-byte character sits at bytes 47 and 48, text[48] is a continuation byte, so cut
    // drops to 47 and the whole character is left out.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // a UTF-8 continuation byte: the character starts earlier
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, std::chars_format::general);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// ---- reading ----

SaveReader::SaveReader(std::string fileName, std::string content)
    : fileName_(std::move(fileName)), content_(std::move(content)) {
    // The game never writes a byte-order mark, but a file copied onto the
    // device by hand may carry one; it is not part of the first value.
    if (std::string_view(content_).starts_with(kUtf8Bom)) pos_ = kUtf8Bom.size();
}

bool SaveReader::ReadLine(std::string_view& line) {
    if (AtEnd()) return false;
    const std::string_view rest = std::string_view(content_).substr(pos_);
    const size_t end = rest.find_first_of("\r\n");
    line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        pos_ = content_.size();
    } else {
        // For "5\r\n7" end is 1 and pos_ moves by 3, to the '7'. Moving by 2 would leave the '\n'
        // as an extra blank line, read as "0", and shift every later value by one.
        const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        pos_ += end + (crlf ? 2 : 1);
    }
    ++lineNumber_;
    return true;
}

std::string_view SaveReader::NextLine() {
    std::string_view line;
    if (!ReadLine(line)) {
        ++lineNumber_; // a missing line still has its place, for log lines
        return "0";
    }
    // Trimmed only for the test, so a string keeps its outer spaces. A string saved empty comes
    // back as "0" here, but empty from ReadLine.
    return Trim(line).empty() ? std::string_view("0") : line;
}

void SaveReader::LogBadLine(std::string_view line, std::string_view expected) const {
    Debug::LogWarning(fileName_ + " line " + std::to_string(lineNumber_) + ": \"" + ShortForLog(line) +
                      "\" is not " + std::string(expected));
}

std::optional<int32_t> SaveReader::NextInt() {
    const std::string_view line = NextLine();
    auto value = ParseInt(line);
    if (!value) LogBadLine(line, "a 32-bit whole number");
    return value;
}

std::optional<float> SaveReader::NextFloat() {
    const std::string_view line = NextLine();
    auto value = ParseFloat(line);
    if (!value) LogBadLine(line, "a number");
    return value;
}

std::optional<bool> SaveReader::NextBool() {
    const std::string_view line = NextLine();
    // The "0" of a missing or blank line is no flag, so it is logged and gives none, where NextInt
    // would return 0.
    auto value = ParseBool(line);
    if (!value) LogBadLine(line, "True or False");
    return value;
}

// ---- writing ----

void SaveWriter::WriteInt(int32_t value) {
    // The longest value, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    content_.append(buffer, end);
    content_ += '\n';
}

void SaveWriter::WriteFloat(float value) {
    // Shortest text that reads back to the same float, always with a '.'.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    content_.append(buffer, end);
    content_ += '\n';
}

void SaveWriter::WriteBool(bool value) {
    content_ += value ? "True\n" : "False\n";
}

void SaveWriter::WriteString(std::string_view text) {
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        content_ += text;
    } else {
        Debug::LogWarning("Save text \"" + ShortForLog(text) + "\" has a line break; written with spaces");
        // Each break byte becomes one space, so "a\r\nb" is stored with two spaces between the
        // letters.
        for (char c : text)
            content_ += (c == '\r' || c == '\n') ? ' ' : c;
    }
    content_ += '\n';
}

bool SaveWriter::Commit(const std::filesystem::path& path) const {
    // The text stays in content_, so the same writer can be committed again after a false.
    return CommitSaveFile(path, content_);
}

} // namespace aisle
