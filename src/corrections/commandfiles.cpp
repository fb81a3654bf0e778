/*
 * Collects file replacements and removals in memory, then hands them to the store as a single
 * change. Nothing is passed on before commit(); until then the latest put or remove of a name
 * wins, because both lists hold canonical names.
 */
#include "corrections/commandfiles.h"

#include "store/filechange.h"
#include "store/filenames.h"

#include <algorithm>

namespace golazium {

void CommandFiles::put(const QString &name, const QByteArray &bytes) {
    const QString canonical = SeasonStore::canonicalName(name);
    // A name stands in at most one list, so commit() never both replaces and removes a file.
    m_removed.removeAll(canonical);
    for (auto &file : m_files)
        if (file.first == canonical) {
            // A repeated put swaps the bytes but keeps the file's original place in the order.
            file.second = bytes;
            return;
        }
    m_files.append({canonical, bytes});
}

void CommandFiles::remove(const QString &name) {
    const QString canonical = SeasonStore::canonicalName(name);
    m_files.removeIf([&](const auto &f) { return f.first == canonical; });
    if (!m_removed.contains(canonical))
        m_removed.append(canonical);
}

void CommandFiles::putMatchDay(const MatchDay &day, FigureForm figures) {
    put(layout::matchDayFileName(day.number), layout::formatMatchDay(day, figures));
}

// ENCOUR takes one zero per fixture, the other three a single zero.
void CommandFiles::putHandOverReset() {
    putNumber(file::AVANCE, 0);
    putNumber(file::RETOUR, 0);
    putNumber(file::SUITE, 0);
    putNumbers(file::ENCOUR, QVector<int>(kFixtures, 0));
}

// False for a name queued for removal, since remove() drops its pending bytes.
bool CommandFiles::contains(const QString &name) const {
    const QString canonical = SeasonStore::canonicalName(name);
    return std::any_of(m_files.cbegin(), m_files.cend(), [&](const auto &f) { return f.first == canonical; });
}

WriteResult CommandFiles::commit(const SeasonStore &store, QStringList *notRestored) const {
    Q_UNUSED(notRestored);
    // One change of the store: every file old or every file new, whatever instant a kill comes.
    FileChange change(store);
    for (const auto &[name, bytes] : m_files)
        change.replace(name, bytes);
    for (const QString &name : m_removed)
        change.remove(name);
    return change.commit();
}

QString commandfiles::madeLaterText(const WriteResult &result, const QString &consequence) {
    return writeFailureText(result) + QString(20, u' ') + consequence;
}

} // namespace golazium
