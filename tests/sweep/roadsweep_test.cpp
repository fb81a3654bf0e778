// Every road that writes, cut short at each call the store makes through its FileSystem: killed
// before the call, or the call failing with the system's error. After each cut, once the next
// start has recovered the store: every file of the road's change is old or every one is new,
// the independent reader finds every table, list and cup file in agreement with the match-day
// files, a failure was told with the system's reason (and never as nothing changed when the change
// was made), and the start of the console changes no result beyond what a start on the uncut
// season does, and shows no box of damage or failure.
// GOLAZIUM_SWEEP_POINTS caps the calls swept per road (spread over the road; 0: every call; unset:
// every call but on the longest roads, which keep the road's own cap).
// GOLAZIUM_SWEEP_KNOWN=1 runs the roads listed below as known to fail.
#include "console/consolemodel.h"
#include "store/filechange.h"
#include "support/postponedroad.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonaudit.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::Action;
using test::FakeServices;
using test::Files;
using test::Road;
using test::ScriptedFileSystem;
using test::TempSeason;

// Roads that today's code does not carry through a cut, with the fault each shows (a road, or
// "road/kill", "road/failure"). The sweep still runs them with GOLAZIUM_SWEEP_KNOWN=1; a road
// leaves this list once its fault is mended.
const QMap<QString, QString> &knownFaults() {
    static const QMap<QString, QString> faults;
    return faults;
}

// What a failing call of each kind says: a full disk while writing, the disk's error otherwise.
int errorFor(const QString &call) {
    const bool staging = call.startsWith(u"open "_s) && call.endsWith(QLatin1StringView(kTemporarySuffix));
    return call.startsWith(u"write "_s) || staging ? ENOSPC : EIO;
}

using test::describe;
using test::same;

// Files that may be left either way: the run's marker (a start settles it), the lock, and the
// hand-over of a correction, which a stopped correction leaves harmless (the next one replaces it).
bool ownBookkeeping(const QString &name) {
    return name == u"SESSION"_s || name == u"MODIFREP"_s || name.startsWith(u'.');
}

// Whether call n (from 1) belongs to a change of the correction's hand-over alone: the calls from
// the opening of the directory that begins its change to the next one name no other file. Its
// failure leaves a harmless file and no result changed: the program need not tell it.
bool handOverChange(const QStringList &log, int n, const QString &dir) {
    const QString opening = u"open "_s + dir;
    int from = n - 1;
    while (from > 0 && log[from] != opening)
        --from;
    if (log.value(from) != opening)
        return false;
    for (int i = from + 1; i < int(log.size()) && log[i] != opening; ++i)
        for (const QString &word : log[i].split(u' ').mid(1))
            if (word != dir && word.section(u'.', 0, 0) != u"MODIFREP"_s)
                return false;
    return true;
}

struct Start {
    QStringList changed; // files whose results changed: anything but the start's own save
    QStringList boxes;   // boxes of damage or failure
};

// What a file holds of results: a match-day file without its table block (the start's save
// rewrites the table of its day, the figures' form too), CLASSE not at all; every other file whole.
QByteArray results(const QString &name, const QByteArray &bytes) {
    if (name == u"CLASSE"_s)
        return {};
    if (name.startsWith(u"JOUR"_s)) {
        QList<QByteArray> lines = bytes.split('\n');
        QByteArray out;
        for (qsizetype i = 0; i < std::min<qsizetype>(46, lines.size()); ++i)
            out += lines[i].trimmed() + '\n';
        return out;
    }
    return bytes;
}

bool damageOrFailure(const QString &text) {
    for (const QString &word :
         {u"endommag"_s, u"L'enregistrement"_s, u"Le dossier des données"_s, u"n'a pas pu"_s, u"a échoué"_s})
        if (text.contains(word))
            return true;
    return false;
}

// The next start of the console on the directory as a cut left it, after the store's recovery:
// it may save its match day again (CLASSE, the table of that day), nothing more.
Start nextStart(const QString &dir) {
    ScriptedFileSystem quick;
    SeasonStore store(dir);
    store.setFileSystem(&quick);
    const Files before = test::everything(dir);
    FakeServices services;
    {
        ConsoleModel console(store, services);
        console.start();
    }
    const Files after = test::everything(dir);
    Start s;
    for (const QString &f : test::changedFiles(before, after))
        if (!ownBookkeeping(f) && results(f, before.value(f)) != results(f, after.value(f)))
            s.changed.append(f);
    for (const QString &t : services.messageTexts())
        if (damageOrFailure(t))
            s.boxes.append(t);
    for (const QString &p : test::auditSeason(dir))
        s.changed.append(u"after the start: "_s + p);
    return s;
}

std::string joined(const QStringList &l) {
    return l.join(u" | "_s).toStdString();
}

