// The console on its real widgets over a copy of the shipped season, for the GUI tests.
#pragma once

#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace golazium::test {

class ConsoleScreen : public ::testing::Test {
protected:
    ConsoleScreen()
        : season(TempSeason::shipped()), console(season.store(), services), view(console, services) {
        view.show();
        console.start();
        view.sync();
        services.clear();
    }

    // By the console's ids only: a name the console does not have fails to compile.
    QAbstractButton *button(ControlId name, int index = 0) {
        return qobject_cast<QAbstractButton *>(view.control(name.toString(), index));
    }
    // The caption the widget shows.
    QString shown(ControlId name, int index = 0) { return button(name, index)->text(); }
    bool onScreen(ControlId name, int index = 0) { return view.control(name.toString(), index)->isVisible(); }
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Screenshots to look at, only when GOLAZIUM_SCREENSHOTS names a folder.
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        console.tick(true); // the clock, as the first timer tick shows it
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }

    TempSeason season;
    FakeServices services;
    ConsoleModel console;
    ScreenView view;
};

} // namespace golazium::test
