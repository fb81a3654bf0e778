// The console's real widgets: a click reaches the model, the files change, the widgets show it.
#include "console/consoleids.h"
#include "consolescreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using ConsoleView = test::ConsoleScreen;

// Nothing is clicked here: the fixture has already shown the view, started the console and synced,
// so these are the captions of a console on which LANCEMENT has not been pressed.
TEST_F(ConsoleView, IdleConsoleShowsTheTableAndTheMenu) {
    EXPECT_TRUE(view.control(id::Menu.toString())->isVisible());
    EXPECT_FALSE(view.control(id::TableauScores.toString())->isVisible());
    EXPECT_EQ(shown(id::NUMJOUR), u"1"_s);
    // Only the first eleven characters count, the length of CHAMPIONNAT; whatever the title
    // carries after that word is left open.
    EXPECT_EQ(view.windowTitle().trimmed().left(11), u"CHAMPIONNAT"_s);
    // A control of an indexed group is named after its id with the index in brackets.
    EXPECT_EQ(view.control(id::EQUIPE.toString(), 3)->objectName(), u"EQUIPE(3)"_s);
    snapshot(u"console-idle.png"_s);
}

TEST_F(ConsoleView, AClickOnAClubAddsAGoalEverywhere) {
    clickOn(id::LANCEMENT);
    // An ASSERT, because the clicks below need the table on screen; without it each of them would
    // fail with a less telling message.
    ASSERT_TRUE(view.control(id::TableauScores.toString())->isVisible());
    const QString home = shown(id::EQUIPE, 1);
    // Read after LANCEMENT, so that anything the launch itself writes cannot pass for the effect
    // of the goal.
    const QByteArray classeBefore = season.bytes(u"CLASSE"_s);
    const QByteArray dayBefore = season.bytes(u"JOUR1"_s);

    clickOn(id::EQUIPE, 1);
    EXPECT_EQ(shown(id::BUT, 1), u"1"_s);
    EXPECT_EQ(shown(id::CLUBS, 1), home);
    // One goal from 0-0 makes it 1-0, a win worth 3 points, which also lifts the home club to the
    // first row of the table.
    EXPECT_EQ(shown(id::POINTS, 1), u"3"_s);
    EXPECT_NE(season.bytes(u"CLASSE"_s), classeBefore);
    EXPECT_NE(season.bytes(u"JOUR1"_s), dayBefore);
    // Read back through the season rather than from the widgets: the new leader must be on disk
    // too, not just on screen.
    EXPECT_EQ(season.season().readStandings().rows[0].club, home);
    EXPECT_TRUE(view.control(id::ListeDesJoueurs.toString())->isVisible());
}

TEST_F(ConsoleView, AClickOnAGoalCountOfZeroChangesNothing) {
    clickOn(id::LANCEMENT);
    // Both files are kept whole as bytes: a rewrite with the same figures but another layout would
    // fail the test as well.
    const QByteArray classe = season.bytes(u"CLASSE"_s);
    const QByteArray day = season.bytes(u"JOUR1"_s);
    clickOn(id::BUT, 4);
    EXPECT_EQ(shown(id::BUT, 4), u"0"_s);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), classe);
    EXPECT_EQ(season.bytes(u"JOUR1"_s), day);
    // The fixture clears the services after the start, so a message found here could only come
    // from this test's own clicks.
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(ConsoleView, ControlsSpeakToAssistiveTechnology) {
    clickOn(id::LANCEMENT);
    QWidget *club = view.control(id::EQUIPE.toString(), 1);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(club);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    // The name joins the club, its score and what a click does, so a listener needs no other
    // control to understand the button.
    EXPECT_EQ(a->text(QAccessible::Name), shown(id::EQUIPE, 1) + u", buts : 0, ajouter un but"_s);
    EXPECT_EQ(a->text(QAccessible::Description), u"Cliquez si but pour "_s + shown(id::EQUIPE, 1));
    // Checked before use: the press action is what lets assistive technology work the control
    // without a mouse.
    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QAccessibleInterface *quit = QAccessible::queryAccessibleInterface(view.control(id::QUIT.toString()));
    EXPECT_EQ(quit->text(QAccessible::Name), u"Quitter"_s);
    QAccessibleInterface *points =
        QAccessible::queryAccessibleInterface(view.control(id::POINTS.toString(), 1));
    // The figure alone would mean nothing when read aloud, so the name must open with the club
    // shown on the same row.
    EXPECT_TRUE(points->text(QAccessible::Name).startsWith(shown(id::CLUBS, 1)));
    EXPECT_TRUE(points->text(QAccessible::Name).contains(u"points"_s));
}

