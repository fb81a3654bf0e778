/*
 * Drives the model of the selection screen through its controls, over a temporary season on disk.
 * The fixture writes the standings and the list of postponed matches, then opens the model on
 * them; the tests click controls and check captions, ticks, questions asked and files changed. The
 * user's answers are queued in the fake services before the click that asks. A confirmed selection
 * splits the list: ticked matches go to the hand-over, the others stay in the list.
 */
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::selection;
namespace {

using test::FakeServices;
using test::TempSeason;

// A list written by hand over the shipped season, with the last completed match day given.
class Selection : public ::testing::Test {
protected:
    Selection() : season(TempSeason::shipped()) {}

    // Writes the files before the model is created and opened, since what it shows comes from
    // them. Clearing the services last drops whatever opening recorded, so a test sees only its
    // own messages. The table needs at least 18 rows, as rows 1, 16 and 17 are addressed directly.
    void prepare(int lastDone, const QVector<PostponedEntry> &entries) {
        const Season s = season.season();
        StoredTable t = s.readStandings();
        t.matchDay = lastDone;
        // Points and played vary so that the small table has its colours.
        for (int r = 0; r < t.rows.size(); ++r) {
            t.rows[r].points = 30 - r - (r == 1 ? 1 : 0);
            t.rows[r].played = r == 4 ? lastDone - 1 : lastDone;
        }
        // Rows 0 and 1 now share 30 points, rows 16 and 17 share 14 (30 - 16), and row 2 with 28
        // lies between: a pair for white, a pair for red, and orange in the middle.
        t.rows[1].points = 30;
        t.rows[17].points = t.rows[16].points;
        s.writeStandings(t);
        s.writePostponedList(PostponedList{entries});
        model = std::make_unique<SelectionModel>(season.store(), services);
        model->open();
        services.clear();
    }
    // Needs prepare first: model is null until then.
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }

    TempSeason season;
    FakeServices services;
    // Declared last so that it is destroyed first, before the season and the services it was built
    // on.
    std::unique_ptr<SelectionModel> model;
};

// No club appears twice, so no entry holds back another and only the match day decides: with day
// 11 completed the first four can be played. Row k on the screen shows kFive[k - 1].
const QVector<PostponedEntry> kFive = {
    {9, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"LENS"_s, 0}, // stopped at 1 - 0
    {10, PostponementKind::BeforeLaunch, u"AUXERRE"_s, 1, u"BASTIA"_s,
     0}, // kind 1 with goals: the goals show
    {10, PostponementKind::DuringPlayAfterUnmark, u"CANNES"_s, 0, u"RENNES"_s, 2}, // the star
    {11, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"METZ"_s, 0},            // "/"
    {12, PostponementKind::BeforeLaunch, u"PARIS"_s, 0, u"LYON"_s, 0},             // match day not completed
};

