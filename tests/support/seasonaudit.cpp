/*
 * Reads a season directory with its own small parser and returns the contradictions found between
 * its files, an empty list when there are none. The match-day files are read first and act as the
 * reference: tables are recounted from their fixtures and compared with those stored in CLASSE,
 * the JOUR files and CLASREP. The lists of postponed matches and the scorers are then checked
 * against the same fixtures, and TOTO against C3. An unreadable CLASSE ends the audit early, since
 * the later checks need its match day.
 */
#include "support/seasonaudit.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QVector>

#include <array>

using namespace Qt::StringLiterals;

namespace golazium::test {

namespace {

// Written from the file layouts alone, on purpose: one value a line, CR LF, blanks around numbers.
QList<QByteArray> linesOf(const QString &dir, const QString &name, bool *found = nullptr) {
    // A missing, unopenable or empty file gives an empty list; found tells only whether the file
    // exists, which lets an empty marker count as present.
    QFile f(QDir(dir).filePath(name));
    if (found)
        *found = f.exists();
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
        l = l.trimmed();
    }
    return lines;
}

int number(const QByteArray &line, bool *ok = nullptr) {
    return line.trimmed().toInt(ok);
}

// Points, played, won, drawn, lost, for, against, difference.
using Figures = std::array<int, 8>;
using Table = QMap<QByteArray, Figures>;

struct Fixture {
    QByteArray home, away;
    int homeGoals = 0, awayGoals = 0;
    int status = 0;
    int kind() const {
        // The first digit decides.
        const QByteArray digits = QByteArray::number(status);
        // Status 21200 is kind 2. Negatives are taken out first, as their text starts with a minus
        // sign, not a digit.
        return status < 0 ? -1 : digits.at(0) - '0';
    }
    // For status 21200, 21200 / 100 = 212 and 212 % 100 = 12: entered after match day 12. played()
    // uses this for kind 2 only.
    int enteredAfter() const { return (status / 100) % 100; }
};

// present is false when the file is missing or too short, and the fixtures are then empty;
// hasTable is true only for a table block that parsed in full.
struct Day {
    bool present = false;
    QVector<Fixture> fixtures;
    bool hasTable = false;
    Table table;
};

// Each of the 18 rows is a club name and its 8 figures, so a table starting at index 46 needs 208
// lines. On a bad figure, out already holds the rows before it: callers must go by the result.
bool readTable(const QList<QByteArray> &lines, qsizetype from, Table &out) {
    if (lines.size() < from + 18 * 9)
        return false;
    for (int r = 0; r < 18; ++r) {
        const qsizetype at = from + r * 9;
        Figures f{};
        for (int i = 0; i < 8; ++i) {
            bool ok = false;
            f[size_t(i)] = number(lines[at + 1 + i], &ok);
            if (!ok)
                return false;
        }
        out.insert(lines[at], f);
    }
    return true;
}

Day readDay(const QString &dir, int n, QStringList &problems) {
    Day day;
    const QString name = u"JOUR"_s + QString::number(n);
    const QList<QByteArray> lines = linesOf(dir, name, &day.present);
    // One opening line, 18 clubs with two lines each and 9 statuses make 46 (1 + 36 + 9); a table
    // block, if there is one, starts at index 46.
    if (lines.size() < 46) {
        problems.append(name + u" is short ("_s + QString::number(lines.size()) + u" lines)"_s);
        day.present = false;
        return day;
    }
    QByteArray clubs[18];
    int goals[18] = {};
    int statuses[9] = {};
    qsizetype at = 1;
    for (int p = 0; p < 18; ++p) {
        clubs[p] = lines[at++];
        goals[p] = number(lines[at++]);
        if (p < 9)
            statuses[p] = number(lines[at++]);
    }
    // The statuses sit after the first nine clubs but belong to the fixtures: the one read with
    // club 3 is that of fixture 3, played by clubs 6 and 7 (all counted from 0).
    for (int k = 0; k < 9; ++k)
        day.fixtures.append(
            Fixture{clubs[2 * k], clubs[2 * k + 1], goals[2 * k], goals[2 * k + 1], statuses[k]});
    if (lines.size() > 46) {
        day.hasTable = readTable(lines, 46, day.table);
        if (!day.hasTable)
            problems.append(name + u" has a broken table block"_s);
    }
    return day;
}

// A 2-1 match gives the home club 3 points, a win, 2 for and 1 against, and the away club a loss,
// 1 for and 2 against. A club not yet in the table starts from a row of zeros, so an unexpected
// name shows up as a difference.
void count(Table &t, const Fixture &f) {
    const auto add = [&t](const QByteArray &club, int own, int other) {
        Figures &r = t[club];
        r[1] += 1;
        r[5] += own;
        r[6] += other;
        r[7] = r[5] - r[6];
        if (own > other) {
            r[0] += 3;
            r[2] += 1;
        } else if (own == other) {
            r[0] += 1;
            r[3] += 1;
        } else {
            r[4] += 1;
        }
    };
    add(f.home, f.homeGoals, f.awayGoals);
    add(f.away, f.awayGoals, f.homeGoals);
}

QString describe(const Table &t, const QByteArray &club) {
    const Figures f = t.value(club);
    QStringList v;
    for (int x : f)
        v.append(QString::number(x));
    return v.join(u' ');
}

// The rows that differ, for the message.
QString difference(const Table &stored, const Table &expected) {
    QStringList out;
    // Clubs of both tables, so a row found on one side only is shown too, with a dash for the
    // other. The sort is needed because unique drops only neighbouring duplicates.
    QList<QByteArray> clubs = stored.keys() + expected.keys();
    std::sort(clubs.begin(), clubs.end());
    clubs.erase(std::unique(clubs.begin(), clubs.end()), clubs.end());
    for (const QByteArray &c : clubs)
        if (!stored.contains(c) || !expected.contains(c) || stored.value(c) != expected.value(c))
            out.append(QString::fromLatin1(c) + u": stored "_s +
                       (stored.contains(c) ? describe(stored, c) : u"-"_s) + u", played "_s +
                       (expected.contains(c) ? describe(expected, c) : u"-"_s));
    return out.join(u"; "_s);
}

} // namespace

