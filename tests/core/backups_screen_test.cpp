// The copies' screens driven as the user does: from the console's entries, the list, save now,
// load with its confirmation, the bin and its emptying; refusals told and nothing changed.
#include "backups/backupsids.h"
#include "backups/backupsscreen.h"
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "store/filenames.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace id = ids::backups;
using test::FakeServices;
using test::Files;
using test::TempSeason;

// Keyed by name, so comparing two results catches a missing file, an extra one and a changed byte
// alike. A file that does not open fails the test and goes in with empty bytes.
Files seasonOf(const QString &dir) {
    Files out;
    for (const QString &name : backup::seasonFiles(dir)) {
        QFile f(dir + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        out.insert(name, f.readAll());
    }
    return out;
}

// One opening of a screen, with messages, answers and clock of its own; only the season's files
// and store carry over to the next opening. The services are declared before the model, which is
// given them when it is built and must not outlive them.
template <class Model> struct Opened {
    FakeServices services;
    Model model;
    explicit Opened(TempSeason &season) : model(season.store(), services) { model.open(); }
    Control &at(ControlId name, int index = 0) { return model.controls()(name, index); }
    void click(ControlId name, int index = 0) { model.click(name.toString(), index); }
    // Name, match day, date and reason, as displayed. Screen rows count from 1, whereas entries()
    // and picked() count from 0: row 1 is entry 0.
    QStringList row(int r) {
        return {at(id::NOM, r).caption, at(id::JOURNEE, r).caption, at(id::DATE, r).caption,
                at(id::RAISON, r).caption};
    }
};

// The console, started on the season, opens the entry; what it leaves behind.
std::optional<Navigation> openFromConsole(TempSeason &season, ControlId entry, bool launch) {
    // The console lives for this call alone. What the tests go on with is the navigation returned
    // and what the console wrote in the season's folder.
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    if (launch)
        console.click(ids::console::LANCEMENT.toString(), 0);
    // Drops what the start and the launch may have told, before the entry is opened.
    services.clear();
    console.click(entry.toString(), 0);
    return console.takeNavigation();
}

TEST(BackupsScreen, BetweenTwoMatchDaysTheConsoleClosesAndACopyMadeNowLoadsBackWhole) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 1);
    const std::optional<Navigation> nav = openFromConsole(season, ids::console::Sauvegardes, false);
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, QString(screens::kBackups));
    EXPECT_EQ(nav->leave, Leave::Close);
    // Closing the console ends its run, so the marker it keeps while running must be gone.
    EXPECT_FALSE(season.exists(file::SESSION));

    Opened<BackupsModel> screen(season);
    EXPECT_EQ(screen.at(id::ETAT).caption, u"Aucune sauvegarde."_s);
    // With no copy there is no row to pick, and loading stays disabled.
    EXPECT_FALSE(screen.at(id::NOM, 1).visible);
    EXPECT_FALSE(screen.at(id::CHARGER).enabled);
    screen.click(id::SAUVER);
    EXPECT_EQ(screen.services.messageTexts(), QStringList{});
    ASSERT_EQ(screen.model.entries().size(), 1);
    // The folder's name and the date shown both come from the fake clock, set at 20:30 on 7
    // September 1997, which keeps the expected texts fixed.
    EXPECT_EQ(screen.row(1),
              (QStringList{u"1997-98_1997-09-07_20h30"_s, u"1"_s, u"07/09/1997 20:30"_s, u"demandée"_s}));
    EXPECT_EQ(screen.at(id::ETAT).caption, u"Saison sauvegardée dans « 1997-98_1997-09-07_20h30 »."_s);
    // The new copy is picked at once, so CHARGER and SUPPRIMER can follow SAUVER without a click
    // in the list.
    EXPECT_EQ(screen.model.picked(), 0);
    EXPECT_EQ(screen.at(id::NOM, 1).back, OptRgb(colour::Yellow));
    const Files saved = seasonOf(season.path());

    // Play goes on behind the open screen, so that the season differs from the copy. The number is
    // the match day reached, not days to add: the bin shows 2 below, not 3.
    test::playMatchDays(season, 2);
    // Asked first; the answer Cancel leaves the season as it is.
    screen.services.answers = {Answer::Cancel};
    screen.click(id::CHARGER);
    ASSERT_EQ(screen.services.messages.size(), 1);
    EXPECT_EQ(screen.services.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(
        screen.services.messages[0].text,
        u"La saison en cours sera remplacée par « 1997-98_1997-09-07_20h30 » (journée 1, 07/09/1997 20:30)."
        u"   Elle est d'abord gardée dans la corbeille.   Charger cette saison ?"_s);
    // Still day 2 after Cancel; were the files equal to the copy, the question would have come too
    // late.
    EXPECT_NE(seasonOf(season.path()), saved);

    screen.services.answers = {Answer::Ok};
    screen.click(id::CHARGER);
    EXPECT_EQ(seasonOf(season.path()), saved);
    EXPECT_EQ(screen.at(id::ETAT).caption,
              u"« 1997-98_1997-09-07_20h30 » est chargée ; la saison remplacée est dans la corbeille."_s);

    // A screen opened afresh reads the bin from the disk. Its match day, 2, shows that the season
    // kept is the one from before the load.
    Opened<BinModel> bin(season);
    ASSERT_EQ(bin.model.entries().size(), 1);
    EXPECT_EQ(bin.row(1)[1], u"2"_s);
    EXPECT_EQ(bin.row(1)[3], u"remplacée par un chargement"_s);
}

