#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

void SeasonChange::writeMatchDay(const MatchDay &day, FigureForm figures) {
    replace(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

void SeasonChange::writeStandings(const StoredTable &table, bool lineOneAsText) {
    replace(u"CLASSE"_s, layout::formatStoredTable(table, lineOneAsText));
}

void SeasonChange::writePostponedTable(const StoredTable &table) {
    replace(u"CLASREP"_s, layout::formatStoredTable(table));
}

void SeasonChange::writeNumber(const QString &name, int value) {
    replace(name, layout::formatNumbers({value}));
}

void SeasonChange::writeNumbers(const QString &name, const QVector<int> &values) {
    replace(name, layout::formatNumbers(values));
}

void SeasonChange::writeAdvancedMarks(const AdvancedMarks &marks) {
    replace(u"AVANCE"_s, layout::formatAdvancedMarks(marks));
}

void SeasonChange::writePostponedList(const PostponedList &list) {
    replace(u"REPORT"_s, layout::formatPostponedList(list));
}

void SeasonChange::writePostponedSelection(const PostponedSelection &selection) {
    replace(u"REPORTE"_s, layout::formatPostponedSelection(selection));
}

void SeasonChange::writeShownFixtures(const std::array<int, kFixtures> &flags) {
    writeNumbers(u"ENCOUR"_s, QVector<int>(flags.begin(), flags.end()));
}

void SeasonChange::writeScorers(const QVector<ScorerRecord> &records) {
    replace(layout::kScorerFileName, layout::formatScorers(records));
}

void SeasonChange::writeHandOverReset() {
    writeNumber(u"AVANCE"_s, 0);
    writeReturnCode({0});
    writeInProgress(0);
    writeShownFixtures({});
}

} // namespace golazium
