// One change of a set of files of the data directory: every file old or every file new, whatever
// instant a kill, a crash or a power cut comes.
#pragma once

#include "store/seasonstore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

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

} // namespace golazium
