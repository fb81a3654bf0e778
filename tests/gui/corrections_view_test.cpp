// The score corrections on their real widgets: every text fits, clicks reach the models, and the
// road from the console through MODIFIER and GENERAL and back on the real navigator.
#include "corrections/correctionsmodel.h"
#include "corrections/modifrep.h"
#include "shared/matchdayids.h"
#include "standings/standingsids.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Reads the caption from the widget, not from the model, so a change in the model appears here
// only once the view has been synced.
QString textOf(ScreenView &view, ControlId name, int index = 0) {
    return qobject_cast<QAbstractButton *>(view.control(name.toString(), index))->text();
}

// Measures each visible control's text in that control's own font and compares it with the room
// inside its border. The checks are EXPECTs, so one run lists every text that is too long.
void expectEveryTextFits(ScreenView &view) {
    for (ControlWidget *w : view.findChildren<ControlWidget *>()) {
        // Asked relative to the view: a control hidden by its model is skipped, as its text takes
        // no room on screen.
        if (!w->isVisibleTo(&view))
            continue;
        const LayoutEntry &e = w->entry();
        // A picture without a text of its own is measured by the action of its layout entry; other
        // controls without text have nothing to fit.
        const QString text = w->text().isEmpty() && e.kind == ControlKind::Picture ? e.action : w->text();
        if (text.isEmpty())
            continue;
        // Two pixels are kept free on the left and right and one above and below: a control of 80
        // by 20 leaves room for 76 by 18.
        const QRect room = w->rect().adjusted(2, 1, -2, -1);
        const QFontMetrics fm(w->font());
        // With wrapping, a long text grows in height and only a single word too long for the line
        // can exceed the width; without it, the width shows the excess. Both are therefore
        // checked.
        const QRect needed = fm.boundingRect(room, Qt::AlignCenter | (e.wrap ? Qt::TextWordWrap : 0), text);
        EXPECT_LE(needed.width(), room.width())
            << w->objectName().toStdString() << " '" << text.toStdString() << "'";
        // Two pixels of tolerance in height: with a room of 18, a text that needs 20 still passes.
        EXPECT_LE(needed.height(), room.height() + 2)
            << w->objectName().toStdString() << " '" << text.toStdString() << "'";
    }
}

// Screenshots to look at, only when GOLAZIUM_SCREENSHOTS names a folder.
void snapshot(Screen &model, ScreenView &view, const QString &file) {
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // The tick comes before the sync, so that what it changes in the model is in the widgets when
    // the picture is taken.
    model.tick(true);
    view.sync(false);
    view.grab().save(QDir(dir).filePath(file));
}

class CorrectionsView : public ::testing::Test {
protected:
    // Each test gets its own copy of the season with fifteen closed match days, so corrections
    // written by one test cannot reach another.
    CorrectionsView() : season(TempSeason::shipped()) { test::buildClosedSeason(season, 15); }
    TempSeason season;
    FakeServices services;
};

TEST_F(CorrectionsView, ModifierShowsTheDayAndEveryTextFits) {
    CorrectionsModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    // The day is chosen on the model directly, so the view must be synced before its captions are
    // read; the goal further down goes through the widget instead.
    model.click(ids::matchday::jour.toString(), 4);
    view.sync();
    EXPECT_EQ(textOf(view, ids::matchday::NUMJOUR), u"4"_s);
    EXPECT_EQ(view.windowTitle(), model.window().title);
    expectEveryTextFits(view);
    snapshot(model, view, u"modifier.png"_s);

    const QString before = textOf(view, ids::matchday::BUT, 1);
    // The score is compared with what it was, not with a fixed figure: a caption of 2 must become
    // 3.
    QTest::mouseClick(view.control(ids::matchday::EQUIPE.toString(), 1), Qt::LeftButton);
    view.sync();
    EXPECT_EQ(textOf(view, ids::matchday::BUT, 1), QString::number(before.toInt() + 1));
    // Place 1 is the home side of the first fixture, and the goal must have reached the file of
    // match day 4.
    EXPECT_EQ(season.season().readMatchDay(4).fixtures[0].homeGoals, before.toInt() + 1);
}

