// The marks panels and the postponed list on the console's real widgets: clicks reach the model,
// the panels replace one another in the menu area, and every caption fits its control.
#include "consolescreen.h"

#include "console/markslayout.h"
#include "support/consolemarks.h"

#include <QAccessible>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using ConsoleMarksView = test::ConsoleScreen;

// Every control of the panel on screen shows its whole caption on one line.
void expectCaptionsFit(ScreenView &view, const ControlTable &controls, const LayoutTable &layout,
                       const QString &panel) {
    for (const LayoutEntry &e : layout) {
        if (e.parent != panel || e.wrap || e.kind == ControlKind::Container || e.kind == ControlKind::Check)
            continue;
        QWidget *w = view.control(e.name, e.index);
        const QString caption = controls(e.name, e.index).caption;
        if (!w || !w->isVisible() || caption.isEmpty())
            continue;
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(caption), w->width() - 4)
            << e.name.toStdString() << "(" << e.index << ") " << caption.toStdString();
    }
}

TEST_F(ConsoleMarksView, APostponementShowsItsReasonsThenThePanel) {
    clickOn(u"MATCH_REPORTES"_s);
    ASSERT_TRUE(onScreen(u"REPORTE"_s));
    EXPECT_FALSE(onScreen(u"Menu"_s));
    EXPECT_EQ(shown(u"MATCHREPORT"_s), u" LISTE VIDE "_s);
    clickOn(u"REPORT"_s, 3);
    ASSERT_TRUE(onScreen(u"raisreport"_s));
    EXPECT_FALSE(onScreen(u"REPORTE"_s));
    EXPECT_EQ(shown(u"REPDOM"_s), shown(u"EQUIPE"_s, 5));
    expectCaptionsFit(view, console.controls(), console.layout(), u"raisreport"_s);
    snapshot(u"console-postponed-reason.png"_s);

    clickOn(u"resrep"_s, 1);
    ASSERT_TRUE(onScreen(u"REPORTE"_s));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(button(u"REPORT"_s, 3));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), u"Reporté : MARSEILLE - MONTPELLIER"_s);
    EXPECT_TRUE(button(u"REPORT"_s, 3)->isChecked());
    EXPECT_FALSE(button(u"AVANCE"_s, 3)->isEnabled());
    EXPECT_EQ(shown(u"LISTENMR"_s), u"1 MATCH REPORTE"_s);
    EXPECT_EQ(shown(u"MATCHREPORT"_s), u"LISTE EN ATTENTE"_s);
    EXPECT_EQ(season.season().readPostponedList().entries.size(), 1);
    // A click on the row name flips the box too.
    clickOn(u"REPMATCH"_s, 7);
    clickOn(u"retsairep"_s);
    EXPECT_TRUE(button(u"REPORT"_s, 7)->isChecked());
    expectCaptionsFit(view, console.controls(), console.layout(), u"REPORTE"_s);
    snapshot(u"console-postponed.png"_s);

    clickOn(u"MODIFIERREPORT"_s);
    EXPECT_TRUE(onScreen(u"Menu"_s));
    clickOn(u"LANCEMENT"_s);
    EXPECT_TRUE(onScreen(u"REMIS"_s, 3));
    EXPECT_FALSE(onScreen(u"BUT"_s, 5));
    EXPECT_FALSE(button(u"EQUIPE"_s, 5)->isEnabled());
}

TEST_F(ConsoleMarksView, AdvancedMatchesWaitForNothingElse) {
    clickOn(u"AVANCER"_s);
    ASSERT_TRUE(onScreen(u"MATCHS_AVANCER"_s));
    for (int k : {2, 5}) {
        clickOn(u"AVANCE"_s, k);
        ASSERT_TRUE(onScreen(u"raisavance"_s));
        expectCaptionsFit(view, console.controls(), console.layout(), u"raisavance"_s);
        clickOn(u"resava"_s, 12);
    }
    EXPECT_EQ(shown(u"LISTENMA"_s), u"2 MATCHS AVANCES"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"MATCHS_AVANCER"_s);
    snapshot(u"console-advanced.png"_s);

    clickOn(u"OK2"_s);
    EXPECT_TRUE(onScreen(u"Menu"_s));
    // Quitting is refused until the selection is played or cancelled.
    EXPECT_TRUE(onScreen(u"FERMER"_s));
    EXPECT_FALSE(onScreen(u"QUIT"_s));
    EXPECT_EQ(shown(u"dates"_s), u"07 SEPTEMBRE 1997"_s);
    clickOn(u"LANCEMENT"_s);
    EXPECT_TRUE(button(u"EQUIPE"_s, 3)->isEnabled());
    EXPECT_FALSE(button(u"EQUIPE"_s, 1)->isEnabled());
    EXPECT_TRUE(onScreen(u"PASJOUER"_s, 1));
}

