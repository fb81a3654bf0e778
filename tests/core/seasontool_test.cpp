// golazium-saison: a new season that every screen can open, its refusals, the CSV import round trip
// and the open-data exports read back by other programs' parsers.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "seasontool/calendar.h"
#include "seasontool/exporter.h"
#include "seasontool/seasonfiles.h"
#include "store/layouts.h"
#include "store/season.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::fileBytes;
using test::runTool;
using test::writeUtf8;

const QStringList kClubNames = {
    u"Angers"_s,   u"Auxerre"_s,  u"Brest"_s,  u"Le Havre"_s,      u"Le Mans"_s,    u"Lens"_s,
    u"Lille"_s,    u"Lorient"_s,  u"Lyon"_s,   u"Marseille"_s,     u"Monaco"_s,     u"Nice"_s,
    u"Paris FC"_s, u"Paris SG"_s, u"Rennes"_s, u"Saint-Étienne"_s, u"Strasbourg"_s, u"Toulouse"_s};

// Gives each test a temporary folder in which the seasons, the clubs file and the exports lie side
// by side. A season's files can thus be compared without the rest, and working copies left beside
// it can be looked for by name.
class SeasonTool : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(work.path()).filePath(name); }
    // Writes clubs.txt anew at each call, so a later list replaces the earlier one. The remark at
    // the top moves each name down by one line.
    QString clubsFile(const QStringList &clubs = kClubNames) {
        return writeUtf8(work.path(), u"clubs.txt"_s,
                         u"# les clubs de la saison\n"_s + clubs.join(u'\n') + u'\n');
    }
    QString newSeason(const QString &name = u"saison"_s) {
        // The exit code is checked with EXPECT because ASSERT returns without a value and so
        // cannot stand in a function that returns the path.
        const test::ToolRun run = runTool({u"nouvelle"_s, path(name), u"--saison"_s, u"2026-27"_s,
                                           u"--clubs"_s, clubsFile(), u"--debut"_s, u"2026-08-15"_s});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return path(name);
    }
    // Every file of a folder, for "nothing changed" checks.
    static QHash<QString, QByteArray> snapshot(const QString &dir) {
        // Hidden files are included, since entryList otherwise passes over names that start with a
        // dot. Folders are not, so a test that puts one inside the season has to look at it
        // separately.
        QHash<QString, QByteArray> files;
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, fileBytes(dir, name));
        return files;
    }
    // Lists the working copies of a season that still lie beside it, whether files or folders,
    // with or without a leading dot. An empty list is what a finished or refused command must
    // leave.
    QStringList leftovers() const {
        return QDir(work.path())
            .entryList({u"*golazium-new*"_s, u"*golazium-old*"_s}, QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir work;
};

TEST_F(SeasonTool, NewSeasonPassesTheShippedSeasonChecksAndEveryScreenOpensIt) {
    test::expectValidSeason(test::shippedSeasonDir()); // the same checks, on the shipped season
    const QString dir = newSeason();
    test::expectValidSeason(dir);
    EXPECT_TRUE(leftovers().isEmpty());

    const QStringList clubs = test::readClubs(dir);
    EXPECT_TRUE(clubs.contains(u"SAINT-ETIENNE"_s));
    EXPECT_TRUE(clubs.contains(u"PARIS SG"_s));
    EXPECT_EQ(clubs.first(), u"ANGERS"_s) << "the order of the clubs file";
    const QVector<MatchDay> days = test::readMatchDays(dir);
    for (const QString &club : clubs)
        EXPECT_LE(test::longestVenueRun(days, club), 2) << club.toStdString();
    EXPECT_EQ(days.first().dateLabel, u"15 AOUT 2026"_s);
    for (const MatchDay &day : days) {
        const QDate d = seasontool::parseDateLabel(day.dateLabel);
        // Qt numbers the days from Monday, so 6 is Saturday. The start given, 15 August 2026, is
        // one, and the weekly steps keep to it.
        EXPECT_EQ(d.dayOfWeek(), 6) << day.dateLabel.toStdString();
    }

    EXPECT_EQ(layout::parseTexts(fileBytes(dir, u"VERSION"_s), 1, {}, nullptr),
              QStringList{u"GOLAZIUM 27"_s});
    EXPECT_EQ(layout::parseTexts(fileBytes(dir, u"SAISON"_s), 1, {}, nullptr),
              QStringList{u"SAISON 2026-27"_s});
    // No players are known for a new season, so all 540 entries, 30 for each of the 18 clubs, hold
    // the "?" that stands for an empty slot.
    EXPECT_EQ(layout::parseTexts(fileBytes(dir, u"JOUEURS"_s), 540, {}, nullptr), QStringList(540, u"?"_s));
    EXPECT_EQ(layout::parseTexts(fileBytes(dir, u"STADES"_s), 18, {}, nullptr), QStringList(18, u"?"_s));
    // The patterns ask for a digit after the three letters, as in CLA96-97. CLASSE and CLASREP
    // belong to the new season and must not match.
    EXPECT_TRUE(QDir(dir).entryList({u"CLA[0-9]*"_s, u"SCO[0-9]*"_s}).isEmpty()) << "no archives";
    for (const QString &sound : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
        EXPECT_EQ(fileBytes(dir, sound), test::shippedBytes(sound));

    // The console opens it, launches match day 1, takes a goal and quits.
    {
        // The store and the console live in this block only. They are gone before the lines after
        // it read the results back from the folder, so those lines see what was written and
        // nothing held in memory.
        SeasonStore store(dir);
        test::FakeServices services;
        services.clock = QDateTime(QDate(2026, 8, 15), QTime(21, 0));
        ConsoleModel console(store, services);
        console.start();
        EXPECT_EQ(console.controls()(ids::console::NUMJOUR, 0).caption, u"1"_s);
        EXPECT_TRUE(console.window().title.contains(u"SAISON 2026-27"_s));
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u" | "_s).toStdString();
        console.click(u"LANCEMENT"_s, 0);
        console.click(u"EQUIPE"_s, 1);
        // A goal may open the scorer window. Cancelling it leaves the goal without a scorer but
        // keeps it in the score, as the 1 read back below shows.
        if (console.parts().scorer.isOpen())
            console.click(u"annulbuteur"_s, 0);
        console.click(u"RETOURMENU"_s, 0);
        console.click(u"QUIT"_s, 0);
        EXPECT_TRUE(console.programEnds());
    }
    const MatchDay first = Season(SeasonStore(dir)).readMatchDay(1);
    EXPECT_EQ(first.fixtures[0].homeGoals, 1);
    EXPECT_EQ(Season(SeasonStore(dir)).readStandingsDay(), 1);

    // Open data: CSV, JSON and an iCalendar file a real parser reads.
    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--sortie"_s, path(u"m.csv"_s)}).code,
              0);
    const QStringList csv =
        QString::fromUtf8(fileBytes(work.path(), u"m.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 1 + 34 * 9);
    EXPECT_EQ(csv[0], u"journee;date;domicile;exterieur;buts_domicile;buts_exterieur;statut;heure"_s);
    // The first match ends 1-0 and counts as played. The last field is the time, which is not
    // known, so the row ends with a semicolon.
    EXPECT_EQ(csv[1], u"1;2026-08-15;"_s + first.fixtures[0].homeClub + u';' + first.fixtures[0].awayClub +
                          u";1;0;joué;"_s);
    // Row 0 is the header and match day 1 fills rows 1 to 9, so row 10 opens match day 2. A match
    // still to be played has empty goals, not zeros.
    EXPECT_TRUE(csv[10].endsWith(u";;;à jouer;"_s)) << csv[10].toStdString();

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--contenu"_s, u"classements"_s,
                       u"--sortie"_s, path(u"c.csv"_s)})
                  .code,
              0);
    const QStringList tables =
        QString::fromUtf8(fileBytes(work.path(), u"c.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(tables.size(), 1 + 18);
    // After the club come 3 points, 1 match played, 1 won, 0 drawn, 0 lost, 1 goal for, 0 against
    // and a difference of 1. It was the only goal entered, which puts its club on top.
    EXPECT_EQ(tables[1], u"1;1;"_s + first.fixtures[0].homeClub + u";3;1;1;0;0;1;0;1"_s);

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"json"_s, u"--sortie"_s, path(u"s.json"_s)}).code,
              0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(fileBytes(work.path(), u"s.json"_s), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root[u"format"_s].toString(), u"golazium-saison"_s);
    EXPECT_EQ(root[u"saison"_s].toString(), u"2026-27"_s);
    EXPECT_EQ(root[u"derniereJourneeJouee"_s].toInt(), 1);
    const QJsonArray jsonDays = root[u"journees"_s].toArray();
    ASSERT_EQ(jsonDays.size(), 34);
    const QJsonObject day1 = jsonDays[0].toObject();
    EXPECT_EQ(day1[u"date"_s].toString(), u"2026-08-15"_s);
    EXPECT_EQ(day1[u"matchs"_s].toArray()[0].toObject()[u"butsDomicile"_s].toInt(), 1);
    EXPECT_EQ(day1[u"classement"_s].toArray().size(), 18);
    // Match day 2 has not been played. Its table and goals are null, so that a reader can tell
    // them from a real table or a 0-0.
    EXPECT_TRUE(jsonDays[1].toObject()[u"classement"_s].isNull());
    EXPECT_TRUE(jsonDays[1].toObject()[u"matchs"_s].toArray()[0].toObject()[u"butsDomicile"_s].isNull());

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"ics"_s, u"--sortie"_s, path(u"s.ics"_s)}).code,
              0);
    const QByteArray first2 = fileBytes(work.path(), u"s.ics"_s);
    // A second export of the same season, for the script below: the UIDs have to be the same both
    // times, or a calendar program would take the second file's matches for new events.
    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"ics"_s, u"--sortie"_s, path(u"t.ics"_s)}).code,
              0);
    // Debian's icalendar module reads the file back: events, dates and UIDs.
    QProcess python;
    // The script gets both paths as arguments. It checks that no UID occurs twice and that both
    // files give the same UIDs in the same order, then prints the number of events and the first
    // one for the comparison below. A failed assert shows as an exit code other than 0.
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
again = icalendar.Calendar.from_ical(open(sys.argv[2], 'rb').read())
events = [e for e in cal.walk('VEVENT')]
uids = [str(e['UID']) for e in events]
assert len(set(uids)) == len(uids)
assert uids == [str(e['UID']) for e in again.walk('VEVENT')]
first = events[0]
print(len(events), first.decoded('DTSTART').isoformat(), first.decoded('DTEND').isoformat(), first['SUMMARY'])
)"_s,
                                         path(u"s.ics"_s), path(u"t.ics"_s)});
    // Also false when the interpreter cannot be started, so a machine without it fails here and
    // not on an empty output.
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // There are 34 * 9 = 306 events. A whole-day event ends on the day after it in this format,
    // the end being excluded, hence 16 August for a match on the 15th.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              u"306 2026-08-15 2026-08-16 "_s + first.fixtures[0].homeClub + u" 1 - 0 "_s +
                  first.fixtures[0].awayClub);
    EXPECT_TRUE(first2.startsWith("BEGIN:VCALENDAR\r\n"));
}

