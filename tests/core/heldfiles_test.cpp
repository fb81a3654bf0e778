// Files held between goals: read again whenever they change on disk, however they change.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "store/heldfiles.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Rewrites the file in place, the same size: only its time stamp tells.
void rewriteInPlace(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Dates the file an hour back: only a file left alone for a while is held at all.
void settle(const QString &path) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(HeldFiles, EveryChangeOnDiskIsReadAgain) {
    TempSeason season;
    season.write(u"JOUEURS"_s, "\"AAAA\"\r\n");
    HeldFiles held;
    EXPECT_EQ(held.bytes(season.store(), u"joueurs"_s), QByteArray("\"AAAA\"\r\n"));

    struct Step {
        const char *what;
        std::function<void()> change;
        std::optional<QByteArray> expected;
    };
    const Step steps[] = {
        {"unchanged", [] {}, QByteArray("\"AAAA\"\r\n")},
        {"replaced through the store",
         [&] { ASSERT_TRUE(season.store().writeBytes(u"JOUEURS"_s, "\"BBBB\"\r\n")); },
         QByteArray("\"BBBB\"\r\n")},
        {"rewritten in place, same size",
         [&] { rewriteInPlace(season.filePath(u"JOUEURS"_s), "\"CCCC\"\r\n"); }, QByteArray("\"CCCC\"\r\n")},
        {"grown", [&] { season.write(u"JOUEURS"_s, "\"CCCC\"\r\n\"DDDD\"\r\n"); },
         QByteArray("\"CCCC\"\r\n\"DDDD\"\r\n")},
        {"removed", [&] { QFile::remove(season.filePath(u"JOUEURS"_s)); }, std::nullopt},
        {"back", [&] { season.write(u"JOUEURS"_s, "\"EEEE\"\r\n"); }, QByteArray("\"EEEE\"\r\n")},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        if (QFile::exists(season.filePath(u"JOUEURS"_s))) {
            settle(season.filePath(u"JOUEURS"_s));
            held.bytes(season.store(), u"JOUEURS"_s); // held as it is now
        }
        season.store().damage().clear();
        s.change();
        EXPECT_EQ(held.bytes(season.store(), u"JOUEURS"_s), s.expected);
        // An absent file is told absent at every read, as it is without holding.
        EXPECT_EQ(season.store().damage().isEmpty(), s.expected.has_value());
    }
}

TEST(HeldFiles, TheScorerEntryShowsTheSquadAsItIsOnDiskAtEachGoal) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(u"LANCEMENT"_s, 0);
    settle(season.filePath(u"JOUEURS"_s));
    auto &c = console.controls();
    const auto goal = [&] {
        console.click(u"EQUIPE"_s, 1);
        const QString first = c(ids::console::NOMJOUEUR, 1).caption;
        console.click(u"annulbuteur"_s, 0);
        console.click(u"BUT"_s, 1);
        return first;
    };
    const QString before = goal();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(goal(), before);

    // The first home player renamed by another program, the file rewritten in place.
    const QString path = season.filePath(u"JOUEURS"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    const qsizetype at = bytes.indexOf(before.toLatin1());
    ASSERT_GE(at, 0);
    bytes[at] = bytes[at] == 'Z' ? 'Y' : 'Z';
    rewriteInPlace(path, bytes);
    EXPECT_NE(goal(), before);
}

} // namespace
} // namespace golazium
