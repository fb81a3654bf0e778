// The shipped season: every file reads and writes back to the same bytes, and its content is a
// season the program can start.
#include "store/layouts.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::shippedBytes;

// Pairs a record file with the work of reading it and writing it again, so that one loop can test
// layouts whose parsers differ in arguments and result. readWrite takes the bytes, the file's name
// and the damage log, and returns the bytes written back.
struct RoundTrip {
    QString file;
    std::function<QByteArray(const QByteArray &, const QString &, DamageLog *)> readWrite;
};

// The count is captured by value because the closure is stored in the list and runs after this
// function has returned; a reference would dangle by then.
RoundTrip texts(const QString &file, int count) {
    return {file, [count](auto &b, auto &n, auto *l) {
                return layout::formatTexts(layout::parseTexts(b, count, n, l));
            }};
}

RoundTrip numbers(const QString &file, int count) {
    return {file, [count](auto &b, auto &n, auto *l) {
                return layout::formatNumbers(layout::parseNumbers(b, count, n, l));
            }};
}

std::vector<RoundTrip> everyLayout() {
    std::vector<RoundTrip> all;
    // The loop starts at 0 because number 0 has a file name too, besides the match days 1 to
    // kMatchDays. JOURINIT is named nowhere else in this list, so covering it falls to this extra
    // turn.
    for (int n = 0; n <= kMatchDays; ++n)
        all.push_back({layout::matchDayFileName(n), [n](auto &b, auto &name, auto *l) {
                           // The calendar writes its figures with their blanks.
                           return layout::formatMatchDay(layout::parseMatchDay(b, n, name, l),
                                                         FigureForm::Number);
                       }});
    for (const QString &file : {u"CLASSE"_s, u"CLASREP"_s})
        all.push_back({file, [](auto &b, auto &n, auto *l) {
                           return layout::formatStoredTable(layout::parseStoredTable(b, n, l));
                       }});
    all.push_back({u"REPORT"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatPostponedList(layout::parsePostponedList(b, n, l));
                   }});
    all.push_back({u"AVANCE"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatAdvancedMarks(layout::parseAdvancedMarks(b, n, l));
                   }});
    for (const QString &file : {u"ACTUEL"_s, u"RETOUR"_s, u"SUITE"_s, u"BUTWAV"_s})
        all.push_back(numbers(file, 1));
    all.push_back(numbers(u"ENCOUR"_s, kFixtures));
    all.push_back(texts(u"EQUIPES"_s, kClubs));
    all.push_back(texts(u"JOUEURS"_s, kClubs * kPlayersPerClub));
    for (const QString &file :
         {u"ENTRAINE"_s, u"SYMBOLES"_s, u"STADES"_s, u"SIEGES"_s, u"TELEPHON"_s, u"FAXS"_s, u"DATES"_s})
        all.push_back(texts(file, kClubs));
    for (const QString &file : {u"VERSION"_s, u"SAISON"_s, u"COUPEFRA"_s, u"COUPELIG"_s})
        all.push_back({file, [](auto &b, auto &n, auto *l) {
                           return layout::formatTexts({layout::parseSingleText(b, n, l)});
                       }});
    all.push_back(texts(u"C1"_s, 2));
    all.push_back({u"C2"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatCountedNames(layout::parseCountedNames(b, 2, n, l));
                   }});
    all.push_back({u"C3"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatCountedNames(layout::parseCountedNames(b, 8, n, l));
                   }});
    all.push_back({u"TOTO"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatIntertoto(layout::parseIntertoto(b, n, l));
                   }});
    all.push_back({u"CLA96-97"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatArchivedTable(layout::parseArchivedTable(b, n, l));
                   }});
    all.push_back({u"SCO96-97"_s, [](auto &b, auto &n, auto *l) {
                       return layout::formatScoreArchive(layout::parseScoreArchive(b, n, l));
                   }});
    return all;
}

TEST(ShippedSeason, EveryFileWritesBackByteForByte) {
    QStringList covered;
    for (const RoundTrip &rt : everyLayout()) {
        SCOPED_TRACE(rt.file.toStdString());
        const QByteArray original = shippedBytes(rt.file);
        // An empty array could come back equal to itself, so a file without bytes stops the test
        // here instead of passing the comparison for nothing.
        ASSERT_FALSE(original.isEmpty());
        DamageLog log;
        EXPECT_EQ(rt.readWrite(original, rt.file, &log), original);
        // Equal bytes do not suffice: a parser could note damage and still give the same text
        // back. The log is new for each file, so an entry belongs to the file in the trace.
        EXPECT_TRUE(log.isEmpty()) << log.entries().value(0).what.toStdString();
        covered.append(rt.file);
    }
    // A record file added to the season without a layout here would go unchecked.
    const QStringList shipped = QDir(test::shippedSeasonDir()).entryList(QDir::Files);
    for (const QString &file : shipped) {
        if (!file.endsWith(u".wav"_s)) {
            EXPECT_TRUE(covered.contains(file)) << file.toStdString();
        }
    }
}

