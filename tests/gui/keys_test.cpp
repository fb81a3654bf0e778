// The keys every screen answers (Escape, Ctrl+Q, Ctrl+P, F1, F11), where a screen opens with the
// keyboard, how many Tab stops each one has, the README's road counted in key presses, and the
// focus ring seen on several kinds of control.
#include "console/consoleids.h"
#include "consolescreen.h"
#include "screens/registry.h"
#include "shell/contrast.h"
#include "support/viewsseason.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// Real key presses are sent to the widgets of the console and of the other screens, then the
// focus, the model and what the fake services recorded are checked. Keys go to whatever widget
// holds the application's focus, so a window must be shown and active before the first press.
// ConsoleKeys is both the fixture of the console tests and an object built afresh for each row of
// the shortcut table. ScreenKeys only supplies a played season and the services, and its tests
// build a model and then a view on them. The ring helper compares two grabs of the window, one
// with the focus and one without.
QString focusedIn(const QWidget *view) {
    // This is the window's own focus child, which Qt remembers even while the window is inactive;
    // QApplication::focusWidget() is null then. When the window itself holds the focus, its own
    // object name comes back, as the REPORTER row below expects.
    const QWidget *w = view->focusWidget();
    return w ? w->objectName() : QString();
}

// The controls Tab visits, from the focus, once round.
QStringList tabRound(QWidget *view) {
    QStringList stops;
    if (QApplication::focusWidget() == view)
        QTest::keyClick(view, Qt::Key_Tab); // the window itself: Tab goes to its first command
    // The bound only ends a walk that never repeats a name. It must stay above the longest round
    // expected here, the 356 stops of SAISON, or that round would be cut short.
    for (int i = 0; i < 400; ++i) {
        QWidget *w = QApplication::focusWidget();
        // The walk ends at the first name already met, normally the starting stop, and leaves the
        // focus there. Names stand for controls, so two controls with the same object name on one
        // round would end it early.
        if (!w || stops.contains(w->objectName()))
            break;
        stops.append(w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return stops;
}

// The console on its widgets, with the window active; one per case of a table.
class ConsoleKeys : public test::ConsoleScreen {
public:
    ConsoleKeys() {
        // press() and tabRound() read QApplication::focusWidget(), which is null until the window
        // is active. The check is an EXPECT because a fatal ASSERT returns from its function,
        // which a constructor cannot do.
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    // An empty body makes the class concrete, so the shortcut table can create it as a plain local
    // object. The TEST_F classes derive from it and override this with their own bodies.
    void TestBody() override {}
    using ConsoleScreen::clickOn;
    using ConsoleScreen::console;
    using ConsoleScreen::onScreen;
    using ConsoleScreen::services;
    using ConsoleScreen::shown;
    using ConsoleScreen::view;
    QString focused() const { return focusedIn(&view); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *w = QApplication::focusWidget();
        // A failed ASSERT leaves press() only: the caller carries on with its next step, and the
        // key is not counted.
        ASSERT_NE(w, nullptr) << "nothing has the focus";
        QTest::keyClick(w, Qt::Key(key), modifiers);
        ++presses;
    }
    // Goes through press(), so each Tab adds to the count of presses. It costs nothing when the
    // focus is already on the key, and it wraps round the window if the control lies behind the
    // focus.
    void tabTo(const QString &key) {
        for (int i = 0; i < 400 && focused() != key; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), key) << "not reached by Tab";
    }
    // Counts the keys delivered since this object was built, those of tabTo() included. Keys sent
    // by tabRound() bypass it.
    int presses = 0;
};

TEST(ConsoleShortcuts, DoWhatTheirCommandsDo) {
    struct Case {
        const char *what;
        // May be null when the row starts from the idle menu; the loop tests it before the call.
        std::function<void(ConsoleKeys &)> before;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(ConsoleKeys &)> expect;
    };
    // Launches the match day from the menu. The board then opens with the focus on EQUIPE(1),
    // which the rows and tests that press Space straight afterwards rely on.
    const auto openBoard = [](ConsoleKeys &t) {
        t.tabTo(u"LANCEMENT"_s);
        t.press(Qt::Key_Return);
    };
    const QList<Case> cases = {
        {"Escape on the idle menu does nothing", nullptr, Qt::Key_Escape, Qt::NoModifier,
         [](ConsoleKeys &t) {
             EXPECT_TRUE(t.services.messages.isEmpty());
             EXPECT_TRUE(t.onScreen(ids::console::Menu));
         }},
        {"Escape leaves a sub-menu, back on its entry",
         [](ConsoleKeys &t) {
             t.tabTo(u"Statistiques"_s);
             t.press(Qt::Key_Return);
             // Inside a lambda a failed ASSERT ends the lambda only, so the key under test is
             // still pressed and expect still runs.
             ASSERT_TRUE(t.onScreen(ids::console::STATS));
         },
         Qt::Key_Escape, Qt::NoModifier,
         [](ConsoleKeys &t) {
             EXPECT_FALSE(t.onScreen(ids::console::STATS));
             EXPECT_TRUE(t.onScreen(ids::console::Menu));
             EXPECT_EQ(t.focused(), u"Statistiques"_s);
         }},
        {"Escape leaves the read-me for the help menu",
         [](ConsoleKeys &t) {
             t.tabTo(u"AIDE"_s);
             t.press(Qt::Key_Return);
             t.tabTo(u"ChargeLisezMoi"_s);
             t.press(Qt::Key_Return);
         },
         Qt::Key_Escape, Qt::NoModifier,
         [](ConsoleKeys &t) {
             EXPECT_TRUE(t.onScreen(ids::console::AIDES));
             EXPECT_EQ(t.focused(), u"ChargeLisezMoi"_s);
         }},
        {"Escape leaves the score board for the menu", openBoard, Qt::Key_Escape, Qt::NoModifier,
         [](ConsoleKeys &t) {
             EXPECT_FALSE(t.onScreen(ids::console::TableauScores));
             EXPECT_TRUE(t.onScreen(ids::console::Menu));
             EXPECT_EQ(t.focused(), u"LANCEMENT"_s);
         }},
        {"Escape cancels the scorer, back on the club",
         [openBoard](ConsoleKeys &t) {
             openBoard(t);
             // Space on the focused club scores a goal for it and opens the list of players to
             // name the scorer.
             t.press(Qt::Key_Space);
             ASSERT_TRUE(t.onScreen(ids::console::ListeDesJoueurs));
         },
         Qt::Key_Escape, Qt::NoModifier,
         [](ConsoleKeys &t) {
             EXPECT_FALSE(t.onScreen(ids::console::ListeDesJoueurs));
             EXPECT_TRUE(t.onScreen(ids::console::TableauScores));
             EXPECT_EQ(t.focused(), u"EQUIPE(1)"_s);
             EXPECT_EQ(t.shown(ids::console::BUT, 1), u"1"_s); // the goal stays, its scorer unnamed
         }},
        {"Ctrl+Q asks as Quit does", [](ConsoleKeys &t) { t.services.answers = {Answer::Cancel}; }, Qt::Key_Q,
         Qt::ControlModifier,
         [](ConsoleKeys &t) {
             // The size is checked first and fatally, because the next line indexes the list.
             ASSERT_EQ(t.services.messages.size(), 1);
             EXPECT_EQ(t.services.messages[0].buttons, Buttons::OkCancel);
             EXPECT_FALSE(t.console.programEnds()); // answered Cancel
         }},
        {"Ctrl+P prints the console", nullptr, Qt::Key_P, Qt::ControlModifier,
         [](ConsoleKeys &t) { EXPECT_EQ(t.services.printed, QStringList{u"DEMARRE"_s}); }},
        {"F1 gives the focused control's help and the keys", [](ConsoleKeys &t) { t.tabTo(u"LANCEMENT"_s); },
         Qt::Key_F1, Qt::NoModifier,
         [](ConsoleKeys &t) {
             ASSERT_EQ(t.services.messages.size(), 1);
             const QStringList lines = t.services.messages[0].lines;
             ASSERT_FALSE(lines.isEmpty());
             EXPECT_EQ(lines.first(), u"Pour lancer la journée n° 1"_s);
             for (const QString &line : {u"Ctrl+Q : quitter"_s, u"Ctrl+P : imprimer l'écran"_s,
                                         u"F1 : cette aide"_s, u"F11 : plein écran"_s})
                 EXPECT_TRUE(lines.contains(line)) << line.toStdString();
             EXPECT_FALSE(lines.contains(u"Échap : retour"_s)); // nothing to leave on the menu
             EXPECT_EQ(t.focused(), u"LANCEMENT"_s);
         }},
        {"F1 on the board names Escape", openBoard, Qt::Key_F1, Qt::NoModifier,
         [](ConsoleKeys &t) {
             ASSERT_EQ(t.services.messages.size(), 1);
             EXPECT_TRUE(t.services.messages[0].lines.contains(u"Échap : retour"_s));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ConsoleKeys t;
        if (c.before)
            c.before(t);
        // What the set-up recorded is cleared, so expect sees only the effect of the key. Answers
        // queued by before, such as Cancel for Ctrl+Q, are still to be used, so they are saved and
        // put back.
        const QList<Answer> answers = t.services.answers;
        t.services.clear();
        t.services.answers = answers;
        t.press(c.key, c.modifiers);
        c.expect(t);
    }
}

TEST_F(ConsoleKeys, F11TogglesFullScreen) {
    press(Qt::Key_F11);
    EXPECT_TRUE(view.isFullScreen());
    press(Qt::Key_F11);
    EXPECT_FALSE(view.isFullScreen());
}

// The README's road: launch, a goal, its scorer and kind, the goal taken back, back to the menu.
// The same road took 49 presses when every cell and number was a Tab stop and Escape did nothing.
TEST_F(ConsoleKeys, TheReadmeRoadTakesHalfThePressesItDid) {
    // The final check doubles the presses, so 24 pass (48 against 49) and 25 fail (50). Ten keys
    // are pressed outright on the road, which leaves at most 14 Tabs to reach LANCEMENT from where
    // the menu opens.
    constexpr int kBefore = 49;
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    // The goal for EQUIPE(1), which opens the list of players. The two Downs and Return that
    // follow pick the scorer; the last Down and Space choose the kind of goal and bring the focus
    // back to the club.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    ASSERT_EQ(focused(), u"EQUIPE(1)"_s);
    // Right goes from a club to its count, which can be reached here because it now stands at 1.
    // Return on the count then takes the goal back.
    press(Qt::Key_Right);
    ASSERT_EQ(focused(), u"BUT(1)"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(shown(ids::console::BUT, 1), u"0"_s);
    // The count at 0 is no stop any more: the keyboard is back on its club.
    EXPECT_EQ(focused(), u"EQUIPE(1)"_s);
    press(Qt::Key_Escape);
    ASSERT_TRUE(onScreen(ids::console::Menu));
    EXPECT_EQ(focused(), u"LANCEMENT"_s);
    std::cout << "keyboard road: " << presses << " presses (" << kBefore << " before)\n";
    EXPECT_LE(2 * presses, kBefore);
}

TEST_F(ConsoleKeys, TabSkipsWhatOnlyAnswersTheNoticeOrNothing) {
    const QStringList idle = tabRound(&view);
    EXPECT_LE(idle.size(), 25) << idle.join(u' ').toStdString();
    for (const QString &skipped : {u"CLUBS(1)"_s, u"POINTS(18)"_s, u"DIFFERENCE(9)"_s})
        EXPECT_FALSE(idle.contains(skipped)) << skipped.toStdString();
    // Skipped by Tab, still read and still answering the pointer.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(view.control(u"POINTS"_s, 1));
    // Leaving the Tab round must not take the cell from screen readers: it keeps a name that is
    // not empty.
    EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty());
    clickOn(ids::console::POINTS, 1);
    EXPECT_EQ(services.messageTexts(), QStringList{Screen::noticeText()});

    // The board: counts at 0 are skipped, a count with a goal is a stop.
    services.clear();
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    // No goal has been scored yet, so this first round finds the counts at 0. It ends where it
    // began, on EQUIPE(1), and so the Space below scores for that club.
    QStringList board = tabRound(&view);
    EXPECT_FALSE(board.contains(u"BUT(1)"_s));
    press(Qt::Key_Space); // a goal for EQUIPE(1)
    // Closes the list of players without naming a scorer. The goal stays, so BUT(1) becomes a stop
    // while BUT(2), still at 0, does not.
    press(Qt::Key_Escape);
    board = tabRound(&view);
    EXPECT_TRUE(board.contains(u"BUT(1)"_s));
    EXPECT_FALSE(board.contains(u"BUT(2)"_s));

    // One stop per player: the name, not the number.
    tabTo(u"EQUIPE(3)"_s);
    press(Qt::Key_Space);
    ASSERT_TRUE(onScreen(ids::console::ListeDesJoueurs));
    const QStringList squad = tabRound(&view);
    EXPECT_TRUE(squad.contains(u"NOMJOUEUR(1)"_s));
    EXPECT_TRUE(squad.contains(u"NOMJOUEUR(2)"_s));
    for (const QString &s : squad)
        EXPECT_FALSE(s.startsWith(u"joueurnum"_s)) << s.toStdString();
}

Rgb rgbAt(const QImage &image, QPoint at) {
    // Drops the alpha byte, so that 0xFF112233 reads as 0x112233 and colours compare by red, green
    // and blue alone.
    return image.pixel(at) & 0xFFFFFF;
}

// The colour most of the area shows.
Rgb mostOf(const QImage &image, const QRegion &area) {
    QHash<Rgb, int> count;
    // The rectangles of a QRegion do not overlap, so no pixel is counted twice, even in a band
    // with a hole in it. Pixels outside the image are ignored.
    for (const QRect &r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.rect().contains(x, y))
                    ++count[rgbAt(image, {x, y})];
    // Black is returned when no pixel was counted. On a tie the first colour met in the hash wins,
    // and that order is not fixed, so the area should have one clearly dominant colour.
    Rgb best = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The ring around the focused control: outside it, at 3:1 against what lies around and against
// the control's own face, and the control itself drawn as it is without the focus.
void expectRingAround(QWidget *view, QWidget *w, bool ownLook, const QString &file) {
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_TRUE(w->isVisible());
    w->setFocus(Qt::TabFocusReason);
    // The ring is a widget of its own, found by object name in the window, and not something the
    // control paints.
    QWidget *ring = view->findChild<QWidget *>(u"golaziumFocusRing"_s);
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->isVisible());
    const QImage focused = view->grab().toImage();
    // The same ring widget must hide once the focus is gone, or the second grab would not show the
    // plain window.
    w->clearFocus();
    EXPECT_FALSE(ring->isVisible());
    const QImage plain = view->grab().toImage();
    // The control's rectangle in window coordinates. It indexes the pixels of both grabs directly,
    // which holds at a device pixel ratio of 1.
    const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
    // A frame three pixels wide round the control, cut to the window, with the control taken out.
    // A control of 100 x 20 at (10, 10) gives the area of 106 x 26 at (7, 7) less the control.
    const QRegion band = QRegion(r.adjusted(-3, -3, 3, 3).intersected(view->rect())).subtracted(r);
    const Rgb around = mostOf(plain, band);
    const Rgb face = mostOf(plain, r);
    // Sampled three pixels out, at the outer edge of the band, against the surroundings. The
    // control must lie at least three pixels from the window's left and top edges for these points
    // to fall inside the grab.
    for (const QPoint outer : {QPoint(r.left() - 3, r.center().y()), QPoint(r.center().x(), r.top() - 3)})
        EXPECT_GE(contrast::ratio(rgbAt(focused, outer), around), 3.0);
    // Sampled on the pixel touching the control, against its face. The two edges are measured
    // apart, so the ring may use a different colour for each.
    for (const QPoint inner : {QPoint(r.left() - 1, r.center().y()), QPoint(r.center().x(), r.top() - 1)})
        EXPECT_GE(contrast::ratio(rgbAt(focused, inner), face), 3.0);
    // Requires the control's pixels to be identical in both grabs. Callers pass false for the
    // option and the check box, which are left out of this comparison.
    if (ownLook) {
        EXPECT_EQ(focused.copy(r), plain.copy(r)) << "the mark crosses the control";
    }
    // Pictures are written only when the variable names a directory. The margin of 12 on each side
    // adds 24 to both dimensions before the enlargement: a control of 100 x 20 is saved as 496 x
    // 176.
    if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty())
        focused.copy(r.adjusted(-12, -12, 12, 12))
            .scaled((r.size() + QSize(24, 24)) * 4)
            .save(dir + u'/' + file);
    // clearFocus() left no widget with the focus, and callers press keys next, so the control gets
    // it back.
    w->setFocus(Qt::OtherFocusReason);
}

TEST_F(ConsoleKeys, TheFocusRingReadsOnEveryKindOfControl) {
    expectRingAround(&view, view.control(u"LANCEMENT"_s), true, u"ring-menu-entry.png"_s);
    expectRingAround(&view, view.control(u"IMP"_s), true, u"ring-picture.png"_s);
    tabTo(u"LANCEMENT"_s);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    // Return takes the player the list opened on, and the frame with the kinds of goal appears.
    press(Qt::Key_Return);
    ASSERT_TRUE(onScreen(ids::console::Framebuteur));
    expectRingAround(&view, view.control(u"Options"_s, 1), false, u"ring-option.png"_s);
    // Accepts the focused option, which closes the frame and leaves the goal on the board for the
    // club and count checks.
    press(Qt::Key_Space);
    expectRingAround(&view, view.control(u"EQUIPE"_s, 1), true, u"ring-club.png"_s);
    expectRingAround(&view, view.control(u"BUT"_s, 1), true, u"ring-count.png"_s);
    // The last ring check left the focus on the count. It must be on the club for Space to score
    // again and open the list of players.
    view.control(u"EQUIPE"_s, 1)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(onScreen(ids::console::ListeDesJoueurs));
    expectRingAround(&view, view.control(u"NOMJOUEUR"_s, 2), true, u"ring-player.png"_s);
}

// Each screen as it opens: where the keyboard is, and how many stops Tab goes round.
class ScreenKeys : public ::testing::Test {
protected:
    ScreenKeys() : season(test::TempSeason::shipped()) { test::playViewsSeason(season); }
    test::TempSeason season;
    test::FakeServices services;
};

TEST_F(ScreenKeys, TheCupsCheckBoxesShowTheRing) {
    // The model refers to the season's store and the services, and the view to the model. Declared
    // in this order, the view is destroyed first and the fixture's members last.
    std::unique_ptr<Screen> model = screens::make(u"EUROPE"_s, season.store(), services);
    ScreenView view(*model, services);
    view.show();
    model->open();
    view.sync();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The click comes before the search because the search accepts visible boxes only, and
    // findChildren() also returns hidden ones.
    QTest::mouseClick(view.control(u"Intertoto"_s), Qt::LeftButton);
    QCheckBox *box = nullptr;
    for (QCheckBox *b : view.findChildren<QCheckBox *>())
        if (!box && b->isVisible())
            box = b;
    ASSERT_NE(box, nullptr);
    expectRingAround(&view, box, false, u"ring-check-box.png"_s);
}

// Buttons that read alike, or read as signs, are named with what they do.
TEST_F(ScreenKeys, AlikeButtonsAreNamedWithTheirContext) {
    struct Row {
        QString screen, control, name;
    };
    const QList<Row> rows = {
        {u"GENERAL"_s, u"CLASSDOMEXT"_s, u"Domicile / Extérieur, classement général"_s},
        {u"GENERAL"_s, u"ATTDOMEXT"_s, u"Domicile / Extérieur, classement des attaques"_s},
        {u"GENERAL"_s, u"DEFDOMEXT"_s, u"Domicile / Extérieur, classement des défenses"_s},
        {u"GENERAL"_s, u"VICDOMEXT"_s, u"Domicile / Extérieur, classement aux victoires"_s},
        {u"GENERAL"_s, u"MOINS"_s, u"Journée précédente"_s},
        {u"GENERAL"_s, u"PLUS"_s, u"Journée suivante"_s},
    };
    // Each row builds its own model and view, so nothing done on one screen carries over to the
    // next.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.control.toStdString());
        std::unique_ptr<Screen> model = screens::make(row.screen, season.store(), services);
        ScreenView view(*model, services);
        view.show();
        model->open();
        view.sync();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(view.control(row.control));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), row.name);
    }
}