TEST_F(SeasonTool, RefusesAClubListTheFilesCannotHoldAndLeavesNoFolder) {
    QStringList twice = kClubNames;
    twice[5] = u"lens"_s;
    twice[6] = u"LENS"_s;
    QStringList comma = kClubNames;
    comma[2] = u"Brest, Finistère"_s;
    // The names are put in capitals and lose their accents before they are checked: Ó and Ź become
    // O and Z, but Ł has no such plain form and remains, so the name is refused.
    QStringList foreign = kClubNames;
    foreign[3] = u"Łódź"_s;
    const struct {
        QStringList clubs;
        QString message;
    } cases[] = {
        {kClubNames.mid(0, 17), u"doit en nommer 18 ; il en nomme 17"_s},
        {twice, u"ligne 8 : « LENS » figure déjà ligne 7"_s},
        {comma, u"ligne 4 : le nom « BREST, FINISTERE » contient une virgule"_s},
        {foreign, u"ligne 5 : le nom « ŁODZ » contient un caractère qui ne peut pas être enregistré"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const test::ToolRun run = runTool(
            {u"nouvelle"_s, path(u"s"_s), u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile(c.clubs)});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // A list with several problems or a long explanation must still give a single line, so the
        // line ends are counted as well as the text.
        EXPECT_EQ(run.err.count(u'\n'), 1) << "one line";
        EXPECT_FALSE(QFileInfo::exists(path(u"s"_s)));
    }
}

TEST_F(SeasonTool, NeverAHalfWrittenFolder) {
    // A folder in use keeps its files; sounds that cannot be found stop the creation before it starts.
    QDir(work.path()).mkdir(u"used"_s);
    // The user's file makes the folder one in use. The check after the command compares the whole
    // list of files, so a season file added beside it would fail too.
    writeUtf8(path(u"used"_s), u"notes.txt"_s, u"à garder"_s);
    test::ToolRun run =
        runTool({u"nouvelle"_s, path(u"used"_s), u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(QDir(path(u"used"_s)).entryList(QDir::Files), QStringList{u"notes.txt"_s});

    QDir(work.path()).mkdir(u"silent"_s);
    // The model folder exists but is empty, so the sounds to copy are missing. Either name will do
    // in the message, as the test does not fix which sound is looked for first.
    run = runTool({u"nouvelle"_s, path(u"s"_s), u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile(),
                   u"--modele"_s, path(u"silent"_s)});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"BUT.wav"_s) || run.err.contains(u"CLICK.wav"_s)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(u"s"_s)));

    // A season that cannot fit before 31 May is refused whole.
    run = runTool({u"nouvelle"_s, path(u"s"_s), u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile(),
                   u"--debut"_s, u"2027-02-01"_s});
    // From 1 February there are about 17 weeks to 31 May, too few for 34 match days a week apart.
    // The check for leftovers below covers this refusal and the two before it.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"31/05/2027"_s)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(u"s"_s)));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();

    // An empty folder is taken.
    QDir(work.path()).mkdir(u"empty"_s);
    // The path ends with a slash, as a shell's completion writes it. The working copy must still
    // be placed beside the folder and not within it, or the folder would no longer be the empty
    // one that may be taken.
    run = runTool(
        {u"nouvelle"_s, path(u"empty"_s) + u'/', u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile()});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(path(u"empty"_s)).filePath(u"JOUR34"_s)));
}

