// The favourite's screens and the archives' screens on their real widgets: the place chart drawn
// by Qt Charts from the model's lines, every text fitting its control; screenshots when
// GOLAZIUM_SCREENSHOTS names a folder.
#include "console/consoleids.h"
#include "consolescreen.h"
#include "stats/favouritescreen.h"
#include "stats/statsscreen.h"
#include "support/fakeservices.h"
#include "support/seasontoolrun.h"
#include "ui/chartcontrol.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace fav = favouriteids;
using test::FakeServices;

// Makes two seasons on disk once for the suite, then puts a ScreenView over each screen's model
// and checks what the model holds against what the widgets show. Clicks go in through the widgets,
// and view.sync() follows before the result is read back. The FavouriteView tests share the season
// folders, while each test has its own services. The last test leaves these folders aside and
// drives the console of its own fixture.
class FavouriteView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        work = new QTemporaryDir;
        played = QDir(work->path()).filePath(u"2023-24"_s);
        const QString data = test::testDataDir();
        ASSERT_EQ(test::runTool({u"nouvelle"_s, played, u"--football-txt"_s,
                                 QDir(data).filePath(u"ligue1-2023-24.txt"_s)})
                      .code,
                  0);
        // The favourite is a file named FAVORI in the season folder, holding the club's name and a
        // CR LF. It can be written only once nouvelle has made that folder.
        QFile favourite(QDir(played).filePath(u"FAVORI"_s));
        ASSERT_TRUE(favourite.open(QIODevice::WriteOnly));
        favourite.write("BREST\r\n");
        favourite.close();
        // A season to come with the past one in its archives.
        next = QDir(work->path()).filePath(u"2026-27"_s);
        ASSERT_EQ(test::runTool({u"nouvelle"_s, next, u"--football-txt"_s,
                                 QDir(data).filePath(u"ligue1-2026-27.txt"_s)})
                      .code,
                  0);
        ASSERT_EQ(test::runTool({u"archiver"_s, next, QDir(data).filePath(u"ligue1-2023-24.txt"_s)}).code, 0);
    }
    static void TearDownTestSuite() {
        delete work;
        work = nullptr;
    }

    void snapshot(ScreenView &view, Screen &model, const QString &file) {
        const QString out = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (out.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        // The chart lays itself out from the event loop.
        QCoreApplication::processEvents();
        view.grab().save(QDir(out).filePath(file));
    }

    // Measures each text in its widget's own font against the widget's width. Call it after
    // show(), because children of a hidden window count as not visible and are skipped. Texts with
    // line breaks are left out, since horizontalAdvance measures a single line.
    static void expectTextsFit(const QWidget &view) {
        for (const QWidget *w : view.findChildren<QWidget *>()) {
            QString text;
            if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                text = b->text();
            else if (const auto *l = qobject_cast<const QLabel *>(w))
                text = l->text();
            if (!w->isVisible() || text.isEmpty() || text.contains(u'\n'))
                continue;
            const QFontMetrics fm(w->font());
            EXPECT_LE(fm.horizontalAdvance(text), w->width())
                << w->objectName().toStdString() << " " << text.toStdString();
        }
    }

    static inline QTemporaryDir *work = nullptr;
    static inline QString played;
    static inline QString next;
    FakeServices services;
};

