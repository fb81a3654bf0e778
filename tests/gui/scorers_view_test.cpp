// The scorers' ranking BUTEURS on its real widgets, over three match days played with scorers;
// a screenshot when GOLAZIUM_SCREENSHOTS names a folder.
#include "accesstable.h"

#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "scorers/correctionscreen.h"
#include "scorers/rankingscreen.h"
#include "store/seasonchange.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The goals of three played match days given scorers of their club's squad, a few own goals.
void nameTheScorers(TempSeason &season) {
    // Both files are read as flat lists. Player s of club c, with c from 0 and s from 1, stands at
    // c * kPlayersPerClub + s - 1 in the squads, so the order of the clubs file decides whose
    // names are read.
    const QStringList clubs = season.season().readClubFile(u"EQUIPES"_s, kClubs);
    const QStringList squads = season.season().readClubFile(u"JOUEURS"_s, kClubs * kPlayersPerClub);
    QVector<ScorerRecord> records = readScorers(season.store()).records;
    // Counts the goals from 1 and drives every choice below, so that two runs over the same
    // results name the same scorers: goals 11 and 22 are own goals, goal 13 keeps no name.
    int n = 0;
    for (ScorerRecord &r : records) {
        ++n;
        // Fixture numbers in the records start at 1, the vector at 0.
        const Fixture f = season.season().readMatchDay(r.day, false).fixtures[r.fixture - 1];
        const bool own = n % 11 == 0;
        // The scorer's club, not the one the goal counts for. A goal of side 1 belongs to a home
        // player, but an own goal of side 1 was put in by an away player; for side 2 it is the
        // reverse.
        const QString club = (r.side == 1) != own ? f.homeClub : f.awayClub;
        const qsizetype c = clubs.indexOf(club);
        QVector<int> named;
        for (int s = 1; s <= kPlayersPerClub; ++s)
            if (squads.value(c * kPlayersPerClub + s - 1) != u"?"_s)
                named.append(s);
        // An unknown club has c = -1. The negative indexes above then gave empty strings, which
        // pass for names, so the test on c is what keeps such a record untouched.
        if (c < 0 || named.isEmpty() || n % 13 == 0)
            continue; // left not known
        r.club = club;
        // At most six players of a club share its goals. With six or more named, goal 1 takes
        // index 1, goal 2 index 14 % 6 = 2 and goal 6 index 0. The modulus is never zero, since an
        // empty list was left out above.
        r.slot = named[(n * 7) % std::min<qsizetype>(named.size(), 6)];
        r.ownGoal = own;
        // An own goal is always of kind 2; the others fall between 1 and kGoalKinds.
        r.kind = own ? 2 : 1 + (n * 3) % kGoalKinds;
        r.name = squads.value(c * kPlayersPerClub + r.slot - 1);
    }
    // The list goes back whole, with the records left not known still in their places. A failed
    // ASSERT leaves this function only: the caller goes on with goals that have no scorer.
    SeasonChange change(season.season());
    change.writeScorers(records);
    ASSERT_TRUE(change.commit());
}