// Names are worked out only while a screen reader listens: one that starts in the middle of a
// match day hears the score as it is then, not as it was when the last one stopped listening.
TEST_F(ConsoleView, AScreenReaderThatComesLateHearsTheScoreAsItIs) {
    // The interface is asked for anew on each call, so the name is the one given at that moment
    // and not one kept from before.
    const auto nameOf = [this](ControlId name, int index) {
        return QAccessible::queryAccessibleInterface(view.control(name.toString(), index))
            ->text(QAccessible::Name);
    };
    clickOn(id::LANCEMENT);
    const QString club = shown(id::EQUIPE, 1);
    ASSERT_EQ(nameOf(id::EQUIPE, 1), club + u", buts : 0, ajouter un but"_s);

    QAccessible::setActive(false);
    // Two goals go in while nobody listens. annulbuteur puts the scorer list away after each one
    // and leaves the goal standing, which is why 2 is expected below and not 0.
    clickOn(id::EQUIPE, 1);
    clickOn(id::annulbuteur);
    clickOn(id::EQUIPE, 1);
    clickOn(id::annulbuteur);
    QAccessible::setActive(true);

    EXPECT_EQ(nameOf(id::EQUIPE, 1), club + u", buts : 2, ajouter un but"_s);
    // The count button carries the same score with the opposite action, so both names have to
    // catch up, not just the one clicked.
    EXPECT_EQ(nameOf(id::BUT, 1), club + u", buts : 2, retirer un but"_s);
    // And from then on, after every click.
    clickOn(id::EQUIPE, 1);
    clickOn(id::annulbuteur);
    EXPECT_EQ(nameOf(id::EQUIPE, 1), club + u", buts : 3, ajouter un but"_s);
}

// The squads' slots are drawn once per look and copied after: a slot that shows another club's
// player must never show the copy of the last one, and a copy looks exactly as the slot drawn.
TEST_F(ConsoleView, AScorerSlotShowsItsOwnPlayerGoalAfterGoal) {
    clickOn(id::LANCEMENT);
    // Scores for the first side of a fixture (place 1 for fixture 1, place 3 for fixture 2), takes
    // the name and image of the third player slot, then undoes the goal. Each call so starts from
    // 0-0 and can be repeated.
    const auto slotLook = [this](int fixture) {
        clickOn(id::EQUIPE, 2 * fixture - 1);
        QWidget *slot = view.control(id::NOMJOUEUR.toString(), 3);
        const QString name = shown(id::NOMJOUEUR, 3);
        // Grabbed before annulbuteur, while the list for this goal is still up.
        const QImage look = slot->grab().toImage();
        clickOn(id::annulbuteur);
        clickOn(id::BUT, 2 * fixture - 1); // back to 0-0
        return std::pair{name, look};
    };
    const auto [first, drawn] = slotLook(1);
    const auto [other, otherDrawn] = slotLook(2);
    // The whole test rests on two different names: with equal ones the two looks could rightly be
    // identical and the last check of the loop would prove nothing.
    ASSERT_NE(first, other) << "two fixtures with the same third player";
    // The two fixtures alternate, so each look follows one of the other club; a slot that kept its
    // last image would be caught at the first change.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto [again, copied] = slotLook(1);
        EXPECT_EQ(again, first);
        EXPECT_EQ(copied, drawn);
        const auto [otherAgain, otherCopied] = slotLook(2);
        EXPECT_EQ(otherAgain, other);
        EXPECT_EQ(otherCopied, otherDrawn);
        EXPECT_NE(otherCopied, drawn);
    }
}

TEST_F(ConsoleView, AMatchDayWithAFewGoals) {
    clickOn(id::LANCEMENT);
    // Nine goals in all: two at place 1, three at place 12 and one each at 4, 6, 9 and 15, hence
    // the total of 9 below. The list is put away each time so that the next club can be clicked.
    for (int place : {1, 1, 4, 6, 9, 12, 12, 12, 15}) {
        clickOn(id::EQUIPE, place);
        clickOn(id::annulbuteur);
    }
    EXPECT_EQ(shown(id::BUTS), u"9"_s);
    snapshot(u"console-match-day.png"_s);
    // A tenth goal, this time with a player chosen from the list, so that the second picture shows
    // a scorer.
    clickOn(id::EQUIPE, 9);
    clickOn(id::NOMJOUEUR, 3);
    snapshot(u"console-scorer.png"_s);
}

} // namespace
} // namespace golazium
