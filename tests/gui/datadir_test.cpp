// Where the season of a run lives: the program's own folder when it holds one, else the user's,
// filled from the installed season on the first start only.
#include "app/datadir.h"
#include "support/seasonfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

// A machine: a program folder, an installed season and a user's data folder, all temporary.
class DataDirTest : public ::testing::Test {
protected:
    DataDirTest() : installed(TempSeason::shipped()) {
        places.programDir = root.filePath(u"bin"_s);
        places.userDir = root.filePath(u"home/.local/share/golazium"_s);
        places.installedSeasons = {root.filePath(u"share/absent/season"_s), installed.path()};
        QDir().mkpath(places.programDir);
    }
    QByteArray userBytes(const QString &name) const {
        QFile f(places.userDir + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList userFiles() const { return QDir(places.userDir).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir root;
    TempSeason installed;
    DataDirPlaces places;
};

TEST_F(DataDirTest, AProgramFolderThatHoldsASeasonIsTheDataFolder) {
    const TempSeason portable = TempSeason::shipped();
    places.programDir = portable.path();
    const DataDirChoice choice = chooseDataDirectory(places);
    EXPECT_EQ(choice.directory, portable.path());
    EXPECT_EQ(choice.mode, DataDirChoice::Mode::ProgramDirectory);
    EXPECT_FALSE(choice.copiedNow);
    EXPECT_FALSE(QFileInfo::exists(places.userDir)) << "the user's folder is left alone";
}

TEST_F(DataDirTest, TheFirstStartCopiesTheInstalledSeasonAndLaterStartsKeepTheUsersFiles) {
    const DataDirChoice first = chooseDataDirectory(places);
    ASSERT_EQ(first.directory, places.userDir) << first.error.toStdString();
    EXPECT_EQ(first.mode, DataDirChoice::Mode::PerUser);
    EXPECT_TRUE(first.copiedNow);
    EXPECT_EQ(userFiles(), QDir(installed.path()).entryList(QDir::Files, QDir::Name));
    EXPECT_EQ(userBytes(u"JOUR12"_s), installed.bytes(u"JOUR12"_s));
    EXPECT_EQ(userBytes(u"BUT.wav"_s), installed.bytes(u"BUT.wav"_s));
    EXPECT_TRUE(QFileInfo(places.userDir + u"/CLASSE"_s).isWritable());

    // The season goes on in the user's folder; the installed one changes with an upgrade.
    QFile classe(places.userDir + u"/CLASSE"_s);
    ASSERT_TRUE(classe.open(QIODevice::WriteOnly));
    classe.write(" 11 \r\n");
    classe.close();
    installed.write(u"VERSION"_s, "GOLAZIUM 99\r\n");

    const DataDirChoice second = chooseDataDirectory(places);
    EXPECT_EQ(second.directory, places.userDir);
    EXPECT_FALSE(second.copiedNow);
    EXPECT_EQ(userBytes(u"CLASSE"_s), QByteArray(" 11 \r\n"));
    EXPECT_EQ(userBytes(u"VERSION"_s), test::shippedBytes(u"VERSION"_s));
}

TEST_F(DataDirTest, ACopyCutShortIsCompletedWithoutReplacingWhatIsThere) {
    // A first start that died after a few files: no table yet, so no season.
    QDir().mkpath(places.userDir);
    QFile bouts(places.userDir + u"/BUTWAV"_s);
    ASSERT_TRUE(bouts.open(QIODevice::WriteOnly));
    bouts.write(" 1 \r\n");
    bouts.close();
    ASSERT_FALSE(holdsSeason(places.userDir));

    const DataDirChoice choice = chooseDataDirectory(places);
    ASSERT_EQ(choice.directory, places.userDir) << choice.error.toStdString();
    EXPECT_TRUE(holdsSeason(places.userDir));
    EXPECT_EQ(userBytes(u"BUTWAV"_s), QByteArray(" 1 \r\n"));
    EXPECT_EQ(userBytes(u"CLASSE"_s), installed.bytes(u"CLASSE"_s));
    for (const QString &name : userFiles())
        EXPECT_FALSE(name.endsWith(QLatin1StringView(kTemporarySuffix))) << name.toStdString();
}

// A season whose CLASSE is gone stays the season: the start-up names the file and rebuilds it
// from the match days. No other season is looked for, nothing is copied over it.
TEST_F(DataDirTest, ASeasonThatLostItsTableIsStillTheDataFolder) {
    {
        SCOPED_TRACE("the user's folder");
        ASSERT_EQ(chooseDataDirectory(places).directory, places.userDir);
        QFile jour1(places.userDir + u"/JOUR1"_s);
        ASSERT_TRUE(jour1.open(QIODevice::Append));
        jour1.write("NANTES\r\n");
        jour1.close();
        const QByteArray played = userBytes(u"JOUR1"_s);
        ASSERT_TRUE(QFile::remove(places.userDir + u"/CLASSE"_s));
        const DataDirChoice choice = chooseDataDirectory(places);
        EXPECT_EQ(choice.directory, places.userDir) << choice.error.toStdString();
        EXPECT_FALSE(choice.copiedNow);
        EXPECT_FALSE(QFileInfo::exists(places.userDir + u"/CLASSE"_s)) << "no table of another season";
        EXPECT_EQ(userBytes(u"JOUR1"_s), played);
    }
    {
        SCOPED_TRACE("the program's folder");
        const TempSeason portable = TempSeason::shipped();
        QFile::remove(portable.filePath(u"CLASSE"_s));
        places.programDir = portable.path();
        const DataDirChoice choice = chooseDataDirectory(places);
        EXPECT_EQ(choice.directory, portable.path());
        EXPECT_EQ(choice.mode, DataDirChoice::Mode::ProgramDirectory);
    }
}

TEST_F(DataDirTest, NoSeasonAnywhereIsSaidInFrenchAndNothingIsCreated) {
    places.installedSeasons = {root.filePath(u"share/absent/season"_s)};
    const DataDirChoice choice = chooseDataDirectory(places);
    EXPECT_TRUE(choice.directory.isEmpty());
    EXPECT_EQ(choice.editionTitle, u"GOLAZIUM"_s);
    EXPECT_EQ(choice.error, u"Aucune saison n'a été trouvée, ni dans le dossier du programme « %1 », "
                            u"ni parmi les saisons installées."_s.arg(places.programDir));
    EXPECT_FALSE(QFileInfo::exists(places.userDir));
}

TEST_F(DataDirTest, AUserFolderThatCannotBeMadeIsSaidWithTheEditionTitle) {
    // A file where the folder should be.
    QFile blocker(root.filePath(u"home"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const DataDirChoice choice = chooseDataDirectory(places);
    EXPECT_TRUE(choice.directory.isEmpty());
    EXPECT_EQ(choice.editionTitle, u"GOLAZIUM 98"_s);
    EXPECT_EQ(choice.error, u"Le dossier des données « %1 » ne peut pas être créé."_s.arg(places.userDir));
}

// A folder named on the command line is the only place: the program's own season and the user's
// are not looked at, nothing is copied into a folder that holds no season.
TEST_F(DataDirTest, TheFolderNamedIsTheOnlyPlace) {
    const TempSeason portable = TempSeason::shipped();
    places.programDir = portable.path();
    const TempSeason named = TempSeason::shipped();
    places.namedDir = named.path();
    DataDirChoice choice = chooseDataDirectory(places);
    EXPECT_EQ(choice.directory, named.path());
    EXPECT_EQ(choice.mode, DataDirChoice::Mode::NamedFolder);
    EXPECT_TRUE(choice.error.isEmpty());

    QFile::remove(named.filePath(u"CLASSE"_s));
    EXPECT_EQ(chooseDataDirectory(places).directory, named.path()) << "the start-up rebuilds the table";

    places.namedDir = root.filePath(u"vide"_s);
    QDir().mkpath(places.namedDir);
    choice = chooseDataDirectory(places);
    EXPECT_TRUE(choice.directory.isEmpty());
    EXPECT_EQ(choice.editionTitle, u"GOLAZIUM"_s);
    EXPECT_EQ(choice.error, u"Le dossier « %1 » ne contient pas de saison (ni CLASSE, ni JOUR1) : "
                            u"créez-en une avec « golazium-saison nouvelle »."_s.arg(places.namedDir));
    EXPECT_TRUE(QDir(places.namedDir).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(places.userDir));
}

TEST(DataDirPlaces, TheSeasonBesideTheProgramComesFirstAndTheUsersOwnIsNoInstalledOne) {
    const DataDirPlaces places = dataDirPlaces();
    ASSERT_FALSE(places.installedSeasons.isEmpty());
    EXPECT_EQ(places.installedSeasons.first(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/golazium/season"_s));
    EXPECT_TRUE(places.userDir.endsWith(u'/' + QCoreApplication::applicationName()))
        << places.userDir.toStdString();
    EXPECT_FALSE(places.installedSeasons.contains(places.userDir + u"/season"_s));
}

} // namespace
} // namespace golazium
