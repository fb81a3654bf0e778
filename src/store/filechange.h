// One change of a set of files of the data directory: every file old or every file new, whatever
// instant a kill, a crash or a power cut comes.
#pragma once

#include "store/seasonstore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace golazium {

// Each new file is staged beside its target as NAME.<tag>.golazium-tmp and synced. With more than
// one file a single step makes the change (from then on the next start completes it): for new files
// only, the first one renamed to NAME.<tag>.golazium-made, which goes in place last; otherwise a
// small intent record naming the set, synced and renamed into place. Then every rename, one
// directory sync, the intent removed.
class FileChange {
public:
    explicit FileChange(const SeasonStore &store) : m_store(store) {}

    // Record files are named as the store names them (upper case); other files keep their name.
    enum class Naming { Record, Exact };
    // A name given twice keeps its last content.
    void replace(const QString &name, const QByteArray &bytes, Naming naming = Naming::Record);
    void remove(const QString &name);
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList names() const;

    // Carries the change out once; the entries are kept, so a failed change can be tried again.
    WriteResult commit();

private:
    struct Entry {
        QString name; // canonical
        QByteArray bytes;
        bool removal = false;
        QString movedFrom;  // set: a damaged file renamed aside to name
        bool exact = false; // the name as given, not looked up as a record file
    };
    const SeasonStore &m_store;
    QVector<Entry> m_entries;
};

// The user's French text for a failed write or change, naming the file and the system's reason.
QString writeFailureText(const WriteResult &result);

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
