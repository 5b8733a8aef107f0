#pragma once
// The line-based format every save file of the game uses: UTF-8 text, one
// value per line, rewritten whole. Integers are decimal digits with an
// optional minus, floats the shortest text that reads back to the same value
// (always with a '.', whatever the device's language), flags "True" or
// "False", strings the whole line; a list is a count line followed by its
// elements. A missing, empty or blank line reads as "0", so a file that ends
// early reads as zeros.
//
// On the disk (save_file_disk.cpp) a file is never half-written and never
// lost to a fresh game: it is written to a temporary file, flushed, renamed
// over the old one and the folder flushed. A file that exists but cannot be
// read is kept untouched for the whole process and the game saves beside it,
// under the file's second name; a save that fails under the first name goes
// to the second name too, and a start loads whichever of the two is newer.
// Every save file gets all of this by loading through SaveReader::Open and
// saving through SaveWriter::Commit with the same SaveFilePath.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

// Nothing the game writes comes near this; a bigger file is not read (and is
// kept, as every file that cannot be read).
inline constexpr size_t kMaxSaveFileBytes = size_t{64} << 20;
// How much of a value from a file a log line quotes.
inline constexpr size_t kLoggedValueBytes = 48;

// `text` cut for a log line: whole when short, else its first bytes (never
// half a UTF-8 character) and the length of the rest.
std::string ShortForLog(std::string_view text);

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
    // The newer of the file and its second name (SecondPathFor) that can be
    // read. None when neither exists (no log line: a first start has no
    // files) or neither can be read (logged). Never blocks: only regular
    // files are opened, and without waiting. A name that exists but cannot be
    // read is kept: no save of this process replaces it.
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
    // Saves the text as the file at `path` (CommitSaveFile).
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
// The name a save goes to when the file's own name is kept or cannot be
// written: "Data.sav.2" beside "Data.sav".
std::filesystem::path SecondPathFor(const std::filesystem::path& path);

// The save of a whole file: WriteFileAtomic under its name, and when that
// fails or the name is kept (unread), under its second name. True when the
// file's current place holds the text: its own name, or its second name while
// its own is kept. A save that only reached the second name because the
// first failed gives false, so the caller stays dirty and tries the first
// name again next time; the progress is on the disk all the same. After a
// save under the file's own name a stale second name is removed.
bool CommitSaveFile(const std::filesystem::path& path, std::string_view content);
// The names this process keeps unread are known to it alone: a new start
// reads them again. Tests that play a second start in one process call this.
void ForgetKeptSaveFiles();

// `fileName` in the application's persistent data folder.
std::filesystem::path SaveFilePath(std::string_view fileName);

} // namespace aisle
