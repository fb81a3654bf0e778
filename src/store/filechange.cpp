#include "store/filechange.h"

#include "store/filesystem.h"
#include "store/record.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {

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

QString uniqueTag() {
    static quint32 counter = 0;
    return QString::number(::getpid()) + u'-' + QString::number(++counter) + u'-' +
           QString::number(QRandomGenerator::global()->generate() & 0xffff, 16);
}

struct IntentEntry {
    bool removal = false;
    bool moveAside = false; // staged is the damaged file itself, target its copy's name
    QByteArray target;      // file name in the directory
    QByteArray staged;      // file name of the staged content
};

QByteArray formatIntent(const QVector<IntentEntry> &entries) {
    QByteArray out = kIntentHeader + "\r\n" + QByteArray::number(entries.size()) + "\r\n";
    for (const IntentEntry &e : entries) {
        out += (e.removal ? "D\r\n" : e.moveAside ? "M\r\n" : "R\r\n") + e.target + "\r\n";
        if (!e.removal)
            out += e.staged + "\r\n";
    }
    return out + kIntentEnd + "\r\n";
}

// Empty when the intent is not complete: a change cut short before its point of no return.
std::optional<QVector<IntentEntry>> parseIntent(const QByteArray &bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    if (lines.size() < 4 || lines[0] != kIntentHeader || !bytes.endsWith(kIntentEnd + "\r\n"))
        return std::nullopt;
    bool ok = false;
    const int count = lines[1].toInt(&ok);
    if (!ok || count < 1)
        return std::nullopt;
    QVector<IntentEntry> entries;
    qsizetype i = 2;
    const auto safe = [](const QByteArray &n) {
        return !n.isEmpty() && !n.contains('/') && n != "." && n != "..";
    };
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
            if (!safe(e.staged) || (!e.moveAside && !e.staged.endsWith(kTemporarySuffix)))
                return std::nullopt;
        }
        if (!safe(e.target))
            return std::nullopt;
        entries.append(e);
    }
    if (i >= lines.size() || lines[i] != kIntentEnd)
        return std::nullopt;
    return entries;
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return std::pair(copyNameFor(store, name), f.readAll());
}

// A file that is there but cannot be read: it is renamed aside whole instead of copied.
bool unreadableFile(const SeasonStore &store, const QString &name) {
    const QString path = store.pathOf(name);
    QFile f(path);
    return QFileInfo(path).isFile() && !f.open(QIODevice::ReadOnly);
}

} // namespace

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
        return u"le fichier est occupé"_s;
    default:
        return u"erreur système "_s + QString::number(error) + u" ("_s +
               QString::fromLocal8Bit(std::strerror(error)) + u')';
    }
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

void FileChange::replace(const QString &name, const QByteArray &bytes, Naming naming) {
    const QString canonical = naming == Naming::Record ? SeasonStore::canonicalName(name) : name;
    for (Entry &e : m_entries)
        if (e.name == canonical) {
            e = Entry{canonical, bytes, false, {}, naming == Naming::Exact};
            return;
        }
    m_entries.append(Entry{canonical, bytes, false, {}, naming == Naming::Exact});
}

void FileChange::remove(const QString &name) {
    const QString canonical = SeasonStore::canonicalName(name);
    for (Entry &e : m_entries)
        if (e.name == canonical) {
            e = Entry{canonical, {}, true};
            return;
        }
    m_entries.append(Entry{canonical, {}, true});
}

QStringList FileChange::names() const {
    QStringList out;
    for (const Entry &e : m_entries)
        out.append(e.name);
    return out;
}

