// A FileSystem for tests: counts the store's calls and fails or "kills" the N-th of them.
#pragma once

#include "store/filesystem.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace golazium::test {

class ScriptedFileSystem : public FileSystem {
public:
    enum class Mode {
        Count,       // every call goes through
        FailOnce,    // the N-th call fails, the others go through
        FailForGood, // the N-th call and every later one fail
        Die,         // the N-th call throws Killed and nothing more reaches the disk
    };
    struct Killed {};

    explicit ScriptedFileSystem(Mode how = Mode::Count, int call = 0, int errorCode = 5 /* EIO */)
        : mode(how), n(call), error(errorCode) {}

    int open(const char *path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void *data, size_t size) override;
    int sync(int fd, bool withMetadata) override;
    void startWriteback(int fd) override {
        if (realSyncs)
            FileSystem::startWriteback(fd);
    }
    int close(int fd) override;
    int rename(const char *from, const char *to) override;
    int unlink(const char *path) override;
    int link(const char *from, const char *to) override;

    Mode mode;
    int n;
    int error;
    // Off, the syncs are counted and may fail but never wait for the disk: tests of the logic
    // need no durability.
    bool realSyncs = false;
    int calls = 0;
    // What each call was, "open JOUR1.x.golazium-tmp", "sync <dir>", in order.
    QStringList log;
    QString failed; // the log line of the first call that failed

private:
    // True when this call must fail (errno set).
    bool hit(const QString &what);
    QString nameOf(int fd) const { return m_names.value(fd, QStringLiteral("?")); }
    QMap<int, QString> m_names;
};

// Dies as ScriptedFileSystem does at its N-th call, then lets go of the descriptors still open as
// the system does for a process that died: hundreds of kills in one test would otherwise run out
// of them. Set to fail every call once killed, it lets the dead program's screens go quietly.
class DyingFileSystem : public ScriptedFileSystem {
public:
    explicit DyingFileSystem(int call) : ScriptedFileSystem(Mode::Die, call) { realSyncs = false; }
    ~DyingFileSystem() override;
    int open(const char *path, int flags, mode_t permissions) override;
    int close(int fd) override;

private:
    QSet<int> m_open;
};

// Refuses to stage one file of every change (its temporary cannot be created), as a full
// disk or a directory in the way would; every other call goes through.
class RefusedFile : public ScriptedFileSystem {
public:
    explicit RefusedFile(QString name) : m_name(std::move(name)) {}
    int open(const char *path, int flags, mode_t permissions) override;

private:
    QString m_name;
};

} // namespace golazium::test
