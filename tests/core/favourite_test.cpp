// The favourite club: its choice kept in FAVORI, its mark on the console, its season screen and
// the place chart, checked on a few matches counted by hand and on the real 2023-24 season.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "standings/standingsids.h"
#include "stats/favouritescreen.h"
#include "stats/results.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"
#include "views/rankings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace fav = favouriteids;
namespace cid = ids::console;

using test::FakeServices;
using test::TempSeason;

TEST(PlaceChart, TheCaptionCarriesEveryLineBackWhole) {
    const placechart::Chart chart{
        34, 18, {{u"LENS"_s, colour::Yellow, {3, 1, 0, 18}}, {u"PARIS SG"_s, colour::Cyan, {}}}};
    EXPECT_EQ(placechart::decode(placechart::encode(chart)), chart);
    EXPECT_EQ(placechart::encode(chart), u"34 18\nFFFF00|LENS|3 1 0 18\n00FFFF|PARIS SG|"_s);
    EXPECT_TRUE(placechart::decode(u""_s).lines.isEmpty());
}

TEST(PlaceChart, PlacesFollowTheTableAfterEachDay) {
    // 1: A - B 2-0, C - D 1-1; 2: B - C 0-3, D - A 0-0; 3: A - C 1-2, B - D 4-1.
    stats::Results r;
    r.clubs = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    r.lastDay = 3;
    r.matches = {{1, u"A"_s, u"B"_s, 2, 0}, {1, u"C"_s, u"D"_s, 1, 1}, {2, u"B"_s, u"C"_s, 0, 3},
                 {2, u"D"_s, u"A"_s, 0, 0}, {3, u"A"_s, u"C"_s, 1, 2}, {3, u"B"_s, u"D"_s, 4, 1}};
    // After 1: A 3, C and D 1 (level on every count), B 0. After 2: C 4 (+3), A 4 (+2), D 2, B 0.
    // After 3: C 7, A 4, B 3 (-1), D 2.
    EXPECT_EQ(stats::placesOf(r, u"A"_s), (QVector<int>{1, 2, 2}));
    EXPECT_EQ(stats::placesOf(r, u"B"_s), (QVector<int>{4, 4, 3}));
    EXPECT_EQ(stats::placesOf(r, u"C"_s).mid(1), (QVector<int>{1, 1}));
    EXPECT_EQ(stats::placesOf(r, u"D"_s).mid(1), (QVector<int>{3, 4}));
    EXPECT_EQ(stats::placesOf(r, u"Z"_s), (QVector<int>{0, 0, 0})) << "a club not in the season";
}

class FavouriteOnTheConsole : public ::testing::Test {
protected:
    FavouriteOnTheConsole() : season(TempSeason::shipped()) {}

    // The row of the club in the console's table, or 0.
    static int rowOf(const ConsoleModel &console, const QString &club) {
        for (int r = 1; r <= kClubs; ++r)
            if (console.controls()(cid::CLUBS, r).caption == club)
                return r;
        return 0;
    }
    static void expectMarked(const ConsoleModel &console, const QString &club) {
        const ControlTable &t = console.controls();
        for (int r = 1; r <= kClubs; ++r) {
            const bool mine = t(cid::CLUBS, r).caption == club;
            SCOPED_TRACE(t(cid::CLUBS, r).caption.toStdString());
            EXPECT_EQ(t(cid::CLUBS, r).back, OptRgb(mine ? colour::Navy : colour::Teal));
            EXPECT_EQ(t(cid::CLUBS, r).fore, OptRgb(mine ? colour::Yellow : colour::Black));
        }
        for (int p = 1; p <= 2 * kFixtures; ++p) {
            SCOPED_TRACE(p);
            const bool mine = t(cid::EQUIPE, p).caption == club;
            EXPECT_EQ(t(cid::EQUIPE, p).back, OptRgb(mine ? colour::Navy : colour::Teal));
            EXPECT_EQ(t(cid::EQUIPE, p).fore, OptRgb(colour::Yellow)) << "the names keep their yellow";
        }
    }

