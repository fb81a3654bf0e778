// What every writer puts on disk, byte for byte: a round trip cannot tell a number from a text
// once the reader has trimmed the blanks, but the other screens reading these files can.
#include "store/layouts.h"
#include "store/season.h"
#include "store/seasonstore.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

// The lines of a file, each ended by CR LF.
QByteArray lines(std::initializer_list<const char *> values) {
    // Values are taken as raw bytes, so accented letters have to be given in the file's own
    // encoding, such as \xCE for Î. An empty string still yields a line of its own.
    QByteArray out;
    for (const char *v : values) {
        out += v;
        out += "\r\n";
    }
    return out;
}

// Figures go in the order points, played, won, drawn, lost, goals for, goals against, difference.
// MONACO further down shows it: 23 wins and 10 draws make 79 points, 23 + 10 + 5 make 38 matches,
// and 69 - 30 makes 39.
StandingsRow row(const QString &club, std::array<int, 8> f) {
    return StandingsRow{club, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

// Match day 12: fixture 3 postponed, fixture 5 (places 9 and 10) advanced at 2-1, fixture 9 a
// postponed match entered later; a table of two rows is enough to see how figures are written.
MatchDay sampleDay(bool withTable) {
    MatchDay d;
    d.number = 12;
    d.dateLabel = u"23 NOVEMBRE 1997"_s;
    for (int k = 1; k <= kFixtures; ++k) {
        Fixture &f = d.fixtures[k - 1];
        f.number = k;
        f.homeClub = u"H"_s + QString::number(k);
        f.awayClub = u"V"_s + QString::number(k);
    }
    // An accented name, to pin the encoding: Î has to come out as the single byte CE.
    d.fixtures[0].homeClub = u"NÎMES"_s;
    d.fixtures[2].status = FixtureStatus::Postponed;
    d.fixtures[4] = Fixture{5, u"H5"_s, u"V5"_s, 2, 1, FixtureStatus::Advanced};
    // In the code of a late entry this is closed day 12 with 1-0 held: 2, then 12, then 1 and 0.
    // It must reach the file as a plain number.
    d.fixtures[8].status = stored::fixtureStatus(21210);
    if (withTable)
        d.table = QVector<StandingsRow>{row(u"H5"_s, {3, 1, 1, 0, 0, 2, 1, 1}),
                                        row(u"V5"_s, {0, 1, 0, 0, 1, 1, 2, -1})};
    return d;
}

// Lines 1 to 46: the status of fixture k follows the goals of place k.
// clang-format off
const QByteArray kSampleFixtures = lines({
    "23 NOVEMBRE 1997",
    "N\xCEMES", " 0 ", " 0 ", // place 1, status of fixture 1
    "V1", " 0 ", " 0 ",       // place 2, status of fixture 2
    "H2", " 0 ", " 1 ",       // place 3, status of fixture 3: postponed
    "V2", " 0 ", " 0 ",
    "H3", " 0 ", " 4 ",       // status of fixture 5: advanced
    "V3", " 0 ", " 0 ",
    "H4", " 0 ", " 0 ",
    "V4", " 0 ", " 0 ",
    "H5", " 2 ", " 21210 ",   // place 9, status of fixture 9
    "V5", " 1 ",              // from place 10 on, no status line
    "H6", " 0 ", "V6", " 0 ", "H7", " 0 ", "V7", " 0 ",
    "H8", " 0 ", "V8", " 0 ", "H9", " 0 ", "V9", " 0 ",
});

// The same two rows as in sampleDay, so the match day and CLASSE can be checked against the same
// expected bytes.
const StoredTable kSampleTable{12, {row(u"H5"_s, {3, 1, 1, 0, 0, 2, 1, 1}), row(u"V5"_s, {0, 1, 0, 0, 1, 1, 2, -1})}};
// Bare form: the digits alone, with no blanks around them.
const QByteArray kBareRows = lines({"H5", "3", "1", "1", "0", "0", "2", "1", "1",
                                    "V5", "0", "1", "0", "0", "1", "1", "2", "-1"});
// Number form: a blank after each figure and, before it, either a blank or the minus sign. So 1 is
// written " 1 " but -1 is "-1 ", with no blank in front.
const QByteArray kNumberRows = lines({"H5", " 3 ", " 1 ", " 1 ", " 0 ", " 0 ", " 2 ", " 1 ", " 1 ",
                                      "V5", " 0 ", " 1 ", " 0 ", " 0 ", " 1 ", " 1 ", " 2 ", "-1 "});
// clang-format on

TEST(LayoutBytes, EveryWriterWritesExactlyItsLayout) {
    TempSeason season;
    const Season s = season.season();
    // Through the season: the file's name is part of what is checked.
    const auto file = [&](const QString &name, const std::function<WriteResult()> &write) {
        // Nothing is written yet: the returned function writes and reads back when the loop at the
        // end calls it. It holds name and write by value because the arguments are gone by then.
        // Cases sharing a file, as the CLASSE ones do, therefore simply replace it in turn.
        return [&season, name, write] {
            const WriteResult r = write();
            EXPECT_TRUE(r.ok) << r.error.toStdString();
            return season.bytes(name);
        };
    };
    struct Case {
        const char *what;
        std::function<QByteArray()> written;
        QByteArray expected;
    };
    const Case cases[] = {
        {"match day as the console saves it",
         file(u"JOUR12"_s, [&] { return s.writeMatchDay(sampleDay(true), FigureForm::Bare); }),
         kSampleFixtures + kBareRows},
        {"match day as the calendar writes it",
         [] { return layout::formatMatchDay(sampleDay(true), FigureForm::Number); },
         kSampleFixtures + kNumberRows},
        {"match day without its table",
         [] { return layout::formatMatchDay(sampleDay(false), FigureForm::Bare); }, kSampleFixtures},
        {"initial state",
         file(u"JOURINIT"_s,
              [&] {
                  // Number 0 sends the day to JOURINIT instead of a JOUR file. The number is not
                  // among the lines written, so the expected bytes are those of day 12 without its
                  // table.
                  MatchDay d = sampleDay(false);
                  d.number = 0;
                  return s.writeMatchDay(d);
              }),
         kSampleFixtures},
        {"CLASSE", file(u"CLASSE"_s, [&] { return s.writeStandings(kSampleTable); }),
         lines({" 12 "}) + kBareRows},
        {"CLASSE, line 1 as text", file(u"CLASSE"_s, [&] { return s.writeStandings(kSampleTable, true); }),
         lines({"12"}) + kBareRows},
        {"CLASREP, short form",
         file(u"CLASREP"_s,
              [&] {
                  // With no rows, the number line is all there is.
                  return s.writePostponedTable(StoredTable{0, {}});
              }),
         lines({" 0 "})},
        {"ACTUEL", file(u"ACTUEL"_s, [&] { return s.writeNumber(u"ACTUEL"_s, 1); }), lines({" 1 "})},
        {"RETOUR",
         file(u"RETOUR"_s,
              [&] {
                  return s.writeReturnCode({0, 0, 0});
              }),
         lines({" 0 ", " 0 ", " 0 "})},
        {"SUITE", file(u"SUITE"_s, [&] { return s.writeInProgress(1); }), lines({" 1 "})},
        {"ENCOUR",
         file(u"ENCOUR"_s,
              [&] {
                  return s.writeShownFixtures({1, 0, 0, 0, 0, 0, 0, 0, 1});
              }),
         lines({" 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 1 "})},
        {"REPORT",
         file(u"REPORT"_s,
              [&] {
                  // The count comes first, then seven lines less one for each entry: day, kind,
                  // home club, its goals, away club, its goals. Numbers carry blanks and club
                  // names do not.
                  return s.writePostponedList(PostponedList{
                      {PostponedEntry{12, PostponementKind::BeforeLaunch, u"H3"_s, 1, u"V3"_s, 0}}});
              }),
         lines({" 1 ", " 12 ", " 1 ", "H3", " 1 ", "V3", " 0 "})},
        {"REPORT, empty", file(u"REPORT"_s, [&] { return s.writePostponedList(PostponedList{}); }),
         lines({" 0 "})},
        {"AVANCE",
         file(u"AVANCE"_s,
              [&] {
                  // The match day, then one mark for each of the nine fixtures. With no marks at
                  // all, as in the next case, the file shrinks to a single " 0 ".
                  return s.writeAdvancedMarks(AdvancedMarks{12, {0, 1, 0, 0, 1, 0, 0, 0, 0}});
              }),
         lines({" 12 ", " 0 ", " 1 ", " 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "})},
        {"AVANCE, none", file(u"AVANCE"_s, [&] { return s.writeAdvancedMarks(AdvancedMarks{}); }),
         lines({" 0 "})},
        {"REPORTE",
         file(u"REPORTE"_s,
              [&] {
                  // Like REPORT but with no kind line, so an entry takes five lines and not six.
                  return s.writePostponedSelection(
                      PostponedSelection{{SelectedMatch{7, u"H2"_s, 0, u"V2"_s, 3}}});
              }),
         lines({" 1 ", " 7 ", "H2", " 0 ", "V2", " 3 "})},
        // Every line as text, goals included.
        {"MODIFREP",
         file(u"MODIFREP"_s,
              [&] {
                  return s.writeCorrectionHandover(CorrectionHandover{u"5"_s, u"NANTES"_s, 2, u"LENS"_s, 1});
              }),
         lines({"5", "NANTES", "2", "LENS", "1"})},
        {"club file",
         file(u"ENTRAINE"_s,
              [&] {
                  // A club without a value still takes up its line, left empty, so that the names
                  // after it keep their positions.
                  return s.writeClubFile(u"ENTRAINE"_s, {u"Hervé"_s, u"?"_s, QString()});
              }),
         lines({"Herv\xE9", "?", ""})},
        {"final table of a past season",
         [] {
             return layout::formatArchivedTable(
                 ArchivedTable{38, {row(u"MONACO"_s, {79, 38, 23, 10, 5, 69, 30, 39})}});
         },
         lines({" 38 ", "MONACO", " 79 ", " 38 ", " 23 ", " 10 ", " 5 ", " 69 ", " 30 ", " 39 "})},
        {"score grid of a past season",
         [] {
             // Two clubs make a grid of two by two, four cells. The first and last are the
             // diagonal, a club against itself, and are written as empty lines.
             return layout::formatScoreArchive(
                 ScoreArchive{{u"LENS"_s, u"METZ"_s}, {QString(), u"2-1"_s, u"0-0"_s, QString()}});
         },
         lines({"LENS", "METZ", "", "2-1", "0-0", ""})},
        {"Intertoto",
         [] {
             // The state goes out as a number after the club, here 2 for Eliminated.
             return layout::formatIntertoto({IntertotoEntry{u"GUINGAMP"_s, IntertotoState::Eliminated}});
         },
         lines({" 1 ", "GUINGAMP", " 2 "})},
        {"counted names",
         [] {
             return layout::formatCountedNames({u"AUXERRE"_s, u"METZ"_s});
         },
         lines({" 2 ", "AUXERRE", "METZ"})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.written(), k.expected);
    }
}

// ---- replacing a file over what a cut-short write left ----

TEST(LayoutBytes, AStaleTemporaryOfTheSameNameLeavesOnlyTheNewBytes) {
    const QByteArray fresh = lines({" 3 "});
    QByteArray longer;
    // 200 lines of 6 bytes make 1200, against 5 for the new content. A write that did not cut the
    // temporary down first would leave 1195 old bytes behind the new ones.
    for (int i = 0; i < 200; ++i)
        longer += " 99 \r\n";
    struct Case {
        const char *what;
        bool oldFile;      // CLASSE exists before the write
        QByteArray stale;  // what CLASSE.golazium-tmp holds
        bool throughStore; // SeasonStore::writeBytes, else atomicReplace
    };
    // The third case has a temporary of exactly 5 bytes, like the new content, so its size alone
    // cannot tell the two apart. The last goes round the store, to hold the plain replace to the
    // same result.
    const Case cases[] = {
        {"longer temporary over an old file", true, longer, true},
        {"longer temporary, no file yet", false, longer, true},
        {"temporary as long as the new bytes", true, " 4 \r\n", true},
        {"longer temporary, plain replace", true, longer, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        TempSeason season;
        if (k.oldFile)
            season.write(u"CLASSE"_s, " 1 \r\n 2 \r\n");
        // The leftover has to bear the very name the plain replace would use, the file's name plus
        // the suffix, or the two would never meet.
        season.write(u"CLASSE"_s + QLatin1StringView(kTemporarySuffix), k.stale);
        const WriteResult r = k.throughStore ? season.store().writeBytes(u"CLASSE"_s, fresh)
                                             : atomicReplace(season.path(), u"CLASSE"_s, fresh);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(season.bytes(u"CLASSE"_s), fresh);
        // Changes stage under names of their own: a stranger's temporary goes at the next start.
        season.store().removeStaleTemporaries();
        // Neither way of writing may leave a temporary once the cleaning has run, and the cleaning
        // must not touch CLASSE itself.
        EXPECT_EQ(season.files(), QStringList{u"CLASSE"_s});
        EXPECT_EQ(season.bytes(u"CLASSE"_s), fresh);
    }
}

} // namespace
} // namespace golazium
