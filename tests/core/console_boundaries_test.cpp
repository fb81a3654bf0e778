// The console at its edges: the last row of the table, the seam between the two squads, the turn of
// the season at match days 17/18 and 33/34, the away-win star as the files leave it. Driven only
// through start, clicks and pointer moves, so that it holds whatever the console is built on.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <optional>

#include <array>
#include <vector>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// One console over a copy of the shipped season; files may be changed before start().
struct Console {
    Console() : season(TempSeason::shipped()), model(season.store(), services) {}
    Control &c(ControlId name, int index = 0) { return model.controls()(name, index); }
    void goal(int place) {
        model.click(id::EQUIPE.toString(), place);
        if (c(id::annulbuteur).visible)
            model.click(id::annulbuteur.toString(), 0);
    }

    TempSeason season;
    FakeServices services;
    ConsoleModel model;
};

// ---- the live table's colours, down to the last row ----

using namespace colour;
// Pts, J, G, N, P, +, -, +/- of one row, as the extremes of each column colour it.
using RowColours8 = std::array<Rgb, 8>;
// After one goal in one match and 0-0 everywhere else, on match day 1.
constexpr RowColours8 kWinner = {White, Orange, White, Grey, White, White, White, White};
constexpr RowColours8 kDrawer = {Orange, Orange, Red, Yellow, White, Red, White, Orange};
constexpr RowColours8 kLoser = {Red, Orange, Red, Grey, Red, Red, Red, Red};
// Right after the launch: every club at one draw, each value both the top and the bottom of its column.
constexpr RowColours8 kAllLevel = {White, Orange, White, Yellow, Red, White, Red, White};

