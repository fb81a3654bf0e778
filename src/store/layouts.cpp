/*
 * Converts the season's record files between bytes and structures. A parse function asks a
 * RecordReader for values in file order, and its format counterpart, where there is one, writes
 * them in that same order, so the two have to change together. Bad content is noted in the
 * optional DamageLog and parsing goes on with clamped or partial values instead of failing.
 * TextValues reads a file's texts once and then answers the slices parseTextSlices would give,
 * without parsing again.
 */
#include "store/layouts.h"

#include "store/filenames.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace golazium {

FixtureKind kindOf(FixtureStatus status) {
    // Only the first decimal digit of the status tells the kind.
    const int n = stored::number(status);
    // Negated as unsigned because the lowest int has no positive counterpart in int. A status of
    // 21210 comes down to 2, and 0 stays 0.
    unsigned digits = n < 0 ? 0U - unsigned(n) : unsigned(n);
    while (digits >= 10)
        digits /= 10;
    return static_cast<FixtureKind>(digits);
}

// Places start at 1 and go two to a fixture, the home club on the odd one: places 5 and 6 both
// give index 2, home for 5 and away for 6. A place out of range gives an empty name.
QString MatchDay::clubAt(int place) const {
    if (place < 1 || place > kClubs)
        return {};
    const Fixture &f = fixtures[(place + 1) / 2 - 1];
    return (place % 2) ? f.homeClub : f.awayClub;
}

// Numbered as in clubAt. The 0 for a place out of range looks the same as a score of 0.
int MatchDay::goalsAt(int place) const {
    if (place < 1 || place > kClubs)
        return 0;
    const Fixture &f = fixtures[(place + 1) / 2 - 1];
    return (place % 2) ? f.homeGoals : f.awayGoals;
}

QString PostponedList::stateText() const {
    if (entries.isEmpty())
        return u" LISTE VIDE "_s;
    if (entries.size() >= kPostponedCapacity)
        return u"LISTE PLEINE"_s;
    return u"LISTE EN ATTENTE"_s;
}

