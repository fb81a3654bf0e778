// The binder's typed-answer and list controls by keyboard, on a small screen of their own: Tab
// reaches them, Return and keypad Enter hand the text over, Space, Return and keypad Enter give
// the current row; a panel without a click is text, not a Tab stop.
#include "accesstable.h"

#include "shell/layoutbuilder.h"
#include "shell/screen.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// Four controls stacked from top to bottom cover what the keyboard can meet: a panel without an
// action, a text entry, a list and a command. EntryScreen takes this table and routes the answers
// into its own members, and the BinderKeys fixture puts that screen into a real view, so the tests
// press keys on widgets and read the result from the screen. The table is built once, on the first
// call, and then shared by reference.
const LayoutTable &entryLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        b.add(u"TITRE"_s, 0, ControlKind::Panel, {}, 0, 0, 3000, 400, u"SAISIE"_s);
        auto &name = b.add(u"NOM"_s, 0, ControlKind::TextEntry, {}, 0, 450, 3000, 400);
        name.action = u"Nom du club"_s;
        auto &rows = b.add(u"LIGNES"_s, 0, ControlKind::List, {}, 0, 900, 3000, 1500, u"UN\nDEUX\nTROIS"_s);
        rows.action = u"Matchs"_s;
        b.add(u"OK"_s, 0, ControlKind::Command, {}, 0, 2450, 1500, 400, u"OK"_s);
        return b.table;
    }();
    return table;
}

class EntryScreen : public Screen {
public:
    EntryScreen(const SeasonStore &store, DesktopServices &services)
        : Screen(store, services, u"ESSAI"_s, entryLayout(), 3100, 3000) {
        // An edit arrives with its text while the list and the command arrive with an index, so
        // the entry is routed through routeEdit and the others through route.
        routeEdit(u"NOM"_s, [this](int, const QString &text) { typed.append(text); });
        route(u"LIGNES"_s, [this](int row) { rows.append(row); });
        route(u"OK"_s, [this](int) { ++oks; });
    }
    QStringList typed;
    QList<int> rows;
    int oks = 0;
};

class BinderKeys : public ::testing::Test {
protected:
    BinderKeys()
        : season(test::TempSeason::shipped()), screen(season.store(), services), view(screen, services) {
        view.show();
        view.activateWindow();
        // Key events and focusWidget() depend on an active window, so the fixture waits for
        // activation before a test sends its first Tab.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void tabTo(const QString &key) {
        // Nothing is pressed if the control already has the focus. Ten presses bound the loop, so
        // a control that Tab cannot reach ends in the failure below and not in an endless round.
        for (int i = 0; i < 10 && (!focus() || focus()->objectName() != key); ++i)
            QTest::keyClick(focus() ? focus() : &view, Qt::Key_Tab);
        ASSERT_TRUE(focus() && focus()->objectName() == key) << key.toStdString();
    }

    test::TempSeason season;
    test::FakeServices services;
    EntryScreen screen;
    ScreenView view;
};

TEST_F(BinderKeys, EntriesAndListsAnswerTheKeyboard) {
    tabTo(u"NOM"_s);
    QTest::keyClicks(focus(), u"NANTES"_s);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(screen.typed, QStringList{u"NANTES"_s});

    tabTo(u"LIGNES"_s);
    auto *list = qobject_cast<QListWidget *>(focus());
    ASSERT_NE(list, nullptr);
    // Rows are handed over counting from 1: Space gives 1, then a Down before Return gives 2 and
    // another before keypad Enter gives 3.
    QTest::keyClick(list, Qt::Key_Space); // the first row is current on arrival
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(screen.rows, (QList<int>{1, 2, 3}));

    tabTo(u"OK"_s);
    QTest::keyClick(focus(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(screen.oks, 1);
}

TEST_F(BinderKeys, EachControlAsAScreenReaderMeetsIt) {
    using A = QAccessible;
    // None of the four controls is expected to have a description, and the list takes its name
    // from its action, "Matchs", not from its rows.
    const auto none = test::fixed(QString());
    test::expectAccessTable(view, screen,
                            {
                                {u"TITRE"_s, A::StaticText, false, test::fixed(u"SAISIE"_s), none},
                                {u"NOM"_s, A::EditableText, true, test::fixed(u"Nom du club"_s), none},
                                {u"LIGNES"_s, A::List, true, test::fixed(u"Matchs"_s), none},
                                {u"OK"_s, A::Button, true, test::fixed(u"OK"_s), none},
                            });
}

} // namespace
} // namespace golazium
