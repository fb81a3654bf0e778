// The road of one goal on the console model: launch, goals added and taken back, the files after each.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Drives a ConsoleModel over a fresh copy of the shipped season with recording services, so a test
// may change files freely. The tests act through clicks and then compare three views of the same
// state: the controls, the table in memory, and the files read back. Places are 1-based and run
// through the fixtures in pairs, odd for home and even for away, so place p belongs to fixture (p
// + 1) / 2, stored at index (p - 1) / 2: place 4 is the away club of fixture 2, at index 1.
class ConsoleGoal : public ::testing::Test {
protected:
    ConsoleGoal() : season(TempSeason::shipped()), console(season.store(), services) {}

    // Clears what start-up recorded, so that a later count of messages or a look at the last sound
    // concerns only the clicks of the test. A test about start-up itself calls console.start()
    // directly.
    void start() {
        console.start();
        services.clear();
    }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    // Looks the club up by name because its rank moves with the goals. The index is used
    // unchecked, so the name must be in the table. The reference points into the live table: call
    // this again after a click instead of keeping the result.
    const TableLine &row(const QString &club) {
        const auto &t = console.context().table;
        return t.lines[t.indexOf(club)];
    }
    // Reads the file again at each call, as file() does, so a comparison with the screen really
    // tests what was saved.
    StoredTable stored() { return season.season().readStandings(); }
    MatchDay file(int n) { return season.season().readMatchDay(n); }
    void cancelScorer() { console.click(id::annulbuteur.toString(), 0); }
    // One complete goal: the entry that opens for the scorer is closed at once, since the next
    // click on the board would otherwise be refused. Tests that look at the open entry click
    // EQUIPE themselves.
    void goal(int place) {
        console.click(id::EQUIPE.toString(), place);
        if (console.parts().scorer.isOpen())
            cancelScorer();
    }

