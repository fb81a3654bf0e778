// A screen reader's "Toggle" on a check box or an option button is a click: the model hears it
// and decides the state, as it does for the pointer and the keyboard.
#include "console/consoleids.h"
#include "consolescreen.h"

#include "shell/layoutbuilder.h"
#include "shell/screen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

inline constexpr ControlId CASE{u"CASE"};
inline constexpr ControlId CHOIX{u"CHOIX"};

const LayoutTable &boxesLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        b.add(u"CASE"_s, 0, ControlKind::Check, {}, 0, 0, 3000, 400, u"Son"_s);
        b.add(u"FIGE"_s, 0, ControlKind::Check, {}, 0, 450, 3000, 400, u"Verrouillé"_s);
        b.add(u"CADRE"_s, 0, ControlKind::Container, {}, 0, 900, 3000, 900);
        b.add(u"CHOIX"_s, 1, ControlKind::Option, u"CADRE"_s, 0, 0, 3000, 400, u"Tête"_s);
        b.add(u"CHOIX"_s, 2, ControlKind::Option, u"CADRE"_s, 0, 450, 3000, 400, u"Penalty"_s);
        return b.table;
    }();
    return table;
}

// CASE flips on every click, FIGE hears its clicks and stays as it is, CHOIX picks one of two.
class BoxesScreen : public Screen {
public:
    BoxesScreen(const SeasonStore &store, DesktopServices &services)
        : Screen(store, services, u"ESSAI"_s, boxesLayout(), 3100, 2000) {
        route(u"CASE"_s, [this](int) {
            clicks.append(u"CASE"_s);
            c(CASE).checked = !c(CASE).checked;
        });
        route(u"FIGE"_s, [this](int) { clicks.append(u"FIGE"_s); });
        route(u"CHOIX"_s, [this](int i) {
            clicks.append(u"CHOIX"_s + QString::number(i));
            for (int k = 1; k <= 2; ++k)
                c(CHOIX, k).checked = k == i;
        });
    }
    QStringList clicks;
};

QAccessibleActionInterface *actionsOf(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->actionInterface() : nullptr;
}

// Presses the box the way a screen reader does: through its Toggle action.
void toggle(QWidget *w) {
    QAccessibleActionInterface *actions = actionsOf(w);
    ASSERT_NE(actions, nullptr) << w->objectName().toStdString();
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        << w->objectName().toStdString();
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

class ToggleAction : public ::testing::Test {
protected:
    ToggleAction()
        : season(test::TempSeason::shipped()), screen(season.store(), services), view(screen, services) {
        view.show();
        view.sync();
    }
    QAbstractButton *box(const QString &name, int index = 0) {
        return qobject_cast<QAbstractButton *>(view.control(name, index));
    }

    test::TempSeason season;
    test::FakeServices services;
    BoxesScreen screen;
    ScreenView view;
};

TEST_F(ToggleAction, ReachesTheModelAsAClickAndShowsWhatTheModelDecides) {
    struct Step {
        const char *what;
        QString name;
        int index;
        QStringList clicks; // heard by the model so far
        bool caseOn, figeOn, firstOn, secondOn;
    };
    const Step steps[] = {
        {"tick", u"CASE"_s, 0, {u"CASE"_s}, true, false, false, false},
        {"untick", u"CASE"_s, 0, {u"CASE"_s, u"CASE"_s}, false, false, false, false},
        {"refused by the model", u"FIGE"_s, 0, {u"CASE"_s, u"CASE"_s, u"FIGE"_s}, false, false, false, false},
        {"first option",
         u"CHOIX"_s,
         1,
         {u"CASE"_s, u"CASE"_s, u"FIGE"_s, u"CHOIX1"_s},
         false,
         false,
         true,
         false},
        {"second option",
         u"CHOIX"_s,
         2,
         {u"CASE"_s, u"CASE"_s, u"FIGE"_s, u"CHOIX1"_s, u"CHOIX2"_s},
         false,
         false,
         false,
         true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        toggle(box(s.name, s.index));
        EXPECT_EQ(screen.clicks, s.clicks);
        EXPECT_EQ(box(u"CASE"_s)->isChecked(), s.caseOn);
        EXPECT_EQ(box(u"FIGE"_s)->isChecked(), s.figeOn);
        EXPECT_EQ(box(u"CHOIX"_s, 1)->isChecked(), s.firstOn);
        EXPECT_EQ(box(u"CHOIX"_s, 2)->isChecked(), s.secondOn);
        EXPECT_EQ(screen.controls()(CASE).checked, s.caseOn);
    }
}

// On the console: toggling a postponement box opens its reasons, as the click does.
using ConsoleToggle = test::ConsoleScreen;

TEST_F(ConsoleToggle, APostponementBoxToggledOpensItsReasons) {
    clickOn(ids::console::MATCH_REPORTES);
    ASSERT_TRUE(onScreen(ids::console::REPORTE));
    toggle(button(ids::console::REPORT, 3));
    EXPECT_TRUE(onScreen(ids::console::raisreport));
    clickOn(ids::console::resrep, 1);
    EXPECT_TRUE(button(ids::console::REPORT, 3)->isChecked());
    EXPECT_EQ(season.season().readPostponedList().entries.size(), 1);
}

} // namespace
} // namespace golazium