TEST_F(SeasonTool, CommandLineInFrench) {
    const test::ToolRun help = runTool({u"--help"_s});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(u"golazium-saison nouvelle DOSSIER --saison 2026-27 --clubs clubs.txt"_s));
    EXPECT_TRUE(help.out.contains(u"installer DOSSIER"_s));
    // Two exit codes are told apart: 2 for a command line that cannot be understood, such as an
    // unknown option or a missing value, and 1 for a well-formed command that cannot be carried
    // out, such as the season 2026-28.
    const struct {
        QStringList args;
        int code;
        QString message;
    } cases[] = {
        {{}, 2, u"Utilisation"_s},
        {{u"ranger"_s}, 2, u"commande inconnue « ranger »"_s},
        {{u"exporter"_s, u"x"_s, u"--bogus"_s}, 2, u"option --bogus inconnue pour « exporter »"_s},
        {{u"nouvelle"_s, u"x"_s, u"--clubs"_s, u"c"_s, u"--saison"_s, u"2026-27"_s, u"--noms"_s, u"n"_s},
         2,
         u"--noms ne sert qu'avec --football-txt"_s},
        {{u"nouvelle"_s, u"x"_s, u"--saison"_s}, 2, u"l'option --saison attend une valeur"_s},
        {{u"exporter"_s, u"x"_s, u"--format"_s, u"xml"_s}, 2, u"--format csv, json ou ics"_s},
        {{u"nouvelle"_s, u"x"_s, u"--saison"_s, u"2026-28"_s, u"--clubs"_s, u"c"_s},
         1,
         u"Saison « 2026-28 » invalide"_s},
        {{u"exporter"_s, u"/nulle/part"_s, u"--format"_s, u"csv"_s}, 1, u"n'existe pas"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::ToolRun run = runTool(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // After "--", a folder may start with "--"; an option may also be written --name=value.
    const QString odd = path(u"--saison"_s);
    // The folder's name can start with "--" only when it is given as a relative path, so the
    // command runs from the work folder. The current folder belongs to the whole process and is
    // set back at once, before later cases use relative paths of their own.
    const test::ToolRun inWork = [&] {
        const QString here = QDir::currentPath();
        QDir::setCurrent(work.path());
        const test::ToolRun r = runTool(
            {u"nouvelle"_s, u"--saison=2026-27"_s, u"--clubs"_s, clubsFile(), u"--"_s, u"--saison"_s});
        QDir::setCurrent(here);
        return r;
    }();
    EXPECT_EQ(inWork.code, 0) << inWork.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(odd).filePath(u"JOUR34"_s)));
}

