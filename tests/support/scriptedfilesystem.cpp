/*
 * Sends the store's file calls through hit(), which counts and logs each one, then lets it go on
 * to FileSystem, fail with the chosen errno or throw. Descriptor names are kept from open() to
 * close() so that the log can say which file a write or sync was for. DyingFileSystem also tracks
 * open descriptors to close them after a kill, and RefusedFile turns down one file's temporary
 * before the call is counted.
 */
#include "support/scriptedfilesystem.h"

#include "store/seasonstore.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace golazium::test {

namespace {
QString base(const char *path) {
    return QFileInfo(QString::fromLocal8Bit(path)).fileName();
}
} // namespace

bool ScriptedFileSystem::hit(const QString &what) {
    // Counted before the test, so calls are numbered from 1: with n = 3, FailOnce fails the third
    // call alone, FailForGood the third and those after it.
    ++calls;
    log.append(what);
    bool fails = false;
    switch (mode) {
    case Mode::Count:
        break;
    case Mode::FailOnce:
        fails = calls == n;
        break;
    case Mode::FailForGood:
        fails = calls >= n;
        break;
    case Mode::Die:
        if (calls >= n)
            throw Killed{};
        break;
    }
    if (fails) {
        if (failed.isEmpty())
            failed = what;
        errno = error;
    }
    return fails;
}

int ScriptedFileSystem::open(const char *path, int flags, mode_t m) {
    if (hit(QStringLiteral("open ") + base(path)))
        return -1;
    const int fd = FileSystem::open(path, flags, m);
    if (fd >= 0)
        m_names[fd] = base(path);
    return fd;
}

ssize_t ScriptedFileSystem::write(int fd, const void *data, size_t size) {
    if (hit(QStringLiteral("write ") + nameOf(fd)))
        return -1;
    return FileSystem::write(fd, data, size);
}

int ScriptedFileSystem::sync(int fd, bool withMetadata) {
    if (hit(QStringLiteral("sync ") + nameOf(fd)))
        return -1;
    return realSyncs ? FileSystem::sync(fd, withMetadata) : 0;
}

int ScriptedFileSystem::close(int fd) {
    // A failed close still releases the descriptor, as the system's does.
    const bool fails = hit(QStringLiteral("close ") + nameOf(fd));
    m_names.remove(fd);
    const int rc = FileSystem::close(fd);
    if (fails) {
        // Set again because the real close may have changed errno since hit() set it.
        errno = error;
        return -1;
    }
    return rc;
}

int ScriptedFileSystem::rename(const char *from, const char *to) {
    if (hit(QStringLiteral("rename ") + base(from) + QStringLiteral(" ") + base(to)))
        return -1;
    return FileSystem::rename(from, to);
}

int ScriptedFileSystem::unlink(const char *path) {
    if (hit(QStringLiteral("unlink ") + base(path)))
        return -1;
    return FileSystem::unlink(path);
}

DyingFileSystem::~DyingFileSystem() {
    // Goes straight to the system: close() would reach hit(), which throws once killed.
    for (const int fd : std::as_const(m_open))
        ::close(fd);
}

int DyingFileSystem::open(const char *path, int flags, mode_t permissions) {
    const int fd = ScriptedFileSystem::open(path, flags, permissions);
    if (fd >= 0)
        m_open.insert(fd);
    return fd;
}

int DyingFileSystem::close(int fd) {
    // On a kill this throws before the removal below, so the descriptor stays in m_open for the
    // destructor to close.
    const int rc = ScriptedFileSystem::close(fd);
    m_open.remove(fd);
    return rc;
}

int ScriptedFileSystem::link(const char *from, const char *to) {
    if (hit(QStringLiteral("link ") + base(from) + QStringLiteral(" ") + base(to)))
        return -1;
    return FileSystem::link(from, to);
}

int RefusedFile::open(const char *path, int flags, mode_t permissions) {
    const QString name = base(path);
    // The dot keeps JOUR1 from also matching the temporaries of JOUR10.
    if (name.startsWith(m_name + u'.') && name.endsWith(QLatin1StringView(kTemporarySuffix))) {
        errno = ENOSPC;
        return -1;
    }
    return ScriptedFileSystem::open(path, flags, permissions);
}

} // namespace golazium::test