// --- Calendar ---

class ShippedCalendar : public ::testing::Test {
protected:
    // Fills days so that match day n is days[n - 1]. The final ASSERT keeps a test's body from
    // running on damaged data, and it leaves the log empty, so a later entry comes from the test
    // itself.
    void SetUp() override {
        for (int n = 1; n <= kMatchDays; ++n)
            days.append(layout::parseMatchDay(shippedBytes(layout::matchDayFileName(n)), n,
                                              layout::matchDayFileName(n), &log));
        clubs = layout::parseTexts(shippedBytes(u"EQUIPES"_s), kClubs, u"EQUIPES"_s, &log);
        ASSERT_TRUE(log.isEmpty());
    }

    static std::set<std::pair<QString, QString>> pairings(const MatchDay &day) {
        std::set<std::pair<QString, QString>> out;
        for (const Fixture &f : day.fixtures)
            out.insert({f.homeClub, f.awayClub});
        return out;
    }

    DamageLog log;
    QVector<MatchDay> days;
    QStringList clubs;
};

TEST_F(ShippedCalendar, JourInitIsMatchDayOne) {
    EXPECT_EQ(shippedBytes(u"JOURINIT"_s), shippedBytes(u"JOUR1"_s));
}

TEST_F(ShippedCalendar, DoubleRoundRobinOfTheDirectoryClubs) {
    const QSet<QString> directory(clubs.begin(), clubs.end());
    // A name listed twice would shrink the set, and the daily comparison below could then pass
    // with a club playing twice.
    ASSERT_EQ(directory.size(), kClubs);
    std::set<std::pair<QString, QString>> seen;
    for (const MatchDay &day : days) {
        SCOPED_TRACE(day.number);
        QStringList playing;
        for (int place = 1; place <= kClubs; ++place)
            playing.append(day.clubAt(place));
        // playing holds kClubs names, one for each place. Its set equals the directory only when
        // no club fills two places and none is left out.
        EXPECT_EQ(QSet<QString>(playing.begin(), playing.end()), directory) << "each club once a day";
        for (const Fixture &f : day.fixtures) {
            EXPECT_NE(f.homeClub, f.awayClub);
            EXPECT_TRUE(seen.insert({f.homeClub, f.awayClub}).second)
                << f.homeClub.toStdString() << " - " << f.awayClub.toStdString() << " twice";
        }
    }
    // No ordered pair came twice, so this total means that each club has received each other club
    // once. With 18 clubs it is 18 * 17 = 306.
    EXPECT_EQ(seen.size(), size_t(kClubs * (kClubs - 1)));
    for (int n = 1; n <= kMatchDays / 2; ++n) {
        std::set<std::pair<QString, QString>> mirrored;
        for (const auto &[home, away] : pairings(days[n - 1]))
            mirrored.insert({away, home});
        // Both sides are sets, so the fixtures may stand in another order within the day. With 34
        // match days, n = 1 compares days[0] with days[17], which is match day 18.
        EXPECT_EQ(pairings(days[n + kMatchDays / 2 - 1]), mirrored) << "match day " << n;
    }
}

TEST_F(ShippedCalendar, MatchDaysStartUnplayedWithAZeroTable) {
    for (const MatchDay &day : days) {
        SCOPED_TRACE(day.number);
        for (const Fixture &f : day.fixtures) {
            EXPECT_EQ(f.homeGoals, 0);
            EXPECT_EQ(f.awayGoals, 0);
            EXPECT_EQ(f.status, FixtureStatus::Ordinary);
        }
        ASSERT_TRUE(day.table.has_value());
        ASSERT_EQ(day.table->size(), kClubs);
        // Only the club is given, so the other figures keep their defaults. The rows must also
        // follow the places of the fixtures: the club at place 1 heads the table.
        for (int place = 1; place <= kClubs; ++place)
            EXPECT_EQ(day.table->at(place - 1), StandingsRow{day.clubAt(place)});
    }
}