    TempSeason season;
    FakeServices services;
};

TEST_F(FavouriteOnTheConsole, TheChoiceIsKeptInItsFileAndTakenBack) {
    FavouriteChoiceModel choice(season.store(), services);
    choice.open();
    const ControlTable &t = choice.controls();
    EXPECT_EQ(t(fav::CHOIX).caption, u"Aucun favori : cliquez sur un club pour le choisir"_s);
    EXPECT_FALSE(t(fav::AUCUN).enabled);
    ASSERT_EQ(t(fav::CLUB, 8).caption, u"LENS"_s) << "the clubs in the order of EQUIPES";
    choice.click(fav::CLUB.toString(), 8);
    EXPECT_EQ(season.bytes(u"FAVORI"_s), QByteArray("LENS\r\n"));
    EXPECT_EQ(t(fav::CHOIX).caption, u"Votre favori : LENS"_s);
    EXPECT_EQ(t(fav::CLUB, 8).back, OptRgb(colour::Navy));
    EXPECT_EQ(t(fav::CLUB, 1).back, OptRgb(colour::Teal));

    // Opened again, the screen shows the club kept.
    FavouriteChoiceModel again(season.store(), services);
    again.open();
    EXPECT_EQ(again.favourite(), u"LENS"_s);
    again.click(fav::AUCUN.toString(), 0);
    EXPECT_FALSE(season.exists(u"FAVORI"_s)) << "no favourite, no file";
    EXPECT_EQ(again.controls()(fav::CLUB, 8).back, OptRgb(colour::Teal));
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();

    again.click(fav::MENU.toString(), 0);
    const auto nav = again.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
}

TEST_F(FavouriteOnTheConsole, TheConsoleMarksTheRowAndTheMatchOfTheFavourite) {
    season.write(u"FAVORI"_s, "LENS\r\n");
    ConsoleModel console(season.store(), services);
    console.start();
    ASSERT_GT(rowOf(console, u"LENS"_s), 0);
    expectMarked(console, u"LENS"_s);
    // LENS plays MONACO, away, on the first match day: the mark follows its row as the table moves.
    console.click(cid::LANCEMENT.toString(), 0);
    const int before = rowOf(console, u"LENS"_s);
    console.click(cid::EQUIPE.toString(), 2);
    console.click(cid::annulbuteur.toString(), 0);
    EXPECT_NE(rowOf(console, u"LENS"_s), before) << "the goal moved LENS up";
    expectMarked(console, u"LENS"_s);

    // Chosen while the console is hidden, the new favourite is marked when it comes back.
    season.write(u"FAVORI"_s, "MONACO\r\n");
    console.showAgain();
    expectMarked(console, u"MONACO"_s);
    EXPECT_TRUE(season.bytes(u"CLASSE"_s).contains("LENS")) << "the marks are colours only";
}

TEST_F(FavouriteOnTheConsole, TheMenuEntriesOpenTheirScreens) {
    ConsoleModel console(season.store(), services);
    console.start();
    const std::tuple<ControlId, ControlId, QString> entries[] = {
        {cid::config, cid::ChoixDuChampionnat, u"FAVORI"_s},
        {cid::Statistiques, cid::StatsFavori, u"STATSFAVORI"_s},
        {cid::Statistiques, cid::dernieresSaisons, u"DIXSAISONS"_s},
        {cid::Statistiques, cid::Palmares, u"PALMARES"_s}};
    for (const auto &[menu, entry, screen] : entries) {
        SCOPED_TRACE(entry.toString().toStdString());
        console.click(menu.toString(), 0);
        services.clear();
        console.click(entry.toString(), 0);
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        const auto nav = console.takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, screen);
        EXPECT_EQ(nav->leave, Leave::Hide);
        console.click((menu == cid::config ? cid::RETCONFIG : cid::RETSTATS).toString(), 0);
    }
}