TEST_F(Selection, OpeningShowsEveryEntryItsScoreAndWhetherItCanBePlayed) {
    prepare(11, kFive);
    const bool enabled[] = {true, true, true, true, false};
    // The slash replaces the score for kind BeforeLaunch with no goals, rows 4 and 5. Row 2 has
    // the same kind but a goal, so its score shows.
    const bool slash[] = {false, false, false, true, true};
    const bool star[] = {false, false, true, false, false};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c(id::REPORT, k).caption, QString::number(kFive[k - 1].matchDay));
        EXPECT_EQ(c(id::REPORT, k).enabled, enabled[k - 1]);
        EXPECT_EQ(c(id::MATCH, k).enabled, enabled[k - 1]);
        // Each row owns two goal controls, 2k - 1 for the home club and 2k for the away club; row
        // 3 has 5 and 6.
        EXPECT_EQ(c(id::BUT, 2 * k).enabled, enabled[k - 1]);
        EXPECT_EQ(c(id::joupas, k).visible, slash[k - 1]);
        EXPECT_EQ(c(id::BUT, 2 * k - 1).visible, !slash[k - 1]);
        EXPECT_EQ(c(id::ETOILE, k).visible, star[k - 1]);
    }
    EXPECT_EQ(c(id::MATCH, 3).caption, u"CANNES   -   RENNES"_s);
    EXPECT_EQ(c(id::BUT, 5).caption, u"0"_s);
    EXPECT_EQ(c(id::BUT, 6).caption, u"2"_s);
    for (int k = 6; k <= 20; ++k) {
        EXPECT_FALSE(c(id::REPORT, k).enabled);
        EXPECT_TRUE(c(id::REPORT, k).caption.isEmpty());
        EXPECT_TRUE(c(id::MATCH, k).caption.isEmpty());
    }
    // What assistive technology calls a row: its box by its match day and match, the match by
    // what a click on it does, a row without entry as empty.
    const auto name = [this](ControlId control, int k) {
        return model->accessibleName(control.toString(), k).toStdString();
    };
    EXPECT_EQ(name(id::REPORT, 3), "Journée 10, CANNES - RENNES");
    EXPECT_EQ(name(id::MATCH, 3), "Sélectionner le match CANNES - RENNES");
    EXPECT_EQ(name(id::REPORT, 12), "Ligne 12, vide");
    EXPECT_EQ(name(id::MATCH, 12), "Ligne 12, vide");
    EXPECT_FALSE(model->clickable(id::VIDE.toString(), 3)); // the row's box is the keyboard's way to tick it
    EXPECT_TRUE(model->clickable(id::MATCH.toString(), 3));
    EXPECT_EQ(c(id::NMR).caption, u"5"_s);
    EXPECT_EQ(c(id::JOU).caption, u"4"_s);
    EXPECT_EQ(c(id::NONJOU).caption, u"1"_s);
    EXPECT_EQ(c(id::NOMBRE).caption, u"0"_s);
    EXPECT_TRUE(c(id::FORCER).enabled);
    EXPECT_EQ(c(id::FORCER).caption, u"Forcer la mise à jour des matchs décalés"_s);
    EXPECT_EQ(c(id::datereport).caption, u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(model->window().title, u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION      "
                                     u"SAISON 1997-98    SAISIES DES MATCHS REPORTES "_s);

    // Table row n shows rows[n - 1], so the colours follow from prepare: 30 points at 1 and 2, 28
    // at 3, 14 at 17 and 18, and at row 5 only 10 matches played against 11.
    const StoredTable t = season.season().readStandings();
    EXPECT_EQ(c(id::CLUBS, 1).caption, t.rows[0].club);
    EXPECT_EQ(c(id::POINTS, 1).back, OptRgb(colour::White));
    EXPECT_EQ(c(id::POINTS, 2).back, OptRgb(colour::White)); // level with the leader
    EXPECT_EQ(c(id::POINTS, 3).back, OptRgb(colour::Orange));
    EXPECT_EQ(c(id::POINTS, 17).back, OptRgb(colour::Red)); // level with the last
    EXPECT_EQ(c(id::POINTS, 18).back, OptRgb(colour::Red));
    EXPECT_EQ(c(id::JOUES, 1).back, OptRgb(colour::White));
    EXPECT_EQ(c(id::JOUES, 5).back, OptRgb(colour::Red));
}

// The box, the match and VIDE all toggle the same tick of a row: clicks on three rows give 3, and
// a second one on row 4 brings it down to 2. Rows 5 and 7 ignore clicks.
TEST_F(Selection, TicksCountedOnlyOnPlayableRows) {
    prepare(11, kFive);
    model->click(id::REPORT.toString(), 1);
    model->click(id::MATCH.toString(), 3);
    model->click(id::VIDE.toString(), 4);
    EXPECT_EQ(c(id::NOMBRE).caption, u"3"_s);
    model->click(id::VIDE.toString(), 4);
    EXPECT_FALSE(c(id::REPORT, 4).checked);
    model->click(id::MATCH.toString(), 5);  // disabled: not completed
    model->click(id::REPORT.toString(), 7); // no entry
    EXPECT_FALSE(c(id::REPORT, 5).checked);
    EXPECT_EQ(c(id::NOMBRE).caption, u"2"_s);
}

