// The console's start-up through the navigator: the filled console reaches the display before
// the applause, which stays the last thing of the start-up.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "console/consoleparts.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The caption every control showed in the last frame it painted.
class PaintedCaptions : public QObject {
public:
    // The filter goes on the application object, so paint events for widgets in all windows pass
    // through it. It therefore has to exist before a screen is shown if the first frame is to be
    // caught.
    PaintedCaptions() { qApp->installEventFilter(this); }
    ~PaintedCaptions() override { qApp->removeEventFilter(this); }
    QMap<QString, QString> captions;

protected:
    // Each paint overwrites the entry under the button's object name, so a caption changed in the
    // model but not yet repainted still shows its old text here. Returning false lets the event go
    // on to the widget, which then paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            if (auto *b = qobject_cast<QAbstractButton *>(watched))
                captions[b->objectName()] = b->text();
        return false;
    }
};

// Services that keep one log of boxes and sounds, and look at the window when the applause starts.
class Witness : public FakeServices {
public:
    QStringList log;
    // Optional hook: it stays empty unless a test sets it, and playSound checks for that before
    // calling it.
    std::function<void()> atApplause;

    Answer messageBox(const QString &title, const MessageText &text, Icon icon, Buttons buttons) override {
        log.append(u"box: "_s + text.text().left(20));
        return FakeServices::messageBox(title, text, icon, buttons);
    }
    // The hook runs after the log entry but before the base class is called, so a test sees the
    // program as it stood when the sound was asked for.
    void playSound(const QString &word) override {
        log.append(u"sound: "_s + word);
        if (word == u"APPLAUDI"_s && atApplause)
            atApplause();
        FakeServices::playSound(word);
    }
};

// Fixture that owns a copy of the shipped season, the witness services and the navigator. The
// navigator is built from the other two, so it must stay declared after them; it is then also
// destroyed first.
class StartUpView : public ::testing::Test {
protected:
    StartUpView() : season(TempSeason::shipped()), navigator(season.store(), services) {}
    // The body runs while the navigator is still alive. The console may already be gone, hence the
    // null check before ending it.
    ~StartUpView() override {
        if (auto *c = console())
            c->endWithoutQuit();
    }
    ConsoleModel *console() { return navigator.screenAs<ConsoleModel>(u"DEMARRE"_s); }
    bool applauded() const { return services.sounds.contains(u"APPLAUDI"_s); }

    TempSeason season;
    Witness services;
    Navigator navigator;
};

TEST_F(StartUpView, TheFilledConsoleIsPaintedBeforeTheApplause) {
    // Created before show(), otherwise the first frame would be missed.
    PaintedCaptions painted;
    QMap<QString, QString> paintedAtApplause;
    bool goalSoundBoxAtApplause = false;
    QString titleAtApplause;
    bool exposedAtApplause = false;
    services.atApplause = [&] {
        ScreenView *view = navigator.view(u"DEMARRE"_s);
        // A copy, so paints that come after the applause cannot change what is compared below.
        paintedAtApplause = painted.captions;
        goalSoundBoxAtApplause = qobject_cast<QAbstractButton *>(view->control(u"BUTWAV"_s))->isChecked();
        titleAtApplause = view->windowTitle();
        // A widget has no window handle until its native window exists, so the pointer is tested
        // before asking whether it is exposed.
        exposedAtApplause = view->windowHandle() && view->windowHandle()->isExposed();
    };

    navigator.show(u"DEMARRE"_s);
    EXPECT_FALSE(applauded()) << "the window has not painted yet";
    // show() returns before the applause; waiting runs the event loop, which lets the window paint
    // and the start-up go on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return applauded(); }));

    ConsoleModel *c = console();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(exposedAtApplause);
    EXPECT_FALSE(titleAtApplause.trimmed().isEmpty());
    EXPECT_EQ(titleAtApplause, c->window().title);
    const ControlTable &controls = c->controls();
    for (int rank = 1; rank <= 18; ++rank) {
        const QString club = controls(ids::console::CLUBS, rank).caption;
        // The map gives an empty string for a button that never painted. Without this check, an
        // empty club in the model would match a missing caption and the comparison below would
        // pass for nothing.
        EXPECT_FALSE(club.isEmpty()) << rank;
        EXPECT_EQ(paintedAtApplause.value(controlKey(u"CLUBS", rank)), club) << rank;
        EXPECT_EQ(paintedAtApplause.value(controlKey(u"POINTS", rank)),
                  controls(ids::console::POINTS, rank).caption)
            << rank;
    }
    EXPECT_EQ(paintedAtApplause.value(u"NUMJOUR"_s), u"1"_s);
    EXPECT_EQ(paintedAtApplause.value(u"LANCEMENT"_s), u"Lancement de la journée n° 1"_s);
    EXPECT_EQ(paintedAtApplause.value(u"dates"_s), controls(ids::console::dates).caption);
    EXPECT_TRUE(goalSoundBoxAtApplause) << "the shipped season wants the goal sound";
    // Comparing the whole log also proves that no box appeared and that the applause sounded just
    // once.
    EXPECT_EQ(services.log, QStringList{u"sound: APPLAUDI"_s});
}

