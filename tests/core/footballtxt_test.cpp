// Football.TXT: club names, a season caught up with the results of its file, and the real 2026-27
// calendar the repository ships.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "seasontool/clubnames.h"
#include "seasontool/footballtxt.h"
#include "store/scorerfile.h"
#include "store/season.h"
#include "support/fakeservices.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using seasontool::ClubNamer;
using test::fileBytes;
using test::runTool;
using test::writeUtf8;

// The namer gets no mapping here, so each name must come out of its built-in rule or exceptions.
// Both Paris clubs are in the list because dropping only FC would leave PARIS for the second;
// accents go as well, as in SAINT-ETIENNE and NIMES.
TEST(ClubNames, RuleAndExceptionsGiveTheNamesAFanWrites) {
    const struct {
        QString file;
        QString name;
    } cases[] = {
        // The 2026-27 file.
        {u"Paris Saint-Germain FC"_s, u"PARIS SG"_s},
        {u"Paris FC"_s, u"PARIS FC"_s},
        {u"Olympique de Marseille"_s, u"MARSEILLE"_s},
        {u"Olympique Lyonnais"_s, u"LYON"_s},
        {u"Le Havre AC"_s, u"LE HAVRE"_s},
        {u"Le Mans FC"_s, u"LE MANS"_s},
        {u"Racing Club de Lens"_s, u"LENS"_s},
        {u"RC Strasbourg Alsace"_s, u"STRASBOURG"_s},
        {u"Stade Brestois 29"_s, u"BREST"_s},
        {u"Stade Rennais FC 1901"_s, u"RENNES"_s},
        {u"AS Monaco FC"_s, u"MONACO"_s},
        {u"ES Troyes AC"_s, u"TROYES"_s},
        {u"Lille OSC"_s, u"LILLE"_s},
        {u"OGC Nice"_s, u"NICE"_s},
        {u"Angers SCO"_s, u"ANGERS"_s},
        {u"AJ Auxerre"_s, u"AUXERRE"_s},
        // Other seasons.
        {u"AS Saint-Étienne"_s, u"SAINT-ETIENNE"_s},
        {u"Stade de Reims"_s, u"REIMS"_s},
        {u"FC Girondins de Bordeaux"_s, u"BORDEAUX"_s},
        {u"Montpellier HSC"_s, u"MONTPELLIER"_s},
        {u"Nîmes Olympique"_s, u"NIMES"_s},
        {u"Clermont Foot 63"_s, u"CLERMONT"_s},
        {u"FC Sochaux-Montbéliard"_s, u"SOCHAUX"_s},
        {u"AS Nancy Lorraine"_s, u"NANCY"_s},
        {u"EA Guingamp"_s, u"GUINGAMP"_s},
    };
    const ClubNamer namer;
    for (const auto &c : cases)
        EXPECT_EQ(namer.shortName(c.file), c.name) << c.file.toStdString();
}

// A mapping line is the file's name, a semicolon and the short name. Blanks round the semicolon
// are dropped, the short name is put in capitals (Sedan gives SEDAN), and a line starting with #
// is skipped.
TEST(ClubNames, TheUsersMappingComesFirstAndMustBeWellFormed) {
    ClubNamer namer;
    namer.readMapping(u"# mes noms\nParis Saint-Germain FC;PSG\nCS Sedan Ardennes ; Sedan\n"_s.toUtf8());
    EXPECT_EQ(namer.shortName(u"Paris Saint-Germain FC"_s), u"PSG"_s);
    EXPECT_EQ(namer.shortName(u"CS Sedan Ardennes"_s), u"SEDAN"_s);
    // A club the mapping leaves out still gets its name from the built-in rule.
    EXPECT_EQ(namer.shortName(u"Paris FC"_s), u"PARIS FC"_s);
    // The lookup ignores case. mapped() tells a name given by the user from one the rule works
    // out, which is why Paris FC answers false although shortName() knows it.
    EXPECT_TRUE(namer.mapped(u"paris saint-germain fc"_s));
    EXPECT_FALSE(namer.mapped(u"Paris FC"_s));
    for (const auto &[text, message] : {std::pair{u"Lens\n"_s, u"ligne 1 : écrivez"_s},
                                        std::pair{u"\nLens;LENS, ARTOIS\n"_s, u"ligne 2 : le nom"_s}}) {
        ClubNamer other;
        try {
            other.readMapping(text.toUtf8());
            // Reached only when readMapping() throws nothing; without it an accepted bad mapping
            // would pass the test in silence.
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const seasontool::ToolError &e) {
            EXPECT_TRUE(e.message.contains(message)) << e.message.toStdString();
        }
    }
}