TEST_F(FavouriteOnTheConsole, TheSeasonScreenShowsTheMatchesAndStepsThroughTheClubs) {
    // Match day 1: MONACO - LENS 2-1 (fixture 1 gets 2-1, every other one 0-0), then day 2 0-0.
    test::playMatchDays(season, 2, [](int day, int fixture) {
        return day == 1 && fixture == 1 ? std::array<int, 2>{2, 1} : std::array<int, 2>{0, 0};
    });
    ConsoleModel(season.store(), services).start(); // the console opens on match day 3
    services.clear();
    season.write(u"FAVORI"_s, "LENS\r\n");
    FavouriteStatsModel m(season.store(), services);
    m.open();
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
    const ControlTable &t = m.controls();
    EXPECT_EQ(m.club(), u"LENS"_s);
    EXPECT_EQ(t(fav::TITRE).caption, u"LA SAISON DE LENS  -  journées 1 à 2"_s);
    EXPECT_EQ(t(fav::MATCH, 1).caption, u"J1  Ext.  MONACO  1 - 2"_s);
    EXPECT_EQ(t(fav::RESULTAT, 1).caption, u"P"_s);
    EXPECT_EQ(t(fav::RESULTAT, 1).back, OptRgb(colour::Red));
    EXPECT_EQ(t(fav::RESULTAT, 2).caption, u"N"_s);
    EXPECT_EQ(t(fav::MATCH, 3).caption, u"J3"_s) << "a day not played yet";
    // 1 point from two matches: last of the table, after the seventeen who drew or won.
    EXPECT_EQ(t(fav::CHIFFRE, 1).caption, u"Classement : 18e  -  1 point en 2 matchs"_s);
    placechart::Chart chart = m.chart();
    ASSERT_EQ(chart.lines.size(), 1);
    EXPECT_EQ(chart.lines[0].name, u"LENS"_s);
    EXPECT_EQ(chart.lines[0].places, (QVector<int>{18, 18}));

    // The second line cycles through the table and back to none.
    m.click(fav::AUTREPLUS.toString(), 0);
    EXPECT_EQ(m.other(), u"MONACO"_s) << "the leader first";
    chart = m.chart();
    ASSERT_EQ(chart.lines.size(), 2);
    EXPECT_EQ(chart.lines[1].places, (QVector<int>{1, 1}));
    EXPECT_EQ(t(fav::AUTRENOM).caption, u"MONACO"_s);
    m.click(fav::AUTREMOINS.toString(), 0);
    EXPECT_TRUE(m.other().isEmpty());
    EXPECT_EQ(m.chart().lines.size(), 1);
    // The first line wraps round the table.
    m.click(fav::CLUBPLUS.toString(), 0);
    EXPECT_EQ(m.club(), u"MONACO"_s);
    m.click(fav::CLUBMOINS.toString(), 0);
    EXPECT_EQ(m.club(), u"LENS"_s);

    m.click(fav::MENU.toString(), 0);
    EXPECT_EQ(m.takeNavigation()->target, u"DEMARRE"_s);
}

TEST_F(FavouriteOnTheConsole, ADamagedMatchDayIsToldOnceAndMarked) {
    test::playMatchDays(season, 3);
    ConsoleModel(season.store(), services).start();
    services.clear();
    const QByteArray whole = season.bytes(u"JOUR2"_s);
    season.write(u"JOUR2"_s, whole.left(whole.size() / 3));
    FavouriteStatsModel m(season.store(), services);
    m.open();
    ASSERT_EQ(services.messages.size(), 1) << services.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUR2"_s));
    const ControlTable &t = m.controls();
    EXPECT_EQ(t(fav::RESULTAT, 2).caption, u"?"_s);
    EXPECT_NE(t(fav::RESULTAT, 1).caption, u"?"_s);
    EXPECT_TRUE(t(fav::CHIFFRE, 1).caption.endsWith(u" ?"_s)) << t(fav::CHIFFRE, 1).caption.toStdString();
    services.clear();
    FavouriteStatsModel again(season.store(), services);
    again.open();
    EXPECT_TRUE(services.messages.isEmpty()) << "told once in the run";
}

