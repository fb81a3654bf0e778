// The score corrections: MODIFIER's goal changes carried into every later table and CLASSE,
// MODIFREP's correction of a postponed match played later, the console entry, and the invariant
// that every stored table equals the table computed from the fixtures after any corrections.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "corrections/correctionsids.h"
#include "corrections/correctionsmodel.h"
#include "corrections/modifrep.h"
#include "corrections/modifrepids.h"
#include "shared/matchdayids.h"
#include "shared/reinit.h"
#include "standings/standings.h"
#include "standings/standingsids.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"

#include <gtest/gtest.h>

#include <QDir>

#include <tuple>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The end of MODIFREP's update: the match day shown on the click, its box on a later tick.
std::optional<Navigation> finishLate(PostponedCorrectionModel &r) {
    // The files are written in this click, if the question is answered Yes; the closing box and
    // the navigation follow on a tick. Four ticks bound the wait: an end that is not made gives no
    // navigation, and the result is then empty instead of the loop running for ever.
    r.click(ids::modifrep::QUITTER.toString(), 0);
    for (int i = 0; i < 4; ++i) {
        if (std::optional<Navigation> nav = r.takeNavigation())
            return nav;
        r.tick(true);
    }
    return r.takeNavigation();
}

// Exact bytes by file name, taken before and after an action and handed to changedFiles, so that
// even a difference in spacing counts as a change.
QMap<QString, QByteArray> rawFiles(const TempSeason &season) {
    QMap<QString, QByteArray> all;
    for (const QString &f : season.files())
        all.insert(f, season.bytes(f));
    return all;
}

QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after) {
    QStringList changed;
    // The lookup gives empty bytes for a name that was not there before, so a new file with
    // content counts as changed; removed files are left to the second loop.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed.append(it.key());
    // Removed names were appended last. Callers compare with lists written in sorted order, which
    // goes by character: JOUR15 comes before JOUR4, and CLASREP before CLASSE.
    changed.sort();
    return changed;
}

class Corrections : public ::testing::Test {
protected:
    // The argument is the number of match days closed with their tables, so the last closed day is
    // 15 by default. A derived fixture that needs another season passes its own number, as with 12
    // and 34 below.
    explicit Corrections(int last = 15) : season(TempSeason::shipped()) {
        test::buildClosedSeason(season, last);
    }

    Season s() const { return season.season(); }

    std::unique_ptr<CorrectionsModel> openModifier() {
        // Each call makes a new screen, which starts from the files as they stand. The navigation
        // check makes sure it stays open and did not send the user back at once.
        auto m = std::make_unique<CorrectionsModel>(season.store(), services);
        m->open();
        EXPECT_FALSE(m->takeNavigation());
        return m;
    }
    // A goal change on match day n; the navigation it asked for, if any.
    std::optional<Navigation> goal(CorrectionsModel &m, int n, int place, int delta) {
        // Places run through the fixtures in pairs: fixture f has 2f - 1 for the home club and 2f
        // for the away club, so place 7 is the home side of fixture 4. Only the sign of delta
        // counts: EQUIPE adds one goal and BUT takes one off. The result is empty unless the match
        // was played later and has to go through MODIFREP.
        if (m.shownDay() != n)
            m.click(ids::matchday::jour.toString(), n);
        m.click((delta > 0 ? ids::matchday::EQUIPE : ids::matchday::BUT).toString(), place);
        return m.takeNavigation();
    }
    // A postponed match played later, corrected through the hand-over: the goal changes of
    // MODIFREP (place 1 home, 2 away), then the end of the update.
    void lateCorrection(int n, int fixture, const QVector<std::pair<int, int>> &changes) {
        auto m = openModifier();
        // The goal asked for here is not entered: clicking a match played later only writes the
        // hand-over with the score as it was and asks for MODIFREP. For fixture 3 the click is on
        // place 5.
        const auto nav = goal(*m, n, 2 * fixture - 1, +1);
        ASSERT_TRUE(nav);
        ASSERT_EQ(nav->target, u"MODIFREP"_s);
        // The second screen gets the match from the hand-over file, so it has to be opened after
        // the click above. It shows that one match, which is why the changes use places 1 and 2
        // whatever the fixture.
        PostponedCorrectionModel r(season.store(), services);
        r.open();
        ASSERT_FALSE(r.takeNavigation());
        for (const auto &[place, delta] : changes)
            r.click((delta > 0 ? ids::matchday::EQUIPE : ids::matchday::BUT).toString(), place);
        // For the question that QUITTER asks; No would leave the screen open with nothing written.
        services.answers = {Answer::Yes};
        const auto back = finishLate(r);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->target, u"MODIFIER"_s);
    }

    // Every stored table equals the table computed from the fixtures; CLASSE (and CLASREP when
    // it stands for the last closed day) the table of the last closed day.
    void expectTablesFollowFixtures(int last) {
        for (int d = 1; d <= last; ++d) {
            SCOPED_TRACE("match day " + std::to_string(d));
            const MatchDay day = s().readMatchDay(d);
            ASSERT_TRUE(day.table);
            // Compared by club, because two clubs that rank equal may stand in either order in the
            // two tables. The rank order is checked apart: no row may rank higher than the one
            // above it, which equal rows satisfy.
            EXPECT_EQ(test::byClub(*day.table), test::byClub(test::fixturesTable(s(), d)));
            for (qsizetype i = 1; i < day.table->size(); ++i)
                EXPECT_FALSE(standings::ranksHigher((*day.table)[i], (*day.table)[i - 1]))
                    << "rank " << i + 1;
        }
        const StoredTable general = s().readStandings();
        EXPECT_EQ(general.matchDay, last);
        EXPECT_EQ(test::byClub(general.rows), test::byClub(test::fixturesTable(s(), last)));
        const StoredTable postponed = s().readPostponedTable();
        // CLASREP may stand for an older match day; then it is not meant to follow CLASSE and is
        // not compared.
        if (postponed.matchDay == last) {
            EXPECT_EQ(test::byClub(postponed.rows), test::byClub(general.rows)) << "CLASREP";
        }
        EXPECT_FALSE(season.exists(u"MODIFREP"_s));
    }

    TempSeason season;
    FakeServices services;
};

// ---- the invariant, after every step of correction sequences ----

struct Step {
    // Late goes through the hand-over and MODIFREP and uses the list of changes; Modifier is one
    // click in MODIFIER and uses place and delta.
    enum Kind { Modifier, Late } kind = Modifier;
    int day = 0;
    int place = 0; // MODIFIER: the place; Late: the fixture
    int delta = 0;
    QVector<std::pair<int, int>> late; // MODIFREP's changes
};

struct Sequence {
    const char *name;
    QVector<Step> steps;
    // True when the steps cancel out, so the files must hold the same figures at the end as before
    // the first step.
    bool givesBackEverything = false;
};

void PrintTo(const Sequence &sequence, std::ostream *os) {
    *os << sequence.name;
}

class CorrectionSequences : public Corrections, public ::testing::WithParamInterface<Sequence> {};