    // The order of these members matters: the model is built from the season's store and the
    // services, so both must be constructed before it and destroyed after it.
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ConsoleGoal, StartUpOpensOnMatchDayOneAndSavesItsNumber) {
    // Not the start() helper, which would wipe the sound and the messages checked at the end.
    console.start();
    EXPECT_EQ(c(id::NUMJOUR).caption, u"1"_s);
    EXPECT_EQ(c(id::dates).caption, file(1).dateLabel);
    EXPECT_EQ(c(id::LANCEMENT).caption, u"Lancement de la journée n° 1"_s);
    EXPECT_FALSE(c(id::saisieserrones).enabled);
    EXPECT_FALSE(c(id::TableauScores).visible);
    EXPECT_EQ(stored().matchDay, 1); // the provisional number; Quit takes it back if not launched
    EXPECT_EQ(services.sounds.last(), u"APPLAUDI"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(ConsoleGoal, LaunchGivesEveryPlayingClubTheProvisionalDraw) {
    start();
    // Taken before the launch: the draw gives all clubs the same figures, so this order must come
    // through the sort unchanged.
    const QStringList order = [&] {
        QStringList l;
        for (const auto &r : stored().rows)
            l << r.club;
        return l;
    }();
    EXPECT_FALSE(c(id::VEILLE).enabled);
    console.click(id::LANCEMENT.toString(), 0);
    EXPECT_TRUE(c(id::TableauScores).visible);
    EXPECT_FALSE(c(id::Menu).visible);
    EXPECT_TRUE(c(id::VEILLE).enabled) << "the stand-by command comes with the launch";
    EXPECT_EQ(c(id::LANCEMENT).caption, u"Retour à la journée n° 1"_s);
    const StoredTable t = stored();
    ASSERT_EQ(t.rows.size(), 18);
    for (int r = 0; r < 18; ++r) {
        EXPECT_EQ(t.rows[r].club, order[r]) << "all rows tie: the read order stays";
        EXPECT_EQ(t.rows[r].points, 1);
        EXPECT_EQ(t.rows[r].played, 1);
        EXPECT_EQ(t.rows[r].drawn, 1);
    }
    // A second click after the return to the menu only shows the score board again.
    console.click(id::RETOURMENU.toString(), 0);
    console.click(id::LANCEMENT.toString(), 0);
    // Still 1 point: a launch applied twice would have counted the draw again.
    EXPECT_EQ(stored().rows[0].points, 1);
}

// A result replaces the previous one instead of adding to it. Through 0-0, 1-0, 1-1 and 2-1 the
// home club has 1, 3, 1 and 3 points, where adding them up would give 8.
TEST_F(ConsoleGoal, EachGoalRewritesTheMatchDayAndTheTableFromTheBeforeValues) {
    start();
    console.click(id::LANCEMENT.toString(), 0);
    const QString home = c(id::EQUIPE, 1).caption, away = c(id::EQUIPE, 2).caption;

    // A bare click, not goal(), so that the scorer entry is still open for the check below;
    // cancelScorer() then frees the board for the next goal.
    console.click(id::EQUIPE.toString(), 1);
    EXPECT_EQ(c(id::BUT, 1).caption, u"1"_s);
    EXPECT_EQ(services.sounds.last(), u"BUT"_s); // the shipped season wants the goal sound
    EXPECT_TRUE(console.parts().scorer.isOpen());
    EXPECT_EQ(row(home).current.points, 3);
    EXPECT_EQ(row(away).current.points, 0);
    EXPECT_EQ(row(away).current.lost, 1);
    // The only winner of the day, with 3 points against 1 for the clubs still drawing, so it must
    // be first in both files and on the screen.
    EXPECT_EQ(stored().rows[0].club, home);
    EXPECT_EQ(file(1).fixtures[0].homeGoals, 1);
    EXPECT_EQ(file(1).table->first().club, home);
    EXPECT_EQ(c(id::CLUBS, 1).caption, home);
    cancelScorer();

    goal(2); // 1-1
    EXPECT_EQ(row(home).current.points, 1);
    EXPECT_EQ(row(away).current.points, 1);
    goal(1); // 2-1: home before + 3, away before + 0, never a further -1
    EXPECT_EQ(row(home).current.points, 3);
    EXPECT_EQ(row(away).current.points, 0);
    EXPECT_EQ(row(home).current.goalsFor, 2);
    EXPECT_EQ(row(away).current.difference, -1);
    EXPECT_EQ(c(id::BUTS).caption, u"3"_s);

    // Taking the goals back: 0-0 is the provisional draw again, the star stays hidden.
    console.click(id::BUT.toString(), 1);
    console.click(id::BUT.toString(), 1);
    console.click(id::BUT.toString(), 2);
    EXPECT_EQ(row(home).current.points, 1);
    EXPECT_EQ(row(away).current.points, 1);
    // The way back goes 2-1, 1-1, 0-1, 0-0. It passes through an away lead, so the star has to be
    // put out again by the last click.
    EXPECT_FALSE(c(id::ETOILE, 1).visible);
    const MatchDay day = file(1);
    EXPECT_EQ(day.fixtures[0].homeGoals, 0);
    EXPECT_EQ(day.fixtures[0].awayGoals, 0);
}

TEST_F(ConsoleGoal, AfterEveryChangeBothFilesHoldWhatTheScreenShows) {
    start();
    console.click(id::LANCEMENT.toString(), 0);
    // Same order as the figures array in the loop: the two are matched by index, so change them
    // together.
    const ControlId columns[] = {id::POINTS, id::JOUES, id::GAGNES,  id::NULS,
                                 id::PERDUS, id::POURS, id::CONTRES, id::DIFFERENCE};
    // Goals added and taken back across the board, in an order that reshuffles the table.
    const int clicks[] = {1,  4,  4,   -4, 7, 10, 10, 13,  16, 2,  -1, 18,
                          18, 18, -18, 5,  6, 6,  9,  -10, 12, 11, 15, 3};
    // A positive number is a goal for that place, a negative one takes a goal back from it. The
    // list takes back only goals scored earlier in it, so no click falls on a count of zero.
    for (int click : clicks) {
        SCOPED_TRACE(click);
        if (click > 0)
            goal(click);
        else
            console.click(id::BUT.toString(), -click);
        // Both files are read after every click, not just at the end, so a save that is skipped
        // and then repaired by the next goal still shows up.
        const StoredTable t = stored();
        const MatchDay day = file(1);
        ASSERT_EQ(t.matchDay, 1);
        ASSERT_EQ(t.rows.size(), 18);
        ASSERT_TRUE(day.table.has_value());
        // The match day carries its own copy of the table, which must equal the standings file row
        // for row, order included.
        EXPECT_EQ(*day.table, t.rows);
        for (int r = 1; r <= 18; ++r) {
            const StandingsRow &row = t.rows[r - 1];
            EXPECT_EQ(c(id::CLUBS, r).caption, row.club);
            const int figures[] = {row.points, row.played,   row.won,          row.drawn,
                                   row.lost,   row.goalsFor, row.goalsAgainst, row.difference};
            for (int col = 0; col < 8; ++col)
                EXPECT_EQ(c(columns[col], r).caption, QString::number(figures[col]));
        }
        for (int p = 1; p <= 18; ++p) {
            EXPECT_EQ(day.clubAt(p), c(id::EQUIPE, p).caption);
            EXPECT_EQ(QString::number(day.goalsAt(p)), c(id::BUT, p).caption);
        }
    }
}

// Fixture 2 goes 0-1, 0-2, 1-2, 2-2: the star stays while the away club leads by any margin and
// goes out when the scores are level.
TEST_F(ConsoleGoal, TheStarFollowsTheAwayLead) {
    start();
    console.click(id::LANCEMENT.toString(), 0);
    goal(4);
    EXPECT_TRUE(c(id::ETOILE, 2).visible);
    goal(4);
    goal(3);
    EXPECT_TRUE(c(id::ETOILE, 2).visible);
    goal(3);
    EXPECT_FALSE(c(id::ETOILE, 2).visible);
}

TEST_F(ConsoleGoal, ACountOfZeroOrATenthGoalChangesNothing) {
    start();
    console.click(id::LANCEMENT.toString(), 0);
    // Raw bytes rather than parsed values, so even a change of layout in the file would be
    // noticed.
    const QByteArray before = season.bytes(u"CLASSE"_s);
    console.click(id::BUT.toString(), 5);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), before);
    EXPECT_TRUE(services.messages.isEmpty());

    for (int i = 0; i < 9; ++i)
        goal(7);
    const QByteArray at9 = season.bytes(u"JOUR1"_s);
    services.clear();
    // The tenth goal: the count stays at 9, the file keeps its bytes, and a single information box
    // tells the user.
    console.click(id::EQUIPE.toString(), 7);
    EXPECT_EQ(c(id::BUT, 7).caption, u"9"_s);
    EXPECT_EQ(season.bytes(u"JOUR1"_s), at9);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].icon, Icon::Information);
    EXPECT_EQ(services.messages[0].title, QString(68, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_TRUE(
        services.messages[0].text.startsWith(QString(27, u' ') + u"Golazium ne gére pas plus de 9 buts"_s));
    EXPECT_EQ(c(id::Message).caption, u"Bonne soirée !!!"_s);
}

TEST_F(ConsoleGoal, WhileTheScorerEntryIsOpenEveryOtherChangeIsRefused) {
    start();
    console.click(id::LANCEMENT.toString(), 0);
    console.click(id::EQUIPE.toString(), 1);
    ASSERT_TRUE(console.parts().scorer.isOpen());
    const QByteArray before = season.bytes(u"JOUR1"_s);
    // A goal, a goal taken back and the return to the menu: one Stop box for each. The messages
    // are cleared on every turn, so a hover that raised a box of its own would also break the
    // count.
    for (const auto &[name, place] : {std::pair{u"EQUIPE"_s, 3}, {u"BUT"_s, 1}, {u"RETOURMENU"_s, 0}}) {
        services.clear();
        console.hover(name, place);
        console.click(name, place);
        ASSERT_EQ(services.messages.size(), 1) << name.toStdString();
        EXPECT_EQ(services.messages[0].icon, Icon::Stop);
        EXPECT_EQ(services.messages[0].text,
                  QString(174, u' ') + u"La saisie du buteur n'est pas terminée."_s);
    }
    EXPECT_EQ(season.bytes(u"JOUR1"_s), before);
    EXPECT_TRUE(c(id::TableauScores).visible);
}

TEST_F(ConsoleGoal, AClubOfAPostponedFixtureCannotScore) {
    // Fixture 3 stored as postponed.
    MatchDay day = file(1);
    // Index 2 is fixture 3, so places 5 and 6. It is written before start() so that the console
    // opens with it.
    day.fixtures[2].status = FixtureStatus::Postponed;
    season.season().writeMatchDay(day, FigureForm::Number);
    start();
    EXPECT_TRUE(c(id::REMIS, 3).visible);
    EXPECT_FALSE(c(id::EQUIPE, 5).enabled);
    EXPECT_FALSE(c(id::BUT, 6).visible);
    console.click(id::LANCEMENT.toString(), 0);
    console.click(id::EQUIPE.toString(), 5);
    EXPECT_EQ(c(id::BUT, 5).caption, u"0"_s);
    EXPECT_EQ(row(c(id::EQUIPE, 5).caption).current.played, 0) << "a postponed match gets no draw";
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// A damaged season still opens; the user is told once which file was damaged.
TEST(ConsoleDamagedSeason, OpensAndNamesTheDamagedFileOnce) {
    using namespace Qt::StringLiterals;
    // Files cut short, unreadable, lacking fields or empty, with the match day the console must
    // still open on. Only the AVANCE case keeps a usable number, 3; the others open on day 1.
    const struct {
        const char *file;
        QByteArray bytes;
        int expectedDay;
    } cases[] = {
        {"CLASSE", test::shippedBytes(u"CLASSE"_s).left(200), 1},
        {"CLASSE", QByteArray("abc\r\n"), 1},
        {"AVANCE", QByteArray(" 3 \r\n"), 3}, // flags missing: read as 0
        {"JOUR1", test::shippedBytes(u"JOUR1"_s).left(60), 1},
        {"REPORT", QByteArray(" 25 \r\n"), 1},
        {"BUTWAV", QByteArray(), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        test::TempSeason season = test::TempSeason::shipped();
        season.write(QString::fromLatin1(c.file), c.bytes);
        test::FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        EXPECT_EQ(console.context().state.dayNumber, c.expectedDay);
        EXPECT_EQ(console.context().table.lines.size(), 18) << "every club keeps a row";
        // Exactly one box, even though start-up may read the damaged file more than once.
        ASSERT_EQ(services.messages.size(), 1);
        EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
        EXPECT_TRUE(services.messages[0].text.contains(QString::fromLatin1(c.file)))
            << services.messages[0].text.toStdString();
        // The next start finds the files rewritten whole: nothing more to tell.
        test::FakeServices again;
        ConsoleModel second(season.store(), again);
        season.store().damage().clear();
        second.start();
        EXPECT_EQ(second.context().table.lines.size(), 18);
    }
}

// Reads both files of the goal at the instant the goal sound is asked for.
class ListeningServices : public FakeServices {
public:
    explicit ListeningServices(TempSeason &s) : m_season(s) {}
    // The files are read inside the call, which fixes the order: a save made after the sound would
    // leave the old score in the recorded pair. Other words are recorded by the base class only.
    void playSound(const QString &word) override {
        FakeServices::playSound(word);
        if (word == u"BUT"_s)
            heard.append({m_season.season().readMatchDay(1), m_season.season().readStandings()});
    }
    QVector<std::pair<MatchDay, StoredTable>> heard;

private:
    // Held by reference, so the season must outlive these services; the test declares it first.
    TempSeason &m_season;
};

TEST(ConsoleGoalSound, EveryGoalIsOnDiskBeforeItsSoundStarts) {
    TempSeason season = TempSeason::shipped();
    ListeningServices services(season);
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(id::LANCEMENT.toString(), 0);
    const QString home = console.controls()(id::EQUIPE, 1).caption;
    // Home, away, home: each sound hears the score it announces, in the match day and the table.
    const int places[] = {1, 2, 1};
    // Home and away goals after each click, index for index with places.
    const int expected[][2] = {{1, 0}, {1, 1}, {2, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        console.click(id::EQUIPE.toString(), places[i]);
        // One more entry per goal: this catches a missing sound as well as one played twice, and
        // guards the last() below.
        ASSERT_EQ(services.heard.size(), i + 1) << "the shipped season wants the goal sound";
        const auto &[day, table] = services.heard.last();
        EXPECT_EQ(day.fixtures[0].homeGoals, expected[i][0]);
        EXPECT_EQ(day.fixtures[0].awayGoals, expected[i][1]);
        ASSERT_TRUE(day.table.has_value());
        EXPECT_EQ(*day.table, table.rows);
        // Searched by name, because the home club changes rank as the score moves from a win to a
        // draw and back.
        const auto it = std::find_if(table.rows.cbegin(), table.rows.cend(),
                                     [&](const StandingsRow &r) { return r.club == home; });
        ASSERT_NE(it, table.rows.cend());
        EXPECT_EQ(it->goalsFor, expected[i][0]);
        // Closes the scorer entry; left open, it would have the next goal refused and no sound
        // heard.
        console.click(id::annulbuteur.toString(), 0);
    }
}

} // namespace
} // namespace golazium
