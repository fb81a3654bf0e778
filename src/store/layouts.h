// One reader and one writer per file layout of the data directory. Parsers take the bytes
// of a file (tests and fuzzing need no disk); the store functions read and write by name.
#pragma once

#include "store/seasonstore.h"
#include "store/types.h"

namespace golazium {

// Figures of tables: bare digits as the console writes them, or numbers with their blanks
// as the calendar and the archives do.
enum class FigureForm { Bare, Number };

namespace layout {

// ---- match-day files: "JOUR" + n, JOURINIT below 1 ----
QString matchDayFileName(int number);
MatchDay parseMatchDay(const QByteArray &bytes, int number, const QString &fileName, DamageLog *log,
                       bool withTable = true);
QByteArray formatMatchDay(const MatchDay &day, FigureForm figures);

// ---- CLASSE, CLASREP ----
StoredTable parseStoredTable(const QByteArray &bytes, const QString &fileName, DamageLog *log,
                             int rowCount = kClubs);
// lineOneAsText: some writers put line 1 as text (bare); rows empty gives the one-line form.
QByteArray formatStoredTable(const StoredTable &table, bool lineOneAsText = false);

// ---- one value per line files ----
int parseSingleNumber(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QString parseSingleText(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QVector<int> parseNumbers(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log);
QStringList parseTexts(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log);
// For each start (0-based), count values from there on; one pass over the file.
QVector<QStringList> parseTextSlices(const QByteArray &bytes, const QVector<int> &firsts, int count,
                                     const QString &fileName, DamageLog *log);
// The values of such a file decoded once, for a reader that takes slices of the same bytes at
// every goal (the scorer entry's squads): each call gives what parseTextSlices gives and notes
// the damage it would note.
class TextValues {
public:
    TextValues() = default;
    TextValues(const QByteArray &bytes, const QString &fileName);
    const QByteArray &bytes() const { return m_bytes; }
    const QString &fileName() const { return m_file; }
    QVector<QStringList> slices(const QVector<int> &firsts, int count, DamageLog *log) const;

private:
    QByteArray m_bytes;
    QString m_file;
    QStringList m_values; // every value up to the end of the file
    // A reader notes one damage a file: the first one it meets, on reading value m_damageAt
    // (-1: on opening the file).
    std::optional<Damage> m_damage;
    qsizetype m_damageAt = 0;
};
QByteArray formatNumbers(const QVector<int> &values);
QByteArray formatTexts(const QStringList &values);
// A club directory file: count values, "?" for every one that is missing or empty. A short
// file, an empty value and values beyond count are noted as damage.
QStringList parseDirectoryFile(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log);

// ---- postponement files ----
PostponedList parsePostponedList(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatPostponedList(const PostponedList &list);
AdvancedMarks parseAdvancedMarks(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatAdvancedMarks(const AdvancedMarks &marks);
PostponedSelection parsePostponedSelection(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatPostponedSelection(const PostponedSelection &selection);
CorrectionHandover parseCorrectionHandover(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatCorrectionHandover(const CorrectionHandover &handover);

// ---- archives ----
ArchivedTable parseArchivedTable(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatArchivedTable(const ArchivedTable &table);
ScoreArchive parseScoreArchive(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatScoreArchive(const ScoreArchive &archive);
// "CLA96-97" from the years 96 and 97; "CLA99-00" across the century, always two digits.
QString archiveFileName(const QString &prefix, int startYear2, int endYear2);

// ---- cups ----
QVector<IntertotoEntry> parseIntertoto(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatIntertoto(const QVector<IntertotoEntry> &entries);
// C2, C3: a count, then the names.
QStringList parseCountedNames(const QByteArray &bytes, int maxCount, const QString &fileName, DamageLog *log);
QByteArray formatCountedNames(const QStringList &names);

} // namespace layout

} // namespace golazium
