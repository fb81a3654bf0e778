// The console by keyboard alone: every command reached by Tab and pressed by Space, Return or
// keypad Enter, arrows between neighbours, the focus following the panels, the help line
// following the user's own focus moves only.
#include "console/consoleids.h"
#include "consolescreen.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> m;
    for (const StandingsRow &r : rows)
        m.insert(r.club, r);
    return m;
}

class ConsoleKeyboard : public test::ConsoleScreen {
protected:
    ConsoleKeyboard() {
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    QString focused() const {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "nothing has the focus";
        QTest::keyClick(w, Qt::Key(key), modifiers);
    }
    // Tab until the control has the focus: it must be a Tab stop of the screen as it is.
    void tabTo(const QString &key) {
        for (int i = 0; i < 400 && focused() != key; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), key) << "not reached by Tab";
    }
    QString help() const { return console.controls()(ids::console::Message).caption; }
};

TEST_F(ConsoleKeyboard, AMatchDayByKeysOnly) {
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    ASSERT_TRUE(onScreen(ids::console::TableauScores));
    // The board that appeared has the focus, on its first club.
    EXPECT_EQ(focused(), u"EQUIPE(1)"_s);
    const StoredTable launched = season.season().readStandings();
    const MatchDay launchedDay = season.season().readMatchDay(1);

    // A goal for the home club of the first match: Space on its name.
    press(Qt::Key_Space);
    EXPECT_EQ(shown(ids::console::BUT, 1), u"1"_s);
    EXPECT_EQ(season.season().readMatchDay(1).fixtures[0].homeGoals, 1);
    EXPECT_EQ(season.season().readStandings().rows[0].club, shown(ids::console::EQUIPE, 1));
    EXPECT_EQ(season.season().readStandings().rows[0].points, 3);
    ASSERT_TRUE(onScreen(ids::console::ListeDesJoueurs));
    // The scorer list takes the focus on the scoring side's first player.
    EXPECT_EQ(focused(), u"NOMJOUEUR(1)"_s);

    // Arrows walk the squad; Return names the scorer.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), u"NOMJOUEUR(3)"_s);
    press(Qt::Key_Return);
    ASSERT_TRUE(onScreen(ids::console::Framebuteur));
    EXPECT_EQ(console.context().state.chosenSlot, 3);
    // The goal kinds come next: arrows between them, Space chooses one.
    EXPECT_EQ(focused(), u"Options(1)"_s);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), u"Options(2)"_s);
    press(Qt::Key_Space);
    EXPECT_FALSE(onScreen(ids::console::ListeDesJoueurs));
    EXPECT_TRUE(onScreen(ids::console::TableauClassement));
    // Back where the goal was given, which now reads the score.
    EXPECT_EQ(focused(), u"EQUIPE(1)"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
              shown(ids::console::EQUIPE, 1) + u", buts : 1, ajouter un but"_s);

    // The goal taken back: to its count, keypad Enter.
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), u"BUT(1)"_s);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shown(ids::console::BUT, 1), u"0"_s);
    EXPECT_FALSE(onScreen(ids::console::ListeDesJoueurs)); // taking a goal back asks for no scorer
    // Both files hold the launched day again (clubs level on points may stand in another order).
    EXPECT_EQ(byClub(season.season().readStandings().rows), byClub(launched.rows));
    EXPECT_EQ(season.season().readMatchDay(1).fixtures, launchedDay.fixtures);

    // Back to the menu, and the focus on the entry that leads back to the board.
    tabTo(u"RETOURMENU"_s);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(onScreen(ids::console::Menu));
    EXPECT_FALSE(onScreen(ids::console::TableauScores));
    EXPECT_EQ(focused(), u"LANCEMENT"_s);
    EXPECT_EQ(shown(ids::console::LANCEMENT), u"Retour à la journée n° 1"_s);
    EXPECT_EQ(season.season().readStandingsDay(), 1);
}

