#include "shared/reinit.h"
#include "store/backupset.h"

#include "shell/screens.h"
#include "store/filenames.h"
#include "store/journalfile.h"
#include "store/latestatus.h"
#include "store/scorerfile.h"

#include <functional>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

QString noTableRefusal(int day) {
    return u"Le classement de la journée n ° "_s + QString::number(day) +
           u" est introuvable dans le fichier "_s + layout::matchDayFileName(day) + u"."_s +
           QString(20, u' ') + u"Aucun fichier n'a été modifié."_s;
}

// The match day with every goal and status at 0 and no table block: the fixtures-only form.
MatchDay clearedDay(int number, const QString &dateLabel, const Array1<QString, kClubs> &places) {
    MatchDay day;
    day.number = number;
    day.dateLabel = dateLabel;
    for (int k = 1; k <= kFixtures; ++k) {
        Fixture &f = day.fixtures[k - 1];
        f.number = k;
        f.homeClub = places[2 * k - 1];
        f.awayClub = places[2 * k];
    }
    return day;
}

Array1<QString, kClubs> placesOf(const MatchDay &day) {
    Array1<QString, kClubs> places;
    for (int p = 1; p <= kClubs; ++p)
        places[p] = day.clubAt(p);
    return places;
}

QVector<StandingsRow> zeroRows(const Array1<QString, kClubs> &places) {
    QVector<StandingsRow> rows;
    for (const QString &club : places) {
        StandingsRow row;
        row.club = club;
        rows.append(row);
    }
    return rows;
}

// The table stored after a closed match day, or nothing when its file has none.
std::optional<QVector<StandingsRow>> tableAfter(const Season &season, int day) {
    const MatchDay stored = season.readMatchDay(day);
    if (!stored.table || stored.table->size() != kClubs)
        return std::nullopt;
    return stored.table;
}

// The command's files less those that already hold its bytes (a restart near the end of the
// season leaves most of them as they are), then the caller's removals: one change.
WriteResult commitChanged(const Season &season, const SeasonChange &change, const QStringList &removedWith,
                          const QString &what, const ConsoleDay &day) {
    const SeasonStore &store = season.store();
    SeasonChange changed(season);
    for (const QString &name : change.names()) {
        const std::optional<QByteArray> bytes = change.bytesOf(name);
        if (!bytes)
            changed.remove(name);
        else if (store.readPath(store.pathOf(name)) != *bytes)
            changed.replace(name, *bytes);
    }
    // The season as it stood goes aside first: no re-initialisation without its copy.
    if (!changed.isEmpty()) {
        const backup::Made copy = backup::saveBefore(store, backup::Why::BeforeReinit);
        if (!copy.written)
            return copy.written;
    }
    for (const QString &name : removedWith)
        changed.remove(name);
    journal::append(changed, JournalLine{day.when, screens::kConsole, JournalKind::Reinit, 0, 0,
                                         u"journée "_s + QString::number(day.current), what});
    return changed.commit();
}

// The scorers of the results thrown away go in the same change, in a season that keeps them;
// the records as the change holds them already, when an earlier step of it dropped some.
void dropScorers(const Season &season, SeasonChange &change,
                 const std::function<bool(const ScorerRecord &)> &thrownAway) {
    const QString name = file::BUTEURS;
    if (!season.store().exists(name))
        return;
    const std::optional<QByteArray> staged = change.bytesOf(name);
    ScorerFile file = staged ? layout::parseScorers(*staged, name, nullptr) : readScorers(season.store());
    if (file.records.removeIf(thrownAway) > 0)
        change.writeScorers(file.records);
}

} // namespace

QVector<StandingsRow> CancelCurrentMatchDay(const Season &season, SeasonChange &change, const ConsoleDay &day,
                                            QString *refusal) {
    const int last = day.current - 1;
    // Postponed matches entered since L closed are in CLASREP's table, not in JOURL's.
    QVector<StandingsRow> table;
    const StoredTable postponed = season.readPostponedTable();
    if (postponed.matchDay == last && postponed.rows.size() == kClubs) {
        table = postponed.rows;
    } else if (auto stored = tableAfter(season, last)) {
        table = *stored;
    } else {
        if (refusal)
            *refusal = noTableRefusal(last);
        return {};
    }
    change.writeStandings(StoredTable{last, table});
    change.writeMatchDay(clearedDay(day.current, day.dateLabel, day.places));
    dropScorers(season, change, [&](const ScorerRecord &r) { return r.day == day.current; });
    change.writeHandOverReset();
    change.writeNumber(file::ACTUEL, 0);

    PostponedList list = season.readPostponedList();
    const auto removed =
        list.entries.removeIf([&](const PostponedEntry &e) { return e.matchDay == day.current; });
    if (removed > 0)
        change.writePostponedList(list);
    return table;
}