TEST_F(FavouriteView, TheChartDrawsTheLinesOfTheModelRankOneAtTheTop) {
    const SeasonStore store(played);
    FavouriteStatsModel model(store, services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    EXPECT_LE(view.width(), 800);
    EXPECT_LE(view.height(), 600);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
    QTest::mouseClick(view.control(fav::AUTREPLUS.toString()), Qt::LeftButton);
    view.sync();
    ASSERT_EQ(model.other(), u"PARIS SG"_s);

    auto *chart = dynamic_cast<ChartControl *>(view.control(fav::COURBE.toString()));
    ASSERT_NE(chart, nullptr);
    const QList<QAbstractSeries *> series = chart->chart()->series();
    ASSERT_EQ(series.size(), 2);
    const auto *brest = static_cast<QLineSeries *>(series[0]);
    const auto *paris = static_cast<QLineSeries *>(series[1]);
    EXPECT_EQ(brest->name(), u"BREST"_s);
    // One point for each match day: 18 clubs meeting home and away play 2 x 17 = 34 days. Point i
    // has day i + 1 as x and the place as y, so at(5) is day 6 and at(33) is day 34.
    ASSERT_EQ(brest->count(), 34);
    ASSERT_EQ(paris->count(), 34);
    // BREST first after match day 6, third at the end; PARIS SG first at the end.
    EXPECT_EQ(brest->at(5), QPointF(6, 1));
    EXPECT_EQ(brest->at(33), QPointF(34, 3));
    EXPECT_EQ(paris->at(33), QPointF(34, 1));
    EXPECT_EQ(brest->pen().color(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(paris->pen().color(), QColor(0x00, 0xFF, 0xFF));
    const QList<QAbstractAxis *> vertical = chart->chart()->axes(Qt::Vertical);
    ASSERT_EQ(vertical.size(), 1);
    const auto *places = static_cast<QValueAxis *>(vertical.first());
    // A value axis grows upwards by default, so place 1 would stand at the bottom without the
    // reversal.
    EXPECT_TRUE(places->isReverse()) << "place 1 at the top";
    EXPECT_EQ(places->min(), 1);
    EXPECT_EQ(places->max(), 18);
    expectTextsFit(view);
    snapshot(view, model, u"stats-favori.png"_s);

    // Back to one line: the second one goes from the chart.
    QTest::mouseClick(view.control(fav::AUTREMOINS.toString()), Qt::LeftButton);
    view.sync();
    // The series are asked for again because the list taken earlier is a copy, which still counts
    // two after a line has left the chart.
    EXPECT_EQ(chart->chart()->series().size(), 1);
}

TEST_F(FavouriteView, TheChoiceScreenMarksTheClubClicked) {
    // The click below chooses a favourite, so the test works on a copy and the shared season stays
    // as it was for the other tests. Files directly in the folder are copied, subfolders are not.
    QTemporaryDir copy;
    for (const QString &name : QDir(next).entryList(QDir::Files))
        QFile::copy(QDir(next).filePath(name), QDir(copy.path()).filePath(name));
    const SeasonStore store(copy.path());
    FavouriteChoiceModel model(store, services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    EXPECT_LE(view.width(), 800);
    EXPECT_LE(view.height(), 600);
    QWidget *club = view.control(fav::CLUB.toString(), 4);
    ASSERT_NE(club, nullptr);
    // The expected name is read from the model before the click, so the test does not depend on
    // which club stands at index 4.
    const QString name = model.controls()(fav::CLUB, 4).caption;
    QTest::mouseClick(club, Qt::LeftButton);
    view.sync();
    EXPECT_EQ(model.favourite(), name);
    expectTextsFit(view);
    snapshot(view, model, u"favori.png"_s);
}

TEST_F(FavouriteView, TheArchivesScreensFit) {
    const SeasonStore store(next);
    // These are factories, so each model is made inside its own turn of the loop and destroyed at
    // its end. The lambdas capture store and services by reference, and both outlive the loop.
    const std::pair<QString, std::function<std::unique_ptr<StatsModel>()>> pages[] = {
        {u"stats-dernieres-saisons.png"_s,
         [&] { return std::make_unique<LastSeasonsModel>(store, services); }},
        {u"stats-palmares.png"_s, [&] { return std::make_unique<HonoursModel>(store, services); }},
        {u"stats-records-archives.png"_s, [&] { return std::make_unique<RecordsModel>(store, services); }},
    };
    for (const auto &[file, make] : pages) {
        SCOPED_TRACE(file.toStdString());
        std::unique_ptr<StatsModel> model = make();
        ScreenView view(*model, services);
        view.show();
        model->open();
        view.sync();
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        expectTextsFit(view);
        snapshot(view, *model, file);
    }
}

// The console with LENS as favourite: its row and its name on the score board yellow on navy.
class FavouriteConsole : public test::ConsoleScreen {};

TEST_F(FavouriteConsole, TheFavouriteStandsOutInTheTableAndOnTheScoreBoard) {
    season.write(u"FAVORI"_s, "LENS\r\n");
    // The console already exists when FAVORI is written, so it is shown again before the launch.
    console.showAgain();
    clickOn(ids::console::LANCEMENT);
    clickOn(ids::console::EQUIPE, 2); // LENS scores at MONACO
    clickOn(ids::console::annulbuteur);
    view.sync();
    int marked = 0;
    // The name is checked only on navy rows, so a table with none marked would pass through the
    // loop unnoticed. The count after it rules that out, and a second marked row too.
    for (int r = 1; r <= kClubs; ++r)
        if (console.controls()(ids::console::CLUBS, r).back == OptRgb(colour::Navy)) {
            ++marked;
            EXPECT_EQ(shown(ids::console::CLUBS, r), u"LENS"_s);
        }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(console.controls()(ids::console::EQUIPE, 2).back, OptRgb(colour::Navy));
    snapshot(u"console-favori.png"_s);
}

} // namespace
} // namespace golazium