// A season of 18 clubs written as Football.TXT, results for match days 1 and 2 only.
class CaughtUp : public ::testing::Test {
protected:
    // Names as the file spells them, for i from 0 to 17; the index is not checked. The order is
    // the alphabetical order of the short names, which is also the order expected of the season's
    // EQUIPES file, so i can stand for a club on both sides.
    static QString club(int i) {
        static const QStringList names = {
            u"AC Ajaccio"_s,        u"SC Bastia"_s,      u"SM Caen"_s,           u"Dijon FCO"_s,
            u"Grenoble Foot 38"_s,  u"FC Istres"_s,      u"FC Lorient"_s,        u"FC Metz"_s,
            u"AS Nancy Lorraine"_s, u"FC Nantes"_s,      u"OGC Nice"_s,          u"Nîmes Olympique"_s,
            u"Stade de Reims"_s,    u"FC Rouen 1899"_s,  u"CS Sedan Ardennes"_s, u"FC Sochaux-Montbéliard"_s,
            u"ES Troyes AC"_s,      u"Valenciennes FC"_s};
        return names[i];
    }
    // Runs parallel to club(): the same i must give the same club in both lists, or the expected
    // tables would be compared with the wrong rows.
    static QString shortOf(int i) {
        static const QStringList names = {
            u"AJACCIO"_s, u"BASTIA"_s, u"CAEN"_s,  u"DIJON"_s,   u"GRENOBLE"_s, u"ISTRES"_s,
            u"LORIENT"_s, u"METZ"_s,   u"NANCY"_s, u"NANTES"_s,  u"NICE"_s,     u"NIMES"_s,
            u"REIMS"_s,   u"ROUEN"_s,  u"SEDAN"_s, u"SOCHAUX"_s, u"TROYES"_s,   u"VALENCIENNES"_s};
        return names[i];
    }
    // Match day 1: 0-1, 2-3, ... 16-17; match day 2: 1-2, 3-4, ... 15-16, 17-0; later ones unplayed.
    // lateMatch follows a date line lateDate under match day 2; match days up to playedUpTo (3 or
    // more) end 1-1 throughout.
    static QString fileText(const QString &lateMatch, const QString &lateDate = u"Wed Jan 20 2027"_s,
                            int playedUpTo = 2) {
        // The title gives the season's years, which the date lines written without a year depend
        // on.
        QString t = u"= Championnat de France 2026/27\n\n# Matchday 1 and 2 played\n\n"_s;
        // The caller's score or note is put straight after the away club, so rest must bring its
        // own leading blanks; an empty rest makes an unplayed match.
        const auto line = [](int h, int a, const QString &rest) {
            return u"    "_s + club(h).leftJustified(24) + u" v "_s + club(a) + rest + u'\n';
        };
        t += u"▪ Matchday 1\n  Sat Aug 22 2026\n"_s;
        // mid(2) takes two of the four leading blanks off the match line, leaving two between the
        // kick-off time and the home club. This one line covers both a time and an awarded score.
        t += u"    17:00"_s + line(0, 1, u"  3-0 [awarded]"_s).mid(2);
        // Eight home wins by 1-0, from 2-3 to 16-17, which with the awarded match make the nine of
        // a match day.
        for (int h = 2; h < 18; h += 2)
            t += line(h, h + 1, u"  1-0 (1-0)"_s);
        t += u"\n▪ Matchday 2\n  Sat Aug 29\n"_s;
        t += line(1, 2, u"  2-2 (0-1)"_s);
        t += line(3, 4, u"  0-1"_s);
        // Six goalless matches, 5-6 to 15-16. With the two above that is eight, so the ninth
        // match, index 8 in the stored fixtures, is the caller's lateMatch.
        for (int h = 5; h < 17; h += 2)
            t += line(h, h + 1, u"  0-0"_s);
        // lateMatch goes in as it stands and must end with its own newline. An empty one leaves
        // match day 2 with eight matches under this heading.
        t += u"  "_s + lateDate + u'\n' + lateMatch;
        // Match day 3 is on Saturday 5 September and the others follow weekly, so match day 4 is
        // on the 12th. The tests that date the late match between match days rely on these two
        // dates.
        QDate date(2026, 9, 5);
        for (int n = 3; n <= 34; ++n, date = date.addDays(7)) {
            // Match day 18 falls on 19 December; match day 19 would fall on the 26th and is moved
            // to 16 January. Weekly steps from there put match day 34 on 1 May 2027.
            if (date == QDate(2026, 12, 26))
                date = QDate(2027, 1, 16);
            // The C locale gives English day and month names whatever the machine's language; the
            // default locale could write dates the parser does not expect.
            t += u"\n▪ Matchday "_s + QString::number(n) + u'\n' + u"  "_s +
                 QLocale::c().toString(date, u"ddd MMM d yyyy"_s) + u'\n';
            // Any pairing: the import asks each club once a match day, not a round-robin.
            QVector<int> order;
            // Rotating the clubs by n and pairing neighbours uses each club once. For n = 3 the
            // order starts 3, 4, 5, so the matches are 3-4, 5-6 up to 17-0 and 1-2. Odd match days
            // all repeat the pairs of match day 2 and even ones those of match day 1.
            for (int i = 0; i < 18; ++i)
                order.append((i + n) % 18);
            for (int k = 0; k < 9; ++k)
                t += line(order[2 * k], order[2 * k + 1], n <= playedUpTo ? u"  1-1"_s : QString());
        }
        return t;
    }

    // Writes the text, makes a season of it with the tool's nouvelle command and leaves its folder
    // in dir and the tool's output in out. The folder is the same at each call, so a test that
    // calls this twice has to remove it in between.
    void create(const QString &lateMatch, const QString &lateDate = u"Wed Jan 20 2027"_s,
                int playedUpTo = 2) {
        const QString txt =
            writeUtf8(work.path(), u"saison.txt"_s, fileText(lateMatch, lateDate, playedUpTo));
        const QString names = writeUtf8(work.path(), u"noms.txt"_s, u"CS Sedan Ardennes;SEDAN\n"_s);
        dir = QDir(work.path()).filePath(u"s"_s);
        const test::ToolRun run = runTool({u"nouvelle"_s, dir, u"--football-txt"_s, txt, u"--noms"_s, names});
        // In a helper an ASSERT only leaves the helper: the calling test goes on after a failed
        // run, with out still empty.
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        out = run.out;
    }
    // Finds a club's row by short name, wherever the table ranks it. A missing club is recorded as
    // a failure and gives an empty row, so the caller's comparison can still run.
    StandingsRow row(const QVector<StandingsRow> &rows, int i) {
        for (const StandingsRow &r : rows)
            if (r.club == shortOf(i))
                return r;
        ADD_FAILURE() << "no row for " << shortOf(i).toStdString();
        return {};
    }

    // GoogleTest builds a new fixture object for each test, so each has its own temporary folder,
    // deleted with everything in it when the test ends.
    QTemporaryDir work;
    QString dir;
    QString out;
};