QStringList auditSeason(const QString &dir) {
    QStringList problems;
    QVector<Day> days(35);
    for (int n = 1; n <= 34; ++n)
        days[n] = readDay(dir, n, problems);

    const QList<QByteArray> classe = linesOf(dir, u"CLASSE"_s);
    Table standings;
    if (classe.isEmpty() || !readTable(classe, 1, standings)) {
        problems.append(u"CLASSE is short or broken"_s);
        return problems;
    }
    const int m = number(classe[0]);
    if (m < 0 || m > 34) {
        problems.append(u"CLASSE names match day "_s + QString::number(m));
        return problems;
    }

    // The clubs of the season, all at zero: the table before match day 1.
    Table zero;
    for (const Fixture &f : days[1].fixtures) {
        zero.insert(f.home, Figures{});
        zero.insert(f.away, Figures{});
    }
    // What the match-day files say was played up to match day d. A match entered after match
    // day e counts from the table stored then (CLASSE and CLASREP of e); whether the table
    // block of e itself holds it depends on the road that entered it, so both are taken there.
    const auto played = [&](int d, bool dayBlock, QVector<const Fixture *> *either) {
        Table t = zero;
        for (int j = 1; j <= d; ++j)
            for (const Fixture &f : days[j].fixtures) {
                const int kind = f.kind();
                if (kind == 1)
                    continue;
                if (kind == 2) {
                    // A fixture of JOUR4 with status 21200 is left out of the tables of days 4 to
                    // 11 and counted from 12 on; only for the block in JOUR12 is it left open, put
                    // in either instead of being counted.
                    const int e = f.enteredAfter();
                    if (e > d)
                        continue;
                    if (e == d && dayBlock && either) {
                        either->append(&f);
                        continue;
                    }
                }
                count(t, f);
            }
        return t;
    };
    // While a run of the console is under way (its marker SESSION is there) or a match day is
    // left for later (ACTUEL 1), CLASSE and the table of its match day name that day before its
    // launch: they count the days before it, and maybe the matches of it played in advance.
    bool found = false;
    linesOf(dir, u"SESSION"_s, &found);
    const QList<QByteArray> actuel = linesOf(dir, u"ACTUEL"_s);
    const bool running = found || (!actuel.isEmpty() && number(actuel[0]) == 1);
    const auto check = [&](const QString &what, const Table &stored, int d, bool dayBlock) {
        QVector<const Fixture *> either;
        const Table base = played(d, dayBlock, &either);
        // The table is accepted if some choice of the open matches explains it: with two of them,
        // subsets 0 to 3 try neither, the first, the second and both. With none, the single pass
        // compares base itself. The limit of six keeps this to 64 tables.
        if (either.size() <= 6)
            for (int subset = 0; subset < (1 << either.size()); ++subset) {
                Table t = base;
                for (qsizetype i = 0; i < either.size(); ++i)
                    if (subset & (1 << i))
                        count(t, *either[i]);
                if (t == stored)
                    return;
            }
        // Only the latest match day can be in this state. With m = 13, the table may equal that of
        // day 12, or day 12 plus the kind 4 matches of JOUR13, taken all together.
        if (running && d == m && d >= 1) {
            Table before = played(d - 1, false, nullptr);
            if (before == stored)
                return;
            for (const Fixture &f : days[d].fixtures)
                if (f.kind() == 4)
                    count(before, f);
            if (before == stored)
                return;
        }
        // The difference is taken against base, so the open matches are not in the played figures
        // shown.
        problems.append(what + u" does not count what match days 1 to "_s + QString::number(d) +
                        u" say was played: "_s + difference(stored, base));
    };

    check(u"CLASSE"_s, standings, m, false);
    for (int d = 1; d <= m; ++d) {
        const QString name = u"JOUR"_s + QString::number(d);
        if (!days[d].present)
            continue;
        if (!days[d].hasTable)
            problems.append(name + u" has no table though CLASSE says it was played"_s);
        else
            check(name, days[d].table, d, true);
    }
    const QList<QByteArray> clasrep = linesOf(dir, u"CLASREP"_s);
    // A missing or one-line CLASREP is accepted. Otherwise its table must parse whatever its match
    // day, but it is recounted only when that day is m or m - 1.
    if (clasrep.size() > 1) {
        Table t;
        const int r = number(clasrep[0]);
        if (!readTable(clasrep, 1, t))
            problems.append(u"CLASREP is broken"_s);
        else if (r == m || r == m - 1)
            check(u"CLASREP"_s, t, r, false);
    }

    // Postponed fixtures and the lists that hold them, by match day and home club.
    QMap<QPair<int, QByteArray>, int> listed, handedOver;
    // withKind picks both the map to fill and the place of the home club: the second entry of
    // REPORT starts at index 7 with its club at 9, that of REPORTE at 6 with its club at 7.
    const auto readList = [&](const QString &name, int linesPerEntry, bool withKind) {
        QMap<QPair<int, QByteArray>, int> &waiting = withKind ? listed : handedOver;
        const QList<QByteArray> l = linesOf(dir, name);
        if (l.isEmpty())
            return;
        const int n = number(l[0]);
        for (int i = 0; i < n; ++i) {
            const qsizetype at = 1 + qsizetype(i) * linesPerEntry;
            if (l.size() < at + linesPerEntry) {
                problems.append(name + u" is short"_s);
                return;
            }
            const int day = number(l[at]);
            const QByteArray home = l[at + (withKind ? 2 : 1)];
            waiting[{day, home}] += 1;
            bool postponed = false;
            if (day >= 1 && day <= 34)
                for (const Fixture &f : days[day].fixtures)
                    postponed = postponed || (f.home == home && f.kind() == 1);
            if (!postponed)
                problems.append(name + u" holds "_s + QString::fromLatin1(home) + u" of match day "_s +
                                QString::number(day) + u", which is not postponed in its file"_s);
        }
    };
    readList(u"REPORT"_s, 6, true);
    readList(u"REPORTE"_s, 5, false);
    // One day past m is included, as the next match day may have matches postponed before its
    // launch.
    for (int d = 1; d <= std::min(m + 1, 34); ++d)
        for (const Fixture &f : days[d].fixtures) {
            if (f.kind() != 1)
                continue;
            // A match of the hand-over to REPJOUR may be back in the list already (postponed
            // again there): the finish, or the next start, drops the hand-over.
            const int inList = listed.value({d, f.home});
            const int inHandOver = handedOver.value({d, f.home});
            // One entry in each list passes; two in the same list, or none in either, is a
            // problem.
            if (inList > 1 || inHandOver > 1 || inList + inHandOver == 0)
                problems.append(u"JOUR"_s + QString::number(d) + u": the postponed match of "_s +
                                QString::fromLatin1(f.home) + u" is waiting "_s + QString::number(inList) +
                                u" times in REPORT, "_s + QString::number(inHandOver) + u" in REPORTE"_s);
        }

    // Intertoto: a qualified club is in C3 once, an undecided or eliminated one not at all.
    const QList<QByteArray> toto = linesOf(dir, u"TOTO"_s);
    const QList<QByteArray> c3 = linesOf(dir, u"C3"_s);
    if (!toto.isEmpty() && !c3.isEmpty()) {
        const QList<QByteArray> uefa = c3.mid(1, number(c3[0]));
        for (int i = 0; i < number(toto[0]) && toto.size() >= 3 + 2 * i; ++i) {
            const QByteArray club = toto[1 + 2 * i];
            const int state = number(toto[2 + 2 * i]);
            const auto inC3 = uefa.count(club);
            if (inC3 != (state == 1 ? 1 : 0))
                problems.append(u"TOTO says "_s + QString::fromLatin1(club) + u" is "_s +
                                (state == 1 ? u"qualified"_s : u"not qualified"_s) + u", C3 holds it "_s +
                                QString::number(inC3) + u" times"_s);
        }
    }
    // BUTEURS: never a scorer for a goal the match-day file does not count.
    bool scorersFound = false;
    const QList<QByteArray> scorers = linesOf(dir, u"BUTEURS"_s, &scorersFound);
    if (scorersFound) {
        // An existing file with no lines gives -1 and is reported as broken, while a missing
        // BUTEURS is accepted.
        const int records = scorers.isEmpty() ? -1 : number(scorers[0]);
        if (records < 0 || scorers.size() < 1 + 8 * qsizetype(records)) {
            problems.append(u"BUTEURS is short or broken"_s);
        } else {
            QMap<std::array<int, 3>, int> counted;
            for (int i = 0; i < records; ++i)
                ++counted[{number(scorers[1 + 8 * i]), number(scorers[2 + 8 * i]),
                           number(scorers[3 + 8 * i])}];
            for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
                const auto [d, k, side] = it.key();
                const bool known = d >= 1 && d <= 34 && k >= 1 && k <= 9 && (side == 1 || side == 2) &&
                                   days[d].fixtures.size() == 9;
                // A key that names no fixture allows 0 goals, so a single scorer there is
                // reported. Fewer scorers than goals passes: for 3 goals, 2 scorers are accepted
                // and 4 are not. The size test in known keeps the index valid when the match-day
                // file was short and left no fixtures.
                const int goals = !known      ? 0
                                  : side == 1 ? days[d].fixtures[k - 1].homeGoals
                                              : days[d].fixtures[k - 1].awayGoals;
                if (it.value() > goals)
                    problems.append(u"BUTEURS holds "_s + QString::number(it.value()) + u" scorers for "_s +
                                    QString::number(goals) + u" goals of JOUR"_s + QString::number(d) +
                                    u" fixture "_s + QString::number(k) + u" side "_s +
                                    QString::number(side));
            }
        }
    }
    return problems;
}

} // namespace golazium::test
