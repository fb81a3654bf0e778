#include "store/seasonchange.h"

#include "store/filenames.h"

namespace golazium {

void SeasonChange::writeMatchDay(const MatchDay &day, FigureForm figures) {
    m_files.replace(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

void SeasonChange::writeStandings(const StoredTable &table, bool lineOneAsText) {
    m_files.replace(file::CLASSE, layout::formatStoredTable(table, lineOneAsText));
}

void SeasonChange::writePostponedTable(const StoredTable &table) {
    m_files.replace(file::CLASREP, layout::formatStoredTable(table));
}

void SeasonChange::writeNumber(const QString &name, int value) {
    m_files.replace(name, layout::formatNumbers({value}));
}

void SeasonChange::writeNumbers(const QString &name, const QVector<int> &values) {
    m_files.replace(name, layout::formatNumbers(values));
}

void SeasonChange::writeAdvancedMarks(const AdvancedMarks &marks) {
    m_files.replace(file::AVANCE, layout::formatAdvancedMarks(marks));
}

void SeasonChange::writePostponedList(const PostponedList &list) {
    m_files.replace(file::REPORT, layout::formatPostponedList(list));
}

void SeasonChange::writeShownFixtures(const std::array<int, kFixtures> &flags) {
    writeNumbers(file::ENCOUR, QVector<int>(flags.begin(), flags.end()));
}

} // namespace golazium