// Follows one unplayed match from the file to the end: stored as postponed, left out of the
// tables, offered by the console, then entered through the selection and late entry models. Each
// step reads what the one before wrote in the store.
TEST_F(CaughtUp, OpensOnTheNextMatchDayWithTheTableAndThePostponedMatch) {
    // Rescheduled to January and not played yet.
    create(u"    "_s + club(17) + u" v "_s + club(0) + u'\n');
    // Match day 2 counts as played although its last match has no score.
    EXPECT_TRUE(out.contains(u"Journées jouées : 1 à 2"_s)) << out.toStdString();
    // The pairs of fileText() come back every second match day, so the double round-robin checks
    // are turned off; two closed match days mean the season is no longer at its start.
    test::expectValidSeason(dir, {.doubleRoundRobin = false, .mirrored = false, .atItsStart = false});

    const SeasonStore store(dir);
    const Season season(store);
    EXPECT_EQ(season.readClubFile(u"EQUIPES"_s, 18).join(u','),
              QStringList({shortOf(0), shortOf(1), shortOf(2), shortOf(3), shortOf(4), shortOf(5), shortOf(6),
                           shortOf(7), shortOf(8), shortOf(9), shortOf(10), shortOf(11), shortOf(12),
                           shortOf(13), shortOf(14), shortOf(15), shortOf(16), shortOf(17)})
                  .join(u','));

    // The postponed match, as the console leaves one marked before its match day was launched.
    const MatchDay day2 = season.readMatchDay(2);
    EXPECT_EQ(day2.fixtures[8].homeClub, shortOf(17));
    EXPECT_EQ(day2.fixtures[8].status, FixtureStatus::Postponed);
    // Both scores are counts of goals, so a sum of 0 checks 0-0 in one go.
    EXPECT_EQ(day2.fixtures[8].homeGoals + day2.fixtures[8].awayGoals, 0);
    // The entry holds the match day, the kind of postponement, then each club with its goals at
    // that point: 0 and 0, since the match never started.
    EXPECT_EQ(season.readPostponedList().entries,
              QVector<PostponedEntry>(
                  {PostponedEntry{2, PostponementKind::BeforeLaunch, shortOf(17), 0, shortOf(0), 0}}));
    EXPECT_EQ(season.readMatchDay(1).fixtures[0].homeGoals, 3) << "the awarded score counts";
    EXPECT_EQ(day2.fixtures[0].homeGoals, 2);

    // The table after match day 2, worked out by hand.
    const StoredTable table = season.readStandings();
    EXPECT_EQ(table.matchDay, 2);
    ASSERT_EQ(table.rows.size(), 18);
    // The numbers are points, played, won, drawn, lost, goals scored and goals conceded. The goal
    // difference is worked out here, so a row cannot be expected with one that disagrees with its
    // goals.
    const auto expected = [](int i, int pts, int j, int g, int n, int p, int bp, int bc) {
        return StandingsRow{shortOf(i), pts, j, g, n, p, bp, bc, bp - bc};
    };
    EXPECT_EQ(row(table.rows, 0), expected(0, 3, 1, 1, 0, 0, 3, 0));
    // BASTIA lost 0-3 and drew 2-2: one point from two matches, 2 goals scored and 5 conceded.
    EXPECT_EQ(row(table.rows, 1), expected(1, 1, 2, 0, 1, 1, 2, 5));
    // CAEN won 1-0 and drew 2-2: 3 + 1 = 4 points, with 3 goals to 2.
    EXPECT_EQ(row(table.rows, 2), expected(2, 4, 2, 1, 1, 0, 3, 2));
    EXPECT_EQ(row(table.rows, 3), expected(3, 0, 2, 0, 0, 2, 0, 2));
    // GRENOBLE won 1-0 at home and 1-0 away, the only club with two wins.
    EXPECT_EQ(row(table.rows, 4), expected(4, 6, 2, 2, 0, 0, 2, 0));
    // The even clubs from 6 to 16 won 1-0 and then drew 0-0; the odd ones from 5 to 15, below,
    // lost 0-1 and then drew 0-0.
    for (int i = 6; i <= 16; i += 2)
        EXPECT_EQ(row(table.rows, i), expected(i, 4, 2, 1, 1, 0, 1, 0));
    for (int i = 5; i <= 15; i += 2)
        EXPECT_EQ(row(table.rows, i), expected(i, 1, 2, 0, 1, 1, 0, 1));
    // VALENCIENNES has only its 0-1 defeat of match day 1; the postponed match adds nothing, not
    // even to the matches played.
    EXPECT_EQ(row(table.rows, 17), expected(17, 0, 1, 0, 0, 1, 0, 1));
    EXPECT_EQ(table.rows[0].club, shortOf(4));
    // CAEN and the six even clubs from 6 to 16 all have 4 points and a difference of +1; CAEN
    // leads them with 3 goals scored against 1.
    EXPECT_EQ(table.rows[1].club, shortOf(2));
    // One club on 6 points and seven on 4 come before AJACCIO's 3, which puts it at index 8.
    EXPECT_EQ(table.rows[8].club, shortOf(0));
    // BASTIA is last of the seven clubs on 1 point, with a difference of -3 against -1 for the
    // others. Below it, on 0 points, VALENCIENNES at -1 comes before DIJON at -2.
    EXPECT_EQ(table.rows[15].club, shortOf(1));
    EXPECT_EQ(table.rows[16].club, shortOf(17));
    EXPECT_EQ(table.rows[17].club, shortOf(3));
    EXPECT_EQ(*day2.table, table.rows) << "match day 2's table block is the stored table";
    const MatchDay day1 = season.readMatchDay(1);
    EXPECT_EQ(day1.table->first(), expected(0, 3, 1, 1, 0, 0, 3, 0));
    // No late match has been entered yet, so the table kept for them is still empty.
    EXPECT_EQ(season.readPostponedTable(), StoredTable{});

    // The console opens on match day 3 with that table.
    test::FakeServices services;
    // The date fileText() gives match day 3, so the console is opened on the day of the match day
    // it should show.
    services.clock = QDateTime(QDate(2026, 9, 5), QTime(17, 0));
    ConsoleModel console(store, services);
    console.start();
    EXPECT_EQ(console.controls()(ids::console::NUMJOUR, 0).caption, u"3"_s);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u" | "_s).toStdString();
    // The console's lines are numbered from 1, so index 1 is the leader: GRENOBLE with its 6
    // points.
    EXPECT_EQ(console.controls()(ids::console::CLUBS, 1).caption, shortOf(4));
    EXPECT_EQ(console.controls()(ids::console::POINTS, 1).caption, u"6"_s);

    // Played at last: the program's own postponed-match road enters it.
    console.click(u"Modif"_s, 0);
    console.click(u"REPLISTE"_s, 0);
    const std::optional<Navigation> toSelection = console.takeNavigation();
    ASSERT_TRUE(toSelection) << services.messageTexts().join(u" | "_s).toStdString();
    EXPECT_EQ(toSelection->target, u"REPORTER"_s);
    SelectionModel selection(store, services);
    selection.open();
    // Asserted before the click below: if the match could not be chosen, the rest of the path
    // would fail for reasons that say little.
    ASSERT_TRUE(selection.controls()(ids::selection::REPORT, 1).enabled)
        << "the match of match day 2 can be played";
    selection.click(u"MATCH"_s, 1);
    // Set before the click, so that the Yes is there when leaving asks for confirmation; the late
    // entry below does the same.
    services.answers = {Answer::Yes};
    selection.click(u"QUITTER"_s, 0);
    ASSERT_EQ(selection.takeNavigation()->target, u"REPJOUR"_s);
    LateEntryModel entry(store, services);
    entry.open();
    // Each click on a club's EQUIPE gives it one goal: two for the home club and one for the away
    // club make the 2-1 checked below.
    entry.click(u"EQUIPE"_s, 1);
    entry.click(u"EQUIPE"_s, 1);
    entry.click(u"EQUIPE"_s, 2);
    services.answers = {Answer::Yes};
    entry.click(u"QUITTER"_s, 0);
    std::optional<Navigation> back;
    // The late entry hands over its navigation only after some ticks. The limit of 40 makes a
    // model that never finishes fail at the ASSERT instead of hanging the test.
    for (int i = 0; i < 40 && !back; ++i) {
        entry.tick(true);
        back = entry.takeNavigation();
    }
    ASSERT_TRUE(back);
    EXPECT_EQ(back->target, u"DEMARRE"_s);
    // Read again from the store, because day2 is a copy taken before the models wrote the result.
    const MatchDay late = season.readMatchDay(2);
    EXPECT_EQ(late.fixtures[8].status, FixtureStatus::EnteredAfterOwnDay)
        << "a late match of the last closed match day";
    EXPECT_EQ(late.fixtures[8].homeGoals, 2);
    EXPECT_EQ(late.fixtures[8].awayGoals, 1);
    EXPECT_TRUE(season.readPostponedList().entries.isEmpty());
    // VALENCIENNES now has 0-1 and 2-1: 3 points, 2 goals scored and 2 conceded. AJACCIO, with 3-0
    // and 1-2, stays on 3 points with 4 goals to 2.
    EXPECT_EQ(row(season.readStandings().rows, 17), expected(17, 3, 2, 1, 0, 1, 2, 2));
    EXPECT_EQ(row(season.readStandings().rows, 0), expected(0, 3, 2, 1, 0, 1, 4, 2));
}