// Exports of a small season holding every kind of match, row by row: what each kind shows, which
// goals are given, and the tables of the closed match days only.
TEST_F(SeasonTool, ExportsShowEveryKindOfMatchAndTheClosedTablesExactly) {
    const QString dir = newSeason();
    const QStringList clubs = test::readClubs(dir);
    ASSERT_EQ(clubs.size(), 18);
    {
        const SeasonStore store(dir);
        const Season season(store);
        // Figures distinct from column to column, so that a column out of place shows.
        const auto table = [&](int played, int top) {
            // Only the points, the matches played, the goals for and the difference vary. For r =
            // 17 and top = 30 the row has 13 points, 22 goals for and a difference of 16, the
            // figures expected on the eighteenth line of the export. They need not add up, as they
            // are only copied through.
            QVector<StandingsRow> rows;
            for (int r = 0; r < 18; ++r)
                rows.append({clubs[r], top - r, played, 2, 3, 4, 5 + r, 6, r - 1});
            return rows;
        };
        // Takes the status as the number the file stores and converts it, so that the cases below
        // go through the same decoding as a season read from disk.
        const auto score = [](Fixture &f, int h, int a, int status) {
            f.homeGoals = h;
            f.awayGoals = a;
            f.status = stored::fixtureStatus(status);
        };
        MatchDay d1 = season.readMatchDay(1);
        score(d1.fixtures[0], 2, 1, 0);
        score(d1.fixtures[1], 0, 0, 1);     // postponed, still to play
        score(d1.fixtures[2], 0, 2, 20200); // entered after match day 2
        score(d1.fixtures[3], 1, 1, 3);     // entered while match day 1 was the last closed
        d1.table = table(1, 30);
        season.writeMatchDay(d1);
        MatchDay d2 = season.readMatchDay(2);
        score(d2.fixtures[0], 1, 0, 0);
        d2.table = table(2, 40);
        season.writeMatchDay(d2);
        MatchDay d3 = season.readMatchDay(3);
        score(d3.fixtures[0], 3, 0, 4); // played in advance
        season.writeMatchDay(d3);
        // The current standings name match day 2 as the last closed one and repeat its table.
        // Match day 3 has a result but is still open, which separates a match played in advance
        // from a closed day.
        season.writeStandings(StoredTable{2, table(2, 40)});
    }
    const QVector<MatchDay> days = test::readMatchDays(dir);
    // Day and fixture are counted from 1, as in the exports, while the lists start at 0.
    const auto clubsOf = [&](int day, int k) {
        const Fixture &f = days[day - 1].fixtures[k - 1];
        return f.homeClub + u';' + f.awayClub;
    };

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--sortie"_s, path(u"m.csv"_s)}).code,
              0);
    const QStringList matches =
        QString::fromUtf8(fileBytes(work.path(), u"m.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(matches.size(), 1 + 34 * 9);
    const struct {
        int line;
        int day, k;
        const char16_t *rest;
    } rows[] = {
        {1, 1, 1, u";2;1;joué;"},           {2, 1, 2, u";;;reporté;"},   {3, 1, 3, u";0;2;joué plus tard;"},
        {4, 1, 4, u";1;1;joué plus tard;"}, {5, 1, 5, u";0;0;joué;"},    {10, 2, 1, u";1;0;joué;"},
        {18, 2, 9, u";0;0;joué;"},          {19, 3, 1, u";3;0;avancé;"}, {20, 3, 2, u";;;à jouer;"},
        {306, 34, 9, u";;;à jouer;"},
    };
    const QString dates[] = {u"2026-08-15"_s, u"2026-08-22"_s, u"2026-08-29"_s};
    for (const auto &r : rows) {
        // Only days 1 to 3 have an entry in dates; the one other day in the rows is 34, the last
        // Saturday of the season.
        const QString date = r.day <= 3 ? dates[r.day - 1] : u"2027-04-24"_s;
        EXPECT_EQ(matches[r.line], QString::number(r.day) + u';' + date + u';' + clubsOf(r.day, r.k) +
                                       QString::fromUtf16(r.rest))
            << r.line;
    }

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--contenu"_s, u"classements"_s,
                       u"--sortie"_s, path(u"c.csv"_s)})
                  .code,
              0);
    const QStringList tables =
        QString::fromUtf8(fileBytes(work.path(), u"c.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The other match days still have a table of zeros in their files, which must not be exported
    // as if it were a result.
    ASSERT_EQ(tables.size(), 1 + 2 * 18) << "match days 1 and 2 only";
    EXPECT_EQ(tables[0], u"journee;rang;club;pts;j;g;n;p;bp;bc;diff"_s);
    EXPECT_EQ(tables[1], u"1;1;"_s + clubs[0] + u";30;1;2;3;4;5;6;-1"_s);
    EXPECT_EQ(tables[18], u"1;18;"_s + clubs[17] + u";13;1;2;3;4;22;6;16"_s);
    EXPECT_EQ(tables[19], u"2;1;"_s + clubs[0] + u";40;2;2;3;4;5;6;-1"_s);

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"json"_s, u"--sortie"_s, path(u"s.json"_s)}).code,
              0);
    const QJsonObject root = QJsonDocument::fromJson(fileBytes(work.path(), u"s.json"_s)).object();
    EXPECT_EQ(root[u"derniereJourneeJouee"_s].toInt(), 2);
    // The leader of the table after match day 2. The same object is expected twice, as the
    // season's current table and as that day's own, so the two cannot drift apart.
    const QJsonObject leader{{u"rang"_s, 1},       {u"club"_s, clubs[0]}, {u"points"_s, 40},
                             {u"joues"_s, 2},      {u"gagnes"_s, 2},      {u"nuls"_s, 3},
                             {u"perdus"_s, 4},     {u"butsPour"_s, 5},    {u"butsContre"_s, 6},
                             {u"difference"_s, -1}};
    EXPECT_EQ(root[u"classement"_s].toArray()[0].toObject(), leader);
    const QJsonArray journees = root[u"journees"_s].toArray();
    ASSERT_EQ(journees.size(), 34);
    EXPECT_EQ(journees[1].toObject()[u"classement"_s].toArray()[0].toObject(), leader);
    EXPECT_TRUE(journees[2].toObject()[u"classement"_s].isNull()) << "match day 3 is not closed";
    // Takes the goals out of the match before returning it, so that the remaining fields can be
    // compared as one object. A null score reads as 0 in toInt, so a postponed match must have an
    // empty list of goals.
    const auto match = [&](int day, int k) {
        QJsonObject m = journees[day - 1].toObject()[u"matchs"_s].toArray()[k - 1].toObject();
        // Without BUTEURS every goal that counts is there, its scorer not known.
        const QJsonArray goals = m.take(u"buts"_s).toArray();
        EXPECT_EQ(goals.size(), m[u"butsDomicile"_s].toInt() + m[u"butsExterieur"_s].toInt());
        for (const QJsonValue &g : goals)
            EXPECT_TRUE(g.toObject()[u"joueur"_s].isNull());
        return m;
    };
    // The whole object is compared, so a field too many fails as well as a wrong one. QJsonValue()
    // is a null that must be present in the file, not a field left out.
    const auto expectMatch = [&](int day, int k, QJsonValue h, QJsonValue a, const QString &statut) {
        const Fixture &f = days[day - 1].fixtures[k - 1];
        // No time known: the match day's date, no time.
        EXPECT_EQ(match(day, k), (QJsonObject{{u"domicile"_s, f.homeClub},
                                              {u"exterieur"_s, f.awayClub},
                                              {u"date"_s, dates[day - 1]},
                                              {u"heure"_s, QJsonValue()},
                                              {u"butsDomicile"_s, h},
                                              {u"butsExterieur"_s, a},
                                              {u"statut"_s, statut}}))
            << day << ' ' << k;
    };
    expectMatch(1, 1, 2, 1, u"joué"_s);
    expectMatch(1, 2, QJsonValue(), QJsonValue(), u"reporté"_s);
    expectMatch(1, 3, 0, 2, u"joué plus tard"_s);
    expectMatch(1, 4, 1, 1, u"joué plus tard"_s);
    expectMatch(3, 1, 3, 0, u"avancé"_s);
    expectMatch(3, 2, QJsonValue(), QJsonValue(), u"à jouer"_s);

    ASSERT_EQ(runTool({u"exporter"_s, dir, u"--format"_s, u"ics"_s, u"--sortie"_s, path(u"s.ics"_s)}).code,
              0);
    QString ics = QString::fromUtf8(fileBytes(work.path(), u"s.ics"_s));
    // A long line continues after a line end and one space. Joining the parts first lets the
    // searches below find a summary that was folded in the middle of a name.
    ics.replace(u"\r\n "_s, QString()); // unfolded
    QStringList events = ics.split(u"BEGIN:VEVENT\r\n"_s);
    // The part before the first BEGIN:VEVENT is the calendar's own header, so it goes, and event
    // (day, k) is then at index (day - 1) * 9 + k - 1.
    events.removeFirst();
    ASSERT_EQ(events.size(), 306);
    const auto event = [&](int day, int k) { return events[(day - 1) * 9 + k - 1]; };
    const auto names = [&](int day, int k, const QString &score) {
        const Fixture &f = days[day - 1].fixtures[k - 1];
        return f.homeClub + (score.isEmpty() ? u" - "_s : u' ' + score + u' ') + f.awayClub;
    };
    // Only the postponed match is TENTATIVE, and only its summary carries a remark. Matches that
    // count show the score between the names; one still to be played has a plain dash and is
    // CONFIRMED all the same.
    const struct {
        int day, k;
        QString summary;
        QString description;
        QString status;
    } icsCases[] = {
        {1, 1, names(1, 1, u"2 - 1"_s), u"Journée 1 - joué"_s, u"CONFIRMED"_s},
        {1, 2, names(1, 2, {}) + u" (reporté)"_s, u"Journée 1 - reporté"_s, u"TENTATIVE"_s},
        {1, 3, names(1, 3, u"0 - 2"_s), u"Journée 1 - joué plus tard"_s, u"CONFIRMED"_s},
        {1, 4, names(1, 4, u"1 - 1"_s), u"Journée 1 - joué plus tard"_s, u"CONFIRMED"_s},
        {3, 1, names(3, 1, u"3 - 0"_s), u"Journée 3 - avancé"_s, u"CONFIRMED"_s},
        {3, 2, names(3, 2, {}), u"Journée 3 - à jouer"_s, u"CONFIRMED"_s},
    };
    for (const auto &c : icsCases) {
        SCOPED_TRACE(c.summary.toStdString());
        const QString e = event(c.day, c.k);
        // The line ends on both sides make this a match of the whole line. Without them a summary
        // that carries a remark too many would still be found.
        EXPECT_TRUE(e.contains(u"\r\nSUMMARY:"_s + c.summary + u"\r\n"_s)) << e.toStdString();
        EXPECT_TRUE(e.contains(u"\r\nDESCRIPTION:"_s + c.description + u"\r\n"_s)) << e.toStdString();
        EXPECT_TRUE(e.contains(u"\r\nSTATUS:"_s + c.status + u"\r\n"_s)) << e.toStdString();
        const QString date = dates[c.day - 1];
        EXPECT_TRUE(e.contains(u"DTSTART;VALUE=DATE:"_s + QString(date).remove(u'-') + u"\r\n"_s));
    }
    EXPECT_TRUE(event(1, 1).contains(u"DTEND;VALUE=DATE:20260816\r\n"_s));
}

