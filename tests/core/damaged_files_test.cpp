// Damaged files: every file the console reads, damaged every way a disk or a hand can damage it,
// through a start, a launch, a goal with its scorer entry and a quit. No crash, the file named,
// nothing damaged overwritten without its bytes kept beside it. Then CLASSE rebuilt from the
// match days, and club lists that disagree.
#include "console/consolemodel.h"
#include "store/filesystem.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::string_literals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

struct Damaging {
    const char *name;
    // The damaged bytes from the sound ones; nullopt: the file is taken away.
    std::function<std::optional<QByteArray>(const QByteArray &)> damage;
    bool directory = false; // a directory in the file's place
};

const Damaging kDamages[] = {
    {"missing", [](const QByteArray &) { return std::nullopt; }},
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"cut mid-line", [](const QByteArray &b) { return b.left(std::max<qsizetype>(1, b.size() / 2 - 1)); }},
    {"NUL bytes", [](const QByteArray &b) { return QByteArray(4, '\0') + b.mid(4); }},
    {"undefined bytes", [](const QByteArray &b) { return b.left(2) + "\x81\x8D" + b.mid(2); }},
    {"binary noise",
     [](const QByteArray &) {
         QByteArray noise(1 << 18, '\0');
         QRandomGenerator random(97);
         for (char &c : noise)
             c = char(random.generate() & 0xff);
         return noise;
     }},
    {"a directory", [](const QByteArray &) { return std::nullopt; }, true},
};

const char *const kFiles[] = {"VERSION", "SAISON", "BUTWAV",  "AVANCE",  "CLASSE",
                              "JOUR1",   "REPORT", "EQUIPES", "JOUEURS", "ENTRAINE"};

QStringList keptCopiesOf(const TempSeason &season, const QString &file) {
    return QDir(season.path()).entryList({file + u".endommage-*"_s}, QDir::Files);
}

// A start, a launch, a goal on place 1 with its scorer entry, a quit.
void evening(TempSeason &season, FakeServices &services) {
    ConsoleModel console(season.store(), services);
    console.start();
    if (console.programEnds())
        return;
    console.click(u"LANCEMENT"_s, 0);
    console.click(u"EQUIPE"_s, 1);
    if (console.parts().scorer.isOpen())
        console.click(u"annulbuteur"_s, 0);
    EXPECT_EQ(console.context().table.lines.size(), kClubs);
    for (const TableLine &l : console.context().table.lines)
        EXPECT_TRUE(l.current.points >= 0 && l.current.played >= 0 && l.current.drawn >= 0 &&
                    l.current.won >= 0 && l.current.lost >= 0)
            << l.current.club.toStdString();
    services.answers = {Answer::Ok};
    console.click(u"QUIT"_s, 0);
}

TEST(DamagedFileMatrix, NoCrashTheFileNamedAndNothingOverwrittenWithoutItsBytesKept) {
    int cases = 0;
    for (const char *fileName : kFiles)
        for (const Damaging &d : kDamages) {
            const QString file = QString::fromLatin1(fileName);
            SCOPED_TRACE(file.toStdString() + ", " + d.name);
            TempSeason season = TempSeason::shipped();
            const auto damaged = d.damage(season.bytes(file));
            QFile::remove(season.filePath(file));
            if (d.directory)
                ASSERT_TRUE(QDir(season.path()).mkpath(file + u"/inside"_s));
            else if (damaged)
                season.write(file, *damaged);

            FakeServices services;
            evening(season, services);
            ++cases;

            const QString told = services.messageTexts().join(u'\n');
            // A one-line text cut short is still a text: nothing tells it from a shorter one.
            const bool undetectable =
                (file == u"VERSION"_s || file == u"SAISON"_s) && d.name == "cut mid-line"s;
            if (!undetectable) {
                EXPECT_TRUE(told.contains(file)) << told.toStdString();
            }
            // Overwritten: its damaged bytes are beside it, and the user was told where.
            if (damaged && season.bytes(file) != *damaged) {
                const QStringList copies = keptCopiesOf(season, file);
                ASSERT_EQ(copies.size(), 1) << "overwritten without its bytes kept";
                EXPECT_EQ(season.bytes(copies[0]), *damaged);
                EXPECT_TRUE(told.contains(copies[0])) << told.toStdString();
            }
        }
    RecordProperty("cases", cases);
}

