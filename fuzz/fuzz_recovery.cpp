// Leaves a fuzzed set of files in a season's directory (staged files, made markers, intent
// records, links out of the directory, folders and pipes under the store's names) and runs the
// start's recovery over it: it never crashes, never reaches outside the directory, never moves a
// link or a folder or a file that is not the season's, and ends in a state a second start finds
// settled.
#include "store/filechange.h"
#include "store/filesystem.h"
#include "store/seasonstore.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace golazium;

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_recovery: %s\n", what);
        std::abort();
    }
}

// Durability is not under test: the syncs return at once.
class NoSyncs : public FileSystem {
public:
    int sync(int, bool) override { return 0; }
};

struct Entry {
    char kind = 0; // f file, l link, d folder, p pipe
    std::string content;
    bool operator==(const Entry &) const = default;
};
using Snapshot = std::map<std::string, Entry>;

std::string readAll(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    std::string out;
    if (fd < 0)
        return "<unreadable>";
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        out.append(buf, size_t(n));
    ::close(fd);
    return out;
}

Snapshot snapshot(const std::string &dir) {
    Snapshot s;
    const QStringList names =
        QDir(QString::fromStdString(dir))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &n : names) {
        const std::string name = QFile::encodeName(n).toStdString();
        const std::string path = dir + '/' + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        Entry e;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t len = ::readlink(path.c_str(), target, sizeof target);
            e = {'l', std::string(target, size_t(std::max<ssize_t>(len, 0)))};
        } else if (S_ISDIR(st.st_mode)) {
            e = {'d', {}};
        } else if (S_ISFIFO(st.st_mode)) {
            e = {'p', {}};
        } else {
            e = {'f', readAll(path)};
        }
        s[name] = e;
    }
    return s;
}

// A new file only: never through a link, never into a pipe made a moment before.
void writeNew(const std::string &path, const std::string &content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t n = ::write(fd, content.data(), content.size());
    (void)n;
    ::close(fd);
}

bool endsWith(const std::string &s, const char *tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A name of the store's own making: staged, made, the intent.
bool storeName(const std::string &name) {
    return endsWith(name, kTemporarySuffix) || endsWith(name, kMadeSuffix) || name == kIntentName;
}

void removeAll(const std::string &dir) {
    QDir d(QString::fromStdString(dir));
    d.removeRecursively();
    QDir().mkpath(QString::fromStdString(dir));
}

const char *const kBases[] = {"CLASSE", "JOUR1",   "JOUR4",     "SESSION",
                              "ACTUEL", "REPORTE", "notes.txt", "CLASSE.endommage-20261221-080000",
                              "jour4",  "x"};

std::string tagFrom(FuzzedDataProvider &in) {
    if (in.ConsumeBool())
        return std::to_string(in.ConsumeIntegralInRange(1, 99)) + '-' +
               std::to_string(in.ConsumeIntegralInRange(1, 9)) + '-' + (in.ConsumeBool() ? "a" : "1f");
    return in.ConsumeRandomLengthString(10);
}

std::string nameFrom(FuzzedDataProvider &in, std::string *tag = nullptr) {
    std::string base = in.ConsumeBool() ? std::string(kBases[in.ConsumeIntegralInRange<size_t>(0, 9)])
                                        : in.ConsumeRandomLengthString(12);
    const std::string t = tagFrom(in);
    if (tag)
        *tag = t;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return base;
    case 1:
        return base + '.' + t + kTemporarySuffix;
    case 2:
        return base + '.' + t + kMadeSuffix;
    default:
        return in.ConsumeBool() ? std::string(kIntentName) : base + kTemporarySuffix;
    }
}

