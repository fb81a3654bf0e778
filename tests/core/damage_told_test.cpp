// A damaged or missing file is told once in a run: not again by the later steps of the start-up
// that read it again, nor by every screen that opens on it afterwards.
#include "console/consolemodel.h"
#include "screens/registry.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// How many boxes named the file since the last clear.
int toldOf(const FakeServices &services, const QString &file) {
    int n = 0;
    for (const auto &m : services.messages)
        if (m.text.contains(u' ' + file + u' ') || m.text.contains(u' ' + file + u','))
            ++n;
    return n;
}

TEST(DamageTold, AMissingFileIsToldOnceInTheRun) {
    TempSeason season = TempSeason::shipped();
    ASSERT_TRUE(QFile::remove(season.filePath(u"SAISON"_s)));
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    console.shown();
    EXPECT_EQ(toldOf(services, u"SAISON"_s), 1);

    // The screens the console leads to, each opened twice, as the user comes and goes.
    for (const QString &name : {u"GENERAL"_s, u"TABSCORES"_s, u"VOIR"_s, u"CLASSE"_s, u"SCORES"_s, u"INFOS"_s,
                                u"JOUEURS"_s, u"EUROPE"_s, u"SAISON"_s, u"GENERAL"_s, u"VOIR"_s}) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<Screen> screen = screens::make(name, season.store(), services);
        ASSERT_NE(screen, nullptr);
        screen->open();
        screen->shown();
    }
    EXPECT_EQ(toldOf(services, u"SAISON"_s), 1);

    // A file found damaged later in the run is still told, once.
    season.write(u"TOTO"_s, QByteArray("\x01\x02"));
    services.clear();
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<Screen> cups = screens::make(u"EUROPE"_s, season.store(), services);
        cups->open();
        cups->shown();
        cups->click(u"Intertoto"_s, 0);
    }
    EXPECT_EQ(toldOf(services, u"TOTO"_s), 1);
}

} // namespace
} // namespace golazium
