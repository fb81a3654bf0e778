// The window that scales a screen: the same picture at any size, letterboxed, clicks and the
// positions told to assistive technology going through the same scale.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "consolescreen.h"
#include "ui/scaledwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QSignalSpy>
#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// A case gives either two factors of the design size or an exact size in pixels. A default QSize
// is invalid, and that is how the tests tell that the factors apply.
struct ScaleCase {
    const char *name;
    double width; // the window's size over the screen's design size
    double height;
    QSize exact = {}; // instead: the window's size in pixels (a maximised window on a 1920 x 1080 desktop)
};
// GoogleTest finds this overload through the type's namespace and prints the name in its messages
// instead of the raw bytes of the structure.
void PrintTo(const ScaleCase &c, std::ostream *os) {
    *os << c.name;
}

// The base fixture provides the console and its view; this one puts the view in a scaling window
// whose size comes from the parameter.
class Scaled : public test::ConsoleScreen, public ::testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override {
        window = std::make_unique<ScaledWindow>(&view);
        window->show();
        const ScaleCase &c = GetParam();
        window->resize(c.exact.isValid()
                           ? c.exact
                           : QSize(qRound(view.width() * c.width), qRound(view.height() * c.height)));
        // The resize has to be delivered before a test reads the scale or a position.
        QCoreApplication::processEvents();
    }
    // The window refers to the base fixture's view, so it is dropped here while that view still
    // exists.
    void TearDown() override { window.reset(); }

    // Where a point of the screen's design lands in the window.
    QPointF inWindow(QPointF design) const {
        // Goes from the design to the scene through the proxy that carries the view, then from the
        // scene to the window. The last step rounds to whole pixels, one reason why the tests
        // allow a difference of 2.
        return QPointF(window->mapFromScene(view.graphicsProxyWidget()->mapToScene(design)));
    }

    std::unique_ptr<ScaledWindow> window;
};

// Mean and largest difference of grey levels, and how many pixels differ markedly.
struct Difference {
    double mean = 0;
    int marked = 0;
};
// Both images must have the same size and must not be empty: b is read at a's coordinates, and the
// sum is divided by a's area.
Difference compare(const QImage &a, const QImage &b) {
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int delta = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            sum += delta;
            // The comparison adds 1 or 0. Greys 200 and 90 differ by 110 and count as marked; 200
            // and 104 differ by exactly 96 and do not.
            d.marked += delta > 96;
        }
    d.mean = double(sum) / (a.width() * a.height());
    return d;
}

TEST_P(Scaled, TheScreenIsDrawnScaledAndLetterboxed) {
    const ScaleCase &c = GetParam();
    // The smaller ratio decides, so that the whole screen fits. Wide, 2.4 by 1.5, is drawn at 1.5
    // with bars at the sides; Tall, 1.2 by 1.8, is drawn at 1.2 with bars above and below.
    const double scale = c.exact.isValid() ? std::min(double(c.exact.width()) / view.width(),
                                                      double(c.exact.height()) / view.height())
                                           : std::min(c.width, c.height);
    EXPECT_NEAR(window->scale(), scale, 0.01);

    // The console is brought up to date before either picture is taken, so that both show the same
    // state and differ only by the scaling.
    console.tick(true);
    view.sync(false);
    const QImage design = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), window->size());

    // The screen's place: centred, the design's proportions.
    const QRect place =
        QRectF(inWindow(QPointF(0, 0)), inWindow(QPointF(view.width(), view.height()))).toAlignedRect();
    EXPECT_NEAR(place.width(), view.width() * scale, 2);
    EXPECT_NEAR(place.height(), view.height() * scale, 2);
    // Equal margins mean the screen is centred. right() is the last pixel inside, hence the - 1:
    // in a window 100 wide, a place from 10 to 89 leaves 10 on the left and 100 - 89 - 1 = 10 on
    // the right.
    EXPECT_NEAR(place.left(), shown.width() - place.right() - 1, 2);
    EXPECT_NEAR(place.top(), shown.height() - place.bottom() - 1, 2);

    // The proportions were checked above, so the design is stretched to exactly the rounded size
    // of the place, as compare needs images of equal size.
    const QImage expected = design.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference d = compare(shown.copy(place), expected);
    EXPECT_LT(d.mean, 12.0) << "the design, scaled";
    // Up to 3 pixels in 100 may differ markedly: for a place of 1000 x 600 the limit is 18000.
    EXPECT_LT(d.marked, place.width() * place.height() * 3 / 100) << "edges of text and bevels only";

    // Beyond the screen, its own dark background.
    const QColor back = view.palette().color(QPalette::Window);
    // A corner is checked only where there is a bar. When the window has the design's proportions
    // its corners belong to the screen, and the place is widened by a pixel because its edges are
    // rounded.
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)})
        if (!place.adjusted(-1, -1, 1, 1).contains(corner)) {
            EXPECT_EQ(QColor(shown.pixel(corner)), back);
        }
    if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty())
        shown.save(QDir(dir).filePath(c.exact == QSize(1920, 1080)
                                          ? u"console-maximised-1920x1080.png"_s
                                          : u"scaled-%1.png"_s.arg(QString::fromLatin1(c.name))));
}

