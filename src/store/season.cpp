/*
 * Ties each season file to its layout: a read takes the file's bytes from the store and hands them
 * to a parser with the name and the store's damage log, and a write formats the whole content and
 * returns the store's WriteResult. No parsed value is kept here, so each read goes back to the
 * store and a change has to be written to be seen by the next one. A reader and its writer must
 * keep to the same file name and the same layout.
 */
#include "store/season.h"

#include "store/filenames.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
// When the store gives no bytes the parser gets an empty array, so it cannot tell that case from
// an empty file.
QByteArray bytesOf(const SeasonStore &store, const QString &name) {
    return store.readBytes(name).value_or(QByteArray());
}
} // namespace

MatchDay Season::readMatchDay(int number, bool withTable) const {
    const QString name = layout::matchDayFileName(number);
    return layout::parseMatchDay(bytesOf(m_store, name), number, name, &m_store.damage(), withTable);
}

// The day's own number picks the file written, so it must be set before the call: a number below 1
// writes JOURINIT.
WriteResult Season::writeMatchDay(const MatchDay &day, FigureForm figures) const {
    return m_store.writeBytes(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

StoredTable Season::readStandings() const {
    return layout::parseStoredTable(bytesOf(m_store, file::CLASSE), file::CLASSE, &m_store.damage());
}

// Takes only the first value of the file, without parsing the table behind it. Reading it as text
// leaves the number check to this method, which can then name the day number in its note. A first
// line of "12x" still returns 12, with a note; one without digits returns 0.
int Season::readStandingsDay() const {
    RecordReader r = m_store.reader(file::CLASSE);
    bool ok = false;
    const int n = record::parseNumber(r.readText(), &ok);
    // A reader already damaged has met its own trouble, and a second note for the same read would
    // add nothing.
    if (!ok && !r.damaged())
        m_store.damage().add(file::CLASSE, 1, u"numéro de journée illisible"_s);
    return n;
}

WriteResult Season::writeStandings(const StoredTable &table, bool lineOneAsText) const {
    return m_store.writeBytes(file::CLASSE, layout::formatStoredTable(table, lineOneAsText));
}

StoredTable Season::readPostponedTable() const {
    return layout::parseStoredTable(bytesOf(m_store, file::CLASREP), file::CLASREP, &m_store.damage());
}

WriteResult Season::writePostponedTable(const StoredTable &table) const {
    return m_store.writeBytes(file::CLASREP, layout::formatStoredTable(table));
}

// The canonical name serves both the lookup and the note. DamageLog compares names exactly, so two
// spellings of one file would count as two files.
int Season::readNumber(const QString &name) const {
    const QString n = SeasonStore::canonicalName(name);
    return layout::parseSingleNumber(bytesOf(m_store, n), n, &m_store.damage());
}

QString Season::readText(const QString &name) const {
    const QString n = SeasonStore::canonicalName(name);
    return layout::parseSingleText(bytesOf(m_store, n), n, &m_store.damage());
}

WriteResult Season::writeNumber(const QString &name, int value) const {
    return m_store.writeBytes(name, layout::formatNumbers({value}));
}

QVector<int> Season::readNumbers(const QString &name, int count) const {
    const QString n = SeasonStore::canonicalName(name);
    return layout::parseNumbers(bytesOf(m_store, n), count, n, &m_store.damage());
}

// The values given become the whole file. To change one of them, read the full list, alter it and
// write it all back.
WriteResult Season::writeNumbers(const QString &name, const QVector<int> &values) const {
    return m_store.writeBytes(name, layout::formatNumbers(values));
}

PostponedList Season::readPostponedList() const {
    return layout::parsePostponedList(bytesOf(m_store, file::REPORT), file::REPORT, &m_store.damage());
}

WriteResult Season::writePostponedList(const PostponedList &list) const {
    return m_store.writeBytes(file::REPORT, layout::formatPostponedList(list));
}

AdvancedMarks Season::readAdvancedMarks() const {
    return layout::parseAdvancedMarks(bytesOf(m_store, file::AVANCE), file::AVANCE, &m_store.damage());
}

WriteResult Season::writeAdvancedMarks(const AdvancedMarks &marks) const {
    return m_store.writeBytes(file::AVANCE, layout::formatAdvancedMarks(marks));
}

// REPORTE and REPORT differ by one letter but have different layouts, so their constants cannot be
// swapped.
PostponedSelection Season::readPostponedSelection() const {
    return layout::parsePostponedSelection(bytesOf(m_store, file::REPORTE), file::REPORTE, &m_store.damage());
}

WriteResult Season::writePostponedSelection(const PostponedSelection &selection) const {
    return m_store.writeBytes(file::REPORTE, layout::formatPostponedSelection(selection));
}

CorrectionHandover Season::readCorrectionHandover() const {
    return layout::parseCorrectionHandover(bytesOf(m_store, file::MODIFREP), file::MODIFREP,
                                           &m_store.damage());
}

WriteResult Season::writeCorrectionHandover(const CorrectionHandover &handover) const {
    return m_store.writeBytes(file::MODIFREP, layout::formatCorrectionHandover(handover));
}

WriteResult Season::writeShownFixtures(const std::array<int, kFixtures> &flags) const {
    return writeNumbers(file::ENCOUR, QVector<int>(flags.begin(), flags.end()));
}

QStringList Season::readClubFile(const QString &name, int count) const {
    const QString n = SeasonStore::canonicalName(name);
    return layout::parseTexts(bytesOf(m_store, n), count, n, &m_store.damage());
}

WriteResult Season::writeClubFile(const QString &name, const QStringList &values) const {
    return m_store.writeBytes(name, layout::formatTexts(values));
}

// Differs from readClubFile in its parser: here a missing or empty value comes back as "?".
QStringList Season::readDirectoryFile(const QString &name, int count) const {
    const QString n = SeasonStore::canonicalName(name);
    return layout::parseDirectoryFile(bytesOf(m_store, n), count, n, &m_store.damage());
}

// The name is used as given, with no canonicalName step, so damage is noted under the caller's
// spelling.
ArchivedTable Season::readArchivedTable(const QString &name) const {
    return layout::parseArchivedTable(bytesOf(m_store, name), name, &m_store.damage());
}

ScoreArchive Season::readScoreArchive(const QString &name) const {
    return layout::parseScoreArchive(bytesOf(m_store, name), name, &m_store.damage());
}

} // namespace golazium
