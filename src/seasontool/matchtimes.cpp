/*
 * Converts kick-off records to and from their file form, a count followed by six fields a match,
 * and finds the date and time of one fixture. An entry is made only when a match has a date of its
 * own or a known time. The lookup starts from the date in the match day's label and lets a
 * matching entry override it. Parsing gives the full list or an empty one, and parser and
 * formatter must keep the same field order.
 */
#include "seasontool/matchtimes.h"

#include "seasontool/seasonfiles.h"

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

MatchTimes parseMatchTimes(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    const int count = r.readNumber();
    MatchTimes times;
    // The limit is one entry for each fixture of the season; a count of 0 is valid and gives an
    // empty list.
    if (count < 0 || count > kMatchDays * kFixtures) {
        if (log)
            log->add(fileName, 1, u"nombre de matchs hors limites"_s);
        return times;
    }
    for (int i = 0; i < count && !r.damaged(); ++i) {
        const int line = r.lineNumber();
        MatchTime t;
        t.day = r.readNumber();
        t.dayLabel = r.readText();
        t.home = r.readText();
        t.away = r.readText();
        const QString date = r.readText().trimmed();
        const QString time = r.readText().trimmed();
        // Tested before the values are judged, so that a record cut short is not also logged as an
        // unreadable match.
        if (r.damaged())
            break;
        t.date = QDate::fromString(date, Qt::ISODate);
        t.time = QTime::fromString(time, u"HH:mm"_s);
        // An empty date or time means "not given" and passes, while a text that does not parse,
        // such as "2026-02-30", rejects the whole file.
        if (t.day < 1 || t.day > kMatchDays || (!date.isEmpty() && !t.date.isValid()) ||
            (!time.isEmpty() && !t.time.isValid())) {
            if (log)
                log->add(fileName, line, u"match illisible"_s);
            return {};
        }
        times.append(t);
    }
    if (r.damaged())
        return {};
    return times;
}

QByteArray formatMatchTimes(const MatchTimes &times) {
    RecordWriter w;
    w.writeNumber(int(times.size()));
    for (const MatchTime &t : times) {
        w.writeNumber(t.day);
        w.writeText(t.dayLabel);
        w.writeText(t.home);
        w.writeText(t.away);
        w.writeText(t.date.isValid() ? t.date.toString(Qt::ISODate) : QString());
        w.writeText(t.time.isValid() ? t.time.toString(u"HH:mm"_s) : QString());
    }
    return w.bytes();
}

std::optional<MatchTime> matchTimeOf(const MatchDay &day, const Fixture &f, const QDate &date,
                                     const QTime &time) {
    // A date equal to the label's adds nothing and is dropped: under "22 AOUT 2026", a match on 22
    // August without a time needs no entry, and with 20:45 it gets one that holds only the time.
    const bool ownDate = date.isValid() && date != parseDateLabel(day.dateLabel);
    if (!ownDate && !time.isValid())
        return std::nullopt;
    return MatchTime{day.number, day.dateLabel, f.homeClub, f.awayClub, ownDate ? date : QDate(), time};
}

Kickoff kickoffOf(const MatchTimes &times, const MatchDay &day, const Fixture &f) {
    Kickoff k{parseDateLabel(day.dateLabel), QTime()};
    for (const MatchTime &t : times) {
        // A club plays once a match day: the match day and the two clubs name the match.
        if (t.day != day.number || t.home != f.homeClub || t.away != f.awayClub)
            continue;
        // The match day has moved since the entry was written, so its date and time are both
        // ignored and the label's date stands.
        if (t.dayLabel.trimmed() != day.dateLabel.trimmed())
            break;
        if (t.date.isValid())
            k.date = t.date;
        k.time = t.time;
        break;
    }
    return k;
}

} // namespace golazium::seasontool