// Refuses every read of one file (the inode it had when made unreadable), whoever runs the test:
// the mode bits alone do not stop root.
class UnreadableInode : public FileSystem {
public:
    explicit UnreadableInode(const QString &path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        m_dev = st.st_dev;
        m_ino = st.st_ino;
    }
    int openForReading(const char *path) override {
        const int fd = FileSystem::openForReading(path);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == m_dev && st.st_ino == m_ino) {
            ::close(fd);
            errno = EACCES;
            return -1;
        }
        return fd;
    }
    int link(const char *from, const char *to) override {
        if (linkRefused) {
            errno = EPERM;
            return -1;
        }
        return FileSystem::link(from, to);
    }
    bool linkRefused = false; // a file system without second names

private:
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

// A file that cannot be read keeps its bytes beside it before a new one takes its name: the
// stored table, which the start-up rebuilds, and the current match day, which the first save
// rewrites, on a file system with second names (links) and without. Each holds bytes of its own
// (cut to half), so a new file put in place before the old one is kept would show in the copy.
TEST(DamagedFileMatrix, AnUnreadableFileIsRenamedAsideBeforeItIsReplaced) {
    for (const auto &[file, linkRefused] :
         {std::pair{u"CLASSE"_s, false}, {u"JOUR1"_s, false}, {u"CLASSE"_s, true}, {u"JOUR1"_s, true}}) {
        SCOPED_TRACE(file.toStdString() + (linkRefused ? ", no links" : ""));
        TempSeason season = TempSeason::shipped();
        const QByteArray sound = season.bytes(file);
        const QByteArray damaged = sound.left(sound.size() / 2);
        season.write(file, damaged);
        ASSERT_NE(damaged, sound);
        QFile::setPermissions(season.filePath(file), QFileDevice::Permissions());
        UnreadableInode unreadable(season.filePath(file));
        unreadable.linkRefused = linkRefused;
        season.store().setFileSystem(&unreadable);
        FakeServices services;
        evening(season, services);
        season.store().setFileSystem(nullptr);

        const QStringList copies = keptCopiesOf(season, file);
        ASSERT_EQ(copies.size(), 1);
        QFile::setPermissions(season.filePath(copies[0]), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(season.bytes(copies[0]), damaged);
        ASSERT_TRUE(season.exists(file));
        EXPECT_NE(season.bytes(file), damaged);
        EXPECT_TRUE(services.messageTexts().join(u'\n').contains(copies[0]))
            << services.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(season.season().readStandings().rows.size(), kClubs);
        EXPECT_EQ(season.season().readMatchDay(1).fixtures.size(), kFixtures);
    }
}

// Match days 1 to n played, one goal each, quit after each.
void playDays(TempSeason &season, int n) {
    for (int d = 1; d <= n; ++d) {
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        console.click(u"LANCEMENT"_s, 0);
        console.click(u"EQUIPE"_s, 2 * d - 1);
        if (console.parts().scorer.isOpen())
            console.click(u"annulbuteur"_s, 0);
        services.answers = {Answer::Ok};
        console.click(u"QUIT"_s, 0);
        ASSERT_TRUE(console.programEnds());
    }
}

struct Opened {
    int day = 0;
    QStringList told;
    QVector<TableLine> lines;
};

Opened startOn(TempSeason &season) {
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    return {console.context().state.dayNumber, services.messageTexts(), console.context().table.lines};
}

TEST(DamagedStandings, CLASSEIsRebuiltFromTheMatchDaysAndItsBytesKept) {
    const struct {
        const char *what;
        std::function<QByteArray(const QByteArray &)> damage;
    } cases[] = {
        {"line 1 unreadable", [](const QByteArray &b) { return "X3\r\n" + b.mid(b.indexOf('\n') + 1); }},
        {"cut mid-line", [](const QByteArray &b) { return b.left(b.size() / 2 + 3); }},
        {"one goal behind its match day",
         [](const QByteArray &b) {
             QByteArray out = b;
             const qsizetype first = out.indexOf("\r\n") + 2; // the first club's row: its points
             const qsizetype points = out.indexOf("\r\n", first) + 2;
             out[points] = out[points] == '9' ? '8' : char(out[points] + 1);
             return out;
         }},
        {"twenty clubs",
         [](const QByteArray &b) { return b + "MONACO\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"; }},
    };
    TempSeason played = TempSeason::shipped();
    playDays(played, 3);
    const QByteArray sound = played.bytes(u"CLASSE"_s);
    ASSERT_EQ(startOn(played).day, 4);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempSeason season = TempSeason::shipped();
        playDays(season, 3);
        const QByteArray jour3 = season.bytes(u"JOUR3"_s);
        const QByteArray damaged = c.damage(sound);
        season.write(u"CLASSE"_s, damaged);

        const Opened opened = startOn(season);
        EXPECT_EQ(opened.day, 4) << "the three played days stay played";
        ASSERT_EQ(opened.told.size(), 1);
        EXPECT_TRUE(opened.told[0].contains(u"CLASSE"_s));
        EXPECT_TRUE(opened.told[0].contains(u"reconstruit"_s)) << opened.told[0].toStdString();
        const QStringList copies = keptCopiesOf(season, u"CLASSE"_s);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(season.bytes(copies[0]), damaged);
        EXPECT_EQ(season.bytes(u"JOUR3"_s), jour3) << "the match days are what CLASSE is rebuilt from";
        // CLASSE as it was before the damage, up to the start-up's own save of match day 4.
        const StoredTable rebuilt = season.season().readStandings();
        EXPECT_EQ(rebuilt.rows.size(), kClubs);
        const StoredTable before = layout::parseStoredTable(sound, u"CLASSE"_s, nullptr);
        for (const StandingsRow &row : before.rows) {
            const auto it = std::find_if(rebuilt.rows.cbegin(), rebuilt.rows.cend(),
                                         [&](const StandingsRow &r) { return r.club == row.club; });
            ASSERT_NE(it, rebuilt.rows.cend()) << row.club.toStdString();
            EXPECT_EQ(*it, row);
        }
        // Told once: the next start has nothing to say.
        EXPECT_TRUE(startOn(season).told.isEmpty());
    }
}

