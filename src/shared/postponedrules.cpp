/*
 * Decides which postponed matches are open and in what order they are listed, and prepares the
 * status, texts and colours that go with them. These are free functions without shared state:
 * apart from sortByMatchDay, which reorders the caller's list in place, they return a new value.
 * playable answers by position, so its result no longer fits a list sorted afterwards.
 */
#include "shared/postponedrules.h"

#include "store/latestatus.h"

#include "standings/standings.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium::postponed {

namespace {
bool shareClub(const PostponedEntry &a, const PostponedEntry &b) {
    return a.homeClub == b.homeClub || a.homeClub == b.awayClub || a.awayClub == b.homeClub ||
           a.awayClub == b.awayClub;
}
} // namespace

// With lastDone 10, NANTES - LENS of day 5 is open, LENS - MONACO of day 8 is blocked by it
// through LENS, and a match of day 11 is closed whatever its clubs.
QVector<bool> playable(const QVector<PostponedEntry> &entries, int lastDone) {
    // Every earlier match of a club blocks its later ones, whether it can be played itself or
    // not: a club's postponed matches are played in the order of their match days.
    const qsizetype n = entries.size();
    QVector<bool> open(n, true);
    for (qsizetype m = 0; m < n; ++m) {
        if (entries[m].matchDay >= lastDone + 1) {
            open[m] = false;
            continue;
        }
        for (qsizetype k = 0; k < n && open[m]; ++k)
            if (entries[k].matchDay < entries[m].matchDay && shareClub(entries[k], entries[m]))
                open[m] = false;
    }
    return open;
}

void sortByMatchDay(QVector<PostponedEntry> &entries) {
    const int n = int(entries.size());
    for (const int gap : standings::gapSequence(n)) {
        // A negative gap would read before the first entry.
        if (gap < 1)
            break;
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i + gap < n; ++i)
                if (entries[i + gap].matchDay < entries[i].matchDay) {
                    // Long gaps can carry an entry past its equals: days 7, 7, 3 with a gap of 2
                    // become 3, 7, 7 with the two sevens exchanged.
                    std::swap(entries[i], entries[i + gap]);
                    swapped = true;
                }
        }
    }
}

FixtureStatus lateStatus(int matchDay, int lastDone, int heldHome, int heldAway) {
    // In this case the held score is not kept in the status. Otherwise it is encoded with
    // lastDone, and a partial re-initialisation decodes both to put the match back in the list.
    if (matchDay == lastDone)
        return FixtureStatus::EnteredAfterOwnDay;
    return latestatus::encode({lastDone, heldHome, heldAway});
}

QString matchLine(const QString &home, int homeGoals, const QString &awayClub, int awayGoals) {
    QString line = home + QString(5, u' ') + QString::number(homeGoals) + u"  -  "_s +
                   QString::number(awayGoals) + QString(5, u' ') + awayClub;
    if (awayGoals > homeGoals)
        line += u"  *"_s;
    return line;
}

QString listStateName(const QString &caption) {
    const QString state = caption.simplified();
    const QString name = u"Liste des matchs reportés"_s;
    return state.startsWith(u"LISTE"_s) ? name + u" : "_s + state : name;
}

QString emptyRowName(int row) {
    return u"Ligne "_s + QString::number(row) + u", vide"_s;
}

QVector<SmallTableColours> smallTableColours(const QVector<StandingsRow> &rows) {
    QVector<SmallTableColours> colours;
    if (rows.isEmpty())
        return colours;
    int most = rows.first().played, least = rows.first().played;
    for (const StandingsRow &r : rows) {
        most = std::max(most, r.played);
        least = std::min(least, r.played);
    }
    // The highest points met so far, from 0. Points 12, 12, 9, 4, 4 give white, white, orange,
    // red, red; when all rows are level they stay white, as this test comes before the one for
    // red.
    int running = 0;
    const int lastPoints = rows.last().points;
    for (const StandingsRow &r : rows) {
        SmallTableColours c{};
        if (r.points >= running) {
            running = r.points;
            c.points = colour::White;
        } else {
            c.points = r.points == lastPoints ? colour::Red : colour::Orange;
        }
        // The most is tested first, so equal played counts are all white.
        c.played = r.played == most ? colour::White : r.played == least ? colour::Red : colour::Orange;
        colours.append(c);
    }
    return colours;
}

QByteArray tailFromLine(const QByteArray &bytes, int line) {
    qsizetype at = 0;
    // Skips line - 1 line ends; a line of 1 or less returns all the bytes.
    for (int l = 1; l < line; ++l) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return {};
        at = end + 1;
    }
    return bytes.mid(at);
}

} // namespace golazium::postponed
