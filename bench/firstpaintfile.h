// The start-up measure's record: the monotonic time of the first frame, written where the
// start-up runner asks (GOLAZIUM_FIRST_PAINT), in nanoseconds.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <ctime>

namespace golazium::bench {

inline bool writeFirstPaintTime() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const QString path = qEnvironmentVariable("GOLAZIUM_FIRST_PAINT");
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 ns = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return file.write(QByteArray::number(ns) + '\n') > 0;
}

} // namespace golazium::bench
