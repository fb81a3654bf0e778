// The warning of a second start names the program that holds the season: the program's own
// text when it is a copy of the program, the season tool when it is changing the season.
#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

TEST(LockHolder, TheWarningNamesTheProgramThatHoldsTheSeason) {
    const struct {
        QString holder;
        QString text;
    } cases[] = {
        {u"golazium"_s, u"golazium est déjà charger"_s},
        {u"golazium-saison"_s,
         u"La saison est en cours de modification par golazium-saison : golazium pourra être lancé quand il aura fini."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.holder.toStdString());
        QTemporaryDir dir;
        // A live process of that name holds the lock, as the lock file records it (its process
        // id, its name, the host): a program that waits, under the holder's name.
        const QString holder = QDir(dir.path()).filePath(c.holder);
        ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, holder));
        ASSERT_TRUE(QFile::setPermissions(holder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QProcess waiting;
        waiting.start(holder, {u"600"_s});
        ASSERT_TRUE(waiting.waitForStarted());
        const QString path = QDir(dir.path()).filePath(u".golazium.lock"_s);
        QFile record(path);
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(QByteArray::number(waiting.processId()) + '\n' + c.holder.toUtf8() + '\n' +
                     QSysInfo::machineHostName().toUtf8() + '\n');
        record.close();

        QLockFile second(path);
        second.setStaleLockTime(0);
        EXPECT_FALSE(second.tryLock(0)) << "the lock of a live process is not stale";
        EXPECT_EQ(lockHeldText(second, u"golazium"_s), c.text);
        waiting.kill();
        waiting.waitForFinished();
    }
}

} // namespace
} // namespace golazium
