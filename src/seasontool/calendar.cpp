/*
 * Builds the match days of a season, either generated from a list of clubs or read from a user's
 * calendar file. For a new season, a double round-robin is paired with weekend dates and becomes
 * the unplayed days, the initial state and the opening table. For an import, the CSV text first
 * becomes rows checked for form, then importFixtures checks them against the existing season and
 * returns just the files whose content changes. Problems are reported through fail, before any
 * file is handed back.
 */
#include "seasontool/calendar.h"

#include "seasontool/clubnames.h"
#include "store/filenames.h"
#include "store/layouts.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

namespace {

// n - 1 rounds by the circle method; venues alternate round by round for every club apart from
// the one break the method forces.
QVector<QVector<QPair<int, int>>> circleRounds(int n) {
    // Needs an even n of at least 2. The last club stays fixed while the others turn around it;
    // with 18 clubs, round 0 is 0-17, 16-1, 2-15 and so on, as pairs of home and away indices.
    QVector<QVector<QPair<int, int>>> rounds;
    const int fixed = n - 1;
    // The remainder of a negative number is negative in C++, so n - 1 is added before the second
    // one: for n = 18, -1 becomes 16.
    const auto mod = [n](int v) { return ((v % (n - 1)) + (n - 1)) % (n - 1); };
    for (int r = 0; r < n - 1; ++r) {
        QVector<QPair<int, int>> pairs;
        // The fixed club would otherwise keep one venue all season; the parity of the round makes
        // it alternate.
        pairs.append(r % 2 == 0 ? qMakePair(r, fixed) : qMakePair(fixed, r));
        // The two indices of a pair add up to 2r modulo n - 1, which is why a pair does not come
        // back in a later round.
        for (int k = 1; k < n / 2; ++k) {
            const int a = mod(r + k);
            const int b = mod(r - k);
            pairs.append(k % 2 == 0 ? qMakePair(a, b) : qMakePair(b, a));
        }
        rounds.append(pairs);
    }
    return rounds;
}

// The second leg follows the whole first leg in the same order, so with 17 rounds the return of
// round i is at i + 17.
QVector<QVector<QPair<int, int>>> mirrored(const QVector<QVector<QPair<int, int>>> &firstLeg) {
    QVector<QVector<QPair<int, int>>> all = firstLeg;
    for (const auto &round : firstLeg) {
        QVector<QPair<int, int>> back;
        for (const auto &[h, a] : round)
            back.append({a, h});
        all.append(back);
    }
    return all;
}

// Longest series of consecutive matches a club plays at one venue. The starting value -1 matches
// neither venue, so the first match opens a run of 1.
int longestVenueRun(const QVector<QVector<QPair<int, int>>> &rounds, int club) {
    int best = 0, run = 0;
    int last = -1;
    for (const auto &round : rounds)
        for (const auto &[h, a] : round) {
            if (h != club && a != club)
                continue;
            const int venue = h == club ? 1 : 0;
            run = venue == last ? run + 1 : 1;
            last = venue;
            best = std::max(best, run);
        }
    return best;
}

QString isoDay(const QDate &d) {
    return d.toString(u"dd/MM/yyyy"_s);
}

QString lineRef(const QString &where, int line) {
    return where + u", ligne "_s + QString::number(line) + u" : "_s;
}

// Splits one line into trimmed fields. Inside quotes the separator is plain text and a doubled
// quote stands for one: "a;b";c gives a;b and c. A quote left open runs to the end of the line,
// since lines are split before this is called.
QStringList splitCsvLine(const QString &line, QChar sep) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field.append(u'"');
                // Steps over the second quote of the pair, which would otherwise close the field.
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == sep) {
            fields.append(field.trimmed());
            field.clear();
        } else {
            field.append(c);
        }
    }
    // The last field has no separator after it; a line ending with one therefore yields an empty
    // last field.
    fields.append(field.trimmed());
    return fields;
}

} // namespace

