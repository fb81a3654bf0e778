// A season directory of its own for each test: empty, or a copy of the shipped season.
#pragma once

#include "store/season.h"
#include "store/seasonstore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace golazium::test {

class TempSeason {
public:
    // An empty directory.
    TempSeason();
    // A copy of every file of the shipped season.
    static TempSeason shipped();

    TempSeason(const TempSeason &) = delete;
    TempSeason &operator=(const TempSeason &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Plain writes and reads under the exact name given, past the store: tests use them to
    // prepare files (damaged ones too) and to look at what the program left.
    void write(const QString &name, const QByteArray &bytes) const;
    // Empty when the file does not exist.
    QByteArray bytes(const QString &name) const;
    bool exists(const QString &name) const;
    QStringList files() const; // every entry, directories too, sorted

    SeasonStore &store() { return m_store; }
    Season season() const { return Season(m_store); }

private:
    enum class Start { Empty, Shipped };
    explicit TempSeason(Start start);

    QTemporaryDir m_dir;
    SeasonStore m_store;
};

// The shipped season folder, read-only for tests.
QString shippedSeasonDir();
QByteArray shippedBytes(const QString &name);

} // namespace golazium::test
