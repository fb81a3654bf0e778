/*
 * Rebuilds past states of the standings from the entry log. One path starts from the table stored
 * for the day before and runs the day's log lines through the standings engine, keeping a copy of
 * the table after each goal. The other takes one correction line and works backwards, removing its
 * effect from each stored table it reached. Both read scores with the same parser and both number
 * matches from 1, as the log does.
 */
#include "journal/replay.h"

#include "shared/correction.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace golazium::journal {

// Accepts one or two digits on each side and blanks around the whole, but none beside the dash: "
// 2-1 " gives {2, 1}, "2 - 1" gives nullopt.
std::optional<std::pair<int, int>> parseScore(const QString &text) {
    static const QRegularExpression score(u"^\\s*(\\d{1,2})-(\\d{1,2})\\s*$"_s);
    const QRegularExpressionMatch m = score.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return std::pair{m.captured(1).toInt(), m.captured(2).toInt()};
}

namespace {

// A previous day without a stored table gives an empty table. The club lookups of the replay then
// find no line and skip the club.
StandingsTable startingTable(const Season &season, int day) {
    const MatchDay before = season.readMatchDay(day - 1);
    StandingsTable table;
    if (before.table)
        for (const StandingsRow &row : *before.table)
            table.lines.append(TableLine{row, row});
    return table;
}

void restore(StandingsTable &table, const Fixture &f) {
    for (const QString &club : {f.homeClub, f.awayClub})
        if (const int i = table.indexOf(club); i >= 0)
            standings::restoreRow(table.lines[i]);
}

} // namespace

// The lines are applied in the order given and are not sorted here, so the caller passes them
// oldest first.
QVector<ReplayStep> replayDay(const Season &season, int day, const QVector<JournalLine> &lines) {
    QVector<ReplayStep> steps;
    if (day < 1 || day > kMatchDays)
        return steps;
    const MatchDay fixtures = season.readMatchDay(day, false);
    StandingsTable table = startingTable(season, day);
    std::array<bool, kFixtures> out{}; // taken out of the evening by a postponement
    for (const JournalLine &line : lines) {
        if (line.day != day)
            continue;
        const int k = line.fixture;
        // Null for a number outside 1..kFixtures. The cases that index by k - 1 test f first.
        const Fixture *f = k >= 1 && k <= kFixtures ? &fixtures.fixtures[k - 1] : nullptr;
        switch (line.kind) {
        case JournalKind::Launch:
            // Every match still to play counts as a draw until its first goal.
            for (int i = 0; i < kFixtures; ++i) {
                if (out[i])
                    continue;
                for (const QString &club : {fixtures.fixtures[i].homeClub, fixtures.fixtures[i].awayClub})
                    if (const int at = table.indexOf(club); at >= 0)
                        standings::addProvisionalDraw(table.lines[at]);
            }
            standings::sortTable(table);
            break;
        case JournalKind::GoalAdded:
        case JournalKind::GoalTakenBack:
        case JournalKind::PutBack:
            if (const auto score = parseScore(line.after); f && score) {
                // A score brings a postponed match back into the evening, so a later launch line
                // counts it again.
                out[k - 1] = false;
                // The line's whole score is applied, not a difference: a goal taken back from 2-1
                // arrives as 1-1 and needs no case of its own.
                standings::applyScore(table, f->homeClub, f->awayClub, score->first, score->second);
                standings::sortTable(table);
                if (line.kind != JournalKind::PutBack)
                    steps.append(ReplayStep{line, table.currentRows()});
            }
            break;
        case JournalKind::Postponed:
            if (f) {
                // Marked before the launch, the match gets no provisional draw; marked after it,
                // restore withdraws what its two clubs had received.
                out[k - 1] = true;
                restore(table, *f);
                standings::sortTable(table);
            }
            break;
        default:
            break;
        }
    }
    return steps;
}

QVector<ComparedDay> compareCorrection(const Season &season, const JournalLine &line) {
    QVector<ComparedDay> days;
    const auto before = parseScore(line.before), after = parseScore(line.after);
    if (line.kind != JournalKind::Correction || !before || !after || line.fixture < 1 ||
        line.fixture > kFixtures || line.day < 1)
        return days;
    const MatchDay corrected = season.readMatchDay(line.day, false);
    const Fixture &f = corrected.fixtures[line.fixture - 1];
    // Taken back: from the score it has now to the one it had.
    const ScoreCorrection back{f.homeClub,    f.awayClub,    after->first,
                               after->second, before->first, before->second};
    // A corrected day later than the last closed one leaves the loop without a turn and the result
    // empty.
    const int last = std::min(season.readStandingsDay(), kMatchDays);
    for (int d = line.day; d <= last; ++d) {
        const MatchDay stored = season.readMatchDay(d);
        // One unusable table drops the days already collected too, so a caller gets the full run
        // or nothing.
        if (!stored.table || stored.table->size() != kClubs)
            return {};
        // Both sides start as the stored table; carry then changes the before side in place.
        ComparedDay c{d, *stored.table, *stored.table};
        if (!correction::carry(c.before, back))
            return {};
        days.append(c);
    }
    return days;
}

} // namespace golazium::journal