// The dates a new season gets: the first Saturday or Sunday on or after the start, a week apart,
// the winter days the calendar screen locks passed over, and no later than 31 May.
TEST_F(SeasonTool, GeneratedDatesSkipTheLockedDaysAndEndByTheThirtyFirstOfMay) {
    // The step from 19 December to 16 January passes over three Saturdays: 26 December, 2 January
    // and 9 January all fall in the locked days from 24 December to 9 January.
    const QStringList saturdays = {
        u"15 AOUT 2026"_s,      u"22 AOUT 2026"_s,      u"29 AOUT 2026"_s,      u"5 SEPTEMBRE 2026"_s,
        u"12 SEPTEMBRE 2026"_s, u"19 SEPTEMBRE 2026"_s, u"26 SEPTEMBRE 2026"_s, u"3 OCTOBRE 2026"_s,
        u"10 OCTOBRE 2026"_s,   u"17 OCTOBRE 2026"_s,   u"24 OCTOBRE 2026"_s,   u"31 OCTOBRE 2026"_s,
        u"7 NOVEMBRE 2026"_s,   u"14 NOVEMBRE 2026"_s,  u"21 NOVEMBRE 2026"_s,  u"28 NOVEMBRE 2026"_s,
        u"5 DECEMBRE 2026"_s,   u"12 DECEMBRE 2026"_s,  u"19 DECEMBRE 2026"_s,  u"16 JANVIER 2027"_s,
        u"23 JANVIER 2027"_s,   u"30 JANVIER 2027"_s,   u"6 FEVRIER 2027"_s,    u"13 FEVRIER 2027"_s,
        u"20 FEVRIER 2027"_s,   u"27 FEVRIER 2027"_s,   u"6 MARS 2027"_s,       u"13 MARS 2027"_s,
        u"20 MARS 2027"_s,      u"27 MARS 2027"_s,      u"3 AVRIL 2027"_s,      u"10 AVRIL 2027"_s,
        u"17 AVRIL 2027"_s,     u"24 AVRIL 2027"_s};
    // Sundays resume a week earlier than Saturdays, because 10 January is the first day free
    // again. The start on 19 September is the latest Saturday that fits: only 14 match days come
    // before the winter break, and the last falls on 29 May.
    const struct {
        const char16_t *start;
        QString first;
        QString winterFirst; // match day 20
        QString last;
    } cases[] = {
        {u"2026-08-15", u"15 AOUT 2026"_s, u"16 JANVIER 2027"_s, u"24 AVRIL 2027"_s},
        {u"2026-08-12", u"15 AOUT 2026"_s, u"16 JANVIER 2027"_s, u"24 AVRIL 2027"_s}, // a Wednesday
        {u"2026-08-16", u"16 AOUT 2026"_s, u"10 JANVIER 2027"_s, u"18 AVRIL 2027"_s}, // a Sunday
        {u"2026-09-19", u"19 SEPTEMBRE 2026"_s, u"20 FEVRIER 2027"_s, u"29 MAI 2027"_s},
    };
    for (const auto &c : cases) {
        const QString start = QString::fromUtf16(c.start);
        SCOPED_TRACE(start.toStdString());
        const QString dir = path(start);
        const test::ToolRun run = runTool({u"nouvelle"_s, dir, u"--saison"_s, u"2026-27"_s, u"--clubs"_s,
                                           clubsFile(), u"--debut"_s, start});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QVector<MatchDay> days = test::readMatchDays(dir);
        EXPECT_EQ(days[0].dateLabel, c.first);
        EXPECT_EQ(days[19].dateLabel, c.winterFirst);
        EXPECT_EQ(days[33].dateLabel, c.last);
        for (int n = 1; n < 34; ++n)
            EXPECT_LT(seasontool::parseDateLabel(days[n - 1].dateLabel),
                      seasontool::parseDateLabel(days[n].dateLabel));
        // Two of the starts lead to 15 August and so to the same full list. The others are checked
        // at three match days and for rising dates.
        if (c.first == saturdays[0]) {
            for (int n = 0; n < 34; ++n)
                EXPECT_EQ(days[n].dateLabel, saturdays[n]) << n + 1;
        }
    }

    // Two different refusals: a start that is allowed but leaves too few weeks, and a start that
    // itself falls on a day the calendar locks, in early July or between the years.
    const struct {
        const char16_t *start;
        QString message;
    } refused[] = {
        {u"2026-09-21", u"La saison ne tient pas avant le 31/05/2027"_s}, // would end on 5 June
        {u"2026-07-05", u"La date de début 05/07/2026 n'est pas dans le calendrier de la saison"_s},
        {u"2026-12-28", u"La date de début 28/12/2026 n'est pas dans le calendrier de la saison"_s},
    };
    for (const auto &c : refused) {
        const QString start = QString::fromUtf16(c.start);
        SCOPED_TRACE(start.toStdString());
        const test::ToolRun run = runTool({u"nouvelle"_s, path(start), u"--saison"_s, u"2026-27"_s,
                                           u"--clubs"_s, clubsFile(), u"--debut"_s, start});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(start)));
    }
}

