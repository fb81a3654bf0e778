// The console builds a panel that opens hidden only when it first shows: the keyboard must not
// tell. The same roads run on a console that builds every panel at the start, and both must give
// the same focus moves, the same Tab chain and the same controls on screen.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

class EagerConsole : public ConsoleModel {
public:
    using ConsoleModel::ConsoleModel;
    bool buildsHiddenPanelsWhenShown() const override { return false; }
};

// One console on its widgets, built late or all at once.
struct Console {
    explicit Console(bool eager)
        : season(test::TempSeason::shipped()),
          model(eager ? std::make_unique<EagerConsole>(season.store(), services)
                      : std::make_unique<ConsoleModel>(season.store(), services)),
          view(*model, services) {
        view.show();
        model->start();
        view.sync();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    QString focused() const {
        const QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The layout's controls in the order of the Tab chain, as far as they are built.
    QStringList chain() const {
        QSet<QString> keys;
        for (const LayoutEntry &e : model->layout())
            keys.insert(controlKey(e.name, e.index));
        QStringList order;
        for (const QWidget *w = view.nextInFocusChain(); w && w != &view; w = w->nextInFocusChain())
            if (keys.contains(w->objectName()))
                order.append(w->objectName());
        return order;
    }
    QStringList shownControls() const {
        QStringList on;
        for (const LayoutEntry &e : model->layout())
            if (const QWidget *w = view.findChild<QWidget *>(controlKey(e.name, e.index));
                w && w->isVisible())
                on.append(w->objectName());
        return on;
    }

    test::TempSeason season;
    test::FakeServices services;
    std::unique_ptr<ConsoleModel> model;
    ScreenView view;
};

struct Step {
    ControlId control;
    int index = 0;
};

// What the user meets along a road: after each click, where the focus is, the Tab stops met by
// Tab then Shift+Tab around the screen, and what is on screen.
QStringList walk(Console &c, const QList<Step> &road) {
    QStringList seen;
    for (const Step &s : road) {
        QWidget *w = c.view.control(s.control.toString(), s.index);
        if (!w || !w->isVisible()) {
            ADD_FAILURE() << controlKey(s.control, s.index).toStdString() << " is not on screen";
            return seen;
        }
        QTest::mouseClick(w, Qt::LeftButton);
        seen.append(u"after "_s + controlKey(s.control, s.index) + u": "_s + c.focused());
        for (const Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
            QStringList stops;
            for (int i = 0; i < 70; ++i) {
                QWidget *f = QApplication::focusWidget();
                if (!f)
                    break;
                QTest::keyClick(f, Qt::Key_Tab, m);
                stops.append(c.focused());
            }
            seen.append(stops.join(u' '));
        }
        seen.append(c.shownControls().join(u' '));
    }
    return seen;
}

TEST(ConsoleLatePanels, TheKeyboardMeetsWhatAConsoleBuiltAtOnceOffers) {
    const QList<Step> road = {
        {id::Statistiques}, {id::RETSTATS},    {id::config}, {id::INITIALISATION},
        {id::retourinitge}, {id::RETCONFIG},   {id::AIDE},   {id::ChargeLisezMoi},
        {id::LISEZMOI},     {id::RETOURAIDES}, {id::DIVERS}, {id::RETOURDIVERS},
        {id::LANCEMENT},    {id::EQUIPE, 11},
    };
    QStringList late, eager;
    {
        Console c(false);
        late = walk(c, road);
    }
    {
        Console c(true);
        eager = walk(c, road);
    }
    ASSERT_EQ(late.size(), eager.size());
    for (qsizetype i = 0; i < late.size(); ++i)
        EXPECT_EQ(late[i].toStdString(), eager[i].toStdString()) << "line " << i;
}

// Panels built in any order (the last declared first, one inside another before its container)
// take their place in the Tab chain as if built at the start.
TEST(ConsoleLatePanels, PanelsBuiltInAnyOrderKeepTheChainOfTheLayout) {
    Console eager(true);
    Console late(false);
    // Hidden panels wait: the idle console holds far fewer widgets.
    EXPECT_LT(late.view.findChildren<QWidget *>().size(), eager.view.findChildren<QWidget *>().size() / 2);
    EXPECT_EQ(late.view.findChild<QWidget *>(controlKey(id::indices, 0)), nullptr);

    QStringList waiting;
    for (const LayoutEntry &e : late.model->layout())
        if (e.kind == ControlKind::Container && !late.model->controls().find(e.name, e.index)->visible)
            waiting.prepend(controlKey(e.name, e.index));
    ASSERT_GT(waiting.size(), 3);
    for (const QString &key : waiting) {
        const qsizetype open = key.indexOf(u'(');
        const QWidget *panel = open < 0
                                   ? late.view.control(key)
                                   : late.view.control(key.left(open), key.mid(open + 1).chopped(1).toInt());
        ASSERT_NE(panel, nullptr) << key.toStdString();
    }
    EXPECT_EQ(late.chain(), eager.chain());
}

} // namespace
} // namespace golazium
