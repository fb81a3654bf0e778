// The console's menus and scorer entry on real widgets: clicks on entries reach the model and
// the panels the model shows are the ones on screen.
#include "console/consoleids.h"
#include "consolescreen.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace ids = golazium::console::ids;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

const QString kNotice = u"Travaux en cours : Ce module serra disponible dans une prochaine version."_s;

using ConsoleMenusView = test::ConsoleScreen;

TEST_F(ConsoleMenusView, SubMenuEntriesOpenAndLeaveTheirPanels) {
    clickOn(ids::Statistiques);
    EXPECT_TRUE(onScreen(ids::STATS));
    EXPECT_FALSE(onScreen(ids::Menu));
    EXPECT_EQ(shown(ids::indices), u"Les indices"_s);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    clickOn(ids::RETSTATS);
    EXPECT_TRUE(onScreen(ids::Menu));
    EXPECT_FALSE(onScreen(ids::STATS));

    // The read-me leads back to the help sub-menu, also by a click on its text.
    clickOn(ids::AIDE);
    clickOn(ids::ChargeLisezMoi);
    EXPECT_TRUE(onScreen(ids::LISEZMOI));
    EXPECT_FALSE(onScreen(ids::AIDES));
    snapshot(u"console-readme.png"_s);
    clickOn(ids::LISEZMOI);
    EXPECT_TRUE(onScreen(ids::AIDES));
    EXPECT_FALSE(onScreen(ids::Menu));
}

TEST_F(ConsoleMenusView, APlaceholderEntryAnswersTheNoticeAndStaysPut) {
    clickOn(ids::DIVERS);
    services.clear();
    clickOn(ids::Demande);
    ASSERT_EQ(services.messageTexts(), QStringList{kNotice});
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_TRUE(onScreen(ids::DIV));
    EXPECT_FALSE(onScreen(ids::Menu));
}

TEST_F(ConsoleMenusView, EveryMenuPanelFitsTheMenuArea) {
    const QRect area = view.control(ids::Menu.toString())->geometry();
    struct Road {
        QStringList clicks; // from the main menu to the panel
        QString panel;
        QStringList back; // from the panel to the main menu
    };
    const QList<Road> roads = {
        {{u"Modif"_s}, u"modifications"_s, {u"RETMOD"_s}},
        {{u"Statistiques"_s}, u"STATS"_s, {u"RETSTATS"_s}},
        {{u"config"_s}, u"CONFIGURATION"_s, {u"RETCONFIG"_s}},
        {{u"config"_s, u"INITIALISATION"_s, u"RésolAffichage"_s},
         u"initge"_s,
         {u"retourinitge"_s, u"RETCONFIG"_s}},
        {{u"AIDE"_s}, u"AIDES"_s, {u"RETOURAIDES"_s}},
        {{u"DIVERS"_s}, u"DIV"_s, {u"RETOURDIVERS"_s}},
        {{}, u"Menu"_s, {}},
    };
    for (const Road &road : roads) {
        for (const QString &c : road.clicks)
            clickOn(c);
        QWidget *p = view.control(road.panel);
        ASSERT_TRUE(p->isVisible()) << road.panel.toStdString();
        EXPECT_EQ(p->geometry(), area) << road.panel.toStdString();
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
        snapshot(u"console-menu-"_s + road.panel + u".png"_s);
        for (const QString &c : road.back)
            clickOn(c);
        ASSERT_TRUE(onScreen(ids::Menu)) << road.panel.toStdString();
    }
}

TEST_F(ConsoleMenusView, TheScorerEntryShowsBothSquads) {
    clickOn(ids::LANCEMENT);
    clickOn(ids::EQUIPE, 11); // CHATEAUROUX - TOULOUSE: club 18 plays away
    ASSERT_TRUE(onScreen(ids::ListeDesJoueurs));
    EXPECT_EQ(shown(ids::NOMJOUEUR, 31), u"PIERRE-YVES QUEROUQUIN"_s);
    snapshot(u"console-scorer-open.png"_s);
    clickOn(ids::NOMJOUEUR, 33); // an away player for a home goal: own goal
    EXPECT_TRUE(onScreen(ids::csc2));
    EXPECT_TRUE(onScreen(ids::annulbuteur2));
    EXPECT_FALSE(view.control(ids::Options.toString(), 1)->isEnabled());
    EXPECT_TRUE(view.control(ids::Options.toString(), 2)->isEnabled());
    snapshot(u"console-scorer-own-goal.png"_s);
    // The second cancel button rides with the chosen name and never lands on the goal kinds.
    for (int slot : {1, 15, 16, 30, 31, 45, 46, 49}) {
        if (!view.control(ids::NOMJOUEUR.toString(), slot)->isEnabled())
            continue;
        clickOn(ids::NOMJOUEUR, slot);
        const QRect cancel = view.control(ids::annulbuteur2.toString())->geometry();
        EXPECT_FALSE(cancel.intersects(view.control(ids::Framebuteur.toString())->geometry())) << slot;
        EXPECT_EQ(cancel.bottom() + 1, view.control(ids::NOMJOUEUR.toString(), slot)->geometry().top())
            << slot;
    }
    snapshot(u"console-scorer-lower-half.png"_s);
    clickOn(ids::annulbuteur2);
    EXPECT_FALSE(onScreen(ids::ListeDesJoueurs));
    EXPECT_TRUE(onScreen(ids::TableauClassement));
}

} // namespace
} // namespace golazium
