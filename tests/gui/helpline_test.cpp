// The help line on real widgets: it follows the pointer onto controls, containers and the window
// background, it is announced to assistive technology, and every text fits it; the scorer entry
// reads at 1x.
#include "accesstable.h"
#include "console/consoleids.h"
#include "consolescreen.h"

#include "screens/registry.h"
#include "shell/contrast.h"

#include <QAccessible>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

class HelpLine : public test::ConsoleScreen {
protected:
    QString help() const { return console.controls()(ids::console::Message).caption; }
    void pointAt(const QString &name, int index = 0, QPoint at = {}) {
        QWidget *w = view.control(name, index);
        ASSERT_TRUE(w && w->isVisible()) << name.toStdString();
        QTest::mouseMove(w, at.isNull() ? w->rect().center() : at);
    }
    ControlWidget *widget(const QString &name, int index = 0) {
        return qobject_cast<ControlWidget *>(view.control(name, index));
    }
};

TEST_F(HelpLine, FollowsThePointerOntoContainersAndTheBackground) {
    pointAt(u"LANCEMENT"_s);
    EXPECT_EQ(help(), u"Pour lancer la journée n° 1"_s);
    // Back onto the menu's own area, around its entries: the line empties.
    pointAt(u"Menu"_s, 0, QPoint(3, 3));
    EXPECT_EQ(help(), QString());
    pointAt(u"IMP"_s);
    EXPECT_EQ(help(), u"Imprimer l'écran actuel"_s);
    // Onto the window between the two columns.
    const QRect menu = view.control(u"Menu"_s)->geometry();
    QTest::mouseMove(&view, QPoint(menu.right() + 1, menu.center().y()));
    EXPECT_EQ(help(), QString());
    // A control the help table does not list leaves the line alone.
    pointAt(u"config"_s);
    clickOn(ids::console::config);
    pointAt(u"Couleurs"_s);
    EXPECT_EQ(help(), u"Pour configurer les paramètres de Golazium"_s);
}

// The line is a status bar whose name is its text, kept current as the pointer moves (not only
// after clicks); the change events themselves reach assistive technology only when one listens,
// which the offscreen platform never does: tools/atspi_check.py shows them under a real bus.
TEST_F(HelpLine, SpeaksItsTextAsThePointerMoves) {
    QObject *line = view.control(u"Message"_s);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StatusBar);
    EXPECT_EQ(a->text(QAccessible::Description), u"Zone de messages"_s);
    for (const auto &[control, spoken] :
         {std::pair{u"LANCEMENT"_s, u"Pour lancer la journée n° 1"_s},
          std::pair{u"IMP"_s, u"Imprimer l'écran actuel"_s}, std::pair{u"Menu"_s, QString()}}) {
        pointAt(control, 0, control == u"Menu"_s ? QPoint(3, 3) : QPoint());
        EXPECT_EQ(a->text(QAccessible::Name), spoken);
        ASSERT_NE(a->textInterface(), nullptr);
        EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), spoken);
    }
    // The stored caption spells the word out: read as a word.
    console.controls()(ids::console::Message).caption = u"M E S S A G E S"_s;
    view.sync(false);
    EXPECT_EQ(a->text(QAccessible::Name), u"Messages"_s);
}

// Every text the line can show, whole, on one line or two, the words as they are.
TEST_F(HelpLine, EveryHelpTextFitsTheLine) {
    QStringList texts;
    const auto collect = [&] {
        for (const LayoutEntry &e : console.layout())
            if (const QString t = console.hoverText(e.name, e.index); !t.isEmpty() && !texts.contains(t))
                texts.append(t);
    };
    collect();
    clickOn(ids::console::LANCEMENT);
    collect();
    clickOn(ids::console::EQUIPE, 11);
    collect();
    // The longest forms: two-digit match days.
    texts << u"Uniquement si matchs Avancés de la journée n° 34"_s
          << u"Uniquement si matchs Reportés de la journée n° 34"_s
          << u"Golazium relancera la journée n ° 34"_s
          << u"Pour certains c'est la fête, mais les autres ? ? ?"_s;
    ControlWidget *line = widget(u"Message"_s);
    for (const QString &t : texts) {
        console.controls()(ids::console::Message).caption = t;
        view.sync(false);
        const FittedCaption fitted = line->fittedCaption();
        EXPECT_TRUE(fitted.fits) << t.toStdString();
        EXPECT_EQ(line->text(), t);
    }
}

TEST_F(HelpLine, EveryCaptionOnTheMenusFits) {
    for (const QString &panel : {u"Menu"_s, u"STATS"_s, u"AIDES"_s, u"CONFIGURATION"_s, u"initge"_s, u"DIV"_s,
                                 u"modifications"_s, u"LISEZMOI"_s}) {
        for (QWidget *w : view.control(panel)->findChildren<QWidget *>()) {
            auto *cw = qobject_cast<ControlWidget *>(w);
            if (cw && !cw->text().isEmpty()) {
                EXPECT_TRUE(cw->fittedCaption().fits) << cw->objectName().toStdString();
            }
        }
    }
}

// The squads of all eighteen clubs: every name at 8 points at least, none cut; the goal kinds
// at 4.5:1 at least.
TEST_F(HelpLine, TheScorerEntryReadsAtOneToOne) {
    clickOn(ids::console::LANCEMENT);
    for (int k = 1; k <= 9; ++k) {
        clickOn(ids::console::EQUIPE, 2 * k - 1);
        for (int slot = 1; slot <= 60; ++slot) {
            ControlWidget *name = widget(u"NOMJOUEUR"_s, slot);
            const FittedCaption fitted = name->fittedCaption();
            EXPECT_GE(fitted.font.pointSizeF(), 8.0) << name->text().toStdString();
            EXPECT_TRUE(fitted.fits) << name->text().toStdString();
        }
        clickOn(ids::console::NOMJOUEUR, 2);
        for (int i = 1; i <= 10; ++i) {
            QWidget *kind = view.control(u"Options"_s, i);
            if (!kind->isEnabled())
                continue;
            const QPalette &p = kind->palette();
            const Rgb text = p.color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFF;
            const Rgb back = p.color(QPalette::Active, QPalette::Window).rgb() & 0xFFFFFF;
            EXPECT_GE(contrast::ratio(text, back), contrast::kSmallText) << i;
            EXPECT_GE(kind->font().pointSizeF(), 7.0) << i;
        }
        clickOn(ids::console::annulbuteur2);
    }
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// Every screen with a status bar names it by its word when it opens, whatever its stored caption
// spells out; the other screens have none.
TEST(StatusBar, EveryScreenNamesItsStatusBarAsAWord) {
    const QMap<QString, QString> named = {
        {u"DEMARRE"_s, u"Messages"_s}, {u"EUROPE"_s, u"Messages"_s}, {u"BUTEURS"_s, u"Messages"_s}};
    for (const QString &name : test::everyScreen()) {
        SCOPED_TRACE(name.toStdString());
        test::TempSeason season = test::TempSeason::shipped();
        test::FakeServices services;
        std::unique_ptr<Screen> screen = screens::make(name, season.store(), services);
        ASSERT_NE(screen, nullptr);
        ScreenView view(*screen, services);
        view.show();
        screen->open();
        view.sync();
        const QString line = screen->helpLine();
        if (!named.contains(name)) {
            EXPECT_EQ(line, QString());
            continue;
        }
        ASSERT_FALSE(line.isEmpty());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(view.control(line, 0));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::StatusBar);
        EXPECT_EQ(a->text(QAccessible::Name), named.value(name));
    }
}

} // namespace
} // namespace golazium