namespace layout {
namespace {

// A stored 12 comes back as 9 and -3 as 0; the clamp itself notes nothing in the log.
int readGoals(RecordReader &r) {
    // Goals are single digits everywhere; anything else is a damaged file.
    return std::clamp(r.readNumber(), 0, 9);
}

// A match as the postponed lists keep it: home club, its goals, away club, its goals. False when
// the end of the file cuts it short: it is no match.
template <class Match> bool readMatchLines(RecordReader &r, Match &m) {
    m.homeClub = r.readText();
    m.homeGoals = readGoals(r);
    m.awayClub = r.readText();
    // Asked before the last value is read: being at the end here means the away goals are missing.
    // Asked afterwards, it would also reject a complete match that closes the file.
    const bool cut = r.atEnd();
    m.awayGoals = readGoals(r);
    return !cut;
}

// Has to keep the order readMatchLines reads in.
template <class Match> void writeMatchLines(RecordWriter &w, const Match &m) {
    w.writeText(m.homeClub);
    w.writeNumber(m.homeGoals);
    w.writeText(m.awayClub);
    w.writeNumber(m.awayGoals);
}

// Nine values a row, in the order writeRow puts them. The difference is taken as stored, not
// worked out from the goals.
StandingsRow readRow(RecordReader &r) {
    StandingsRow row;
    row.club = r.readText();
    row.points = r.readNumber();
    row.played = r.readNumber();
    row.won = r.readNumber();
    row.drawn = r.readNumber();
    row.lost = r.readNumber();
    row.goalsFor = r.readNumber();
    row.goalsAgainst = r.readNumber();
    row.difference = r.readNumber();
    return row;
}

void writeFigure(RecordWriter &w, int value, FigureForm form) {
    if (form == FigureForm::Bare)
        w.writeBare(value);
    else
        w.writeNumber(value);
}

void writeRow(RecordWriter &w, const StandingsRow &row, FigureForm form) {
    w.writeText(row.club);
    for (int v : {row.points, row.played, row.won, row.drawn, row.lost, row.goalsFor, row.goalsAgainst,
                  row.difference})
        writeFigure(w, v, form);
}

// The parsers also run without a log, so the null test sits here once instead of at every call.
void noteIf(DamageLog *log, const QString &file, int line, bool bad, const QString &what) {
    if (bad && log)
        log->add(file, line, what);
}

// Rows past the clubs of the season would be dropped by the next save unseen.
void noteRowsBeyond(RecordReader &r, const QString &fileName, DamageLog *log) {
    if (r.atEnd())
        return;
    // Taken before the read moves the reader on, so that the note names the first surplus line.
    const int line = r.lineNumber();
    const QString rest = r.readText();
    // One empty text at the very end is let through; a non-empty text, or an empty one with more
    // behind it, is noted. Once the reader is damaged, what it returns says nothing about surplus
    // clubs.
    noteIf(log, fileName, line, !r.damaged() && (!rest.isEmpty() || !r.atEnd()), u"clubs en trop"_s);
}

} // namespace

QString matchDayFileName(int number) {
    return number < 1 ? file::JOURINIT : file::JOUR + QString::number(number);
}

// day.table stays unset when withTable is false or when the file ends after the last place.
// formatMatchDay then writes no table, so a day read without its table must not be saved over a
// file that has one.
MatchDay parseMatchDay(const QByteArray &bytes, int number, const QString &fileName, DamageLog *log,
                       bool withTable) {
    RecordReader r(bytes, fileName, log);
    MatchDay day;
    day.number = number;
    day.dateLabel = r.readText();
    for (int k = 0; k < kFixtures; ++k)
        day.fixtures[k].number = k + 1;
    for (int place = 1; place <= kClubs; ++place) {
        // Clubs and statuses use different indexes in the same pass. At place 3 the club and goals
        // go to fixture index 1, while the status read right after them goes to index 2.
        Fixture &f = day.fixtures[(place + 1) / 2 - 1];
        const QString club = r.readText();
        const int goals = readGoals(r);
        if (place % 2) {
            f.homeClub = club;
            f.homeGoals = goals;
        } else {
            f.awayClub = club;
            f.awayGoals = goals;
        }
        // The status of fixture k follows the goals of place k, for places 1 to 9.
        if (place <= kFixtures)
            day.fixtures[place - 1].status = stored::fixtureStatus(r.readNumber());
    }
    if (withTable && !r.atEnd()) {
        QVector<StandingsRow> rows;
        rows.reserve(kClubs);
        for (int i = 0; i < kClubs; ++i)
            rows.append(readRow(r));
        day.table = rows;
        noteRowsBeyond(r, fileName, log);
    }
    return day;
}

// The figures argument governs the table rows only; goals and statuses are written as numbers
// either way. The interleaving of statuses with places 1 to 9 mirrors parseMatchDay.
QByteArray formatMatchDay(const MatchDay &day, FigureForm figures) {
    RecordWriter w;
    w.writeText(day.dateLabel);
    for (int place = 1; place <= kClubs; ++place) {
        w.writeText(day.clubAt(place));
        w.writeNumber(day.goalsAt(place));
        if (place <= kFixtures)
            w.writeNumber(stored::number(day.fixtures[place - 1].status));
    }
    if (day.table)
        for (const StandingsRow &row : *day.table)
            writeRow(w, row, figures);
    return w.bytes();
}

StoredTable parseStoredTable(const QByteArray &bytes, const QString &fileName, DamageLog *log, int rowCount) {
    RecordReader r(bytes, fileName, log);
    StoredTable t;
    // Line 1 is written as a number by some writers and as text by others.
    const QString first = r.readText();
    bool ok = false;
    t.matchDay = record::parseNumber(first, &ok);
    noteIf(log, fileName, 1, !ok && !r.damaged(), u"numéro de journée illisible"_s);
    if (r.atEnd())
        return t; // the one-line form
    t.rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        t.rows.append(readRow(r));
    noteRowsBeyond(r, fileName, log);
    return t;
}

QByteArray formatStoredTable(const StoredTable &table, bool lineOneAsText) {
    RecordWriter w;
    if (lineOneAsText)
        w.writeBare(table.matchDay);
    else
        w.writeNumber(table.matchDay);
    for (const StandingsRow &row : table.rows)
        writeRow(w, row, FigureForm::Bare);
    return w.bytes();
}

int parseSingleNumber(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    return r.readNumber();
}

QString parseSingleText(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    return r.readText();
}

// The result has count entries even when the file holds fewer, so its size does not tell how much
// was really there. The same goes for parseTexts.
QVector<int> parseNumbers(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    QVector<int> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(r.readNumber());
    return values;
}

QStringList parseTexts(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    QStringList values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(r.readText());
    return values;
}

// Reads count texts from each start, in a single pass as long as the slices do not overlap.
// Sorting indexes instead of the starts keeps the results in the caller's order: with starts 40
// and 0 and a count of 20, slice 1 is read first, 20 values are skipped, then slice 0 is read.
QVector<QStringList> parseTextSlices(const QByteArray &bytes, const QVector<int> &firsts, int count,
                                     const QString &fileName, DamageLog *log) {
    QVector<int> order(firsts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return firsts[a] < firsts[b]; });
    QVector<QStringList> slices(firsts.size());
    QStringList lastRead;
    int lastFirst = -1;
    RecordReader r(bytes, fileName, log);
    int at = 0; // values consumed so far
    for (int i : order) {
        // A negative start counts as 0, so it also shares its slice with a start of 0.
        const int first = std::max(0, firsts[i]);
        if (first == lastFirst) { // the same club asked twice
            slices[i] = lastRead;
            continue;
        }
        // Slices that overlap an earlier one start from a fresh reader.
        if (first < at) {
            // The new reader gets no log, because it goes over lines already read and would note
            // their damage a second time. Later slices keep using it and stay silent too.
            r = RecordReader(bytes, fileName, nullptr);
            at = 0;
        }
        r.skip(first - at);
        QStringList values;
        values.reserve(count);
        for (int k = 0; k < count; ++k)
            values.append(r.readText());
        at = first + count;
        slices[i] = values;
        lastRead = values;
        lastFirst = first;
    }
    return slices;
}