// The same club list always gives the same calendar. Circle method on the list's order: round r
// sets the last club against club r and clubs r + k against r - k (mod 17), venues alternating
// with r and k; the cycle starts at round 3, the first one that keeps every club to two matches
// in a row at one venue across the turn of the season.
TEST_F(SeasonTool, TheGeneratedCalendarOfAClubList) {
    const QString dir = newSeason();
    const QVector<MatchDay> days = test::readMatchDays(dir);
    // Counting clubs from 0, match day 1 is round 3: TOULOUSE, the last, meets LE HAVRE at 3, then
    // come 4 against 2, LE MANS and BREST, and 5 against 1, LENS and AUXERRE. Match day 17 is
    // round 19, which is 2 modulo 17, so TOULOUSE meets BREST. Match day 18 is match day 1 with
    // the venues exchanged.
    const struct {
        int day;
        QStringList pairs;
    } cases[] = {
        {1,
         {u"TOULOUSE - LE HAVRE"_s, u"BREST - LE MANS"_s, u"LENS - AUXERRE"_s, u"ANGERS - LILLE"_s,
          u"LORIENT - STRASBOURG"_s, u"SAINT-ETIENNE - LYON"_s, u"MARSEILLE - RENNES"_s,
          u"PARIS SG - MONACO"_s, u"NICE - PARIS FC"_s}},
        {2,
         {u"LE MANS - TOULOUSE"_s, u"LE HAVRE - LENS"_s, u"LILLE - BREST"_s, u"AUXERRE - LORIENT"_s,
          u"LYON - ANGERS"_s, u"STRASBOURG - MARSEILLE"_s, u"MONACO - SAINT-ETIENNE"_s, u"RENNES - NICE"_s,
          u"PARIS FC - PARIS SG"_s}},
        {17,
         {u"BREST - TOULOUSE"_s, u"AUXERRE - LE HAVRE"_s, u"LE MANS - ANGERS"_s, u"STRASBOURG - LENS"_s,
          u"LILLE - SAINT-ETIENNE"_s, u"RENNES - LORIENT"_s, u"LYON - PARIS SG"_s, u"PARIS FC - MARSEILLE"_s,
          u"MONACO - NICE"_s}},
        {18,
         {u"LE HAVRE - TOULOUSE"_s, u"LE MANS - BREST"_s, u"AUXERRE - LENS"_s, u"LILLE - ANGERS"_s,
          u"STRASBOURG - LORIENT"_s, u"LYON - SAINT-ETIENNE"_s, u"RENNES - MARSEILLE"_s,
          u"MONACO - PARIS SG"_s, u"PARIS FC - NICE"_s}},
    };
    for (const auto &c : cases) {
        QStringList pairs;
        for (const Fixture &f : days[c.day - 1].fixtures)
            pairs.append(f.homeClub + u" - "_s + f.awayClub);
        EXPECT_EQ(pairs, c.pairs) << "match day " << c.day;
    }
    // The return leg mirrors the first, fixture by fixture.
    for (int n = 1; n <= 17; ++n)
        for (int k = 0; k < 9; ++k) {
            // n counts match days from 1 and the list starts at 0, so days[n + 16] is match day n
            // + 17. The order of the fixtures must agree as well, which the check on sets of pairs
            // for the shipped season does not ask.
            EXPECT_EQ(days[n + 16].fixtures[k].homeClub, days[n - 1].fixtures[k].awayClub) << n << ' ' << k;
            EXPECT_EQ(days[n + 16].fixtures[k].awayClub, days[n - 1].fixtures[k].homeClub) << n << ' ' << k;
        }
}