TEST(BackupsScreen, WhileAMatchDayIsEnteredTheConsoleHidesAndNoCopyIsLoaded) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 1);
    {
        // The copy is made before the launch, so that there is one that could be loaded and only
        // the launched day stands in the way.
        Opened<BackupsModel> before(season);
        before.click(id::SAUVER);
    }
    const std::optional<Navigation> nav = openFromConsole(season, ids::console::Sauvegardes, true);
    ASSERT_TRUE(nav);
    // With a match day under entry, the console must stay alive to resume it: it hides here, where
    // it closed between two days.
    EXPECT_EQ(nav->leave, Leave::Hide);
    EXPECT_EQ(season.season().readNumber(file::SUITE), 1);

    Opened<BackupsModel> screen(season);
    EXPECT_EQ(screen.at(id::ETAT).caption,
              u"1 sauvegarde.   Une journée est en cours de saisie : pas de chargement avant sa fin."_s);
    screen.click(id::NOM, 1);
    EXPECT_EQ(screen.model.picked(), 0);
    EXPECT_FALSE(screen.at(id::CHARGER).enabled);
    const Files before = test::everything(season);
    // The click goes straight to the model, past the disabled button, so this checks the model's
    // own refusal.
    screen.click(id::CHARGER);
    EXPECT_EQ(test::everything(season), before);
    // Saving goes on: the files as they are now.
    screen.services.clock = screen.services.clock.addSecs(120);
    screen.click(id::SAUVER);
    EXPECT_EQ(screen.model.entries().size(), 2);
}

TEST(BackupsScreen, ADamagedCopyOrAFullDiskIsToldAndChangesNothing) {
    TempSeason season = TempSeason::shipped();
    Opened<BackupsModel> screen(season);
    screen.click(id::SAUVER);
    ASSERT_EQ(screen.model.entries().size(), 1);
    const QString copy = screen.model.entries()[0].path;
    // Cuts a file inside the copy, not the season: JOUR3 keeps its first line and loses the rest.
    QFile jour(copy + u"/JOUR3"_s);
    ASSERT_TRUE(jour.open(QIODevice::WriteOnly | QIODevice::Truncate));
    jour.write("3\r\n");
    jour.close();
    // Makes the season differ from the copy; otherwise a load that went through in spite of the
    // damage could pass almost unseen.
    test::playMatchDays(season, 1);
    const Files before = test::everything(season);

    screen.services.answers = {Answer::Ok};
    screen.click(id::CHARGER);
    // The question, then the refusal: the copy is read after the user has said yes.
    ASSERT_EQ(screen.services.messages.size(), 2);
    EXPECT_TRUE(screen.services.messages[1].text.startsWith(
        u"La copie « 1997-98_1997-09-07_20h30 » est endommagée : le fichier JOUR3 ne peut pas être lu"_s))
        << screen.services.messages[1].text.toStdString();
    EXPECT_EQ(test::everything(season), before);

    screen.services.clear();
    test::ScriptedFileSystem full(test::ScriptedFileSystem::Mode::FailForGood, 3, ENOSPC);
    season.store().setFileSystem(&full);
    screen.services.clock = screen.services.clock.addSecs(60);
    screen.click(id::SAUVER);
    // The store keeps a pointer to a local object, so it is taken back before the assertions,
    // which may leave the test early.
    season.store().setFileSystem(nullptr);
    ASSERT_EQ(screen.services.messages.size(), 1);
    EXPECT_TRUE(
        screen.services.messages[0].text.startsWith(u"La sauvegarde n'est pas faite.   L'enregistrement du "
                                                    u"fichier "_s));
    EXPECT_TRUE(screen.services.messages[0].text.contains(u"le disque est plein"_s));
    // The copy that failed halfway is not listed; the one entry is the damaged copy from before.
    EXPECT_EQ(screen.model.entries().size(), 1);
    EXPECT_EQ(test::everything(season), before);
}