TEST_F(CorrectionsView, ModifrepShowsTheMatchAndEveryTextFits) {
    {
        // MODIFIER is played in a block of its own: the click on a goal count of day 4 must ask
        // for another screen, and the model is gone before the next one opens on the same season.
        CorrectionsModel modifier(season.store(), services);
        modifier.open();
        modifier.click(ids::matchday::jour.toString(), 4);
        modifier.click(ids::matchday::BUT.toString(), 5);
        ASSERT_TRUE(modifier.takeNavigation());
    }
    // This model is handed only the store and the services; the match it shows follows from the
    // click made above, so that block must come first.
    PostponedCorrectionModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    QTest::mouseClick(view.control(ids::matchday::EQUIPE.toString(), 2), Qt::LeftButton);
    view.sync();
    EXPECT_EQ(textOf(view, ids::matchday::BUT, 2), u"2"_s);
    // One match has two sides, so place 3, which MODIFIER uses for the next fixture, must be
    // hidden here.
    EXPECT_FALSE(view.control(ids::matchday::EQUIPE.toString(), 3)->isVisible());
    expectEveryTextFits(view);
    snapshot(model, view, u"modifrep.png"_s);
}

// Ten closed days; a goal on match day 1 from the console's entry, and the rankings at match
// day 10 show it; back from the rankings MODIFIER is as it was left.
TEST(CorrectionsRoad, AGoalOnDayOneShowsInTheRankingsOfDayTen) {
    TempSeason season = TempSeason::shipped();
    // Ten closed days make day 10 the last one, which is the day MODIFIER is expected to open on.
    test::buildClosedSeason(season, 10, {});
    for (const QString &wav : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
        QFile::remove(season.filePath(wav));
    // The real desktop services run on the temporary copy; with the three sound files removed,
    // that folder holds none of them to play.
    QtDesktopServices services(season.path());
    Navigator navigator(season.store(), services);
    navigator.show(u"DEMARRE"_s);
    // Handling one event may post another, as when one screen closes and the next one opens, so
    // several passes are made after a click.
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // Console and corrections controls alike.
    auto clickOn = [&](QStringView name, int index = 0) {
        // The view is looked up at each click because a click may change the current screen. A
        // failed ASSERT leaves only this lambda, so the test checks the current screen itself
        // after each change.
        ScreenView *view = navigator.view(navigator.current());
        ASSERT_NE(view, nullptr);
        QWidget *w = view->control(name.toString(), index);
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    };
    clickOn(u"Modif"_s);
    clickOn(u"saisieserrones"_s);
    ASSERT_EQ(navigator.current(), u"MODIFIER"_s);
    EXPECT_EQ(navigator.screen(u"DEMARRE"_s), nullptr) << "the console closes";
    // Kept to compare at the end: coming back must find this same object, not a new one opened on
    // the same day.
    auto *modifier = navigator.screenAs<CorrectionsModel>(u"MODIFIER"_s);
    EXPECT_EQ(modifier->shownDay(), 10);

    // Taken before the correction: the home club of this fixture is the one behind place 1 on day
    // 1.
    const Fixture f = season.season().readMatchDay(1, false).fixtures[0];
    // Looked up by club and not by row, since the added goal may change the club's rank.
    const auto before = test::byClub(*season.season().readMatchDay(10).table)[f.homeClub];
    clickOn(ids::matchday::jour, 1);
    clickOn(ids::matchday::EQUIPE, 1);
    const auto after = test::byClub(*season.season().readMatchDay(10).table)[f.homeClub];
    // The goal belongs to day 1 but is looked for in the table of day 10: the correction must be
    // carried through the tables of the days between.
    EXPECT_EQ(after.goalsFor, before.goalsFor + 1);

    clickOn(ids::standings::CLASSEMENT);
    ASSERT_EQ(navigator.current(), u"GENERAL"_s);
    // GENERAL has a day choice of its own, set to 10 here while MODIFIER stays on day 1.
    clickOn(ids::matchday::jour, 10);
    ScreenView &general = *navigator.view(u"GENERAL"_s);
    // Ranks start at 1, so 0 means that the club was found on no row.
    int rank = 0;
    for (int r = 1; r <= kClubs; ++r)
        if (textOf(general, ids::standings::CLUBS, r) == f.homeClub)
            rank = r;
    ASSERT_GT(rank, 0);
    // The captions may be padded with blanks, so they are trimmed before they are compared with
    // the bare numbers.
    EXPECT_EQ(textOf(general, ids::standings::POURS, rank).trimmed(), QString::number(after.goalsFor));
    EXPECT_EQ(textOf(general, ids::standings::POINTS, rank).trimmed(), QString::number(after.points));

    clickOn(u"MENU"_s);
    ASSERT_EQ(navigator.current(), u"MODIFIER"_s);
    EXPECT_EQ(navigator.screenAs<CorrectionsModel>(u"MODIFIER"_s), modifier) << "hidden, not closed";
    // Still day 1, the day chosen before leaving: the 10 picked in GENERAL must not have leaked
    // into the hidden screen.
    EXPECT_EQ(modifier->shownDay(), 1);
    EXPECT_TRUE(navigator.view(u"MODIFIER"_s)->isVisible());
}

} // namespace
} // namespace golazium
