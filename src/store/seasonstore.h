// The data directory: record files opened by bare name, whole-file atomic writes, damage notes.
#pragma once

#include "store/record.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace golazium {

struct WriteResult {
    bool ok = true;
    QString error; // system message when not ok
    explicit operator bool() const { return ok; }
};

// Replaces dir/name with bytes: temporary file in the same directory, data synced, renamed over
// the old file, directory synced. On failure the old file stays and no temporary is left.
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
    WriteResult writeBytes(const QString &name, const QByteArray &bytes) const;
    bool remove(const QString &name) const;

    // Temporaries left by a write that was cut short (kill, power cut) are removed at start.
    int removeStaleTemporaries() const;

    DamageLog &damage() const { return m_damage; }
    // The last failed write, for the screen to report.
    const QString &lastWriteError() const { return m_lastError; }

private:
    QString m_dir;
    mutable DamageLog m_damage;
    mutable QString m_lastError;
};

inline constexpr const char *kTemporarySuffix = ".golazium-tmp";

} // namespace golazium