class RoadSweep : public ::testing::TestWithParam<Road> {
protected:
    enum class Cut { Kill, Failure };

    void sweep(Cut cut);

    // The reference run: the files before and after the action, and its calls.
    bool reference();
    // One copy of the starting season, prepared up to the action.
    std::unique_ptr<TempSeason> prepared(FakeServices &services, Action &act);

    Files m_start, m_before, m_after;
    QStringList m_change;  // files of the change under test
    QStringList m_touched; // files the action changes
    QStringList m_log;
    QStringList m_startMay; // files a start on the season before or after the road changes
    QString m_directory;    // the name of the reference run's directory, as its log has it
    int m_changeEnds = 0;   // the calls of the change under test: up to this one
    ScriptedFileSystem m_quick;
};

std::unique_ptr<TempSeason> RoadSweep::prepared(FakeServices &services, Action &act) {
    auto season = std::make_unique<TempSeason>();
    test::restore(*season, m_start);
    season->store().setFileSystem(&m_quick);
    act = GetParam().prepare(*season, services);
    services.clear();
    return season;
}

bool RoadSweep::reference() {
    {
        TempSeason built = TempSeason::shipped();
        built.store().setFileSystem(&m_quick);
        GetParam().build(built);
        built.store().setFileSystem(nullptr);
        if (HasFatalFailure())
            return false;
        m_start = test::everything(built);
    }
    FakeServices services;
    Action act;
    auto season = prepared(services, act);
    if (HasFailure())
        return false;
    m_before = test::everything(*season);
    ScriptedFileSystem counter;
    season->store().setFileSystem(&counter);
    act();
    season->store().setFileSystem(&m_quick);
    act = nullptr;
    m_after = test::everything(*season);
    m_log = counter.log;
    m_directory = QFileInfo(season->path()).fileName();
    m_change = test::changedFiles(m_before, m_after);
    m_change.removeIf([](const QString &f) { return f == u"MODIFREP"_s; });
    for (const QString &t : services.messageTexts())
        EXPECT_FALSE(t.contains(u"L'enregistrement"_s))
            << "the road fails on a sound disk: " << t.toStdString();
    EXPECT_FALSE(m_change.isEmpty()) << "the road writes nothing";
    EXPECT_GT(m_log.size(), 0);
    // The road itself starts and ends sound.
    for (const QString &p : test::auditSeason(season->path()))
        ADD_FAILURE() << "after the road: " << p.toStdString();
    TempSeason old;
    test::restore(old, m_before);
    for (const QString &p : test::auditSeason(old.path()))
        ADD_FAILURE() << "before the road: " << p.toStdString();
    // What a start does on the season before and after the road (a run left dead is settled as
    // its quit would): the most a start after a cut may do.
    for (const QString &state : {u"after"_s, u"before"_s}) {
        TempSeason copy;
        test::restore(copy, state == u"after"_s ? m_after : m_before);
        const Start s = nextStart(copy.path());
        for (const QString &f : s.changed)
            if (f.startsWith(u"after the start"_s))
                ADD_FAILURE() << state.toStdString() << " the road, " << f.toStdString();
            else
                m_startMay.append(f);
        EXPECT_TRUE(s.boxes.isEmpty())
            << "a start " << state.toStdString() << " the road shows a box: " << joined(s.boxes);
    }
    // The action goes on after the change under test: the calls of that change end where the
    // next change opens the directory.
    m_changeEnds = int(m_log.size());
    m_touched = m_change;
    if (!GetParam().change.isEmpty()) {
        m_change = GetParam().change;
        for (const QString &f : std::as_const(m_change))
            EXPECT_TRUE(m_touched.contains(f)) << f.toStdString() << " is not changed by the road";
        int last = -1;
        for (int i = 0; i < int(m_log.size()); ++i)
            for (const QString &f : std::as_const(m_change))
                if (m_log[i].split(u' ').contains(f))
                    last = i;
        while (last >= 0 && last + 1 < int(m_log.size()) && m_log[last + 1] != u"open "_s + m_directory)
            ++last;
        m_changeEnds = last + 1;
    }
    return !HasFailure();
}

bool toldReason(const QStringList &boxes, int error) {
    const QString reason = error == ENOSPC ? u"le disque est plein"_s : u"erreur d'entrée-sortie du disque"_s;
    for (const QString &t : boxes)
        if (t.contains(reason))
            return true;
    return false;
}

bool toldNothingChanged(const QStringList &boxes) {
    for (const QString &t : boxes)
        for (const QString &claim : {u"Aucun fichier n'a été modifié"_s, u"n'est pas faite"_s,
                                     u"restés tels qu'ils étaient"_s, u"Rien n'a été modifié"_s})
            if (t.contains(claim))
                return true;
    return false;
}

