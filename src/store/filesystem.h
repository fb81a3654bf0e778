// The system calls through which the store changes the data directory, so that tests can fail any one of
// them.
#pragma once

#include <sys/types.h>

namespace golazium {

// Each call behaves as its POSIX namesake: -1 and errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const char *path, int flags, mode_t mode = 0);
    virtual ssize_t write(int fd, const void *data, size_t size);
    // Data only (fdatasync) for staged files; data and metadata (fsync) for the intent and the directory.
    virtual int sync(int fd, bool withMetadata);
    // Asks the system to begin writing fd's data out without waiting; only a hint, so that the
    // syncs of several files that follow overlap. Failures are of no consequence.
    virtual void startWriteback(int fd);
    virtual int close(int fd);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
    // A second name for a file (link); keeps a file's bytes without reading them.
    virtual int link(const char *from, const char *to);
    // Opens a file for reading (O_RDONLY). Reads change nothing, so tests that count the calls
    // that change the directory do not see them; a test may refuse one to make a file unreadable.
    virtual int openForReading(const char *path);

    // The real calls; what every store uses unless told otherwise.
    static FileSystem &system();
};

} // namespace golazium
