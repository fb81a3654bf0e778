/*
 * Formats season records into file bytes and queues them under their file names through replace.
 * The typed writers return no result, because the disk is touched only when commit carries out the
 * whole queued set. When a file is queued twice, the later content wins.
 */
#include "store/seasonchange.h"

#include "store/filenames.h"

namespace golazium {

void SeasonChange::writeMatchDay(const MatchDay &day, FigureForm figures) {
    replace(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

void SeasonChange::writeStandings(const StoredTable &table, bool lineOneAsText) {
    replace(file::CLASSE, layout::formatStoredTable(table, lineOneAsText));
}

void SeasonChange::writePostponedTable(const StoredTable &table) {
    replace(file::CLASREP, layout::formatStoredTable(table));
}

void SeasonChange::writeNumber(const QString &name, int value) {
    replace(name, layout::formatNumbers({value}));
}

void SeasonChange::writeNumbers(const QString &name, const QVector<int> &values) {
    replace(name, layout::formatNumbers(values));
}

void SeasonChange::writeAdvancedMarks(const AdvancedMarks &marks) {
    replace(file::AVANCE, layout::formatAdvancedMarks(marks));
}

void SeasonChange::writePostponedList(const PostponedList &list) {
    replace(file::REPORT, layout::formatPostponedList(list));
}

void SeasonChange::writePostponedSelection(const PostponedSelection &selection) {
    replace(file::REPORTE, layout::formatPostponedSelection(selection));
}

void SeasonChange::writeShownFixtures(const std::array<int, kFixtures> &flags) {
    writeNumbers(file::ENCOUR, QVector<int>(flags.begin(), flags.end()));
}

void SeasonChange::writeScorers(const QVector<ScorerRecord> &records) {
    replace(file::BUTEURS, layout::formatScorers(records));
}

void SeasonChange::writeHandOverReset() {
    // A lone 0 means no match day is recorded, so no fixture lines follow; it also overrides marks
    // queued earlier in this change.
    writeNumber(file::AVANCE, 0);
    writeReturnCode({0});
    writeInProgress(0);
    // Empty braces zero the whole array, so nine zeros are queued, not an empty list.
    writeShownFixtures({});
}

} // namespace golazium
