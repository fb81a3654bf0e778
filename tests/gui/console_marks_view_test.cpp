// The marks panels and the postponed list on the console's real widgets: clicks reach the model,
// the panels replace one another in the menu area, and every caption fits its control.
#include "console/consoleids.h"
#include "consolescreen.h"

#include "console/markslayout.h"
#include "support/consolemarks.h"

#include <QAccessible>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using ConsoleMarksView = test::ConsoleScreen;

// Every control of the panel on screen shows its whole caption on one line.
void expectCaptionsFit(ScreenView &view, const ControlTable &controls, const LayoutTable &layout,
                       const QString &panel) {
    // Only direct children of the panel are measured. Wrapped captions may take several lines, and
    // containers and check boxes are left out as well.
    for (const LayoutEntry &e : layout) {
        if (e.parent != panel || e.wrap || e.kind == ControlKind::Container || e.kind == ControlKind::Check)
            continue;
        QWidget *w = view.control(e.name, e.index);
        const QString caption = controls.find(e.name, e.index)->caption;
        // Hidden or empty controls are skipped, so a panel that is off screen passes without one
        // comparison: open it before calling this.
        if (!w || !w->isVisible() || caption.isEmpty())
            continue;
        // Four pixels of the width are kept free: a control 100 pixels wide accepts a caption of
        // 96 and fails one of 97.
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(caption), w->width() - 4)
            << e.name.toStdString() << "(" << e.index << ") " << caption.toStdString();
    }
}

// Follows one postponement from the tick to the launch: the reason panel replaces the list,
// choosing a reason brings the list back, and the match is then closed to entry.
TEST_F(ConsoleMarksView, APostponementShowsItsReasonsThenThePanel) {
    clickOn(id::MATCH_REPORTES);
    ASSERT_TRUE(onScreen(id::REPORTE));
    EXPECT_FALSE(onScreen(id::Menu));
    EXPECT_EQ(shown(id::MATCHREPORT), u" LISTE VIDE "_s);
    clickOn(id::REPORT, 3);
    ASSERT_TRUE(onScreen(id::raisreport));
    EXPECT_FALSE(onScreen(id::REPORTE));
    // Teams are numbered two per match, home first: match k has places 2k - 1 and 2k, so the home
    // side of match 3 is EQUIPE 5.
    EXPECT_EQ(shown(id::REPDOM), shown(id::EQUIPE, 5));
    expectCaptionsFit(view, console.controls(), console.layout(), u"raisreport"_s);
    snapshot(u"console-postponed-reason.png"_s);

    clickOn(id::resrep, 1);
    ASSERT_TRUE(onScreen(id::REPORTE));
    // The box is also read through its accessible name, which must give the state and both teams,
    // not just a tick.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(button(id::REPORT, 3));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), u"Reporté : MARSEILLE - MONTPELLIER"_s);
    EXPECT_TRUE(button(id::REPORT, 3)->isChecked());
    // A postponed match can't be advanced too, so its box on the other panel is locked.
    EXPECT_FALSE(button(id::AVANCE, 3)->isEnabled());
    EXPECT_EQ(shown(id::LISTENMR), u"1 MATCH REPORTE"_s);
    EXPECT_EQ(shown(id::MATCHREPORT), u"LISTE EN ATTENTE"_s);
    // The postponement is already in the stored list at this point, before the panel is left.
    EXPECT_EQ(season.season().readPostponedList().entries.size(), 1);
    // A click on the row name flips the box too.
    clickOn(id::REPMATCH, 7);
    // No reason is picked this time: leaving through retsairep must still keep the box ticked.
    clickOn(id::retsairep);
    EXPECT_TRUE(button(id::REPORT, 7)->isChecked());
    expectCaptionsFit(view, console.controls(), console.layout(), u"REPORTE"_s);
    snapshot(u"console-postponed.png"_s);

    clickOn(id::MODIFIERREPORT);
    EXPECT_TRUE(onScreen(id::Menu));
    clickOn(id::LANCEMENT);
    EXPECT_TRUE(onScreen(id::REMIS, 3));
    EXPECT_FALSE(onScreen(id::BUT, 5));
    EXPECT_FALSE(button(id::EQUIPE, 5)->isEnabled());
}

TEST_F(ConsoleMarksView, AdvancedMatchesWaitForNothingElse) {
    clickOn(id::AVANCER);
    ASSERT_TRUE(onScreen(id::MATCHS_AVANCER));
    // Each tick opens the reason panel, and a reason must be chosen before the next match can be
    // ticked.
    for (int k : {2, 5}) {
        clickOn(id::AVANCE, k);
        ASSERT_TRUE(onScreen(id::raisavance));
        expectCaptionsFit(view, console.controls(), console.layout(), u"raisavance"_s);
        clickOn(id::resava, 12);
    }
    EXPECT_EQ(shown(id::LISTENMA), u"2 MATCHS AVANCES"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"MATCHS_AVANCER"_s);
    snapshot(u"console-advanced.png"_s);

    clickOn(id::OK2);
    EXPECT_TRUE(onScreen(id::Menu));
    // Quitting is refused until the selection is played or cancelled.
    EXPECT_TRUE(onScreen(id::FERMER));
    EXPECT_FALSE(onScreen(id::QUIT));
    EXPECT_EQ(shown(id::dates), u"07 SEPTEMBRE 1997"_s);
    clickOn(id::LANCEMENT);
    // With matches 2 and 5 advanced, only their teams can be entered: place 3 belongs to match 2
    // and answers, place 1 belongs to match 1 and is locked.
    EXPECT_TRUE(button(id::EQUIPE, 3)->isEnabled());
    EXPECT_FALSE(button(id::EQUIPE, 1)->isEnabled());
    EXPECT_TRUE(onScreen(id::PASJOUER, 1));
}

