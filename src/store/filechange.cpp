#include "store/filechange.h"

#include "store/seasonchange.h"

#include "store/filesystem.h"
#include "store/record.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {

using changerecord::formatIntent;
using changerecord::IntentEntry;
using changerecord::parseIntent;

namespace {

const QByteArray kIntentHeader = "GOLAZIUM-CHANGE";
const QByteArray kIntentEnd = "FIN";

bool writeAll(FileSystem &fs, int fd, const QByteArray &bytes) {
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = fs.write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Names every staged file of one change: a made file finds its partners by it, so it must not
// repeat, not even across runs that got the same process number.
QByteArray uniqueTag() {
    static quint32 counter = 0;
    return QByteArray::number(::getpid()) + '-' + QByteArray::number(++counter) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

WriteResult failure(const QString &file, int error, bool applied = false, bool directory = false) {
    WriteResult r;
    r.ok = false;
    r.error = systemReason(error);
    r.file = file;
    r.applied = applied;
    r.directory = directory;
    return r;
}

// Makes the folder's renames durable; a failure comes once files may already stand renamed.
WriteResult syncFolder(FileSystem &fs, const QString &dir) {
    const int dfd = fs.open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return failure(dir, errno, true, true);
    const bool synced = fs.sync(dfd, true) == 0;
    const int err = errno;
    fs.close(dfd);
    if (!synced)
        return failure(dir, err, true, true);
    return {};
}

// The copy a damaged file's bytes go to before it is first overwritten; empty when there is
// nothing to keep (no such file, or not a readable file).
QString copyNameFor(const SeasonStore &store, const QString &name) {
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString copy = name + u".endommage-"_s + stamp;
    for (int k = 2; QFileInfo::exists(store.directory() + u'/' + copy); ++k)
        copy = name + u".endommage-"_s + stamp + u'-' + QString::number(k);
    return copy;
}

std::optional<std::pair<QString, QByteArray>> copyOfDamaged(const SeasonStore &store, const QString &name) {
    const QString path = store.pathOf(name);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QByteArray> bytes = store.readPath(path);
    if (!bytes)
        return std::nullopt;
    return std::pair(copyNameFor(store, name), *bytes);
}

// A file that is there but cannot be read: it is renamed aside whole instead of copied.
bool unreadableFile(const SeasonStore &store, const QString &name) {
    const QString path = store.pathOf(name);
    return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && !store.readPath(path);
}

} // namespace

namespace changerecord {

bool changeTag(QByteArrayView tag) {
    // pid-counter-random, as uniqueTag makes it
    int parts = 0;
    qsizetype run = 0;
    for (const char c : tag) {
        if (c == '-') {
            if (run == 0 || parts == 2)
                return false;
            ++parts;
            run = 0;
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (!(digit || (parts == 2 && c >= 'a' && c <= 'f')) || ++run > 16)
            return false;
    }
    return parts == 2 && run > 0;
}

bool seasonFileName(QByteArrayView name) {
    // A record file (letters and digits, JOUR12, CLASSE, an archive CLA96-97), or the copy of a damaged one
    // (NAME.endommage-AAAAMMJJ-HHMMSS, and -2, -3 for a second copy in the same second).
    const QByteArrayView copy = ".endommage-";
    qsizetype i = 0;
    if (name.isEmpty() || name.size() > 64 || !std::isalpha(uchar(name[0])))
        return false;
    while (i < name.size() && std::isalnum(uchar(name[i])))
        ++i;
    // The archives of past seasons: CLA96-97, SCO96-97.
    if (i + 3 <= name.size() && name[i] == '-' && std::isdigit(uchar(name[i + 1])) &&
        std::isdigit(uchar(name[i + 2])))
        i += 3;
    if (i == name.size())
        return true;
    if (!name.sliced(i).startsWith(copy) || i + copy.size() == name.size())
        return false;
    for (const char c : name.sliced(i + copy.size()))
        if (!((c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

std::optional<MadeName> parseMadeName(QByteArrayView name) {
    if (!name.endsWith(QByteArrayView(kMadeSuffix)))
        return std::nullopt;
    const QByteArrayView base = name.chopped(qsizetype(std::strlen(kMadeSuffix)));
    const qsizetype dot = base.lastIndexOf('.');
    if (dot < 0)
        return std::nullopt;
    MadeName m{base.first(dot).toByteArray(), base.sliced(dot + 1).toByteArray()};
    if (!changeTag(m.tag) || !seasonFileName(m.target))
        return std::nullopt;
    return m;
}

QByteArray formatIntent(const QVector<IntentEntry> &entries) {
    QByteArray out = kIntentHeader + "\r\n" + QByteArray::number(entries.size()) + "\r\n";
    for (const IntentEntry &e : entries) {
        out += (e.removal ? "D\r\n" : e.moveAside ? "M\r\n" : "R\r\n") + e.target + "\r\n";
        if (!e.removal)
            out += e.staged + "\r\n";
    }
    return out + kIntentEnd + "\r\n";
}

std::optional<QVector<IntentEntry>> parseIntent(const QByteArray &bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (lines.size() < 4 || lines[0] != kIntentHeader || !bytes.endsWith(kIntentEnd + "\r\n"))
        return std::nullopt;
    bool ok = false;
    const int count = lines[1].toInt(&ok);
    if (!ok || count < 1 || count > lines.size())
        return std::nullopt;
    QVector<IntentEntry> entries;
    qsizetype i = 2;
    for (int k = 0; k < count; ++k) {
        if (i + 1 >= lines.size())
            return std::nullopt;
        IntentEntry e;
        e.removal = lines[i] == "D";
        e.moveAside = lines[i] == "M";
        if (!e.removal && !e.moveAside && lines[i] != "R")
            return std::nullopt;
        e.target = lines[i + 1];
        i += 2;
        if (!e.removal) {
            if (i >= lines.size())
                return std::nullopt;
            e.staged = lines[i++];
        }
        // Only files of the season: a damaged file goes aside to its copy's name, a new file
        // comes from NAME.<tag>.golazium-tmp.
        if (!seasonFileName(e.target))
            return std::nullopt;
        if (e.moveAside &&
            (!seasonFileName(e.staged) || !e.target.toUpper().startsWith(e.staged.toUpper() + ".ENDOMMAGE-")))
            return std::nullopt;
        if (!e.removal && !e.moveAside) {
            const QByteArray head = e.target + '.';
            if (!e.staged.startsWith(head) || !e.staged.endsWith(kTemporarySuffix) ||
                !changeTag(QByteArrayView(e.staged)
                               .sliced(head.size())
                               .chopped(qsizetype(std::strlen(kTemporarySuffix)))))
                return std::nullopt;
        }
        entries.append(e);
    }
    if (i >= lines.size() || lines[i] != kIntentEnd)
        return std::nullopt;
    return entries;
}

} // namespace changerecord

QString systemReason(int error) {
    switch (error) {
    case ENOSPC:
        return u"le disque est plein"_s;
    case EDQUOT:
        return u"le quota du disque est atteint"_s;
    case EIO:
        return u"erreur d'entrée-sortie du disque"_s;
    case EACCES:
    case EPERM:
        return u"accès refusé"_s;
    case EROFS:
        return u"le disque est en lecture seule"_s;
    case ENOENT:
        return u"fichier ou dossier introuvable"_s;
    case EISDIR:
        return u"un dossier porte ce nom"_s;
    case ENOTDIR:
        return u"le chemin n'est pas un dossier"_s;
    case EFBIG:
        return u"fichier trop grand"_s;
    case EMFILE:
    case ENFILE:
        return u"trop de fichiers ouverts"_s;
    case EEXIST:
        return u"le fichier existe déjà"_s;
    case EBUSY:
    case ETXTBSY:
        return u"le fichier est occupé"_s;
    case ENAMETOOLONG:
        return u"nom de fichier trop long"_s;
    case ELOOP:
        return u"trop de liens symboliques dans le chemin"_s;
    case ENOTEMPTY:
        return u"le dossier n'est pas vide"_s;
    case EXDEV:
        return u"les deux chemins ne sont pas sur le même disque"_s;
    case ENOMEM:
        return u"mémoire insuffisante"_s;
    case ENXIO:
    case ENODEV:
        return u"périphérique introuvable"_s;
    case EINVAL:
        return u"opération invalide sur ce fichier"_s;
    default: {
        // The symbolic name, not the system's English sentence.
        const char *name = ::strerrorname_np(error);
        return u"erreur système "_s + QString::number(error) +
               (name ? u" ("_s + QString::fromLatin1(name) + u')' : QString());
    }
    }
}

QString madeLaterText(const WriteResult &result, const QString &consequence) {
    return writeFailureText(result) + QString(20, u' ') + consequence;
}

QString writeFailureText(const WriteResult &r) {
    if (r.directory && r.applied)
        return u"Le dossier des données "_s + r.file + u" n'a pas pu être synchronisé : "_s + r.error +
               u".   Les derniers enregistrements pourraient être perdus en cas de coupure de courant."_s;
    if (r.directory)
        return u"Le dossier des données "_s + r.file + u" n'a pas pu être ouvert : "_s + r.error +
               u".   Aucun fichier n'a été modifié : les fichiers précédents sont conservés."_s;
    if (r.applied)
        return u"L'enregistrement du fichier "_s + r.file + u" n'a pas pu être terminé : "_s + r.error +
               u".   GOLAZIUM le terminera au prochain enregistrement ou au prochain démarrage."_s;
    return u"L'enregistrement du fichier "_s + r.file + u" a échoué : "_s + r.error +
           u".   Aucun fichier n'a été modifié : les fichiers précédents sont conservés."_s;
}

void SeasonChange::replace(const QString &name, const QByteArray &bytes, Naming naming) {
    const QString canonical = naming == Naming::Record ? SeasonStore::canonicalName(name) : name;
    for (Entry &e : m_entries)
        if (e.name == canonical) {
            e = Entry{canonical, bytes, false, {}, naming == Naming::Exact};
            return;
        }
    m_entries.append(Entry{canonical, bytes, false, {}, naming == Naming::Exact});
}

void SeasonChange::remove(const QString &name) {
    const QString canonical = SeasonStore::canonicalName(name);
    for (Entry &e : m_entries)
        if (e.name == canonical) {
            e = Entry{canonical, {}, true, {}, false};
            return;
        }
    m_entries.append(Entry{canonical, {}, true, {}, false});
}

QStringList SeasonChange::names() const {
    QStringList out;
    for (const Entry &e : m_entries)
        out.append(e.name);
    return out;
}

std::optional<QByteArray> SeasonChange::bytesOf(const QString &name) const {
    const QString canonical = SeasonStore::canonicalName(name);
    for (const Entry &e : m_entries)
        if (e.name == canonical && !e.removal)
            return e.bytes;
    return std::nullopt;
}

WriteResult SeasonChange::commit() {
    if (m_entries.isEmpty())
        return {};
    FileSystem &fs = m_store->fileSystem();
    const QString dir = m_store->directory();
    const QByteArray dirPath = QFile::encodeName(dir);
    const auto pathIn = [&](const QByteArray &fileName) { return dirPath + '/' + fileName; };
    const auto remember = [&](const WriteResult &r) {
        m_store->m_lastError = r.file + u" : "_s + r.error;
        return r;
    };

    // An earlier change left half made is completed first; while it cannot be, this one is not made.
    if (m_store->m_intentLeft) {
        WriteResult r = m_store->completeIntent();
        if (!r) {
            r.applied = false;
            return remember(r);
        }
    }

    // A damaged file about to be overwritten goes aside first, in this very change.
    QVector<Entry> entries = m_entries;
    QVector<SeasonStore::KeptCopy> copies;
    for (const Entry &e : m_entries) {
        if (!m_store->m_damage.wasNoted(e.name) || m_store->m_kept.contains(e.name))
            continue;
        if (const auto kept = copyOfDamaged(*m_store, e.name)) {
            entries.append(Entry{kept->first, kept->second, false, {}, false});
            copies.append({e.name, kept->first});
        } else if (unreadableFile(*m_store, e.name)) {
            // Renamed aside before anything takes its place.
            const QString copy = copyNameFor(*m_store, e.name);
            entries.prepend(Entry{copy, {}, false, e.name});
            copies.append({e.name, copy});
        }
    }
    const auto keptNow = [&] {
        for (const Entry &e : m_entries)
            if (m_store->m_damage.wasNoted(e.name) && !m_store->m_kept.contains(e.name))
                m_store->m_kept.append(e.name);
        m_store->m_newCopies += copies;
    };

    const int dfd = fs.open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return remember(failure(dir, errno, false, true));

    const QByteArray tag = uniqueTag();
    QVector<IntentEntry> planned;
    planned.reserve(entries.size());
    for (const Entry &e : entries) {
        IntentEntry p;
        p.removal = e.removal;
        p.moveAside = !e.movedFrom.isEmpty();
        p.target = QFile::encodeName(e.exact ? e.name : QFileInfo(m_store->pathOf(e.name)).fileName());
        if (p.moveAside)
            p.staged = QFile::encodeName(QFileInfo(m_store->pathOf(e.movedFrom)).fileName());
        else if (!e.removal)
            p.staged = p.target + '.' + tag + kTemporarySuffix;
        planned.append(p);
    }
    const auto dropStaged = [&](qsizetype upTo) {
        for (qsizetype i = 0; i < upTo; ++i)
            if (!planned[i].removal && !planned[i].moveAside)
                fs.unlink(pathIn(planned[i].staged).constData());
    };

    // A change of new files only is told by names alone (see below); removals and files moved
    // aside need the intent record.
    const bool several = entries.size() > 1;
    const bool byName = several && std::none_of(planned.cbegin(), planned.cend(), [](const IntentEntry &p) {
                            return p.removal || p.moveAside;
                        });
    const bool record = several && !byName;

    // Every new file, the intent among them, is written and its writeback started before the
    // first sync: the syncs then wait on writes already under way, mostly one journal commit for
    // all of them, instead of one commit after another.
    const QByteArray intentPath = pathIn(kIntentName);
    const QByteArray stagedIntent = intentPath + '.' + tag + kTemporarySuffix;
    struct Open {
        int fd;
        QString file; // named in a failure
        bool intent;
    };
    QVector<Open> open;
    open.reserve(entries.size() + 1);
    QVector<QByteArray> created;
    const auto giveUp = [&](const QString &file, int err) {
        for (const Open &o : std::as_const(open))
            fs.close(o.fd);
        for (const QByteArray &path : std::as_const(created))
            fs.unlink(path.constData());
        fs.close(dfd);
        return remember(failure(file, err));
    };
    const auto stage = [&](const QByteArray &path, const QByteArray &bytes, const QString &file,
                           bool intent) {
        const int fd = fs.open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        created.append(path);
        open.append({fd, file, intent});
        if (!writeAll(fs, fd, bytes))
            return false;
        fs.startWriteback(fd);
        return true;
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].removal || planned[i].moveAside)
            continue;
        if (!stage(pathIn(planned[i].staged), entries[i].bytes, entries[i].name, false))
            return giveUp(entries[i].name, errno);
    }
    // The intent is staged too and renamed into place: one that failed on its way is never
    // taken for a complete one, even when it cannot be removed.
    if (record && !stage(stagedIntent, formatIntent(planned), entries.first().name, true))
        return giveUp(entries.first().name, errno);
    while (!open.isEmpty()) {
        const Open o = open.first();
        if (fs.sync(o.fd, o.intent) != 0)
            return giveUp(o.file, errno);
        open.removeFirst();
        if (fs.close(o.fd) != 0)
            return giveUp(o.file, errno);
    }

    if (byName) {
        // Every staged file is durable: the first one's rename to its "made" name is the point of
        // no return, one directory entry that needs no sync of its own. It goes in place last, so
        // that while a staged file of the change is left, the marker is there (the next start
        // completes the change from it); the directory's entries reach the disk in the order
        // they are changed, as the journal of ext4, xfs or btrfs keeps them.
        const QByteArray made = pathIn(planned[0].target + '.' + tag + kMadeSuffix);
        if (fs.rename(pathIn(planned[0].staged).constData(), made.constData()) != 0) {
            const int err = errno;
            dropStaged(entries.size());
            fs.close(dfd);
            return remember(failure(entries[0].name, err));
        }
        for (qsizetype i = 1; i <= entries.size(); ++i) {
            const qsizetype k = i % entries.size();
            const QByteArray from = k == 0 ? made : pathIn(planned[k].staged);
            if (fs.rename(from.constData(), pathIn(planned[k].target).constData()) != 0) {
                const int err = errno;
                m_store->m_intentLeft = true;
                fs.close(dfd);
                keptNow();
                return remember(failure(entries[k].name, err, true));
            }
        }
        keptNow();
        // Nothing is left to complete: when the sync fails, the files are new and whole, but a
        // power cut could still take the whole change back (the user is told).
        const bool synced = fs.sync(dfd, true) == 0;
        const int err = errno;
        fs.close(dfd);
        return synced ? WriteResult{} : remember(failure(dir, err, true, true));
    }

    if (record && fs.rename(stagedIntent.constData(), intentPath.constData()) != 0)
        return giveUp(entries.first().name, errno);

    // From here on the change is made: a failure leaves the intent for the next start.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IntentEntry &p = planned[i];
        const int rc = p.removal ? fs.unlink(pathIn(p.target).constData())
                                 : fs.rename(pathIn(p.staged).constData(), pathIn(p.target).constData());
        if (rc != 0 && !(p.removal && errno == ENOENT)) {
            const int err = errno;
            if (!record) {
                if (!p.removal && !p.moveAside)
                    fs.unlink(pathIn(p.staged).constData());
                fs.close(dfd);
                return remember(failure(entries[i].name, err));
            }
            // Nothing renamed yet: the intent can still be taken back, durably, and the change
            // is then not made.
            if (i == 0 && fs.unlink(intentPath.constData()) == 0 && fs.sync(dfd, true) == 0) {
                dropStaged(entries.size());
                fs.close(dfd);
                return remember(failure(entries[i].name, err));
            }
            m_store->m_intentLeft = true;
            fs.close(dfd);
            keptNow();
            return remember(failure(entries[i].name, err, true));
        }
    }
    keptNow();
    if (fs.sync(dfd, true) != 0) {
        const int err = errno;
        fs.close(dfd);
        if (record)
            m_store->m_intentLeft = true;
        return remember(failure(dir, err, true, true));
    }
    fs.close(dfd);
    if (record && fs.unlink(intentPath.constData()) != 0)
        m_store->m_intentLeft = true; // the files are new and durable; the intent goes next time
    return {};
}

namespace {

// No record file of a season comes near this size.
constexpr qint64 kLargestRecordFile = qint64(1) << 22;

// A file the store itself staged: a plain file of this user, not a link to anything.
bool ownStagedFile(const QByteArray &path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// A file of the season's own under its name: a plain file, never a link, a pipe or a folder.
bool plainFile(const QByteArray &path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Where a staged file may go: a name that is free or holds a file (never a folder).
bool placeableAt(const QByteArray &path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode);
}

// The changes told by a "made" file, NAME.<tag>.golazium-made: every staged file of the same tag
// goes in place, the made file itself last, then the directory is synced. A made name that is
// not one of the store's (a tag of another form, a name outside the season, a link, a folder, a
// record file holding what no record holds) is left alone.
WriteResult completeMade(FileSystem &fs, const QString &dir) {
    const QDir d(dir);
    const QStringList marks =
        d.entryList({u"*"_s + QLatin1StringView(kMadeSuffix)}, QDir::Files | QDir::Hidden | QDir::System);
    if (marks.isEmpty())
        return {};
    const QStringList staged = d.entryList({u"*"_s + QLatin1StringView(kTemporarySuffix)},
                                           QDir::Files | QDir::Hidden | QDir::System);
    const QByteArray dirPath = QFile::encodeName(dir);
    const auto inDir = [&](const QByteArray &name) { return dirPath + '/' + name; };
    bool renamed = false;
    for (const QString &mark : marks) {
        const QByteArray made = QFile::encodeName(mark);
        const auto parsed = changerecord::parseMadeName(made);
        if (!parsed || !ownStagedFile(inDir(made)) || !placeableAt(inDir(parsed->target)))
            continue; // not one of ours
        if (!parsed->target.contains('.')) {
            // A record file: text lines, never a NUL, never the size of anything but a season's.
            QFile f(QString::fromLocal8Bit(inDir(made)));
            if (f.size() > kLargestRecordFile || !f.open(QIODevice::ReadOnly) || f.readAll().contains('\0'))
                continue;
        }
        const QByteArray ending = '.' + parsed->tag + kTemporarySuffix;
        for (const QString &s : staged) {
            const QByteArray name = QFile::encodeName(s);
            if (!name.endsWith(ending))
                continue;
            const QByteArray its = name.chopped(ending.size());
            if (!changerecord::seasonFileName(its) || !ownStagedFile(inDir(name)) || !placeableAt(inDir(its)))
                continue;
            if (fs.rename(inDir(name).constData(), inDir(its).constData()) != 0)
                return failure(QString::fromLocal8Bit(its), errno, true);
        }
        if (fs.rename(inDir(made).constData(), inDir(parsed->target).constData()) != 0)
            return failure(QString::fromLocal8Bit(parsed->target), errno, true);
        renamed = true;
    }
    if (!renamed)
        return {};
    return syncFolder(fs, dir);
}

} // namespace

WriteResult SeasonStore::completeIntent() const {
    FileSystem &fs = fileSystem();
    const QByteArray dirPath = QFile::encodeName(m_dir);
    const QByteArray intentPath = dirPath + '/' + kIntentName;
    const QFileInfo intent(QString::fromLocal8Bit(intentPath));
    // A folder under the intent's name is none of ours.
    if ((intent.exists() || intent.isSymLink()) && !(intent.isDir() && !intent.isSymLink())) {
        // A link in its place is not followed: it is no record of ours.
        const QByteArray bytes =
            intent.isSymLink() ? QByteArray() : readPath(intent.filePath()).value_or(QByteArray());
        if (const auto entries = parseIntent(bytes)) {
            for (const IntentEntry &e : *entries) {
                const QByteArray target = dirPath + '/' + e.target;
                // Nothing but the store's own files is followed: a folder in a file's place, or a
                // link or another's file under a staged name, stays where it is.
                if (!placeableAt(target))
                    continue;
                if (e.removal) {
                    if (fs.unlink(target.constData()) != 0 && errno != ENOENT)
                        return failure(QString::fromLocal8Bit(e.target), errno, true);
                    continue;
                }
                const QByteArray staged = dirPath + '/' + e.staged;
                // Already renamed when it is gone; a damaged file already aside when its copy is
                // there (its name may hold the new file by now); only a plain file goes aside.
                if (::access(staged.constData(), F_OK) != 0 ||
                    (e.moveAside && (::access(target.constData(), F_OK) == 0 || !plainFile(staged))) ||
                    (!e.moveAside && !ownStagedFile(staged)))
                    continue;
                if (fs.rename(staged.constData(), target.constData()) != 0)
                    return failure(QString::fromLocal8Bit(e.target), errno, true);
            }
            if (const WriteResult r = syncFolder(fs, m_dir); !r)
                return r;
        }
        if (fs.unlink(intentPath.constData()) != 0 && errno != ENOENT)
            return failure(QString::fromLatin1(kIntentName), errno, true);
    }
    if (const WriteResult r = completeMade(fs, m_dir); !r)
        return r;
    m_intentLeft = false;
    return {};
}

WriteResult SeasonStore::keepDamaged(const QStringList &names) const {
    SeasonChange change(*this);
    QVector<KeptCopy> copies;
    QStringList keeping;
    QStringList linked;
    for (const QString &name : m_damage.notedFiles())
        if (names.contains(name) && !m_kept.contains(name))
            keeping.append(name);
    for (const QString &name : std::as_const(keeping)) {
        if (const auto kept = copyOfDamaged(*this, name)) {
            change.replace(kept->first, kept->second);
            copies.append({name, kept->first});
        } else if (unreadableFile(*this, name)) {
            // Its bytes cannot be read, but a second name keeps them once a new file takes the
            // first one. Without it, the file is not kept: the first write over it renames it aside.
            const QString copy = copyNameFor(*this, name);
            if (fileSystem().link(QFile::encodeName(pathOf(name)).constData(),
                                  QFile::encodeName(m_dir + u'/' + copy).constData()) != 0)
                continue;
            linked.append(name);
            copies.append({name, copy});
        }
    }
    WriteResult r = change.commit();
    if (change.isEmpty() && !linked.isEmpty()) {
        // The new names reach the disk before anything is written over the old ones.
        if (const WriteResult synced = syncFolder(fileSystem(), m_dir); !synced)
            r = synced;
    }
    if (r || r.applied) {
        for (const QString &name : std::as_const(keeping))
            if (linked.contains(name) || !unreadableFile(*this, name))
                m_kept.append(name);
        m_newCopies += copies;
    } else {
        // The change of copies failed: the linked files are kept all the same.
        m_kept += linked;
        for (const KeptCopy &k : std::as_const(copies))
            if (linked.contains(k.file))
                m_newCopies.append(k);
    }
    return r;
}

QVector<SeasonStore::KeptCopy> SeasonStore::takeKeptCopies() const {
    QVector<KeptCopy> out;
    out.swap(m_newCopies);
    return out;
}

WriteResult SeasonStore::recover() const {
    const WriteResult r = completeIntent();
    if (!r) {
        m_lastError = r.file + u" : "_s + r.error;
        return r;
    }
    removeStaleTemporaries();
    return r;
}

} // namespace golazium