TEST(BackupsScreen, ACopyPutInTheBinIsListedThereLoadsBackAndGoesWhenTheBinIsEmptied) {
    TempSeason season = TempSeason::shipped();
    const Files shipped = seasonOf(season.path());
    {
        Opened<BackupsModel> screen(season);
        screen.click(id::SAUVER);
        // Acts on the copy just saved, which is still the picked one.
        screen.click(id::SUPPRIMER);
        EXPECT_TRUE(screen.model.entries().isEmpty());
        EXPECT_EQ(screen.at(id::ETAT).caption, u"« 1997-98_1997-09-07_20h30 » est dans la corbeille."_s);
    }
    // The name carries both the file and the moment it was set aside: 19970901-101500 is listed as
    // 01/09/1997 10:15.
    season.write(u"CLASREP.endommage-19970901-101500"_s, "x\r\n");
    test::playMatchDays(season, 1);

    const std::optional<Navigation> nav = openFromConsole(season, ids::console::Corbeille, false);
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, QString(screens::kBin));
    Opened<BinModel> bin(season);
    ASSERT_EQ(bin.model.entries().size(), 2);
    EXPECT_EQ(bin.row(1), (QStringList{u"1997-98_1997-09-07_20h30"_s, u"0"_s, u"07/09/1997 20:30"_s,
                                       u"sauvegarde supprimée"_s}));
    // A single damaged file has no match day, and being older than the deleted copy it comes
    // second.
    EXPECT_EQ(bin.row(2), (QStringList{u"CLASREP.endommage-19970901-101500"_s, QString(),
                                       u"01/09/1997 10:15"_s, u"fichier CLASREP endommagé"_s}));
    bin.click(id::NOM, 2);
    EXPECT_FALSE(bin.at(id::RESTAURER).enabled);
    // A click in another column of the row picks it just as well as one on the name.
    bin.click(id::RAISON, 1);
    EXPECT_TRUE(bin.at(id::RESTAURER).enabled);
    bin.services.answers = {Answer::Ok};
    bin.click(id::RESTAURER);
    EXPECT_EQ(seasonOf(season.path()), shipped);
    // The season it replaced joined the bin.
    EXPECT_EQ(bin.model.entries().size(), 3);

    bin.services.clear();
    bin.services.answers = {Answer::Cancel};
    bin.click(id::VIDER);
    EXPECT_EQ(
        bin.services.messageTexts(),
        QStringList{u"Tout ce que contient la corbeille (3 éléments) sera effacé définitivement.   Vider la "
                    u"corbeille ?"_s});
    EXPECT_EQ(bin.model.entries().size(), 3);
    bin.services.answers = {Answer::Ok};
    bin.click(id::VIDER);
    EXPECT_TRUE(bin.model.entries().isEmpty());
    EXPECT_EQ(bin.at(id::ETAT).caption, u"La corbeille est vide."_s);
    // Emptying the bin deletes the file from the season's folder, not just from the list.
    EXPECT_FALSE(season.exists(u"CLASREP.endommage-19970901-101500"_s));
    EXPECT_EQ(seasonOf(season.path()), shipped);
}

} // namespace
} // namespace golazium