// The season, with three days played and their scorers named, is on disk before a model reads it.
// The console runs first, then the ranking opens on the same store, and the tests act through the
// view's widgets.
class ScorersView : public ::testing::Test {
protected:
    ScorersView() : season(TempSeason::shipped()) {
        test::playMatchDays(season, 3);
        nameTheScorers(season);
        // Opened from the console, idle on match day 4.
        console = std::make_unique<ConsoleModel>(season.store(), services);
        // The console must have started and opened the ranking before the ranking's own model is
        // made. What it left in the services is cleared, so the messages a test reads come from
        // the ranking alone.
        console->start();
        console->click(u"ClassementDesButeurs"_s, 0);
        services.clear();
        model = std::make_unique<ScorerRankingModel>(season.store(), services);
        view = std::make_unique<ScreenView>(*model, services);
        view->show();
        model->open();
        view->sync();
    }
    // The text of a button or a label. A control that is neither, or that is not found, gives an
    // empty string, since qobject_cast turns a null pointer into null.
    QString text(ControlId id, int index = 0) {
        QWidget *w = view->control(id.toString(), index);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return {};
    }
    // A real mouse event on the widget, then a sync, so that the next check reads the screen after
    // the model's answer. An ASSERT that fails here ends the helper and not the test.
    void clickOn(ControlId id, int index = 0) {
        QWidget *w = view->control(id.toString(), index);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
        view->sync();
    }
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model->tick(true);
        view->sync(false);
        view->grab().save(QDir(dir).filePath(file));
    }
    // Members go in reverse order: the view first, then the models it was built on, and last the
    // services and the season whose store they use.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<ConsoleModel> console;
    std::unique_ptr<ScorerRankingModel> model;
    std::unique_ptr<ScreenView> view;
};

TEST_F(ScorersView, TheRankingOnScreenFollowsTheClubAndTheMatchDayChosen) {
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(model->lastAvailableDay(), 3);
    ASSERT_FALSE(model->ranking().scorers.isEmpty());
    // Rows on screen count from 1, the ranking's lines from 0.
    EXPECT_EQ(text(buteurs::JOUEUR, 1), model->ranking().scorers[0].player);
    snapshot(u"buteurs.png"_s);

    const QString club = season.season().readClubFile(u"EQUIPES"_s, 1).value(0);
    clickOn(buteurs::EQUIPE, 1);
    EXPECT_EQ(model->selectedClub(), club);
    for (const scorers::ScorerLine &l : model->ranking().scorers)
        EXPECT_EQ(l.club, club);
    EXPECT_TRUE(text(buteurs::TOTALTITRE).endsWith(club));

    // With day 1 alone chosen, a line may list no other day, even for a player who also scored on
    // day 2 or 3.
    clickOn(buteurs::JOUR, 1);
    EXPECT_EQ(model->selectedDay(), 1);
    for (const scorers::ScorerLine &l : model->ranking().scorers)
        EXPECT_EQ(l.days, QVector<int>{1});
    clickOn(buteurs::VUECSC);
    EXPECT_EQ(text(buteurs::ENTETE, 8), u"En faveur de"_s);
    clickOn(buteurs::TOUS);
    clickOn(buteurs::SAISONENTIERE);
    snapshot(u"buteurs-csc.png"_s);
}