TEST_P(CorrectionSequences, EveryTableFollowsTheFixturesAfterEveryStep) {
    const auto before = test::normalisedFiles(season);
    // The built season has to satisfy the invariant first, or a failure after a step would say
    // nothing about that step.
    expectTablesFollowFixtures(15);
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE("step on match day " + std::to_string(step.day));
        if (step.kind == Step::Late) {
            lateCorrection(step.day, step.place, step.late);
        } else {
            auto m = openModifier();
            // A match that was not played later is corrected on the spot, so no request to leave
            // for MODIFREP may come from this click.
            EXPECT_FALSE(goal(*m, step.day, step.place, step.delta));
        }
        expectTablesFollowFixtures(15);
        // The empty test guards last(). The text after the check is only evaluated when the check
        // fails, and then there is a last message.
        EXPECT_TRUE(services.messages.empty() || services.messages.last().icon != Icon::Exclamation)
            << services.messages.last().text.toStdString();
    }
    if (GetParam().givesBackEverything) {
        auto after = test::normalisedFiles(season);
        // RETOUR belongs to the moves between screens, as the CLASSEMENT test shows, and not to
        // the results; it may differ even when every goal has been taken back.
        after.remove(u"RETOUR"_s);
        auto expected = before;
        expected.remove(u"RETOUR"_s);
        EXPECT_EQ(changedFiles(expected, after), QStringList{});
    }
}

// A step reads kind, match day, place (the fixture for Late), delta, list of late changes. For
// example late_match_entered_at_12 takes fixture 3 of match day 4, which stands at 2-1, and makes
// it 3-3: one goal for place 1 and two for place 2. The cases marked true undo all they did. The
// names become test names, so they stay within letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Corrections, CorrectionSequences,
    ::testing::Values(
        Sequence{"one_goal_on_day_1", {{Step::Modifier, 1, 1, +1, {}}}},
        Sequence{"add_then_remove", {{Step::Modifier, 3, 4, +1, {}}, {Step::Modifier, 3, 4, -1, {}}}, true},
        Sequence{"away_win_made_and_unmade",
                 {{Step::Modifier, 1, 2, +1, {}},
                  {Step::Modifier, 1, 2, +1, {}},
                  {Step::Modifier, 1, 2, +1, {}},
                  {Step::Modifier, 1, 2, -1, {}},
                  {Step::Modifier, 1, 2, -1, {}},
                  {Step::Modifier, 1, 2, -1, {}}},
                 true},
        Sequence{"entered_on_its_day_and_in_advance",
                 {{Step::Modifier, 5, 3, +1, {}},
                  {Step::Modifier, 7, 13, -1, {}},
                  {Step::Modifier, 7, 14, +1, {}}}},
        Sequence{"last_closed_day", {{Step::Modifier, 15, 18, +1, {}}, {Step::Modifier, 15, 1, +1, {}}}},
        Sequence{"late_match_entered_at_12", {{Step::Late, 4, 3, 0, {{1, +1}, {2, +1}, {2, +1}}}}},
        Sequence{"late_match_entered_at_the_last_day", {{Step::Late, 6, 1, 0, {{2, -1}, {1, +1}}}}},
        Sequence{"late_add_then_remove",
                 {{Step::Late, 4, 3, 0, {{1, +1}}}, {Step::Late, 4, 3, 0, {{1, -1}}}},
                 true},
        Sequence{"mixed",
                 {{Step::Modifier, 4, 1, +1, {}},
                  {Step::Late, 4, 3, 0, {{2, +1}}},
                  {Step::Modifier, 12, 6, +1, {}},
                  {Step::Modifier, 4, 1, -1, {}},
                  {Step::Late, 6, 1, 0, {{1, +1}, {1, +1}}},
                  {Step::Modifier, 14, 9, +1, {}}}}),
    [](const auto &instance) { return std::string(instance.param.name); });

// ---- MODIFIER ----

TEST_F(Corrections, ADrawMadeAHomeWinMovesBothClubsInEveryLaterTable) {
    // Match day 5, fixture 4: 1-1 made 2-1.
    const Fixture f = s().readMatchDay(5, false).fixtures[3];
    // The figures expected further down hold only for a match that starts level at 1-1, so the
    // test stops here if the season says otherwise.
    ASSERT_EQ(f.homeGoals, 1);
    ASSERT_EQ(f.awayGoals, 1);
    QVector<QMap<QString, StandingsRow>> before;
    for (int d = 1; d <= 15; ++d)
        before.append(test::byClub(*s().readMatchDay(d).table));
    const auto general = test::byClub(s().readStandings().rows);

    auto m = openModifier();
    goal(*m, 5, 7, +1);
    EXPECT_EQ(m->controls()(ids::matchday::BUT, 7).caption, u"2"_s);

    for (int d = 1; d <= 15; ++d) {
        SCOPED_TRACE("match day " + std::to_string(d));
        const auto now = test::byClub(*s().readMatchDay(d).table);
        StandingsRow home = before[d - 1][f.homeClub], away = before[d - 1][f.awayClub];
        // Tables before match day 5 must not move. From day 5 on the home club's draw (1 point)
        // becomes a win (3), hence 2 more points, and the away club loses its single point. Each
        // difference moves by the one goal added.
        if (d >= 5) {
            home.points += 2, home.won += 1, home.drawn -= 1, home.goalsFor += 1, home.difference += 1;
            away.points -= 1, away.drawn -= 1, away.lost += 1, away.goalsAgainst += 1, away.difference -= 1;
        }
        EXPECT_EQ(now[f.homeClub], home);
        EXPECT_EQ(now[f.awayClub], away);
        EXPECT_EQ(now[f.homeClub].played, before[d - 1][f.homeClub].played);
    }
    EXPECT_EQ(test::byClub(s().readStandings().rows), test::byClub(*s().readMatchDay(15).table));
    EXPECT_NE(test::byClub(s().readStandings().rows), general);
}

class CorrectionsOfTwelve : public Corrections {
protected:
    CorrectionsOfTwelve() : Corrections(12) {}
};

TEST_F(CorrectionsOfTwelve, OnTheLastClosedDayOnlyItsFileCLASSEAndCLASREPChange) {
    for (const bool clasrepOfL : {true, false}) {
        SCOPED_TRACE(clasrepOfL ? "CLASREP of match day 12" : "CLASREP of match day 8");
        // CLASREP is rewritten with the correction only while it stands for the last closed day.
        // With 12 all three files change; with 8 it belongs to an older day and stays, leaving
        // CLASSE and JOUR12.
        s().writePostponedTable(StoredTable{clasrepOfL ? 12 : 8, s().readStandings().rows});
        auto m = openModifier();
        ASSERT_EQ(m->shownDay(), 12);
        const auto before = rawFiles(season);
        goal(*m, 12, 1, +1);
        QStringList expected = {u"CLASSE"_s, u"JOUR12"_s};
        if (clasrepOfL)
            expected.prepend(u"CLASREP"_s);
        EXPECT_EQ(changedFiles(before, rawFiles(season)), expected);
        // Takes the goal back so that the second round starts from the same score.
        goal(*m, 12, 1, -1);
    }
}

TEST_F(CorrectionsOfTwelve, PlusAndMoinsWrapBetweenOneAndTheLastClosedDay) {
    auto m = openModifier();
    for (int i = 1; i <= kMatchDays; ++i)
        EXPECT_EQ(m->controls()(ids::matchday::jour, i).enabled, i <= 12) << i;
    EXPECT_EQ(m->controls()(ids::matchday::jour, 12).back, colour::LightCyan);
    m->click(ids::matchday::jour.toString(), 9);
    QVector<int> shown;
    for (int i = 0; i < 4; ++i) {
        // From 9 four steps give 10, 11, 12 and then 1: the days after the last closed one, 13 and
        // up, cannot be reached. MOINS wraps the other way, from 1 to 12.
        m->click(ids::matchday::PLUS.toString(), 0);
        shown.append(m->shownDay());
    }
    EXPECT_EQ(shown, (QVector<int>{10, 11, 12, 1}));
    m->click(ids::matchday::MOINS.toString(), 0);
    EXPECT_EQ(m->shownDay(), 12);
    // Light cyan marks the last closed day, in the list and in the number shown; another day, 11
    // here, has its number in yellow.
    EXPECT_EQ(m->controls()(ids::matchday::NUMJOUR).fore, colour::LightCyan);
    m->click(ids::matchday::MOINS.toString(), 0);
    EXPECT_EQ(m->shownDay(), 11);
    EXPECT_EQ(m->controls()(ids::matchday::NUMJOUR).fore, colour::Yellow);
    EXPECT_EQ(m->window().title, u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION    "_s +
                                     s().readText(u"SAISON"_s) +
                                     u"               JOURNEE N ° 11      MATCHS  ALLER "_s);
}

