// The real 2023-24 season, made by the season tool and over: its scores grid and its match-day
// browser show the last match day as played, on their real widgets.
#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shared/matchdayids.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"
#include "ui/screenview.h"
#include "views/matchdaybrowser.h"
#include "views/scoresgridids.h"
#include "views/scoresgridmodel.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The tests build a model and its view directly on the season's store, without a navigator. Each
// must show the view, open the model and then sync, in that order, before reading a control.
class RealSeasonOver : public ::testing::Test {
protected:
    RealSeasonOver() {
        // The tool writes the season into the temporary directory from the text file of results,
        // and the models then read it from there.
        const test::ToolRun run =
            test::runTool({u"nouvelle"_s, season.path(), u"--football-txt"_s,
                           QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s)});
        // A non-fatal check, because the fatal form returns from the function, which does not
        // compile in a constructor.
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        // A fixed clock keeps the result independent of the day the test is run.
        services.clock = QDateTime(QDate(2024, 5, 20), QTime(20, 30));
    }

    // A missing control, or one that is not a button, reads as an empty string, so a comparison
    // with an expected text fails instead of crashing.
    static std::string shown(const ScreenView &view, ControlId name, int index = 0) {
        const auto *b = qobject_cast<QAbstractButton *>(view.control(name.toString(), index));
        return b ? b->text().toStdString() : std::string();
    }
    static void snapshot(ScreenModel &model, ScreenView &view, const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }

    TempSeason season;
    FakeServices services;
};

TEST_F(RealSeasonOver, TheScoresGridShowsEveryMatchOfTheSeason) {
    ScoresGridModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    // Opening fills the model; the widgets take over its texts only when the view is synced.
    view.sync();
    EXPECT_EQ(shown(view, ids::scoresgrid::JOUR), "34 Journées");
    EXPECT_EQ(shown(view, ids::scoresgrid::BUTS), "826");
    // The clubs' places in the grid are looked up by name, rows through the club controls and
    // columns through EQUIPE. Indexes start at 1, so 0 still means not found.
    int homeRow = 0, awayColumn = 0;
    for (int i = 1; i <= 18; ++i) {
        if (shown(view, ids::crosstable::club, i) == "LE HAVRE")
            homeRow = i;
        if (shown(view, ids::matchday::EQUIPE, i) == "MARSEILLE")
            awayColumn = i;
    }
    // Both places must be known before cellIndex turns them into the index of a score.
    ASSERT_GT(homeRow, 0);
    ASSERT_GT(awayColumn, 0);
    // The last match of the season, played on match day 34.
    EXPECT_EQ(shown(view, ids::crosstable::SCORE, crosstable::cellIndex(homeRow, awayColumn)), "1 - 2");
    // The diagonal is left out because a club does not meet itself. That leaves 18 x 17 = 306
    // cells, which is 34 match days of 9 matches.
    for (int r = 1; r <= 18; ++r)
        for (int x = 1; x <= 18; ++x)
            if (r != x) {
                EXPECT_NE(shown(view, ids::crosstable::SCORE, crosstable::cellIndex(r, x)), "/")
                    << r << " " << x;
            }
    snapshot(model, view, u"views-tabscores-2023-24.png"_s);
}

TEST_F(RealSeasonOver, TheBrowserShowsTheLastMatchDayPlayed) {
    MatchDayBrowserModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    EXPECT_EQ(shown(view, ids::matchday::NUMJOUR), "34");
    // A match day has nine matches, and the PASJOUER mark must be hidden for each of them.
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(view.control(ids::matchday::PASJOUER.toString(), k)->isVisible()) << k;
}

} // namespace
} // namespace golazium