TEST_F(ConsoleMarksView, TheListShowsEveryPostponedMatch) {
    // The list is written straight to the season, before the click that opens the panel, to mix
    // kinds and scores without playing them.
    season.season().writePostponedList(PostponedList{{
        {3, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"LENS"_s, 0},
        {4, PostponementKind::DuringPlay, u"CHATEAUROUX"_s, 2, u"MONTPELLIER"_s, 1},
        {4, PostponementKind::DuringPlay, u"STRASBOURG"_s, 0, u"MARSEILLE"_s, 2},
        {6, PostponementKind::DuringPlayAfterUnmark, u"LE HAVRE"_s, 0, u"BORDEAUX"_s, 0},
    }});
    clickOn(id::listedesmatchsreportes);
    ASSERT_TRUE(onScreen(id::LISTE));
    EXPECT_FALSE(onScreen(id::Menu));
    EXPECT_EQ(shown(id::NOMBREREP), u"4 MATCHS REPORTES"_s);
    // Goals of both sides over the four entries: 0 + 0, 2 + 1, 0 + 2 and 0 + 0 make 5.
    EXPECT_EQ(shown(id::totbut), u"5"_s);
    // Row 1 was postponed before the launch, so it shows joupas in place of a score.
    EXPECT_TRUE(onScreen(id::joupas, 1));
    EXPECT_FALSE(onScreen(id::MARQUE, 1));
    EXPECT_TRUE(onScreen(id::ETOILES, 3));
    // Four entries fill rows 1 to 4, so row 5 is the first one without a match.
    EXPECT_FALSE(button(id::MATCH, 5)->isEnabled());
    EXPECT_EQ(shown(id::RETLISTE), u"MENU"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"LISTE"_s);
    snapshot(u"console-postponed-list.png"_s);

    clickOn(id::RETLISTE);
    EXPECT_FALSE(onScreen(id::LISTE));
    EXPECT_TRUE(onScreen(id::Menu));
}

// Run 2 of a day whose advanced matches were entered in run 1: they show locked with their results.
TEST(ConsoleMarksRuns, RecordedAdvancedMatchesOpenLockedWithTheirResults) {
    // The first run lives in its own block: its model is gone before the second one opens the same
    // season, and only what was stored passes between them.
    test::TempSeason season = test::TempSeason::shipped();
    {
        test::FakeServices services;
        ConsoleModel run1(season.store(), services);
        run1.start();
        test::selectAdvanced(run1, {2, 5});
        run1.click(id::LANCEMENT.toString(), 0);
        // One goal per click on a team, with the scorer entry cancelled each time while the goal
        // stays: places 3, 3 and 4 give match 2 a score of 2 - 1, and place 10 gives match 5 a 0 -
        // 1.
        for (int place : {3, 3, 4, 10}) {
            run1.click(id::EQUIPE.toString(), place);
            run1.click(id::annulbuteur.toString(), 0);
        }
        run1.click(id::RETOURMENU.toString(), 0);
        // The answer is queued before QUIT is clicked, so that it is ready when the model asks.
        services.answers = {Answer::Ok};
        run1.hover(id::QUIT.toString(), 0);
        run1.click(id::QUIT.toString(), 0);
        ASSERT_TRUE(run1.programEnds());
    }
    test::FakeServices services;
    ConsoleModel console(season.store(), services);
    ScreenView view(console, services);
    view.show();
    console.start();
    // From here clicks go to the model directly, not through the widgets, so the view is synced
    // before its controls are read.
    view.sync();
    console.click(id::LANCEMENT.toString(), 0);
    view.sync();
    auto *home = qobject_cast<QAbstractButton *>(view.control(id::EQUIPE.toString(), 3));
    auto *goals = qobject_cast<QAbstractButton *>(view.control(id::BUT.toString(), 3));
    EXPECT_FALSE(home->isEnabled());
    EXPECT_TRUE(goals->isVisible());
    // The two goals entered at place 3 in the first run come back from the store.
    EXPECT_EQ(goals->text(), u"2"_s);
    EXPECT_TRUE(view.control(id::EQUIPE.toString(), 1)->isEnabled()) << "the rest of the day is entered now";
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    // The picture is taken only when a folder is given; the checks above don't depend on it.
    if (!dir.isEmpty()) {
        console.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"console-advanced-locked.png"_s));
    }
}

} // namespace
} // namespace golazium