TEST_F(Corrections, FixturesAreShownByTheirKind) {
    auto m = openModifier();
    const auto &k = m->controls();
    // Place 11 is the home side of fixture 6, which is postponed: it shows its REMIS mark instead
    // of goals, and its club button is off so that no goal can be entered.
    m->click(ids::matchday::jour.toString(), 2);
    EXPECT_TRUE(k(ids::matchday::REMIS, 6).visible);
    EXPECT_FALSE(k(ids::matchday::BUT, 11).visible);
    EXPECT_FALSE(k(ids::matchday::EQUIPE, 11).enabled);
    EXPECT_FALSE(k(ids::matchday::ETOILE, 6).visible);
    // Place 5 belongs to fixture 3, the match played later that other tests hand over to MODIFREP;
    // its goals have a colour of their own.
    m->click(ids::matchday::jour.toString(), 4);
    EXPECT_EQ(k(ids::matchday::BUT, 5).fore, Rgb(0xC04000));
    EXPECT_EQ(k(ids::matchday::BUT, 5).back, colour::Black);
    m->click(ids::matchday::jour.toString(), 5);
    EXPECT_EQ(k(ids::matchday::BUT, 3).fore, colour::White);
    EXPECT_EQ(k(ids::matchday::BUT, 7).fore, colour::Black);
    EXPECT_EQ(k(ids::matchday::BUT, 7).back, colour::Orange);
    m->click(ids::matchday::jour.toString(), 7);
    EXPECT_EQ(k(ids::matchday::BUT, 13).fore, Rgb(0x0000FF));
    int total = 0;
    for (const Fixture &f : s().readMatchDay(2, false).fixtures)
        total += f.status == FixtureStatus::Postponed ? 0 : f.homeGoals + f.awayGoals;
    m->click(ids::matchday::jour.toString(), 2);
    EXPECT_EQ(m->goalTotal(), total) << "postponed goals left out";
    EXPECT_FALSE(k(ids::matchday::PASJOUER, 1).visible);
}

// The score before the change is the screen's own: the hand-over file is written for MODIFREP
// only, never on the way of a correction made here.
TEST_F(Corrections, ACorrectionWritesNoHandOver) {
    auto m = openModifier();
    for (const auto &[day, name, place] :
         {std::tuple{1, u"EQUIPE"_s, 1}, std::tuple{1, u"BUT"_s, 1}, std::tuple{15, u"EQUIPE"_s, 2}}) {
        if (m->shownDay() != day)
            m->click(u"jour"_s, day);
        // Records the file steps of the click. The log is searched because a hand-over written and
        // removed again within the click would not show in the exists check at the end; the check
        // that it is not empty keeps the search from passing on nothing.
        test::ScriptedFileSystem count;
        season.store().setFileSystem(&count);
        m->click(name, place);
        // The store was given a pointer to a local object, so it has to get its own file system
        // back before that object goes out of scope.
        season.store().setFileSystem(nullptr);
        EXPECT_FALSE(count.log.isEmpty());
        for (const QString &step : count.log)
            EXPECT_FALSE(step.contains(u"MODIFREP"_s)) << day << " " << step.toStdString();
    }
    EXPECT_FALSE(season.exists(u"MODIFREP"_s));
    expectTablesFollowFixtures(15);
}

// Corrections follow one another on what the earlier ones wrote; back from another screen, on
// what is on disk whoever wrote it.
TEST_F(Corrections, ACorrectionCarriesOnTheFilesAsTheyStand) {
    auto m = openModifier();
    goal(*m, 1, 1, +1);
    goal(*m, 3, 2, +1);
    // Match day 1 again after match day 3: this correction rewrites the later tables too, and has
    // to start from those the second one wrote, or that goal would be lost from them.
    goal(*m, 1, 1, +1);
    expectTablesFollowFixtures(15);

    m->click(u"CLASSEMENT"_s, 0);
    ASSERT_TRUE(m->takeNavigation());
    const int before = s().readMatchDay(5, false).fixtures[0].homeGoals;
    {
        // A second screen changes match day 5 while the first is away. A score of 9 cannot go up,
        // so the direction depends on the goals found; either way the file differs afterwards.
        CorrectionsModel other(season.store(), services);
        other.open();
        goal(other, 5, 1, before < 9 ? +1 : -1);
    }
    const int corrected = s().readMatchDay(5, false).fixtures[0].homeGoals;
    ASSERT_NE(corrected, before);
    // The first screen must work from the files anew. Its next correction, on match day 1, reaches
    // the table of match day 5 as well, and with older copies in hand it would put the former
    // score back.
    m->showAgain();
    goal(*m, 1, 1, -1);
    EXPECT_EQ(s().readMatchDay(5, false).fixtures[0].homeGoals, corrected)
        << "the other screen's change kept";
    expectTablesFollowFixtures(15);
}

TEST_F(Corrections, RefusedGoalChangesWriteNothing) {
    auto m = openModifier();
    m->click(ids::matchday::jour.toString(), 2);
    // Goals of 0 made fewer, 9 made more, and a postponed fixture.
    MatchDay day = s().readMatchDay(2);
    day.fixtures[0].homeGoals = 9;
    day.fixtures[0].awayGoals = 0;
    s().writeMatchDay(day);
    // The file was changed while the screen was showing this day; going to another day and back
    // makes the screen read match day 2 again.
    m->click(ids::matchday::jour.toString(), 3);
    m->click(ids::matchday::jour.toString(), 2);
    services.clear();
    const auto before = rawFiles(season);
    // In turn: a home score already at 9, an away score already at 0, and the two places of
    // fixture 6, which is postponed.
    for (const auto &[name, place] :
         {std::pair{ids::matchday::EQUIPE, 1}, std::pair{ids::matchday::BUT, 2},
          std::pair{ids::matchday::EQUIPE, 11}, std::pair{ids::matchday::BUT, 12}}) {
        m->click(name.toString(), place);
        EXPECT_FALSE(season.exists(u"MODIFREP"_s)) << name.toString().toStdString() << place;
    }
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
    EXPECT_TRUE(services.messages.isEmpty());
}