TEST_F(Selection, ForcingTicksExactlyTheLastDaysMatchesAndItsCancelGoesBackToTheOpening) {
    // The match of day 8 waits for NANTES's match of day 5; forcing ticks it all the same.
    prepare(8, {{5, PostponementKind::BeforeLaunch, u"NANTES"_s, 0, u"LENS"_s, 0},
                {6, PostponementKind::BeforeLaunch, u"PARIS"_s, 0, u"LYON"_s, 0},
                {8, PostponementKind::DuringPlay, u"METZ"_s, 1, u"NANTES"_s, 1},
                {8, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"CANNES"_s, 0}});
    EXPECT_FALSE(c(id::REPORT, 3).enabled);
    // A tick made by hand on a match of day 6: forcing removes it, and the cancel below does not
    // bring it back.
    model->click(id::REPORT.toString(), 2);
    model->click(id::FORCER.toString(), 0);
    const bool forced[] = {false, false, true, true};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(c(id::REPORT, k).checked, forced[k - 1]) << k;
        EXPECT_EQ(c(id::REPORT, k).enabled, forced[k - 1]) << k;
    }
    // The counts follow the rows as they are enabled at the moment: forcing turns 3 playable and 1
    // waiting into 2 and 2, because rows 1 and 2 close and row 3 opens.
    EXPECT_EQ(c(id::JOU).caption, u"2"_s);
    EXPECT_EQ(c(id::NONJOU).caption, u"2"_s);
    EXPECT_EQ(c(id::NOMBRE).caption, u"2"_s); // validation reads it: the forced ticks count
    EXPECT_EQ(c(id::FORCER).caption, u"Annuler la mise à jour des matchs décalés"_s);

    model->click(id::FORCER.toString(), 0);
    EXPECT_EQ(c(id::FORCER).caption, u"Forcer la mise à jour des matchs décalés"_s);
    EXPECT_EQ(c(id::NOMBRE).caption, u"0"_s);
    EXPECT_EQ(c(id::JOU).caption, u"3"_s);
    const bool open[] = {true, true, false, true};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(c(id::REPORT, k).checked) << k;
        EXPECT_EQ(c(id::REPORT, k).enabled, open[k - 1]) << k;
    }

    // Forced again and validated: the hand-over holds the two matches of day 8.
    model->click(id::FORCER.toString(), 0);
    services.answers = {Answer::Yes};
    model->click(id::QUITTER.toString(), 0);
    EXPECT_EQ(services.messageTexts(),
              QStringList{u"2 matchs sélectionnés : Voulez-vous lancer la mise à jour ?"_s});
    // The hand-over keeps the list's order and the goals already scored, and includes METZ -
    // NANTES although it was waiting for an earlier match.
    EXPECT_EQ(
        season.season().readPostponedSelection().matches,
        (QVector<SelectedMatch>{{8, u"METZ"_s, 1, u"NANTES"_s, 1}, {8, u"MONACO"_s, 0, u"CANNES"_s, 0}}));
}

// LENS's match of day 6 waits for LENS - NANTES of day 5; PARIS's match of day 8 waits for it in
// turn, though it cannot be played itself. Forcing still ticks the match of the last day.
TEST_F(Selection, AWaitingMatchHoldsBackTheLaterMatchesOfItsClubsAndForcingStillTicksTheLastDay) {
    prepare(8, {{5, PostponementKind::BeforeLaunch, u"NANTES"_s, 0, u"LENS"_s, 0},
                {6, PostponementKind::BeforeLaunch, u"LENS"_s, 0, u"PARIS"_s, 0},
                {8, PostponementKind::BeforeLaunch, u"PARIS"_s, 0, u"METZ"_s, 0},
                {8, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"CANNES"_s, 0}});
    const bool open[] = {true, false, false, true};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(c(id::REPORT, k).enabled, open[k - 1]) << k;
    EXPECT_EQ(c(id::JOU).caption, u"2"_s);
    EXPECT_EQ(c(id::NONJOU).caption, u"2"_s);
    model->click(id::MATCH.toString(), 3); // held back: no tick
    EXPECT_EQ(c(id::NOMBRE).caption, u"0"_s);

    // Row 1 could be played but belongs to day 5, so it closes; row 3 was held back but belongs to
    // day 8, so it opens with a tick. The second click puts the ordinary rule back.
    model->click(id::FORCER.toString(), 0);
    const bool forced[] = {false, false, true, true};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(c(id::REPORT, k).checked, forced[k - 1]) << k;
        EXPECT_EQ(c(id::REPORT, k).enabled, forced[k - 1]) << k;
    }
    EXPECT_EQ(c(id::NOMBRE).caption, u"2"_s);
    model->click(id::FORCER.toString(), 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(c(id::REPORT, k).checked) << k;
        EXPECT_EQ(c(id::REPORT, k).enabled, open[k - 1]) << k;
    }
}

