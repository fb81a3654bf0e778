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

WriteResult FileChange::commit(const SeasonStore &store) const
{
    for (const auto &[name, bytes] : m_files)
        if (WriteResult r = store.writeBytes(name, bytes); !r)
            return r;
    return {};
}

} // namespace golazium
