// The files one command rewrites, gathered in memory and written together at its end.
#pragma once

#include "store/filenames.h"
#include "store/layouts.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium {

class CommandFiles {
public:
    // A later put of the same file replaces the earlier content; the first position is kept.
    void put(const QString &name, const QByteArray &bytes);
    void putNumber(const QString &name, int value) { put(name, layout::formatNumbers({value})); }
    void putNumbers(const QString &name, const QVector<int> &values) {
        put(name, layout::formatNumbers(values));
    }
    void putMatchDay(const MatchDay &day, FigureForm figures = FigureForm::Bare);
    void putStandings(const StoredTable &table) { put(file::CLASSE, layout::formatStoredTable(table)); }
    void putPostponedTable(const StoredTable &table) { put(file::CLASREP, layout::formatStoredTable(table)); }
    void putPostponedList(const PostponedList &list) { put(file::REPORT, layout::formatPostponedList(list)); }
    // RETOUR, SUITE and AVANCE at 0, ENCOUR nine lines of 0: no screen hand-over pending.
    void putHandOverReset();
    // The file goes in the same change (a later put brings it back).
    void remove(const QString &name);

    const QVector<QPair<QString, QByteArray>> &files() const { return m_files; }
    bool contains(const QString &name) const;
    bool isEmpty() const { return m_files.isEmpty() && m_removed.isEmpty(); }

    // Writes every file as one change of the store (all old or all new). notRestored is kept
    // for callers that list files a failed change could not put back: the store's change
    // leaves none, so it stays empty.
    WriteResult commit(const SeasonStore &store, QStringList *notRestored = nullptr) const;

private:
    QVector<QPair<QString, QByteArray>> m_files;
    QStringList m_removed;
};

namespace commandfiles {

// A change that failed past its point of no return (WriteResult::applied): the store's French
// text (which file, why, that it will be completed), then what that means for the user's action.
QString madeLaterText(const WriteResult &result, const QString &consequence);

} // namespace commandfiles

} // namespace golazium
