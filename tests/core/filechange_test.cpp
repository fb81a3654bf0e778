// One change of several files: at whatever call a kill or a failure comes, the set is old, or new
// once the next start (or the next change) has completed it; never some files old and some new.
#include "store/filechange.h"
#include "store/seasonstore.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::ScriptedFileSystem;
using test::TempSeason;
using Files = QMap<QString, QByteArray>;

// The season's files; staged leftovers of a failed change only with them set (the next start removes them).
Files contentOf(const TempSeason &season, bool withStaged = true) {
    Files out;
    for (const QString &name : season.files())
        if (withStaged || !name.endsWith(QLatin1StringView(kTemporarySuffix)))
            out[name] = season.bytes(name);
    return out;
}

std::string describe(const Files &files) {
    QStringList out;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        out.append(it.key() + u'=' + QString::fromLatin1(it.value().toPercentEncoding()));
    return out.join(u' ').toStdString();
}

const Files kOld{
    {u"CLASSE"_s, " 3 \r\nNANTES\r\n"}, {u"JOUR4"_s, "04 SEPTEMBRE 1997\r\n"}, {u"SESSION"_s, " 3 \r\n"}};
const Files kNew{
    {u"CLASSE"_s, " 4 \r\nMETZ\r\n"}, {u"JOUR4"_s, "04 SEPTEMBRE 1997\r\n 1 \r\n"}, {u"ACTUEL"_s, " 0 \r\n"}};

void prepare(const TempSeason &season) {
    for (auto it = kOld.cbegin(); it != kOld.cend(); ++it)
        season.write(it.key(), it.value());
}

// Replaces CLASSE and JOUR4, creates ACTUEL, removes SESSION.
WriteResult commitTheChange(const SeasonStore &store) {
    FileChange change(store);
    change.replace(u"classe"_s, kNew[u"CLASSE"_s]);
    change.replace(u"JOUR4"_s, kNew[u"JOUR4"_s]);
    change.replace(u"ACTUEL"_s, kNew[u"ACTUEL"_s]);
    change.remove(u"SESSION"_s);
    return change.commit();
}

int callsOfTheChange() {
    TempSeason season;
    prepare(season);
    ScriptedFileSystem counter;
    season.store().setFileSystem(&counter);
    EXPECT_TRUE(commitTheChange(season.store()));
    return counter.calls;
}

TEST(FileChange, ReplacesCreatesAndRemovesAsOneAndLeavesNothingBehind) {
    TempSeason season;
    prepare(season);
    const WriteResult r = commitTheChange(season.store());
    EXPECT_TRUE(r.ok) << writeFailureText(r).toStdString();
    EXPECT_EQ(contentOf(season), kNew);

    // An empty change writes nothing; a name given twice keeps its last content.
    FileChange nothing(season.store());
    EXPECT_TRUE(nothing.commit());
    FileChange twice(season.store());
    twice.replace(u"ACTUEL"_s, " 1 \r\n");
    twice.replace(u"actuel"_s, " 2 \r\n");
    EXPECT_EQ(twice.names(), QStringList{u"ACTUEL"_s});
    EXPECT_TRUE(twice.commit());
    EXPECT_EQ(season.bytes(u"ACTUEL"_s), QByteArray(" 2 \r\n"));
}

