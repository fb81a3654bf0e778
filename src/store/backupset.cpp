/*
 * Builds, lists, checks and restores folder copies of a season directory. A copy is staged in a
 * hidden folder, synced, then renamed, so a reader that looks for the marker finds finished
 * copies. Listing reads the marker back into entries and falls back on the folder's own files and
 * times. Loading checks and reads the entire copy first, saves the current season to the bin, and
 * only then commits one change. Failures in the helpers travel through errno, which must be picked
 * up before another call can overwrite it.
 */
#include "store/backupset.h"

#include "store/filechange.h"
#include "store/filesystem.h"
#include "store/scorerfile.h"
#include "store/season.h"
#include "store/seasonchange.h"
#include "store/seasonyears.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium::backup {

namespace {

// First line of every marker; readInfo ignores the other lines when it differs.
const QByteArray kMarkerHeader = "GOLAZIUM-SAUVEGARDE";
const QString kReplacedPrefix = u"saison-remplacee-"_s;

// Takes the errno value as an argument, so a caller that cleans up first must save it beforehand.
WriteResult failure(const QString &file, int error) {
    WriteResult r;
    r.ok = false;
    r.error = systemReason(error);
    r.file = file;
    return r;
}

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

// A short write is normal and the loop goes on from where it stopped: with 10 bytes and a write of
// 4, p moves by 4 and 6 remain. An interrupted write is retried. Empty input succeeds without any
// write, so an empty season file is still copied.
bool writeAll(FileSystem &fs, int fd, const QByteArray &bytes) {
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = fs.write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO is put there to give the caller a reason.
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new file, its data synced before it is closed; errno set on failure.
bool writeNewFile(FileSystem &fs, const QString &path, const QByteArray &bytes) {
    // O_EXCL makes the open fail on an existing file instead of overwriting it.
    const int fd = fs.open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fs, fd, bytes) && fs.sync(fd, false) == 0;
    // Closing may overwrite errno, so the write or sync error is kept and put back below; a failed
    // close counts as a failure too.
    const int error = errno;
    const bool closed = fs.close(fd) == 0;
    if (!written)
        errno = error;
    return written && closed;
}

// Syncing a file does not secure its name: new and renamed entries survive a power cut only once
// the folder that holds them is synced.
bool syncFolder(FileSystem &fs, const QString &dir) {
    const int fd = fs.open(encoded(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fs.sync(fd, true) == 0;
    const int error = errno;
    const bool closed = fs.close(fd) == 0;
    if (!synced)
        errno = error;
    return synced && closed;
}

// Creates one level only, so the parent must exist. A folder already there is accepted, but a
// plain file of that name is not.
bool makeFolder(const QString &path) {
    if (::mkdir(encoded(path).constData(), 0755) == 0)
        return true;
    return errno == EEXIST && QFileInfo(path).isDir();
}

// Gives the season part of a copy's name. The years come from the SAISON file's text, and the end
// year is padded to two digits, so a start of 1999 with an end of 0 gives "1999-00". Text without
// usable years gives the plain word "saison", so a copy can still be named.
QString seasonLabel(const QString &dir) {
    // A store of its own: what it notes is no damage of the season the screens read.
    const SeasonStore reader(dir);
    QString label = Season(reader).readText(file::SAISON).trimmed();
    // Drops the six letters of the leading word, in either case, before the years are parsed.
    if (label.startsWith(u"SAISON"_s, Qt::CaseInsensitive))
        label = label.mid(6).trimmed();
    const SeasonYears years = seasonYears(label);
    if (years.start > 0)
        return QString::number(years.start) + u'-' +
               QString::number(years.endTwoDigits()).rightJustified(2, u'0');
    return u"saison"_s;
}

// These codes are written into the markers on disk: changing one makes existing copies read back
// as Asked. They are kept apart from the accented texts of whyText, which are for display.
QString whyCode(Why why) {
    switch (why) {
    case Why::Asked:
        return u"demandee"_s;
    case Why::BeforeLoad:
        return u"avant-chargement"_s;
    case Why::BeforeReinit:
        return u"avant-initialisation"_s;
    case Why::BeforeCalendar:
        return u"avant-calendrier"_s;
    }
    return u"demandee"_s;
}

// Inverse of whyCode, found by trying each value; an unknown code counts as Asked.
Why whyOf(const QString &code) {
    for (Why w : {Why::Asked, Why::BeforeLoad, Why::BeforeReinit, Why::BeforeCalendar})
        if (whyCode(w) == code)
            return w;
    return Why::Asked;
}

// The copies cut short by a kill: hidden folders that were never renamed.
void removeUnfinished(const QString &into) {
    const QStringList left =
        QDir(into).entryList({u".*.golazium-tmp"_s}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : left)
        QDir(into + u'/' + name).removeRecursively();
}

// Fills an entry from the marker where it is valid, then completes what is still missing from the
// folder itself. It leaves kind and reason to the caller, and it also works on folders that have
// no marker.
void readInfo(const QString &folder, Entry &e) {
    e.path = folder;
    e.label = QFileInfo(folder).fileName();
    QFile marker(folder + u'/' + QString::fromLatin1(kMarkerName));
    if (marker.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = marker.readAll().split('\n');
        // save() ends each of the four lines with a newline, so the split gives five parts, the
        // last one empty; four are enough here.
        if (lines.size() >= 4 && lines[0].trimmed() == kMarkerHeader) {
            e.season = QString::fromUtf8(lines[1].trimmed());
            e.made = QDateTime::fromString(QString::fromLatin1(lines[2].trimmed()), Qt::ISODate);
            e.why = whyOf(QString::fromLatin1(lines[3].trimmed()));
        }
    }
    if (!e.made.isValid())
        e.made = QFileInfo(folder).lastModified();
    const SeasonStore copy(folder);
    if (copy.exists(file::CLASSE)) {
        const int day = Season(copy).readStandingsDay();
        // A day read from a damaged CLASSE is not shown; -1 marks it as unknown.
        e.matchDay = copy.damage().isEmpty() ? day : -1;
    }
    if (e.season.isEmpty() && copy.exists(file::SAISON))
        e.season = seasonLabel(folder);
}

// Equal times are settled by descending label, which puts "x-2" ahead of "x" when both were made
// in the same second.
bool newestFirst(const Entry &a, const Entry &b) {
    if (a.made != b.made)
        return a.made > b.made;
    return a.label > b.label;
}

// A free name in folder: base, else base-2, base-3...
QString freeName(const QString &folder, const QString &base) {
    // If "x" and "x-2" are both taken, the loop tries "x-2", then "x-3", and returns the latter.
    QString name = base;
    for (int k = 2; QFileInfo::exists(folder + u'/' + name); ++k)
        name = base + u'-' + QString::number(k);
    return name;
}

// The file read by the layout its name says; what it could not read is noted in the store's log.
void readByLayout(const SeasonStore &store, const QString &name) {
    // The values read are dropped: the calls serve to fill the store's damage log, which checkCopy
    // looks at after each file. A name with no layout of its own is only read as bytes. The exact
    // names are tested before the archive prefixes.
    const Season season(store);
    static const QRegularExpression day(u"^JOUR(\\d+)$"_s);
    if (const auto m = day.match(name); m.hasMatch()) {
        season.readMatchDay(m.captured(1).toInt());
        return;
    }
    // JOURINIT has no digits, so the pattern above misses it; it is read as match day 0.
    if (name == file::JOURINIT)
        season.readMatchDay(0);
    else if (name == file::CLASSE)
        season.readStandings();
    else if (name == file::CLASREP)
        season.readPostponedTable();
    else if (name == file::REPORT)
        season.readPostponedList();
    else if (name == file::AVANCE)
        season.readAdvancedMarks();
    else if (name == file::BUTEURS)
        readScorers(store);
    else if (name.startsWith(file::CLA) && name.contains(u'-'))
        season.readArchivedTable(name);
    else if (name.startsWith(file::SCO) && name.contains(u'-'))
        season.readScoreArchive(name);
    else if (name == file::ACTUEL)
        season.readNumber(name);
    else
        store.readBytes(name);
}

} // namespace

QString backupsFolder(const SeasonStore &store) {
    return store.directory() + u'/' + QString::fromLatin1(kBackupsFolder);
}

QString binFolder(const SeasonStore &store) {
    return store.directory() + u'/' + QString::fromLatin1(kBinFolder);
}

// The pattern accepts names such as CLASSE, JOUR12 or CLA98-99. It leaves out the marker, which
// begins with a dot and has lower-case letters, and the ".endommage-" copies, so neither is copied
// or loaded as season data.
QStringList seasonFiles(const QString &dir) {
    static const QRegularExpression record(u"^[A-Z][A-Z0-9]*(-[0-9]{2})?$"_s);
    QStringList names;
    for (const QString &name : QDir(dir).entryList(QDir::Files, QDir::Name))
        if (record.match(name).hasMatch() && name != file::SESSION)
            names.append(name);
    return names;
}

QString whyText(Why why) {
    switch (why) {
    case Why::Asked:
        return u"demandée"_s;
    case Why::BeforeLoad:
        return u"avant un chargement"_s;
    case Why::BeforeReinit:
        return u"avant une initialisation"_s;
    case Why::BeforeCalendar:
        return u"avant le calendrier"_s;
    }
    return {};
}

// The order of steps carries the guarantee: data files synced, marker written, staged folder
// synced, rename, parent folder synced. Moving the rename earlier could expose a copy whose
// contents are not yet on disk.
Made save(const SeasonStore &store, const QString &into, Why why, const QDateTime &now) {
    FileSystem &fs = store.fileSystem();
    Made made;
    // Noted before the folder is created, so that a failure removes it only if this call made it.
    const bool newFolder = !QFileInfo(into).isDir();
    if (newFolder && !makeFolder(into)) {
        made.written = failure(into, errno);
        return made;
    }
    // Clears what interrupted runs left behind before a new staging folder is made.
    removeUnfinished(into);
    const QString label = seasonLabel(store.directory());
    const QString name = freeName(into, label + u'_' + now.toString(u"yyyy-MM-dd_HH'h'mm"_s));
    // The staging folder lies inside the destination, so the final rename stays in one directory.
    // The leading dot keeps it out of list(), whose folder listing does not ask for hidden
    // entries.
    const QString staged = into + u"/."_s + name + u'.' + QString::number(::getpid()) + u".golazium-tmp"_s;
    QDir(staged).removeRecursively();
    // A copy not made leaves nothing: not even the folder it would have opened.
    auto fail = [&](const QString &file, int error) {
        // Errors name the final path rather than the hidden one, and path stays empty. The rmdir
        // removes the destination only when it is empty.
        QDir(staged).removeRecursively();
        if (newFolder)
            QDir().rmdir(into);
        made.written = failure(file, error);
        return made;
    };
    if (!makeFolder(staged))
        return fail(into, errno);
    // Every file written and its writeback started before the first sync, so that the syncs wait
    // on writes already under way rather than one after another.
    struct Open {
        QString name;
        int fd;
    };
    QVector<Open> written;
    auto closeAll = [&] {
        for (const Open &o : std::as_const(written))
            fs.close(o.fd);
        written.clear();
    };
    for (const QString &f : seasonFiles(store.directory())) {
        // A file that cannot be read is damage the start-up tells; the copy goes without it.
        const std::optional<QByteArray> bytes = store.readPath(store.directory() + u'/' + f);
        if (!bytes)
            continue;
        const int fd =
            fs.open(encoded(staged + u'/' + f).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Registered before the write, so closeAll also closes this descriptor if the write fails.
        if (fd >= 0)
            written.append({f, fd});
        if (fd < 0 || !writeAll(fs, fd, *bytes)) {
            // Saved before closeAll, whose closes may change errno.
            const int error = errno;
            closeAll();
            return fail(into + u'/' + name + u'/' + f, error);
        }
        fs.startWriteback(fd);
    }
    while (!written.isEmpty()) {
        // Taken out of the list before it is closed, so closeAll cannot close the same descriptor
        // twice.
        const Open o = written.takeFirst();
        const bool synced = fs.sync(o.fd, false) == 0;
        const int error = errno;
        const bool closed = fs.close(o.fd) == 0;
        if (!synced || !closed) {
            closeAll();
            return fail(into + u'/' + name + u'/' + o.name, synced ? errno : error);
        }
    }
    // Four lines: header, season, ISO time and reason code, in the order readInfo expects.
    const QByteArray marker = kMarkerHeader + "\n" + label.toUtf8() + "\n" +
                              now.toString(Qt::ISODate).toLatin1() + "\n" + whyCode(why).toLatin1() + "\n";
    if (!writeNewFile(fs, staged + u'/' + QString::fromLatin1(kMarkerName), marker))
        return fail(into + u'/' + name + u'/' + QString::fromLatin1(kMarkerName), errno);
    if (!syncFolder(fs, staged))
        return fail(into + u'/' + name, errno);
    const QString target = into + u'/' + name;
    if (fs.rename(encoded(staged).constData(), encoded(target).constData()) != 0)
        return fail(target, errno);
    // A copy whose name a power cut could take away is no copy: it goes again.
    if (!syncFolder(fs, into)) {
        // The rename has already happened, so the staged path that fail() cleans is gone and the
        // target must be removed here. The error is saved first because the removal may change
        // errno.
        const int error = errno;
        QDir(target).removeRecursively();
        return fail(into, error);
    }
    made.path = target;
    return made;
}

// The season replaced by a load goes to the bin; the copies made before other commands join the
// ordinary backups.
Made saveBefore(const SeasonStore &store, Why why) {
    return save(store, why == Why::BeforeLoad ? binFolder(store) : backupsFolder(store), why);
}

bool changesAnything(const SeasonStore &store, const SeasonChange &change) {
    for (const QString &name : change.names()) {
        // No bytes means the change removes the file, which counts only if the file exists now.
        // With bytes, a file that cannot be read compares as different, so creating a file counts
        // as a change.
        const std::optional<QByteArray> bytes = change.bytesOf(name);
        if (bytes ? store.readPath(store.pathOf(name)) != *bytes : store.exists(name))
            return true;
    }
    return false;
}

QVector<Entry> list(const QString &folder) {
    QVector<Entry> entries;
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder + u'/' + name;
        // A folder without a marker is skipped, so it is neither offered as a copy nor deleted
        // when the bin is emptied.
        if (!QFileInfo::exists(path + u'/' + QString::fromLatin1(kMarkerName)))
            continue;
        Entry e;
        readInfo(path, e);
        entries.append(e);
    }
    std::sort(entries.begin(), entries.end(), newestFirst);
    return entries;
}

// Merges three sources, each with its own way of finding the time and the reason, then sorts them
// together, since list() only ordered its own part.
QVector<Entry> binContents(const SeasonStore &store) {
    QVector<Entry> entries = list(binFolder(store));
    for (Entry &e : entries)
        e.reason = e.why == Why::BeforeLoad ? u"remplacée par un chargement"_s : u"sauvegarde supprimée"_s;
    const QDir dir(store.directory());
    // Captures the original file name, the time stamp and an optional counter. "CLASSE.endommage-"
    // followed by a stamp and "-2" gives CLASSE, which is named in the reason; the counter is not
    // used.
    static const QRegularExpression damaged(
        u"^([A-Z][A-Z0-9]*(?:-[0-9]{2})?)\\.endommage-(\\d{8}-\\d{6})(-\\d+)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const auto m = damaged.match(name);
        if (!m.hasMatch())
            continue;
        Entry e;
        e.kind = Entry::Kind::DamagedFile;
        e.path = dir.filePath(name);
        e.label = name;
        e.made = QDateTime::fromString(m.captured(2), u"yyyyMMdd-HHmmss"_s);
        if (!e.made.isValid())
            e.made = QFileInfo(e.path).lastModified();
        e.reason = u"fichier %1 endommagé"_s.arg(m.captured(1));
        entries.append(e);
    }
    for (const QString &name : dir.entryList({kReplacedPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        Entry e;
        e.kind = Entry::Kind::ReplacedSeason;
        readInfo(dir.filePath(name), e);
        // The time in the folder's name takes precedence over the one readInfo found, which
        // remains when the name does not parse.
        const QDateTime stamp =
            QDateTime::fromString(name.mid(kReplacedPrefix.size()), u"yyyy-MM-dd-HH'h'mm'm'ss"_s);
        if (stamp.isValid())
            e.made = stamp;
        e.reason = u"remplacée par la saison livrée"_s;
        entries.append(e);
    }
    std::sort(entries.begin(), entries.end(), newestFirst);
    return entries;
}

// CLASSE is the one file a copy must hold. The others are checked only if present, and the first
// damaged one ends the check.
QString checkCopy(const QString &copyDir) {
    const QStringList files = seasonFiles(copyDir);
    if (!files.contains(file::CLASSE))
        return u"La copie « %1 » est incomplète : le fichier %2 manque."_s.arg(QFileInfo(copyDir).fileName(),
                                                                               file::CLASSE);
    const SeasonStore copy(copyDir);
    for (const QString &f : files) {
        readByLayout(copy, f);
        if (!copy.damage().isEmpty()) {
            // The log was empty before this file was read, so its first entry belongs to f. The
            // line number is shown only when it is above zero.
            const Damage d = copy.damage().entries().first();
            QString where = d.line > 0 ? u"ligne %1 : "_s.arg(d.line) : QString();
            return u"La copie « %1 » est endommagée : le fichier %2 ne peut pas être lu (%3%4)."_s.arg(
                QFileInfo(copyDir).fileName(), f, where, d.what);
        }
    }
    return {};
}

// Each refusal returns before the season's own files are changed. Once the copy in the bin exists,
// the outcome is in written, while refusal stays empty.
Loaded load(const SeasonStore &store, const QString &copyDir, bool launched) {
    Loaded out;
    const QString nothing = u"   Rien n'a été changé."_s;
    if (launched) {
        out.refusal =
            u"Une journée est en cours de saisie : une sauvegarde ne se charge qu'entre deux journées."_s +
            nothing;
        return out;
    }
    if (const QString damaged = checkCopy(copyDir); !damaged.isEmpty()) {
        out.refusal = damaged + nothing;
        return out;
    }
    // Every byte of the copy, read before anything is touched.
    const SeasonStore copy(copyDir);
    // Holding all the contents in memory means that an unreadable file is found before the bin or
    // the season is written to.
    QVector<std::pair<QString, QByteArray>> files;
    for (const QString &f : seasonFiles(copyDir)) {
        const std::optional<QByteArray> bytes = copy.readPath(copyDir + u'/' + f);
        if (!bytes) {
            out.refusal = u"Le fichier %1 de la copie ne peut pas être lu."_s.arg(f) + nothing;
            return out;
        }
        files.append({f, *bytes});
    }
    const Made kept = saveBefore(store, Why::BeforeLoad);
    if (!kept.written) {
        out.refusal = u"La saison en cours n'a pas pu être mise de côté avant le chargement. "_s +
                      writeFailureText(kept.written);
        return out;
    }
    // Set before the commit, so the caller knows where the former season is even if the commit
    // fails.
    out.keptAs = kept.path;
    SeasonChange change(store);
    QStringList held;
    for (const auto &[name, bytes] : files) {
        held.append(name);
        // Identical files stay out of the change; a file the season lacks compares as different
        // and is added.
        if (store.readPath(store.pathOf(name)) != bytes)
            change.replace(name, bytes);
    }
    // Files of the current season that the copy lacks are removed, otherwise two seasons would be
    // mixed. The SESSION file is not in seasonFiles, so it is not removed here.
    for (const QString &name : seasonFiles(store.directory()))
        if (!held.contains(name))
            change.remove(name);
    // When the copy equals the season nothing is committed, though the bin has already received
    // its copy.
    if (!change.isEmpty())
        out.written = change.commit();
    return out;
}

WriteResult moveToBin(const SeasonStore &store, const QString &path) {
    FileSystem &fs = store.fileSystem();
    const QString bin = binFolder(store);
    if (!QFileInfo(bin).isDir() && !makeFolder(bin))
        return failure(bin, errno);
    // A copy of the same name may already be in the bin; the suffix keeps both.
    const QString target = bin + u'/' + freeName(bin, QFileInfo(path).fileName());
    if (fs.rename(encoded(path).constData(), encoded(target).constData()) != 0)
        return failure(path, errno);
    // The rename changes two folders: the bin gains an entry and the former parent loses one, so
    // both are synced.
    if (!syncFolder(fs, bin) || !syncFolder(fs, QFileInfo(path).absolutePath())) {
        WriteResult r = failure(bin, errno);
        // The move itself took place and only its sync failed, which these flags tell the caller.
        r.applied = true;
        r.directory = true;
        return r;
    }
    return {};
}

// Stops at the first failure; the entries before it, the newest ones, are already deleted and the
// rest remain.
WriteResult emptyBin(const SeasonStore &store) {
    FileSystem &fs = store.fileSystem();
    for (const Entry &e : binContents(store)) {
        if (e.kind == Entry::Kind::DamagedFile) {
            if (fs.unlink(encoded(e.path).constData()) != 0)
                return failure(e.path, errno);
        } else if (!QDir(e.path).removeRecursively()) {
            // removeRecursively returns only true or false, so a fixed error code is reported.
            return failure(e.path, EACCES);
        }
    }
    return {};
}

} // namespace golazium::backup