TEST_P(Scaled, ClicksAndAccessiblePositionsGoThroughTheScale) {
    QAbstractButton *launch = button(ids::console::LANCEMENT);
    ASSERT_NE(launch, nullptr);
    // The button's rectangle in the view's own unscaled coordinates, from which the scaled place
    // is worked out.
    const QRect design(launch->mapTo(&view, QPoint()), launch->size());

    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(launch);
    ASSERT_NE(access, nullptr);
    const QRect told = access->rect();
    // An accessible rectangle is given in desktop coordinates, so the expected corner is taken
    // from the window's viewport to the desktop as well.
    const QPoint topLeft = window->viewport()->mapToGlobal(inWindow(design.topLeft()).toPoint());
    const double scale = window->scale();
    EXPECT_NEAR(told.left(), topLeft.x(), 2);
    EXPECT_NEAR(told.top(), topLeft.y(), 2);
    EXPECT_NEAR(told.width(), design.width() * scale, 2);
    EXPECT_NEAR(told.height(), design.height() * scale, 2);

    QSignalSpy clicked(launch, &QAbstractButton::clicked);
    // center() names a whole pixel; the added half aims at the middle of that pixel before
    // scaling.
    const QPoint at = inWindow(QPointF(design.center()) + QPointF(0.5, 0.5)).toPoint();
    // Sent to the viewport rather than to the button, so that the click has to pass through the
    // window's scale to arrive.
    QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicked.count(), 1) << "the click at the control's scaled place reaches it";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The factors of the last case are 0 because its exact size is used instead.
INSTANTIATE_TEST_SUITE_P(Sizes, Scaled,
                         ::testing::Values(ScaleCase{"One", 1.0, 1.0}, ScaleCase{"OneAndAHalf", 1.5, 1.5},
                                           ScaleCase{"Two", 2.0, 2.0}, ScaleCase{"Wide", 2.4, 1.5},
                                           ScaleCase{"Tall", 1.2, 1.8},
                                           ScaleCase{"Maximised1920x1080", 0, 0, QSize(1920, 1080)}),
                         [](const auto &instance) { return std::string(instance.param.name); });

} // namespace
} // namespace golazium

#include "support/fakeservices.h"
#include "ui/navigator.h"