TEST(ConsoleBoundaries, EveryRowOfTheTableIsColouredDownToTheLast) {
    const ControlId columns[] = {id::POINTS, id::JOUES, id::GAGNES,  id::NULS,
                                 id::PERDUS, id::POURS, id::CONTRES, id::DIFFERENCE};
    struct Case {
        const char *what;
        std::vector<int> goals; // club places that score, in order
        std::vector<std::pair<int, RowColours8>> ranks;
    };
    const Case cases[] = {
        {"launch only", {}, {{1, kAllLevel}, {17, kAllLevel}, {18, kAllLevel}}},
        {"one home win", {1}, {{1, kWinner}, {2, kDrawer}, {17, kDrawer}, {18, kLoser}}},
        // Two level at the top are both white, two level at the bottom both red.
        {"a home and an away win",
         {1, 4},
         {{1, kWinner}, {2, kWinner}, {3, kDrawer}, {17, kLoser}, {18, kLoser}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Console console;
        console.model.start();
        console.model.click(id::LANCEMENT.toString(), 0);
        for (int place : k.goals)
            console.goal(place);
        for (const auto &[rank, expected] : k.ranks)
            for (int col = 0; col < 8; ++col)
                EXPECT_EQ(console.c(columns[col], rank).back, OptRgb(expected[col]))
                    << "rank " << rank << ", " << columns[col].toString().toStdString();
    }
}

// ---- the seam between the home squad (slots 1..30) and the away squad (31..60) ----

TEST(ConsoleBoundaries, SlotThirtyIsTheHomeSquadsLastAndThirtyOneTheAwaySquadsFirst) {
    // Match day 1, fixture 6: CHATEAUROUX (club 5, places 11) - TOULOUSE (club 18, place 12).
    constexpr int kHomePlace = 11, kAwayPlace = 12;
    const QString homeLast = u"ALAIN DERNIER"_s, awayFirst = u"BRUNO PREMIER"_s;
    const QVector<int> allKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QVector<int> ownGoalKinds = {2, 9, 10};
    struct Case {
        int place;                     // the club that scores
        int slot;                      // the scorer clicked
        ControlId control;             // his name or his number
        std::optional<ControlId> mark; // the own-goal mark shown, or none
    };
    const Case cases[] = {
        {kHomePlace, 30, id::NOMJOUEUR, std::nullopt},
        {kHomePlace, 31, id::NOMJOUEUR, id::csc2},
        {kAwayPlace, 30, id::joueurnum, id::csc1},
        {kAwayPlace, 31, id::joueurnum, std::nullopt},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "place " << k.place << ", slot " << k.slot);
        Console console;
        // Both players exist, whatever the shipped squads hold on these lines.
        QStringList players = QString::fromLatin1(console.season.bytes(u"JOUEURS"_s)).split(u"\r\n"_s);
        players[4 * kPlayersPerClub + 29] = homeLast;
        players[17 * kPlayersPerClub + 0] = awayFirst;
        console.season.write(u"JOUEURS"_s, players.join(u"\r\n"_s).toLatin1());
        console.model.start();
        console.model.click(id::LANCEMENT.toString(), 0);
        console.model.click(id::EQUIPE.toString(), k.place);
        ASSERT_TRUE(console.c(id::ListeDesJoueurs).visible);
        EXPECT_EQ(console.c(id::NOMJOUEUR, 30).caption, homeLast);
        EXPECT_EQ(console.c(id::joueurnum, 30).caption, u"30"_s);
        EXPECT_EQ(console.c(id::NOMJOUEUR, 31).caption, awayFirst);
        EXPECT_EQ(console.c(id::joueurnum, 31).caption, u"1"_s);

        console.model.click(k.control.toString(), k.slot);
        ASSERT_TRUE(console.c(id::Framebuteur).visible);
        for (const ControlId mark : {id::csc1, id::csc2})
            EXPECT_EQ(console.c(mark).visible, k.mark == mark) << QStringView(mark).toString().toStdString();
        QVector<int> enabled;
        for (int i = 1; i <= 10; ++i)
            if (console.c(id::Options, i).enabled)
                enabled.append(i);
        EXPECT_EQ(enabled, k.mark ? ownGoalKinds : allKinds);
        if (k.mark) {
            console.model.hover(k.mark->toString(), 0);
            EXPECT_EQ(console.c(id::Message).caption,
                      u"But contre son camp de "_s + (k.slot == 30 ? homeLast : awayFirst));
        }
    }
}

// ---- start-up: the leg in the title, the star, and what quitting a launched day would do ----

TEST(ConsoleBoundaries, StartUpAtTheTurnsOfTheSeason) {
    const QString titleStart =
        u"   CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DIVISION  I                      "_s;
    struct Case {
        int storedDay;       // line 1 of CLASSE: the console opens on the next one
        int home, away;      // score of fixture 1 in that match day's file
        const char16_t *leg; // the end of the window title
        bool star;           // ETOILE(1): the away club leads
        QString preview;     // the help line over Quit once the day is launched
    };
    const Case cases[] = {
        {16, 0, 0, u"ALLER ", false, u"Golazium lancera la journée n ° 18"_s},
        {17, 0, 0, u"RETOUR", false, u"Golazium lancera la journée n ° 19"_s},
        {32, 0, 0, u"RETOUR", false, u"Golazium lancera la journée n ° 34"_s},
        {33, 0, 0, u"RETOUR", false, u"Fin de la saison."_s},
        {0, 0, 1, u"ALLER ", true, u"Golazium lancera la journée n ° 2"_s},
        {0, 1, 2, u"ALLER ", true, u"Golazium lancera la journée n ° 2"_s},
        {0, 1, 0, u"ALLER ", false, u"Golazium lancera la journée n ° 2"_s},
        {0, 1, 1, u"ALLER ", false, u"Golazium lancera la journée n ° 2"_s},
        {0, 3, 3, u"ALLER ", false, u"Golazium lancera la journée n ° 2"_s},
        {33, 0, 1, u"RETOUR", true, u"Fin de la saison."_s},
    };
    for (const Case &k : cases) {
        const int day = k.storedDay + 1;
        SCOPED_TRACE(testing::Message() << "match day " << day << ", " << k.home << "-" << k.away);
        Console console;
        StoredTable stored = console.season.season().readStandings();
        stored.matchDay = k.storedDay;
        ASSERT_TRUE(console.season.season().writeStandings(stored));
        MatchDay file = console.season.season().readMatchDay(day);
        file.fixtures[0].homeGoals = k.home;
        file.fixtures[0].awayGoals = k.away;
        ASSERT_TRUE(console.season.season().writeMatchDay(file, FigureForm::Number));

        console.model.start();
        EXPECT_EQ(console.c(id::NUMJOUR).caption, QString::number(day));
        const QString label = console.season.season().readText(u"SAISON"_s);
        EXPECT_EQ(console.model.window().title,
                  titleStart + label + QString(30, u' ') + u"MATCHS  "_s + QString::fromUtf16(k.leg));
        EXPECT_EQ(console.c(id::ETOILE, 1).visible, k.star);
        EXPECT_EQ(console.c(id::BUTS).caption, QString::number(k.home + k.away));

        console.model.click(id::LANCEMENT.toString(), 0);
        console.model.hover(id::QUIT.toString(), 0);
        EXPECT_EQ(console.c(id::Message).caption, k.preview);
    }
}

} // namespace
} // namespace golazium
