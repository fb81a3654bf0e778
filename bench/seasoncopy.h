// The shipped season copied into a benchmark's scratch folder.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace golazium::bench {

// Dated as a season's files are on a live evening: written long before the first goal, so that
// the files the console holds between goals are held from the first one.
inline QString settledSeasonCopy(const QTemporaryDir &dir) {
    const QDir src(QStringLiteral(GOLAZIUM_SEASON_DIR));
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QString &f : src.entryList(QDir::Files)) {
        QFile::copy(src.filePath(f), dir.filePath(f));
        QFile copy(dir.filePath(f));
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(longAgo, QFileDevice::FileModificationTime);
    }
    return dir.path();
}

} // namespace golazium::bench