TEST_F(ScreenKeys, EachScreenOpensOnACommandThatNeitherPrintsNorWrites) {
    struct Row {
        QString screen;
        QString firstFocus;
        // The exact length of tabRound(), so adding or removing a Tab stop on a screen means
        // updating its row.
        int stops;
    };
    const QList<Row> rows = {
        {u"DEMARRE"_s, u"AVANCER"_s, 20},
        {u"GENERAL"_s, u"CLASSDOMEXT"_s, 22}, // the ranking shown is greyed
        {u"CLASSE"_s, u"MENU"_s, 6},
        {u"TABSCORES"_s, u"MENU"_s, 4},
        {u"SCORES"_s, u"MENU"_s, 6},
        {u"VOIR"_s, u"MOINS"_s, 40},
        {u"INFOS"_s, u"club(1)"_s, 58},
        {u"JOUEURS"_s, u"club(1)"_s, 53},
        {u"EUROPE"_s, u"champion"_s, 9},
        {u"SAISON"_s, u"JOURNEE"_s, 356},
        {u"MODIFIER"_s, u"EQUIPE(1)"_s, 47},
        // Nothing to play: only the commands that record, print or minimise, so the window.
        {u"REPORTER"_s, u"REPORTER"_s, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.screen.toStdString());
        std::unique_ptr<Screen> model = screens::make(row.screen, season.store(), services);
        ASSERT_NE(model, nullptr);
        ScreenView view(*model, services);
        view.show();
        model->open();
        model->shown();
        view.sync();
        // Forgets whatever opening the screen recorded, so the last check of the row covers only
        // what follows, the walk with Tab included.
        services.clear();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        // Read before tabRound() moves the focus. For REPORTER this is the window itself, which
        // the round leaves with a first Tab and does not count among its 3 stops.
        const QString first = focusedIn(&view);
        EXPECT_EQ(first, row.firstFocus);
        for (const QString &never : {u"IMP"_s, u"MINIMISER"_s, u"QUITTER"_s})
            EXPECT_NE(first, never);
        const QStringList stops = tabRound(&view);
        std::cout << row.screen.toStdString() << ": " << first.toStdString() << ", " << stops.size()
                  << " stops\n";
        EXPECT_EQ(stops.size(), row.stops) << stops.join(u' ').toStdString();
        EXPECT_TRUE(services.printed.isEmpty());
    }
}

} // namespace
} // namespace golazium