WriteResult FileChange::commit() {
    if (m_entries.isEmpty())
        return {};
    FileSystem &fs = m_store.fileSystem();
    const QString dir = m_store.directory();
    const QByteArray dirPath = QFile::encodeName(dir);
    const auto pathIn = [&](const QByteArray &fileName) { return dirPath + '/' + fileName; };
    const auto remember = [&](const WriteResult &r) {
        m_store.m_lastError = r.file + u" : "_s + r.error;
        return r;
    };

    // An earlier change left half made is completed first; while it cannot be, this one is not made.
    if (m_store.m_intentLeft) {
        WriteResult r = m_store.completeIntent();
        if (!r) {
            r.applied = false;
            return remember(r);
        }
    }

    // A damaged file about to be overwritten goes aside first, in this very change.
    QVector<Entry> entries = m_entries;
    QVector<SeasonStore::KeptCopy> copies;
    for (const Entry &e : m_entries) {
        if (!m_store.m_damage.wasNoted(e.name) || m_store.m_kept.contains(e.name))
            continue;
        if (const auto kept = copyOfDamaged(m_store, e.name)) {
            entries.append(Entry{kept->first, kept->second, false});
            copies.append({e.name, kept->first});
        } else if (unreadableFile(m_store, e.name)) {
            // Renamed aside before anything takes its place.
            const QString copy = copyNameFor(m_store, e.name);
            entries.prepend(Entry{copy, {}, false, e.name});
            copies.append({e.name, copy});
        }
    }
    const auto keptNow = [&] {
        for (const Entry &e : m_entries)
            if (m_store.m_damage.wasNoted(e.name) && !m_store.m_kept.contains(e.name))
                m_store.m_kept.append(e.name);
        m_store.m_newCopies += copies;
    };

    const int dfd = fs.open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return remember(failure(dir, errno, false, true));

    const QString tag = uniqueTag();
    QVector<IntentEntry> planned;
    planned.reserve(entries.size());
    for (const Entry &e : entries) {
        IntentEntry p;
        p.removal = e.removal;
        p.moveAside = !e.movedFrom.isEmpty();
        p.target = QFile::encodeName(e.exact ? e.name : QFileInfo(m_store.pathOf(e.name)).fileName());
        if (p.moveAside)
            p.staged = QFile::encodeName(QFileInfo(m_store.pathOf(e.movedFrom)).fileName());
        else if (!e.removal)
            p.staged = p.target + '.' + tag.toLatin1() + kTemporarySuffix;
        planned.append(p);
    }
    const auto dropStaged = [&](qsizetype upTo) {
        for (qsizetype i = 0; i < upTo; ++i)
            if (!planned[i].removal && !planned[i].moveAside)
                fs.unlink(pathIn(planned[i].staged).constData());
    };

    // Every new file, the intent among them, is written and its writeback started before the
    // first sync: the syncs then wait on writes already under way, mostly one journal commit for
    // all of them, instead of one commit after another.
    const bool several = entries.size() > 1;
    const QByteArray intentPath = pathIn(kIntentName);
    const QByteArray stagedIntent = intentPath + '.' + tag.toLatin1() + kTemporarySuffix;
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
    if (several && !stage(stagedIntent, formatIntent(planned), entries.first().name, true))
        return giveUp(entries.first().name, errno);
    while (!open.isEmpty()) {
        const Open o = open.first();
        if (fs.sync(o.fd, o.intent) != 0)
            return giveUp(o.file, errno);
        open.removeFirst();
        if (fs.close(o.fd) != 0)
            return giveUp(o.file, errno);
    }
    if (several && fs.rename(stagedIntent.constData(), intentPath.constData()) != 0)
        return giveUp(entries.first().name, errno);

    // From here on the change is made: a failure leaves the intent for the next start.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IntentEntry &p = planned[i];
        const int rc = p.removal ? fs.unlink(pathIn(p.target).constData())
                                 : fs.rename(pathIn(p.staged).constData(), pathIn(p.target).constData());
        if (rc != 0 && !(p.removal && errno == ENOENT)) {
            const int err = errno;
            if (!several) {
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
            m_store.m_intentLeft = true;
            fs.close(dfd);
            keptNow();
            return remember(failure(entries[i].name, err, true));
        }
    }
    keptNow();
    if (fs.sync(dfd, true) != 0) {
        const int err = errno;
        fs.close(dfd);
        if (several)
            m_store.m_intentLeft = true;
        return remember(failure(dir, err, true, true));
    }
    fs.close(dfd);
    if (several && fs.unlink(intentPath.constData()) != 0)
        m_store.m_intentLeft = true; // the files are new and durable; the intent goes next time
    return {};
}

WriteResult SeasonStore::completeIntent() const {
    FileSystem &fs = fileSystem();
    const QByteArray dirPath = QFile::encodeName(m_dir);
    const QByteArray intentPath = dirPath + '/' + kIntentName;
    QFile f(QString::fromLocal8Bit(intentPath));
    if (!f.exists()) {
        m_intentLeft = false;
        return {};
    }
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    const auto entries = parseIntent(bytes);
    if (entries) {
        for (const IntentEntry &e : *entries) {
            const QByteArray target = dirPath + '/' + e.target;
            if (e.removal) {
                if (fs.unlink(target.constData()) != 0 && errno != ENOENT)
                    return failure(QString::fromLocal8Bit(e.target), errno, true);
                continue;
            }
            const QByteArray staged = dirPath + '/' + e.staged;
            // Already renamed when it is gone; a damaged file already aside when its copy is there
            // (its name may hold the new file by now).
            if (::access(staged.constData(), F_OK) != 0 ||
                (e.moveAside && ::access(target.constData(), F_OK) == 0))
                continue;
            if (fs.rename(staged.constData(), target.constData()) != 0)
                return failure(QString::fromLocal8Bit(e.target), errno, true);
        }
        const int dfd = fs.open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0)
            return failure(m_dir, errno, true, true);
        const bool synced = fs.sync(dfd, true) == 0;
        const int err = errno;
        fs.close(dfd);
        if (!synced)
            return failure(m_dir, err, true, true);
    }
    if (fs.unlink(intentPath.constData()) != 0 && errno != ENOENT)
        return failure(QString::fromLatin1(kIntentName), errno, true);
    m_intentLeft = false;
    return {};
}

WriteResult SeasonStore::keepDamaged(const QStringList &names) const {
    FileChange change(*this);
    QVector<KeptCopy> copies;
    QStringList keeping;
    for (const QString &name : m_damage.notedFiles())
        if (names.contains(name) && !m_kept.contains(name))
            keeping.append(name);
    for (const QString &name : keeping) {
        if (const auto kept = copyOfDamaged(*this, name)) {
            change.replace(kept->first, kept->second);
            copies.append({name, kept->first});
        }
    }
    const WriteResult r = change.commit();
    if (r || r.applied) {
        m_kept += keeping;
        m_newCopies += copies;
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