TEST(FileChange, AKillAtAnyCallLeavesTheSetOldOrNewAfterTheNextStart) {
    const int total = callsOfTheChange();
    ASSERT_GT(total, 10);
    int old = 0, made = 0;
    for (int n = 1; n <= total; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        TempSeason season;
        prepare(season);
        ScriptedFileSystem dying(ScriptedFileSystem::Mode::Die, n);
        season.store().setFileSystem(&dying);
        EXPECT_THROW(commitTheChange(season.store()), ScriptedFileSystem::Killed);

        const SeasonStore next(season.path());
        EXPECT_TRUE(next.recover());
        const Files after = contentOf(season);
        EXPECT_TRUE(after == kOld || after == kNew) << describe(after);
        (after == kOld ? old : made) += 1;
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

struct FailureMode {
    const char *name;
    ScriptedFileSystem::Mode mode;
};

class FileChangeFailure : public ::testing::TestWithParam<FailureMode> {};

TEST_P(FileChangeFailure, AtAnyCallTheSetStaysOldOrTheFailureSaysTheChangeIsMade) {
    const int total = callsOfTheChange();
    for (int n = 1; n <= total; ++n) {
        TempSeason season;
        prepare(season);
        ScriptedFileSystem failing(GetParam().mode, n, ENOSPC);
        season.store().setFileSystem(&failing);
        const WriteResult r = commitTheChange(season.store());
        const QString lastError = season.store().lastWriteError();
        SCOPED_TRACE("failed call " + std::to_string(n) + ": " + failing.failed.toStdString());
        if (r.applied && GetParam().mode == ScriptedFileSystem::Mode::FailForGood) {
            // While the half-made change cannot be completed, the next one is not made either.
            const WriteResult next = season.store().writeBytes(u"NOTES"_s, "x");
            EXPECT_FALSE(next.ok);
            EXPECT_FALSE(next.applied);
            EXPECT_FALSE(season.exists(u"NOTES"_s));
        }
        season.store().setFileSystem(nullptr);

        if (r.ok) {
            // Only what follows the directory's sync may fail unseen: the files are new and durable by then.
            EXPECT_TRUE(failing.failed.startsWith(u"unlink .golazium-change"_s) ||
                        failing.failed == u"close "_s + QFileInfo(season.path()).fileName());
        } else if (!r.applied) {
            EXPECT_EQ(contentOf(season, false), kOld) << describe(contentOf(season));
            EXPECT_TRUE(writeFailureText(r).contains(u"les fichiers précédents sont conservés"_s));
            EXPECT_TRUE(season.store().recover());
            EXPECT_EQ(contentOf(season), kOld) << describe(contentOf(season));
        }
        if (!r.ok) {
            EXPECT_FALSE(r.file.isEmpty());
            EXPECT_TRUE(writeFailureText(r).contains(r.file));
            EXPECT_TRUE(writeFailureText(r).contains(u"le disque est plein"_s))
                << writeFailureText(r).toStdString();
            EXPECT_TRUE(lastError.startsWith(r.file));
        }
        if (r.ok || r.applied) {
            // The next change, once the disk is sound again, completes the one that was made.
            EXPECT_TRUE(season.store().writeBytes(u"NOTES"_s, "x"));
            Files expected = kNew;
            expected[u"NOTES"_s] = "x";
            EXPECT_EQ(contentOf(season), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Store, FileChangeFailure,
                         ::testing::Values(FailureMode{"once", ScriptedFileSystem::Mode::FailOnce},
                                           FailureMode{"for_good", ScriptedFileSystem::Mode::FailForGood}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(FileChange, AnIntentCutShortIsThrownAwayWithItsStagedFiles) {
    TempSeason season;
    prepare(season);
    season.write(u"CLASSE.77-1-a.golazium-tmp"_s, kNew[u"CLASSE"_s]);
    season.write(u".golazium-change"_s,
                 "GOLAZIUM-CHANGE\r\n 2 \r\nR\r\nCLASSE\r\nCLASSE.77-1-a.golazium-tmp\r\nR\r\n");
    EXPECT_TRUE(season.store().recover());
    EXPECT_EQ(contentOf(season), kOld);

    // Complete, it is carried out, whatever was renamed already.
    season.write(u"JOUR4.77-2-b.golazium-tmp"_s, kNew[u"JOUR4"_s]);
    season.write(u"CLASSE"_s, kNew[u"CLASSE"_s]);
    season.write(u".golazium-change"_s,
                 "GOLAZIUM-CHANGE\r\n3\r\nR\r\nCLASSE\r\nCLASSE.77-2-b.golazium-tmp\r\n"
                 "R\r\nJOUR4\r\nJOUR4.77-2-b.golazium-tmp\r\nD\r\nSESSION\r\nFIN\r\n");
    EXPECT_TRUE(season.store().recover());
    EXPECT_EQ(contentOf(season), (Files{{u"CLASSE"_s, kNew[u"CLASSE"_s]}, {u"JOUR4"_s, kNew[u"JOUR4"_s]}}));

    // A damaged file renamed aside in the change: the copy keeps it, whatever was done already.
    for (const bool asideAlready : {false, true}) {
        TempSeason aside;
        prepare(aside);
        if (asideAlready)
            QFile::rename(aside.filePath(u"CLASSE"_s), aside.filePath(u"CLASSE.endommage-1"_s));
        aside.write(u"CLASSE.77-3-c.golazium-tmp"_s, kNew[u"CLASSE"_s]);
        aside.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n2\r\nM\r\nCLASSE.endommage-1\r\nCLASSE\r\n"
                                           "R\r\nCLASSE\r\nCLASSE.77-3-c.golazium-tmp\r\nFIN\r\n");
        EXPECT_TRUE(aside.store().recover());
        EXPECT_EQ(aside.bytes(u"CLASSE.endommage-1"_s), kOld[u"CLASSE"_s]);
        EXPECT_EQ(aside.bytes(u"CLASSE"_s), kNew[u"CLASSE"_s]);
        // Once done, the same intent again changes nothing.
        aside.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n2\r\nM\r\nCLASSE.endommage-1\r\nCLASSE\r\n"
                                           "R\r\nCLASSE\r\nCLASSE.77-3-c.golazium-tmp\r\nFIN\r\n");
        EXPECT_TRUE(aside.store().recover());
        EXPECT_EQ(aside.bytes(u"CLASSE.endommage-1"_s), kOld[u"CLASSE"_s]);
        EXPECT_EQ(aside.bytes(u"CLASSE"_s), kNew[u"CLASSE"_s]);
    }

    // An intent naming paths outside the directory is not followed.
    season.write(u".golazium-change"_s, "GOLAZIUM-CHANGE\r\n1\r\nD\r\n../CLASSE\r\nFIN\r\n");
    EXPECT_TRUE(season.store().recover());
    EXPECT_FALSE(season.exists(u".golazium-change"_s));
}

TEST(FileChange, SystemReasonsAreFrench) {
    EXPECT_EQ(systemReason(ENOSPC), u"le disque est plein"_s);
    EXPECT_EQ(systemReason(EROFS), u"le disque est en lecture seule"_s);
    EXPECT_TRUE(systemReason(ENOTSUP).startsWith(u"erreur système "_s));
}

} // namespace
} // namespace golazium
