// A box a screen raises while it opens is centred on that screen: the window already stands
// where it will stay, not at the corner it had before it was placed.
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/navigator.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

class WatchedBoxes : public test::FakeServices {
public:
    std::function<void()> onBox;
    Answer messageBox(const QString &title, const MessageText &message, Icon icon, Buttons buttons) override {
        if (onBox)
            onBox();
        return FakeServices::messageBox(title, message, icon, buttons);
    }
};

TEST(BoxPlacement, ABoxOfTheOpeningFindsItsWindowInPlace) {
    TempSeason season = TempSeason::shipped();
    ASSERT_TRUE(QFile::remove(season.filePath(u"CLA96-97"_s)));
    WatchedBoxes services;
    Navigator navigator(season.store(), services);
    QPoint atBox(-1, -1);
    services.onBox = [&] {
        if (ScreenView *v = navigator.view(u"CLASSE"_s))
            atBox = v->pos();
    };
    navigator.show(u"CLASSE"_s);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(services.messages.isEmpty());
    EXPECT_TRUE(services.messages.first().text.contains(u"CLA96-97"_s))
        << services.messages.first().text.toStdString();
    ScreenView *view = navigator.view(u"CLASSE"_s);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->pos(), QPoint(0, 0));
    // Placed before it shows, the window knows its size but not yet its frame's.
    EXPECT_LE((atBox - view->pos()).manhattanLength(), 8)
        << atBox.x() << "," << atBox.y() << " then " << view->pos().x() << "," << view->pos().y();
}

} // namespace
} // namespace golazium
