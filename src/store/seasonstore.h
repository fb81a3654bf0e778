// The data directory: record files opened by bare name, whole-file atomic writes, damage notes.
#pragma once

#include "store/record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace golazium {

struct WriteResult {
    bool ok = true;
    QString error; // the system's reason when not ok, in French
    QString file;  // the file (or, with directory, the data directory) that failed
    // Failed after its point of no return: the files are new, or the next start makes them so.
    bool applied = false;
    bool directory = false; // the directory could not be opened or synced
    explicit operator bool() const { return ok; }
};

class FileSystem;

// Replaces dir/name with bytes: temporary file in the same directory, data synced, renamed over
// the old file, directory synced. On failure before the rename the old file stays and no
// temporary is left.
WriteResult atomicReplace(const QString &dir, const QString &name, const QByteArray &bytes);

class SeasonStore {
public:
    explicit SeasonStore(QString directory);

    const QString &directory() const { return m_dir; }
    // Record files are matched without regard to case; the store uses the upper-case name.
    static QString canonicalName(const QString &name);
    QString pathOf(const QString &name) const;

    bool exists(const QString &name) const;
    // Whole content; nullopt when the file is missing or unreadable (noted as damage).
    std::optional<QByteArray> readBytes(const QString &name) const;
    // A reader over the file; a missing file reads as empty and is noted.
    RecordReader reader(const QString &name) const;
    // The bytes of the file at path (one of the directory's), opened through the file system;
    // nullopt when it cannot be opened or is not a plain file.
    std::optional<QByteArray> readPath(const QString &path) const;
    WriteResult writeBytes(const QString &name, const QByteArray &bytes) const;
    bool remove(const QString &name) const;

    // Temporaries left by a write that was cut short (kill, power cut) are removed at start.
    int removeStaleTemporaries() const;
    // At start, before anything is read: a change whose intent is complete is carried to its
    // end, a change cut short before it is thrown away, then stale temporaries go.
    WriteResult recover() const;

    // Every change of the directory goes through these calls; tests put in failing ones.
    void setFileSystem(FileSystem *fs) { m_fs = fs; }
    FileSystem &fileSystem() const;

    // Before the first write over a file found damaged, its bytes go beside it as
    // NAME.endommage-AAAAMMJJ-HHMMSS, in the same change as the write.
    struct KeptCopy {
        QString file;
        QString copy;
    };
    // Keeps now, as one change, those of names found damaged and not kept yet: the start-up does
    // it before its first write, so that the user is told what was kept before anything is overwritten.
    WriteResult keepDamaged(const QStringList &names) const;
    // The copies kept since the last call.
    QVector<KeptCopy> takeKeptCopies() const;

    DamageLog &damage() const { return m_damage; }
    // The last failed write, for the screen to report.
    const QString &lastWriteError() const { return m_lastError; }

private:
    friend class SeasonChange;
    WriteResult completeIntent() const;

    QString m_dir;
    mutable DamageLog m_damage;
    mutable QString m_lastError;
    FileSystem *m_fs = nullptr;
    // An intent is left on disk (a change failed after its point of no return): the next
    // change completes it first.
    mutable bool m_intentLeft = false;
    mutable QStringList m_kept; // damaged files whose bytes are kept (or cannot be)
    mutable QVector<KeptCopy> m_newCopies;
};

inline constexpr const char *kTemporarySuffix = ".golazium-tmp";
// The first file of a change of several new files, renamed so once every one is durable: the
// change is made, and the next start completes it.
inline constexpr const char *kMadeSuffix = ".golazium-made";

} // namespace golazium
