/*
 * Gathers from the season's files what an estimate needs and sorts each readable fixture into
 * played or remaining. readSeasonData first fixes the club order, because every later result,
 * match and prior refers to clubs by their index in it, then finds the last closed day, walks the
 * match days and finally looks for last season's table. state() and fingerprint() work on the
 * finished data alone and read no file.
 */
#include "estimates/seasondata.h"

#include "store/seasonyears.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

// The order is computed from the table just built, so the table has to be filled first.
SeasonState SeasonData::state() const {
    SeasonState s;
    s.clubs = clubs;
    s.table = tableOf(clubs, played);
    s.remaining = remaining;
    s.tableOrder = leagueOrder(s.table);
    return s;
}

// The newline after each name keeps "AB", "C" apart from "A", "BC". The -1 and -2 end lists of
// varying length; neither can be a club index, so a match moving from one list to the other
// changes the hash.
QByteArray SeasonData::fingerprint() const {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const auto add = [&h](int v) { h.addData(QByteArrayView(reinterpret_cast<const char *>(&v), sizeof v)); };
    for (const QString &c : clubs)
        h.addData(c.toUtf8() + '\n');
    for (const Result &r : played) {
        add(r.home);
        add(r.away);
        add(r.homeGoals);
        add(r.awayGoals);
    }
    add(-1);
    for (const Match &m : remaining) {
        add(m.home);
        add(m.away);
    }
    add(-2);
    for (int d : damagedDays)
        add(d);
    h.addData(archive.toUtf8());
    return h.result();
}

// Starts from the day in the standings, prefers the run marker when it parses cleanly, then stays
// below a day with advanced matches. With marker 12 and advanced matches on day 12, the answer is
// min(12, 11) = 11.
int lastClosedMatchDay(const Season &season) {
    const SeasonStore &store = season.store();
    int closed = season.readStandingsDay();
    if (store.exists(u"SESSION"_s)) {
        // A local log keeps a bad marker out of the store's damage list; the standings day then
        // stands.
        DamageLog ignored;
        const QVector<int> marker = layout::parseNumbers(store.readBytes(u"SESSION"_s).value_or(QByteArray()),
                                                         1, u"SESSION"_s, &ignored);
        if (ignored.isEmpty())
            closed = marker[0];
    }
    const int advanced = season.readAdvancedMarks().matchDay;
    if (advanced > 0)
        closed = std::min(closed, advanced - 1);
    return std::clamp(closed, 0, kMatchDays);
}

QString previousArchiveName(const Season &season) {
    const SeasonYears current = seasonYears(season.readText(u"SAISON"_s));
    if (current.start <= 0)
        return {};
    const int start = current.start - 1;
    // Two-digit years wrap at the century: a season starting in 2000 asks for 1999, giving 99 and
    // 00.
    return layout::archiveFileName(u"CLA"_s, start % 100, (start + 1) % 100);
}

SeasonData readSeasonData(const Season &season) {
    SeasonData data;
    DamageLog &damage = season.store().damage();
    for (const StandingsRow &r : season.readStandings().rows)
        if (!r.club.isEmpty() && !data.clubs.contains(r.club))
            data.clubs.append(r.club);
    data.lastClosed = lastClosedMatchDay(season);
    const auto indexOf = [&data](const QString &club) { return int(data.clubs.indexOf(club)); };
    for (int d = 1; d <= kMatchDays; ++d) {
        // The damage log is shared and keeps growing, so only entries added from here on and
        // naming this day's file count against the day.
        const qsizetype before = damage.entries().size();
        const MatchDay day = season.readMatchDay(d, false);
        const QString file = layout::matchDayFileName(d);
        bool damaged = !season.store().exists(file);
        for (qsizetype i = before; i < damage.entries().size(); ++i)
            damaged = damaged || damage.entries()[i].file == file;
        QVector<Match> fixtures;
        for (const Fixture &f : day.fixtures) {
            const int h = indexOf(f.homeClub), a = indexOf(f.awayClub);
            // indexOf gives -1 for a club missing from the standings; such an index must never
            // reach the lists.
            if (h < 0 || a < 0 || h == a)
                damaged = true;
            fixtures.append(Match{h, a, d});
        }
        if (damaged) {
            // A day that cannot be read is left out whole: half a day would count wrong.
            data.damagedDays.append(d);
            continue;
        }
        const bool closed = d <= data.lastClosed;
        for (int k = 0; k < kFixtures; ++k) {
            const Fixture &f = day.fixtures[k];
            const FixtureKind kind = f.kind();
            // A closed day's ordinary, advanced and late-entered matches are played; its
            // postponed matches still wait. An open day has nothing played yet.
            if (closed && kind != FixtureKind::Postponed)
                data.played.append(Result{fixtures[k].home, fixtures[k].away, f.homeGoals, f.awayGoals});
            else
                data.remaining.append(fixtures[k]);
        }
        // The first open day that could be read; damaged days have already been skipped by the
        // continue above.
        if (!closed && data.nextDay == 0) {
            data.nextDay = d;
            data.nextFixtures = fixtures;
        }
    }
    data.archive = previousArchiveName(season);
    const QVector<StandingsRow> archived = data.archive.isEmpty() || !season.store().exists(data.archive)
                                               ? QVector<StandingsRow>{}
                                               : season.readArchivedTable(data.archive).rows;
    data.prior = priorFromArchive(data.clubs, archived);
    // The archive's name is kept only if it moved at least one club off the average. The
    // fingerprint includes that name, so this has to be settled before it is taken.
    bool any = false;
    for (int i = 0; i < data.clubs.size(); ++i)
        any = any || data.prior.attack[i] != 0 || data.prior.defence[i] != 0;
    if (!any)
        data.archive.clear();
    return data;
}

} // namespace golazium::estimates
