// The club directory and cups screens on their real widgets: clicks reach the models, the files
// change, the widgets show it; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "clubs/infosmodel.h"
#include "clubs/playersmodel.h"
#include "cups/europemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

template <class Model> class OnScreen : public ::testing::Test {
protected:
    OnScreen() : season(TempSeason::shipped()), model(season.store(), services), view(model, services) {
        view.show();
        model.open();
        view.sync();
        services.clear();
    }

    void clickOn(const QString &name, int index = 0) {
        QWidget *w = view.control(name, index);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString shown(const QString &name, int index = 0) {
        return qobject_cast<QAbstractButton *>(view.control(name, index))->text();
    }
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }

    TempSeason season;
    FakeServices services;
    Model model;
    ScreenView view;
};

using InfosView = OnScreen<InfosModel>;
using PlayersView = OnScreen<PlayersModel>;
using EuropeView = OnScreen<EuropeModel>;

TEST_F(InfosView, AClubAndAnEditOnTheWidgets) {
    clickOn(u"club"_s, 16);
    EXPECT_EQ(shown(u"equipe"_s), u"LES ROUGE ET NOIR"_s);
    EXPECT_EQ(shown(u"Stade"_s), u"Stade   STADE DE LA ROUTE DE LORIENT"_s);
    services.inputAnswers = {u"111 route de lorient, 35000 rennes"_s};
    clickOn(u"INFOSIEGE"_s);
    EXPECT_EQ(shown(u"INFOSIEGE"_s), u"111 ROUTE DE LORIENT, 35000 RENNES"_s);
    EXPECT_EQ(season.season().readClubFile(u"SIEGES"_s, 16).value(15),
              u"111 ROUTE DE LORIENT, 35000 RENNES"_s);
    EXPECT_FALSE(view.control(u"Palmarès"_s)->isEnabled());
    snapshot(u"infos.png"_s);
}

TEST_F(PlayersView, TheSquadOfTheChosenClub) {
    clickOn(u"club"_s, 3);
    EXPECT_EQ(shown(u"equipe"_s), u"LES GIRONDINS"_s);
    EXPECT_EQ(shown(u"NOMJOUEUR"_s, 1), season.season().readClubFile(u"JOUEURS"_s, 61).value(60));
    EXPECT_TRUE(view.windowTitle().contains(u"SAISIES DES JOUEURS DE LA SAISON 1997-98"_s));
    snapshot(u"joueurs.png"_s);
}

TEST_F(EuropeView, ThePanelsOneAtATime) {
    snapshot(u"europe.png"_s);
    clickOn(u"COUPE_UEFA"_s);
    EXPECT_FALSE(view.control(u"COMPETITION"_s)->isVisible());
    EXPECT_EQ(shown(u"UEFA"_s, 1), u"STRASBOURG"_s);
    clickOn(u"infosuefa"_s);
    EXPECT_TRUE(view.control(u"COMMENTAIRE"_s)->isVisible());
    snapshot(u"europe-uefa.png"_s);
    clickOn(u"retouruefa"_s);

    clickOn(u"Intertoto"_s);
    clickOn(u"QUALIFIER"_s, 1);
    EXPECT_TRUE(qobject_cast<QCheckBox *>(view.control(u"QUALIFIER"_s, 1))->isChecked());
    EXPECT_FALSE(view.control(u"QUALIFIER"_s, 1)->isEnabled());
    services.answers = {Answer::Yes};
    clickOn(u"ELIMINER"_s, 2);
    EXPECT_FALSE(view.control(u"ELIMINER"_s, 2)->isEnabled());
    snapshot(u"europe-intertoto.png"_s);
    clickOn(u"RETMENU"_s);
    EXPECT_TRUE(view.control(u"COMPETITION"_s)->isVisible());
    const QVector<IntertotoEntry> toto = layout::parseIntertoto(season.bytes(u"TOTO"_s), u"TOTO"_s, nullptr);
    ASSERT_EQ(toto.size(), 4);
    EXPECT_EQ(toto[0], (IntertotoEntry{u"LYON"_s, IntertotoState::Qualified}));
    EXPECT_EQ(toto[1], (IntertotoEntry{u"BASTIA"_s, IntertotoState::Eliminated}));
}

TEST_F(EuropeView, TheInformationTexts) {
    const QList<QStringList> roads = {{u"champion"_s, u"INFOSCHAMPIONS"_s, u"CDCHAMPION"_s},
                                      {u"coupe_des_coupes"_s, u"INFOSCDC"_s, u"RETOURCDC"_s},
                                      {u"france"_s, u"INFOSFRANCE"_s, u"CDFRANCE"_s},
                                      {u"ligue"_s, u"INFOSLIGUE"_s, u"RETOURLIGUE"_s}};
    for (const QStringList &road : roads) {
        clickOn(road[0]);
        clickOn(road[1]);
        snapshot(u"europe-"_s + road[0] + u".png"_s);
        clickOn(road[2]);
        EXPECT_TRUE(view.control(u"COMPETITION"_s)->isVisible());
    }
}

} // namespace
} // namespace golazium