// The file already has the result, dated 20 January, while match day 2 is the last one played. The
// import has to end in the state the console reaches in the test above when the match is entered
// by hand.
TEST_F(CaughtUp, ARescheduledMatchPlayedLaterIsEnteredAsTheProgramWould) {
    create(u"    "_s + club(17) + u" v "_s + club(0) + u"  1-1\n"_s);
    const SeasonStore store(dir);
    const Season season(store);
    // Played after match day 2 closed, with no later match day closed: a late match of match day 2.
    const MatchDay day2 = season.readMatchDay(2);
    EXPECT_EQ(day2.fixtures[8].status, FixtureStatus::EnteredAfterOwnDay);
    EXPECT_EQ(day2.fixtures[8].homeGoals, 1);
    EXPECT_TRUE(season.readPostponedList().entries.isEmpty());
    const StoredTable table = season.readStandings();
    // 3-0 and 1-1 give AJACCIO 4 points and 4 goals to 1; 0-1 and 1-1 give VALENCIENNES 1 point
    // and 1 goal to 2.
    EXPECT_EQ(row(table.rows, 0), (StandingsRow{shortOf(0), 4, 2, 1, 1, 0, 4, 1, 3}));
    EXPECT_EQ(row(table.rows, 17), (StandingsRow{shortOf(17), 1, 2, 0, 1, 1, 1, 2, -1}));
    // With no later match day closed, the late result is counted in three places at once: match
    // day 2's own table block, the stored standings and the table for postponed matches.
    EXPECT_EQ(*day2.table, table.rows);
    EXPECT_EQ(season.readPostponedTable(), table);
}

TEST_F(CaughtUp, ALateMatchEnteredBeforeTheLastPlayedMatchDayCountsFromThen) {
    // Match day 2's last match, played on 9 September: after match day 3, before match day 4.
    create(u"    "_s + club(17) + u" v "_s + club(0) + u"  2-0\n"_s, u"Wed Sep 9 2026"_s, 4);
    const SeasonStore store(dir);
    const Season season(store);
    EXPECT_EQ(season.readStandingsDay(), 4);
    const MatchDay day2 = season.readMatchDay(2);
    // The status carries the match day after which the result was entered: 20300 stands for match
    // day 3, as 20400 stands for match day 4 in the test on dates further down.
    EXPECT_EQ(stored::number(day2.fixtures[8].status), 20300)
        << "entered after match day 3, postponed at 0-0";
    EXPECT_EQ(day2.fixtures[8].homeGoals, 2);
    EXPECT_TRUE(season.readPostponedList().entries.isEmpty());
    // Match days 2 and 3 were closed without it; match day 4 and the stored table count it.
    EXPECT_EQ(row(*day2.table, 17).played, 1);
    // Match days 1 and 3 only; the win of 9 September came after this table was closed.
    EXPECT_EQ(row(*season.readMatchDay(3).table, 17).played, 2);
    // VALENCIENNES has 0-1, 2-0 and two 1-1 draws: 3 + 1 + 1 = 5 points from four matches, 4 goals
    // to 3. AJACCIO, with 3-0, 0-2 and the same two draws, also has 5 points, with 5 goals to 4.
    EXPECT_EQ(row(*season.readMatchDay(4).table, 17), (StandingsRow{shortOf(17), 5, 4, 1, 2, 1, 4, 3, 1}));
    EXPECT_EQ(row(season.readStandings().rows, 0), (StandingsRow{shortOf(0), 5, 4, 1, 2, 1, 5, 4, 1}));
    EXPECT_EQ(season.readPostponedTable(), StoredTable{}) << "match day 4 closed after the entry";
    test::expectValidSeason(dir, {.doubleRoundRobin = false, .mirrored = false, .atItsStart = false});

    test::FakeServices services;
    ConsoleModel console(store, services);
    console.start();
    EXPECT_EQ(console.controls()(ids::console::NUMJOUR, 0).caption, u"5"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

// Real files list a match played out of turn where it was played, under its match day's heading
// written again: the season is the same as with the match under its first heading.
TEST_F(CaughtUp, ARepeatedHeadingAddsItsMatchesToThatMatchDay) {
    const QString match = u"    "_s + club(17) + u" v "_s + club(0) + u"  2-0\n"_s;
    const QString names = writeUtf8(work.path(), u"noms.txt"_s, u"CS Sedan Ardennes;SEDAN\n"_s);
    // Makes a season in a folder of its own from a text. It uses EXPECT for the exit code because
    // GoogleTest's ASSERT cannot be used in a function that returns a value.
    const auto make = [&](const QString &name, const QString &text) {
        const QString target = QDir(work.path()).filePath(name);
        const test::ToolRun run =
            runTool({u"nouvelle"_s, target, u"--football-txt"_s,
                     writeUtf8(work.path(), name + u".txt"_s, text), u"--noms"_s, names});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return target;
    };
    const QString underItsDay = make(u"a"_s, fileText(match, u"Wed Sep 9 2026"_s, 4));
    // No late match this time: the date line of 30 August stands with nothing under it, and the
    // first heading of match day 2 has eight matches.
    QString text = fileText(QString(), u"Sun Aug 30"_s, 4);
    const qsizetype day4 = text.indexOf(u"\n▪ Matchday 4\n"_s);
    ASSERT_GT(day4, 0);
    // The text searched for starts at the empty line before the heading, so the block lands
    // between match days 3 and 4, where a match of 9 September would be listed.
    text.insert(day4, u"\n▪ Matchday 2\n  Wed Sep 9\n"_s + match);
    const QString repeated = make(u"b"_s, text);

    const SeasonStore store(repeated);
    const Season season(store);
    EXPECT_EQ(stored::number(season.readMatchDay(2).fixtures[8].status), 20300);
    EXPECT_EQ(season.readMatchDay(2).fixtures[8].homeGoals, 2);
    EXPECT_EQ(season.readStandingsDay(), 4);
    const QStringList files = QDir(underItsDay).entryList(QDir::Files);
    // The file names are compared before the contents, since the loop below goes through one
    // folder's names only and would miss an extra file in the other.
    EXPECT_EQ(QDir(repeated).entryList(QDir::Files), files);
    for (const QString &name : files)
        EXPECT_EQ(fileBytes(repeated, name), fileBytes(underItsDay, name)) << name.toStdString();

    // Fixtures only: the import takes the repeated heading's match into its match day too.
    const test::ToolRun run = runTool({u"importer"_s, repeated, writeUtf8(work.path(), u"b.txt"_s, text),
                                       u"--format"_s, u"football-txt"_s, u"--noms"_s, names});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"Rien à changer"_s)) << run.out.toStdString();
}

