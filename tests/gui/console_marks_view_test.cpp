// The marks panels and the postponed list on the console's real widgets: clicks reach the model,
// the panels replace one another in the menu area, and every caption fits its control.
#include "console/consoleids.h"
#include "consolescreen.h"

#include "console/markslayout.h"
#include "support/consolemarks.h"

#include <QAccessible>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace ids = golazium::console::ids;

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
        const QString caption = controls.find(e.name, e.index)->caption;
        if (!w || !w->isVisible() || caption.isEmpty())
            continue;
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(caption), w->width() - 4)
            << e.name.toStdString() << "(" << e.index << ") " << caption.toStdString();
    }
}

TEST_F(ConsoleMarksView, APostponementShowsItsReasonsThenThePanel) {
    clickOn(ids::MATCH_REPORTES);
    ASSERT_TRUE(onScreen(ids::REPORTE));
    EXPECT_FALSE(onScreen(ids::Menu));
    EXPECT_EQ(shown(ids::MATCHREPORT), u" LISTE VIDE "_s);
    clickOn(ids::REPORT, 3);
    ASSERT_TRUE(onScreen(ids::raisreport));
    EXPECT_FALSE(onScreen(ids::REPORTE));
    EXPECT_EQ(shown(ids::REPDOM), shown(ids::EQUIPE, 5));
    expectCaptionsFit(view, console.controls(), console.layout(), u"raisreport"_s);
    snapshot(u"console-postponed-reason.png"_s);

    clickOn(ids::resrep, 1);
    ASSERT_TRUE(onScreen(ids::REPORTE));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(button(ids::REPORT, 3));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), u"Reporté : MARSEILLE - MONTPELLIER"_s);
    EXPECT_TRUE(button(ids::REPORT, 3)->isChecked());
    EXPECT_FALSE(button(ids::AVANCE, 3)->isEnabled());
    EXPECT_EQ(shown(ids::LISTENMR), u"1 MATCH REPORTE"_s);
    EXPECT_EQ(shown(ids::MATCHREPORT), u"LISTE EN ATTENTE"_s);
    EXPECT_EQ(season.season().readPostponedList().entries.size(), 1);
    // A click on the row name flips the box too.
    clickOn(ids::REPMATCH, 7);
    clickOn(ids::retsairep);
    EXPECT_TRUE(button(ids::REPORT, 7)->isChecked());
    expectCaptionsFit(view, console.controls(), console.layout(), u"REPORTE"_s);
    snapshot(u"console-postponed.png"_s);

    clickOn(ids::MODIFIERREPORT);
    EXPECT_TRUE(onScreen(ids::Menu));
    clickOn(ids::LANCEMENT);
    EXPECT_TRUE(onScreen(ids::REMIS, 3));
    EXPECT_FALSE(onScreen(ids::BUT, 5));
    EXPECT_FALSE(button(ids::EQUIPE, 5)->isEnabled());
}

TEST_F(ConsoleMarksView, AdvancedMatchesWaitForNothingElse) {
    clickOn(ids::AVANCER);
    ASSERT_TRUE(onScreen(ids::MATCHS_AVANCER));
    for (int k : {2, 5}) {
        clickOn(ids::AVANCE, k);
        ASSERT_TRUE(onScreen(ids::raisavance));
        expectCaptionsFit(view, console.controls(), console.layout(), u"raisavance"_s);
        clickOn(ids::resava, 12);
    }
    EXPECT_EQ(shown(ids::LISTENMA), u"2 MATCHS AVANCES"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"MATCHS_AVANCER"_s);
    snapshot(u"console-advanced.png"_s);

    clickOn(ids::OK2);
    EXPECT_TRUE(onScreen(ids::Menu));
    // Quitting is refused until the selection is played or cancelled.
    EXPECT_TRUE(onScreen(ids::FERMER));
    EXPECT_FALSE(onScreen(ids::QUIT));
    EXPECT_EQ(shown(ids::dates), u"07 SEPTEMBRE 1997"_s);
    clickOn(ids::LANCEMENT);
    EXPECT_TRUE(button(ids::EQUIPE, 3)->isEnabled());
    EXPECT_FALSE(button(ids::EQUIPE, 1)->isEnabled());
    EXPECT_TRUE(onScreen(ids::PASJOUER, 1));
}

