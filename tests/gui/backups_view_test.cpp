// SAUVEGARDES and CORBEILLE on their real widgets: a copy made and picked by the pointer, the load
// asked and carried out, the bin's list; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "accesstable.h"
#include "backups/backupsids.h"
#include "backups/backupsscreen.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace id = ids::backups;
using test::FakeServices;
using test::TempSeason;

template <class Model> class Shown {
public:
    explicit Shown(TempSeason &season) : model(season.store(), services), view(model, services) {
        view.show();
        model.open();
        view.sync();
    }
    QString text(ControlId name, int index = 0) {
        auto *b = qobject_cast<QAbstractButton *>(view.control(name.toString(), index));
        return b ? b->text() : QString();
    }
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
        view.sync();
    }
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }
    FakeServices services;
    Model model;
    ScreenView view;
};

TEST(BackupsView, ACopyIsMadePickedAndLoadedByThePointer) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 2);
    Shown<BackupsModel> screen(season);
    EXPECT_EQ(screen.view.size(), QSize(776, 499));
    test::expectAccessRules(screen.view, screen.model);
    EXPECT_FALSE(screen.view.control(id::NOM.toString(), 1)->isVisible());

    screen.clickOn(id::SAUVER);
    test::playMatchDays(season, 3);
    screen.services.clock = screen.services.clock.addDays(7);
    screen.clickOn(id::SAUVER);
    ASSERT_EQ(screen.model.entries().size(), 2);
    EXPECT_EQ(screen.text(id::NOM, 1), u"1997-98_1997-09-14_20h30"_s);
    EXPECT_EQ(screen.text(id::JOURNEE, 2), u"2"_s);
    const QByteArray table = season.bytes(u"CLASSE"_s);

    screen.clickOn(id::DATE, 2);
    EXPECT_EQ(screen.model.picked(), 1);
    screen.snapshot(u"sauvegardes.png"_s);
    screen.services.answers = {Answer::Ok};
    screen.clickOn(id::CHARGER);
    EXPECT_EQ(screen.services.messages.size(), 1);
    EXPECT_EQ(season.season().readStandingsDay(), 2);
    EXPECT_NE(season.bytes(u"CLASSE"_s), table);
    test::expectAccessRules(screen.view, screen.model);

    Shown<BinModel> bin(season);
    ASSERT_EQ(bin.model.entries().size(), 1);
    EXPECT_EQ(bin.text(id::RAISON, 1), u"remplacée par un chargement"_s);
    EXPECT_FALSE(bin.view.control(id::RESTAURER.toString())->isEnabled());
    bin.clickOn(id::NOM, 1);
    EXPECT_TRUE(bin.view.control(id::RESTAURER.toString())->isEnabled());
    test::expectAccessRules(bin.view, bin.model);
    bin.snapshot(u"corbeille.png"_s);
}

} // namespace
} // namespace golazium
