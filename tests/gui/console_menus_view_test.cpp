// The console's menus and scorer entry on real widgets: clicks on entries reach the model and
// the panels the model shows are the ones on screen.
#include "console/consoleids.h"
#include "consolescreen.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

const QString kNotice = u"Travaux en cours : Ce module serra disponible dans une prochaine version."_s;

using ConsoleMenusView = test::ConsoleScreen;

TEST_F(ConsoleMenusView, SubMenuEntriesOpenAndLeaveTheirPanels) {
    clickOn(id::Statistiques);
    EXPECT_TRUE(onScreen(id::STATS));
    EXPECT_FALSE(onScreen(id::Menu));
    EXPECT_EQ(shown(id::indices), u"Les indices"_s);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    clickOn(id::RETSTATS);
    EXPECT_TRUE(onScreen(id::Menu));
    EXPECT_FALSE(onScreen(id::STATS));

    // The read-me leads back to the help sub-menu, also by a click on its text.
    clickOn(id::AIDE);
    clickOn(id::ChargeLisezMoi);
    EXPECT_TRUE(onScreen(id::LISEZMOI));
    EXPECT_FALSE(onScreen(id::AIDES));
    snapshot(u"console-readme.png"_s);
    clickOn(id::LISEZMOI);
    EXPECT_TRUE(onScreen(id::AIDES));
    EXPECT_FALSE(onScreen(id::Menu));
}

TEST_F(ConsoleMenusView, APlaceholderEntryAnswersTheNoticeAndStaysPut) {
    clickOn(id::DIVERS);
    services.clear();
    clickOn(id::JournalDesSaisies);
    ASSERT_EQ(services.messageTexts(), QStringList{kNotice});
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_TRUE(onScreen(id::DIV));
    EXPECT_FALSE(onScreen(id::Menu));
}

TEST_F(ConsoleMenusView, EveryMenuPanelFitsTheMenuArea) {
    const QRect area = view.control(id::Menu.toString())->geometry();
    struct Road {
        QList<ControlId> clicks; // from the main menu to the panel
        ControlId panel;
        QList<ControlId> back; // from the panel to the main menu
    };
    const QList<Road> roads = {
        {{id::Modif}, id::modifications, {id::RETMOD}},
        {{id::Statistiques}, id::STATS, {id::RETSTATS}},
        {{id::config}, id::CONFIGURATION, {id::RETCONFIG}},
        {{id::config, id::INITIALISATION, id::ResolAffichage}, id::initge, {id::retourinitge, id::RETCONFIG}},
        {{id::AIDE}, id::AIDES, {id::RETOURAIDES}},
        {{id::DIVERS}, id::DIV, {id::RETOURDIVERS}},
        {{}, id::Menu, {}},
    };
    for (const Road &road : roads) {
        const QString panel = road.panel.toString();
        for (const ControlId c : road.clicks)
            clickOn(c);
        QWidget *p = view.control(panel);
        ASSERT_TRUE(p->isVisible()) << panel.toStdString();
        EXPECT_EQ(p->geometry(), area) << panel.toStdString();
        // Every control of the panel lies inside it and none covers another.
        QList<QWidget *> shown;
        for (QWidget *w : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shown.append(w);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const std::string a = shown[i]->objectName().toStdString();
            EXPECT_TRUE(p->rect().contains(shown[i]->geometry())) << a;
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << a << " / " << shown[j]->objectName().toStdString();
        }
        snapshot(u"console-menu-"_s + panel + u".png"_s);
        for (const ControlId c : road.back)
            clickOn(c);
        ASSERT_TRUE(onScreen(id::Menu)) << panel.toStdString();
    }
}

TEST_F(ConsoleMenusView, TheScorerEntryShowsBothSquads) {
    clickOn(id::LANCEMENT);
    clickOn(id::EQUIPE, 11); // CHATEAUROUX - TOULOUSE: club 18 plays away
    ASSERT_TRUE(onScreen(id::ListeDesJoueurs));
    EXPECT_EQ(shown(id::NOMJOUEUR, 31), u"PIERRE-YVES QUEROUQUIN"_s);
    snapshot(u"console-scorer-open.png"_s);
    clickOn(id::NOMJOUEUR, 33); // an away player for a home goal: own goal
    EXPECT_TRUE(onScreen(id::csc2));
    EXPECT_TRUE(onScreen(id::annulbuteur2));
    EXPECT_FALSE(view.control(id::Options.toString(), 1)->isEnabled());
    EXPECT_TRUE(view.control(id::Options.toString(), 2)->isEnabled());
    snapshot(u"console-scorer-own-goal.png"_s);
    // The second cancel button rides with the chosen name and never lands on the goal kinds.
    for (int slot : {1, 15, 16, 30, 31, 45, 46, 49}) {
        if (!view.control(id::NOMJOUEUR.toString(), slot)->isEnabled())
            continue;
        clickOn(id::NOMJOUEUR, slot);
        const QRect cancel = view.control(id::annulbuteur2.toString())->geometry();
        EXPECT_FALSE(cancel.intersects(view.control(id::Framebuteur.toString())->geometry())) << slot;
        EXPECT_EQ(cancel.bottom() + 1, view.control(id::NOMJOUEUR.toString(), slot)->geometry().top())
            << slot;
    }
    snapshot(u"console-scorer-lower-half.png"_s);
    clickOn(id::annulbuteur2);
    EXPECT_FALSE(onScreen(id::ListeDesJoueurs));
    EXPECT_TRUE(onScreen(id::TableauClassement));
}

} // namespace
} // namespace golazium
