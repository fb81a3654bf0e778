// The scores grid, the archived grids and the match-day browser on their real widgets: every
// text fits its control, clicks reach the models, and what the models show is on screen.
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "support/viewsseason.h"
#include "ui/screenview.h"
#include "views/archivedscores.h"
#include "views/matchdaybrowser.h"
#include "views/scoresgridmodel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Test bed shared by the three screens: it plays a season, opens one model on it and shows that
// model in a real ScreenView. The tests then click widgets, and read the outcome from other
// widgets or from the model's navigation request. Members are destroyed in reverse order, so the
// view goes before its model, and both go before the services and season they were built on.
template <class Model> class ViewScreen : public ::testing::Test {
protected:
    ViewScreen() : season(TempSeason::shipped()) {
        // The matches are played before the model exists, so it opens on files that already hold
        // them.
        test::playViewsSeason(season);
        model = std::make_unique<Model>(season.store(), services);
        view = std::make_unique<ScreenView>(*model, services);
        view->show();
        model->open();
        // The widgets were shown before open() filled the model, so they need this sync before a
        // test reads them.
        view->sync();
    }

    // The control must exist and be a button: neither the lookup nor the cast is checked for null.
    QString shown(const QString &name, int index = 0) {
        return qobject_cast<QAbstractButton *>(view->control(name, index))->text();
    }
    bool onScreen(const QString &name, int index = 0) { return view->control(name, index)->isVisible(); }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void clickOn(const QString &name, int index = 0) {
        QWidget *w = view->control(name, index);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // Every text on screen inside its control: on one line unless the control wraps.
    void expectEveryTextFits() {
        // The search goes through all depths, so controls nested inside containers are measured
        // too.
        for (ControlWidget *w : view->findChildren<ControlWidget *>()) {
            if (!w->isVisibleTo(view.get()))
                continue;
            const LayoutEntry &e = w->entry();
            // A picture without text is measured by its action string instead.
            const QString text = w->text().isEmpty() && e.kind == ControlKind::Picture ? e.action : w->text();
            if (text.isEmpty())
                continue;
            // Keeps two pixels free at the left and right, one above and below: a 100 x 20 control
            // leaves 96 x 18.
            const QRect room = w->rect().adjusted(2, 1, -2, -1);
            const QFontMetrics fm(w->font());
            // Without the wrap flag, a long text widens the rectangle past the room, which is what
            // the width check catches.
            const QRect needed =
                fm.boundingRect(room, Qt::AlignCenter | (e.wrap ? Qt::TextWordWrap : 0), text);
            EXPECT_LE(needed.width(), room.width())
                << w->objectName().toStdString() << " '" << text.toStdString() << "'";
            // The two extra pixels give back the vertical margin, so a text may be as high as the
            // control itself.
            EXPECT_LE(needed.height(), room.height() + 2)
                << w->objectName().toStdString() << " '" << text.toStdString() << "'";
        }
    }
    // Screenshots to look at, only when GOLAZIUM_SCREENSHOTS names a folder.
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        // The model ticks only when a folder is set, so checks after a snapshot must hold with and
        // without this tick.
        model->tick(true);
        view->sync(false);
        view->grab().save(QDir(dir).filePath(file));
    }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<Model> model;
    std::unique_ptr<ScreenView> view;
};

using ScoresGridView = ViewScreen<ScoresGridModel>;

TEST_F(ScoresGridView, ShowsTheSeasonAndEveryTextFits) {
    EXPECT_EQ(view->size(), QSize(715, 326));
    // The index is 20 * (home club - 1) + away club: 20 * 11 + 8 = 228 for club 12 at home to club
    // 8.
    EXPECT_EQ(shown(u"SCORE"_s, 20 * 11 + 8), u"2 - 1"_s); // MONACO - LENS
    EXPECT_EQ(shown(u"SCORE"_s, 20 * 9 + 13), u"REMIS"_s); // MARSEILLE - MONTPELLIER
    EXPECT_EQ(shown(u"JOUR"_s), u"4 Journées"_s);
    EXPECT_EQ(view->windowTitle(), model->window().title);
    expectEveryTextFits();
    snapshot(u"views-tabscores.png"_s);
    clickOn(u"Précédentes"_s);
    // No navigator runs here, so the request stays in the model until the test takes it.
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"SCORES"_s);
}

using ArchivedScoresView = ViewScreen<ArchivedScoresModel>;

TEST_F(ArchivedScoresView, ShowsTheArchiveAndEveryTextFits) {
    EXPECT_EQ(view->size(), QSize(781, 359));
    EXPECT_EQ(shown(u"SCORE"_s, 1), u"X"_s);
    EXPECT_EQ(shown(u"SCO"_s), u"SAISON 1996 / 1997"_s);
    expectEveryTextFits();
    snapshot(u"views-scores.png"_s);
    clickOn(u"MENU"_s);
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"TABSCORES"_s);
}

using BrowserView = ViewScreen<MatchDayBrowserModel>;

TEST_F(BrowserView, ShowsTheDaysAndEveryTextFits) {
    EXPECT_EQ(shown(u"NUMJOUR"_s), u"4"_s);
    EXPECT_TRUE(onScreen(u"PASJOUER"_s, 3));
    EXPECT_FALSE(onScreen(u"BUT"_s, 5));
    expectEveryTextFits();
    snapshot(u"views-voir-current.png"_s);
    clickOn(u"jour"_s, 1);
    EXPECT_EQ(shown(u"NUMJOUR"_s), u"1"_s);
    EXPECT_TRUE(onScreen(u"REMIS"_s, 3));
    EXPECT_TRUE(onScreen(u"ETOILE"_s, 4));
    expectEveryTextFits();
    snapshot(u"views-voir-day1.png"_s);
    // Steps on from the day just chosen, 1 to 2, not from day 4 on which the browser opened.
    clickOn(u"PLUS"_s);
    EXPECT_EQ(shown(u"NUMJOUR"_s), u"2"_s);
    snapshot(u"views-voir.png"_s);
    clickOn(u"jour"_s, 25);
    EXPECT_TRUE(onScreen(u"PASJOUER"_s, 9));
    expectEveryTextFits();
    snapshot(u"views-voir-to-come.png"_s);
}

// No two controls of a screen cover each other, apart from the panels laid over the goals.
template <class Model> void expectNoOverlap(ViewScreen<Model> &t, ScreenView &view) {
    // The fixture is passed only to let the compiler deduce Model.
    Q_UNUSED(t);
    QList<QWidget *> shown;
    // Direct children share the view's coordinates, so their geometries compare directly; nested
    // ones are relative to their own parent.
    for (QWidget *w : view.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->objectName() != u"FOND"_s)
            shown.append(w);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(view.rect().contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
        // Starting at i + 1 tests each pair once. Controls laid edge to edge pass, since
        // intersects() needs a shared pixel.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
    }
}

TEST_F(ScoresGridView, NoControlCoversAnother) {
    expectNoOverlap(*this, *view);
}
TEST_F(ArchivedScoresView, NoControlCoversAnother) {
    expectNoOverlap(*this, *view);
}
// Checks the browser as it opens, on day 4, before any click.
TEST_F(BrowserView, NoControlCoversAnother) {
    expectNoOverlap(*this, *view);
}

} // namespace
} // namespace golazium