TEST_F(ConsoleKeyboard, PanelSwapsNeverLeaveTheFocusOnPrintOrQuit) {
    // Into a sub-menu and back: the focus goes in, then returns to the entry that opened it.
    tabTo(u"Statistiques"_s);
    press(Qt::Key_Space);
    ASSERT_TRUE(onScreen(ids::console::STATS));
    EXPECT_EQ(focused(), u"class"_s);
    tabTo(u"RETSTATS"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), u"Statistiques"_s);

    // The read-me: its own text is focused, and leaving it lands on the entry that showed it.
    tabTo(u"AIDE"_s);
    press(Qt::Key_Return);
    tabTo(u"ChargeLisezMoi"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), u"LISEZMOI"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), u"ChargeLisezMoi"_s);

    // Cancelling the scorer by its button gives the focus back to the club.
    tabTo(u"RETOURAIDES"_s);
    press(Qt::Key_Return);
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    press(Qt::Key_Down); // EQUIPE(3)
    press(Qt::Key_Space);
    ASSERT_TRUE(onScreen(ids::console::annulbuteur));
    tabTo(u"annulbuteur"_s);
    press(Qt::Key_Space);
    EXPECT_EQ(focused(), u"EQUIPE(3)"_s);
    for (const QString &never : {u"IMP"_s, u"QUIT"_s})
        EXPECT_NE(focused(), never);
}

TEST_F(ConsoleKeyboard, AHelpPageOverTheBoardHidesItFromTheKeyboard) {
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    tabTo(u"InfosButs"_s);
    press(Qt::Key_Return);
    ASSERT_TRUE(onScreen(ids::console::FRAMEINFOSBUTS));
    EXPECT_EQ(focused(), u"FRAMEINFOSBUTS"_s);
    // No goal can be given, unseen, to a club under the page.
    QStringList stops;
    for (int i = 0; i < 300 && !stops.contains(focused()); ++i) {
        stops.append(focused());
        press(Qt::Key_Tab);
    }
    for (const QString &under : {u"EQUIPE(1)"_s, u"BUT(1)"_s, u"SCORES"_s, u"RETOURMENU"_s})
        EXPECT_FALSE(stops.contains(under)) << under.toStdString();
    EXPECT_TRUE(stops.contains(u"RetourInfosbut"_s));
    tabTo(u"RetourInfosbut"_s);
    press(Qt::Key_Space);
    EXPECT_EQ(focused(), u"InfosButs"_s);
    tabTo(u"EQUIPE(1)"_s);
}

TEST_F(ConsoleKeyboard, TextIsNoTabStopAndEveryClickableControlIs) {
    QStringList stops;
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Tab);
        if (stops.contains(focused()))
            break;
        stops.append(focused());
    }
    // The league table's cells only answer with the notice: read, but not Tab stops.
    for (const QString &text :
         {u"HORLOGE"_s, u"JOURNEES"_s, u"NUMJOUR"_s, u"dates"_s, u"SSMenus"_s, u"GOLAZIUM"_s, u"Message"_s,
          u"PT"_s, u"CLASSEMENT"_s, u"PLACE(1)"_s, u"CLUBS(1)"_s, u"POINTS(18)"_s})
        EXPECT_FALSE(stops.contains(text)) << text.toStdString();
    for (const QString &command : {u"AVANCER"_s, u"LANCEMENT"_s, u"config"_s, u"BlocNotes"_s, u"QUIT"_s,
                                   u"AIDE"_s, u"DIVERS"_s, u"IMP"_s, u"listedesmatchsreportes"_s})
        EXPECT_TRUE(stops.contains(command)) << command.toStdString();
    // Reading order: the left column, then the control bar.
    EXPECT_LT(stops.indexOf(u"QUIT"_s), stops.indexOf(u"IMP"_s));
}

TEST_F(ConsoleKeyboard, TheHelpLineFollowsTheUsersFocusMovesOnly) {
    tabTo(u"LANCEMENT"_s);
    EXPECT_EQ(help(), u"Pour lancer la journée n° 1"_s);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), u"INCIDENCES"_s);
    EXPECT_EQ(help(), u"Infos coupes"_s);
    press(Qt::Key_Up); // an arrow is the user's move too
    EXPECT_EQ(help(), u"Pour lancer la journée n° 1"_s);

    // The launch moves the focus to the board: the help line stays as the user left it.
    console.controls()(ids::console::Message).caption = u"avant"_s;
    view.sync();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), u"EQUIPE(1)"_s);
    EXPECT_NE(help(), u"Cliquez si but pour "_s + shown(ids::console::EQUIPE, 1));
}

} // namespace
} // namespace golazium
