#include "ui/controlaccess.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // Widgets need an application; offscreen keeps the tests headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As for a user with a screen reader: names and descriptions are kept only while one listens.
    golazium::access::install();
    QAccessible::setActive(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