TextValues::TextValues(const QByteArray &bytes, const QString &fileName) : m_bytes(bytes), m_file(fileName) {
    DamageLog log;
    RecordReader r(bytes, fileName, &log);
    // m_damageAt is the index of the value whose reading brings the damage to light: -1 when the
    // reader is damaged before any value, 3 when three values read well and the fourth did not. In
    // a sound file it ends as the number of values, the index at which a read would run past the
    // end.
    m_damageAt = r.damaged() ? -1 : 0;
    while (!r.atEnd()) {
        m_values.append(r.readText());
        if (!r.damaged())
            m_damageAt = m_values.size();
    }
    // Past the last value a reader notes the file cut short.
    if (!r.damaged())
        r.readText();
    // Only the first entry is kept, so slices has at most one note to pass on.
    if (!log.isEmpty())
        m_damage = log.entries().first();
}

// The log receives the damage only when these slices would have run into it, not merely because
// the file has some.
QVector<QStringList> TextValues::slices(const QVector<int> &firsts, int count, DamageLog *log) const {
    QVector<int> order(firsts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return firsts[a] < firsts[b]; });
    QVector<QStringList> slices(firsts.size());
    // parseTextSlices reads in order of the starts with the one reader that notes damage, until a
    // slice overlaps the one before it: from there on a reader that notes nothing.
    qsizetype noted = 0, at = 0, lastFirst = -1;
    bool noting = true;
    for (int i : order) {
        const qsizetype first = std::max(0, firsts[i]);
        if (first != lastFirst) {
            // With starts 0, 10 and 40 and a count of 20, noted stops at 20: the start at 10 lies
            // inside the first slice, and noting never comes back on. Damage at value 45 then goes
            // untold, as it does in parseTextSlices.
            noting = noting && first >= at;
            at = first + count;
            if (noting)
                noted = at;
            lastFirst = first;
        }
        // mid returns fewer values, or none, when the slice runs past the end; the padding gives
        // every slice exactly count entries.
        QStringList values = m_values.mid(first, count);
        while (values.size() < count)
            values.append(QString());
        slices[i] = values;
    }
    // The comparison is strict because noted is one past the last value covered: slices ending at
    // 60 do not reach damage at index 60.
    if (log && m_damage && m_damageAt < noted)
        log->add(m_damage->file, m_damage->line, m_damage->what);
    return slices;
}

// Returns exactly count values, none of them blank: a blank or absent one becomes "?", so that the
// values after it keep their position, which is what ties them to a club.
QStringList parseDirectoryFile(const QByteArray &bytes, int count, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    QStringList values;
    values.reserve(count);
    bool noted = false; // one note of ours per file, besides the reader's
    for (int i = 0; i < count; ++i) {
        // Has to be asked before the read, which is what moves the reader past the end.
        const bool missing = r.atEnd(); // the reader notes the short file itself
        QString v = r.readText();
        if (v.trimmed().isEmpty()) {
            noteIf(log, fileName, i + 1, !missing && !noted, u"valeur vide"_s);
            noted = noted || !missing;
            v = u"?"_s;
        }
        values.append(v);
    }
    // Blank lines after the last value are no values; anything else is one line too many.
    bool more = false;
    while (!r.atEnd() && !more)
        more = !r.readText().trimmed().isEmpty();
    noteIf(log, fileName, count + 1, more && !noted, u"lignes en trop"_s);
    return values;
}