TEST_F(SeasonTool, IcsLinesAreFoldedWithinTheirOctetsAndEscaped) {
    seasontool::ExistingSeason season = seasontool::readSeason(newSeason());
    // Forty letters of two octets each fill 80 octets, more than one line may hold, so the title
    // has to be folded among them. The semicolon and the comma need a backslash. The title is
    // changed in memory only, not in the season's files.
    season.edition = QString(40, QChar(0xC9)) + u"; édition, longue"_s;
    const QByteArray ics =
        seasontool::exportIcs(season, QDateTime(QDate(2026, 12, 20), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(ics.endsWith("END:VCALENDAR\r\n"));
    // The last line end is cut off before the split, so the last piece is the one line without a
    // CR and no empty piece follows it.
    for (const QByteArray &line : ics.chopped(2).split('\n')) {
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 octets and the CR
        EXPECT_TRUE(line.endsWith('\r') || line == "END:VCALENDAR");
    }
    // The folds are undone on the bytes and the text is decoded afterwards, because the limit
    // counts octets and not letters.
    const QString unfolded = QString::fromUtf8(QByteArray(ics).replace("\r\n ", ""));
    EXPECT_TRUE(unfolded.contains(u"X-WR-CALNAME:"_s + QString(40, QChar(0xC9)) +
                                  u"\\; édition\\, longue - SAISON 2026-27\r\n"_s))
        << unfolded.left(400).toStdString();
    EXPECT_TRUE(unfolded.contains(u"DTSTAMP:20261220T090000Z\r\n"_s));
    EXPECT_EQ(unfolded.count(u"BEGIN:VEVENT"_s), 306);
}

// --- CSV import ---

class CsvImport : public SeasonTool {
protected:
    // Each import test starts from the tool's own export of a new season, which can be edited and
    // given back. before is taken after the export, when the season is complete, and is what a
    // refused import must leave.
    void SetUp() override {
        dir = newSeason();
        ASSERT_EQ(
            runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--sortie"_s, path(u"cal.csv"_s)}).code,
            0);
        lines = QString::fromUtf8(fileBytes(work.path(), u"cal.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 307);
        before = snapshot(dir);
    }
    // Row of fixture k (1..9) of match day n; line 1 is the header.
    QStringList &cell(int n, int k) {
        if (cells.isEmpty())
            for (const QString &l : lines)
                cells.append(l.split(u';'));
        return cells[1 + (n - 1) * 9 + (k - 1)];
    }
    // Joins the edited rows again. It depends on an earlier call of cell(), since cells is empty
    // until then. The lines end with a plain line feed, unlike those of the export, so the import
    // has to accept both.
    QString csvText() {
        QStringList out;
        for (const QStringList &c : cells)
            out.append(c.join(u';'));
        return out.join(u"\n"_s) + u'\n';
    }
    // The file always has the same name, import.csv, which the expected messages quote.
    test::ToolRun import(const QString &text) {
        return runTool({u"importer"_s, dir, writeUtf8(work.path(), u"import.csv"_s, text)});
    }

    QString dir;
    QStringList lines;
    QVector<QStringList> cells;
    QHash<QString, QByteArray> before;
};

TEST_F(CsvImport, RoundTripChangesExactlyTheEditedMatches) {
    for (int k = 1; k <= 9; ++k) {
        // A match day has one date, which each of its nine rows repeats, so they all have to be
        // changed together.
        cell(5, k)[1] = u"2026-09-13"_s; // Saturday 12 -> Sunday 13
        cell(20, k)[1] = u"2027-01-17"_s;
    }
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    const MatchDay day10 = Season(SeasonStore(dir)).readMatchDay(10);
    // After the exchange the home column holds the club that was away in the season, which shows
    // that the row edited is the fixture compared below.
    ASSERT_EQ(cell(10, 4)[2], day10.fixtures[3].awayClub);

    const test::ToolRun run = import(csvText());
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"5, 10, 20"_s)) << run.out.toStdString();

    const QHash<QString, QByteArray> after = snapshot(dir);
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    changed.sort();
    // The list is sorted as text, so JOUR10 and JOUR20 come before JOUR5. The other 31 match days
    // were in the file as well, but unchanged, and their bytes must not differ.
    EXPECT_EQ(changed, (QStringList{u"JOUR10"_s, u"JOUR20"_s, u"JOUR5"_s}));
    EXPECT_EQ(after.size(), before.size());

    const SeasonStore store(dir);
    const Season season(store);
    EXPECT_EQ(season.readMatchDay(5).dateLabel, u"13 SEPTEMBRE 2026"_s);
    EXPECT_EQ(season.readMatchDay(20).dateLabel, u"17 JANVIER 2027"_s);
    MatchDay swapped = day10;
    std::swap(swapped.fixtures[3].homeClub, swapped.fixtures[3].awayClub);
    // An unplayed match day lists the clubs of its zero table by place. Exchanging home and away
    // changes two places, so the import has to write the table again along with the fixture.
    for (int place = 1; place <= 18; ++place)
        (*swapped.table)[place - 1] = StandingsRow{swapped.clubAt(place)};
    EXPECT_EQ(season.readMatchDay(10), swapped);
    // One reversed match means that a pair meets twice at the same ground, and the second half no
    // longer mirrors the first. Those two checks are switched off and the others still apply.
    test::expectValidSeason(dir, {.doubleRoundRobin = false, .mirrored = false});
    EXPECT_TRUE(leftovers().isEmpty());

    // The same file again changes nothing.
    const test::ToolRun again = import(csvText());
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.out.contains(u"Rien à changer"_s));
}

TEST_F(CsvImport, RefusesWhatWouldBreakTheSeasonAndChangesNothing) {
    // Match day 1 played: its fixtures can no longer move.
    Season(SeasonStore(dir)).writeStandings(StoredTable{1, Season(SeasonStore(dir)).readStandings().rows});
    // The snapshot is taken again because the line above has just changed the season; the one from
    // SetUp would differ even after a perfect refusal.
    before = snapshot(dir);
    const QString other = cell(3, 2)[2];
    const struct {
        std::function<void()> edit;
        QString message;
    } cases[] = {
        {[&] { cell(4, 1)[2] = u"GUINGAMP"_s; },
         u"import.csv, ligne 29 : le club « GUINGAMP » n'est pas de la saison."_s},
        {[&] { cell(3, 1)[2] = other; },
         u"import.csv, ligne 21 : « "_s + other + u" » joue déjà lors de la journée 3 (ligne 20)."_s},
        {[&] { std::swap(cell(1, 2)[2], cell(1, 2)[3]); }, u"ligne 2 : la journée 1 est déjà jouée"_s},
        {[&] {
             for (int k = 1; k <= 9; ++k)
                 cell(34, k)[1] = u"2027-06-05"_s;
         },
         u"ligne 299 : le 05/06/2027 est hors du calendrier de la saison"_s},
        {[&] {
             // Match day 7 is on 26 September, so a match day 8 on 1 September would come before
             // it. The date itself is within the season, which leaves the order as the only reason
             // to refuse.
             for (int k = 1; k <= 9; ++k)
                 cell(8, k)[1] = u"2026-09-01"_s;
         },
         u"ligne 65 : la journée 8 (01/09/2026) doit venir après la journée 7"_s},
        {[&] { cell(6, 3)[0] = u"35"_s; }, u"import.csv, ligne 49 : numéro de journée « 35 » invalide"_s},
        {[&] { cell(6, 3)[1] = u"12.09.2026"_s; },
         u"import.csv, ligne 49 : date « 12.09.2026 » invalide (AAAA-MM-JJ ou JJ/MM/AAAA)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Drops the edits of the case before; the next line splits the untouched export again, so
        // each case has exactly one fault.
        cells.clear();
        cell(1, 1);
        c.edit();
        const test::ToolRun run = import(csvText());
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Most rows in each file are correct. Comparing the whole folder shows that none of them
        // was applied before the faulty one was met.
        EXPECT_EQ(snapshot(dir), before);
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(CsvImport, CommaSeparatedWithoutHeaderAndOnlySomeMatchDays) {
    QStringList rows;
    const MatchDay day12 = Season(SeasonStore(dir)).readMatchDay(12);
    ASSERT_NE(day12.dateLabel, u"1 NOVEMBRE 2026"_s) << "the import must change the date to show";
    // The fixtures are written from the ninth to the first, and the season takes over the order of
    // the file: the first fixture afterwards is the former ninth. The home clubs are quoted, and
    // the quotes must not end up in the names.
    for (int k = 8; k >= 0; --k) // reversed order
        rows.append(u"12,2026-11-01,\""_s + day12.fixtures[k].homeClub + u"\","_s +
                    day12.fixtures[k].awayClub);
    const test::ToolRun run = import(rows.join(u"\r\n"_s));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const MatchDay now = Season(SeasonStore(dir)).readMatchDay(12);
    EXPECT_EQ(now.dateLabel, u"1 NOVEMBRE 2026"_s);
    EXPECT_EQ(now.fixtures[0].homeClub, day12.fixtures[8].homeClub);
}

TEST_F(CsvImport, EveryOtherFileOfTheFolderStaysAsItWas) {
    // A program copied into the folder by the installer, and a file of the user's.
    const QString program = writeUtf8(work.path(), u"prog"_s, u"#!/bin/sh\n"_s);
    // The mark is set on the source so that the check further down can tell whether the copy in
    // the season is still executable after an import.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    ASSERT_EQ(runTool({u"installer"_s, dir, u"--programme"_s, program}).code, 0);
    writeUtf8(dir, u"notes"_s, u"à garder"_s);
    before = snapshot(dir);
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    ASSERT_EQ(import(csvText()).code, 0);
    const QHash<QString, QByteArray> after = snapshot(dir);
    EXPECT_EQ(after.keys().size(), before.keys().size());
    // The installer has put its copy in the season under the name golazium, whatever the source
    // was called. The import must carry over its bytes, and the mark checked below, since losing
    // it would leave a program that cannot be started.
    EXPECT_EQ(after.value(u"golazium"_s), before.value(u"golazium"_s));
    EXPECT_EQ(after.value(u"notes"_s), before.value(u"notes"_s));
    EXPECT_TRUE(QFileInfo(QDir(dir).filePath(u"golazium"_s)).isExecutable());

    // A folder inside the season stays where it is: the new files are renamed in instead.
    QDir(dir).mkdir(u"exports"_s);
    writeUtf8(QDir(dir).filePath(u"exports"_s), u"a.csv"_s, u"1;2"_s);
    // Exchanging the same two fields again restores the calendar, as cells still holds the first
    // edit. The import therefore has a real change to make, and match day 10 must end with its
    // original bytes.
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    const test::ToolRun run = import(csvText());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(fileBytes(QDir(dir).filePath(u"exports"_s), u"a.csv"_s), "1;2");
    QHash<QString, QByteArray> restored = snapshot(dir);
    EXPECT_EQ(restored.take(u"JOUR10"_s), before.value(u"JOUR10"_s)) << "swapped back";
    EXPECT_TRUE(leftovers().isEmpty());
}

// The import's files are one change, in a folder of plain files and in one that holds a folder:
// killed at any call, the program's next start (its recovery) finds every file old or every file
// new, and nothing of the import's is left inside or beside the season.
TEST_F(CsvImport, KilledAtAnyCallTheImportIsWholeOrNotAtAll) {
    // The contents are moved between match days so that each file's new bytes differ from its old
    // ones; otherwise an old file could not be told from a new one. replaceSeasonFiles is called
    // directly, without the checks the import command makes on a calendar.
    const QHash<QString, QByteArray> files = {{u"JOUR5"_s, before.value(u"JOUR6"_s)},
                                              {u"JOUR6"_s, before.value(u"JOUR5"_s)},
                                              {u"JOUR20"_s, before.value(u"JOUR21"_s)}};
    // Writes the original bytes with plain file calls, so it takes no part in the calls that the
    // scripted file system counts or interrupts. Each run thus starts from the same season.
    const auto restore = [&] {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QFile f(QDir(dir).filePath(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(it.value()), it.value().size());
        }
    };
    // Collects what an interrupted import may leave: working files inside the season and copies of
    // the folder beside it.
    const auto stray = [&] {
        QStringList left = QDir(dir).entryList({u"*.golazium-*"_s}, QDir::AllEntries | QDir::Hidden);
        left.removeAll(u".golazium.lock"_s);
        return left + leftovers();
    };
    // The case with a folder comes second because that folder stays once it has been made.
    for (const bool subFolder : {false, true}) {
        SCOPED_TRACE(subFolder ? "with a folder inside" : "plain files only");
        if (subFolder) {
            ASSERT_TRUE(QDir(dir).mkpath(u"build/CMakeFiles"_s));
        }
        restore();
        // The first run goes through undisturbed and only counts its calls to the file system.
        // That number is the limit of the loop below, so the kill falls once on each of them.
        test::ScriptedFileSystem counter;
        seasontool::replaceSeasonFiles(dir, files, &counter);
        const int calls = counter.calls;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            ASSERT_EQ(fileBytes(dir, it.key()), it.value());
        ASSERT_GE(calls, int(files.size()));
        int old = 0, made = 0;
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE("killed at call " + std::to_string(n));
            restore();
            // Throws at call n, which ends the import there as a kill would: the calls after it
            // are not made. The next line makes sure that the throw reached this test and was not
            // swallowed on the way.
            test::ScriptedFileSystem dying(test::ScriptedFileSystem::Mode::Die, n);
            EXPECT_THROW(seasontool::replaceSeasonFiles(dir, files, &dying),
                         test::ScriptedFileSystem::Killed);
            // This is what the program does at its next start. Only after it is the folder judged,
            // since a change may well lie half made on the disk until then.
            ASSERT_TRUE(SeasonStore(dir).recover());
            bool allOld = true, allNew = true;
            for (auto it = files.cbegin(); it != files.cend(); ++it) {
                allOld = allOld && fileBytes(dir, it.key()) == before.value(it.key());
                allNew = allNew && fileBytes(dir, it.key()) == it.value();
            }
            // With a file of each kind both flags are false, and that is the failure looked for.
            EXPECT_TRUE(allOld || allNew) << "half the calendar imported";
            (allOld ? old : made) += 1;
            EXPECT_EQ(stray(), QStringList{});
            EXPECT_TRUE(QDir(dir).exists(u"build/CMakeFiles"_s) || !subFolder);
        }
        // Both outcomes have to occur. If all kills left the old files, or all the new ones, the
        // loop would not have passed the point where the change takes effect, and the test would
        // prove little.
        EXPECT_GT(old, 0);
        EXPECT_GT(made, 0);
    }
}

// Copies an import killed by earlier versions left beside the season go at the next import; a
// folder of the user's that only looks like one (it holds a folder) stays.
TEST_F(CsvImport, TheCopiesKilledImportsLeftBesideTheSeasonAreCleanedAtTheNextImport) {
    // The names are those of working copies of a season folder called saison, as newSeason calls
    // it. Each is filled with the season's files to look like a real copy.
    const QStringList left = {u".saison.golazium-new-AbC123"_s, u"saison.golazium-old"_s};
    for (const QString &name : left) {
        ASSERT_TRUE(QDir(work.path()).mkpath(name));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            writeUtf8(path(name), it.key(), QString::fromLatin1(it.value()));
    }
    // The name fits the same pattern, so only the folder inside can tell it from a copy. Deleting
    // by name alone would take the user's photos with it.
    const QString users = u".saison.golazium-new-Keep12"_s;
    ASSERT_TRUE(QDir(work.path()).mkpath(users + u"/photos"_s));
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    const test::ToolRun run = import(csvText());
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(leftovers(), QStringList{users});
}

// A goal's change the program was killed in the middle of: the import starts from it, completed,
// and the next start of the program has nothing left to put back over the import.
TEST_F(CsvImport, AChangeLeftHalfMadeIsCompletedBeforeTheImport) {
    // These are the bytes match day 10 already has, and they are put under the name of a file made
    // ready for a change. Completing that change first leaves the season as it was; completing it
    // after the import would undo the import.
    QByteArray goal = before.value(u"JOUR10"_s);
    ASSERT_FALSE(goal.isEmpty());
    QFile made(QDir(dir).filePath(u"JOUR10.77-4-d.golazium-made"_s));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write(goal) == goal.size());
    made.close();
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    const test::ToolRun run = import(csvText());
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QByteArray imported = fileBytes(dir, u"JOUR10"_s);
    // The two clubs were exchanged, so the bytes must differ from the prepared ones. The line
    // after it checks that the prepared file is gone, which is what keeps the recovery below from
    // using it.
    EXPECT_NE(imported, goal);
    EXPECT_TRUE(QDir(dir).entryList({u"*.golazium-made"_s}, QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_TRUE(SeasonStore(dir).recover());
    EXPECT_EQ(fileBytes(dir, u"JOUR10"_s), imported) << "the program's start put the old match day back";
}

TEST_F(CsvImport, RefusedWhileTheProgramHasTheSeasonOpen) {
    QLockFile lock(QDir(dir).filePath(u".golazium.lock"_s));
    // Takes the season's lock file as a running program would. A waiting time of 0 is enough,
    // since nothing else holds the lock of this new season.
    ASSERT_TRUE(lock.tryLock(0));
    std::swap(cell(10, 4)[2], cell(10, 4)[3]);
    const test::ToolRun run = import(csvText());
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"quittez le programme"_s)) << run.err.toStdString();
    // Released before the folder is compared: the lock is itself a hidden file in the season, and
    // the snapshot would count it as a change. Unlocking removes it.
    lock.unlock();
    EXPECT_EQ(snapshot(dir), before);
}

} // namespace
} // namespace golazium
