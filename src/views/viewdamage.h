// What a view could not read of its files; each damaged file is told once in the run.
#pragma once

#include "store/seasonstore.h"

#include <QSet>
#include <QStringList>

#include <limits>

namespace golazium {

class ViewDamage {
public:
    explicit ViewDamage(const SeasonStore &store) : m_store(store) {}

    static constexpr int kWhole = std::numeric_limits<int>::max();

    // First line of the file that could not be read since the last take: 0 when the file is
    // missing, kWhole when it was read whole.
    int firstBadLine(const QString &file) const;
    // Whether the value on that line of the file was read.
    bool readable(const QString &file, int line) const { return line < firstBadLine(file); }
    void note(const QString &file, int line, const QString &what) const {
        m_store.damage().add(file, line, what);
    }
    // What others left in the log is not this screen's to tell.
    void forgetOthers() const { m_store.damage().clear(); }
    // Files noted since the last call that no box has named yet in the run; clears the log.
    QStringList takeNew();

    // The French notice naming the files.
    static QString notice(const QStringList &files);

private:
    const SeasonStore &m_store;
};

// Lines of a match-day file, to tell which of its values were read.
namespace matchdaylines {
// Club name of place p (1..18); its goals are on the next line.
constexpr int place(int p) {
    return p <= 9 ? 2 + 3 * (p - 1) : 29 + 2 * (p - 10);
}
// Status of fixture k (after the goals of place k).
constexpr int status(int k) {
    return 4 + 3 * (k - 1);
}
// Last line of rank r of the table block.
constexpr int tableRowEnd(int r) {
    return 46 + 9 * r;
}
} // namespace matchdaylines

// The mark of a value that could not be read.
inline QString unreadable() {
    return QStringLiteral("?");
}

} // namespace golazium
