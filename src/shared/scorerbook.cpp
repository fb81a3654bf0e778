/*
 * Keeps the list of scorer records in step with the goals and turns it into a ranking. The
 * functions that take a list change it in memory, while addRecord and stageTakeBack read the file
 * and hand the whole list to a SeasonChange, which the former commits itself and the latter leaves
 * to its caller. A record carries no goal number: its order among the records of the same day,
 * fixture and side says which goal it stands for, so inserting or removing one shifts those after
 * it.
 */
#include "shared/scorerbook.h"

#include "store/seasonchange.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::scorers {

WriteResult addRecord(const Season &season, const ScorerRecord &record) {
    ScorerFile file = readScorers(season.store());
    file.records.append(record);
    SeasonChange change(season);
    change.writeScorers(file.records);
    return change.commit();
}

// Searches from the end, because the latest record of a side stands for its latest goal, the one a
// take-back removes.
qsizetype lastOf(const QVector<ScorerRecord> &records, int day, int fixture, int side) {
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        const ScorerRecord &r = records[i];
        if (r.day == day && r.fixture == fixture && r.side == side)
            return i;
    }
    return -1;
}

bool stageTakeBack(SeasonChange &change, const SeasonStore &store, int day, int fixture, int side) {
    ScorerFile file = readScorers(store);
    const qsizetype last = lastOf(file.records, day, fixture, side);
    if (last < 0)
        return false;
    file.records.remove(last);
    change.writeScorers(file.records);
    return true;
}

namespace {

int goalsOf(const QVector<MatchDay> &days, const ScorerRecord &r) {
    // A day outside the list counts 0 goals, so buildRanking drops the record before sideClub
    // indexes the same list without a check.
    if (r.day < 1 || r.day > days.size())
        return 0;
    const Fixture &f = days[r.day - 1].fixtures[r.fixture - 1];
    // A postponed match's goals count nowhere until its result is entered.
    if (f.kind() == FixtureKind::Postponed)
        return 0;
    return r.side == 1 ? f.homeGoals : f.awayGoals;
}

QString sideClub(const QVector<MatchDay> &days, const ScorerRecord &r) {
    const Fixture &f = days[r.day - 1].fixtures[r.fixture - 1];
    return r.side == 1 ? f.homeClub : f.awayClub;
}

} // namespace

Ranking buildRanking(const QVector<ScorerRecord> &records, const QVector<MatchDay> &days,
                     const QStringList &clubs, const QStringList &squads, const RankingFilter &filter) {
    Ranking out;
    // One total per club, in the order of clubs, so that an index found in clubs also serves for
    // out.clubs; a club without goals keeps its line of zeros.
    for (const QString &club : clubs)
        out.clubs.append(ClubTotals{club, 0, {}, 0, 0});
    QHash<QString, qsizetype> lineOf;
    QHash<quint32, int> counted; // per day, fixture and side: records already taken
    for (const ScorerRecord &r : records) {
        if (r.day > filter.upToDay)
            continue;
        // The side takes the two low bits and the fixture the six above: day 3, fixture 2, side 1
        // gives 768 + 8 + 1 = 777.
        const quint32 key = quint32(r.day) << 8 | quint32(r.fixture) << 2 | quint32(r.side);
        int &taken = counted[key];
        if (taken >= goalsOf(days, r))
            continue; // no goal of the file stands for this record
        // Counted before the club filter, so a filter never changes which records stand. With 2
        // goals and 3 records, the third finds taken at 2 and is passed over.
        ++taken;
        const QString forClub = sideClub(days, r);
        if (!filter.club.isEmpty() && filter.club != forClub && filter.club != r.club)
            continue;
        const qsizetype clubIndex = clubs.indexOf(r.club);
        QString current;
        // Squads follow one another in club order: with 30 names each, slot 3 of the second club
        // is at 1 * 30 + 3 - 1 = 32. An index past the end gives an empty name.
        if (clubIndex >= 0 && r.slot > 0)
            current = squads.value(clubIndex * kPlayersPerClub + r.slot - 1);
        const bool known = r.slot > 0;
        // The slot's name today; the name recorded once the slot is emptied.
        const bool held = !current.isEmpty() && current != u"?"_s;
        const QString player = !known ? kUnknown : held ? current : r.name;

        if (const qsizetype c = clubs.indexOf(forClub);
            c >= 0 && (filter.club.isEmpty() || filter.club == forClub)) {
            ClubTotals &t = out.clubs[c];
            ++t.goals;
            ++t.byKind[std::clamp(r.kind, 0, kGoalKinds)];
            t.ownGoalsFor += r.ownGoal;
            t.unknown += !known;
        }
        // A goal without a known scorer counts in the club totals above but gets no line of its
        // own.
        if (!known)
            continue;
        if (r.ownGoal) {
            if (filter.club.isEmpty() || filter.club == forClub)
                out.ownGoals.append(OwnGoalLine{forClub, player, r.club, r.day});
            continue;
        }
        if (!filter.club.isEmpty() && filter.club != r.club)
            continue;
        // Records of a held slot share one line even if their recorded names differ. Once the slot
        // is emptied the name identifies the player, and the # keeps it apart from a slot number.
        const QString id = r.club + u'\n' + (held ? QString::number(r.slot) : u"#"_s + r.name);
        auto it = lineOf.constFind(id);
        if (it == lineOf.cend()) {
            // Holds an index, not an address, since appending can move the lines; the size before
            // the append is the new line's index.
            it = lineOf.insert(id, out.scorers.size());
            out.scorers.append(ScorerLine{0, player, r.club, 0, 0, 0, 0, {}});
        }
        ScorerLine &line = out.scorers[*it];
        ++line.goals;
        line.penalties += r.kind == 1;
        line.headers += r.kind == 2;
        line.others += r.kind != 1 && r.kind != 2;
        if (!line.days.contains(r.day))
            line.days.append(r.day);
    }
    for (ScorerLine &l : out.scorers)
        std::sort(l.days.begin(), l.days.end());
    // A collator of our own: the one behind localeAwareCompare is cached per thread and never freed.
    const QCollator byName;
    // More goals first, then fewer penalties, then the name.
    std::stable_sort(out.scorers.begin(), out.scorers.end(),
                     [&byName](const ScorerLine &a, const ScorerLine &b) {
                         if (a.goals != b.goals)
                             return a.goals > b.goals;
                         if (a.penalties != b.penalties)
                             return a.penalties < b.penalties;
                         return byName.compare(a.player, b.player) < 0;
                     });
    // Needs the sorted order. Only goals decide the rank, so penalties order equal scorers without
    // separating them: 10, 8, 8, 5 goals give ranks 1, 2, 2, 4.
    for (qsizetype i = 0; i < out.scorers.size(); ++i)
        out.scorers[i].rank =
            i > 0 && out.scorers[i].goals == out.scorers[i - 1].goals ? out.scorers[i - 1].rank : int(i) + 1;
    // Grouped by the club that gained the goal, then by day; the stable sort keeps file order
    // within a day.
    std::stable_sort(out.ownGoals.begin(), out.ownGoals.end(),
                     [&](const OwnGoalLine &a, const OwnGoalLine &b) {
                         const qsizetype ca = clubs.indexOf(a.forClub), cb = clubs.indexOf(b.forClub);
                         return ca != cb ? ca < cb : a.day < b.day;
                     });
    return out;
}