TEST_F(ConsoleMarksView, TheListShowsEveryPostponedMatch) {
    season.season().writePostponedList(PostponedList{{
        {3, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"LENS"_s, 0},
        {4, PostponementKind::DuringPlay, u"CHATEAUROUX"_s, 2, u"MONTPELLIER"_s, 1},
        {4, PostponementKind::DuringPlay, u"STRASBOURG"_s, 0, u"MARSEILLE"_s, 2},
        {6, PostponementKind::DuringPlayAfterUnmark, u"LE HAVRE"_s, 0, u"BORDEAUX"_s, 0},
    }});
    clickOn(u"listedesmatchsreportes"_s);
    ASSERT_TRUE(onScreen(u"LISTE"_s));
    EXPECT_FALSE(onScreen(u"Menu"_s));
    EXPECT_EQ(shown(u"NOMBREREP"_s), u"4 MATCHS REPORTES"_s);
    EXPECT_EQ(shown(u"totbut"_s), u"5"_s);
    EXPECT_TRUE(onScreen(u"joupas"_s, 1));
    EXPECT_FALSE(onScreen(u"MARQUE"_s, 1));
    EXPECT_TRUE(onScreen(u"ETOILES"_s, 3));
    EXPECT_FALSE(button(u"MATCH"_s, 5)->isEnabled());
    EXPECT_EQ(shown(u"RETLISTE"_s), u"MENU"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"LISTE"_s);
    snapshot(u"console-postponed-list.png"_s);

    clickOn(u"RETLISTE"_s);
    EXPECT_FALSE(onScreen(u"LISTE"_s));
    EXPECT_TRUE(onScreen(u"Menu"_s));
}

// Run 2 of a day whose advanced matches were entered in run 1: they show locked with their results.
TEST(ConsoleMarksRuns, RecordedAdvancedMatchesOpenLockedWithTheirResults) {
    test::TempSeason season = test::TempSeason::shipped();
    {
        test::FakeServices services;
        ConsoleModel run1(season.store(), services);
        run1.start();
        test::selectAdvanced(run1, {2, 5});
        run1.click(u"LANCEMENT"_s, 0);
        for (int place : {3, 3, 4, 10}) {
            run1.click(u"EQUIPE"_s, place);
            run1.click(u"annulbuteur"_s, 0);
        }
        run1.click(u"RETOURMENU"_s, 0);
        services.answers = {Answer::Ok};
        run1.hover(u"QUIT"_s, 0);
        run1.click(u"QUIT"_s, 0);
        ASSERT_TRUE(run1.programEnds());
    }
    test::FakeServices services;
    ConsoleModel console(season.store(), services);
    ScreenView view(console, services);
    view.show();
    console.start();
    view.sync();
    console.click(u"LANCEMENT"_s, 0);
    view.sync();
    auto *home = qobject_cast<QAbstractButton *>(view.control(u"EQUIPE"_s, 3));
    auto *goals = qobject_cast<QAbstractButton *>(view.control(u"BUT"_s, 3));
    EXPECT_FALSE(home->isEnabled());
    EXPECT_TRUE(goals->isVisible());
    EXPECT_EQ(goals->text(), u"2"_s);
    EXPECT_TRUE(view.control(u"EQUIPE"_s, 1)->isEnabled()) << "the rest of the day is entered now";
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (!dir.isEmpty()) {
        console.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"console-advanced-locked.png"_s));
    }
}

} // namespace
} // namespace golazium