TEST_F(FavouriteOnTheConsole, AClubOfTheGeneralRankingsOpensItsChart) {
    test::playMatchDays(season, 2);
    season.write(u"FAVORI"_s, "LENS\r\n");
    RankingsModel general(season.store(), services);
    general.open();
    const QString third = general.controls()(ids::standings::CLUBS, 3).caption;
    ASSERT_FALSE(third.isEmpty());
    general.click(ids::standings::CLUBS.toString(), 3);
    const auto nav = general.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"COURBEGEN"_s);
    EXPECT_EQ(nav->leave, Leave::Hide);

    RankingsChartModel chart(season.store(), services);
    chart.open();
    EXPECT_EQ(chart.club(), third) << "the club clicked, not the favourite";
    chart.click(fav::MENU.toString(), 0);
    EXPECT_EQ(chart.takeNavigation()->target, u"GENERAL"_s);
}

// The real season, made and caught up by the season tool.
TEST(FavouriteRealSeason, ThePlaceChartOfTwoClubsOf2023To24) {
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2023-24"_s);
    const test::ToolRun run = test::runTool({u"nouvelle"_s, dir, u"--football-txt"_s,
                                             QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    SeasonStore store(dir);
    FakeServices services;
    store.writeBytes(u"FAVORI"_s, "BREST\r\n");
    FavouriteStatsModel m(store, services);
    m.open();
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
    // PARIS SG as the second line: the leader, one step from none.
    m.click(fav::AUTREPLUS.toString(), 0);
    ASSERT_EQ(m.other(), u"PARIS SG"_s);
    const placechart::Chart chart = m.chart();
    ASSERT_EQ(chart.lines.size(), 2);
    const QVector<int> &brest = chart.lines[0].places;
    const QVector<int> &paris = chart.lines[1].places;
    ASSERT_EQ(brest.size(), 34);
    ASSERT_EQ(paris.size(), 34);
    // Counted by hand from the public results, each match in its own match day, ranked on points,
    // goal difference, goals for: BREST 3rd after day 1 (3-2 against LENS), 1st after day 6
    // (13 points, +6), 8th after day 12, 2nd from day 22 to day 28, 3rd at the end with 61 points.
    struct Case {
        int day, brest, paris;
    };
    // PARIS SG: 8th after day 3 (5 points, +3), 2nd after day 4 (8 points, +5), 5th after day 5
    // (the defeat against NICE), 2nd after day 10, 1st from day 12 to the end.
    const Case cases[] = {{1, 3, 0},  {3, 4, 8},  {4, 0, 2},  {5, 2, 5},  {6, 1, 3},
                          {10, 7, 2}, {12, 8, 1}, {22, 2, 1}, {28, 2, 1}, {34, 3, 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.day);
        if (k.brest > 0) {
            EXPECT_EQ(brest[k.day - 1], k.brest);
        }
        if (k.paris > 0) {
            EXPECT_EQ(paris[k.day - 1], k.paris);
        }
    }
    for (int d = 12; d <= 34; ++d)
        EXPECT_EQ(paris[d - 1], 1) << d;
    const ControlTable &t = m.controls();
    EXPECT_EQ(t(fav::CHIFFRE, 1).caption, u"Classement : 3e  -  61 points en 34 matchs"_s);
    EXPECT_EQ(t(fav::MATCH, 1).caption, u"J1  Dom.  LENS  3 - 2"_s);
    EXPECT_EQ(t(fav::RESULTAT, 1).caption, u"G"_s);
}

} // namespace
} // namespace golazium
