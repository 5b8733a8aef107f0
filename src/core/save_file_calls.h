#pragma once
// The system calls behind the save files' disk work. The game uses the real
// ones; tests replace single entries to watch the order of the steps (data
// flushed, renamed, folder flushed) and to make any step fail as a full disk
// or a failing card would.
#include <sys/types.h>

namespace aisle {

struct SaveFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, size_t size);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The calls in use.
SaveFileCalls& SaveCalls();
// The system's own calls, for putting them back.
SaveFileCalls SystemSaveFileCalls();

} // namespace aisle