TEST_F(ShippedCalendar, DatesFitTheDayGrid) {
    // The grid runs from 1 July of the start year to 31 May of the end year, the end year being
    // given by the last two characters of the season label.
    const QString label = layout::parseSingleText(shippedBytes(u"SAISON"_s), u"SAISON"_s, &log);
    // A label ending in 98 gives 1998, so the grid runs from 1 July 1997 to 31 May 1998. The
    // winter days locked further down are computed from the same year.
    const int endYear = 1900 + label.right(2).toInt();
    const QDate first(endYear - 1, 7, 1);
    const QDate last(endYear, 5, 31);
    const QStringList months = {u"JANVIER"_s,   u"FEVRIER"_s, u"MARS"_s,     u"AVRIL"_s,
                                u"MAI"_s,       u"JUIN"_s,    u"JUILLET"_s,  u"AOUT"_s,
                                u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    // The day has no leading zero and the month no accent: "7 AOUT 1997" matches, "07 AOUT 1997"
    // does not. The pattern still lets "31 JUIN 1998" through, which isValid stops below.
    const QRegularExpression form(u"^([1-9]|[12][0-9]|3[01]) ([A-Z]+) ([0-9]{4})$"_s);
    QDate previous;
    for (const MatchDay &day : days) {
        SCOPED_TRACE(day.dateLabel.toStdString());
        const QRegularExpressionMatch m = form.match(day.dateLabel);
        ASSERT_TRUE(m.hasMatch());
        // indexOf gives -1 for a name outside the list, so an unknown month becomes 0 and the next
        // ASSERT stops it. JANVIER, at index 0, becomes 1.
        const int month = int(months.indexOf(m.captured(2))) + 1;
        ASSERT_GT(month, 0);
        const QDate date(m.captured(3).toInt(), month, m.captured(1).toInt());
        ASSERT_TRUE(date.isValid());
        EXPECT_GE(date, first);
        EXPECT_LE(date, last);
        EXPECT_NE(date.month(), 6);
        EXPECT_FALSE(date.month() == 7 && date.day() <= 15) << "locked";
        EXPECT_FALSE(date >= QDate(endYear - 1, 12, 24) && date <= QDate(endYear, 1, 9)) << "locked";
        if (previous.isValid()) {
            // daysTo is negative when a date goes back, so this one comparison asks for rising
            // dates and for a gap of three days or more. On the first match day previous is still
            // invalid and nothing is compared.
            EXPECT_GE(previous.daysTo(date), 3);
        }
        previous = date;
    }
}

TEST_F(ShippedCalendar, StoredTableListsMatchDayOneAtZero) {
    const StoredTable table = layout::parseStoredTable(shippedBytes(u"CLASSE"_s), u"CLASSE"_s, &log);
    EXPECT_EQ(table.matchDay, 0);
    ASSERT_EQ(table.rows.size(), kClubs);
    for (int place = 1; place <= kClubs; ++place)
        EXPECT_EQ(table.rows[place - 1], StandingsRow{days[0].clubAt(place)}) << place;
    EXPECT_TRUE(log.isEmpty());
}

// --- Club directory ---

TEST(ShippedDirectory, SquadsAndNames) {
    DamageLog log;
    const QStringList players =
        layout::parseTexts(shippedBytes(u"JOUEURS"_s), kClubs * kPlayersPerClub, u"JOUEURS"_s, &log);
    const QStringList coaches = layout::parseTexts(shippedBytes(u"ENTRAINE"_s), kClubs, u"ENTRAINE"_s, &log);
    ASSERT_TRUE(log.isEmpty());
    const QRegularExpression playerName(u"^[A-Z' -]+$"_s);
    for (int club = 0; club < kClubs; ++club) {
        SCOPED_TRACE(club + 1);
        int named = 0;
        for (int slot = 0; slot < kPlayersPerClub; ++slot) {
            // The squads follow one another in a single list: slot 5 of the club at index 2 is
            // entry 2 * kPlayersPerClub + 5. A slot holding "?" is neither checked as a name nor
            // counted towards the eleven.
            const QString &p = players[club * kPlayersPerClub + slot];
            if (p == u"?"_s)
                continue;
            ++named;
            EXPECT_TRUE(playerName.match(p).hasMatch()) << p.toStdString();
            EXPECT_LE(p.count(u'-'), 1) << p.toStdString();
            EXPECT_EQ(p, p.trimmed()) << p.toStdString();
        }
        EXPECT_GE(named, 11) << "a side needs eleven";
        const QString &coach = coaches[club];
        EXPECT_EQ(coach, coach.toUpper());
        EXPECT_FALSE(coach.trimmed().isEmpty());
        EXPECT_FALSE(coach.contains(QRegularExpression(u"[0-9]"_s))) << coach.toStdString();
    }
}

// --- Previous season ---

TEST(ShippedArchive, FinalTableIsTheOneOfTheScoreGrid) {
    DamageLog log;
    const ArchivedTable table = layout::parseArchivedTable(shippedBytes(u"CLA96-97"_s), u"CLA96-97"_s, &log);
    const ScoreArchive grid = layout::parseScoreArchive(shippedBytes(u"SCO96-97"_s), u"SCO96-97"_s, &log);
    ASSERT_TRUE(log.isEmpty());
    EXPECT_EQ(table.matchDayCount, 2 * (kArchiveClubs - 1));

    QHash<QString, StandingsRow> computed;
    for (const QString &club : grid.clubs)
        computed[club].club = club;
    // A club named twice in the grid would show here as a smaller hash. From now on the hash has a
    // row for each club of the grid, which the loop below relies on.
    ASSERT_EQ(computed.size(), kArchiveClubs);
    const QRegularExpression score(u"^([0-9]) - ([0-9])$"_s);
    for (int r = 0; r < kArchiveClubs; ++r)
        for (int x = 0; x < kArchiveClubs; ++x) {
            const QString &cell = grid.cells[r * kArchiveClubs + x];
            if (r == x) {
                EXPECT_EQ(cell, u"X"_s);
                continue;
            }
            const QRegularExpressionMatch m = score.match(cell);
            ASSERT_TRUE(m.hasMatch()) << cell.toStdString();
            const int h = m.captured(1).toInt();
            const int a = m.captured(2).toInt();
            // Each score counts for both sides. A cell "2 - 1" gives the row's club 2 goals for, 1
            // against and 3 points, and the column's club 1 for, 2 against and a defeat. Both keys
            // exist already, so the second lookup inserts nothing and the first pointer stays
            // valid.
            for (auto [row, gf, ga] :
                 {std::tuple(&computed[grid.clubs[r]], h, a), std::tuple(&computed[grid.clubs[x]], a, h)}) {
                row->played += 1;
                row->goalsFor += gf;
                row->goalsAgainst += ga;
                row->difference = row->goalsFor - row->goalsAgainst;
                row->won += gf > ga;
                row->drawn += gf == ga;
                row->lost += gf < ga;
                row->points += gf > ga ? 3 : gf == ga ? 1 : 0;
            }
        }

    ASSERT_EQ(table.rows.size(), kArchiveClubs);
    for (const ArchivedRow &row : table.rows) {
        SCOPED_TRACE(row.club.toStdString());
        ASSERT_TRUE(computed.contains(row.club));
        EXPECT_EQ(row, computed.value(row.club));
        EXPECT_EQ(row.played, table.matchDayCount);
    }
    // Tuples compare from left to right: the goal difference decides only between equal points,
    // then the goals scored, then the wins. Clubs equal in all four may stand in either order.
    const auto key = [](const ArchivedRow &r) {
        return std::tuple(r.points, r.difference, r.goalsFor, r.won);
    };
    for (int i = 1; i < kArchiveClubs; ++i)
        EXPECT_GE(key(table.rows[i - 1]), key(table.rows[i])) << "rank " << i + 1;
}

// --- Sounds ---

// Length in seconds from the RIFF header: data size over byte rate.
double waveSeconds(const QByteArray &wav) {
    // Reads four bytes, lowest first; the caller makes sure they are there. The cast to quint8
    // comes first because char may be signed, and a byte such as 0x80 would otherwise widen to
    // 0xFFFFFF80 and spoil the others.
    const auto u32 = [&](qsizetype at) {
        return quint32(quint8(wav[at])) | quint32(quint8(wav[at + 1])) << 8 |
               quint32(quint8(wav[at + 2])) << 16 | quint32(quint8(wav[at + 3])) << 24;
    };
    // The size is tested first, which keeps u32(4) within the array. The RIFF length leaves out
    // the first 8 bytes: a file of 44 bytes carries 36.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE" ||
        u32(4) + 8 != quint32(wav.size()))
        return -1;
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt " && size >= 16 && at + 24 <= wav.size())
            byteRate = u32(at + 16);
        // The format chunk has to come before the data, or the rate is still 0 and the result is
        // -1. With 22050 bytes of data at 44100 bytes a second the result is 0.5.
        if (id == "data")
            return byteRate > 0 && at + 8 + size <= quint32(wav.size()) ? double(size) / byteRate : -1;
        // A chunk of odd size is followed by a padding byte that its size does not count: size 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

TEST(ShippedSounds, ShortEnoughToPlayBeforeGoingOn) {
    const struct {
        QString file;
        double longest;
    } sounds[] = {{u"CLICK.wav"_s, 0.5}, {u"BUT.wav"_s, 3.0}, {u"APPLAUDI.wav"_s, 5.0}};
    for (const auto &s : sounds) {
        SCOPED_TRACE(s.file.toStdString());
        const double seconds = waveSeconds(shippedBytes(s.file));
        // waveSeconds gives -1 for a file it cannot measure, so this line rejects such a file too.
        // The upper limit is strict: a CLICK.wav of exactly 0.5 seconds fails.
        EXPECT_GT(seconds, 0.0);
        EXPECT_LT(seconds, s.longest);
    }
}

} // namespace
} // namespace golazium
