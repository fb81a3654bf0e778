// The calendar screen on its real widgets: clicks reach the model, and what it shows fits.
#include "calendar/calendarids.h"
#include "calendar/calendarmodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::calendar;
namespace {

// A CalendarModel on a shipped copy of the season, shown in a real ScreenView, with fake services
// that record the messages it raises. Tests click through clickOn, read captions back through
// shown, and compare the recorded messages. The members are declared in the order they depend on
// one another, so the view is destroyed before the model it displays.
class CalendarView : public ::testing::Test {
protected:
    CalendarView()
        : season(test::TempSeason::shipped()), model(season.store(), services), view(model, services) {
        view.show();
        model.open();
        view.sync();
        // What opening recorded is dropped, so a test can compare the whole message list with just
        // what its own clicks caused.
        services.clear();
    }
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        // An ASSERT in a helper leaves the helper and not the test: a missing or hidden control is
        // reported and not clicked, and the test then goes on.
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString shown(ControlId name, int index = 0) {
        // The named control must be a button, as the result of the cast is used directly.
        return qobject_cast<QAbstractButton *>(view.control(name.toString(), index))->text();
    }
    // Screenshots to look at, only when GOLAZIUM_SCREENSHOTS names a folder.
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        // The tick and the sync come before the grab, so the picture shows the state after them.
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }

    test::TempSeason season;
    test::FakeServices services;
    CalendarModel model;
    ScreenView view;
};

TEST_F(CalendarView, ShowsTheFirstOpenDayAndEditsItByClicks) {
    EXPECT_EQ(shown(id::JOURNEE), u"JOURNEE N ° 1"_s);
    EXPECT_EQ(shown(id::dates), u"2 AOUT 1997"_s);
    snapshot(u"calendar.png"_s);
    clickOn(id::EQUIPE, 3);
    clickOn(id::EQUIPE, 7);
    // The two clicks leave slot 3 at "?", so the day is incomplete: ANNULER appears, and PLUS is
    // answered by a message asking for the whole day.
    EXPECT_EQ(shown(id::EQUIPE, 3), u"?"_s);
    EXPECT_TRUE(view.control(id::ANNULER.toString())->isVisible());
    clickOn(id::PLUS);
    EXPECT_EQ(services.messageTexts(), QStringList{u"Saisissez entièrement la journée."_s});
}

TEST(CalendarViewLater, ADateChoiceShowsItsRange) {
    test::TempSeason season = test::TempSeason::shipped();
    // The match day is written to the season before the model opens, so the screen starts from day
    // 23 and not from the shipped one.
    StoredTable t = season.season().readStandings();
    t.matchDay = 23;
    season.season().writeStandings(t);
    test::FakeServices services;
    CalendarModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    QTest::mouseClick(view.control(id::PLUS.toString()), Qt::LeftButton);
    QTest::mouseClick(view.control(id::dates.toString()), Qt::LeftButton);
    EXPECT_TRUE(model.choosingDate());
    EXPECT_EQ(qobject_cast<QAbstractButton *>(view.control(id::dates.toString()))->text(), u"DATE ?"_s);
    if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty()) {
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"calendar-date-choice.png"_s));
    }
}

// Every caption the screen can show fits its control.
TEST_F(CalendarView, TextsFitTheirControls) {
    for (QAbstractButton *b : view.findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        const QFontMetrics fm(b->font());
        // Two pixels are kept free across: a button 100 wide may hold a text of at most 98.
        EXPECT_LE(fm.horizontalAdvance(b->text()), b->width() - 2)
            << b->objectName().toStdString() << " " << b->text().toStdString();
        // The height is looser, as a font's line height may pass the button by two pixels: 22 is
        // accepted in a button 20 high.
        EXPECT_LE(fm.height(), b->height() + 2) << b->objectName().toStdString();
    }
}

} // namespace
} // namespace golazium
