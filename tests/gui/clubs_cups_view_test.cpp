// The club directory and cups screens on their real widgets: clicks reach the models, the files
// change, the widgets show it; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "clubs/infosmodel.h"
#include "clubs/playersmodel.h"
#include "cups/europeids.h"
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

// One fixture serves three screens, with the model class as its parameter. The aliases below turn
// it into ordinary fixture classes, so the tests reach season, services, model and view by their
// plain names. Each test clicks through the view, reads captions back from the widgets and, where
// an edit is made, checks the season's files too.
template <class Model> class OnScreen : public ::testing::Test {
protected:
    OnScreen() : season(TempSeason::shipped()), model(season.store(), services), view(model, services) {
        view.show();
        model.open();
        view.sync();
        // Recorded calls from the opening are dropped here, before a test queues its own answers.
        services.clear();
    }

    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        // A hidden control fails here, so the order of clicks in a test must follow the panels as
        // they appear.
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString shown(ControlId name, int index = 0) {
        // Meant for buttons alone, since the cast is not checked.
        return qobject_cast<QAbstractButton *>(view.control(name.toString(), index))->text();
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
    clickOn(ids::clubscreen::club, 16);
    EXPECT_EQ(shown(ids::clubscreen::equipe), u"LES ROUGE ET NOIR"_s);
    EXPECT_EQ(shown(ids::infos::Stade), u"Stade   STADE DE LA ROUTE DE LORIENT"_s);
    // The answer must be queued before the click that asks for it. It is given in lower case and
    // is expected in capitals, both on the button and in the file.
    services.inputAnswers = {u"111 route de lorient, 35000 rennes"_s};
    clickOn(ids::infos::INFOSIEGE);
    EXPECT_EQ(shown(ids::infos::INFOSIEGE), u"111 ROUTE DE LORIENT, 35000 RENNES"_s);
    // Controls count from 1 and the list read from the file from 0, so club 16 is value(15).
    EXPECT_EQ(season.season().readClubFile(u"SIEGES"_s, 16).value(15),
              u"111 ROUTE DE LORIENT, 35000 RENNES"_s);
    EXPECT_FALSE(view.control(ids::infos::Palmares.toString())->isEnabled());
    snapshot(u"infos.png"_s);
}

TEST_F(PlayersView, TheSquadOfTheChosenClub) {
    clickOn(ids::clubscreen::club, 3);
    EXPECT_EQ(shown(ids::clubscreen::equipe), u"LES GIRONDINS"_s);
    // With 30 players to a club, club 3 starts after 2 x 30 = 60 entries: its first player is
    // number 61, found at index 60.
    EXPECT_EQ(shown(ids::clubscreen::NOMJOUEUR, 1), season.season().readClubFile(u"JOUEURS"_s, 61).value(60));
    EXPECT_TRUE(view.windowTitle().contains(u"SAISIES DES JOUEURS DE LA SAISON 1997-98"_s));
    snapshot(u"joueurs.png"_s);
}

TEST_F(EuropeView, ThePanelsOneAtATime) {
    snapshot(u"europe.png"_s);
    clickOn(ids::europe::COUPE_UEFA);
    EXPECT_FALSE(view.control(ids::europe::COMPETITION.toString())->isVisible());
    EXPECT_EQ(shown(ids::europe::UEFA, 1), u"STRASBOURG"_s);
    clickOn(ids::europe::infosuefa);
    EXPECT_TRUE(view.control(ids::europe::COMMENTAIRE.toString())->isVisible());
    snapshot(u"europe-uefa.png"_s);
    // The UEFA panel is left by its own return button before the next competition is opened, as
    // clickOn needs Intertoto to be visible.
    clickOn(ids::europe::retouruefa);

    clickOn(ids::europe::Intertoto);
    clickOn(ids::europe::QUALIFIER, 1);
    EXPECT_TRUE(qobject_cast<QCheckBox *>(view.control(ids::europe::QUALIFIER.toString(), 1))->isChecked());
    // Once ticked, the box is disabled, so the choice cannot be clicked back.
    EXPECT_FALSE(view.control(ids::europe::QUALIFIER.toString(), 1)->isEnabled());
    // ELIMINER gets a Yes from the fake services, and the answer has to be waiting before the
    // click.
    services.answers = {Answer::Yes};
    clickOn(ids::europe::ELIMINER, 2);
    EXPECT_FALSE(view.control(ids::europe::ELIMINER.toString(), 2)->isEnabled());
    snapshot(u"europe-intertoto.png"_s);
    clickOn(ids::europe::RETMENU);
    EXPECT_TRUE(view.control(ids::europe::COMPETITION.toString())->isVisible());
    // The state is parsed from the bytes of the file, not taken from the model, so this checks
    // what was saved. Button 1 answers to toto[0] and button 2 to toto[1].
    const QVector<IntertotoEntry> toto = layout::parseIntertoto(season.bytes(u"TOTO"_s), u"TOTO"_s, nullptr);
    ASSERT_EQ(toto.size(), 4);
    EXPECT_EQ(toto[0], (IntertotoEntry{u"LYON"_s, IntertotoState::Qualified}));
    EXPECT_EQ(toto[1], (IntertotoEntry{u"BASTIA"_s, IntertotoState::Eliminated}));
}

TEST_F(EuropeView, TheInformationTexts) {
    // Each road holds three controls in click order: the competition, its information button and
    // the button that leads back.
    const QList<QList<ControlId>> roads = {
        {ids::europe::champion, ids::europe::INFOSCHAMPIONS, ids::europe::CDCHAMPION},
        {ids::europe::coupe_des_coupes, ids::europe::INFOSCDC, ids::europe::RETOURCDC},
        {ids::europe::france, ids::europe::INFOSFRANCE, ids::europe::CDFRANCE},
        {ids::europe::ligue, ids::europe::INFOSLIGUE, ids::europe::RETOURLIGUE}};
    for (const QList<ControlId> &road : roads) {
        clickOn(road[0]);
        clickOn(road[1]);
        snapshot(u"europe-"_s + road[0].toString() + u".png"_s);
        clickOn(road[2]);
        // COMPETITION being visible again is also what lets the next road start, since its first
        // button is clicked from there.
        EXPECT_TRUE(view.control(ids::europe::COMPETITION.toString())->isVisible());
    }
}

} // namespace
} // namespace golazium