QByteArray formatNumbers(const QVector<int> &values) {
    RecordWriter w;
    for (int v : values)
        w.writeNumber(v);
    return w.bytes();
}

QByteArray formatTexts(const QStringList &values) {
    RecordWriter w;
    for (const QString &v : values)
        w.writeText(v);
    return w.bytes();
}

PostponedList parsePostponedList(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    PostponedList list;
    const int announced = r.readNumber();
    // announced keeps the number as stored, so that the last check can tell whether count was cut
    // down. If it was, lines are bound to be left over and the first note already covers them.
    int count = announced;
    if (count > kPostponedCapacity) {
        noteIf(log, fileName, 1, true, u"plus de 20 matchs reportés"_s);
        count = kPostponedCapacity;
    }
    // An entry the end of the file cuts short is dropped and ends the loop; the complete ones
    // before it are kept.
    for (int i = 0; i < count; ++i) {
        PostponedEntry e;
        e.matchDay = r.readNumber();
        e.kind = stored::postponementKind(r.readNumber());
        if (!readMatchLines(r, e))
            break;
        list.entries.append(e);
    }
    // Lines past the announced entries: the count line and the entries disagree.
    noteIf(log, fileName, r.lineNumber(),
           count == announced && int(list.entries.size()) == count && !r.nothingLeft(),
           u"plus de matchs que n'en annonce la ligne 1"_s);
    return list;
}

QByteArray formatPostponedList(const PostponedList &list) {
    RecordWriter w;
    w.writeCounted(list.entries, [&w](const PostponedEntry &e) {
        w.writeNumber(e.matchDay);
        w.writeNumber(stored::number(e.kind));
        writeMatchLines(w, e);
    });
    return w.bytes();
}

AdvancedMarks parseAdvancedMarks(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    AdvancedMarks m;
    m.matchDay = r.readNumber();
    if (m.matchDay < 0 || m.matchDay > kMatchDays) {
        noteIf(log, fileName, 1, true, u"journée inexistante"_s);
        // The flags are not read when their match day does not exist; the caller gets default
        // marks.
        return AdvancedMarks{};
    }
    if (m.matchDay == 0) // the empty form has no fixture lines: read no further
        return m;
    // One note for the file, at the first line found wrong: the screen names files, not lines.
    int badLine = 0;
    for (int &flag : m.flags) {
        const int line = r.lineNumber();
        flag = r.readNumber();
        if (flag != 0 && flag != 1 && badLine == 0)
            badLine = line;
        // Anything other than 0 counts as set: a 7 becomes 1, though its line is remembered for
        // the note.
        flag = flag != 0 ? 1 : 0;
    }
    if (badLine > 0)
        noteIf(log, fileName, badLine, true, u"marque autre que 0 ou 1"_s);
    // A tenth fixture line or more names fixtures a match day does not have.
    else
        noteIf(log, fileName, r.lineNumber(), !r.nothingLeft(), u"plus de 9 matchs"_s);
    return m;
}

// Day 0 gives a file of one line, the short form at which parseAdvancedMarks stops reading.
QByteArray formatAdvancedMarks(const AdvancedMarks &marks) {
    RecordWriter w;
    w.writeNumber(marks.matchDay);
    if (marks.matchDay != 0)
        for (int flag : marks.flags)
            w.writeNumber(flag);
    return w.bytes();
}

PostponedSelection parsePostponedSelection(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    PostponedSelection s;
    int count = r.readNumber();
    // A count of 12 is noted and cut to kFixtures, and the matches after that are not read. A
    // negative count gives an empty selection.
    if (count > kFixtures) {
        noteIf(log, fileName, 1, true, u"plus de 9 matchs choisis"_s);
        count = kFixtures;
    }
    for (int i = 0; i < count; ++i) {
        SelectedMatch m;
        m.matchDay = r.readNumber();
        if (!readMatchLines(r, m))
            break;
        s.matches.append(m);
    }
    return s;
}

QByteArray formatPostponedSelection(const PostponedSelection &selection) {
    RecordWriter w;
    w.writeCounted(selection.matches, [&w](const SelectedMatch &m) {
        w.writeNumber(m.matchDay);
        writeMatchLines(w, m);
    });
    return w.bytes();
}