// Tries each starting round in turn and keeps the first cycle whose two legs leave every club with
// at most two matches running at one venue. Clubs take the indices of the list, so the same order
// gives the same calendar.
QVector<Round> doubleRoundRobin(const QStringList &clubs) {
    const int n = int(clubs.size());
    const auto rounds = circleRounds(n);
    // Each club has one break in the first leg; starting the cycle at the right round keeps it
    // apart from the break that mirroring adds at the turn of the season.
    for (int offset = 0; offset < rounds.size(); ++offset) {
        // Rotation changes which rounds are neighbours but not who meets whom, so every candidate
        // is still a full round-robin.
        const auto cycle = rounds.mid(offset) + rounds.mid(0, offset);
        const auto all = mirrored(cycle);
        bool fits = true;
        for (int c = 0; c < n && fits; ++c)
            fits = longestVenueRun(all, c) <= 2;
        if (!fits)
            continue;
        QVector<Round> out;
        for (const auto &round : all) {
            Round named;
            for (const auto &[h, a] : round)
                named.append({clubs[h], clubs[a]});
            out.append(named);
        }
        return out;
    }
    fail(u"Aucun calendrier ne respecte l'alternance domicile / extérieur."_s);
}

QVector<QDate> weekendDates(const QDate &start, const SeasonYears &years, int count) {
    if (!inDayGrid(start, years) || lockedDay(start, years))
        fail(u"La date de début "_s + isoDay(start) +
             u" n'est pas dans le calendrier de la saison (du 16/07/"_s + QString::number(years.start) +
             u" au 31/05/"_s + QString::number(years.end) + u")."_s);
    QDate d = start;
    // Qt numbers days from Monday as 1, so 6 and 7 are the weekend: a Wednesday start moves to
    // Saturday, while a Sunday start keeps the whole season on Sundays.
    while (d.dayOfWeek() < 6)
        d = d.addDays(1);
    QVector<QDate> dates;
    for (; dates.size() < count; d = d.addDays(7)) {
        // This check also bounds the loop, because a locked day moves the date on without adding
        // to the list. One locked weekend leaves 14 days between two match days.
        if (!inDayGrid(d, years))
            fail(u"La saison ne tient pas avant le 31/05/"_s + QString::number(years.end) +
                 u" : choisissez une date de début plus tôt (--debut)."_s);
        if (!lockedDay(d, years))
            dates.append(d);
    }
    return dates;
}

// Expects the club list already checked, such as the one readClubList returns: the rounds are
// indexed up to kMatchDays, which needs the full number of clubs.
SeasonContent newSeason(const QString &label, const QString &edition, const QStringList &clubs,
                        const QDate &start) {
    const SeasonYears years = seasonYears(label);
    const QVector<Round> rounds = doubleRoundRobin(clubs);
    const QVector<QDate> dates = weekendDates(start, years, kMatchDays);
    SeasonContent c;
    c.edition = edition;
    c.label = label;
    c.clubs = clubs;
    for (int n = 1; n <= kMatchDays; ++n)
        c.days[n - 1] = unplayedDay(n, dates[n - 1], rounds[n - 1]);
    // The initial state is match day 1 under number 0, so it has to be copied after the days are
    // filled.
    c.initial = c.days[0];
    c.initial.number = 0;
    c.standings = openingTable(c.days[0]);
    return c;
}