TEST_F(ScorersView, TheScorerEntryShowsTheChosenPlayersGoals) {
    // Back on the console, match day 4 launched: the best scorer's club scores, he is chosen.
    const scorers::ScorerLine best = model->ranking().scorers.value(0);
    // A second view, on the console this time; the fixture's own view stays on the ranking. The
    // launch and the goal are sent straight to the model, and only the choice of the player goes
    // through a widget.
    ScreenView onScreen(*this->console, services);
    onScreen.show();
    this->console->click(u"LANCEMENT"_s, 0);
    int place = 0;
    // Places start at 1, so 0 means not found yet and also ends the search at the first match.
    for (int p = 1; p <= kClubs && place == 0; ++p)
        if (this->console->controls()(ids::console::EQUIPE, p).caption == best.club)
            place = p;
    ASSERT_GT(place, 0);
    this->console->click(u"EQUIPE"_s, place);
    // An odd place is a home club and its squad fills the first kPlayersPerClub slots; an even
    // place is the visitor, listed after it. Place 5 searches from slot 1, place 6 from
    // kPlayersPerClub + 1.
    const int first = place % 2 == 1 ? 1 : kPlayersPerClub + 1;
    int slot = 0;
    for (int s = first; s < first + kPlayersPerClub && slot == 0; ++s)
        if (this->console->controls()(ids::console::NOMJOUEUR, s).caption == best.player)
            slot = s;
    ASSERT_GT(slot, 0);
    QTest::mouseClick(onScreen.control(u"NOMJOUEUR"_s, slot), Qt::LeftButton);
    onScreen.sync();
    const QString stats = this->console->controls()(ids::console::STATSBUTEUR).caption;
    EXPECT_TRUE(stats.startsWith(QString::number(best.goals) + u" buts cette saison : "_s))
        << stats.toStdString();
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (!dir.isEmpty())
        onScreen.grab().save(QDir(dir).filePath(u"console-scorer-stats.png"_s));
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// The scorer corrections on their real widgets: a match of day 3, its first goal, a player of the
// other squad (an own goal), a kind; the goal's row says so at once.
TEST(ScorerCorrectionsView, AGoalCorrectedOnScreenIsWrittenAndShown) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 3);
    nameTheScorers(season);
    FakeServices services;
    {
        // Opened from the console, idle on match day 4.
        ConsoleModel console(season.store(), services);
        // The console lives in a block of its own, so it is gone before the corrections open on
        // the same store.
        console.start();
        console.click(u"Modif"_s, 0);
        console.click(u"ModifsButeurs"_s, 0);
        services.clear();
    }
    ScorerCorrectionsModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    test::expectAccessRules(view, model);
    ASSERT_EQ(model.lastClosedDay(), 3);
    // The first match the screen lets one choose. If none is enabled, k ends at kFixtures + 1 and
    // the ASSERT stops the test before k is used as an index.
    int k = 1;
    while (k <= kFixtures && !model.controls()(modifsbuteurs::MATCH, k).enabled)
        ++k;
    ASSERT_LE(k, kFixtures);
    const auto clickOn = [&](ControlId id, int index) {
        QWidget *w = view.control(id.toString(), index);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << id.toString().toStdString() << index;
        QTest::mouseClick(w, Qt::LeftButton);
        view.sync();
    };
    clickOn(modifsbuteurs::MATCH, k);
    clickOn(modifsbuteurs::BUT, 1);
    const Fixture f = season.season().readMatchDay(3, false).fixtures[k - 1];
    // The first goal listed is the home side's as soon as that side scored; a 0-2 gives side 2.
    const int side = f.homeGoals > 0 ? 1 : 2;
    int slot = side == 1 ? kPlayersPerClub + 1 : 1; // the other squad
    // Slots the screen does not offer are passed over. The slot found counts across both squads,
    // so it also names the caption read further down.
    while (!model.controls()(modifsbuteurs::NOMJOUEUR, slot).enabled)
        ++slot;
    clickOn(modifsbuteurs::NOMJOUEUR, slot);
    // The mark of an own goal stands with the squad of the player chosen, hence 2 for a goal of
    // side 1.
    EXPECT_TRUE(view.control(modifsbuteurs::CSC.toString(), side == 1 ? 2 : 1)->isVisible());
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (!dir.isEmpty()) {
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"modifbuteurs.png"_s));
    }
    clickOn(modifsbuteurs::GENRE, 2);
    const QString player = model.controls()(modifsbuteurs::NOMJOUEUR, slot).caption;
    EXPECT_TRUE(model.controls()(modifsbuteurs::BUT, 1).caption.contains(player + u" (Tête), csc"_s))
        << model.controls()(modifsbuteurs::BUT, 1).caption.toStdString();
    // Read again from the store, with no further click: the correction is written as it is made.
    // The first record of that day, match and side is the one behind goal 1.
    const QVector<ScorerRecord> records = readScorers(season.store()).records;
    const auto it = std::find_if(records.cbegin(), records.cend(), [&](const ScorerRecord &r) {
        return r.day == 3 && r.fixture == k && r.side == side;
    });
    ASSERT_NE(it, records.cend());
    EXPECT_TRUE(it->ownGoal);
    EXPECT_EQ(it->kind, 2);
    EXPECT_EQ(it->name, player);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
}

} // namespace
} // namespace golazium