CorrectionHandover parseCorrectionHandover(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    CorrectionHandover h;
    h.matchDay = r.readText();
    readMatchLines(r, h); // a hand-over cut short keeps what it holds
    return h;
}

// Does not go through writeMatchLines, which would write the goals as numbers.
QByteArray formatCorrectionHandover(const CorrectionHandover &handover) {
    // Every line is text: the values come from the labels of the correction screen.
    RecordWriter w;
    w.writeText(handover.matchDay);
    w.writeText(handover.homeClub);
    w.writeText(QString::number(handover.homeGoals));
    w.writeText(handover.awayClub);
    w.writeText(QString::number(handover.awayGoals));
    return w.bytes();
}

ArchivedTable parseArchivedTable(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    ArchivedTable t;
    t.matchDayCount = r.readNumber();
    t.rows.reserve(kArchiveClubs);
    for (int i = 0; i < kArchiveClubs; ++i)
        t.rows.append(readRow(r));
    return t;
}

// Row figures use the number form here, unlike formatStoredTable, which writes them bare.
QByteArray formatArchivedTable(const ArchivedTable &table) {
    RecordWriter w;
    w.writeNumber(table.matchDayCount);
    for (const ArchivedRow &row : table.rows)
        writeRow(w, row, FigureForm::Number);
    return w.bytes();
}

// The names come first, then kArchiveClubs times kArchiveClubs cells, kept as one flat list in
// file order.
ScoreArchive parseScoreArchive(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    ScoreArchive a;
    for (int i = 0; i < kArchiveClubs; ++i)
        a.clubs.append(r.readText());
    for (int i = 0; i < kArchiveClubs * kArchiveClubs; ++i)
        a.cells.append(r.readText());
    return a;
}

// Nothing in the file separates names from cells, and the parser tells them apart by counting.
// archive.clubs therefore has to hold exactly kArchiveClubs names, or every cell is read back
// shifted.
QByteArray formatScoreArchive(const ScoreArchive &archive) {
    RecordWriter w;
    for (const QString &c : archive.clubs)
        w.writeText(c);
    for (const QString &c : archive.cells)
        w.writeText(c);
    return w.bytes();
}

// Only the last two digits count: 1999 and 99 both give "99", 2000 and 100 both give "00".
QString archiveFileName(const QString &prefix, int startYear2, int endYear2) {
    // Two digits each: seasons ending in 2000 or later keep the form ("CLA99-00", "CLA03-04").
    return prefix + QStringLiteral("%1").arg(startYear2 % 100, 2, 10, QChar(u'0')) + u'-' +
           QStringLiteral("%1").arg(endYear2 % 100, 2, 10, QChar(u'0'));
}

QVector<IntertotoEntry> parseIntertoto(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    QVector<IntertotoEntry> entries;
    const int read = r.readNumber();
    // Checked on the number as read, before the clamp hides it: a 6 is noted, then four clubs are
    // read.
    noteIf(log, fileName, 1, read < 0 || read > 4, u"nombre de clubs hors de 0 à 4"_s);
    const int count = std::clamp(read, 0, 4);
    for (int i = 0; i < count; ++i) {
        IntertotoEntry e;
        e.club = r.readText();
        e.state = stored::intertotoState(r.readNumber());
        entries.append(e);
    }
    return entries;
}

QByteArray formatIntertoto(const QVector<IntertotoEntry> &entries) {
    RecordWriter w;
    w.writeCounted(entries, [&w](const IntertotoEntry &e) {
        w.writeText(e.club);
        w.writeNumber(stored::number(e.state));
    });
    return w.bytes();
}

// Treats the count as parseIntertoto does, with the limit set by the caller: a number outside 0 to
// maxCount is noted, then clamped.
QStringList parseCountedNames(const QByteArray &bytes, int maxCount, const QString &fileName,
                              DamageLog *log) {
    RecordReader r(bytes, fileName, log);
    QStringList names;
    const int read = r.readNumber();
    noteIf(log, fileName, 1, read < 0 || read > maxCount, u"nombre de clubs hors limites"_s);
    const int count = std::clamp(read, 0, maxCount);
    for (int i = 0; i < count; ++i)
        names.append(r.readText());
    return names;
}

// Takes no limit: names beyond the maxCount later given to parseCountedNames would be written but
// not read back.
QByteArray formatCountedNames(const QStringList &names) {
    RecordWriter w;
    w.writeCounted(names, [&w](const QString &n) { w.writeText(n); });
    return w.bytes();
}

} // namespace layout

} // namespace golazium