QDate parseUserDate(const QString &text) {
    static const QRegularExpression french(u"^\\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\\s*$"_s);
    // A text of this form with impossible numbers, such as 31/02/2024, gives an invalid date here
    // and is not tried as ISO.
    if (const QRegularExpressionMatch m = french.match(text); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

// Checks the form of each line and stops at the first bad one. Whether the clubs exist and the
// days fit together is left to importFixtures.
QVector<FixtureRow> parseCalendarCsv(const QByteArray &utf8) {
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The two-character line end comes first in the pattern; otherwise it would count as two lines
    // and shift the numbers in messages.
    const QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    QVector<FixtureRow> rows;
    QChar sep;
    qsizetype timeColumn = -1; // "heure", named by the header (an export's last column)
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // The first line that is not blank settles the separator for the whole file, so a later
        // line using the other one ends up short of columns.
        if (sep.isNull())
            sep = line.contains(u';') ? u';' : u',';
        const QStringList f = splitCsvLine(line, sep);
        const QString where = u"Ligne "_s + QString::number(i + 1) + u" : "_s;
        // A header is recognised only before the first row, and through capitals, so "Journée"
        // serves as well as "journee".
        if (rows.isEmpty() && capitals(f.value(0)) == u"JOURNEE"_s) {
            for (qsizetype c = 0; c < f.size(); ++c)
                if (capitals(f[c].trimmed()) == u"HEURE"_s)
                    timeColumn = c;
            continue;
        }
        if (f.size() < 4)
            fail(where + u"il faut quatre colonnes : journee"_s + sep + u"date"_s + sep + u"domicile"_s +
                 sep + u"exterieur."_s);
        FixtureRow row;
        row.line = i + 1;
        bool ok = false;
        row.day = f[0].toInt(&ok);
        if (!ok || row.day < 1 || row.day > kMatchDays)
            fail(where + u"numéro de journée « "_s + f[0] + u" » invalide (1 à 34)."_s);
        row.date = parseUserDate(f[1]);
        if (!row.date.isValid())
            fail(where + u"date « "_s + f[1] + u" » invalide (AAAA-MM-JJ ou JJ/MM/AAAA)."_s);
        row.home = f[2];
        row.away = f[3];
        // Without a "heure" column the index is -1, for which value gives an empty string; the
        // same holds for a row too short to reach the column.
        if (const QString time = f.value(timeColumn).trimmed(); timeColumn >= 0 && !time.isEmpty()) {
            row.time = QTime::fromString(time, u"HH:mm"_s);
            if (!row.time.isValid())
                fail(where + u"heure « "_s + time + u" » invalide (HH:MM)."_s);
        }
        rows.append(row);
    }
    if (rows.isEmpty())
        fail(u"Le calendrier ne contient aucun match."_s);
    return rows;
}

// Works in steps: group the rows by match day, check each day, check the order of all dates, then
// format what differs. The season itself is not modified.
QHash<QString, QByteArray> importFixtures(const ExistingSeason &season, const QVector<FixtureRow> &rows,
                                          const QString &where) {
    // Keyed by capitals so that case and accents in the file do not matter; the stored spelling is
    // what goes on into the fixtures.
    QHash<QString, QString> clubOf;
    for (const QString &club : season.clubs)
        clubOf.insert(capitals(club), club);

    // The rows of one match day. pairs, ownDates and times run in parallel, one entry a row, and
    // must be appended together.
    struct DayImport {
        int firstLine = 0;
        QDate date;
        QVector<Pairing> pairs;
        QVector<int> lines;
        QVector<QDate> ownDates;
        QVector<QTime> times;
        QHash<QString, int> lineOfClub;
    };
    // An ordered map, so the days are checked by number whatever the order of the rows.
    QMap<int, DayImport> days;
    for (const FixtureRow &row : rows) {
        const QString at = lineRef(where, row.line);
        DayImport &d = days[row.day];
        if (d.pairs.isEmpty()) {
            d.firstLine = row.line;
            d.date = row.date;
        }
        QString names[2];
        const QString given[2] = {row.home, row.away};
        for (int side = 0; side < 2; ++side) {
            names[side] = clubOf.value(capitals(given[side]));
            if (names[side].isEmpty())
                fail(at + u"le club « "_s + given[side] + u" » n'est pas de la saison."_s);
            // The home club is recorded before the away club is looked up, so this also refuses a
            // club set against itself.
            if (d.lineOfClub.contains(names[side]))
                fail(at + u"« "_s + names[side] + u" » joue déjà lors de la journée "_s +
                     QString::number(row.day) + u" (ligne "_s +
                     QString::number(d.lineOfClub.value(names[side])) + u")."_s);
            d.lineOfClub.insert(names[side], row.line);
        }
        d.pairs.append({names[0], names[1]});
        d.lines.append(row.line);
        d.ownDates.append(row.date);
        d.times.append(row.time);
    }

    // Starts from the stored dates; the imported ones are laid over them so that the order check
    // sees the calendar as it would become.
    std::array<QDate, kMatchDays> dates;
    for (int n = 1; n <= kMatchDays; ++n)
        dates[n - 1] = parseDateLabel(season.days[n - 1].dateLabel);
    QSet<int> replaced;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const int n = it.key();
        const DayImport &d = it.value();
        const QString at = lineRef(where, d.firstLine);
        const MatchDay &old = season.days[n - 1];
        if (!d.date.isValid())
            fail(at + u"la journée "_s + QString::number(n) + u" n'a pas de date."_s);
        if (season.played(n)) {
            // Compared as sets because the rows may list the matches of a day in another order
            // than the stored file.
            QSet<Pairing> before, after(d.pairs.begin(), d.pairs.end());
            for (const Fixture &f : old.fixtures)
                before.insert({f.homeClub, f.awayClub});
            if (before != after || d.date != dates[n - 1])
                fail(at + u"la journée "_s + QString::number(n) +
                     u" est déjà jouée : ses matchs et sa date ne peuvent plus changer."_s);
            continue;
        }
        // A match day's date is that of its first match; later ones may be rescheduled past the grid.
        if (!inDayGrid(d.date, season.years))
            fail(at + u"le "_s + isoDay(d.date) + u" est hors du calendrier de la saison (du 01/07/"_s +
                 QString::number(season.years.start) + u" au 31/05/"_s + QString::number(season.years.end) +
                 u", sans juin)."_s);
        // Nine matches with no club named twice means that all 18 clubs play.
        if (d.pairs.size() != kFixtures)
            fail(at + u"la journée "_s + QString::number(n) + u" a "_s + QString::number(d.pairs.size()) +
                 u" matchs ; il en faut 9."_s);
        dates[n - 1] = d.date;
        replaced.insert(n);
    }
    // Runs once all new dates are in place, so neighbouring days can be moved together. Two days
    // on the same date, or one without a readable date, are refused.
    for (int n = 2; n <= kMatchDays; ++n) {
        if (dates[n - 2].isValid() && dates[n - 1].isValid() && dates[n - 1] > dates[n - 2])
            continue;
        // The message should point at a line the user can edit: day n if it was replaced,
        // otherwise the day before it.
        const int named = replaced.contains(n) ? n : n - 1;
        const QString at =
            days.contains(named) ? lineRef(where, days.value(named).firstLine) : where + u" : "_s;
        fail(at + u"la journée "_s + QString::number(n) + u" ("_s + isoDay(dates[n - 1]) +
             u") doit venir après la journée "_s + QString::number(n - 1) + u" ("_s + isoDay(dates[n - 2]) +
             u")."_s);
    }

    QHash<QString, QByteArray> files;
    for (int n : replaced) {
        const MatchDay day = unplayedDay(n, dates[n - 1], days.value(n).pairs);
        const MatchDay &old = season.days[n - 1];
        // A day imported with the label and fixtures it already has produces no file.
        if (day.dateLabel == old.dateLabel && day.fixtures == old.fixtures)
            continue;
        files.insert(layout::matchDayFileName(n), layout::formatMatchDay(day, FigureForm::Number));
        // Match day 0 repeats the fixtures of match day 1, so the two files have to change
        // together.
        if (n == 1) {
            MatchDay initial = day;
            initial.number = 0;
            files.insert(layout::matchDayFileName(0), layout::formatMatchDay(initial, FigureForm::Number));
            // The stored table of a season not started lists match day 1's clubs in place order.
            if (season.standings.matchDay == 0)
                files.insert(file::CLASSE, layout::formatStoredTable(openingTable(day)));
        }
    }

    // The matches' own dates and times: those of the match days replaced come from the rows.
    MatchTimes times;
    // The list is rebuilt whole: days not replaced, played ones included, keep their stored
    // entries, while replaced days lose theirs and take those of the rows.
    for (int n = 1; n <= kMatchDays; ++n) {
        if (!replaced.contains(n)) {
            for (const MatchTime &t : season.times)
                if (t.day == n)
                    times.append(t);
            continue;
        }
        const DayImport &d = days.value(n);
        const MatchDay day = unplayedDay(n, dates[n - 1], d.pairs);
        // Fixture k is read with row k, so this relies on unplayedDay keeping the order of the
        // pairs. A match for which matchTimeOf returns nothing gets no entry.
        for (int k = 0; k < kFixtures; ++k)
            if (const auto t = matchTimeOf(day, day.fixtures[k], d.ownDates.value(k), d.times.value(k)))
                times.append(*t);
    }
    if (times != season.times)
        files.insert(file::HORAIRES, formatMatchTimes(times));
    return files;
}

} // namespace golazium::seasontool