// Match day 2's last match played on a date around match days 3 and 4, with match days up to 4
// played: where it is entered and which tables count it.
TEST_F(CaughtUp, WhereAMatchPlayedOutOfTurnIsEnteredFollowsItsDate) {
    const struct {
        const char16_t *date;
        int status;
        int firstTable; // first match day whose table block counts it; 0: only CLASSE
        bool clasrep;   // entered after the last closed match day
    } cases[] = {
        {u"Fri Sep 4 2026", 0, 2, false},     // before match day 3: played with its match day
        {u"Sat Sep 5 2026", 20300, 4, false}, // on match day 3's date: after it
        {u"Sat Sep 12 2026", 20400, 0, true}, // on match day 4's date: after the last closed one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.date).toStdString());
        create(u"    "_s + club(17) + u" v "_s + club(0) + u"  2-0\n"_s, QString::fromUtf16(c.date), 4);
        const SeasonStore store(dir);
        const Season season(store);
        ASSERT_EQ(season.readStandingsDay(), 4);
        const Fixture f = season.readMatchDay(2).fixtures[8];
        EXPECT_EQ(stored::number(f.status), c.status);
        EXPECT_EQ(f.homeGoals, 2);
        // The club has played n matches after match day n, less one while the late match is not
        // counted. With firstTable 4 that gives 1, 2 and 4; with 0 it gives 1, 2 and 3; with 2 it
        // gives 2, 3 and 4.
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(row(*season.readMatchDay(n).table, 17).played,
                      n - (c.firstTable && n >= c.firstTable ? 0 : 1))
                << "table of match day " << n;
        // Wherever the match was entered, the stored standings count it: four matches, with one
        // win, two draws and one defeat making 5 points.
        EXPECT_EQ(row(season.readStandings().rows, 17).played, 4);
        EXPECT_EQ(row(season.readStandings().rows, 17).points, 3 + 2);
        if (c.clasrep)
            EXPECT_EQ(season.readPostponedTable(), season.readStandings());
        else
            EXPECT_EQ(season.readPostponedTable(), StoredTable{});
        // create() uses the same folder each time, so the season of this date has to go before the
        // next one is made.
        QDir(dir).removeRecursively();
    }
}

