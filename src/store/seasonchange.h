// The typed files of one change of the season, committed together (see FileChange).
#pragma once

#include "store/filechange.h"
#include "store/season.h"

namespace golazium {

class SeasonChange {
public:
    explicit SeasonChange(const Season &season) : m_files(season.store()) {}

    void writeMatchDay(const MatchDay &day, FigureForm figures = FigureForm::Bare);
    void writeStandings(const StoredTable &table, bool lineOneAsText = false); // CLASSE
    void writePostponedTable(const StoredTable &table);                        // CLASREP
    void writeNumber(const QString &name, int value);
    void writeNumbers(const QString &name, const QVector<int> &values);
    void writeAdvancedMarks(const AdvancedMarks &marks);
    void writePostponedList(const PostponedList &list); // REPORT
    void writeReturnCode(const QVector<int> &lines) { writeNumbers(QStringLiteral("RETOUR"), lines); }
    void writeInProgress(int value) { writeNumber(QStringLiteral("SUITE"), value); }
    void writeShownFixtures(const std::array<int, kFixtures> &flags);
    void remove(const QString &name) { m_files.remove(name); }

    bool isEmpty() const { return m_files.isEmpty(); }
    QStringList names() const { return m_files.names(); }
    WriteResult commit() { return m_files.commit(); }

private:
    FileChange m_files;
};

} // namespace golazium
