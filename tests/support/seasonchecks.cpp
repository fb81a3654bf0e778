/*
 * Writes each record file of a season folder back through its layout and compares the bytes, then
 * tests the calendar those files describe. layouts() pairs file names with functions that parse
 * and format again; expectValidSeason() runs them on what fileBytes() reads, and only then parses
 * match days and clubs to check pairings, dates and the starting state. A failed ASSERT leaves
 * expectValidSeason() at once and skips the later checks, while a failed EXPECT lets them run. The
 * SeasonShape flags switch off the rules that a given season need not meet.
 */
#include "support/seasonchecks.h"

#include "seasontool/matchtimes.h"
#include "store/filenames.h"
#include "store/journalfile.h"
#include "store/layouts.h"
#include "store/seasonyears.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace golazium::test {

namespace {

using ReadWrite = std::function<QByteArray(const QByteArray &, const QString &, DamageLog *)>;

// The functions in the list run after this one has returned, so the lambdas capture their numbers
// by value. Optional files are listed only when they exist, because the caller treats a listed
// file without bytes as a failure.
QVector<std::pair<QString, ReadWrite>> layouts(const QString &dir) {
    QVector<std::pair<QString, ReadWrite>> all;
    const int closed = layout::parseStoredTable(fileBytes(dir, u"CLASSE"_s), u"CLASSE"_s, nullptr).matchDay;
    // With CLASSE at match day 5, match days 1 to 5 must come back in the Bare form, and day 0 and
    // match days 6 onwards in the Number form. The wrong form would show as a byte difference even
    // where the figures agree.
    for (int n = 0; n <= kMatchDays; ++n)
        all.append({layout::matchDayFileName(n), [n, closed](auto &b, auto &name, auto *l) {
                        // Closed match days carry the console's bare figures, the others the calendar's.
                        const FigureForm form = n >= 1 && n <= closed ? FigureForm::Bare : FigureForm::Number;
                        return layout::formatMatchDay(layout::parseMatchDay(b, n, name, l), form);
                    }});
    for (const QString &file : {u"CLASSE"_s, u"CLASREP"_s})
        all.append({file, [](auto &b, auto &n, auto *l) {
                        return layout::formatStoredTable(layout::parseStoredTable(b, n, l));
                    }});
    all.append({u"REPORT"_s, [](auto &b, auto &n, auto *l) {
                    return layout::formatPostponedList(layout::parsePostponedList(b, n, l));
                }});
    all.append({u"AVANCE"_s, [](auto &b, auto &n, auto *l) {
                    return layout::formatAdvancedMarks(layout::parseAdvancedMarks(b, n, l));
                }});
    // Makes a reader and writer for a file of count numbers. The count is copied into the inner
    // lambda, which outlives this call.
    const auto numbers = [](int count) -> ReadWrite {
        return [count](auto &b, auto &n, auto *l) {
            return layout::formatNumbers(layout::parseNumbers(b, count, n, l));
        };
    };
    const auto texts = [](int count) -> ReadWrite {
        return [count](auto &b, auto &n, auto *l) {
            return layout::formatTexts(layout::parseTexts(b, count, n, l));
        };
    };
    for (const QString &file : {u"ACTUEL"_s, u"RETOUR"_s, u"SUITE"_s, u"BUTWAV"_s})
        all.append({file, numbers(1)});
    all.append({u"ENCOUR"_s, numbers(kFixtures)});
    all.append({u"EQUIPES"_s, texts(kClubs)});
    all.append({u"JOUEURS"_s, texts(kClubs * kPlayersPerClub)});
    for (const QString &file :
         {u"ENTRAINE"_s, u"SYMBOLES"_s, u"STADES"_s, u"SIEGES"_s, u"TELEPHON"_s, u"FAXS"_s, u"DATES"_s})
        all.append({file, texts(kClubs)});
    for (const QString &file : {u"VERSION"_s, u"SAISON"_s, u"COUPEFRA"_s, u"COUPELIG"_s})
        all.append({file, texts(1)});
    all.append({u"C1"_s, texts(2)});
    all.append({u"C2"_s, [](auto &b, auto &n, auto *l) {
                    return layout::formatCountedNames(layout::parseCountedNames(b, 2, n, l));
                }});
    all.append({u"C3"_s, [](auto &b, auto &n, auto *l) {
                    return layout::formatCountedNames(layout::parseCountedNames(b, 8, n, l));
                }});
    all.append({u"TOTO"_s, [](auto &b, auto &n, auto *l) {
                    return layout::formatIntertoto(layout::parseIntertoto(b, n, l));
                }});
    // Optional: the matches' own dates and kick-off times.
    if (const QString times = file::HORAIRES; QFile::exists(QDir(dir).filePath(times)))
        all.append({times, [](auto &b, auto &n, auto *l) {
                        return seasontool::formatMatchTimes(seasontool::parseMatchTimes(b, n, l));
                    }});
    // Optional: the entry log, season-wide and of each match day.
    for (int d = 0; d <= kMatchDays; ++d)
        if (const QString log = layout::journalFileName(d); QFile::exists(QDir(dir).filePath(log)))
            all.append({log, [](auto &b, auto &n, auto *l) {
                            // The log is rebuilt line by line, so a line that parsing dropped or
                            // changed shows up as a difference from the original bytes.
                            QByteArray out;
                            for (const JournalLine &line : layout::parseJournal(b, n, l).lines)
                                out += layout::formatJournalLine(line);
                            return out;
                        }});
    return all;
}

} // namespace

