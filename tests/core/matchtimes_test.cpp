// Each match's own date and kick-off time: kept from the source beside the match-day files and
// carried into every export; a season without them exports its match days' dates, all day.
#include "seasontool/footballtxt.h"
#include "seasontool/seasonfiles.h"
#include "store/season.h"
#include "store/seasonstore.h"
#include "support/seasonchecks.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::fileBytes;
using test::runTool;
using test::writeUtf8;

// Every test gets a season of its own, built by the tool itself from the Ligue 1 text of the test
// data. The helpers write their exports beside the season folder, not in it, so an export is never
// taken for one of the season's files.
class MatchTimes : public ::testing::Test {
protected:
    // gtest skips the test body when a fatal assertion fails here, so no test goes on with a
    // season that was not created.
    void SetUp() override {
        dir = path(u"2026-27"_s);
        const test::ToolRun run = runTool({u"nouvelle"_s, dir, u"--football-txt"_s,
                                           QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    QString path(const QString &name) const { return QDir(work.path()).filePath(name); }
    // Exports afresh at each call, so the lines show the season as it is now, and leaves m.csv
    // behind for the import test. Index 0 is the heading; with nine matches a day, match i of day
    // d is at (d - 1) * 9 + i, so the ninth match of day 2 is at 18 and the first of day 19 at
    // 163.
    QStringList csvLines() {
        const test::ToolRun run =
            runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s, u"--sortie"_s, path(u"m.csv"_s)});
        // ASSERT_EQ returns without a value and does not compile in a function that returns one,
        // hence EXPECT_EQ in these helpers.
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return QString::fromUtf8(fileBytes(work.path(), u"m.csv"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    // The day counts from 1, the array from 0. The home club is enough to find a match, as a club
    // plays once in a match day. When no match fits, the empty object makes the caller's
    // comparison fail.
    QJsonObject jsonMatch(int day, const QString &home) {
        EXPECT_EQ(
            runTool({u"exporter"_s, dir, u"--format"_s, u"json"_s, u"--sortie"_s, path(u"s.json"_s)}).code,
            0);
        const QJsonObject root = QJsonDocument::fromJson(fileBytes(work.path(), u"s.json"_s)).object();
        for (const QJsonValue m : root[u"journees"_s].toArray()[day - 1].toObject()[u"matchs"_s].toArray())
            if (m.toObject()[u"domicile"_s].toString() == home)
                return m.toObject();
        return {};
    }
    // What Debian's icalendar module reads of the events given by their UIDs: start, end, zone.
    QString icsEvents(const QStringList &uids) {
        EXPECT_EQ(
            runTool({u"exporter"_s, dir, u"--format"_s, u"ics"_s, u"--sortie"_s, path(u"s.ics"_s)}).code, 0);
        QProcess python;
        // The path comes first because the script opens argv[1] and takes the rest as UIDs. An
        // unknown UID raises KeyError, which shows as a non-zero exit code. An all-day event
        // decodes to a plain date, which has no tzinfo, so it prints "all-day" in place of a zone.
        python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, uR"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = {str(e['UID']): e for e in cal.walk('VEVENT')}
assert len(events) == 306
for uid in sys.argv[2:]:
    e = events[uid]
    start, end = e.decoded('DTSTART'), e.decoded('DTEND')
    print(start.isoformat(), end.isoformat(), getattr(start, 'tzinfo', None) or 'all-day')
)"_s,
                                                        path(u"s.ics"_s)} +
                                                uids);
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // Trimming drops the newline after the last event; the events stay one to a line, in the
        // order of the UIDs asked for.
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    }

    // Removed with all it holds when the fixture is destroyed, after each test.
    QTemporaryDir work;
    QString dir;
};

const QString kTimes = u"HORAIRES"_s;

TEST_F(MatchTimes, TheRealCalendarExportsEachMatchOnItsOwnDayAtItsKickOff) {
    const QStringList csv = csvLines();
    // The heading and 34 match days of nine matches.
    ASSERT_EQ(csv.size(), 1 + 306);
    EXPECT_EQ(csv[0], u"journee;date;domicile;exterieur;buts_domicile;buts_exterieur;statut;heure"_s);
    // Here line is the index in csv, so the heading is 0 and the first match 1.
    const struct {
        int line;
        QString row;
    } rows[] = {
        {1, u"1;2026-08-22;LE MANS;BREST;;;à jouer;17:00"_s},
        {2, u"1;2026-08-22;LENS;AUXERRE;;;à jouer;17:00"_s}, // the time above it holds
        {18, u"2;2026-08-30;LILLE;PARIS SG;;;à jouer;20:45"_s},
        {163, u"19;2027-02-06;TROYES;LILLE;;;à jouer;13:00"_s},
        {171, u"19;2027-02-07;PARIS SG;MARSEILLE;;;à jouer;13:00"_s},
    };
    for (const auto &r : rows)
        EXPECT_EQ(csv[r.line], r.row) << r.line;
    // Nine matches are played on the day after their match day's date.
    const QVector<MatchDay> days = test::readMatchDays(dir);
    // Gathers the match-day number of each match whose date differs from its match day's; a day
    // with two such matches would appear twice.
    QStringList elsewhere;
    for (int i = 1; i < csv.size(); ++i) {
        const QStringList f = csv[i].split(u';');
        const QDate dayDate = seasontool::parseDateLabel(days[f[0].toInt() - 1].dateLabel);
        if (f[1] != dayDate.toString(Qt::ISODate)) {
            // Such a match may only be one day later: LILLE - PARIS SG is on 30 August, its match
            // day on the 29th.
            EXPECT_EQ(QDate::fromString(f[1], Qt::ISODate), dayDate.addDays(1)) << csv[i].toStdString();
            elsewhere.append(f[0]);
        }
    }
    EXPECT_EQ(elsewhere, QString(u"2 5 8 14 15 19 22 25 31"_s).split(u' '));

    // The whole object is compared, so a missing or an additional key fails too. Goals of a match
    // still to play are null, not 0.
    EXPECT_EQ(jsonMatch(2, u"LILLE"_s), (QJsonObject{{u"domicile"_s, u"LILLE"_s},
                                                     {u"exterieur"_s, u"PARIS SG"_s},
                                                     {u"date"_s, u"2026-08-30"_s},
                                                     {u"heure"_s, u"20:45"_s},
                                                     {u"butsDomicile"_s, QJsonValue()},
                                                     {u"butsExterieur"_s, QJsonValue()},
                                                     {u"statut"_s, u"à jouer"_s},
                                                     {u"buts"_s, QJsonArray()}}));
    EXPECT_EQ(jsonMatch(19, u"PARIS SG"_s)[u"date"_s].toString(), u"2027-02-07"_s);

    // Summer time in August, winter time in February; a match lasts 1 h 45 in the calendar.
    EXPECT_EQ(
        icsEvents({u"2026-27-j2-lille-paris-sg@golazium"_s, u"2026-27-j19-paris-sg-marseille@golazium"_s,
                   u"2026-27-j1-le-mans-brest@golazium"_s}),
        u"2026-08-30T20:45:00+02:00 2026-08-30T22:30:00+02:00 Europe/Paris\n"
        u"2027-02-07T13:00:00+01:00 2027-02-07T14:45:00+01:00 Europe/Paris\n"
        u"2026-08-22T17:00:00+02:00 2026-08-22T18:45:00+02:00 Europe/Paris"_s);
}

TEST_F(MatchTimes, ASeasonWithoutTheFileExportsItsMatchDaysDatesAllDay) {
    ASSERT_TRUE(QFile::remove(QDir(dir).filePath(kTimes)));
    const QStringList csv = csvLines();
    // The row keeps its eight fields: the last semicolon stands before an empty time.
    EXPECT_EQ(csv[18], u"2;2026-08-29;LILLE;PARIS SG;;;à jouer;"_s);
    EXPECT_EQ(csv[171], u"19;2027-02-06;PARIS SG;MARSEILLE;;;à jouer;"_s);
    const QJsonObject m = jsonMatch(2, u"LILLE"_s);
    EXPECT_EQ(m[u"date"_s].toString(), u"2026-08-29"_s);
    // The key must be there with a null value: a missing key reads as undefined, for which
    // isNull() is false.
    EXPECT_TRUE(m[u"heure"_s].isNull());
    // The end of an all-day event is exclusive in iCalendar, so a match on the 29th ends on the
    // 30th.
    EXPECT_EQ(icsEvents({u"2026-27-j2-lille-paris-sg@golazium"_s}), u"2026-08-29 2026-08-30 all-day"_s);
    // Reads the s.ics that icsEvents wrote just above, so it has to come after that call. Without
    // a timed event the calendar needs no time zone definition.
    EXPECT_FALSE(fileBytes(work.path(), u"s.ics"_s).contains("VTIMEZONE"));
}

// The program's calendar screen moves match days and swaps clubs without knowing the file: what
// it changed falls back to the match day, the rest keeps its own dates and times.
TEST_F(MatchTimes, AMatchTheCalendarChangedSinceTakesItsMatchDaysDate) {
    {
        // The block ends the life of the store and the season before csvLines runs the tool on the
        // same folder.
        const SeasonStore store(dir);
        const Season season(store);
        MatchDay moved = season.readMatchDay(2);
        moved.dateLabel = u"5 SEPTEMBRE 2026"_s;
        ASSERT_TRUE(season.writeMatchDay(moved, FigureForm::Number));
        MatchDay swapped = season.readMatchDay(19);
        std::swap(swapped.fixtures[8].homeClub, swapped.fixtures[8].awayClub);
        ASSERT_TRUE(season.writeMatchDay(swapped, FigureForm::Number));
    }
    const QStringList csv = csvLines();
    EXPECT_EQ(csv[18], u"2;2026-09-05;LILLE;PARIS SG;;;à jouer;"_s);
    // Moving the day drops the times of its other matches as well, here the first one.
    EXPECT_EQ(csv[10], u"2;2026-09-05;MONACO;MARSEILLE;;;à jouer;"_s);
    EXPECT_EQ(csv[171], u"19;2027-02-06;MARSEILLE;PARIS SG;;;à jouer;"_s);
    // The comparison goes match by match: this one is in the same day 19 as the swapped one and
    // keeps its 13:00.
    EXPECT_EQ(csv[163], u"19;2027-02-06;TROYES;LILLE;;;à jouer;13:00"_s);
    // Day 3 is untouched and keeps its time, though day 2 now falls on the same date.
    EXPECT_EQ(csv[19], u"3;2026-09-05;LE HAVRE;BREST;;;à jouer;17:00"_s);
}

// An export brings the times back in; the match-day files stay as they were.
TEST_F(MatchTimes, TheCsvExportImportsBackWithItsDatesAndTimes) {
    // Taken before the file is removed, to compare byte for byte with what the import writes.
    const QByteArray times = fileBytes(dir, kTimes);
    const QStringList csv = csvLines();
    const QVector<MatchDay> days = test::readMatchDays(dir);
    // With the file gone, the import has to write it anew from the CSV alone.
    ASSERT_TRUE(QFile::remove(QDir(dir).filePath(kTimes)));
    test::ToolRun run = runTool({u"importer"_s, dir, path(u"m.csv"_s)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(fileBytes(dir, kTimes), times);
    EXPECT_EQ(test::readMatchDays(dir), days);
    EXPECT_EQ(run.out, u"Dates et heures des matchs mises à jour.\n"_s);

    // Another kick-off time: only the file of the times changes.
    QString text = csv.join(u"\r\n"_s) + u"\r\n"_s;
    text.replace(u"LILLE;PARIS SG;;;à jouer;20:45"_s, u"LILLE;PARIS SG;;;à jouer;21:00"_s);
    run = runTool({u"importer"_s, dir, writeUtf8(work.path(), u"later.csv"_s, text)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(test::readMatchDays(dir), days);
    EXPECT_EQ(csvLines()[18], u"2;2026-08-30;LILLE;PARIS SG;;;à jouer;21:00"_s);

    text.replace(u";21:00"_s, u";21h"_s);
    run = runTool({u"importer"_s, dir, writeUtf8(work.path(), u"bad.csv"_s, text)});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, u"golazium-saison : bad.csv, ligne 19 : heure « 21h » invalide (HH:MM).\n"_s);
}

TEST_F(MatchTimes, ADamagedFileIsRefusedByName) {
    QFile f(QDir(dir).filePath(kTimes));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // August has 31 days, so 2026-08-32 is no date; the export must stop with code 1 and name the
    // file.
    f.write(" 2 \r\n 1 \r\n22 AOUT 2026\r\nLE MANS\r\nBREST\r\n2026-08-32\r\n17:00\r\n");
    f.close();
    const test::ToolRun run = runTool({u"exporter"_s, dir, u"--format"_s, u"csv"_s});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"Le fichier HORAIRES de la saison est endommagé (ligne 2)"_s))
        << run.err.toStdString();
}

// A time holds for the matches written under it, up to the next date or match-day heading.
TEST(FootballTxtTimes, ATimeHoldsDownToTheNextDate) {
    // C has no time and takes the 17:00 above it; G and K come first under a new date and have
    // none. The hour may be written 17:00, 20h45 or 15.00, and the year comes from the heading,
    // 2026/27.
    const seasontool::TxtFile file = seasontool::parseFootballTxt(
        u"= Ligue 2026/27\n▪ Matchday 1\n  Sat Aug 22\n    17:00  A v B\n           C v D\n"
        u"    20h45  E v F\n  Sun Aug 23\n           G v H\n    15.00  I v J\n"
        u"▪ Matchday 2\n  Sat Aug 29\n           K v L\n"_s.toUtf8());
    ASSERT_EQ(file.days.size(), 2);
    QStringList seen;
    for (const seasontool::TxtDay &day : file.days)
        for (const seasontool::TxtMatch &m : day.matches)
            seen.append(m.home + u' ' + m.date.toString(Qt::ISODate) + u' ' + m.time.toString(u"HH:mm"_s));
    // The blank at the end of G and K is the separator: an invalid QTime gives an empty string.
    EXPECT_EQ(seen, (QStringList{u"A 2026-08-22 17:00"_s, u"C 2026-08-22 17:00"_s, u"E 2026-08-22 20:45"_s,
                                 u"G 2026-08-23 "_s, u"I 2026-08-23 15:00"_s, u"K 2026-08-29 "_s}));
    try {
        seasontool::parseFootballTxt(
            u"= Ligue 2026/27\n▪ Matchday 1\n  Sat Aug 22\n    25:00  A v B\n"_s.toUtf8());
        // Reached only when the parser accepts the hour without throwing.
        ADD_FAILURE() << "25:00 read";
    } catch (const seasontool::ToolError &e) {
        EXPECT_EQ(e.message, u"Ligne 4 : l'heure « 25:00 » n'existe pas."_s);
    }
}

} // namespace
} // namespace golazium
