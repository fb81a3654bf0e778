/*
 * Works out what a corrected score changes in a season: the match day itself, the tables of the
 * later days up to the last one closed, the current standings and the scorers. A correction is
 * carried by taking the old result out of a table and putting the new one in, so the tables are
 * not rebuilt from all the matches. The writes are gathered in a SeasonChange, and a table that is
 * missing or incomplete on the way empties it and leaves a refusal text instead.
 */
#include "shared/correction.h"

#include "standings/standings.h"
#include "store/latestatus.h"
#include "store/scorerfile.h"

using namespace Qt::StringLiterals;

namespace golazium::correction {

namespace {

qsizetype rowOf(const QVector<StandingsRow> &rows, const QString &club) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].club == club)
            return i;
    return -1;
}

bool wholeTable(const std::optional<QVector<StandingsRow>> &table) {
    return table && table->size() == kClubs;
}

} // namespace

// Both clubs are found before a row is touched, so false leaves the table as it was. For 2-1
// corrected to 1-1, the home row loses a 2-1 and the away row a 1-2, then each gains a 1-1.
// Sorting comes last because it makes the indexes h and a stale.
bool carry(QVector<StandingsRow> &rows, const ScoreCorrection &s) {
    const qsizetype h = rowOf(rows, s.homeClub);
    const qsizetype a = rowOf(rows, s.awayClub);
    if (h < 0 || a < 0 || h == a)
        return false;
    standings::moveResult(rows[h], -1, s.oldHome, s.oldAway);
    standings::moveResult(rows[a], -1, s.oldAway, s.oldHome);
    standings::moveResult(rows[h], +1, s.newHome, s.newAway);
    standings::moveResult(rows[a], +1, s.newAway, s.newHome);
    standings::sortRows(rows);
    return true;
}

std::optional<int> enteredAt(FixtureStatus status) {
    const std::optional<latestatus::Code> code = latestatus::decode(status);
    if (!code)
        return std::nullopt;
    const int day = code->closedDay;
    if (day < 1 || day > kMatchDays)
        return std::nullopt;
    return day;
}

std::optional<bool> countsAnotherMatch(const Season &season, const MatchDay &day, const QString &club) {
    const MatchDay before = season.readMatchDay(day.number - 1);
    if (!wholeTable(day.table) || !wholeTable(before.table))
        return std::nullopt;
    const qsizetype now = rowOf(*day.table, club);
    const qsizetype then = rowOf(*before.table, club);
    if (now < 0 || then < 0)
        return std::nullopt;
    int own = 0;
    for (const Fixture &f : day.fixtures)
        if ((f.homeClub == club || f.awayClub == club) && f.kind() != FixtureKind::Postponed &&
            f.kind() != FixtureKind::EnteredAfterLaterDay)
            ++own;
    // Matches played since the previous table, less the club's own match of this day. From 10 to
    // 12 with one own match leaves 1, so another match is counted; from 10 to 11 leaves 0. Any
    // other difference means the tables do not fit together, and no answer is given.
    const int more = (*day.table)[now].played - (*before.table)[then].played - own;
    if (more == 0 || more == 1)
        return more == 1;
    return std::nullopt;
}

QString missingTableText(int day) {
    return u"Le classement de la journée n ° "_s + QString::number(day) +
           u" est introuvable dans le fichier "_s + layout::matchDayFileName(day) + u"."_s +
           QString(20, u' ') + u"Aucun fichier n'a été modifié."_s;
}

// fixture counts from 1 and must exist in shown. known holds match days the caller already has,
// used in place of those on disk.
Carried correctClosedDay(const Season &season, const MatchDay &shown, int fixture, int newHome, int newAway,
                         int last, const QMap<int, MatchDay> &known) {
    Carried out{SeasonChange(season), {}, {}, {}};
    const Fixture &f = shown.fixtures[fixture - 1];
    const ScoreCorrection score{f.homeClub, f.awayClub, f.homeGoals, f.awayGoals, newHome, newAway};

    // Drops the writes gathered so far, so a refusal at a later day cannot leave half a correction
    // to be saved.
    auto refuse = [&](int day) {
        out.refusal = missingTableText(day);
        out.change = SeasonChange(season);
        out.later.clear();
        return out;
    };

    out.day = shown;
    out.day.fixtures[fixture - 1].homeGoals = newHome;
    out.day.fixtures[fixture - 1].awayGoals = newAway;
    if (!wholeTable(out.day.table) || !carry(*out.day.table, score))
        return refuse(shown.number);
    out.change.writeMatchDay(out.day);

    QVector<StandingsRow> lastTable = *out.day.table;
    for (int j = shown.number + 1; j <= last; ++j) {
        const auto held = known.constFind(j);
        MatchDay later = held != known.cend() ? *held : season.readMatchDay(j);
        if (!wholeTable(later.table) || !carry(*later.table, score))
            return refuse(j);
        out.change.writeMatchDay(later);
        lastTable = *later.table;
        out.later.append(std::move(later));
    }

    // CLASSE and CLASREP are carried on their own rows: they may count a postponed match entered
    // since the last match day closed, which its table does not.
    auto stored = [&](const StoredTable &table) {
        QVector<StandingsRow> rows = table.rows;
        if (table.matchDay == last && rows.size() == kClubs && carry(rows, score))
            return StoredTable{last, rows};
        return StoredTable{last, lastTable};
    };
    out.change.writeStandings(stored(season.readStandings()));
    const StoredTable postponed = season.readPostponedTable();
    // A postponed table of another day is left alone.
    if (postponed.matchDay == last)
        out.change.writePostponedTable(stored(postponed));
    return out;
}

// before must still hold the old score. The scorers are written only when followScore reports a
// change, and a season without that file needs nothing.
void followScorers(const Season &season, SeasonChange &change, int day, const Fixture &before, int newHome,
                   int newAway) {
    if (!season.store().exists(file::BUTEURS))
        return;
    ScorerFile file = readScorers(season.store());
    if (followScore(file.records, day, before, newHome, newAway))
        change.writeScorers(file.records);
}

} // namespace golazium::correction
