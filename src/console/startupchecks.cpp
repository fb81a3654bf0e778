// The start-up's checks of the files it is about to write over: CLASSE against the match days,
// the clubs of the match day against CLASSE, and what is kept and told before the first write.
#include "console/consoleparts.h"
#include "store/seasonchange.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> out;
    for (const StandingsRow &r : rows)
        out[r.club] = r;
    return out;
}

// A sound table block of a match-day file, or nothing.
std::optional<QVector<StandingsRow>> soundTable(const Season &season, int number) {
    DamageLog log;
    const QString name = layout::matchDayFileName(number);
    const auto bytes = season.store().exists(name) ? season.store().readBytes(name) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    const MatchDay day = layout::parseMatchDay(*bytes, number, name, &log, true);
    if (!log.isEmpty() || !day.table || day.table->size() != kClubs)
        return std::nullopt;
    return day.table;
}

// What CLASSE holds according to the match-day files: the table of the last match day its
// clubs have played (provisional draws included), or the clubs of match day 1 at zero.
StoredTable standingsFromMatchDays(const Season &season) {
    for (int d = kMatchDays; d >= 1; --d) {
        const auto table = soundTable(season, d);
        if (!table)
            continue;
        int played = 0;
        for (const StandingsRow &r : *table)
            played = std::max(played, r.played);
        if (played == d)
            return StoredTable{d, *table};
    }
    DamageLog log;
    const MatchDay first = layout::parseMatchDay(season.store().readBytes(u"JOUR1"_s).value_or(QByteArray()),
                                                 1, u"JOUR1"_s, &log, false);
    StoredTable t;
    for (int p = 1; p <= kClubs; ++p) {
        StandingsRow row;
        row.club = first.clubAt(p);
        t.rows.append(row);
    }
    return t;
}

} // namespace

bool StartUp::checkStoredTable() {
    const QString name = u"CLASSE"_s;
    DamageLog found;
    const auto bytes = context.store.exists(name) ? context.store.readBytes(name) : std::nullopt;
    StoredTable stored;
    if (!bytes) {
        found.add(name, 0, u"fichier absent ou illisible"_s);
    } else {
        stored = layout::parseStoredTable(*bytes, name, &found);
        if (found.isEmpty() && stored.rows.size() != kClubs)
            found.add(name, 2, u"clubs manquants"_s);
        if (found.isEmpty() && stored.matchDay >= 1 && stored.matchDay <= kMatchDays) {
            // Written with it in one change: a disagreement means one of them was damaged or edited.
            const auto table = soundTable(context.season, stored.matchDay);
            if (table && byClub(*table) != byClub(stored.rows))
                found.add(name, 0, u"ne correspond pas à "_s + layout::matchDayFileName(stored.matchDay));
        }
        if (found.isEmpty() && (stored.matchDay < 0 || stored.matchDay > kMatchDays))
            found.add(name, 1, u"numéro de journée hors limites"_s);
    }
    if (found.isEmpty())
        return true;

    for (const Damage &d : found.entries())
        context.store.damage().add(d.file, d.line, d.what);
    const StoredTable rebuilt = standingsFromMatchDays(context.season);
    // The damaged bytes go aside before CLASSE is written over.
    SeasonChange change(context.season);
    change.writeStandings(rebuilt);
    if (const WriteResult r = change.commit(); !r && !r.applied) {
        abandon(r);
        return false;
    }
    context.state.startNotes += u"   Le fichier CLASSE a été reconstruit à partir des fichiers des journées"_s +
                      (rebuilt.matchDay >= 1 ? u" (classement après la journée n ° "_s +
                                                   QString::number(rebuilt.matchDay) + u")."_s
                                             : u" (début de saison)."_s);
    return true;
}

void StartUp::checkClubLists() {
    QStringList dayClubs, twice, notInTable, notInDay;
    for (int p = 1; p <= kClubs; ++p) {
        const QString club = context.controls(u"EQUIPE", p).caption;
        if (dayClubs.contains(club) && !twice.contains(club))
            twice.append(club);
        dayClubs.append(club);
        if (context.table.indexOf(club) < 0 && !notInTable.contains(club))
            notInTable.append(club);
    }
    for (const TableLine &l : context.table.lines)
        if (!dayClubs.contains(l.current.club))
            notInDay.append(l.current.club);
    if (twice.isEmpty() && notInTable.isEmpty() && notInDay.isEmpty())
        return;
    const QString day = layout::matchDayFileName(context.state.dayNumber);
    context.store.damage().add(day, 0, u"clubs différents de ceux de CLASSE"_s);
    QStringList what;
    if (!twice.isEmpty())
        what.append(twice.join(u", "_s) + u" deux fois dans "_s + day);
    if (!notInTable.isEmpty())
        what.append(notInTable.join(u", "_s) + u" absent(s) de CLASSE"_s);
    if (!notInDay.isEmpty())
        what.append(notInDay.join(u", "_s) + u" absent(s) de "_s + day);
    context.state.startNotes += u"   "_s + day + u" et CLASSE ne nomment pas les mêmes clubs : "_s +
                      what.join(u" ; "_s) + u".   Chaque club garde sa ligne du classement."_s;
}

} // namespace golazium
