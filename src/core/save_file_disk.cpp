// The save files on the disk: reading without ever blocking, atomic writes,
// and the second name that keeps a file the game could not read.
#include "core/save_file.h"
#include "core/save_file_calls.h"

#include "platform/application.h"
#include "platform/log.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace aisle {
namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool FailSave(const std::filesystem::path& path, int error) {
    Debug::LogError("Cannot save " + path.filename().string() + ": " + Reason(error));
    return false;
}

// The names of this process's files that exist but could not be read: none of
// its saves may replace them, whatever the reason (a card error that comes and
// goes, a file made unreadable, a folder or pipe under the name).
std::set<std::string>& KeptNames() {
    static std::set<std::string> kept;
    return kept;
}

bool IsKept(const std::filesystem::path& path) {
    return KeptNames().contains(path.string());
}

void Keep(const std::filesystem::path& path) {
    KeptNames().insert(path.string());
}

struct FileRead {
    enum class State { Missing, Unreadable, Read } state = State::Missing;
    std::string content;
    timespec modified{};
    std::string reason; // why it could not be read
};

FileRead Unreadable(std::string reason) {
    FileRead r;
    r.state = FileRead::State::Unreadable;
    r.reason = std::move(reason);
    return r;
}

// The whole of a regular file. Anything else under the name (a folder, a
// pipe, a device) is unreadable and never opened: opening a pipe would wait
// for a writer forever. The open itself does not wait either, in case the name
// changes between the look and the open.
FileRead ReadWhole(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return Unreadable(Reason(errno));
    }
    if (!S_ISREG(st.st_mode)) return Unreadable("not a regular file");
    if (static_cast<uint64_t>(st.st_size) > kMaxSaveFileBytes)
        return Unreadable(std::to_string(st.st_size) + " bytes, more than any save of this game");

    const SaveFileCalls& calls = SaveCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) return Unreadable(Reason(errno));
    FileRead r;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        calls.close(fd);
        return Unreadable("not a regular file");
    }
    r.modified = st.st_mtim;
    r.content.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == r.content.size()) {
            if (r.content.size() > kMaxSaveFileBytes) break;
            r.content.resize(r.content.size() + 4096); // the file grew since the look
        }
        const ssize_t n = calls.read(fd, r.content.data() + got, r.content.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            calls.close(fd);
            return Unreadable(Reason(error));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    calls.close(fd);
    if (got > kMaxSaveFileBytes) return Unreadable("more bytes than any save of this game");
    r.content.resize(got);
    r.state = FileRead::State::Read;
    return r;
}

bool NewerThan(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// 0 when every byte went out, else the errno of the failure.
int WriteAll(int fd, std::string_view content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = SaveCalls().write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

// A rename is only lasting once the folder that holds both names is on the
// disk too; without this a power cut can bring the previous file back.
void FlushFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const SaveFileCalls& calls = SaveCalls();
    const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (calls.fsync(fd) != 0) error = errno;
        calls.close(fd);
    }
    // Some file systems cannot flush a folder at all (EINVAL); the file is in
    // place either way, so this is only worth a line.
    if (error != 0 && error != EINVAL)
        Debug::LogWarning("Cannot flush the folder of " + path.filename().string() + ": " + Reason(error));
}

void RemoveStaleSecond(const std::filesystem::path& path) {
    const std::filesystem::path second = SecondPathFor(path);
    if (IsKept(second)) return;
    struct stat st {};
    if (::lstat(second.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (::unlink(second.c_str()) == 0) FlushFolder(second);
}

} // namespace

SaveFileCalls SystemSaveFileCalls() {
    return SaveFileCalls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::read,
        ::write,
        ::fsync,
        ::close,
        ::rename,
    };
}

SaveFileCalls& SaveCalls() {
    static SaveFileCalls calls = SystemSaveFileCalls();
    return calls;
}

std::optional<SaveReader> SaveReader::Open(const std::filesystem::path& path) {
    const std::filesystem::path second = SecondPathFor(path);
    const FileRead first = ReadWhole(path);
    const FileRead other = ReadWhole(second);
    if (first.state == FileRead::State::Unreadable) {
        Keep(path);
        Debug::LogError("Cannot read " + path.filename().string());
        Debug::LogWarning(path.filename().string() + " (" + first.reason +
                          ") is kept as it is; this game saves as " + second.filename().string());
    }
    if (other.state == FileRead::State::Unreadable) {
        Keep(second);
        Debug::LogError("Cannot read " + second.filename().string());
        Debug::LogWarning(second.filename().string() + " (" + other.reason + ") is kept as it is");
    }
    const bool useSecond =
        other.state == FileRead::State::Read &&
        (first.state != FileRead::State::Read || NewerThan(other.modified, first.modified));
    const FileRead& chosen = useSecond ? other : first;
    if (chosen.state != FileRead::State::Read) return std::nullopt;
    const std::filesystem::path& at = useSecond ? second : path;
    if (useSecond)
        Debug::Log("Loading " + second.filename().string() + ", the newest save of " +
                   path.filename().string());
    return SaveReader(at.filename().string(), chosen.content);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

std::filesystem::path SecondPathFor(const std::filesystem::path& path) {
    std::filesystem::path second = path;
    second += ".2";
    return second;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path tmp = TemporaryPathFor(path);
    const SaveFileCalls& calls = SaveCalls();
    // Never waits (a pipe under the temporary name has no reader) and never
    // writes through a link somewhere else.
    const int fd =
        calls.open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return FailSave(path, errno);
    struct stat st {};
    int error = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
    if (error == 0) error = WriteAll(fd, content);
    // The data must be on the disk before the rename makes it the file;
    // otherwise a power cut could leave an empty file under the old name.
    if (error == 0 && calls.fsync(fd) != 0) error = errno;
    if (calls.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls.rename(tmp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        if (S_ISREG(st.st_mode)) ::unlink(tmp.c_str());
        return FailSave(path, error);
    }
    FlushFolder(path);
    return true;
}

bool CommitSaveFile(const std::filesystem::path& path, std::string_view content) {
    const bool ownNameKept = IsKept(path);
    if (!ownNameKept && WriteFileAtomic(path, content)) {
        RemoveStaleSecond(path);
        return true;
    }
    const std::filesystem::path second = SecondPathFor(path);
    if (IsKept(second)) {
        Debug::LogError("Cannot save " + path.filename().string() +
                        " beside it either: " + second.filename().string() + " is kept as it is");
        return false;
    }
    if (!WriteFileAtomic(second, content)) return false;
    if (!ownNameKept)
        Debug::LogWarning("Saved " + path.filename().string() + " as " + second.filename().string() +
                          "; the next start loads the newer of the two");
    return ownNameKept;
}

void ForgetKeptSaveFiles() {
    KeptNames().clear();
}

std::filesystem::path SaveFilePath(std::string_view fileName) {
    return std::filesystem::path(Application::persistentDataPath()) / fileName;
}

} // namespace aisle
