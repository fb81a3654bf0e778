/*
 * Gives each test a temporary season folder, empty or filled from the shipped one, with a
 * SeasonStore opened on its path. The constructor does the copying and reports problems as test
 * failures instead of throwing, so a test goes on with whatever was copied. write(), bytes() and
 * exists() go straight to the disk and bypass the store.
 */
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace golazium::test {

QString shippedSeasonDir() {
    return QStringLiteral(GOLAZIUM_SEASON_DIR);
}

// Unlike TempSeason::bytes(), a file that cannot be opened counts as a test failure here, since
// the shipped season is expected to have it.
QByteArray shippedBytes(const QString &name) {
    QFile f(QDir(shippedSeasonDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "shipped season has no " << name.toStdString();
        return {};
    }
    return f.readAll();
}

TempSeason::TempSeason() : TempSeason(Start::Empty) {}

// The class cannot be copied, so this must return a temporary directly, which is built in place in
// the caller's object.
TempSeason TempSeason::shipped() {
    return TempSeason(Start::Shipped);
}

// The store takes its path from m_dir, so m_dir has to stay declared before m_store in the class:
// members are initialised in declaration order.
TempSeason::TempSeason(Start start) : m_store(m_dir.path()) {
    if (!m_dir.isValid()) {
        ADD_FAILURE() << "no temporary directory: " << m_dir.errorString().toStdString();
        return;
    }
    if (start == Start::Empty)
        return;
    const QDir source(shippedSeasonDir());
    const QStringList names = source.entryList(QDir::Files);
    if (names.isEmpty())
        ADD_FAILURE() << "shipped season not found in " << shippedSeasonDir().toStdString();
    // Plain reads and writes: QFile::copy syncs every file, which made the copy the slowest part of many
    // tests.
    for (const QString &name : names) {
        QFile in(source.filePath(name));
        QFile out(m_dir.filePath(name));
        // A short write counts as a failure too, and the loop still goes on to the other files.
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
            out.write(in.readAll()) != in.size())
            ADD_FAILURE() << "cannot copy " << name.toStdString();
    }
    // Copies keep the source's permissions; a test may need to rewrite them.
    for (const QString &name : names)
        QFile::setPermissions(m_dir.filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void TempSeason::write(const QString &name, const QByteArray &bytes) const {
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString() << ": " << f.errorString().toStdString();
}

QByteArray TempSeason::bytes(const QString &name) const {
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempSeason::exists(const QString &name) const {
    return QFile::exists(m_dir.filePath(name));
}

QStringList TempSeason::files() const {
    return QDir(m_dir.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace golazium::test
