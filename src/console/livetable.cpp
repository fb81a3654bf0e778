#include "console/consolelayout.h"
#include "console/consoleparts.h"
#include "store/favourite.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

void LiveTable::show() {
    m_grid.show(context.table.currentRows());
    markFavourite();
}

void LiveTable::readFavourite() {
    context.state.favourite = favourite::read(context.store);
}

void LiveTable::markFavourite() {
    // Yellow on navy in place of the teal: the club stands out and its name still reads, and the
    // figures keep the colours of their extremes.
    const QString &mine = context.state.favourite;
    for (int r = 1; r <= kClubs; ++r) {
        Control &club = context.controls(ids::console::CLUBS, r);
        const bool marked = !mine.isEmpty() && club.caption == mine;
        club.back = marked ? colour::Navy : colour::Teal;
        club.fore = marked ? colour::Yellow : colour::Black;
    }
    for (int p = 1; p <= 2 * kFixtures; ++p) {
        Control &side = context.ctl.equipe[p];
        side.back = !mine.isEmpty() && side.caption == mine ? colour::Navy : colour::Teal;
    }
}

void LiveTable::colour() {
    m_grid.colour(standings::colourExtremes(context.table.currentRows(), context.state.dayNumber));
}

MatchDay LiveTable::currentMatchDay() const {
    MatchDay day;
    day.number = context.state.dayNumber;
    day.dateLabel = context.state.dateLabel;
    for (int k = 1; k <= kFixtures; ++k) {
        Fixture &f = day.fixtures[k - 1];
        f.number = k;
        f.homeClub = context.ctl.equipe[2 * k - 1].caption;
        f.awayClub = context.ctl.equipe[2 * k].caption;
        f.homeGoals = context.ctl.but[2 * k - 1].caption.toInt();
        f.awayGoals = context.ctl.but[2 * k].caption.toInt();
        const FixtureMarks &m = context.state.marks[k - 1];
        f.status = m.postponed  ? FixtureStatus::Postponed
                   : m.advanced ? FixtureStatus::Advanced
                                : m.storedStatus;
    }
    day.table = context.table.currentRows();
    return day;
}

void LiveTable::stageMatchDayAndStandings(SeasonChange &change) const {
    const MatchDay day = currentMatchDay();
    change.writeMatchDay(day, FigureForm::Bare);
    change.writeStandings(StoredTable{context.state.dayNumber, *day.table});
}

bool LiveTable::saveMatchDayAndStandings() {
    // The pair is one change: a kill or a failure never leaves CLASSE behind the match day.
    SeasonChange change(context.season);
    stageMatchDayAndStandings(change);
    const WriteResult r = change.commit();
    context.state.tableUnsaved = !r.ok && !r.applied;
    if (!r)
        reportWriteFailure(r);
    return r.ok;
}

void LiveTable::reportWriteFailure(const WriteResult &result) {
    context.services.messageBox(context.boxTitle(40), writeFailureText(result), Icon::Exclamation,
                                Buttons::Ok);
}

void LiveTable::sortAndSave(SeasonChange *into) {
    standings::sortTable(context.table);
    if (into)
        stageMatchDayAndStandings(*into);
    else
        saveMatchDayAndStandings();
    show();
    colour();
}

void LiveTable::readStored() {
    const StoredTable stored = context.season.readStandings();
    QVector<TableLine> lines;
    lines.reserve(kClubs);
    for (const StandingsRow &row : stored.rows)
        lines.append(TableLine{row, row});
    // A table cut short is completed with the clubs of the match day, so every club has a row.
    if (lines.size() < kClubs) {
        for (int p = 1; p <= kClubs && lines.size() < kClubs; ++p) {
            const QString club = context.ctl.equipe[p].caption;
            const bool known = std::any_of(lines.cbegin(), lines.cend(),
                                           [&](const TableLine &l) { return l.current.club == club; });
            if (!known) {
                StandingsRow row;
                row.club = club;
                lines.append(TableLine{row, row});
            }
        }
    }
    // Keep the before values already derived for clubs that stay in place.
    for (TableLine &l : lines) {
        const int old = context.table.indexOf(l.current.club);
        if (old >= 0)
            l.before = context.table.lines[old].before;
    }
    context.table.lines = lines;
}

bool LiveTable::openForEntry(int place) const {
    return context.ctl.equipe[place].enabled;
}

void LiveTable::applyScore(int place, SeasonChange *into) {
    const int k = ConsoleContext::fixtureOf(place);
    const int homePlace = 2 * k - 1, awayPlace = 2 * k;
    const GoalControls &g = context.ctl;
    const QString home = g.equipe[homePlace].caption;
    const QString away = g.equipe[awayPlace].caption;
    const int h = g.but[homePlace].caption.toInt();
    const int a = g.but[awayPlace].caption.toInt();
    g.equipe1.caption = home;
    setNumber(g.score1.caption, h);
    g.equipe2.caption = away;
    setNumber(g.score2.caption, a);

    FixtureMarks &mk = context.state.marks[k - 1];
    // An advanced match read back with its status 4: its result is recomputed from the
    // before values like any other, so the match is counted once, and it becomes ordinary.
    if (mk.storedStatus != FixtureStatus::Ordinary)
        mk.storedStatus = FixtureStatus::Ordinary;

    standings::applyScore(context.table, home, away, h, a);
    const int hi = context.table.indexOf(home), ai = context.table.indexOf(away);

    // The provisional draw no longer holds for fixtures the marks took out of play.
    const bool touched = mk.advancedActive || mk.advanced || mk.postponed || context.state.advancedCount > 0;
    if (touched) {
        const int j = context.state.lastTouched;
        const FixtureMarks *mj = (j >= 1 && j <= kFixtures) ? &context.state.marks[j - 1] : nullptr;
        const bool fullyOpen = !g.pasJouer[k].visible && !g.remis[k].visible && g.but[homePlace].visible &&
                               g.but[awayPlace].visible && openForEntry(homePlace) && openForEntry(awayPlace);
        const bool keep =
            context.state.advancedCount > 0 && (!mj || !mj->advancedActive || openForEntry(homePlace)) &&
            (mk.storedStatus != FixtureStatus::Ordinary || mk.postponed || mk.advancedActive) && fullyOpen;
        if (!keep && (!mj || !mj->advanced || mj->postponed)) {
            if (hi >= 0)
                standings::withdrawProvisionalDraw(context.table.lines[hi]);
            if (ai >= 0)
                standings::withdrawProvisionalDraw(context.table.lines[ai]);
        }
    }
    sortAndSave(into);
}

} // namespace golazium
