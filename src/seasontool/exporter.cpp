/*
 * Writes an existing season as CSV files, as one JSON document and as an iCalendar feed, without
 * changing it. The exports walk the match days and share the same helpers: hasGoals decides
 * whether a score may be shown, statusWords words the state of a match, and goalsOf pairs goals
 * with scorer records. Dates and times of matches come from kickoffOf, so a rescheduled match
 * carries its own. The results are UTF-8 bytes, returned to the caller.
 */
#include "seasontool/exporter.h"

#include "seasontool/matchtimes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

namespace {

// Two halves, the break and a little added time.
constexpr int kMatchMinutes = 105;

// Tells whether the score of a fixture counts. The kind of the fixture goes before the day: a
// postponed match has no score even on a past match day, and an advanced one has a score before
// its day is reached. The rest follow the last match day in the standings.
bool hasGoals(const ExistingSeason &season, int day, const Fixture &f) {
    switch (f.kind()) {
    case FixtureKind::Postponed:
        return false;
    case FixtureKind::EnteredAfterLaterDay:
    case FixtureKind::EnteredAfterOwnDay:
    case FixtureKind::Advanced:
        return true;
    default:
        return day <= season.standings.matchDay;
    }
}

QString csvField(const QString &text) {
    // Commas are quoted too, although the separator is a semicolon. Quotes inside are doubled: A"B
    // becomes "A""B".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u','))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString isoDate(const QDate &d) {
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString isoDate(const MatchDay &day) {
    return isoDate(parseDateLabel(day.dateLabel));
}

QString timeText(const QTime &t) {
    return t.isValid() ? t.toString(u"HH:mm"_s) : QString();
}

// Europe/Paris as the rules have stood since 1996, for the calendar programs that do not know
// the zone by its name.
void icsParisZone(QByteArray &out) {
    // These texts are plain ASCII and well below the folding limit, so they are written without
    // icsLine. Each onset is in the local time in force before the change, as iCalendar requires:
    // 02:00 in March, 03:00 in October.
    for (const char16_t *line :
         {u"BEGIN:VTIMEZONE", u"TZID:Europe/Paris", u"BEGIN:DAYLIGHT", u"TZOFFSETFROM:+0100",
          u"TZOFFSETTO:+0200", u"TZNAME:CEST", u"DTSTART:19810329T020000",
          u"RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", u"END:DAYLIGHT", u"BEGIN:STANDARD",
          u"TZOFFSETFROM:+0200", u"TZOFFSETTO:+0100", u"TZNAME:CET", u"DTSTART:19961027T030000",
          u"RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", u"END:STANDARD", u"END:VTIMEZONE"})
        out += QString::fromUtf16(line).toUtf8() + "\r\n";
}

// The end year is padded to two digits: 2004 with 5 gives 2004-05. The text is also part of every
// event's UID.
QString yearsText(const ExistingSeason &season) {
    return QString::number(season.years.start) + u'-' +
           QString::number(season.years.endTwoDigits()).rightJustified(2, u'0');
}

// Each run of other characters becomes one dash: "PARIS SG" gives paris-sg. Event UIDs are built
// from this, so a change here would make calendar programs take known matches for new ones.
QString slug(const QString &name) {
    QString out;
    for (QChar c : name.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out.append(c);
        else if (!out.endsWith(u'-'))
            out.append(u'-');
    }
    return out;
}

// Escapes a text value for iCalendar. The characters are read from the source and written to a
// separate string, so an added backslash is not escaped again. Applied to values only: the
// semicolons of property parameters must stay bare.
QString icsText(const QString &text) {
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out.append(u'\\');
        if (c == u'\n') {
            out.append(u"\\n"_s);
            continue;
        }
        out.append(c);
    }
    return out;
}

// Content lines are folded at 75 octets, never inside a UTF-8 sequence.
void icsLine(QByteArray &out, const QString &line) {
    // Lengths are counted in UTF-8 bytes, not characters. A line of 200 ASCII characters comes out
    // as pieces of 75, 74 and 51.
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    qsizetype limit = 75;
    while (bytes.size() - start > limit) {
        qsizetype cut = start + limit;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that
        // starts it. The loop condition guarantees that bytes[cut] exists.
        while (cut > start && (quint8(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start) + "\r\n ";
        start = cut;
        limit = 74; // the leading blank counts
    }
    out += bytes.mid(start) + "\r\n";
}

// The rank is given by the caller, which counts the rows in the order they are stored.
QJsonObject rowJson(int rank, const StandingsRow &r) {
    return QJsonObject{{u"rang"_s, rank},
                       {u"club"_s, r.club},
                       {u"points"_s, r.points},
                       {u"joues"_s, r.played},
                       {u"gagnes"_s, r.won},
                       {u"nuls"_s, r.drawn},
                       {u"perdus"_s, r.lost},
                       {u"butsPour"_s, r.goalsFor},
                       {u"butsContre"_s, r.goalsAgainst},
                       {u"difference"_s, r.difference}};
}

// One goal of a match. The record points into the scorers of the season, so a Goal must not
// outlive that season or a change to its list.
struct Goal {
    int side = 0;                         // 1 home, 2 away
    int number = 0;                       // within its side
    const ScorerRecord *record = nullptr; // none: the scorer is not known
};

// The goals of a match that counts, each with the record that stands for it: the first records of
// its side in BUTEURS, as the program's ranking takes them.
QVector<Goal> goalsOf(const ExistingSeason &season, int day, const Fixture &f) {
    QVector<Goal> out;
    for (int side = 1; side <= 2; ++side) {
        QVector<const ScorerRecord *> records;
        // Records are taken in stored order, which is what ties the first record of a side to its
        // first goal.
        for (const ScorerRecord &r : season.scorers)
            if (r.day == day && r.fixture == f.number && r.side == side)
                records.append(&r);
        const int goals = side == 1 ? f.homeGoals : f.awayGoals;
        // The score decides how many goals there are: with three goals and two records the third
        // has no record, and records beyond the score are left out.
        for (int g = 1; g <= goals; ++g)
            out.append(Goal{side, g, g <= records.size() ? records[g - 1] : nullptr});
    }
    return out;
}

// The scorer's name now (the record's when the slot was emptied since), or "inconnu".
QString playerOf(const ExistingSeason &season, const ScorerRecord *r) {
    // A slot below 1 means that no player was named, which is treated like a missing record.
    if (!r || r->slot < 1)
        return u"inconnu"_s;
    const qsizetype club = season.clubs.indexOf(r->club);
    // Squads lie club after club in one list, with slots counted from 1: slot 3 of the second club
    // is at kPlayersPerClub + 2. An index past the end gives an empty name, and the one in the
    // record is used.
    const QString now = club >= 0 ? season.squads.value(club * kPlayersPerClub + r->slot - 1) : QString();
    return now.isEmpty() || now == u"?"_s ? r->name : now;
}

QString kindOf(const ScorerRecord *r) {
    // Kinds count from 1. The bounds are tested before the table of names is read, so an unknown
    // kind gives an empty text.
    return r && r->slot > 0 && r->kind >= 1 && r->kind <= kGoalKinds ? goalKindNames()[r->kind - 1]
                                                                     : QString();
}

} // namespace

// Has to agree with hasGoals: the kinds worded here as played later or advanced are those that
// show a score whatever the match day.
QString statusWords(const ExistingSeason &season, int day, const Fixture &f) {
    switch (f.kind()) {
    case FixtureKind::Postponed:
        return u"reporté"_s;
    case FixtureKind::EnteredAfterLaterDay:
    case FixtureKind::EnteredAfterOwnDay:
        return u"joué plus tard"_s;
    case FixtureKind::Advanced:
        return u"avancé"_s;
    default:
        return day <= season.standings.matchDay ? u"joué"_s : u"à jouer"_s;
    }
}

// One line a match. The first four columns are those parseCalendarCsv reads, and "heure" can stand
// last because the import finds it by its header.
QByteArray exportMatchesCsv(const ExistingSeason &season) {
    QString out = u"journee;date;domicile;exterieur;buts_domicile;buts_exterieur;statut;heure\r\n"_s;
    for (const MatchDay &day : season.days)
        for (const Fixture &f : day.fixtures) {
            const bool goals = hasGoals(season, day.number, f);
            const Kickoff when = kickoffOf(season.times, day, f);
            // Goals stay blank for a match that does not count, so that it cannot be mistaken for
            // a 0-0.
            out += QString::number(day.number) + u';' + isoDate(when.date) + u';' + csvField(f.homeClub) +
                   u';' + csvField(f.awayClub) + u';' + (goals ? QString::number(f.homeGoals) : QString()) +
                   u';' + (goals ? QString::number(f.awayGoals) : QString()) + u';' +
                   statusWords(season, day.number, f) + u';' + timeText(when.time) + u"\r\n"_s;
        }
    return out.toUtf8();
}

// One line a goal, so a 0-0 gives none. "camp" is the side credited with the goal, while "club"
// comes from the scorer's record and is blank when the scorer is not known.
QByteArray exportScorersCsv(const ExistingSeason &season) {
    QString out = u"journee;domicile;exterieur;camp;but;club;joueur;genre;contre_son_camp\r\n"_s;
    for (const MatchDay &day : season.days)
        for (const Fixture &f : day.fixtures) {
            if (!hasGoals(season, day.number, f))
                continue;
            for (const Goal &g : goalsOf(season, day.number, f)) {
                const bool known = g.record && g.record->slot > 0;
                const QString club = known ? g.record->club : QString();
                out += QString::number(day.number) + u';' + csvField(f.homeClub) + u';' +
                       csvField(f.awayClub) + u';' + (g.side == 1 ? u"domicile"_s : u"exterieur"_s) + u';' +
                       QString::number(g.number) + u';' + csvField(club) + u';' +
                       csvField(playerOf(season, g.record)) + u';' + csvField(kindOf(g.record)) + u';' +
                       (known && g.record->ownGoal ? u"oui"_s : u"non"_s) + u"\r\n"_s;
            }
        }
    return out.toUtf8();
}

QByteArray exportTablesCsv(const ExistingSeason &season) {
    QString out = u"journee;rang;club;pts;j;g;n;p;bp;bc;diff\r\n"_s;
    for (const MatchDay &day : season.days) {
        // Days after the last one in the standings are passed over even if a table is stored for
        // them, as are days without one.
        if (day.number > season.standings.matchDay || !day.table)
            continue;
        int rank = 0;
        for (const StandingsRow &r : *day.table) {
            // The rank is the place of the row in the stored table; teams level on points still
            // get different numbers.
            QStringList f = {QString::number(day.number), QString::number(++rank), csvField(r.club)};
            for (int v :
                 {r.points, r.played, r.won, r.drawn, r.lost, r.goalsFor, r.goalsAgainst, r.difference})
                f.append(QString::number(v));
            out += f.join(u';') + u"\r\n"_s;
        }
    }
    return out.toUtf8();
}

// Keeps every key in every object and writes null for what is not known, so a reader need not test
// whether a key is there. The date of a match day is the exception: without a readable label it is
// an empty string.
QByteArray exportJson(const ExistingSeason &season) {
    QJsonArray days;
    for (const MatchDay &day : season.days) {
        QJsonArray matches;
        for (const Fixture &f : day.fixtures) {
            const bool goals = hasGoals(season, day.number, f);
            const Kickoff when = kickoffOf(season.times, day, f);
            QJsonArray scorers;
            // A match without a valid score gives an empty array of goals, not null.
            for (const Goal &g : goals ? goalsOf(season, day.number, f) : QVector<Goal>()) {
                const bool known = g.record && g.record->slot > 0;
                scorers.append(QJsonObject{
                    {u"camp"_s, g.side == 1 ? u"domicile"_s : u"exterieur"_s},
                    {u"joueur"_s, known ? QJsonValue(playerOf(season, g.record)) : QJsonValue()},
                    {u"club"_s, known ? QJsonValue(g.record->club) : QJsonValue()},
                    {u"genre"_s, kindOf(g.record).isEmpty() ? QJsonValue() : QJsonValue(kindOf(g.record))},
                    {u"contreSonCamp"_s, known && g.record->ownGoal},
                });
            }
            matches.append(QJsonObject{
                {u"domicile"_s, f.homeClub},
                {u"exterieur"_s, f.awayClub},
                {u"date"_s, when.date.isValid() ? QJsonValue(isoDate(when.date)) : QJsonValue()},
                {u"heure"_s, when.time.isValid() ? QJsonValue(timeText(when.time)) : QJsonValue()},
                {u"butsDomicile"_s, goals ? QJsonValue(f.homeGoals) : QJsonValue()},
                {u"butsExterieur"_s, goals ? QJsonValue(f.awayGoals) : QJsonValue()},
                {u"statut"_s, statusWords(season, day.number, f)},
                {u"buts"_s, scorers},
            });
        }
        // A default value is null, which is what remains for a match day not yet played or without
        // a table.
        QJsonValue table;
        if (day.number <= season.standings.matchDay && day.table) {
            QJsonArray rows;
            int rank = 0;
            for (const StandingsRow &r : *day.table)
                rows.append(rowJson(++rank, r));
            table = rows;
        }
        days.append(QJsonObject{{u"numero"_s, day.number},
                                {u"date"_s, isoDate(day)},
                                {u"libelleDate"_s, day.dateLabel},
                                {u"matchs"_s, matches},
                                {u"classement"_s, table}});
    }
    // The season's current standings, apart from the tables of the single match days.
    QJsonArray current;
    int rank = 0;
    for (const StandingsRow &r : season.standings.rows)
        current.append(rowJson(++rank, r));
    // QJsonObject sorts its keys, so the order written here is not the order in the output.
    const QJsonObject root{
        {u"format"_s, u"golazium-saison"_s},
        {u"version"_s, 1},
        {u"edition"_s, season.edition},
        {u"saison"_s, yearsText(season)},
        {u"clubs"_s, QJsonArray::fromStringList(season.clubs)},
        {u"derniereJourneeJouee"_s, season.standings.matchDay},
        {u"classement"_s, current},
        {u"journees"_s, days},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Builds one calendar with one event for each match that has a date. The time of export is passed
// in by the caller and serves all events alike.
QByteArray exportIcs(const ExistingSeason &season, const QDateTime &stamp) {
    QByteArray out;
    const QString years = yearsText(season);
    icsLine(out, u"BEGIN:VCALENDAR"_s);
    icsLine(out, u"VERSION:2.0"_s);
    icsLine(out, u"PRODID:-//GOLAZIUM//golazium-saison//FR"_s);
    icsLine(out, u"CALSCALE:GREGORIAN"_s);
    icsLine(out, u"METHOD:PUBLISH"_s);
    icsLine(out, u"X-WR-CALNAME:"_s + icsText(season.edition + u" - "_s + season.label));
    // The final Z is a literal that declares UTC, hence the conversion before formatting.
    const QString dtstamp = stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    // A first pass over the matches, because the zone has to be written ahead of the events and is
    // needed only if one of them has a time.
    bool timed = false;
    for (const MatchDay &day : season.days)
        for (const Fixture &f : day.fixtures)
            timed = timed || kickoffOf(season.times, day, f).time.isValid();
    if (timed) {
        icsLine(out, u"X-WR-TIMEZONE:Europe/Paris"_s);
        icsParisZone(out);
    }
    for (const MatchDay &day : season.days) {
        for (const Fixture &f : day.fixtures) {
            const Kickoff when = kickoffOf(season.times, day, f);
            // An event cannot do without a start, so a match with no readable date is left out.
            if (!when.date.isValid())
                continue;
            // Affects only the title: with a score it reads "LENS 2 - 1 LILLE", without one "LENS
            // - LILLE".
            const bool goals = hasGoals(season, day.number, f);
            const QString status = statusWords(season, day.number, f);
            QString summary = f.homeClub + u" - "_s + f.awayClub;
            if (goals)
                summary = f.homeClub + u' ' + QString::number(f.homeGoals) + u" - "_s +
                          QString::number(f.awayGoals) + u' ' + f.awayClub;
            if (f.kind() == FixtureKind::Postponed)
                summary += u" (reporté)"_s;
            icsLine(out, u"BEGIN:VEVENT"_s);
            // A club plays once a match day: the match day and the two clubs name the match for good.
            icsLine(out, u"UID:"_s + years + u"-j"_s + QString::number(day.number) + u'-' + slug(f.homeClub) +
                             u"-"_s + slug(f.awayClub) + u"@golazium"_s);
            icsLine(out, u"DTSTAMP:"_s + dtstamp);
            if (when.time.isValid()) {
                // Holds the wall-clock time; the text written has no offset, and TZID says which
                // zone it belongs to. A 21:00 kick-off ends at 22:45, and one at 23:00 ends at
                // 00:45 on the next date.
                const QDateTime start(when.date, when.time);
                const QString form = u"yyyyMMdd'T'HHmmss"_s;
                icsLine(out, u"DTSTART;TZID=Europe/Paris:"_s + start.toString(form));
                icsLine(out, u"DTEND;TZID=Europe/Paris:"_s +
                                 start.addSecs(qint64(kMatchMinutes) * 60).toString(form));
            } else {
                // The time unknown, the match takes its whole day.
                icsLine(out, u"DTSTART;VALUE=DATE:"_s + when.date.toString(u"yyyyMMdd"_s));
                // The end date of a whole-day event is exclusive in iCalendar: a match on the 16th
                // ends on the 17th.
                icsLine(out, u"DTEND;VALUE=DATE:"_s + when.date.addDays(1).toString(u"yyyyMMdd"_s));
            }
            icsLine(out, u"SUMMARY:"_s + icsText(summary));
            icsLine(out, u"DESCRIPTION:"_s +
                             icsText(u"Journée "_s + QString::number(day.number) + u" - "_s + status));
            // Transparent events do not mark their time as busy in the user's calendar.
            icsLine(out, u"TRANSP:TRANSPARENT"_s);
            // A postponed match stays in the feed at the date kickoffOf gives, marked as
            // tentative.
            icsLine(out,
                    u"STATUS:"_s + (f.kind() == FixtureKind::Postponed ? u"TENTATIVE"_s : u"CONFIRMED"_s));
            icsLine(out, u"END:VEVENT"_s);
        }
    }
    icsLine(out, u"END:VCALENDAR"_s);
    return out;
}

} // namespace golazium::seasontool