// The one entry can be played but is of day 9, not 11, so forcing would have nothing to tick.
TEST_F(Selection, NoForcingWithoutAMatchOfTheLastDay) {
    prepare(11, {{9, PostponementKind::BeforeLaunch, u"NANTES"_s, 0, u"LENS"_s, 0}});
    EXPECT_FALSE(c(id::FORCER).enabled);
    model->click(id::FORCER.toString(), 0);
    EXPECT_FALSE(model->forcing());
}

TEST_F(Selection, NothingTickedWritesNothingAndOffersTheConsole) {
    prepare(11, kFive);
    // Taken after prepare, so that the files it wrote do not count as changes.
    const auto before = test::snapshot(season);
    services.answers = {Answer::Cancel};
    model->click(id::QUITTER.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].title, QString(32, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_EQ(services.messages[0].text, u"Sans sélections, il n' y a pas de mise à jour."_s);
    EXPECT_EQ(services.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(services.messages[0].icon, Icon::Question);
    EXPECT_FALSE(model->takeNavigation());
    services.answers = {Answer::Ok};
    model->click(id::QUITTER.toString(), 0);
    const std::optional<Navigation> nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
    EXPECT_TRUE(test::changedFiles(before, test::snapshot(season)).isEmpty());
}

// The same selection is answered twice. No leaves files and ticks as they are; Yes writes the
// ticked rows 1 and 4 to REPORTE, keeps rows 2, 3 and 5 in the list in their order, and navigates
// to REPJOUR.
TEST_F(Selection, ValidatingTwoOfFiveHandsThemOverAndKeepsTheOthersWithTheirKind) {
    prepare(11, kFive);
    model->click(id::REPORT.toString(), 1);
    model->click(id::REPORT.toString(), 4);
    const auto before = test::snapshot(season);
    services.answers = {Answer::No};
    model->click(id::QUITTER.toString(), 0);
    // value(0) gives a default message when none was shown, so a missing question fails the checks
    // instead of reading past the end.
    EXPECT_EQ(services.messages.value(0).title, QString(45, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_EQ(services.messages.value(0).buttons, Buttons::YesNo);
    EXPECT_FALSE(model->takeNavigation());
    EXPECT_TRUE(c(id::REPORT, 1).checked); // No keeps the ticks
    EXPECT_TRUE(test::changedFiles(before, test::snapshot(season)).isEmpty());

    // Drops the question answered with No, so that messageTexts below holds the second one alone.
    services.clear();
    services.answers = {Answer::Yes};
    model->click(id::QUITTER.toString(), 0);
    EXPECT_EQ(services.messageTexts(),
              QStringList{u"2 matchs sélectionnés : Voulez-vous lancer la mise à jour ?"_s});
    const std::optional<Navigation> nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"REPJOUR"_s);
    EXPECT_EQ(season.bytes(u"REPORTE"_s),
              layout::formatPostponedSelection(
                  {{{9, u"NANTES"_s, 1, u"LENS"_s, 0}, {11, u"MONACO"_s, 0, u"METZ"_s, 0}}}));
    // Entries 2 and 3 share a match day but differ in kind, so a kind lost or reset on rewriting
    // the list would show here.
    EXPECT_EQ(season.season().readPostponedList().entries,
              (QVector<PostponedEntry>{kFive[1], kFive[2], kFive[4]}));
    EXPECT_EQ(test::changedFiles(before, test::snapshot(season)), (QStringList{u"REPORT"_s, u"REPORTE"_s}));
}

TEST_F(Selection, OneMatchAsksInTheSingular) {
    prepare(11, kFive);
    model->click(id::REPORT.toString(), 2);
    services.answers = {Answer::No};
    model->click(id::QUITTER.toString(), 0);
    EXPECT_EQ(services.messageTexts(),
              QStringList{u"1 match sélectionné : Voulez-vous lancer la mise à jour ?"_s});
}

TEST_F(Selection, MinimisedTitleAndItsReturn) {
    prepare(11, kFive);
    // Read before the click, because minimising overwrites the title. The short title then stays
    // through tick(false), and tick(true) brings this one back.
    const QString normal = model->window().title;
    model->click(id::MINIMISER.toString(), 0);
    EXPECT_TRUE(model->window().minimiseRequested);
    EXPECT_EQ(model->window().title, u" S A I S I E S    R E P O R T S "_s);
    model->tick(false);
    EXPECT_EQ(model->window().title, u" S A I S I E S    R E P O R T S "_s);
    model->tick(true);
    EXPECT_EQ(model->window().title, normal);
}

} // namespace
} // namespace golazium