// Gives no bytes when the file cannot be opened, so callers cannot tell a missing file from an
// empty one.
QByteArray fileBytes(const QString &dir, const QString &name) {
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Match day n ends up at index n - 1. No damage log is passed, so damage goes unreported here;
// expectValidSeason() looks for it in its pass over the layouts.
QVector<MatchDay> readMatchDays(const QString &dir) {
    QVector<MatchDay> days;
    for (int n = 1; n <= kMatchDays; ++n)
        days.append(layout::parseMatchDay(fileBytes(dir, layout::matchDayFileName(n)), n,
                                          layout::matchDayFileName(n), nullptr));
    return days;
}

QStringList readClubs(const QString &dir) {
    return layout::parseTexts(fileBytes(dir, u"EQUIPES"_s), kClubs, u"EQUIPES"_s, nullptr);
}

// Counts on while the venue stays the same and starts again at 1 when it changes: home, home,
// away, away, away gives 1, 2, 1, 2, 3 and so 3. The initial -1 equals neither venue value, so the
// first match starts a run of 1. A match day without the club neither extends nor breaks a run,
// and a club that never plays gives 0.
int longestVenueRun(const QVector<MatchDay> &days, const QString &club) {
    int best = 0, run = 0, last = -1;
    for (const MatchDay &day : days)
        for (const Fixture &f : day.fixtures) {
            if (f.homeClub != club && f.awayClub != club)
                continue;
            const int venue = f.homeClub == club;
            run = venue == last ? run + 1 : 1;
            last = venue;
            best = std::max(best, run);
        }
    return best;
}

void expectValidSeason(const QString &dir, const SeasonShape &shape) {
    // Every record file through its layout, and no record file without one.
    QStringList covered;
    for (const auto &[file, readWrite] : layouts(dir)) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray original = fileBytes(dir, file);
        // Stops the whole check when a listed file is missing or empty, since the parsing further
        // down relies on these files.
        ASSERT_FALSE(original.isEmpty());
        DamageLog log;
        EXPECT_EQ(readWrite(original, file, &log), original);
        // Checked besides the bytes, because a file may come back unchanged although its layout
        // recorded damage. The log is new for each file, so an entry belongs to the file named in
        // the trace.
        EXPECT_TRUE(log.isEmpty()) << log.entries().value(0).what.toStdString();
        covered.append(file);
    }
    // Archives and the program itself have checks of their own.
    static const QRegularExpression archive(u"^(CLA|SCO)[0-9]+-[0-9]+$"_s);
    // Looks from the folder's side: a file that layouts() does not list fails here unless it is a
    // sound, an archive or the program. Hidden files are not listed by this filter.
    for (const QString &file : QDir(dir).entryList(QDir::Files)) {
        if (!file.endsWith(u".wav"_s) && !archive.match(file).hasMatch() && file != u"golazium"_s) {
            EXPECT_TRUE(covered.contains(file)) << file.toStdString() << " has no layout check";
        }
    }
    for (const QString &sound : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
        EXPECT_TRUE(fileBytes(dir, sound).startsWith("RIFF")) << sound.toStdString();

    const QVector<MatchDay> days = readMatchDays(dir);
    const QStringList clubs = readClubs(dir);
    // Each own date or time names a match of its match day as the match day stands.
    for (const seasontool::MatchTime &t :
         seasontool::parseMatchTimes(fileBytes(dir, file::HORAIRES), {}, nullptr)) {
        // Must stop here on a bad number, because the next line uses it as an index.
        ASSERT_TRUE(t.day >= 1 && t.day <= kMatchDays);
        const MatchDay &day = days[t.day - 1];
        EXPECT_EQ(t.dayLabel, day.dateLabel) << t.day;
        EXPECT_TRUE(
            std::any_of(day.fixtures.begin(), day.fixtures.end(),
                        [&](const Fixture &f) { return f.homeClub == t.home && f.awayClub == t.away; }))
            << t.day << ' ' << t.home.toStdString();
    }
    const QSet<QString> directory(clubs.begin(), clubs.end());
    // A set drops duplicates, so a club named twice in EQUIPES leaves fewer than kClubs names and
    // fails.
    ASSERT_EQ(directory.size(), kClubs);
    std::set<std::pair<QString, QString>> seen;
    for (const MatchDay &day : days) {
        SCOPED_TRACE(day.number);
        QStringList playing;
        for (int place = 1; place <= kClubs; ++place)
            playing.append(day.clubAt(place));
        // There are exactly kClubs places, so the set can equal the directory only if no club is
        // repeated, none is absent and none is unknown.
        EXPECT_EQ(QSet<QString>(playing.begin(), playing.end()), directory) << "each club once a day";
        for (const Fixture &f : day.fixtures) {
            EXPECT_NE(f.homeClub, f.awayClub);
            if (shape.doubleRoundRobin) {
                // The pair is ordered: A at home to B and B at home to A are two entries, and
                // insert() reports false only when the same club hosts the same opponent again.
                EXPECT_TRUE(seen.insert({f.homeClub, f.awayClub}).second)
                    << f.homeClub.toStdString() << " - " << f.awayClub.toStdString() << " twice";
            }
        }
        if (shape.atItsStart) {
            for (const Fixture &f : day.fixtures)
                EXPECT_TRUE(f.homeGoals == 0 && f.awayGoals == 0 && f.status == FixtureStatus::Ordinary);
            ASSERT_TRUE(day.table.has_value());
            ASSERT_EQ(day.table->size(), kClubs);
            // A row built from the club name alone leaves its other fields at their defaults, so
            // this asks for an untouched table in the order of the match day's places.
            for (int place = 1; place <= kClubs; ++place)
                EXPECT_EQ(day.table->at(place - 1), StandingsRow{day.clubAt(place)});
        }
    }
    if (shape.doubleRoundRobin) {
        // Every club hosts every other one once: 18 clubs would give 18 * 17 = 306 pairs. Together
        // with the check for repeats above, this shows that no pairing is absent.
        EXPECT_EQ(seen.size(), size_t(kClubs * (kClubs - 1)));
    }
    if (shape.mirrored) {
        for (int n = 1; n <= kMatchDays / 2; ++n) {
            // The first leg is stored with its clubs swapped, so A - B on match day 1 of 34 must
            // appear as B - A on match day 18. Sets make the order of fixtures within the day
            // irrelevant.
            std::set<std::string> first, back;
            for (const Fixture &f : days[n - 1].fixtures)
                first.insert((f.awayClub + u" - "_s + f.homeClub).toStdString());
            for (const Fixture &f : days[n + kMatchDays / 2 - 1].fixtures)
                back.insert((f.homeClub + u" - "_s + f.awayClub).toStdString());
            EXPECT_EQ(back, first) << "match day " << n + kMatchDays / 2 << " mirrors " << n;
        }
    }
    // Dates: the calendar screen's grid, in order.
    const QString label = layout::parseSingleText(fileBytes(dir, u"SAISON"_s), u"SAISON"_s, nullptr);
    const SeasonYears years = seasonYears(label);
    const QStringList months = {u"JANVIER"_s,   u"FEVRIER"_s, u"MARS"_s,     u"AVRIL"_s,
                                u"MAI"_s,       u"JUIN"_s,    u"JUILLET"_s,  u"AOUT"_s,
                                u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    // The day has no leading zero and the month is in plain capitals. The pattern still lets
    // through 30 FEVRIER or an unknown month; the latter gives indexOf() -1, hence month 0, and
    // both fail as invalid dates below.
    const QRegularExpression form(u"^([1-9]|[12][0-9]|3[01]) ([A-Z]+) ([0-9]{4})$"_s);
    QDate previous;
    for (const MatchDay &day : days) {
        SCOPED_TRACE(day.dateLabel.toStdString());
        const QRegularExpressionMatch m = form.match(day.dateLabel);
        ASSERT_TRUE(m.hasMatch());
        const QDate date(m.captured(3).toInt(), int(months.indexOf(m.captured(2))) + 1,
                         m.captured(1).toInt());
        ASSERT_TRUE(date.isValid());
        EXPECT_GE(date, QDate(years.start, 7, 1));
        EXPECT_LE(date, QDate(years.end, 5, 31));
        EXPECT_NE(date.month(), 6);
        if (shape.clearOfLockedDays) {
            EXPECT_FALSE(date.month() == 7 && date.day() <= 15) << "locked";
            EXPECT_FALSE(date >= QDate(years.start, 12, 24) && date <= QDate(years.end, 1, 9)) << "locked";
        }
        if (previous.isValid()) {
            // Also enforces the order, since an earlier date gives a negative count. From 10 AOUT
            // the next match day may be 13 AOUT but not 12 AOUT. The first match day has no
            // predecessor and is skipped.
            EXPECT_GE(previous.daysTo(date), 3);
        }
        previous = date;
    }

    // Only the clubs at each place are compared, because match day 1 may have gained results
    // since; a season at its start must match byte for byte, which is checked next.
    const MatchDay initial = layout::parseMatchDay(fileBytes(dir, u"JOURINIT"_s), 0, u"JOURINIT"_s, nullptr);
    for (int place = 1; place <= kClubs; ++place)
        EXPECT_EQ(initial.clubAt(place), days[0].clubAt(place))
            << "JOURINIT holds match day 1 as first entered";
    if (shape.atItsStart) {
        EXPECT_EQ(fileBytes(dir, u"JOURINIT"_s), fileBytes(dir, u"JOUR1"_s));
        const StoredTable table = layout::parseStoredTable(fileBytes(dir, u"CLASSE"_s), u"CLASSE"_s, nullptr);
        EXPECT_EQ(table.matchDay, 0);
        ASSERT_EQ(table.rows.size(), kClubs);
        for (int place = 1; place <= kClubs; ++place)
            EXPECT_EQ(table.rows[place - 1], StandingsRow{days[0].clubAt(place)}) << place;
    }
}

// Each line is copied, given the fixed time and formatted again, so order and other parsed
// contents still count in a comparison. Compare the result only with another result of this
// function, not with a raw log.
QByteArray timelessJournal(const QByteArray &log) {
    QByteArray timeless;
    for (JournalLine line : layout::parseJournal(log, file::JOURNAL).lines) {
        line.time = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        timeless += layout::formatJournalLine(line);
    }
    return timeless;
}

} // namespace golazium::test
