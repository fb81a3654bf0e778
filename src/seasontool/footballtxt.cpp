/*
 * Reads a season written as Football.TXT and turns it into the program's own fixtures, results,
 * tables and goal scorers. parseFootballTxt goes through the text line by line into a TxtFile;
 * fixtureRows, seasonFromFile and addScorers then work from that structure and not from the text.
 * seasonFromFile demands a complete season and replays it match day by match day, so that the
 * tables and postponed matches come out as if entered one after the other. addScorers must come
 * after it with the same TxtFile, because it pairs matches and stored fixtures by position. Input
 * that cannot be used goes to fail() with a French message, mostly opening with the line number.
 */
#include "seasontool/footballtxt.h"

#include "standings/standings.h"
#include "store/latestatus.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

namespace {

QString at(int line) {
    return u"Ligne "_s + QString::number(line) + u" : "_s;
}

// Three letters are enough, so "Sept" and "September" both give 9. An unknown name gives 0
// (indexOf returns -1), a month QDate rejects.
int monthOf(const QString &name) {
    static const QStringList months = {u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s,
                                       u"jul"_s, u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s};
    return int(months.indexOf(name.left(3).toLower())) + 1;
}

// A stand-alone date line ("Sat Aug 22 2026", "[Sat Aug/29]", "2026-08-22"); the year, when left
// out, follows the previous date.
std::optional<QDate> readDate(const QString &text, int line, int &seasonStart) {
    // The brackets are optional on either side, so "[2026-08-22]" and "2026-08-22" read the same.
    static const QRegularExpression iso(u"^\\[?(\\d{4})-(\\d{2})-(\\d{2})\\]?$"_s);
    static const QRegularExpression words(
        u"^\\[?(?:(?:mon|tue|wed|thu|fri|sat|sun)[a-z]*\\.?,?\\s+)?"
        u"(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\\.?\\s*/?\\s*(\\d{1,2})(?:,?\\s+(\\d{4}))?\\]?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    QDate date;
    if (const auto m = iso.match(text); m.hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    } else if (const auto w = words.match(text); w.hasMatch()) {
        // The weekday is matched but not captured: it is not checked against the date.
        const int month = monthOf(w.captured(1));
        const int day = w.captured(2).toInt();
        if (!w.captured(3).isEmpty()) {
            date = QDate(w.captured(3).toInt(), month, day);
        } else {
            // A season runs from July to June: the month alone gives the year.
            if (seasonStart == 0)
                fail(at(line) + u"la date « "_s + text + u" » n'a pas d'année."_s);
            // With a season start of 2026, "Aug 22" becomes 2026-08-22 and "Feb 7" becomes
            // 2027-02-07.
            date = QDate(month >= 7 ? seasonStart : seasonStart + 1, month, day);
        }
    } else {
        return std::nullopt;
    }
    // Catches dates of the right form but off the calendar, such as 30 February, whichever branch
    // read them.
    if (!date.isValid())
        fail(at(line) + u"la date « "_s + text + u" » n'existe pas."_s);
    // The first full date sets the season when the title gave none. Once set, seasonStart stays
    // put: a later date with its own year does not move it.
    if (seasonStart == 0)
        seasonStart = date.month() >= 7 ? date.year() : date.year() - 1;
    return date;
}

// The start year of "= French Ligue 1 2026/27"; 0 when the title names no season.
int titleStartYear(const QString &title) {
    // The final \b makes "2026/2027" match with its four-digit end: after "20" more digits follow,
    // so the two-digit choice fails there.
    static const QRegularExpression years(u"(\\d{4})\\s*[/-]\\s*(\\d{2}|\\d{4})\\b"_s);
    const auto m = years.match(title);
    if (!m.hasMatch())
        return 0;
    const int start = m.captured(1).toInt();
    // The second year must follow the first, compared on two digits: 2026/27 gives 27 == 27,
    // 1999/00 gives 0 == 0, but "2026-08" gives 8 against 27 and so 0.
    return m.captured(2).toInt() % 100 == (start + 1) % 100 ? start : 0;
}

// Words of a note that say the match was not played, unless it was awarded.
bool notPlayedNote(const QString &notes) {
    // Mostly stems, found anywhere and in either case, so "postpon" covers "postponed" and
    // "report" covers "reporté". Short codes need word boundaries, or they would be found inside
    // other words.
    static const QRegularExpression unplayed(
        u"postpon|cancel|abandon|annul|suspend|\\bppd\\b|\\babd\\b|report|remis"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression awarded(u"award|\\bawd\\b|tapis vert"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    // An award wins over the rest: "abandoned, awarded 3-0" keeps its score, plain "abandoned"
    // does not.
    return unplayed.match(notes).hasMatch() && !awarded.match(notes).hasMatch();
}

// Peels the line from the outside in: date, time, bracketed notes, venue, then clubs and score.
// The order matters, as the date and time patterns are anchored at the start of what is left.
// Returns nullopt when no pair of clubs can be made out, which lets the caller report the line as
// unreadable.
std::optional<TxtMatch> readMatch(QString text, int line, int &seasonStart) {
    TxtMatch m;
    m.line = line;
    static const QRegularExpression leadingIso(u"^(\\d{4}-\\d{2}-\\d{2})\\s+"_s);
    if (const auto d = leadingIso.match(text); d.hasMatch()) {
        // The dereference relies on leadingIso accepting nothing but the digit form that readDate
        // also accepts; a date that does not exist ends in fail() there.
        m.date = *readDate(d.captured(1), line, seasonStart);
        text = text.mid(d.capturedLength());
    }
    // Accepts "20:45", "20.45" and "20h45". The blank required after it keeps the time apart from
    // the first club's name.
    static const QRegularExpression leadingTime(u"^(\\d{1,2})[:.h](\\d{2})\\s+"_s);
    if (const auto t = leadingTime.match(text); t.hasMatch()) {
        m.time = QTime(t.captured(1).toInt(), t.captured(2).toInt());
        if (!m.time.isValid())
            fail(at(line) + u"l'heure « "_s + t.captured(0).trimmed() + u" » n'existe pas."_s);
        text = text.mid(t.capturedLength());
    }
    // Bracketed notes are gathered and cut out before clubs and score are looked for, so that
    // digits or words inside them cannot be taken for either.
    static const QRegularExpression note(u"\\[[^\\]]*\\]"_s);
    for (auto it = note.globalMatch(text); it.hasNext();)
        m.notes += it.next().captured(0);
    text.remove(note);
    // The blanks around the sign are part of the search; everything from the first " @ " on is
    // dropped, or it would end up in the away club's name or the notes.
    const qsizetype venue = text.indexOf(u" @ "_s);
    if (venue >= 0)
        text.truncate(venue);
    text = text.trimmed();

    static const QRegularExpression versus(u"\\s+(?:v|vs\\.?)\\s+"_s);
    // For the "A v B 2-1 (1-0)" layout, applied to what follows the "v". The lazy first group
    // stops at the earliest score, and the remainder, here "(1-0)", joins the notes, where a word
    // like "abandoned" is still noticed.
    static const QRegularExpression trailingScore(
        u"^(.*?)\\s+(\\d{1,2})\\s*[-:]\\s*(\\d{1,2})(?:\\s+(.*))?$"_s);
    // For the "A 2-1 (1-0) B" layout: the half-time score in parentheses is skipped, and the away
    // name must start with a non-digit.
    static const QRegularExpression middleScore(
        u"^(.*?)\\s+(\\d{1,2})-(\\d{1,2})(?:\\s*\\([^)]*\\))?\\s+(\\D.*)$"_s);
    // The "v" layout is tried first, and its score is still home goals first, although it stands
    // after the away club.
    const auto v = versus.match(text);
    if (v.hasMatch()) {
        m.home = text.left(v.capturedStart()).trimmed();
        const QString rest = text.mid(v.capturedEnd()).trimmed();
        if (const auto s = trailingScore.match(rest); s.hasMatch()) {
            m.away = s.captured(1).trimmed();
            m.score = qMakePair(s.captured(2).toInt(), s.captured(3).toInt());
            m.notes += s.captured(4);
        } else {
            m.away = rest;
        }
    } else if (const auto s = middleScore.match(text); s.hasMatch()) {
        m.home = s.captured(1).trimmed();
        m.score = qMakePair(s.captured(2).toInt(), s.captured(3).toInt());
        m.away = s.captured(4).trimmed();
    } else {
        return std::nullopt;
    }
    if (m.home.isEmpty() || m.away.isEmpty())
        return std::nullopt;
    // A score beside a postponement or abandonment does not count. This comes after both layouts
    // because either may carry the notes, and before the limit below, which then applies to kept
    // scores alone.
    if (notPlayedNote(m.notes))
        m.score.reset();
    if (m.score && (m.score->first > 9 || m.score->second > 9))
        fail(at(line) + u"plus de 9 buts pour un club : ce score ne peut pas être enregistré."_s);
    return m;
}

// "(Dupont 12', 45' pen.; Martin 80' og)" or the same in square brackets; nullopt for any other line.
std::optional<QVector<TxtGoal>> readGoals(const QString &text, int homeGoals) {
    // The apostrophe of a minute is what tells a goal line from other text in brackets.
    const bool round = text.startsWith(u'(') && text.endsWith(u')');
    const bool square = text.startsWith(u'[') && text.endsWith(u']');
    if ((!round && !square) || !text.contains(u'\''))
        return std::nullopt;
    // The pattern lets the apostrophe be missing, but the test in the loop also asks for one, so a
    // bare number is treated as part of a name.
    static const QRegularExpression minute(u"^\\d{1,3}(?:\\+\\d{1,2})?'?[,;]?$"_s);
    static const QRegularExpression marker(u"^\\(?(pen\\.?|p|og|o\\.g\\.?)\\)?[,;]?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const QString inner = text.mid(1, text.size() - 2);
    // The first semicolon parts home goals from away goals; later ones stay in the away half and
    // are stripped from the words they end.
    const qsizetype semicolon = inner.indexOf(u';');
    QVector<TxtGoal> goals;
    for (int part = 0; part < (semicolon < 0 ? 1 : 2); ++part) {
        const QString side = semicolon < 0 ? inner
                             : part == 0   ? inner.left(semicolon)
                                           : inner.mid(semicolon + 1);
        QStringList name;
        // Tells whether the last word closed a goal. For "Dupont 12', 45' pen.; Martin 80' og",
        // the name stays after 12', so 45' is a second goal of Dupont, and "pen." marks that one.
        // Without this flag a marker could be applied when no goal has been read yet.
        bool afterMinute = false;
        for (const QString &word : side.split(u' ', Qt::SkipEmptyParts)) {
            if (minute.match(word).hasMatch() && word.contains(u'\'')) {
                // Side 0 means not yet known and is settled after the loop. Otherwise part 0 gives
                // side 1 (home) and part 1 gives side 2 (away).
                goals.append(TxtGoal{semicolon < 0 ? 0 : part + 1, name.join(u' '), false, false});
                afterMinute = true;
            } else if (afterMinute && marker.match(word).hasMatch()) {
                // Tells the two families of marker by their letters: "p" without "o" is a penalty,
                // "og" and "o.g." are own goals.
                const QString m = word.toLower();
                (m.contains(u'p') && !m.contains(u'o') ? goals.last().penalty : goals.last().ownGoal) = true;
            } else {
                // The first word after a minute begins another scorer, so the previous name is
                // dropped here and not right after the minute, where a second minute may follow.
                if (afterMinute)
                    name.clear();
                afterMinute = false;
                QString w = word;
                while (w.endsWith(u',') || w.endsWith(u';'))
                    w.chop(1);
                if (!w.isEmpty())
                    name.append(w);
            }
        }
    }
    // Without a semicolon the first goals are the home side's.
    for (qsizetype i = 0; i < goals.size(); ++i)
        if (goals[i].side == 0)
            goals[i].side = i < homeGoals ? 1 : 2;
    // An own goal keeps the side that benefits from it, not the side of the player; addScorers
    // relies on this when it looks up the squad.
    return goals;
}

struct NamedMatch {
    // Points into the TxtFile, which must outlive this struct and stay unchanged.
    const TxtMatch *match;
    QString home;
    QString away;
    QDate date;
};

// The short names of every club of the file, distinct and storable.
QHash<QString, QString> shortNames(const TxtFile &file, const ClubNamer &namer) {
    QHash<QString, QString> shortOf; // file name -> short name
    QHash<QString, QString> fileOf;  // short name -> first file name giving it
    for (const TxtDay &day : file.days)
        for (const TxtMatch &m : day.matches)
            for (const QString &name : {m.home, m.away}) {
                if (shortOf.contains(name))
                    continue;
                const QString s = namer.shortName(name);
                // Checked here, at the first match naming the club, so that the message can give a
                // line the user can find.
                const QString problem = clubNameProblem(s);
                if (!problem.isEmpty())
                    fail(at(m.line) + u"le club « "_s + name + u" » : "_s + problem +
                         u" ; donnez-lui un nom court dans un fichier de noms (--noms)."_s);
                // Two spellings may share a short name when both are mapped by the names given to
                // the program, which declares them to be one club. Otherwise the clash is refused,
                // as two clubs would be merged without notice.
                if (fileOf.contains(s) && fileOf.value(s) != name &&
                    !(namer.mapped(name) && namer.mapped(fileOf.value(s))))
                    fail(at(m.line) + u"« "_s + fileOf.value(s) + u" » et « "_s + name +
                         u" » donnent tous deux le nom court « "_s + s +
                         u" » ; distinguez-les dans un fichier de noms (--noms)."_s);
                shortOf.insert(name, s);
                fileOf.insert(s, name);
            }
    return shortOf;
}

// Adds one result to the rows of the two clubs and sorts again, so the rows are a ready table
// after each call. Goals are passed as home and away.
void applyResult(QVector<StandingsRow> &rows, const QString &home, const QString &away, int hg, int ag) {
    for (StandingsRow &row : rows) {
        if (row.club != home && row.club != away)
            continue;
        // The standings helper works on the "before" half of a line, so the row is wrapped,
        // updated and that half copied back; the other half is just filled in.
        TableLine line{row, row};
        if (row.club == home)
            standings::addResultToBefore(line, hg, ag);
        else
            standings::addResultToBefore(line, ag, hg);
        // The away club sees the score the other way round: for 2-1 it is given 1 scored and 2
        // conceded.
        row = line.before;
    }
    standings::sortRows(rows);
}

} // namespace

// Tries the kinds of line in a fixed order: blank or comment, title, heading, date, goals, match.
// A line that fits none is an error, so nothing is skipped silently except comments, blanks and
// later "=" lines.
TxtFile parseFootballTxt(const QByteArray &utf8) {
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // "\r\n" comes first in the pattern; otherwise a Windows line end would count as two lines and
    // the reported line numbers would be wrong.
    const QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    static const QRegularExpression bullets(
        u"^[\\x{25AA}\\x{25AB}\\x{25CF}\\x{2022}\\x{00BB}\\x{25B8}*]+\\s*"_s);
    static const QRegularExpression heading(
        u"^(?:matchday|journ[ée]e|round|spieltag|jornada|giornata)\\s+(\\d+)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    TxtFile file;
    int seasonStart = 0;
    QDate current;
    QTime currentTime; // a time holds for the matches below it, up to the next date
    // Holds positions in file.days, not pointers, because appending a day may move the others in
    // memory.
    QMap<int, qsizetype> indexOfDay;
    qsizetype currentDay = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString t = lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'=')) {
            // The first title sets the season start before any date is read, which is what lets
            // dates leave out their year.
            if (file.title.isEmpty()) {
                file.title = t.mid(1).trimmed();
                seasonStart = titleStartYear(file.title);
            }
            continue;
        }
        const QString bare = QString(t).remove(bullets);
        if (const auto h = heading.match(bare); h.hasMatch()) {
            const int n = h.captured(1).toInt();
            // A heading met again holds matches of that match day played out of turn, later.
            if (!indexOfDay.contains(n)) {
                indexOfDay.insert(n, file.days.size());
                file.days.append(TxtDay{n, line, {}});
            }
            currentDay = indexOfDay.value(n);
            // Dates and times do not carry over from one heading to the next: a match right under
            // a heading has no date unless it brings its own.
            current = QDate();
            currentTime = QTime();
            continue;
        }
        // Dates are tried before goals and matches, since "[Sat Aug/29]" is bracketed like a goal
        // line.
        if (const auto d = readDate(bare, line, seasonStart)) {
            current = *d;
            currentTime = QTime();
            continue;
        }
        // A goal line belongs to the match just above it in the same match day. With no score, 0
        // home goals are passed, so goals without a semicolon all go to the away side.
        if (currentDay >= 0 && !file.days[currentDay].matches.isEmpty()) {
            TxtMatch &last = file.days[currentDay].matches.last();
            if (const auto goals = readGoals(bare, last.score ? last.score->first : 0)) {
                last.goals = *goals;
                last.goalsLine = line;
                continue;
            }
        }
        if (auto m = readMatch(bare, line, seasonStart)) {
            if (currentDay < 0)
                fail(at(line) + u"un match avant le premier titre de journée (« Matchday 1 »)."_s);
            // A date written on the match line holds for that match alone, whereas a time written
            // there is also handed on: after "20:45 Lyon v Nice", a line "Lens v Metz" is at 20:45
            // too.
            if (!m->date.isValid())
                m->date = current;
            if (m->time.isValid())
                currentTime = m->time;
            else
                m->time = currentTime;
            file.days[currentDay].matches.append(*m);
            continue;
        }
        fail(at(line) + u"ligne illisible « "_s + t + u" »."_s);
    }
    // Each number occurs once in file.days, so the order is fully settled. The sort must wait
    // until the end, as it makes the positions in indexOfDay stale.
    std::sort(file.days.begin(), file.days.end(),
              [](const TxtDay &a, const TxtDay &b) { return a.number < b.number; });
    return file;
}

// Gives a label such as "2026-27", or "1999-00" thanks to the padding to two digits. The title is
// asked first, then the first dated match in match day order, with July as the turn of the season.
QString seasonOfFile(const TxtFile &file) {
    if (const int start = titleStartYear(file.title))
        return QString::number(start) + u'-' + QString::number((start + 1) % 100).rightJustified(2, u'0');
    for (const TxtDay &day : file.days)
        for (const TxtMatch &m : day.matches)
            if (m.date.isValid()) {
                const int start = m.date.month() >= 7 ? m.date.year() : m.date.year() - 1;
                return QString::number(start) + u'-' +
                       QString::number((start + 1) % 100).rightJustified(2, u'0');
            }
    fail(u"Le fichier ne dit pas de quelle saison il s'agit : indiquez-la avec --saison."_s);
}

// Unlike seasonFromFile, this accepts an incomplete season: some match days, any number of matches
// in each, and matches without a date. It checks the match day numbers and the club names, and
// refuses an empty list.
QVector<FixtureRow> fixtureRows(const TxtFile &file, const ClubNamer &namer) {
    const QHash<QString, QString> shortOf = shortNames(file, namer);
    QVector<FixtureRow> rows;
    for (const TxtDay &day : file.days) {
        if (day.number < 1 || day.number > kMatchDays)
            fail(at(day.line) + u"journée "_s + QString::number(day.number) +
                 u" : une saison en compte 34."_s);
        for (const TxtMatch &m : day.matches)
            rows.append(
                FixtureRow{m.line, day.number, m.date, shortOf.value(m.home), shortOf.value(m.away), m.time});
    }
    if (rows.isEmpty())
        fail(u"Le fichier ne contient aucun match."_s);
    return rows;
}

// Works in three stages: check the shape and dates, build an unplayed season, then replay the
// results in match day order. The replay starts from the opening table and carries one running set
// of rows, so its steps cannot be reordered without changing the stored tables.
SeasonContent seasonFromFile(const TxtFile &file, const ClubNamer &namer, const QString &label,
                             const QString &edition) {
    const SeasonYears years = seasonYears(label);
    const QHash<QString, QString> shortOf = shortNames(file, namer);

    // Shape: 34 match days of 9 matches, each club once a match day, 18 clubs in all.
    std::array<QVector<NamedMatch>, kMatchDays> days;
    std::array<QDate, kMatchDays> dates;
    QSet<QString> clubSet;
    // These pointers lead into file.days, which stays untouched here.
    QMap<int, const TxtDay *> byNumber;
    for (const TxtDay &day : file.days) {
        if (day.number < 1 || day.number > kMatchDays)
            fail(at(day.line) + u"journée "_s + QString::number(day.number) +
                 u" : une saison en compte 34."_s);
        byNumber.insert(day.number, &day);
    }
    for (int n = 1; n <= kMatchDays; ++n) {
        const TxtDay *day = byNumber.value(n);
        if (!day)
            fail(u"Il manque la journée "_s + QString::number(n) + u" dans le fichier."_s);
        if (day->matches.size() != kFixtures)
            fail(at(day->line) + u"la journée "_s + QString::number(n) + u" a "_s +
                 QString::number(day->matches.size()) + u" matchs ; il en faut 9."_s);
        // Remembers the line where each club was met, both to refuse a second match on the same
        // match day and to name the first line in the message.
        QHash<QString, int> lineOfClub;
        for (const TxtMatch &m : day->matches) {
            const NamedMatch named{&m, shortOf.value(m.home), shortOf.value(m.away), m.date};
            for (const QString &club : {named.home, named.away}) {
                if (lineOfClub.contains(club))
                    fail(at(m.line) + u"« "_s + club + u" » joue déjà lors de la journée "_s +
                         QString::number(n) + u" (ligne "_s + QString::number(lineOfClub.value(club)) +
                         u")."_s);
                lineOfClub.insert(club, m.line);
                clubSet.insert(club);
            }
            days[n - 1].append(named);
        }
        // A match day's date is that of its first match.
        dates[n - 1] = day->matches.first().date;
        if (!dates[n - 1].isValid())
            fail(at(day->matches.first().line) + u"le match n'a pas de date."_s);
        if (!inDayGrid(dates[n - 1], years))
            fail(at(day->matches.first().line) + u"le "_s + dates[n - 1].toString(u"dd/MM/yyyy"_s) +
                 u" est hors du calendrier de la saison (du 01/07/"_s + QString::number(years.start) +
                 u" au 31/05/"_s + QString::number(years.end) + u", sans juin)."_s);
        // Dates must rise strictly: the replay decides whether a match was rescheduled, and when
        // it was entered, by comparing it with the dates of later match days.
        if (n > 1 && dates[n - 1] <= dates[n - 2])
            fail(at(day->matches.first().line) + u"la journée "_s + QString::number(n) +
                 u" doit venir après la journée "_s + QString::number(n - 1) + u'.');
    }
    // Every match day already has nine matches with no club twice, so a wrong total here points to
    // a club that changes from one match day to another, often through a second spelling.
    if (clubSet.size() != kClubs)
        fail(u"Le fichier compte "_s + QString::number(clubSet.size()) +
             u" clubs ; une saison en compte 18."_s);

    SeasonContent c;
    c.edition = edition;
    c.label = label;
    c.clubs = QStringList(clubSet.begin(), clubSet.end());
    // A QSet has no dependable order. Sorting fixes each club's index, which addScorers uses to
    // find its block of squad slots.
    c.clubs.sort();
    for (int n = 1; n <= kMatchDays; ++n) {
        QVector<Pairing> pairs;
        for (const NamedMatch &m : days[n - 1])
            pairs.append({m.home, m.away});
        // Pairs go in the order of the file, and the loops below match days[n - 1][k] with
        // fixtures[k]; both must keep that order.
        c.days[n - 1] = unplayedDay(n, dates[n - 1], pairs);
    }
    // The initial state is a copy of the first match day, unplayed, under number 0.
    c.initial = c.days[0];
    c.initial.number = 0;
    c.standings = openingTable(c.days[0]);
    for (int n = 1; n <= kMatchDays; ++n)
        for (int k = 0; k < kFixtures; ++k) {
            const NamedMatch &m = days[n - 1][k];
            if (const auto t = matchTimeOf(c.days[n - 1], c.days[n - 1].fixtures[k], m.date, m.match->time))
                c.times.append(*t);
        }

    // Catching up. A match listed under its match day but dated on or after the next one was
    // rescheduled; the others are played with their match day.
    const auto late = [&](int n, const NamedMatch &m) {
        // dates is counted from 0, so dates[n] is the date of match day n + 1. A match of match
        // day 3 dated on the very day of match day 4 is thus late. The last match day has no
        // successor, and a match without a date counts as played with its own.
        return n < kMatchDays && m.date.isValid() && m.date >= dates[n];
    };
    // A single result played on time closes its match day: if match day 10 has one such score,
    // lastClosed is at least 10, and matches without a score up to there become postponed.
    int lastClosed = 0;
    for (int n = 1; n <= kMatchDays; ++n)
        for (const NamedMatch &m : days[n - 1])
            if (m.match->score && !late(n, m))
                lastClosed = n;
    if (lastClosed == 0) {
        // Any score found here is that of a rescheduled match, which cannot be entered before a
        // match day is closed.
        for (int n = 1; n <= kMatchDays; ++n)
            for (const NamedMatch &m : days[n - 1])
                if (m.match->score)
                    fail(at(m.match->line) + u"un résultat alors qu'aucune journée n'est jouée."_s);
        return c;
    }

    // A rescheduled match played later is entered once the last match day before its date is
    // closed, as the postponed-match road of the program does.
    struct LateEntry {
        int day;
        int fixture;
        // The match day after whose closing the result is entered, from the match's own day up to
        // lastClosed.
        int enteredAfter;
        // Points into days, whose vectors must not grow once the entries are built.
        const NamedMatch *m;
    };
    QVector<LateEntry> entries;
    for (int n = 1; n <= kMatchDays; ++n)
        for (int k = 0; k < kFixtures; ++k) {
            const NamedMatch &m = days[n - 1][k];
            if (!m.match->score)
                continue;
            if (n > lastClosed)
                fail(at(m.match->line) + u"un résultat de la journée "_s + QString::number(n) +
                     u", qui suit la dernière journée jouée ("_s + QString::number(lastClosed) + u")."_s);
            if (!late(n, m))
                continue;
            // dates[after] is again the date of the following match day. A match of match day 3
            // dated 10 November, with match day 10 on the 7th and 11 on the 21st, stops at 10; if
            // just 8 were closed, it would stop at 8. It stays on its own match day only when that
            // is the last one closed.
            int after = n;
            while (after < lastClosed && dates[after] <= m.date)
                ++after;
            entries.append(LateEntry{n, k, after, &m});
        }
    // Late results go in by the date they were played; those of the same date keep their match day
    // and fixture order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LateEntry &a, const LateEntry &b) { return a.m->date < b.m->date; });

    QVector<StandingsRow> rows = c.standings.rows;
    for (int n = 1; n <= lastClosed; ++n) {
        MatchDay &day = c.days[n - 1];
        for (int k = 0; k < kFixtures; ++k) {
            const NamedMatch &m = days[n - 1][k];
            Fixture &f = day.fixtures[k];
            // Matches without a score and late ones both take the other branch, so a late match is
            // first recorded as postponed and then entered further down.
            if (m.match->score && !late(n, m)) {
                f.homeGoals = m.match->score->first;
                f.awayGoals = m.match->score->second;
                applyResult(rows, f.homeClub, f.awayClub, f.homeGoals, f.awayGoals);
            } else {
                // Not played with its match day: postponed before kick-off.
                f.status = FixtureStatus::Postponed;
                c.postponed.entries.append(
                    PostponedEntry{n, PostponementKind::BeforeLaunch, f.homeClub, 0, f.awayClub, 0});
            }
        }
        // The table is stored before the late results below go in, so these show from the next
        // match day's table on.
        day.table = rows;
        for (const LateEntry &e : entries) {
            if (e.enteredAfter != n)
                continue;
            Fixture &f = c.days[e.day - 1].fixtures[e.fixture];
            // The encoding is given the goals the fixture holds so far, so it has to run before
            // the new score replaces them.
            f.status = e.day == n ? FixtureStatus::EnteredAfterOwnDay
                                  : latestatus::encode({n, f.homeGoals, f.awayGoals});
            f.homeGoals = e.m->match->score->first;
            f.awayGoals = e.m->match->score->second;
            applyResult(rows, f.homeClub, f.awayClub, f.homeGoals, f.awayGoals);
            // A result entered after its own match day belongs to that day's table, which is
            // therefore stored again.
            if (e.day == n)
                c.days[e.day - 1].table = rows;
            // Match day and home club identify the entry, since a club plays once in a match day.
            c.postponed.entries.removeIf(
                [&](const PostponedEntry &p) { return p.matchDay == e.day && p.homeClub == f.homeClub; });
            // Overwritten by each late result after the last closed match day, so the final copy
            // holds them all.
            if (n == lastClosed)
                c.postponedTable = StoredTable{n, rows};
        }
    }
    // Tested after the replay: matches postponed and since entered no longer take up room, just
    // those still to be played.
    if (c.postponed.entries.size() > kPostponedCapacity)
        fail(u"Le fichier laisse "_s + QString::number(c.postponed.entries.size()) +
             u" matchs reportés à jouer ; la liste du programme en tient 20."_s);
    c.standings = StoredTable{lastClosed, rows};
    return c;
}

namespace {

// A player's name as the squads hold it: capitals without accents, letters, blanks, apostrophes and
// one hyphen.
QString playerProblem(const QString &name) {
    // Returns the problem in words, or an empty string when the name can be stored. "?" is refused
    // because it fills the empty squad slots.
    if (name.isEmpty() || name == u"?"_s)
        return u"un joueur sans nom"_s;
    for (QChar c : name)
        if (!((c >= u'A' && c <= u'Z') || c == u' ' || c == u'\'' || c == u'-'))
            return u"le nom « "_s + name +
                   u" » ne peut contenir que les lettres A à Z, des blancs, des apostrophes et un trait d'union"_s;
    if (name.count(u'-') > 1)
        return u"le nom « "_s + name + u" » a plus d'un trait d'union"_s;
    return {};
}

// The one slot (1..30) of the club's squad that the name given designates: the whole name, or its
// last words ("Dupont" for "JEAN DUPONT"); 0 when none or several do.
int slotOf(const QStringList &squads, qsizetype club, const QString &given) {
    const QString name = capitals(given);
    int found = 0, count = 0;
    // An empty name skips the search altogether and gives 0.
    for (int s = 1; s <= kPlayersPerClub && !name.isEmpty(); ++s) {
        const QString p = squads.value(club * kPlayersPerClub + s - 1);
        // A full match ends the search at once, so a player named just "DUPONT" is found even
        // beside "JEAN DUPONT".
        if (p == name)
            return s;
        // The blank in front keeps the match to whole words: "PONT" does not find "JEAN DUPONT".
        // With "JEAN DUPONT" and "PAUL DUPONT" the count reaches 2, and the result is 0 rather
        // than a guess.
        if (p.endsWith(u' ' + name)) {
            found = s;
            ++count;
        }
    }
    return count == 1 ? found : 0;
}

} // namespace

// Reads "club;joueur" lines into the squads, then ties the goals of the text to squad slots. A bad
// line in the player list goes to fail(), while a scorer not found just adds a message to
// unmatched and leaves an unknown goal.
void addScorers(SeasonContent &content, const TxtFile &file, const ClubNamer &namer,
                const QByteArray &players, const QString &fileName, QStringList &unmatched) {
    // One flat list with a block of slots per club, in the order of content.clubs. With 30 slots,
    // slot 5 of the club at index 2 is at 2 * 30 + 4 = 64.
    QStringList squads(qsizetype(kClubs) * kPlayersPerClub, u"?"_s);
    QVector<int> filled(kClubs, 0);
    const QStringList lines = QString::fromUtf8(players).split(QRegularExpression(u"\r\n|\n|\r"_s));
    for (int i = 0; i < lines.size(); ++i) {
        QString t = lines[i].trimmed();
        if (i == 0 && t.startsWith(QChar(0xFEFF)))
            t.remove(0, 1);
        if (t.isEmpty() || t.startsWith(u'#'))
            continue;
        const qsizetype cut = t.indexOf(u';');
        if (cut < 0)
            fail(at(i + 1) + u"« club;joueur » attendu."_s);
        const QString given = t.left(cut).trimmed();
        // The club may be written as the season stores it or as the source file spells it; the
        // second form goes through the namer.
        qsizetype club = content.clubs.indexOf(capitals(given));
        if (club < 0)
            club = content.clubs.indexOf(namer.shortName(given));
        if (club < 0)
            fail(at(i + 1) + u"le club « "_s + given + u" » n'est pas de la saison."_s);
        const QString name = capitals(t.mid(cut + 1));
        if (const QString problem = playerProblem(name); !problem.isEmpty())
            fail(at(i + 1) + problem + u'.');
        if (filled[club] == kPlayersPerClub)
            fail(at(i + 1) + u"plus de 30 joueurs pour "_s + content.clubs[club] + u'.');
        // Players take slots in the order of the list, so moving a line changes the slot numbers
        // that scorer records refer to.
        squads[club * kPlayersPerClub + filled[club]++] = name;
    }
    content.squads = squads;

    QMap<int, const TxtDay *> byNumber;
    for (const TxtDay &day : file.days)
        byNumber.insert(day.number, &day);
    for (int n = 1; n <= kMatchDays; ++n) {
        const TxtDay *day = byNumber.value(n);
        if (!day)
            continue;
        for (int k = 0; k < kFixtures && k < day->matches.size(); ++k) {
            const TxtMatch &m = day->matches[k];
            const Fixture &f = content.days[n - 1].fixtures[k];
            // Only a result the season counts: a match still postponed has no goal to keep.
            if (m.goals.isEmpty() || f.kind() == FixtureKind::Postponed || !m.score ||
                f.homeGoals != m.score->first || f.awayGoals != m.score->second)
                continue;
            for (int side = 1; side <= 2; ++side) {
                const int goals = side == 1 ? f.homeGoals : f.awayGoals;
                const QString scoring = side == 1 ? f.homeClub : f.awayClub;
                const QString other = side == 1 ? f.awayClub : f.homeClub;
                int g = 0;
                for (const TxtGoal &goal : m.goals) {
                    // Goals listed beyond the side's score are ignored, so the records cannot
                    // outnumber the goals.
                    if (goal.side != side || g == goals)
                        continue;
                    ++g;
                    // An own goal is looked up in the squad of the opposing club, while side still
                    // says who gained from it.
                    const QString club = goal.ownGoal ? other : scoring;
                    const qsizetype at0 = content.clubs.indexOf(club);
                    const int slot = at0 >= 0 ? slotOf(squads, at0, goal.name) : 0;
                    if (slot == 0) {
                        unmatched.append(fileName + u", ligne "_s + QString::number(m.goalsLine) +
                                         u" : le buteur « "_s + goal.name +
                                         u" » n'est pas dans l'effectif de "_s + club +
                                         u" ; son but est enregistré « inconnu »."_s);
                        // An unknown scorer has slot 0 and an empty name, and is put under the
                        // scoring club without the own goal or penalty marks.
                        content.scorers.append(ScorerRecord{n, k + 1, side, scoring, 0, false, 0, {}});
                        continue;
                    }
                    content.scorers.append(ScorerRecord{n, k + 1, side, club, slot, goal.ownGoal,
                                                        goal.penalty && !goal.ownGoal ? 1 : 0,
                                                        squads[at0 * kPlayersPerClub + slot - 1]});
                }
                // Goals the text does not list are made up with unknown ones: with 3 goals scored
                // and 2 listed, one is added. Each side of a match handled here thus has as many
                // records as goals.
                for (; g < goals; ++g)
                    content.scorers.append(ScorerRecord{n, k + 1, side, scoring, 0, false, 0, {}});
            }
        }
    }
}

} // namespace golazium::seasontool