TEST(DamagedStandings, ClubListsThatDisagreeAreToldAndNoFigureGoesNegative) {
    const struct {
        const char *what;
        QString from, to; // in JOUR1, the club from becomes to
        QStringList named;
        QByteArray appended; // after JOUR1's table
    } cases[] = {
        {"a club absent from CLASSE", u"LENS"_s, u"GUINGAMP B"_s, {u"GUINGAMP B"_s, u"LENS"_s}, {}},
        {"a club twice", u"LENS"_s, u"METZ"_s, {u"METZ"_s, u"LENS"_s}, {}},
        {"a table of 20 rows",
         {},
         {},
         {},
         "NIMES\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
         "RED STAR\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempSeason season = TempSeason::shipped();
        QByteArray jour1 = season.bytes(u"JOUR1"_s);
        if (!c.from.isEmpty()) {
            ASSERT_TRUE(jour1.contains(c.from.toLatin1() + "\r\n"))
                << "the shipped JOUR1 names " << c.from.toStdString();
            jour1.replace(c.from.toLatin1() + "\r\n", c.to.toLatin1() + "\r\n");
        }
        jour1 += c.appended;
        season.write(u"JOUR1"_s, jour1);

        FakeServices services;
        evening(season, services);
        const QString told = services.messageTexts().join(u'\n');
        EXPECT_TRUE(told.contains(u"JOUR1"_s)) << told.toStdString();
        for (const QString &n : c.named)
            EXPECT_TRUE(told.contains(n)) << n.toStdString() << " in " << told.toStdString();
        const StoredTable after = season.season().readStandings();
        EXPECT_EQ(after.rows.size(), kClubs) << "every club keeps its row";
        for (const StandingsRow &r : after.rows)
            EXPECT_TRUE(r.points >= 0 && r.played >= 0 && r.drawn >= 0 && r.won >= 0 && r.lost >= 0)
                << r.club.toStdString();
        ASSERT_EQ(keptCopiesOf(season, u"JOUR1"_s).size(), 1);
        EXPECT_EQ(season.bytes(keptCopiesOf(season, u"JOUR1"_s)[0]), jour1);
    }
}

} // namespace
} // namespace golazium
