// The statistics screens on their real widgets, on the real 2023-24 season: every view of each
// page fits its controls, a view button redraws the table; screenshots when GOLAZIUM_SCREENSHOTS
// names a folder.
#include "stats/statsscreen.h"
#include "support/fakeservices.h"
#include "support/seasontoolrun.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using namespace statsids;
using test::FakeServices;

// Fixture that shares one season folder among its tests, since building it means a full run of the
// season tool. The services are made anew for each test.
class StatsView : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The tool is given a path inside the temporary
    // folder and fills it from the match list; a non-zero exit code fails the suite with the
    // tool's error text.
    static void SetUpTestSuite() {
        work = new QTemporaryDir;
        dir = QDir(work->path()).filePath(u"2023-24"_s);
        const test::ToolRun run =
            test::runTool({u"nouvelle"_s, dir, u"--football-txt"_s,
                           QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    // Deleting the QTemporaryDir also removes the folder and the season in it.
    static void TearDownTestSuite() {
        delete work;
        work = nullptr;
    }

    // Does nothing when the variable is unset or empty, so ordinary runs write no pictures. The
    // model is ticked and the view synced first, so that the grab shows their current state.
    void snapshot(ScreenView &view, StatsModel &model, const QString &file) {
        const QString out = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (out.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(out).filePath(file));
    }

    // Every text shown fits its control.
    static void expectTextsFit(const QWidget &view, const std::string &where) {
        SCOPED_TRACE(where);
        // The search goes through all descendants, not just direct children. Widgets that are
        // neither buttons nor labels keep an empty text and are skipped below.
        for (const QWidget *w : view.findChildren<QWidget *>()) {
            QString text;
            if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                text = b->text();
            else if (const auto *l = qobject_cast<const QLabel *>(w))
                text = l->text();
            // Texts with a line break are left out because horizontalAdvance measures a single
            // line and would add their lines together.
            if (!w->isVisible() || text.isEmpty() || text.contains(u'\n'))
                continue;
            const QFontMetrics fm(w->font());
            // Measured in the widget's own font against its full width: a text of 120 pixels
            // passes in a control 120 wide, one of 121 fails.
            EXPECT_LE(fm.horizontalAdvance(text), w->width())
                << w->objectName().toStdString() << " " << text.toStdString();
        }
    }

    static inline QTemporaryDir *work = nullptr;
    static inline QString dir;
    FakeServices services;
};

TEST_F(StatsView, EveryViewOfEveryPageFitsAndRedrawsOnItsButton) {
    using Make = std::function<std::unique_ptr<StatsModel>(const SeasonStore &, DesktopServices &)>;
    // One row of the table: the stem of the picture names, a factory for the model, and the number
    // of view buttons the page must offer, 0 when it has none.
    struct Page {
        QString file;
        Make make;
        int views;
    };
    const Page pages[] = {
        {u"reussites"_s, [](auto &s, auto &d) { return std::make_unique<RatesModel>(s, d); }, 3},
        {u"indices"_s, [](auto &s, auto &d) { return std::make_unique<IndicesModel>(s, d); }, 0},
        {u"bilans"_s, [](auto &s, auto &d) { return std::make_unique<BalancesModel>(s, d); }, 4},
        {u"series"_s, [](auto &s, auto &d) { return std::make_unique<RunsModel>(s, d); }, 2},
        {u"records"_s, [](auto &s, auto &d) { return std::make_unique<RecordsModel>(s, d); }, 0},
    };
    const SeasonStore store(dir);
    for (const Page &p : pages) {
        SCOPED_TRACE(p.file.toStdString());
        // The view is built on the model, so the model is declared first and outlives it at the
        // end of each round.
        std::unique_ptr<StatsModel> model = p.make(store, services);
        ScreenView view(*model, services);
        view.show();
        model->open();
        view.sync();
        EXPECT_LE(view.width(), 800);
        EXPECT_LE(view.height(), 600);
        // The services serve all pages of the loop, so a message raised by one page would still be
        // listed, and fail this check, on the pages after it.
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        expectTextsFit(view, "first view");
        snapshot(view, *model, u"stats-"_s + p.file + u".png"_s);
        // Buttons are numbered from 1, and a page with 0 views skips the loop.
        for (int v = 1; v <= p.views; ++v) {
            QWidget *button = view.control(VUE.toString(), v);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            // The button of the active view is disabled. On a page with 3 views that opens on view
            // 1, round 1 is skipped and rounds 2 and 3 click; the first view was already checked
            // above.
            if (!button->isEnabled())
                continue; // the view shown
            // Kept as a value before the click, since the caption in the model is replaced when
            // the view changes.
            const QString before = model->controls()(TITRE).caption;
            QTest::mouseClick(button, Qt::LeftButton);
            // Brings the model's new state to the widgets; the button state and text widths below
            // are read from those.
            view.sync();
            EXPECT_EQ(model->activeView(), v);
            EXPECT_NE(model->controls()(TITRE).caption, before);
            EXPECT_FALSE(button->isEnabled());
            expectTextsFit(view, "view " + std::to_string(v));
            snapshot(view, *model, u"stats-"_s + p.file + u"-"_s + QString::number(v) + u".png"_s);
        }
        // The first view button can be fetched on every page, but it must be hidden where the page
        // has no views, such as indices and records.
        EXPECT_EQ(view.control(VUE.toString(), 1)->isVisible(), p.views > 0);
    }
}

} // namespace
} // namespace golazium