// Goals run from 0 to 9 both ways, and the star marks an away win only, after every change.
TEST_F(Corrections, GoalsReachNineAndTheStarFollowsTheScore) {
    // Written before the screen opens, so that 8-8 is what it reads. One goal more is allowed on
    // each side and a second click on EQUIPE has no effect: 9-8 twice for the home club, then BUT
    // gives 8-8 again; 8-9 twice for the away club, and only there is the star shown.
    MatchDay day = s().readMatchDay(3);
    day.fixtures[0].homeGoals = 8;
    day.fixtures[0].awayGoals = 8;
    s().writeMatchDay(day);
    auto m = openModifier();
    m->click(ids::matchday::jour.toString(), 3);
    const struct {
        const char *name;
        int place;
        int home, away;
        bool star;
    } steps[] = {
        {"EQUIPE", 1, 9, 8, false}, {"EQUIPE", 1, 9, 8, false}, {"BUT", 1, 8, 8, false},
        {"EQUIPE", 2, 8, 9, true},  {"EQUIPE", 2, 8, 9, true},  {"BUT", 2, 8, 8, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.name) + std::to_string(step.place));
        m->click(QString::fromLatin1(step.name), step.place);
        EXPECT_EQ(m->controls()(ids::matchday::BUT, 1).caption, QString::number(step.home));
        EXPECT_EQ(m->controls()(ids::matchday::BUT, 2).caption, QString::number(step.away));
        EXPECT_EQ(m->controls()(ids::matchday::ETOILE, 1).visible, step.star);
        const Fixture f = s().readMatchDay(3, false).fixtures[0];
        EXPECT_EQ(f.homeGoals, step.home);
        EXPECT_EQ(f.awayGoals, step.away);
    }
}

TEST_F(Corrections, TheHandOverOfALateMatchAsksAndOnCancelChangesNothing) {
    auto m = openModifier();
    m->click(ids::matchday::jour.toString(), 4);
    const auto before = rawFiles(season);
    services.clear();
    services.answers = {Answer::Cancel};
    // A click that would take a goal off, so that the score told and handed over, 2-1, can be
    // recognised as the one before the click and not 1-1.
    m->click(ids::matchday::BUT.toString(), 5);
    ASSERT_EQ(services.messages.size(), 1);
    const Fixture f = s().readMatchDay(4, false).fixtures[2];
    EXPECT_EQ(services.messages[0].title, QString(32, u' ') + s().readText(u"VERSION"_s));
    EXPECT_EQ(services.messages[0].text,
              u"Le module 'Mise à jour de matchs reportés' va étre lancé pour ce match."_s
              u"    match reporté de la journée n° 4  "_s +
                  f.homeClub + u"  2  -  "_s + f.awayClub + u"  1"_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_EQ(services.messages[0].buttons, Buttons::OkCancel);
    EXPECT_FALSE(m->takeNavigation());
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});

    services.answers = {Answer::Ok};
    m->click(ids::matchday::BUT.toString(), 5);
    const auto nav = m->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFREP"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    EXPECT_EQ(s().readCorrectionHandover(), (CorrectionHandover{u"4"_s, f.homeClub, 2, f.awayClub, 1}))
        << "the score before the button";
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{u"MODIFREP"_s});
}

TEST_F(Corrections, ClassementOpensTheRankingsAtTheDayAndLeavingAsksFirst) {
    auto m = openModifier();
    m->click(ids::matchday::jour.toString(), 7);
    m->click(ids::standings::CLASSEMENT.toString(), 0);
    auto nav = m->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"GENERAL"_s);
    // Hidden and not closed, since the screen is shown again at the same match day, 7, when the
    // rankings are left; the hand-over to MODIFREP closes it instead.
    EXPECT_EQ(nav->leave, Leave::Hide);
    EXPECT_EQ(s().readNumbers(u"RETOUR"_s, 2), (QVector<int>{3, 7}));
    m->showAgain();
    EXPECT_EQ(m->shownDay(), 7);

    services.clear();
    services.answers = {Answer::No};
    m->click(ids::corrections::RETOURMENU.toString(), 0);
    EXPECT_FALSE(m->takeNavigation());
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].text, u"Fin de la mise à jour ?"_s);
    EXPECT_EQ(services.messages[0].title, QString(21, u' ') + s().readText(u"VERSION"_s));
    EXPECT_EQ(services.messages[0].buttons, Buttons::YesNo);
    services.answers = {Answer::Yes};
    m->click(ids::corrections::RETOURMENU.toString(), 0);
    nav = m->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

// A cancellation after a correction of the last closed day restores a table that keeps it.
TEST_F(Corrections, ACancellationAfterACorrectionKeepsIt) {
    auto m = openModifier();
    goal(*m, 15, 1, +1);
    goal(*m, 3, 2, +1);
    const auto corrected = test::byClub(s().readStandings().rows);
    // The precondition of this case: CLASREP still stands for the last closed day, 15, after both
    // corrections.
    ASSERT_EQ(s().readPostponedTable().matchDay, 15);
    // The state a console would hold with match day 16 launched, filled by hand from the file of
    // that day. Nothing has been scored in it, so the cancellation has to leave the table of match
    // day 15 with both corrections in it.
    ConsoleDay day;
    day.current = 16;
    day.launched = true;
    const MatchDay next = s().readMatchDay(16, false);
    day.dateLabel = next.dateLabel;
    for (int p = 1; p <= kClubs; ++p)
        day.places[p] = next.clubAt(p);
    ASSERT_TRUE(cancelMatchDay(s(), day).done());
    EXPECT_EQ(test::byClub(s().readStandings().rows), corrected);
}

// A write that fails at any file of the change (its temporary cannot be made)
// leaves every file as before the click, and the user is told.
TEST_F(Corrections, AFailedWriteAtAnyFileLeavesEveryFileAsBefore) {
    // A goal on match day 1 touches each later table, so the change spans JOUR1 to JOUR15, CLASSE
    // and CLASREP, 17 files; each is refused once in turn.
    QStringList files = {u"JOUR1"_s};
    for (int d = 2; d <= 15; ++d)
        files.append(u"JOUR"_s + QString::number(d));
    files += {u"CLASSE"_s, u"CLASREP"_s};
    for (const QString &failing : files) {
        SCOPED_TRACE(failing.toStdString());
        auto m = openModifier();
        m->click(ids::matchday::jour.toString(), 1);
        const auto before = rawFiles(season);
        // Set only after the screen is open and showing match day 1, so that the refusal meets the
        // click and nothing before it.
        test::RefusedFile refuse(failing);
        season.store().setFileSystem(&refuse);
        services.clear();
        m->click(ids::matchday::EQUIPE.toString(), 1);
        season.store().setFileSystem(nullptr);
        EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
        ASSERT_EQ(services.messages.size(), 1);
        EXPECT_TRUE(services.messages[0].text.startsWith(u"L'enregistrement a échoué ("_s + failing));
        EXPECT_TRUE(services.messages[0].text.endsWith(u"aucun fichier n'a été modifié."_s));
        // The screen has to fall back to the stored score too, or the next click would start from
        // a goal that was never written.
        EXPECT_EQ(m->controls()(ids::matchday::BUT, 1).caption,
                  QString::number(s().readMatchDay(1).fixtures[0].homeGoals));
    }
}