namespace golazium {
namespace {

// The program's own way: every screen in a scaling window, one shown at a time.
class ScaledNavigation : public ::testing::Test {
protected:
    // Scaled windows are switched on before the first screen is shown, so that DEMARRE already
    // gets one.
    ScaledNavigation() : season(test::TempSeason::shipped()), navigator(season.store(), services) {
        navigator.setScaledWindows(true);
        navigator.show(u"DEMARRE"_s);
        // The console's opening work runs after show() returns, and the standings day becoming 1
        // is the sign that it is done. The result of the wait is not checked here; a test that
        // depends on it asserts it.
        settleUntil([&] { return season.season().readStandingsDay() == 1; });
    }
    ~ScaledNavigation() override {
        if (auto *c = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s))
            c->endWithoutQuit();
    }
    // Waits up to 200 times 10 ms, about two seconds, and stops as soon as the condition holds. It
    // is evaluated once more at the end, so a change during the last wait still counts.
    template <class F> bool settleUntil(F done) {
        for (int i = 0; i < 200 && !done(); ++i)
            QTest::qWait(10);
        return done();
    }
    // Qt still reports a minimised window as visible, so that state is excluded separately.
    bool windowShown(const QString &name) {
        ScaledWindow *w = navigator.window(name);
        return w && w->isVisible() && !w->isMinimized();
    }
    // Clicks the control itself, not its scaled place in the window: these tests are about
    // changing screens, and the scale is tested above.
    void clickOn(const QString &screen, const QString &name) {
        ScreenView *v = navigator.view(screen);
        ASSERT_NE(v, nullptr);
        QWidget *w = v->control(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::qWait(20);
    }

    test::TempSeason season;
    test::FakeServices services;
    Navigator navigator;
};

TEST_F(ScaledNavigation, ScreensComeAndGoInTheirWindows) {
    ASSERT_EQ(season.season().readStandingsDay(), 1) << "the console's opening ran once its frame was shown";
    ASSERT_TRUE(windowShown(u"DEMARRE"_s));
    EXPECT_EQ(navigator.window(u"DEMARRE"_s)->windowTitle(), navigator.view(u"DEMARRE"_s)->windowTitle());
    EXPECT_TRUE(navigator.window(u"DEMARRE"_s)->windowFlags() & Qt::WindowCloseButtonHint);

    clickOn(u"DEMARRE"_s, u"CONSULTERCLASSEMENTS"_s);
    ASSERT_TRUE(settleUntil([&] { return windowShown(u"GENERAL"_s); }));
    EXPECT_FALSE(navigator.window(u"DEMARRE"_s)->isVisible()) << "the console hides with its window";
    EXPECT_FALSE(navigator.window(u"GENERAL"_s)->windowFlags() & Qt::WindowCloseButtonHint);
    navigator.window(u"GENERAL"_s)->close();
    EXPECT_TRUE(windowShown(u"GENERAL"_s)) << "a screen without a close box refuses it";

    clickOn(u"GENERAL"_s, u"MENU"_s);
    ASSERT_TRUE(settleUntil([&] { return windowShown(u"DEMARRE"_s); }));
    // GENERAL's window is gone with its screen, while the console's was only hidden.
    EXPECT_EQ(navigator.window(u"GENERAL"_s), nullptr);

    // Minimised with its screen, and the screen told when its window is back.
    ScaledWindow *console = navigator.window(u"DEMARRE"_s);
    // Read before minimising, because MINIMISER changes the title and the full one is needed for
    // both comparisons below.
    const QString title = console->windowTitle();
    clickOn(u"DEMARRE"_s, u"MINIMISER"_s);
    EXPECT_TRUE(console->isMinimized());
    EXPECT_NE(console->windowTitle(), title) << "the minimised title";
    console->showNormal();
    // The title comes back only once the console has been told of the restored window, which takes
    // some turns of the event loop.
    EXPECT_TRUE(settleUntil([&] { return console->windowTitle() == title; })) << "the full title back";
}

// The screen's keys reach it through its window: Escape leaves a view, F11 makes the window, not
// the screen inside it, full screen.
TEST_F(ScaledNavigation, TheScreensKeysWorkInItsWindow) {
    ScaledWindow *console = navigator.window(u"DEMARRE"_s);
    ASSERT_NE(console, nullptr);
    console->activateWindow();
    // Keys go to the focus widget, which exists only in an active window. The activation is
    // therefore set directly instead of being left to the platform.
    QApplication::setActiveWindow(console);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F11);
    EXPECT_TRUE(settleUntil([&] { return console->isFullScreen(); })) << "the window is full screen";
    EXPECT_FALSE(navigator.view(u"DEMARRE"_s)->isFullScreen());
    // The focus is asked for again, as it may have moved when the window changed state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    EXPECT_TRUE(settleUntil([&] { return !console->isFullScreen(); }));

    clickOn(u"DEMARRE"_s, u"CONSULTERCLASSEMENTS"_s);
    ASSERT_TRUE(settleUntil([&] { return windowShown(u"GENERAL"_s); }));
    // GENERAL has a window of its own, which must be made active in turn before Escape can reach
    // its screen.
    QApplication::setActiveWindow(navigator.window(u"GENERAL"_s));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(settleUntil([&] { return windowShown(u"DEMARRE"_s); })) << "Escape is the view's return";
}

} // namespace
} // namespace golazium
