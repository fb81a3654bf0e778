// How a change of the season's files (store/seasonchange.h) is told on disk and in the user's texts.
#pragma once

#include "store/seasonstore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace golazium {

// The user's French text for a failed write or change, naming the file and the system's reason.
QString writeFailureText(const WriteResult &result);

// A change that failed past its point of no return (WriteResult::applied): the text above (which
// file, why, that it will be completed), then what that means for the user's action.
QString madeLaterText(const WriteResult &result, const QString &consequence);

// The system's reason for errno in French, for the texts shown to the user.
QString systemReason(int error);

inline constexpr const char *kIntentName = ".golazium-change";

// The names and records by which a change is told on disk, read back by the next start.
namespace changerecord {
struct IntentEntry {
    bool removal = false;
    bool moveAside = false; // staged is the damaged file itself, target its copy's name
    QByteArray target;      // file name in the directory
    QByteArray staged;      // file name of the staged content
};
QByteArray formatIntent(const QVector<IntentEntry> &entries);
// Empty when the intent is not complete (a change cut short before its point of no return) or
// names anything but files of the season.
std::optional<QVector<IntentEntry>> parseIntent(const QByteArray &bytes);

// A tag as the store makes them: process number, counter, random, "-" between.
bool changeTag(QByteArrayView tag);
// A name the store writes in a change: a record file or a damaged file's copy; no path.
bool seasonFileName(QByteArrayView name);
struct MadeName {
    QByteArray target;
    QByteArray tag;
};
// NAME.<tag>.golazium-made, for a season file NAME and a tag of the store's; empty otherwise.
std::optional<MadeName> parseMadeName(QByteArrayView name);
} // namespace changerecord

} // namespace golazium
