/*
 * Hands each call on to the system call that does the work and keeps no state of its own, so short
 * writes, interrupted calls and errno reach the caller unchanged.
 */
#include "store/filesystem.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace golazium {

int FileSystem::open(const char *path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystem::write(int fd, const void *data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::sync(int fd, bool withMetadata) {
    return withMetadata ? ::fsync(fd) : ::fdatasync(fd);
}

// Offset 0 with length 0 covers the file from its start to its end.
void FileSystem::startWriteback(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

int FileSystem::close(int fd) {
    return ::close(fd);
}

int FileSystem::rename(const char *from, const char *to) {
    return ::rename(from, to);
}

int FileSystem::unlink(const char *path) {
    return ::unlink(path);
}

int FileSystem::link(const char *from, const char *to) {
    return ::link(from, to);
}

int FileSystem::openForReading(const char *path) {
    return ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a FIFO in a file's place never blocks
}

// Built on the first call and then shared; the language runs this initialisation once even when
// threads race to it.
FileSystem &FileSystem::system() {
    static FileSystem real;
    return real;
}

} // namespace golazium
