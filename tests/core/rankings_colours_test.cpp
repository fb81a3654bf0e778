// The eight rankings over a small season whose tables are mostly not in points order, with ties
// that only a later key breaks: every order and every cell colour below was worked out by hand
// from the results (club by club: its figures, then each column's extremes).
#include "standings/standingsids.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/rankings.h"
#include "views/rankingsids.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

struct Match {
    QString home;
    int homeGoals;
    QString away;
    int awayGoals;
};

// Three match days: the first nine clubs always at home, the other nine always away, so each
// home table holds nine clubs with three matches and nine with none.
const Match kMatches[3][kFixtures] = {
    // Match day 1
    {
        {u"AUXERRE"_s, 2, u"MARSEILLE"_s, 1},
        {u"BASTIA"_s, 1, u"METZ"_s, 3},
        {u"BORDEAUX"_s, 3, u"MONACO"_s, 3},
        {u"CANNES"_s, 1, u"MONTPELLIER"_s, 2},
        {u"CHATEAUROUX"_s, 2, u"NANTES"_s, 3},
        {u"GUINGAMP"_s, 3, u"PARIS"_s, 2},
        {u"LE HAVRE"_s, 3, u"RENNES"_s, 3},
        {u"LENS"_s, 3, u"STRASBOURG"_s, 0},
        {u"LYON"_s, 0, u"TOULOUSE"_s, 3},
    },
    // Match day 2
    {
        {u"AUXERRE"_s, 1, u"METZ"_s, 0},
        {u"BASTIA"_s, 1, u"MONACO"_s, 1},
        {u"BORDEAUX"_s, 0, u"MONTPELLIER"_s, 3},
        {u"CANNES"_s, 3, u"NANTES"_s, 2},
        {u"CHATEAUROUX"_s, 3, u"PARIS"_s, 1},
        {u"GUINGAMP"_s, 2, u"RENNES"_s, 3},
        {u"LE HAVRE"_s, 1, u"STRASBOURG"_s, 1},
        {u"LENS"_s, 1, u"TOULOUSE"_s, 3},
        {u"LYON"_s, 3, u"MARSEILLE"_s, 1},
    },
    // Match day 3
    {
        {u"AUXERRE"_s, 2, u"MONACO"_s, 2},
        {u"BASTIA"_s, 3, u"MONTPELLIER"_s, 3},
        {u"BORDEAUX"_s, 2, u"NANTES"_s, 1},
        {u"CANNES"_s, 0, u"PARIS"_s, 3},
        {u"CHATEAUROUX"_s, 2, u"RENNES"_s, 3},
        {u"GUINGAMP"_s, 2, u"STRASBOURG"_s, 3},
        {u"LE HAVRE"_s, 3, u"TOULOUSE"_s, 3},
        {u"LENS"_s, 1, u"MARSEILLE"_s, 2},
        {u"LYON"_s, 2, u"METZ"_s, 1},
    },
};

// A row as shown: its eight figures and their colours (W white, R red, O orange, Y yellow, G grey).
struct Shown {
    QString figures;
    const char *colours;
};
struct ClubRows {
    QString club;
    Shown overall, home, away;
};

