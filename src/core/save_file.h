#pragma once
// The line-based format every save file of the game uses: UTF-8 text, one
// value per line, rewritten whole. Integers are decimal digits with an
// optional minus, floats the shortest text that reads back to the same value
// (always with a '.', whatever the device's language), flags "True" or
// "False", strings the whole line; a list is a count line followed by its
// elements. A missing, empty or blank line reads as "0", so a file that ends
// early reads as zeros.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

// Number parsing of save lines; spaces around the value are allowed.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The lines of one file, front to back. A line ends at LF, CR or CRLF.
class SaveReader {
  public:
    // `fileName` names the file in log lines.
    SaveReader(std::string fileName, std::string content);
    // None when the file does not exist (no log line: a first start has no
    // files) or cannot be read (logged).
    static std::optional<SaveReader> Open(const std::filesystem::path& path);

    bool AtEnd() const { return pos_ >= content_.size(); }
    // The next line without its terminator; false at the end of the file.
    bool ReadLine(std::string_view& line);
    // "0" at the end of the file or for an empty or blank line, else the line
    // unchanged. The view stays valid while the reader lives.
    std::string_view NextLine();
    // NextLine parsed; a line that does not parse is logged with the file
    // name and line number and gives none.
    std::optional<int32_t> NextInt();
    std::optional<float> NextFloat();
    std::optional<bool> NextBool();

    // Number of lines taken so far; the last one taken has this number.
    int lineNumber() const { return lineNumber_; }
    const std::string& fileName() const { return fileName_; }

  private:
    void LogBadLine(std::string_view line, std::string_view expected) const;

    std::string fileName_;
    std::string content_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
};

// Builds a file's text line by line.
class SaveWriter {
  public:
    void WriteInt(int32_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    // A line break inside the text would split it into two values on reading,
    // so breaks are written as spaces (and logged).
    void WriteString(std::string_view text);

    const std::string& content() const { return content_; }
    // Replaces the file at `path` with the text (WriteFileAtomic).
    bool Commit(const std::filesystem::path& path) const;

  private:
    std::string content_;
};

// Writes a temporary file beside `path`, flushes it to the disk and renames it
// over `path`, so a process killed mid-save leaves the previous complete file.
// False, with a log line naming the file and the reason, when any step fails;
// the previous file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);
// The temporary file WriteFileAtomic writes before the rename.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// `fileName` in the application's persistent data folder.
std::filesystem::path SaveFilePath(std::string_view fileName);

} // namespace aisle
