// The one way a set of files of the data directory is written: every file old or every file new,
// whatever instant a kill, a crash or a power cut comes. How it is carried out on disk and
// completed by the next start: store/filechange.*.
#pragma once

#include "store/filechange.h"
#include "store/filenames.h"
#include "store/scorerfile.h"
#include "store/season.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace golazium {

// Each new file is staged beside its target as NAME.<tag>.golazium-tmp and synced. With more than
// one file a single step makes the change (from then on the next start completes it): for new files
// only, the first one renamed to NAME.<tag>.golazium-made, which goes in place last; otherwise a
// small intent record naming the set, synced and renamed into place. Then every rename, one
// directory sync, the intent removed.
class SeasonChange {
public:
    explicit SeasonChange(const SeasonStore &store) : m_store(&store) {}
    explicit SeasonChange(const Season &season) : SeasonChange(season.store()) {}
    const SeasonStore &store() const { return *m_store; }

    // Record files are named as the store names them (upper case); other files keep their name.
    enum class Naming { Record, Exact };
    // A name given twice keeps its last content and its first place.
    void replace(const QString &name, const QByteArray &bytes, Naming naming = Naming::Record);
    void remove(const QString &name);

    void writeMatchDay(const MatchDay &day, FigureForm figures = FigureForm::Bare);
    void writeStandings(const StoredTable &table, bool lineOneAsText = false); // CLASSE
    void writePostponedTable(const StoredTable &table);                        // CLASREP
    void writeNumber(const QString &name, int value);
    void writeNumbers(const QString &name, const QVector<int> &values);
    void writeAdvancedMarks(const AdvancedMarks &marks);
    void writePostponedList(const PostponedList &list);                // REPORT
    void writePostponedSelection(const PostponedSelection &selection); // REPORTE
    void writeReturnCode(const QVector<int> &lines) { writeNumbers(file::RETOUR, lines); }
    void writeInProgress(int value) { writeNumber(file::SUITE, value); }
    void writeShownFixtures(const std::array<int, kFixtures> &flags);
    void writeScorers(const QVector<ScorerRecord> &records); // BUTEURS
    // AVANCE, RETOUR and SUITE at 0, ENCOUR nine lines of 0: no screen hand-over pending.
    void writeHandOverReset();

    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList names() const;
    // The content a file is given; empty for a file not in the change or removed by it.
    std::optional<QByteArray> bytesOf(const QString &name) const;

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
    const SeasonStore *m_store;
    QVector<Entry> m_entries;
};

} // namespace golazium