// The column extremes. Overall: Pts 7 / 2, J 3 / 3, G 2 / 0, N 3 / 0, P 2 / 0, + 9 / 4, - 8 / 3,
// +/- 5 / -3. Home and away: the nine clubs without a match bring every minimum to 0 (J too,
// below its seed of 3); home + 7 / 0, - 8 / 0, +/- 2 / -3; away + 9 / 0, - 7 / 0, +/- 5 / -2.
const ClubRows kClubRows[] = {
    {u"AUXERRE"_s,
     {u"7 3 2 1 0 5 3 2"_s, "WOWOWOWO"},
     {u"7 3 2 1 0 5 3 2"_s, "WOWOWOOW"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"BASTIA"_s,
     {u"2 3 0 2 1 5 7 -2"_s, "ROROOOOO"},
     {u"2 3 0 2 1 5 7 -2"_s, "OOROOOOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"BORDEAUX"_s,
     {u"4 3 1 1 1 5 7 -2"_s, "OOOOOOOO"},
     {u"4 3 1 1 1 5 7 -2"_s, "OOOOOOOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"CANNES"_s,
     {u"3 3 1 0 2 4 7 -3"_s, "OOOGRROR"},
     {u"3 3 1 0 2 4 7 -3"_s, "OOOGROOR"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"CHATEAUROUX"_s,
     {u"3 3 1 0 2 7 7 0"_s, "OOOGROOO"},
     {u"3 3 1 0 2 7 7 0"_s, "OOOGRWOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"GUINGAMP"_s,
     {u"3 3 1 0 2 7 8 -1"_s, "OOOGRORO"},
     {u"3 3 1 0 2 7 8 -1"_s, "OOOGRWRO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"LE HAVRE"_s,
     {u"3 3 0 3 0 7 7 0"_s, "OORYWOOO"},
     {u"3 3 0 3 0 7 7 0"_s, "OORYWWOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"LENS"_s,
     {u"3 3 1 0 2 5 5 0"_s, "OOOGROOO"},
     {u"3 3 1 0 2 5 5 0"_s, "OOOGROOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"LYON"_s,
     {u"6 3 2 0 1 5 5 0"_s, "OOWGOOOO"},
     {u"6 3 2 0 1 5 5 0"_s, "OOWGOOOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"}},
    {u"MARSEILLE"_s,
     {u"3 3 1 0 2 4 6 -2"_s, "OOOGRROO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"3 3 1 0 2 4 6 -2"_s, "OOOGROOR"}},
    {u"METZ"_s,
     {u"3 3 1 0 2 4 4 0"_s, "OOOGRROO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"3 3 1 0 2 4 4 0"_s, "OOOGROOO"}},
    {u"MONACO"_s,
     {u"3 3 0 3 0 6 6 0"_s, "OORYWOOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"3 3 0 3 0 6 6 0"_s, "OORYWOOO"}},
    {u"MONTPELLIER"_s,
     {u"7 3 2 1 0 8 4 4"_s, "WOWOWOOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"7 3 2 1 0 8 4 4"_s, "WOWOWOOO"}},
    {u"NANTES"_s,
     {u"3 3 1 0 2 6 7 -1"_s, "OOOGROOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"3 3 1 0 2 6 7 -1"_s, "OOOGRORO"}},
    {u"PARIS"_s,
     {u"3 3 1 0 2 6 6 0"_s, "OOOGROOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"3 3 1 0 2 6 6 0"_s, "OOOGROOO"}},
    {u"RENNES"_s,
     {u"7 3 2 1 0 9 7 2"_s, "WOWOWWOO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"7 3 2 1 0 9 7 2"_s, "WOWOWWRO"}},
    {u"STRASBOURG"_s,
     {u"4 3 1 1 1 4 6 -2"_s, "OOOOOROO"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"4 3 1 1 1 4 6 -2"_s, "OOOOOOOR"}},
    {u"TOULOUSE"_s,
     {u"7 3 2 1 0 9 4 5"_s, "WOWOWWOW"},
     {u"0 0 0 0 0 0 0 0"_s, "RGRGWRWO"},
     {u"7 3 2 1 0 9 4 5"_s, "WOWOWWOW"}},
};

const ClubRows &rowsOf(const QString &club) {
    for (const ClubRows &r : kClubRows)
        if (r.club == club)
            return r;
    static const ClubRows none{};
    ADD_FAILURE() << "no such club " << club.toStdString();
    return none;
}

// The order of each ranking: the overall table, then the home and away tables of its
// Domicile / Extérieur form ("*": one of the nine clubs without a match there).
struct RankingCase {
    const char *what;
    ControlId selector, homeAwaySelector;
    QStringList overall, home, away;
};

const RankingCase kRankings[] = {
    // League order: Pts, +/-, +, G. Level on 7 points TOULOUSE +5, MONTPELLIER +4, RENNES +2
    // (RENNES scored more: the difference comes first); CHATEAUROUX and LE HAVRE level on 3, 0
    // and 7 goals, CHATEAUROUX ahead on wins; PARIS (6 goals) before LENS (5).
    {"league",
     ids::rankings::CLASSGENERAL,
     ids::rankings::CLASSDOMEXT,
     {u"TOULOUSE"_s, u"MONTPELLIER"_s, u"RENNES"_s, u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"STRASBOURG"_s,
      u"CHATEAUROUX"_s, u"LE HAVRE"_s, u"PARIS"_s, u"MONACO"_s, u"LENS"_s, u"METZ"_s, u"GUINGAMP"_s,
      u"NANTES"_s, u"MARSEILLE"_s, u"CANNES"_s, u"BASTIA"_s},
     {u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"CHATEAUROUX"_s, u"LE HAVRE"_s, u"LENS"_s, u"GUINGAMP"_s,
      u"CANNES"_s, u"BASTIA"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s},
     {u"TOULOUSE"_s, u"MONTPELLIER"_s, u"RENNES"_s, u"STRASBOURG"_s, u"PARIS"_s, u"MONACO"_s, u"METZ"_s,
      u"NANTES"_s, u"MARSEILLE"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s}},
    // Attack: +, Pts, +/-, G. TOULOUSE and RENNES 9 goals and 7 points, +5 before +2;
    // CHATEAUROUX, LE HAVRE (7, 3 pts, 0) on wins, GUINGAMP (7, 3 pts, -1) after them;
    // AUXERRE 7 points before LYON 6 on 5 goals although LYON has as many wins.
    {"attack",
     ids::rankings::ATTAQUES,
     ids::rankings::ATTDOMEXT,
     {u"TOULOUSE"_s, u"RENNES"_s, u"MONTPELLIER"_s, u"CHATEAUROUX"_s, u"LE HAVRE"_s, u"GUINGAMP"_s,
      u"PARIS"_s, u"MONACO"_s, u"NANTES"_s, u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"LENS"_s, u"BASTIA"_s,
      u"STRASBOURG"_s, u"METZ"_s, u"MARSEILLE"_s, u"CANNES"_s},
     {u"CHATEAUROUX"_s, u"LE HAVRE"_s, u"GUINGAMP"_s, u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"LENS"_s,
      u"BASTIA"_s, u"CANNES"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s},
     {u"TOULOUSE"_s, u"RENNES"_s, u"MONTPELLIER"_s, u"PARIS"_s, u"MONACO"_s, u"NANTES"_s, u"STRASBOURG"_s,
      u"METZ"_s, u"MARSEILLE"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s}},
    // Defence: - (fewest first), Pts, +/-, +, G. TOULOUSE and MONTPELLIER 4 against, 7 points,
    // +5 before +4; BORDEAUX, CHATEAUROUX, LE HAVRE and NANTES 7 against: 4 points first, then
    // CHATEAUROUX and LE HAVRE (3, 0) on wins, then NANTES (3, -1).
    {"defence",
     ids::rankings::DEFENSES,
     ids::rankings::DEFDOMEXT,
     {u"AUXERRE"_s, u"TOULOUSE"_s, u"MONTPELLIER"_s, u"METZ"_s, u"LYON"_s, u"LENS"_s, u"STRASBOURG"_s,
      u"PARIS"_s, u"MONACO"_s, u"MARSEILLE"_s, u"RENNES"_s, u"BORDEAUX"_s, u"CHATEAUROUX"_s, u"LE HAVRE"_s,
      u"NANTES"_s, u"CANNES"_s, u"BASTIA"_s, u"GUINGAMP"_s},
     {u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"AUXERRE"_s, u"LYON"_s,
      u"LENS"_s, u"BORDEAUX"_s, u"CHATEAUROUX"_s, u"LE HAVRE"_s, u"CANNES"_s, u"BASTIA"_s, u"GUINGAMP"_s},
     {u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"TOULOUSE"_s, u"MONTPELLIER"_s,
      u"METZ"_s, u"STRASBOURG"_s, u"PARIS"_s, u"MONACO"_s, u"MARSEILLE"_s, u"RENNES"_s, u"NANTES"_s}},
    // Wins: G, Pts, +/-, +. Two wins: 7 points before LYON's 6; one win and 4 points before one
    // win and 3; among those, +/- 0 before -1, and at 0, CHATEAUROUX's 7 goals before PARIS 6,
    // LENS 5, METZ 4; no win: LE HAVRE and MONACO 3 points (0 difference, 7 goals before 6),
    // BASTIA 2.
    {"wins",
     ids::rankings::VICTOIRES,
     ids::rankings::VICDOMEXT,
     {u"TOULOUSE"_s, u"MONTPELLIER"_s, u"RENNES"_s, u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"STRASBOURG"_s,
      u"CHATEAUROUX"_s, u"PARIS"_s, u"LENS"_s, u"METZ"_s, u"GUINGAMP"_s, u"NANTES"_s, u"MARSEILLE"_s,
      u"CANNES"_s, u"LE HAVRE"_s, u"MONACO"_s, u"BASTIA"_s},
     {u"AUXERRE"_s, u"LYON"_s, u"BORDEAUX"_s, u"CHATEAUROUX"_s, u"LENS"_s, u"GUINGAMP"_s, u"CANNES"_s,
      u"LE HAVRE"_s, u"BASTIA"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s},
     {u"TOULOUSE"_s, u"MONTPELLIER"_s, u"RENNES"_s, u"STRASBOURG"_s, u"PARIS"_s, u"METZ"_s, u"NANTES"_s,
      u"MARSEILLE"_s, u"MONACO"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s}},
};

class RankingsByHand : public ::testing::Test {
protected:
    RankingsByHand() : season(TempSeason::shipped()) {
        const Season s = season.season();
        QHash<QString, StandingsRow> rows;
        for (int d = 1; d <= 3; ++d) {
            MatchDay day = s.readMatchDay(d);
            for (int k = 1; k <= kFixtures; ++k) {
                const Match &m = kMatches[d - 1][k - 1];
                Fixture &f = day.fixtures[k - 1];
                f.homeClub = m.home;
                f.awayClub = m.away;
                f.homeGoals = m.homeGoals;
                f.awayGoals = m.awayGoals;
                f.status = FixtureStatus::Ordinary;
                rows[m.home].club = m.home;
                rows[m.away].club = m.away;
                standings::addResult(rows[m.home], m.homeGoals, m.awayGoals);
                standings::addResult(rows[m.away], m.awayGoals, m.homeGoals);
            }
            // The table the console stores with the day, in league order.
            QVector<StandingsRow> table = rows.values().toVector();
            standings::sortRows(table);
            day.table = table;
            s.writeMatchDay(day);
        }
        // The console waits on match day 4.
        s.writeStandings(StoredTable{4, *s.readMatchDay(3).table});
        s.writeInProgress(0);
        s.writeReturnCode({1, 3});
        model = std::make_unique<RankingsModel>(season.store(), services);
        model->open();
    }

    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    // The figure cells are named with a suffix at run time: looked up by that name.
    const Control &cell(const QString &name, int index) {
        const Control *k = model->controls().find(name, index);
        if (!k)
            throw std::out_of_range("unknown control");
        return *k;
    }
    QString figures(const QString &suffix, int r) {
        QStringList parts;
        for (const QString &f : GridNames::figureNames(suffix))
            parts << cell(f, r).caption;
        return parts.join(u' ');
    }
    // The colours of row r as letters.
    QString colours(const QString &suffix, int r) {
        QString letters;
        for (const QString &f : GridNames::figureNames(suffix)) {
            const Rgb back = cell(f, r).back.value_or(0x123456);
            letters += back == colour::White    ? u'W'
                       : back == colour::Red    ? u'R'
                       : back == colour::Yellow ? u'Y'
                       : back == colour::Grey   ? u'G'
                       : back == colour::Orange ? u'O'
                                                : u'?';
        }
        return letters;
    }
    void expectRow(const QString &suffix, int r, const Shown &shown) {
        EXPECT_EQ(figures(suffix, r), shown.figures) << "row " << r;
        EXPECT_EQ(colours(suffix, r), QString::fromLatin1(shown.colours)) << "row " << r;
    }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<RankingsModel> model;
};

TEST_F(RankingsByHand, EachOverallRankingShowsItsOrderFiguresAndColours) {
    ASSERT_EQ(model->selectedDay(), 3);
    for (const RankingCase &k : kRankings) {
        SCOPED_TRACE(k.what);
        model->click(k.selector.toString(), 0);
        for (int r = 1; r <= kClubs; ++r) {
            SCOPED_TRACE(r);
            const QString club = k.overall[r - 1];
            EXPECT_EQ(c(ids::standings::CLUBS, r).caption, club);
            const ClubRows &rows = rowsOf(club);
            expectRow({}, r, rows.overall);
            // Home and away figures line up with the club of the row.
            expectRow(u"DOM"_s, r, rows.home);
            expectRow(u"EXT"_s, r, rows.away);
        }
    }
}

TEST_F(RankingsByHand, EachHomeAwayRankingSortsAndColoursItsOwnTables) {
    for (const RankingCase &k : kRankings) {
        SCOPED_TRACE(k.what);
        model->click(k.homeAwaySelector.toString(), 0);
        for (const auto &[clubs, suffix, column] :
             {std::tuple{&k.home, u"DOM"_s, ids::rankings::CLUBSDOM},
              std::tuple{&k.away, u"EXT"_s, ids::rankings::CLUBSEXTE}}) {
            SCOPED_TRACE(suffix.toStdString());
            for (int r = 1; r <= kClubs; ++r) {
                SCOPED_TRACE(r);
                const QString expected = (*clubs)[r - 1];
                const QString club = c(column, r).caption;
                if (expected != u"*"_s) {
                    EXPECT_EQ(club, expected);
                }
                const ClubRows &rows = rowsOf(club);
                const Shown &shown = suffix == u"DOM"_s ? rows.home : rows.away;
                if (expected == u"*"_s) {
                    EXPECT_EQ(shown.figures, u"0 0 0 0 0 0 0 0"_s) << club.toStdString();
                }
                expectRow(suffix, r, shown);
            }
        }
    }
}

} // namespace
} // namespace golazium