// A correction whose change fails at any step, before or after its point of no return: what the
// screen shows, what the user is told and what the next goal change writes all agree with what is
// on disk once the store has completed it; the second correction never undoes the first.
TEST_F(Corrections, AFailedCorrectionIsToldAsItIsAndTheNextOneBuildsOnIt) {
    QStringList steps;
    int home1 = 0, home2 = 0;
    {
        // A first run without failure on a season of its own, to learn the steps of one correction
        // and the goals before it. Each later run builds the same season again, so step n is the
        // same step there. The clicked goal is in the file by then, hence the 1 taken off for
        // home1; home2 belongs to a match not touched here.
        TempSeason counted = TempSeason::shipped();
        test::buildClosedSeason(counted, 6, {});
        CorrectionsModel m(counted.store(), services);
        m.open();
        m.click(ids::matchday::jour.toString(), 1);
        test::ScriptedFileSystem count;
        counted.store().setFileSystem(&count);
        m.click(ids::matchday::EQUIPE.toString(), 1);
        counted.store().setFileSystem(nullptr);
        steps = count.log;
        home1 = counted.season().readMatchDay(1).fixtures[0].homeGoals - 1;
        home2 = counted.season().readMatchDay(3).fixtures[1].homeGoals;
    }
    int madeLater = 0, notMade = 0;
    for (qsizetype n = 1; n <= steps.size(); ++n) {
        // Every rename, and the first steps: both sides of the point of no return.
        if (!steps[n - 1].startsWith(u"rename"_s) && n > 3)
            continue;
        SCOPED_TRACE(steps[n - 1].toStdString());
        TempSeason fresh = TempSeason::shipped();
        test::buildClosedSeason(fresh, 6, {});
        CorrectionsModel m(fresh.store(), services);
        m.open();
        m.click(ids::matchday::jour.toString(), 1);
        services.clear();
        test::ScriptedFileSystem failing(test::ScriptedFileSystem::Mode::FailOnce, int(n));
        fresh.store().setFileSystem(&failing);
        m.click(ids::matchday::EQUIPE.toString(), 1);
        fresh.store().setFileSystem(nullptr);
        const Season f = fresh.season();

        // Read before the change of match day, after which BUT(1) shows a match of match day 3.
        const QString shown = m.controls()(ids::matchday::BUT, 1).caption;
        // A later day the first correction reaches, corrected in turn.
        m.click(ids::matchday::jour.toString(), 3);
        // Place 3 is the home side of fixture 2 of match day 3. This click comes before recover(),
        // so it meets whatever the failed change left to be completed.
        m.click(ids::matchday::EQUIPE.toString(), 3);
        ASSERT_TRUE(fresh.store().recover());

        // What is on disk after recovery decides; the screen and the message are measured against
        // it. Told not made, the goal must be missing; told anything else, it must be there and
        // the text must say it is done. Without a message only the screen, the second correction
        // and the tables are checked.
        const bool first = f.readMatchDay(1).fixtures[0].homeGoals == home1 + 1;
        EXPECT_EQ(shown, QString::number(first ? home1 + 1 : home1));
        EXPECT_EQ(f.readMatchDay(3).fixtures[1].homeGoals, home2 + 1);
        EXPECT_EQ(m.controls()(ids::matchday::BUT, 3).caption, QString::number(home2 + 1));
        const QString told = services.messageTexts().join(u'|');
        if (told.contains(u"n'est pas faite"_s)) {
            ++notMade;
            EXPECT_FALSE(first) << told.toStdString();
        } else if (!told.isEmpty()) {
            ++madeLater;
            EXPECT_TRUE(first) << told.toStdString();
            EXPECT_TRUE(told.contains(u"La correction est faite."_s)) << told.toStdString();
        }
        // Every table of match days 1 to 6 and CLASSE follow the fixtures as they now are.
        for (int d = 1; d <= 6; ++d)
            EXPECT_EQ(test::byClub(*f.readMatchDay(d).table), test::byClub(test::fixturesTable(f, d))) << d;
        EXPECT_EQ(test::byClub(f.readStandings().rows), test::byClub(test::fixturesTable(f, 6)));
    }
    // Both outcomes have to occur among the failing steps, otherwise one of the two branches was
    // never tried.
    EXPECT_GT(madeLater, 0);
    EXPECT_GT(notMade, 0);
}

TEST_F(Corrections, ADayWithoutItsTableIsNotCorrected) {
    MatchDay day = s().readMatchDay(9);
    // Match day 9 lies after the corrected day 3, so its table would have to change as well. As it
    // is not there, nothing is written at all: neither the score nor the tables of days 3 to 8.
    day.table.reset();
    s().writeMatchDay(day);
    auto m = openModifier();
    const auto before = rawFiles(season);
    services.clear();
    goal(*m, 3, 1, +1);
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.startsWith(u"Le classement de la journée n ° 9 est introuvable"_s));
}

// ---- MODIFREP ----

TEST_F(Corrections, ALateMatchCorrectionRewritesItsDayTheTablesThatCountItAndCLASSE) {
    struct Case {
        int day, fixture;
        QStringList files;
    };
    // Fixture 3 of match day 4 counts in the tables from match day 12 on, so those days change
    // together with its own file; 5 to 11 stay as they are. The match of day 6 counts only from
    // 15. The names are in the sorted order of changedFiles.
    const QStringList late12 = {u"CLASREP"_s, u"CLASSE"_s, u"JOUR12"_s, u"JOUR13"_s,
                                u"JOUR14"_s,  u"JOUR15"_s, u"JOUR4"_s};
    for (const Case &k :
         {Case{4, 3, late12}, Case{6, 1, {u"CLASREP"_s, u"CLASSE"_s, u"JOUR15"_s, u"JOUR6"_s}}}) {
        SCOPED_TRACE(k.day);
        const MatchDay own = s().readMatchDay(k.day);
        const auto before = rawFiles(season);
        lateCorrection(k.day, k.fixture, {{1, +1}});
        QStringList changed = changedFiles(before, rawFiles(season));
        changed.removeAll(u"RETOUR"_s);
        EXPECT_EQ(changed, k.files);
        const MatchDay now = s().readMatchDay(k.day);
        EXPECT_EQ(now.table, own.table) << "the table of its own day never counts it";
        EXPECT_EQ(now.fixtures[k.fixture - 1].status, own.fixtures[k.fixture - 1].status);
        EXPECT_EQ(now.fixtures[k.fixture - 1].homeGoals, own.fixtures[k.fixture - 1].homeGoals + 1);
        EXPECT_EQ(s().readStandings(), s().readPostponedTable());
        EXPECT_FALSE(season.exists(u"MODIFREP"_s));
        const QString message = services.messages.last().text;
        EXPECT_TRUE(message.startsWith(QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° "_s +
                                       QString::number(k.day) + u"\n"_s));
    }
    expectTablesFollowFixtures(15);
}