TEST_F(ConsoleMarksView, TheListShowsEveryPostponedMatch) {
    season.season().writePostponedList(PostponedList{{
        {3, PostponementKind::BeforeLaunch, u"MONACO"_s, 0, u"LENS"_s, 0},
        {4, PostponementKind::DuringPlay, u"CHATEAUROUX"_s, 2, u"MONTPELLIER"_s, 1},
        {4, PostponementKind::DuringPlay, u"STRASBOURG"_s, 0, u"MARSEILLE"_s, 2},
        {6, PostponementKind::DuringPlayAfterUnmark, u"LE HAVRE"_s, 0, u"BORDEAUX"_s, 0},
    }});
    clickOn(ids::listedesmatchsreportes);
    ASSERT_TRUE(onScreen(ids::LISTE));
    EXPECT_FALSE(onScreen(ids::Menu));
    EXPECT_EQ(shown(ids::NOMBREREP), u"4 MATCHS REPORTES"_s);
    EXPECT_EQ(shown(ids::totbut), u"5"_s);
    EXPECT_TRUE(onScreen(ids::joupas, 1));
    EXPECT_FALSE(onScreen(ids::MARQUE, 1));
    EXPECT_TRUE(onScreen(ids::ETOILES, 3));
    EXPECT_FALSE(button(ids::MATCH, 5)->isEnabled());
    EXPECT_EQ(shown(ids::RETLISTE), u"MENU"_s);
    expectCaptionsFit(view, console.controls(), console.layout(), u"LISTE"_s);
    snapshot(u"console-postponed-list.png"_s);

    clickOn(ids::RETLISTE);
    EXPECT_FALSE(onScreen(ids::LISTE));
    EXPECT_TRUE(onScreen(ids::Menu));
}

// Run 2 of a day whose advanced matches were entered in run 1: they show locked with their results.
TEST(ConsoleMarksRuns, RecordedAdvancedMatchesOpenLockedWithTheirResults) {
    test::TempSeason season = test::TempSeason::shipped();
    {
        test::FakeServices services;
        ConsoleModel run1(season.store(), services);
        run1.start();
        test::selectAdvanced(run1, {2, 5});
        run1.click(ids::LANCEMENT.toString(), 0);
        for (int place : {3, 3, 4, 10}) {
            run1.click(ids::EQUIPE.toString(), place);
            run1.click(ids::annulbuteur.toString(), 0);
        }
        run1.click(ids::RETOURMENU.toString(), 0);
        services.answers = {Answer::Ok};
        run1.hover(ids::QUIT.toString(), 0);
        run1.click(ids::QUIT.toString(), 0);
        ASSERT_TRUE(run1.programEnds());
    }
    test::FakeServices services;
    ConsoleModel console(season.store(), services);
    ScreenView view(console, services);
    view.show();
    console.start();
    view.sync();
    console.click(ids::LANCEMENT.toString(), 0);
    view.sync();
    auto *home = qobject_cast<QAbstractButton *>(view.control(ids::EQUIPE.toString(), 3));
    auto *goals = qobject_cast<QAbstractButton *>(view.control(ids::BUT.toString(), 3));
    EXPECT_FALSE(home->isEnabled());
    EXPECT_TRUE(goals->isVisible());
    EXPECT_EQ(goals->text(), u"2"_s);
    EXPECT_TRUE(view.control(ids::EQUIPE.toString(), 1)->isEnabled()) << "the rest of the day is entered now";
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (!dir.isEmpty()) {
        console.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"console-advanced-locked.png"_s));
    }
}

} // namespace
} // namespace golazium