TEST_F(StartUpView, BoxesOfTheStartUpComeBeforeTheApplause) {
    // Written before show(), so that the start-up reads a bad setting and has something to report
    // in a box.
    season.write(u"BUTWAV"_s, "garbage\r\n");
    navigator.show(u"DEMARRE"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return applauded(); }));
    // The size is asserted, not just expected, because the next lines index entries 0 and 1.
    ASSERT_EQ(services.log.size(), 2) << services.log.join(u" | "_s).toStdString();
    EXPECT_TRUE(services.log[0].startsWith(u"box: "_s));
    EXPECT_EQ(services.log[1], u"sound: APPLAUDI"_s);
}

TEST_F(StartUpView, TheFilesAreWrittenAfterTheFirstFrameAndBeforeTheApplause) {
    const QByteArray classe = season.bytes(u"CLASSE"_s);
    bool markerAtApplause = false;
    QByteArray classeAtApplause;
    services.atApplause = [&] {
        markerAtApplause = season.exists(LaunchQuit::runMarkerName());
        classeAtApplause = season.bytes(u"CLASSE"_s);
    };
    navigator.show(u"DEMARRE"_s);
    // No events have been run by the test since show(), so neither the run marker nor a changed
    // CLASSE may exist yet.
    EXPECT_FALSE(season.exists(LaunchQuit::runMarkerName()));
    EXPECT_EQ(season.bytes(u"CLASSE"_s), classe);
    ASSERT_TRUE(QTest::qWaitFor([&] { return applauded(); }));
    EXPECT_TRUE(markerAtApplause);
    EXPECT_NE(classeAtApplause, classe) << "the first save names the match day";
    EXPECT_EQ(season.season().readStandingsDay(), 1);
}

TEST_F(StartUpView, AnEndBeforeTheFirstFrameLeavesTheSeasonAsItWas) {
    // Fingerprints the folder as one "name hash" string per file, so an added, removed or
    // rewritten file makes the lists differ. The lock file is left out of the comparison.
    const auto contents = [this] {
        QStringList files;
        for (const QString &f : season.files())
            if (f != u".golazium.lock"_s)
                files << f + u" "_s + QString::number(qHash(season.bytes(f)));
        return files;
    };
    const QStringList before = contents();
    navigator.show(u"DEMARRE"_s);
    console()->endWithoutQuit();
    // Gives events still queued by show() the time to run; a start-up that had not been cancelled
    // would applaud or write files here.
    QTest::qWait(100);
    EXPECT_FALSE(applauded());
    EXPECT_EQ(contents(), before);
}

TEST_F(StartUpView, AClickBeforeTheFirstFrameIsHandledAfterTheApplause) {
    navigator.show(u"DEMARRE"_s);
    ASSERT_FALSE(applauded());
    // There is no wait between show() and the click, so the click reaches a console whose start-up
    // is not finished. The log is then read at once: the applause must have come by the time
    // mouseClick returns.
    QTest::mouseClick(navigator.view(u"DEMARRE"_s)->control(u"LANCEMENT"_s), Qt::LeftButton);
    ASSERT_FALSE(services.log.isEmpty());
    // Only the first entry is fixed, as the launch itself may log more after it.
    EXPECT_EQ(services.log.first(), u"sound: APPLAUDI"_s);
    EXPECT_TRUE(console()->controls()(ids::console::TableauScores).visible) << "the launch was carried out";
    // The frame that comes later does not play it again.
    QTest::qWait(100);
    EXPECT_EQ(services.sounds.count(u"APPLAUDI"_s), 1);
}

} // namespace
} // namespace golazium