Restart RestartFromMatchDay(const Season &season, SeasonChange &change, int k, int current,
                            QString *refusal) {
    Restart r;
    // The table is looked for first: a restart that cannot write CLASSE writes nothing.
    if (k > 1) {
        const auto stored = tableAfter(season, k - 1);
        if (!stored) {
            if (refusal)
                *refusal = noTableRefusal(k - 1);
            return r;
        }
        r.table = *stored;
    }
    for (int n = k; n <= current; ++n) {
        const MatchDay read = season.readMatchDay(n, false);
        r.places = placesOf(read);
        change.writeMatchDay(clearedDay(n, read.dateLabel, r.places));
    }
    dropScorers(season, change, [&](const ScorerRecord &s) { return s.day >= k && s.day <= current; });
    if (k == 1)
        r.table = zeroRows(placesOf(season.readMatchDay(1, false)));
    change.writeStandings(StoredTable{k - 1, r.table});
    change.writeHandOverReset();
    return r;
}

PostponedList rebuildPostponedList(const Season &season, SeasonChange &change, int k) {
    PostponedList list;
    for (int n = 1; n < k; ++n) {
        // The table is read only for a day written back: most days are only looked at.
        const MatchDay fixtures = season.readMatchDay(n, false);
        const bool reopens =
            std::any_of(fixtures.fixtures.cbegin(), fixtures.fixtures.cend(), [&](const Fixture &f) {
                const auto later = latestatus::decode(f.status);
                return later && later->closedDay >= k - 1;
            });
        MatchDay day = reopens ? season.readMatchDay(n) : fixtures;
        bool reopened = false;
        for (Fixture &f : day.fixtures) {
            if (f.status == FixtureStatus::Postponed) {
                list.entries.append(
                    {n, PostponementKind::BeforeLaunch, f.homeClub, f.homeGoals, f.awayClub, f.awayGoals});
            } else if (const auto later = latestatus::decode(f.status); later && later->closedDay >= k - 1) {
                // Entered once match day k - 1 had closed, it is first counted in the table of k,
                // which the restart throws away: played again, from its score when postponed.
                list.entries.append({n, PostponementKind::DuringPlay, f.homeClub, later->homeGoals,
                                     f.awayClub, later->awayGoals});
                // Its later result is thrown away, its scorers with it.
                const int fixture = f.number;
                dropScorers(season, change,
                            [&](const ScorerRecord &r) { return r.day == n && r.fixture == fixture; });
                f.status = FixtureStatus::Postponed;
                f.homeGoals = later->homeGoals;
                f.awayGoals = later->awayGoals;
                reopened = true;
            }
        }
        if (reopened)
            change.writeMatchDay(day);
    }
    return list;
}

ReinitOutcome generalReinitialisation(const Season &season, const ConsoleDay &day,
                                      const QStringList &removedWith) {
    if (day.current == 1)
        return cancelMatchDay(season, day, removedWith);
    ReinitOutcome out;
    SeasonChange change(season);
    const Restart r = RestartFromMatchDay(season, change, 1, day.current, &out.refusal);
    if (!out.refusal.isEmpty())
        return out;
    change.writePostponedList({});
    change.writeNumber(file::ACTUEL, 0);
    change.writePostponedTable(StoredTable{0, zeroRows(r.places)});
    out.written = commitChanged(season, change, removedWith, u"réinitialisation générale"_s, day);
    return out;
}

ReinitOutcome partialReinitialisation(const Season &season, const ConsoleDay &day, int k,
                                      const QStringList &removedWith) {
    if (k == day.current)
        return cancelMatchDay(season, day, removedWith);
    ReinitOutcome out;
    SeasonChange change(season);
    const Restart r = RestartFromMatchDay(season, change, k, day.current, &out.refusal);
    if (!out.refusal.isEmpty())
        return out;
    const PostponedList list = rebuildPostponedList(season, change, k);
    if (list.entries.size() > kPostponedCapacity) {
        out.refusal = u"Cette initialisation remettrait "_s + QString::number(list.entries.size()) +
                      u" matchs dans la liste des matchs reportés, qui n'en contient que 20."_s +
                      QString(20, u' ') + u"Choisissez une journée plus récente."_s + QString(20, u' ') +
                      u"Aucun fichier n'a été modifié."_s;
        return out;
    }
    change.writePostponedList(list);
    change.writeHandOverReset();
    change.writeNumber(file::ACTUEL, 0);
    // A table kept from before the restart could hold results it reopened: the one left for a
    // later cancellation is the table the season restarts from.
    change.writePostponedTable(StoredTable{k - 1, r.table});
    out.written =
        commitChanged(season, change, removedWith, u"reprise à la journée "_s + QString::number(k), day);
    return out;
}

ReinitOutcome cancelMatchDay(const Season &season, const ConsoleDay &day, const QStringList &removedWith) {
    ReinitOutcome out;
    SeasonChange change(season);
    CancelCurrentMatchDay(season, change, day, &out.refusal);
    if (!out.refusal.isEmpty())
        return out;
    out.written = commitChanged(season, change, removedWith,
                                u"annulation de la journée "_s + QString::number(day.current), day);
    return out;
}

} // namespace golazium
