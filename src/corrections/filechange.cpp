/*
 * Gathers file contents in memory under their canonical names, then writes them to the store one
 * after the other. The put methods end in put(), which keeps one entry per file, and commit()
 * writes the entries in the order of their first put. If a write fails, the files already replaced
 * are put back from copies taken beforehand.
 */
#include "corrections/filechange.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

void FileChange::put(const QString &name, const QByteArray &bytes)
{
    const QString canonical = SeasonStore::canonicalName(name);
    for (auto &file : m_files)
        if (file.first == canonical) {
            file.second = bytes;
            return;
        }
    m_files.append({canonical, bytes});
}

void FileChange::putMatchDay(const MatchDay &day, FigureForm figures)
{
    put(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

void FileChange::putHandOverReset()
{
    putNumber(u"AVANCE"_s, 0);
    putNumber(u"RETOUR"_s, 0);
    putNumber(u"SUITE"_s, 0);
    putNumbers(u"ENCOUR"_s, QVector<int>(kFixtures, 0));
}

bool FileChange::contains(const QString &name) const
{
    const QString canonical = SeasonStore::canonicalName(name);
    return std::any_of(m_files.cbegin(), m_files.cend(), [&](const auto &f) { return f.first == canonical; });
}

WriteResult FileChange::commit(const SeasonStore &store, QStringList *notRestored) const
{
    // What each file held before, to put back what was replaced when a later write fails.
    QVector<std::optional<QByteArray>> before;
    before.reserve(m_files.size());
    for (const auto &file : m_files)
        before.append(store.exists(file.first) ? store.readBytes(file.first) : std::nullopt);
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        WriteResult r = store.writeBytes(m_files[i].first, m_files[i].second);
        if (r)
            continue;
        // Goes backwards from the last file written: a failure at index 2 puts back 1, then 0. A
        // file with no earlier content is removed, and names that resist go to notRestored.
        for (qsizetype j = i - 1; j >= 0; --j) {
            const QString &name = m_files[j].first;
            const bool back = before[j] ? bool(store.writeBytes(name, *before[j])) : store.remove(name);
            if (!back && notRestored)
                notRestored->append(name);
        }
        return r;
    }
    return {};
}

} // namespace golazium