void RoadSweep::sweep(Cut cut) {
    const QString name = QString::fromLatin1(GetParam().name);
    const QString key = name + (cut == Cut::Kill ? u"/kill"_s : u"/failure"_s);
    const bool runKnown = std::getenv("GOLAZIUM_SWEEP_KNOWN") != nullptr;
    for (const QString &k : {name, key})
        if (knownFaults().contains(k) && !runKnown)
            GTEST_SKIP() << "known fault: " << knownFaults().value(k).toStdString();

    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(reference());
    const QVector<int> points = test::sweepPoints(int(m_log.size()), GetParam().normalPoints);
    int asOld = 0, asNew = 0, swept = 0;
    for (const int n : points) {
        const QString call = m_log.value(n - 1);
        SCOPED_TRACE((cut == Cut::Kill ? "killed before call " : "call failing: ") + std::to_string(n) +
                     " of " + std::to_string(m_log.size()) + " (" + call.toStdString() + ")");
        FakeServices services;
        Action act;
        auto season = prepared(services, act);
        ASSERT_EQ(test::changedFiles(m_before, test::everything(*season)), QStringList{})
            << "the steps before the action differ from run to run";
        if (cut == Cut::Kill) {
            test::DyingFileSystem dying(n);
            season->store().setFileSystem(&dying);
            EXPECT_THROW(act(), ScriptedFileSystem::Killed);
            // A dead program writes nothing more: its screens go with every call refused, and
            // what they still hold open is let go with them.
            dying.mode = ScriptedFileSystem::Mode::FailForGood;
            dying.n = 0;
            act = nullptr;
        } else {
            ScriptedFileSystem failing(ScriptedFileSystem::Mode::FailOnce, n, errorFor(call));
            season->store().setFileSystem(&failing);
            act();
            season->store().setFileSystem(&m_quick);
            act = nullptr;
        }
        season->store().setFileSystem(nullptr);
        const QStringList boxes = services.messageTexts();

        // The next start's recovery.
        const SeasonStore next(season->path());
        ASSERT_TRUE(next.recover()) << next.lastWriteError().toStdString();
        const Files now = test::everything(*season);
        bool allOld = true, allNew = true;
        for (const QString &f : std::as_const(m_change)) {
            allOld = allOld && same(now, m_before, f);
            allNew = allNew && same(now, m_after, f);
        }
        EXPECT_TRUE(allOld || allNew)
            << "half changed, " << joined(boxes) << ": " << describe(m_change, now, m_before, m_after);
        (allOld ? asOld : asNew) += 1;
        for (const QString &f : test::changedFiles(m_before, now))
            EXPECT_TRUE(m_touched.contains(f) || ownBookkeeping(f))
                << f.toStdString() << " changed or left behind";

        for (const QString &p : test::auditSeason(season->path()))
            ADD_FAILURE() << p.toStdString();
        if (HasFailure())
            return;

        if (cut == Cut::Failure) {
            const bool bookkeeping = call.startsWith(u"unlink "_s + QString::fromLatin1(kIntentName)) ||
                                     call == u"close "_s + m_directory ||
                                     handOverChange(m_log, n, m_directory);
            if (!(allNew && bookkeeping)) {
                EXPECT_TRUE(toldReason(boxes, errorFor(call)))
                    << "the failure is not told: " << joined(boxes);
            }
            // Past the change under test, a failure is the action's own later step's to tell.
            if (allNew && !allOld && n <= m_changeEnds) {
                EXPECT_FALSE(toldNothingChanged(boxes))
                    << "told as nothing changed, yet made: " << boxes.join(u" | "_s).toStdString();
            }
        }

        Start s = nextStart(season->path());
        s.changed.removeIf([this](const QString &f) { return m_startMay.contains(f); });
        EXPECT_TRUE(s.changed.isEmpty()) << "the next start changes files: " << joined(s.changed);
        EXPECT_TRUE(s.boxes.isEmpty()) << "the next start shows a box: " << joined(s.boxes);
        if (HasFatalFailure())
            return;
        ++swept;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty("calls", int(m_log.size()));
    RecordProperty("swept", swept);
    RecordProperty("as_before", asOld);
    RecordProperty("as_after", asNew);
    std::printf("%s: %lld of %lld calls swept, %d as before, %d as after, %.1f s\n",
                key.toLatin1().constData(), qlonglong(swept), qlonglong(m_log.size()), asOld, asNew, seconds);
}

TEST_P(RoadSweep, AKillBeforeAnyCallLeavesASoundSeason) {
    sweep(Cut::Kill);
}

TEST_P(RoadSweep, AnyCallFailingLeavesASoundSeasonAndIsTold) {
    sweep(Cut::Failure);
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadSweep,
                         ::testing::ValuesIn(test::writingRoads().begin(), test::writingRoads().end()),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace golazium