TEST_F(Corrections, ALateMatchShowsItsTableWithoutAndWithTheMatch) {
    auto m = openModifier();
    goal(*m, 4, 5, +1);
    PostponedCorrectionModel r(season.store(), services);
    r.open();
    const Fixture f = s().readMatchDay(4, false).fixtures[2];
    const auto &k = r.controls();
    EXPECT_EQ(k(ids::modifrep::JOUR, 1).caption, u"4"_s);
    EXPECT_EQ(k(ids::matchday::EQUIPE, 1).caption, f.homeClub);
    EXPECT_EQ(k(ids::matchday::BUT, 1).caption, u"2"_s);
    EXPECT_EQ(k(ids::matchday::BUT, 2).caption, u"1"_s);
    // This screen holds one match, so place 3 is hidden and the total is its own 2 + 1.
    EXPECT_FALSE(k(ids::matchday::EQUIPE, 3).visible);
    EXPECT_EQ(k(ids::matchday::BUTS).caption, u"3"_s);
    EXPECT_EQ(k(ids::modifrep::DATEREPORT).caption, u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(r.window().title, u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s +
                                    QString(26, u' ') + s().readText(u"SAISON"_s) +
                                    u"                    SAISIES DES MATCHS REPORTES"_s);
    const auto general = test::byClub(s().readStandings().rows);
    // 2-1 made 2-3: the away club wins, nothing on disk until the end.
    const auto before = rawFiles(season);
    // The score goes 2-1, 2-2, 2-3, 1-3, 0-3; the last click is refused at 0.
    r.click(ids::matchday::EQUIPE.toString(), 2);
    EXPECT_FALSE(k(ids::matchday::ETOILE, 1).visible) << "2-2: no star on a draw";
    r.click(ids::matchday::EQUIPE.toString(), 2);
    r.click(ids::matchday::BUT.toString(), 1);
    r.click(ids::matchday::BUT.toString(), 1);
    r.click(ids::matchday::BUT.toString(), 1);
    r.click(ids::matchday::BUT.toString(), 1); // below 0: ignored
    EXPECT_EQ(k(ids::matchday::BUT, 1).caption, u"0"_s);
    EXPECT_TRUE(k(ids::matchday::ETOILE, 1).visible);
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
    // From 2-1 to 0-3 the home club's win turns into a defeat: 3 points fewer, 2 goals fewer
    // scored and 2 more conceded. The away club gets the reverse. The differences are computed
    // again from the goals, which gives 4 down and 4 up.
    StandingsRow home = general[f.homeClub], away = general[f.awayClub];
    home.points -= 3, home.won -= 1, home.lost += 1, home.goalsFor -= 2, home.goalsAgainst += 2;
    away.points += 3, away.won += 1, away.lost -= 1, away.goalsFor += 2, away.goalsAgainst -= 2;
    home.difference = home.goalsFor - home.goalsAgainst;
    away.difference = away.goalsFor - away.goalsAgainst;
    QMap<QString, StandingsRow> shown;
    for (int rank = 1; rank <= kClubs; ++rank) {
        StandingsRow row;
        row.club = k(ids::standings::CLUBS, rank).caption;
        row.points = k(ids::standings::POINTS, rank).caption.trimmed().toInt();
        row.goalsFor = k(ids::standings::POURS, rank).caption.trimmed().toInt();
        shown.insert(row.club, row);
    }
    EXPECT_EQ(shown[f.homeClub].points, home.points);
    EXPECT_EQ(shown[f.awayClub].goalsFor, away.goalsFor);

    // Refusing at the end keeps the screen and its unsaved goals; the later end writes the same
    // 0-3, as the two rows compared below show.
    services.answers = {Answer::No};
    r.click(ids::modifrep::QUITTER.toString(), 0);
    EXPECT_FALSE(r.takeNavigation());
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
    EXPECT_TRUE(finishLate(r));
    EXPECT_EQ(test::byClub(s().readStandings().rows)[f.homeClub], home);
    EXPECT_EQ(test::byClub(s().readStandings().rows)[f.awayClub], away);
    EXPECT_EQ(r.controls()(ids::modifrep::JOURNEEREPORTE).caption, u"JOURNEE N ° 4"_s);
    EXPECT_FALSE(r.controls()(ids::modifrep::QUITTER).visible);
    EXPECT_TRUE(r.controls()(ids::matchday::REMIS, 1).visible == false);
    // The result line is padded on the left to 39 columns, and a longer one is left as it is; the
    // star at its end marks the away win.
    const QString line = f.homeClub + u"     0  -  3     "_s + f.awayClub + u"  *"_s;
    EXPECT_TRUE(services.messages.last().text.endsWith(
        QString(175, u' ') + QString(std::max<qsizetype>(0, 39 - line.size()), u' ') + line));
}

// The closing box is raised once the screen has been drawn with match day D behind it: never
// in the click that ends the update.
TEST_F(Corrections, TheEndOfALateCorrectionShowsTheMatchDayBeforeItsBox) {
    auto m = openModifier();
    goal(*m, 4, 5, +1);
    PostponedCorrectionModel r(season.store(), services);
    r.open();
    r.click(ids::matchday::EQUIPE.toString(), 1);
    services.clear();
    services.answers = {Answer::Yes};
    r.click(ids::modifrep::QUITTER.toString(), 0);
    EXPECT_EQ(services.messageTexts(), QStringList{u"Fin de la mise à jour ?"_s});
    EXPECT_FALSE(r.takeNavigation());
    const auto &k = r.controls();
    EXPECT_EQ(k(ids::modifrep::JOURNEEREPORTE).caption, u"JOURNEE N ° 4"_s);
    EXPECT_TRUE(k(ids::modifrep::JOURNEEREPORTE).visible);
    EXPECT_EQ(k(ids::modifrep::VRAISDATES).caption, s().readMatchDay(4, false).dateLabel);
    EXPECT_FALSE(k(ids::modifrep::QUITTER).visible);
    for (int p = 1; p <= kClubs; ++p)
        EXPECT_TRUE(k(ids::matchday::EQUIPE, p).visible) << p;
    EXPECT_EQ(s().readStandings(), s().readPostponedTable()) << "written before the day is shown";

    r.tick(true);
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(
        services.messages[1].text.startsWith(QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° 4\n"_s));
    EXPECT_EQ(services.messages[1].icon, Icon::Information);
    const auto nav = r.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFIER"_s);
    EXPECT_FALSE(season.exists(u"MODIFREP"_s));
    r.tick(true);
    EXPECT_EQ(services.messages.size(), 2) << "told once";
}

// The end of the update failing at any rename of its change: told "not made" only when nothing is
// changed once the store has completed what it must; made later, it ends as when it succeeds.
TEST_F(Corrections, AFailedEndOfALateCorrectionIsToldAsItIs) {
    // Brings a season to the point just before the end of the update, with the away goals raised
    // from 1 to 2 and Yes queued. MODIFIER is gone on return; only the hand-over file links the
    // two screens. The messages are cleared, so what is told later comes from the end itself. The
    // season passed in must outlive the returned screen.
    const auto handOver = [&](TempSeason &t) {
        CorrectionsModel m(t.store(), services);
        m.open();
        m.click(ids::matchday::jour.toString(), 4);
        services.answers = {Answer::Ok};
        m.click(ids::matchday::EQUIPE.toString(), 5);
        EXPECT_TRUE(m.takeNavigation());
        auto r = std::make_unique<PostponedCorrectionModel>(t.store(), services);
        r->open();
        r->click(ids::matchday::EQUIPE.toString(), 2);
        services.clear();
        services.answers = {Answer::Yes};
        return r;
    };
    QStringList steps;
    {
        TempSeason counted = TempSeason::shipped();
        test::buildClosedSeason(counted, 15);
        auto r = handOver(counted);
        test::ScriptedFileSystem count;
        counted.store().setFileSystem(&count);
        // Only the steps of this click are recorded; the renames among them are made to fail one
        // by one below.
        r->click(ids::modifrep::QUITTER.toString(), 0);
        counted.store().setFileSystem(nullptr);
        steps = count.log;
    }
    int madeLater = 0, notMade = 0;
    for (qsizetype n = 1; n <= steps.size(); ++n) {
        if (!steps[n - 1].startsWith(u"rename"_s))
            continue;
        SCOPED_TRACE(steps[n - 1].toStdString());
        TempSeason fresh = TempSeason::shipped();
        test::buildClosedSeason(fresh, 15);
        auto r = handOver(fresh);
        // Taken after the hand-over, so the file MODIFREP is part of it: an end that is not made
        // must leave that in place too.
        const auto before = rawFiles(fresh);
        test::ScriptedFileSystem failing(test::ScriptedFileSystem::Mode::FailOnce, int(n));
        fresh.store().setFileSystem(&failing);
        const auto nav = finishLate(*r);
        fresh.store().setFileSystem(nullptr);
        ASSERT_TRUE(fresh.store().recover());
        const Season f = fresh.season();
        const QString told = services.messageTexts().join(u'|');
        if (told.contains(u"n'est pas faite"_s)) {
            ++notMade;
            EXPECT_FALSE(nav);
            EXPECT_EQ(changedFiles(before, rawFiles(fresh)), QStringList{});
            continue;
        }
        ++madeLater;
        EXPECT_TRUE(told.contains(u"La correction est faite."_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"MATCH REPORTE DE LA JOURNEE N ° 4"_s)) << told.toStdString();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, u"MODIFIER"_s);
        EXPECT_EQ(f.readMatchDay(4).fixtures[2].awayGoals, 2);
        EXPECT_EQ(f.readStandings(), f.readPostponedTable());
        for (int d = 1; d <= 15; ++d)
            EXPECT_EQ(test::byClub(*f.readMatchDay(d).table), test::byClub(test::fixturesTable(f, d))) << d;
        EXPECT_EQ(test::byClub(f.readStandings().rows), test::byClub(test::fixturesTable(f, 15)));
    }
    EXPECT_GT(madeLater, 0);
    EXPECT_GT(notMade, 0);
}

// The entry of postponed matches leaves the table of the day closed at the entry as it was when
// the match is of an older day: that table does not count it and takes nothing of its correction.
TEST_F(Corrections, ATableThatNeverCountedTheLateMatchIsLeftAsItIs) {
    MatchDay own = s().readMatchDay(4);
    // The status is altered only while the table of match day 12 is computed, which leaves the
    // match out, and is then set again. The stored table of day 12 now lacks a match that the
    // status alone would have it count, so the correction has to look at the table itself.
    own.fixtures[2].status = stored::fixtureStatus(21300);
    s().writeMatchDay(own);
    MatchDay entryDay = s().readMatchDay(12);
    QVector<StandingsRow> without = test::fixturesTable(s(), 12);
    standings::sortRows(without);
    entryDay.table = without;
    s().writeMatchDay(entryDay);
    own.fixtures[2].status = stored::fixtureStatus(21200);
    s().writeMatchDay(own);
    const QByteArray before = season.bytes(u"JOUR12"_s);

    lateCorrection(4, 3, {{1, +1}, {2, +1}, {2, +1}});
    EXPECT_EQ(season.bytes(u"JOUR12"_s), before);
    for (int d = 13; d <= 15; ++d)
        EXPECT_EQ(test::byClub(*s().readMatchDay(d).table), test::byClub(test::fixturesTable(s(), d))) << d;
    EXPECT_EQ(test::byClub(s().readStandings().rows), test::byClub(test::fixturesTable(s(), 15)));
}

// The table of the last closed day written by MODIFREP is the general one: it keeps a postponed
// match of an older day entered since that day closed, which the day's own table did not count.
TEST_F(Corrections, ALateCorrectionWritesTheGeneralTableIntoTheLastClosedDay) {
    // Makes JOUR15 lack the first match of match day 6 while CLASSE counts it: the status is
    // altered, the table of day 15 computed and stored, and the status set again. The ASSERT_NE
    // below makes sure that the two really differ before the correction.
    MatchDay six = s().readMatchDay(6);
    six.fixtures[0].status =
        stored::fixtureStatus(21600); // counted nowhere up to 15 while the table is computed
    s().writeMatchDay(six);
    MatchDay fifteen = s().readMatchDay(15);
    fifteen.table = test::fixturesTable(s(), 15);
    standings::sortRows(*fifteen.table);
    s().writeMatchDay(fifteen);
    six.fixtures[0].status = stored::fixtureStatus(21500);
    s().writeMatchDay(six);
    ASSERT_NE(test::byClub(*s().readMatchDay(15).table), test::byClub(s().readStandings().rows));

    lateCorrection(4, 3, {{1, +1}, {2, +1}});
    // The late correction concerns match day 4, yet JOUR15 now counts the match of day 6 too,
    // since it receives the general table and not its own old rows with the goals added.
    EXPECT_EQ(test::byClub(*s().readMatchDay(15).table), test::byClub(s().readStandings().rows));
    EXPECT_EQ(test::byClub(s().readStandings().rows), test::byClub(test::fixturesTable(s(), 15)));
}

TEST_F(Corrections, EndingWithoutAChangeRewritesTheSameFigures) {
    const auto before = test::normalisedFiles(season);
    // One goal more and one fewer on the same side: the update runs to its end with the score it
    // began with.
    lateCorrection(4, 3, {{1, +1}, {1, -1}});
    auto after = test::normalisedFiles(season);
    after.remove(u"RETOUR"_s);
    auto expected = before;
    expected.remove(u"RETOUR"_s);
    EXPECT_EQ(changedFiles(expected, after), QStringList{});
}

TEST_F(Corrections, AMatchNoLongerPlayedLaterIsRefusedAndNothingChanges) {
    auto m = openModifier();
    goal(*m, 4, 5, +1);
    PostponedCorrectionModel r(season.store(), services);
    r.open();
    r.click(ids::matchday::EQUIPE.toString(), 1);
    // Reopened meanwhile.
    MatchDay own = s().readMatchDay(4);
    // The match loses its late status on disk while MODIFREP is open, so the end has to look at
    // the file again and not rely on what it read when it opened.
    own.fixtures[2].status = FixtureStatus::Postponed;
    s().writeMatchDay(own);
    const auto before = rawFiles(season);
    services.clear();
    services.answers = {Answer::Yes};
    r.click(ids::modifrep::QUITTER.toString(), 0);
    auto changed = changedFiles(before, rawFiles(season));
    EXPECT_EQ(changed, QStringList{u"MODIFREP"_s}) << "only the hand-over is gone";
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(services.messages[1].text.contains(
        u"n'est plus un match reporté joué depuis dans le fichier JOUR4."_s));
    EXPECT_EQ(services.messages[1].icon, Icon::Exclamation);
    const auto nav = r.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFIER"_s);
}

TEST_F(Corrections, WithoutAHandOverTheScreenGoesBack) {
    PostponedCorrectionModel r(season.store(), services);
    const auto before = rawFiles(season);
    r.open();
    const auto nav = r.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFIER"_s);
    // The one message tells the user; the return to MODIFIER is asked for in open() itself,
    // without a tick.
    EXPECT_EQ(services.messages.size(), 1);
    EXPECT_EQ(changedFiles(before, rawFiles(season)), QStringList{});
}

// Once match day 34 is closed the corrections work on the 34 closed days, and the next start
// finds the correction everywhere and nothing to mend.
class CorrectionsAtTheSeasonsEnd : public Corrections {
protected:
    CorrectionsAtTheSeasonsEnd() : Corrections(34) {}
};

TEST_F(CorrectionsAtTheSeasonsEnd, ACorrectionReachesMatchDay34AndCLASSEStaysOn34) {
    for (const int day : {1, 34}) {
        SCOPED_TRACE(day);
        {
            // The console lives in a block of its own so that it is gone before the corrections
            // open, as when one screen closes for the other. With the season over no match day is
            // running, so the click asks for MODIFIER at once.
            ConsoleModel console(season.store(), services);
            console.start();
            ASSERT_TRUE(console.context().state.seasonOver);
            console.click(u"saisieserrones"_s, 0);
            const auto nav = console.takeNavigation();
            ASSERT_TRUE(nav);
            EXPECT_EQ(nav->target, u"MODIFIER"_s);
        }
        EXPECT_EQ(s().readStandingsDay(), 34);
        auto m = openModifier();
        EXPECT_EQ(m->shownDay(), 34);
        EXPECT_TRUE(m->controls()(ids::matchday::jour, 34).enabled);
        const Fixture before = s().readMatchDay(day, false).fixtures[1];
        goal(*m, day, 3, +1);
        EXPECT_EQ(s().readMatchDay(day, false).fixtures[1].homeGoals, before.homeGoals + 1);
        expectTablesFollowFixtures(34);

        services.clear();
        ConsoleModel console(season.store(), services);
        console.start();
        EXPECT_EQ(console.context().state.dayNumber, 34);
        EXPECT_TRUE(console.context().state.seasonOver);
        // No message at the start means that it found nothing to tell the user about in the files
        // after the correction.
        EXPECT_EQ(services.messageTexts(), QStringList{});
        EXPECT_EQ(test::byClub(console.context().table.currentRows()),
                  test::byClub(test::fixturesTable(s(), 34)));
        console.endWithoutQuit();
        expectTablesFollowFixtures(34);
    }
}

// ---- the console entry ----

class CorrectionsEntry : public ::testing::Test {
protected:
    CorrectionsEntry() : season(TempSeason::shipped()) { test::buildClosedSeason(season, 6); }
    TempSeason season;
    FakeServices services;
};

TEST_F(CorrectionsEntry, BetweenTwoMatchDaysTheConsoleClosesForTheCorrections) {
    ConsoleModel console(season.store(), services);
    console.start();
    ASSERT_EQ(console.controls()(ids::matchday::NUMJOUR).caption, u"7"_s);
    ASSERT_TRUE(console.controls()(ids::console::saisieserrones).enabled);
    services.clear();
    // CLASSE is made to name match day 7 though nothing is launched. On the way to the corrections
    // the console has to bring it back to 6, the last closed day, on which they work.
    season.season().writeStandings(StoredTable{7, season.season().readStandings().rows});
    console.click(u"saisieserrones"_s, 0);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_TRUE(services.messages.isEmpty());
    const auto nav = console.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFIER"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    EXPECT_EQ(season.season().readStandingsDay(), 6);
}

TEST_F(CorrectionsEntry, ALaunchedMatchDayIsCancelledFirstWithConsent) {
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(u"LANCEMENT"_s, 0);
    // A goal for place 1 makes match day 7 differ from one not begun. Answering Cancel must keep
    // this goal, and the cancellation after OK must bring it back to 0, which is checked last.
    console.click(ids::matchday::EQUIPE.toString(), 1);
    console.click(u"annulbuteur"_s, 0);
    const auto launched = season.season().readMatchDay(7);
    services.clear();
    services.answers = {Answer::Cancel};
    console.click(u"saisieserrones"_s, 0);
    ASSERT_EQ(services.messages.size(), 1);
    const QString title = QString(68, u' ') + season.season().readText(u"VERSION"_s);
    EXPECT_EQ(services.messages[0].title, title);
    EXPECT_EQ(services.messages[0].text,
              QString(8, u' ') + u"Les modifications de scores ne sont possible qu'entre deux journées."_s +
                  QString(49, u' ') + u"La journée n ° 7 étant en cours, vous devez :"_s + QString(71, u' ') +
                  u"- soit l’effacée pour insérer la mise à jour."_s + QString(80, u' ') +
                  u"- soit la terminer et faire la mise à jour."_s + QString(55, u' ') +
                  u"Cliquez sur \"OK\" pour modifier des scores, (la journée n ° 7 serra effacée)."_s +
                  QString(60, u' ') + u"Sinon cliquez sur \"Annuler\"."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_EQ(services.messages[0].buttons, Buttons::OkCancel);
    EXPECT_FALSE(console.takeNavigation());
    EXPECT_EQ(season.season().readMatchDay(7), launched);

    services.answers = {Answer::Ok};
    console.click(u"saisieserrones"_s, 0);
    const auto nav = console.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"MODIFIER"_s);
    EXPECT_EQ(season.season().readStandingsDay(), 6);
    EXPECT_EQ(test::byClub(season.season().readStandings().rows),
              test::byClub(*season.season().readMatchDay(6).table));
    EXPECT_EQ(season.season().readMatchDay(7, false).fixtures[0].homeGoals, 0);
}

// The cancellation that opens the corrections failing at any rename: the corrections open
// exactly when the cancellation is made (now or once the store completes it), and the user is told.
TEST_F(CorrectionsEntry, AFailedCancellationOpensTheCorrectionsOnlyWhenItIsMade) {
    // Brings a console to a launched match day 7 with one goal and OK queued for the question, so
    // that the next click on saisieserrones runs the cancellation. The first run records its
    // steps, the others each fail one rename of them.
    const auto launched = [&](TempSeason &t, FakeServices &fake) {
        auto console = std::make_unique<ConsoleModel>(t.store(), fake);
        console->start();
        console->click(u"LANCEMENT"_s, 0);
        console->click(ids::matchday::EQUIPE.toString(), 1);
        console->click(u"annulbuteur"_s, 0);
        fake.clear();
        fake.answers = {Answer::Ok};
        return console;
    };
    QStringList steps;
    {
        FakeServices fake;
        auto console = launched(season, fake);
        test::ScriptedFileSystem count;
        season.store().setFileSystem(&count);
        console->click(u"saisieserrones"_s, 0);
        season.store().setFileSystem(nullptr);
        steps = count.log;
        console->endWithoutQuit();
    }
    int made = 0, notMade = 0;
    for (qsizetype n = 1; n <= steps.size(); ++n) {
        if (!steps[n - 1].startsWith(u"rename"_s))
            continue;
        SCOPED_TRACE(steps[n - 1].toStdString());
        TempSeason t = TempSeason::shipped();
        test::buildClosedSeason(t, 6);
        FakeServices fake;
        auto console = launched(t, fake);
        test::ScriptedFileSystem failing(test::ScriptedFileSystem::Mode::FailOnce, int(n));
        t.store().setFileSystem(&failing);
        console->click(u"saisieserrones"_s, 0);
        t.store().setFileSystem(nullptr);
        // Taken before recover(): the choice between staying and leaving was made in the click,
        // without knowing how recovery ends. It has to agree with the disk afterwards, where a
        // home goal count of 0 shows that match day 7 was cancelled.
        const auto nav = console->takeNavigation();
        ASSERT_TRUE(t.store().recover());
        const bool cancelled = t.season().readMatchDay(7, false).fixtures[0].homeGoals == 0;
        EXPECT_EQ(bool(nav), cancelled);
        if (cancelled) {
            ++made;
            EXPECT_EQ(t.season().readStandingsDay(), 6);
            // Left for the store to complete, the cancellation is completed by the console's own
            // start before the corrections read the files.
            const bool pending = std::any_of(fake.messages.cbegin(), fake.messages.cend(), [](const auto &m) {
                return m.text.contains(u"GOLAZIUM le terminera"_s);
            });
            EXPECT_EQ(nav->target, pending ? u"DEMARRE"_s : u"MODIFIER"_s);
        } else {
            ++notMade;
            // Not cancelled, match day 7 is still running and CLASSE still names it.
            EXPECT_EQ(t.season().readStandingsDay(), 7);
        }
        // The two messages are only due when the scripted failure really took place, so the count
        // is checked in that case alone.
        if (!failing.failed.isEmpty()) {
            EXPECT_EQ(fake.messages.size(), 2) << "the question, then the failure";
        }
        // Without navigation the console is still the open screen, so it is ended here in order.
        if (!nav)
            console->endWithoutQuit();
    }
    EXPECT_GT(made, 0);
    EXPECT_GT(notMade, 0);
}

} // namespace
} // namespace golazium
