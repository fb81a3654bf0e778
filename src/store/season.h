// Typed access to the season's files by name, through the file layouts of store/layouts.h.
#pragma once

#include "store/filenames.h"
#include "store/layouts.h"

namespace golazium {

// Typed access to the season by name; every write replaces the whole file atomically.
class Season {
public:
    explicit Season(const SeasonStore &store) : m_store(store) {}
    const SeasonStore &store() const { return m_store; }

    MatchDay readMatchDay(int number, bool withTable = true) const;
    WriteResult writeMatchDay(const MatchDay &day, FigureForm figures = FigureForm::Bare) const;

    StoredTable readStandings() const; // CLASSE
    // CLASSE line 1 alone, read as text and taken for its numeric value.
    int readStandingsDay() const;
    WriteResult writeStandings(const StoredTable &table, bool lineOneAsText = false) const;
    StoredTable readPostponedTable() const; // CLASREP
    WriteResult writePostponedTable(const StoredTable &table) const;

    int readNumber(const QString &name) const;   // ACTUEL, BUTWAV, SUITE...
    QString readText(const QString &name) const; // VERSION, SAISON...
    WriteResult writeNumber(const QString &name, int value) const;
    QVector<int> readNumbers(const QString &name, int count) const;
    WriteResult writeNumbers(const QString &name, const QVector<int> &values) const;

    PostponedList readPostponedList() const;
    WriteResult writePostponedList(const PostponedList &list) const;
    AdvancedMarks readAdvancedMarks() const;
    WriteResult writeAdvancedMarks(const AdvancedMarks &marks) const;
    PostponedSelection readPostponedSelection() const;
    WriteResult writePostponedSelection(const PostponedSelection &selection) const;
    CorrectionHandover readCorrectionHandover() const;
    WriteResult writeCorrectionHandover(const CorrectionHandover &handover) const;

    // RETOUR (1 or more lines), SUITE (1), ENCOUR (9).
    WriteResult writeReturnCode(const QVector<int> &lines) const { return writeNumbers(file::RETOUR, lines); }
    WriteResult writeInProgress(int value) const { return writeNumber(file::SUITE, value); }
    WriteResult writeShownFixtures(const std::array<int, kFixtures> &flags) const;

    QStringList readClubFile(const QString &name, int count) const;
    WriteResult writeClubFile(const QString &name, const QStringList &values) const;
    // The directory file as its editing screens hold it (parseDirectoryFile).
    QStringList readDirectoryFile(const QString &name, int count) const;

    ArchivedTable readArchivedTable(const QString &name) const;
    ScoreArchive readScoreArchive(const QString &name) const;

private:
    const SeasonStore &m_store;
};

} // namespace golazium