// The list of postponed matches holds 20: a file that leaves more to play is refused.
TEST_F(CaughtUp, TwentyPostponedMatchesAreTakenAndTwentyOneRefused) {
    // The late match is dated 29 August, match day 2's own date, and has its score, so the only
    // postponed matches are those whose scores are taken out below.
    for (const int postponed : {20, 21}) {
        SCOPED_TRACE(postponed);
        // Match days 3 to 5 played, but for the first matches of match day 3 on.
        QStringList lines =
            fileText(u"    "_s + club(17) + u" v "_s + club(0) + u"  1-1\n"_s, u"Sat Aug 29"_s, 5)
                .split(u'\n');
        int left = postponed;
        bool from3 = false;
        for (QString &l : lines) {
            // Stays true once match day 3's heading is passed. Without it the first 1-1 removed
            // would be that of match day 2's last match.
            from3 = from3 || l == u"▪ Matchday 3"_s;
            if (from3 && left > 0 && l.endsWith(u"  1-1"_s)) {
                // Takes off the two blanks and the 1-1, five characters, which leaves the line of
                // an unplayed match. Twenty removals empty match days 3 and 4 and two matches of
                // match day 5; the twenty-first takes a third.
                l.chop(5);
                --left;
            }
        }
        const QString txt = writeUtf8(work.path(), u"reports.txt"_s, lines.join(u'\n'));
        const QString names = writeUtf8(work.path(), u"noms.txt"_s, u"CS Sedan Ardennes;SEDAN\n"_s);
        const QString target = QDir(work.path()).filePath(u"r"_s + QString::number(postponed));
        const test::ToolRun run =
            runTool({u"nouvelle"_s, target, u"--football-txt"_s, txt, u"--noms"_s, names});
        if (postponed == 20) {
            ASSERT_EQ(run.code, 0) << run.err.toStdString();
            const SeasonStore store(target);
            EXPECT_EQ(Season(store).readPostponedList().entries.size(), 20);
            // Match day 5 keeps scores in both cases, so it is the last one played even though
            // match days 3 and 4 have none left.
            EXPECT_EQ(Season(store).readStandingsDay(), 5);
        } else {
            EXPECT_EQ(run.code, 1);
            EXPECT_TRUE(run.err.contains(
                u"Le fichier « reports.txt » laisse 21 matchs reportés à jouer ; la liste du programme en tient 20."_s))
                << run.err.toStdString();
            // A refused file must leave nothing behind, not even an empty season folder.
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

// Refusals that need a whole season's file around them.
TEST_F(CaughtUp, RefusalsOfAWholeSeasonsFile) {
    const QString postponed = u"    "_s + club(17) + u" v "_s + club(0) + u'\n';
    QString sameDate = fileText(postponed);
    // Puts match day 2 on the date of match day 1; equal dates are refused, not only earlier ones.
    sameDate.replace(u"  Sat Aug 29\n"_s, u"  Sat Aug 22\n"_s);
    // Match day 3's last match played on 19 September, after match day 4, which is not played.
    QString laterResult = fileText(postponed);
    const qsizetype day4 = laterResult.indexOf(u"\n▪ Matchday 4\n"_s);
    // day4 is the empty line before the heading and day4 - 1 the newline ending match day 3's last
    // match. Searching back from day4 - 2 finds the newline before that match, and one further is
    // where its line starts.
    const qsizetype lastOf3 = laterResult.lastIndexOf(u'\n', day4 - 2) + 1;
    // The score goes in first because it stands later in the text; inserting the date line first
    // would shift day4 and put the score in the wrong place.
    laterResult.insert(day4 - 1, u"  1-1"_s);
    laterResult.insert(lastOf3, u"  Sat Sep 19 2026\n"_s);
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {sameDate, u"la journée 2 doit venir après la journée 1."_s},
        {laterResult, u"un résultat de la journée 3, qui suit la dernière journée jouée (2)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString target = QDir(work.path()).filePath(u"s"_s);
        const test::ToolRun run = runTool(
            {u"nouvelle"_s, target, u"--football-txt"_s, writeUtf8(work.path(), u"refus.txt"_s, c.text)});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

TEST_F(CaughtUp, TwoSpellingsOfOneClubAreOneClubOnlyWhenTheMappingSaysSo) {
    QString text = fileText(u"    "_s + club(17) + u" v "_s + club(0) + u'\n');
    // The first FC Lorient is the home club of match day 1, the second the away club of match day
    // 2. Changing only that one makes the file use both spellings.
    const qsizetype second = text.indexOf(club(6), text.indexOf(club(6)) + 1);
    text.replace(second, club(6).size(), u"Lorient FC"_s);
    const QString txt = writeUtf8(work.path(), u"deux.txt"_s, text);
    const QString target = QDir(work.path()).filePath(u"s"_s);
    const QString sedan = u"CS Sedan Ardennes;SEDAN\n"_s;

    // Only Sedan is mapped here, so the built-in rule gives LORIENT for both spellings. That is
    // refused, because the tool cannot tell one club written in two ways from two clubs.
    test::ToolRun run = runTool({u"nouvelle"_s, target, u"--football-txt"_s, txt, u"--noms"_s,
                                 writeUtf8(work.path(), u"n1.txt"_s, sedan)});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(
        run.err.contains(u"« FC Lorient » et « Lorient FC » donnent tous deux le nom court « LORIENT »"_s))
        << run.err.toStdString();

    // Both spellings are now mapped to LORIENT, and the two become one club. The same target
    // folder serves again, since the refused run made none.
    run =
        runTool({u"nouvelle"_s, target, u"--football-txt"_s, txt, u"--noms"_s,
                 writeUtf8(work.path(), u"n2.txt"_s, sedan + u"FC Lorient;LORIENT\nLorient FC;LORIENT\n"_s)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // A single LORIENT shows the spellings were joined; two would make nineteen clubs.
    EXPECT_EQ(test::readClubs(target).count(u"LORIENT"_s), 1);
}

TEST(FootballTxt, ReadsTheFormsOfTheFormat) {
    // The text mixes the accepted forms: French and English headings, a date in brackets, a score
    // between the clubs or after them, a time with a dot, an ISO date on the match line and a
    // ground after the @ sign. It is only parsed, so five matches in a match day are no error
    // here.
    const QString text = u"= Ligue 2026/27\n"
                         u"# a comment\n"
                         u"Journée 1\n"
                         u"[Sat Aug 22 2026]\n"
                         u"  FC Lorient 2-1 (1-1) FC Metz\n"
                         u"  20.45  OGC Nice v FC Nantes  0-3 [awarded]\n"
                         u"  Sun Aug 23\n"
                         u"  SC Bastia v AC Ajaccio [postponed]\n"
                         u"  2026-08-26 SM Caen v Dijon FCO 1-1 @ Stade d'Ornano\n"
                         u"  Angers SCO v AJ Auxerre 4-2 [abandoned]\n"
                         u"▪ Matchday 2\n"
                         u"  Sat Jan 2\n"
                         u"  Le Havre AC vs Le Mans FC\n"
                         u"▪ Matchday 3\n"
                         u"  Sat Sep 5\n"
                         u"  Lille OSC v Paris FC\n"_s;
    const seasontool::TxtFile file = seasontool::parseFootballTxt(text.toUtf8());
    EXPECT_EQ(file.title, u"Ligue 2026/27"_s);
    EXPECT_EQ(seasontool::seasonOfFile(file), u"2026-27"_s);
    ASSERT_EQ(file.days.size(), 3);
    const auto &m = file.days[0].matches;
    ASSERT_EQ(m.size(), 5);
    // The ISO date holds for the Caen match alone: the next match goes back to 23 August, the last
    // date line. The half-time score of the first match is not kept, and neither are the abandoned
    // match's 4-2.
    const struct {
        QString home, away;
        QDate date;
        std::optional<QPair<int, int>> score;
    } expected[] = {
        {u"FC Lorient"_s, u"FC Metz"_s, QDate(2026, 8, 22), qMakePair(2, 1)},
        {u"OGC Nice"_s, u"FC Nantes"_s, QDate(2026, 8, 22), qMakePair(0, 3)},
        {u"SC Bastia"_s, u"AC Ajaccio"_s, QDate(2026, 8, 23), std::nullopt},
        {u"SM Caen"_s, u"Dijon FCO"_s, QDate(2026, 8, 26), qMakePair(1, 1)},
        {u"Angers SCO"_s, u"AJ Auxerre"_s, QDate(2026, 8, 23), std::nullopt},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].home, expected[i].home);
        EXPECT_EQ(m[i].away, expected[i].away);
        EXPECT_EQ(m[i].date, expected[i].date);
        EXPECT_EQ(m[i].score, expected[i].score);
    }
    // Lines are counted from 1, with the title and the comment included, so that a message points
    // at the right place in the user's file.
    EXPECT_EQ(m[0].line, 5);
    // The year follows the previous date, into the next one.
    EXPECT_EQ(file.days[1].matches[0].date, QDate(2027, 1, 2));
    EXPECT_EQ(file.days[1].matches[0].away, u"Le Mans FC"_s);
    EXPECT_EQ(file.days[2].matches[0].date, QDate(2026, 9, 5)) << "back to the season's first year";
}

TEST(FootballTxt, RefusalsNameTheLine) {
    QTemporaryDir work;
    const QString head = u"= Ligue 2026/27\n▪ Matchday 1\n  Sat Aug 22 2026\n"_s;
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {head + u"    FC Lorient v FC Metz 12-0\n"_s, u"f.txt, ligne 4 : plus de 9 buts"_s},
        {head + u"    FC Lorient v Lorient FC\n"_s,
         u"f.txt, ligne 4 : « FC Lorient » et « Lorient FC » donnent tous deux"_s},
        {head + u"    ce n'est pas un match\n"_s, u"f.txt, ligne 4 : ligne illisible"_s},
        {u"▪ Matchday 1\n  Sat Aug 22\n"_s, u"f.txt, ligne 2 : la date « Sat Aug 22 » n'a pas d'année."_s},
        {head + u"    FC Lorient v FC Metz\n"_s,
         u"f.txt, ligne 2 : la journée 1 a 1 matchs ; il en faut 9."_s},
        {head + u"    FC Lorient v Wisła Kraków\n"_s, u"« Wisła Kraków »"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const test::ToolRun run = runTool({u"nouvelle"_s, QDir(work.path()).filePath(u"s"_s),
                                           u"--football-txt"_s, writeUtf8(work.path(), u"f.txt"_s, c.text)});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // The cases share one folder name, so a season left by one refusal would also show up in
        // those after it.
        EXPECT_FALSE(QFileInfo::exists(QDir(work.path()).filePath(u"s"_s)));
    }
}

// Which year a date without one takes, and which season a file is of.
TEST(FootballTxt, YearsOfDatesAndTheSeasonOfTheFile) {
    // A usable title decides first; failing that, the first date with a year does. 30 June 2027
    // belongs to 2026-27, so the 3 July after it is read as 2026, earlier than the date before it.
    // The title 2026/28 is passed over and August 2025 gives 2025-26.
    const struct {
        const char *what;
        QString text;
        QString season;
        QVector<QDate> dates; // of the matches, in order
    } cases[] = {
        {"from the title: July to December the first year, January to June the second",
         u"= Ligue 2026/27\n▪ Matchday 1\n  Fri Jul 31\n  A v B\n  Thu Dec 31\n  C v D\n  Fri Jan 1\n  E v "
         u"F\n"
         u"  Wed Jun 30\n  G v H\n"_s,
         u"2026-27"_s,
         {QDate(2026, 7, 31), QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 6, 30)}},
        {"from a first full date in July",
         u"▪ Matchday 1\n  Sat Jul 25 2026\n  A v B\n  Sat Aug 1\n  C v D\n  Sat Jan 2\n  E v F\n"_s,
         u"2026-27"_s,
         {QDate(2026, 7, 25), QDate(2026, 8, 1), QDate(2027, 1, 2)}},
        {"from a first full date in June",
         u"▪ Matchday 1\n  Wed Jun 30 2027\n  A v B\n  Sat Jul 3\n  C v D\n"_s,
         u"2026-27"_s,
         {QDate(2027, 6, 30), QDate(2026, 7, 3)}},
        {"a title whose years do not follow each other names no season",
         u"= Ligue 2026/28\n▪ Matchday 1\n  Sat Aug 1 2025\n  A v B\n  Sat Jan 2\n  C v D\n"_s,
         u"2025-26"_s,
         {QDate(2025, 8, 1), QDate(2026, 1, 2)}},
        {"a title of two full years",
         u"= Ligue 2025-2026\n▪ Matchday 1\n  Sat Aug 2\n  A v B\n"_s,
         u"2025-26"_s,
         {QDate(2025, 8, 2)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const seasontool::TxtFile file = seasontool::parseFootballTxt(c.text.toUtf8());
        EXPECT_EQ(seasontool::seasonOfFile(file), c.season);
        ASSERT_EQ(file.days.size(), 1);
        QVector<QDate> dates;
        for (const seasontool::TxtMatch &m : file.days[0].matches)
            dates.append(m.date);
        EXPECT_EQ(dates, c.dates);
    }
}

// What a match line's score and notes leave of the result.
TEST(FootballTxt, NotesAndScoresOfAMatchLine) {
    // 9 is the most goals a club can have. An abandoned or cancelled match loses its score, but an
    // awarded one keeps it, even when the same note says it was abandoned.
    const struct {
        QString line;
        std::optional<QPair<int, int>> score;
    } cases[] = {
        {u"A v B 9-0"_s, qMakePair(9, 0)},           {u"A v B 0-9 (0-4)"_s, qMakePair(0, 9)},
        {u"A v B 3-0 [awarded]"_s, qMakePair(3, 0)}, {u"A v B 0-3 [abandoned; awarded]"_s, qMakePair(0, 3)},
        {u"A v B 1-1 [abandoned]"_s, std::nullopt},  {u"A v B [postponed]"_s, std::nullopt},
        {u"A v B 2-0 [cancelled]"_s, std::nullopt},  {u"A 2-1 B"_s, qMakePair(2, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Puts the line in the smallest file that parses: a title for the year, one heading and
        // one date.
        const seasontool::TxtFile file = seasontool::parseFootballTxt(
            (u"= Ligue 2026/27\n▪ Matchday 1\n  Sat Aug 22\n  "_s + c.line + u'\n').toUtf8());
        ASSERT_EQ(file.days.size(), 1);
        ASSERT_EQ(file.days[0].matches.size(), 1);
        EXPECT_EQ(file.days[0].matches[0].home, u"A"_s);
        EXPECT_EQ(file.days[0].matches[0].away, u"B"_s);
        EXPECT_EQ(file.days[0].matches[0].score, c.score);
    }
}

// --- The real 2026-27 calendar ---

QString sharedFile() {
    return QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s);
}

TEST(Season2026, TheSharedFileGivesTheWholeCalendar) {
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2026-27"_s);
    // Run without a names file, so the namer's own rule and exceptions have to name all the clubs
    // of the real calendar.
    const test::ToolRun run = runTool({u"nouvelle"_s, dir, u"--football-txt"_s, sharedFile()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Real dates: match day 15 is on 2 January, a day the calendar screen keeps free.
    test::expectValidSeason(dir, {.doubleRoundRobin = true, .mirrored = false, .clearOfLockedDays = false});
    const QVector<MatchDay> days = test::readMatchDays(dir);
    EXPECT_EQ(days.first().dateLabel, u"22 AOUT 2026"_s);
    // Index 14 is match day 15, since the list starts at match day 1.
    EXPECT_EQ(days[14].dateLabel, u"2 JANVIER 2027"_s);
    EXPECT_EQ(days.last().dateLabel, u"29 MAI 2027"_s);
    EXPECT_EQ(days.first().fixtures[2].homeClub, u"PARIS SG"_s);
    EXPECT_EQ(days.first().fixtures[2].awayClub, u"RENNES"_s);

    // The repository ships exactly what the tool makes of the file.
    const QString shipped = QDir(test::shippedSeasonsDir()).filePath(u"2026-27"_s);
    const QStringList names = QDir(dir).entryList(QDir::Files);
    // Same names first, then the same bytes. A change in how the tool writes a season fails here
    // until the shipped folder is made again.
    EXPECT_EQ(QDir(shipped).entryList(QDir::Files), names);
    for (const QString &name : names)
        EXPECT_EQ(fileBytes(shipped, name), fileBytes(dir, name)) << name.toStdString();

    SeasonStore store(dir);
    test::FakeServices services;
    // By 20 December several match days would have passed, yet the console must open on match day
    // 1: the results entered decide, not the clock.
    services.clock = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
    ConsoleModel console(store, services);
    console.start();
    EXPECT_EQ(console.controls()(ids::console::NUMJOUR, 0).caption, u"1"_s);
    EXPECT_TRUE(console.window().title.contains(u"SAISON 2026-27"_s)) << console.window().title.toStdString();
    EXPECT_EQ(console.controls()(ids::console::dates, 0).caption, u"22 AOUT 2026"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST(Season2026, FootballTxtImportIntoTheSeasonChangesNothingThenFollowsTheFile) {
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2026-27"_s);
    ASSERT_EQ(runTool({u"nouvelle"_s, dir, u"--football-txt"_s, sharedFile()}).code, 0);
    // Importing the file the season was made from must find nothing to change, which shows that
    // the import and nouvelle read it alike.
    test::ToolRun run = runTool({u"importer"_s, dir, sharedFile(), u"--format"_s, u"football-txt"_s});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"Rien à changer"_s));

    QFile f(sharedFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    // Moves match day 34 by one day, and below gives a score to the matches where Brest plays
    // away. Only the date should reach the season.
    text.replace(u"  Sat May 29\n"_s, u"  Sun May 30\n"_s);
    text.replace(u"v Stade Brestois 29\n"_s, u"v Stade Brestois 29  2-1\n"_s);
    run = runTool(
        {u"importer"_s, dir, writeUtf8(work.path(), u"moved.txt"_s, text), u"--format"_s, u"football-txt"_s});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // Match day 34 is the only one reported, so the added scores did not count as changes to their
    // match days.
    EXPECT_TRUE(run.out.contains(u"Journée mise à jour : 34."_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"Résultats non repris"_s)) << "the season plays its own results";
    const SeasonStore store(dir);
    EXPECT_EQ(Season(store).readMatchDay(34).dateLabel, u"30 MAI 2027"_s);
    EXPECT_EQ(Season(store).readMatchDay(1).fixtures[0].homeGoals, 0);
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// A small season file with goal lines under two matches, and a players file for three clubs.
TEST_F(CaughtUp, GoalLinesGiveTheScorersMatchedToThePlayersFile) {
    // Must build the same text as the line helper in fileText(), down to the padding to 24
    // characters, because the result is searched for in that text.
    const auto matchLine = [](int h, int a, const QString &rest) {
        return u"    "_s + club(h).leftJustified(24) + u" v "_s + club(a) + rest + u'\n';
    };
    QString text = fileText(u"    "_s + club(17) + u" v "_s + club(0) + u'\n');
    const QString day1 = matchLine(2, 3, u"  1-0 (1-0)"_s), day2 = matchLine(1, 2, u"  2-2 (0-1)"_s);
    // replace() does nothing when the text is not found, so a change in fileText() would otherwise
    // leave the goal lines out without a word.
    ASSERT_TRUE(text.contains(day1) && text.contains(day2));
    // Day 1, fixture 2: CAEN 1-0, a penalty. Day 2, fixture 1: BASTIA 2-2 CAEN: Martin twice for
    // BASTIA; for CAEN, an own goal of BASTIA's Durand and a name no squad holds.
    text.replace(day1, day1 + u"      (Dupont 12' pen.)\n"_s);
    // The semicolon parts the home side's goals from the away side's. The 50' has no name of its
    // own and goes to Martin, and the own goal is listed with CAEN, the side it counts for.
    text.replace(day2, day2 + u"      (Martin 10', 50'; Durand 30' og, Personne 80')\n"_s);
    const QString txt = writeUtf8(work.path(), u"saison.txt"_s, text);
    const QString names = writeUtf8(work.path(), u"noms.txt"_s, u"CS Sedan Ardennes;SEDAN\n"_s);
    // A club may be given by the file's name, as SC Bastia, or by its short name, as BASTIA; both
    // lines fill the same squad.
    const QString players = writeUtf8(work.path(), u"joueurs.txt"_s,
                                      u"# club;joueur\nSM Caen;Jean Dupont\nSC Bastia;Paul Martin\n"
                                      u"BASTIA;Marc Durand\n"_s);
    dir = QDir(work.path()).filePath(u"s"_s);
    const test::ToolRun run =
        runTool({u"nouvelle"_s, dir, u"--football-txt"_s, txt, u"--noms"_s, names, u"--joueurs"_s, players});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The whole error output is compared, so there must be one warning and nothing for the goals
    // without a goal line. The line number is the count of newlines before the goal line plus one.
    // An unknown scorer does not make the run fail.
    EXPECT_EQ(run.err, u"golazium-saison : saison.txt, ligne "_s +
                           QString::number(text.left(text.indexOf(u"(Martin"_s)).count(u'\n') + 1) +
                           u" : le buteur « Personne » n'est pas dans l'effectif de CAEN ; son but est "
                           u"enregistré « inconnu ».\n"_s);

    const SeasonStore store(dir);
    // The squads stand one after another in the club order of EQUIPES, so club i starts at i *
    // kPlayersPerClub. A slot without a player holds a question mark.
    const QStringList squads = Season(store).readClubFile(u"JOUEURS"_s, kClubs * kPlayersPerClub);
    EXPECT_EQ(squads.value(1 * kPlayersPerClub), u"PAUL MARTIN"_s);     // BASTIA, slot 1
    EXPECT_EQ(squads.value(1 * kPlayersPerClub + 1), u"MARC DURAND"_s); // BASTIA, slot 2
    EXPECT_EQ(squads.value(2 * kPlayersPerClub), u"JEAN DUPONT"_s);     // CAEN, slot 1
    EXPECT_EQ(squads.value(2 * kPlayersPerClub + 1), u"?"_s);
    // A record starts with the match day, the fixture counted from 1 and the side the goal counts
    // for, 1 at home and 2 away. Then come the scorer's club, his slot, the own goal flag, 1 for a
    // penalty, and his name. Durand's goal is thus side 2 with BASTIA as club; the unknown scorer
    // has slot 0 and no name.
    const QVector<ScorerRecord> expected = {
        {1, 2, 1, u"CAEN"_s, 1, false, 1, u"JEAN DUPONT"_s},
        {2, 1, 1, u"BASTIA"_s, 1, false, 0, u"PAUL MARTIN"_s},
        {2, 1, 1, u"BASTIA"_s, 1, false, 0, u"PAUL MARTIN"_s},
        {2, 1, 2, u"BASTIA"_s, 2, true, 0, u"MARC DURAND"_s},
        {2, 1, 2, u"CAEN"_s, 0, false, 0, {}},
    };
    EXPECT_EQ(readScorers(store).records, expected);

    // Exported back: one CSV line a goal that counts, and each match's goals in JSON.
    const auto exported = [&](const QStringList &how) {
        // One target serves for each export, and the file is read back at once, before the next
        // call writes to it.
        const QString target = QDir(work.path()).filePath(u"export"_s);
        const test::ToolRun r =
            runTool(QStringList{u"exporter"_s, dir} + how + QStringList{u"--sortie"_s, target});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QFile f(target);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    const QString csv = exported({u"--format"_s, u"csv"_s, u"--contenu"_s, u"buteurs"_s});
    // Splitting at CR LF also checks the line ends: with bare newlines the whole text would be one
    // piece and the header comparison would fail.
    const QStringList lines = csv.split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), u"journee;domicile;exterieur;camp;but;club;joueur;genre;contre_son_camp"_s);
    EXPECT_TRUE(lines.contains(u"1;CAEN;DIJON;domicile;1;CAEN;JEAN DUPONT;Penalty;non"_s))
        << csv.toStdString();
    EXPECT_TRUE(lines.contains(u"2;BASTIA;CAEN;domicile;2;BASTIA;PAUL MARTIN;;non"_s));
    // The goal number runs within a side: the own goal is the away side's first although a BASTIA
    // player scored it, and the unknown scorer's goal after it is the second.
    EXPECT_TRUE(lines.contains(u"2;BASTIA;CAEN;exterieur;1;BASTIA;MARC DURAND;;oui"_s));
    EXPECT_TRUE(lines.contains(u"2;BASTIA;CAEN;exterieur;2;;inconnu;;non"_s));
    // AJACCIO's awarded 3-0 has no record among the scorers, so the export makes these lines from
    // the score itself.
    EXPECT_TRUE(lines.contains(u"1;AJACCIO;BASTIA;domicile;1;;inconnu;;non"_s)) << "a goal without goal line";

    // Index 1 is match day 2 and index 0 its first match, BASTIA against CAEN.
    const QJsonArray goals = QJsonDocument::fromJson(exported({u"--format"_s, u"json"_s}).toUtf8())
                                 .object()[u"journees"_s]
                                 .toArray()[1]
                                 .toObject()[u"matchs"_s]
                                 .toArray()[0]
                                 .toObject()[u"buts"_s]
                                 .toArray();
    // A 2-2 draw gives four goals, the home side's first: 0 and 1 are Martin's, 2 is the own goal
    // and 3 the unknown scorer's, whose name is null here and not the word the CSV uses.
    ASSERT_EQ(goals.size(), 4);
    EXPECT_EQ(goals[0].toObject()[u"joueur"_s].toString(), u"PAUL MARTIN"_s);
    EXPECT_EQ(goals[2].toObject()[u"camp"_s].toString(), u"exterieur"_s);
    EXPECT_TRUE(goals[2].toObject()[u"contreSonCamp"_s].toBool());
    EXPECT_TRUE(goals[3].toObject()[u"joueur"_s].isNull());
}

} // namespace
} // namespace golazium