// An intent record: mostly well formed, so that the recovery behind the parser is reached.
std::string intentFrom(FuzzedDataProvider &in) {
    if (in.ConsumeIntegralInRange(0, 4) == 0)
        return in.ConsumeRandomLengthString(200);
    const int count = in.ConsumeIntegralInRange(0, 4);
    std::string out = "GOLAZIUM-CHANGE\r\n" + std::to_string(in.ConsumeBool() ? count : count + 1) + "\r\n";
    for (int i = 0; i < count; ++i) {
        const int kind = in.ConsumeIntegralInRange(0, 2);
        std::string tag;
        const std::string target = in.ConsumeBool()
                                       ? std::string(kBases[in.ConsumeIntegralInRange<size_t>(0, 9)])
                                       : in.ConsumeRandomLengthString(16);
        out += std::string(kind == 0 ? "R" : kind == 1 ? "D" : "M") + "\r\n";
        if (kind == 2) {
            out += target + ".endommage-1\r\n" + target + "\r\n";
            continue;
        }
        out += target + "\r\n";
        if (kind == 0)
            out += (in.ConsumeBool() ? target + '.' + tagFrom(in) + kTemporarySuffix : nameFrom(in)) + "\r\n";
    }
    if (in.ConsumeBool())
        out += "FIN\r\n";
    return out;
}

std::string g_root;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    char tmpl[] = "/tmp/fuzz_recovery-XXXXXX";
    const char *made = ::mkdtemp(tmpl);
    check(made != nullptr, "no temporary folder");
    g_root = made;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string dir = g_root + "/season";
    const std::string outside = g_root + "/outside";
    removeAll(dir);
    removeAll(outside);
    {
        QFile f(QString::fromStdString(outside + "/foreign"));
        check(f.open(QIODevice::WriteOnly) && f.write("not the season's") == 16, "no foreign file");
    }

    const int count = in.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        const std::string name = nameFrom(in);
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
            name.find('\0') != std::string::npos)
            continue;
        const std::string path = dir + '/' + name;
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: // a link out of the directory, up or absolute, or to nothing
            (void)::symlink(in.ConsumeBool()   ? "../outside/foreign"
                            : in.ConsumeBool() ? (outside + "/foreign").c_str()
                                               : "nowhere",
                            path.c_str());
            break;
        case 1:
            ::mkdir(path.c_str(), 0755);
            break;
        case 2:
            ::mkfifo(path.c_str(), 0644);
            break;
        case 3:
            writeNew(path, intentFrom(in));
            break;
        default:
            writeNew(path, in.ConsumeRandomLengthString(64));
        }
    }
    if (in.ConsumeBool())
        writeNew(dir + '/' + kIntentName, intentFrom(in));

    const Snapshot before = snapshot(dir);
    NoSyncs noSyncs;
    SeasonStore store(QString::fromStdString(dir));
    store.setFileSystem(&noSyncs);
    const WriteResult r = store.recover();
    const Snapshot after = snapshot(dir);

    // Nothing outside was reached.
    const Snapshot out = snapshot(outside);
    check(out.size() == 1 && out.begin()->second == Entry{'f', "not the season's"}, "a file outside changed");
    check(snapshot(g_root).size() == 2, "something made beside the season");

    for (const auto &[name, e] : after) {
        const auto was = before.find(name);
        // A link or a pipe is never moved onto another name, nor a folder.
        if (e.kind != 'f')
            check(was != before.end() && was->second == e, "a link, a pipe or a folder moved");
        // A name that is neither the season's nor the store's own is never written.
        if (!changerecord::seasonFileName(QByteArray::fromStdString(name)) && !storeName(name))
            check(was != before.end() && was->second == e, "a foreign file written");
    }
    for (const auto &[name, e] : before) {
        if (e.kind == 'd')
            check(after.count(name) && after.at(name).kind == 'd', "a folder removed");
        if (!changerecord::seasonFileName(QByteArray::fromStdString(name)) && !storeName(name))
            check(after.count(name) && after.at(name) == e, "a foreign file removed or changed");
    }

    // Settled: a clean start has nothing left to do.
    check(bool(r), "the recovery failed on a directory it can write");
    for (const auto &[name, e] : after) {
        if (e.kind == 'f')
            check(!endsWith(name, kTemporarySuffix), "a staged file left");
        if (e.kind == 'f')
            check(name != kIntentName, "an intent left");
    }
    SeasonStore next(QString::fromStdString(dir));
    next.setFileSystem(&noSyncs);
    check(bool(next.recover()), "the second start failed");
    check(snapshot(dir) == after, "the second start changed the directory");
    return 0;
}