const QStringList &kindCaptions() {
    return goalKindNames();
}

QVector<qsizetype> goalRecords(const QVector<ScorerRecord> &records, int day, int fixture, int side,
                               int goals) {
    QVector<qsizetype> at;
    for (qsizetype i = 0; i < records.size() && at.size() < goals; ++i) {
        const ScorerRecord &r = records[i];
        if (r.day == day && r.fixture == fixture && r.side == side)
            at.append(i);
    }
    return at;
}

void setGoalScorer(QVector<ScorerRecord> &records, const ScorerRecord &record, int goal,
                   const QString &sideClub) {
    // Goal 0 would index the list at -1 below.
    if (goal < 1)
        return;
    QVector<qsizetype> at = goalRecords(records, record.day, record.fixture, record.side, goal);
    while (at.size() < goal) {
        ScorerRecord unknown = record;
        unknown.club = sideClub;
        unknown.slot = 0;
        unknown.ownGoal = false;
        unknown.kind = 0;
        unknown.name.clear();
        // Placed after the side's last record: a record the count passes over stays last.
        const qsizetype where = at.isEmpty() ? records.size() : at.last() + 1;
        // Later than every index already in at, so those stay valid. For goal 3 with one record at
        // index 4, unknowns go in at 5 and 6, and the record then replaces the one at 6.
        records.insert(where, unknown);
        at.append(where);
    }
    records[at[goal - 1]] = record;
}

void followLateResult(QVector<ScorerRecord> &records, int day, const Fixture &held, int newHome,
                      int newAway) {
    if (held.kind() != FixtureKind::Postponed) {
        followScore(records, day, held, newHome, newAway);
        return;
    }
    records.removeIf([&](const ScorerRecord &r) { return r.day == day && r.fixture == held.number; });
    Fixture none = held;
    // The old score is passed as 0-0, whatever the postponed fixture held, to match the records
    // just removed: a 2-1 result then counts as three new goals.
    none.homeGoals = 0;
    none.awayGoals = 0;
    followScore(records, day, none, newHome, newAway);
}

std::array<int, kGoalKinds + 1> playerGoals(const QVector<ScorerRecord> &records, const QString &club,
                                            int slot) {
    // Counts the records as they are, without comparing them to the match-day scores as
    // buildRanking does. Slot 0, the unknown scorer, gives all zeros.
    std::array<int, kGoalKinds + 1> byKind{};
    for (const ScorerRecord &r : records)
        if (!r.ownGoal && r.slot == slot && slot > 0 && r.club == club)
            ++byKind[std::clamp(r.kind, 0, kGoalKinds)];
    return byKind;
}

} // namespace golazium::scorers
