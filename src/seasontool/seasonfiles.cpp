/*
 * Builds a season's record files in memory, puts them on disk and reads an existing season back.
 * Creation maps file names to bytes, writes them with the sounds into a temporary folder beside
 * the target, and renames that folder into place. An existing season is changed in its own folder,
 * as one change of the store. Refusals are thrown as ToolError with a French message, so no error
 * code has to be checked by callers. The functions here do not take the season lock themselves:
 * whoever modifies a season must hold it for the whole operation.
 */
#include "seasontool/seasonfiles.h"

#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/layouts.h"
#include "store/record.h"
#include "store/season.h"
#include "store/seasonchange.h"
#include "store/seasonstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

void fail(const QString &message) {
    throw ToolError{message};
}

QByteArray readWholeFile(const QString &path, const QString &what) {
    // The error number comes in as an argument because other calls made on the way to the message
    // could overwrite errno. This never returns, since fail throws.
    const auto refuse = [&](int error) {
        fail(u"Impossible de lire "_s + what + u" « "_s + path + u" » : "_s + systemReason(error) + u'.');
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        refuse(errno);
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read before any byte arrived is not a failure; the read is
        // simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, because close may change errno and the message would then give the
            // wrong reason.
            const int error = errno;
            ::close(fd);
            refuse(error);
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

namespace {

const QStringList &soundFiles() {
    static const QStringList names = {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s};
    return names;
}

QString systemError() {
    return systemReason(errno);
}

// Makes the rename of an entry in this folder durable. It is best effort: by then the season is in
// place, so a failure here is not reported.
void syncDirectory(const QString &dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// QTemporaryDir makes its folder accessible to the owner alone, and a rename keeps the
// permissions. Without these the finished season folder would stay closed to other users.
QFileDevice::Permissions folderPermissions() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
}

// A folder beside target that a failure removes; kept once renamed into place.
QTemporaryDir temporaryBeside(const QString &target) {
    // Staying in the target's parent folder keeps both on one file system, which rename requires.
    // For "saison" the name is like ".saison.golazium-new-aB3xYz"; removeStagingLeftovers looks
    // for this pattern, so the two must change together.
    const QFileInfo info(target);
    QTemporaryDir tmp(info.absolutePath() + u"/."_s + info.fileName() + u".golazium-new-XXXXXX"_s);
    if (!tmp.isValid())
        fail(u"Impossible de créer un dossier à côté de « "_s + target + u" » : "_s + systemError() + u'.');
    QFile::setPermissions(tmp.path(), folderPermissions());
    return tmp;
}

void writeAll(const QString &dir, const QHash<QString, QByteArray> &files) {
    const SeasonStore store(dir);
    QStringList names = files.keys();
    // A hash has no fixed order; sorting makes the order of writing, and the file named by a first
    // failure, the same on each run.
    names.sort();
    for (const QString &name : names) {
        const WriteResult r = store.writeBytes(name, files.value(name));
        if (!r)
            fail(u"Écriture de "_s + name + u" impossible : "_s + r.error + u'.');
    }
}

QVector<StandingsRow> zeroRows(const MatchDay &day) {
    QVector<StandingsRow> rows;
    for (int place = 1; place <= kClubs; ++place)
        rows.append(StandingsRow{day.clubAt(place)});
    return rows;
}

} // namespace

QString dateLabel(const QDate &date) {
    return datelabel::format({date.day(), date.month(), date.year()});
}

QDate parseDateLabel(const QString &label) {
    const std::optional<datelabel::Date> d = datelabel::parse(label);
    return d ? QDate(d->year, d->month, d->day) : QDate();
}

// Both ends count: for 2026-27, 1 July 2026 and 31 May 2027 are inside, 30 June 2026 and 1 June
// 2027 outside.
bool inDayGrid(const QDate &date, const SeasonYears &years) {
    return date.isValid() && date >= QDate(years.start, 7, 1) && date <= QDate(years.end, 5, 31) &&
           date.month() != 6;
}

// The winter break crosses the new year, so it is compared as full dates: for 2026-27, 23 December
// is free, 24 December and 9 January are locked, 10 January is free again. The July test looks at
// no year, because the grid holds only the July of the start year.
bool lockedDay(const QDate &date, const SeasonYears &years) {
    return (date.month() == 7 && date.day() <= 15) ||
           (date >= QDate(years.start, 12, 24) && date <= QDate(years.end, 1, 9));
}

MatchDay unplayedDay(int number, const QDate &date, const QVector<QPair<QString, QString>> &fixtures) {
    MatchDay day;
    day.number = number;
    day.dateLabel = dateLabel(date);
    for (int k = 0; k < kFixtures; ++k) {
        // Past the end of a short list, value(k) gives a pair of empty names, so the remaining
        // fixtures keep their number and have blank clubs.
        Fixture &f = day.fixtures[k];
        f.number = k + 1;
        f.homeClub = fixtures.value(k).first;
        f.awayClub = fixtures.value(k).second;
    }
    // Must come after the fixtures are filled, because the rows take their clubs from the day
    // itself.
    day.table = zeroRows(day);
    return day;
}

StoredTable openingTable(const MatchDay &first) {
    return StoredTable{0, zeroRows(first)};
}

// The second year must follow the first, modulo 100: "2026/27" gives "SAISON 2026-27", "1999-00"
// passes because 2000 % 100 is 0, and "2026-28" is refused. Upper-casing first lets "saison
// 2026-27" through as well.
QString seasonLabel(const QString &given) {
    static const QRegularExpression form(u"^(?:SAISON +)?([0-9]{4})[-/]([0-9]{2})$"_s);
    const QRegularExpressionMatch m = form.match(given.trimmed().toUpper());
    if (!m.hasMatch() || (m.captured(1).toInt() + 1) % 100 != m.captured(2).toInt())
        fail(u"Saison « "_s + given + u" » invalide : écrivez-la comme 2026-27."_s);
    return u"SAISON "_s + m.captured(1) + u'-' + m.captured(2);
}

// The padding keeps two digits for early years of a century: a season ending in 2005 gives
// "GOLAZIUM 05".
QString defaultEdition(const SeasonYears &years) {
    return u"GOLAZIUM "_s + QString::number(years.endTwoDigits()).rightJustified(2, u'0');
}

QHash<QString, QByteArray> seasonFiles(const SeasonContent &c) {
    QHash<QString, QByteArray> files;
    const auto texts = [&](const QString &name, const QStringList &values) {
        files.insert(name, layout::formatTexts(values));
    };
    const auto numbers = [&](const QString &name, const QVector<int> &values) {
        files.insert(name, layout::formatNumbers(values));
    };
    texts(file::VERSION, {c.edition});
    texts(file::SAISON, {c.label});
    // Players are found by position, 30 slots a club in the order of the clubs. The squads are
    // therefore used only when the list has exactly 18 x 30 = 540 entries; a list of another size,
    // empty included, is replaced whole by "?".
    texts(file::EQUIPES, c.clubs);
    // The club directory starts unknown: no players, "?" everywhere, unless the import names them.
    texts(file::JOUEURS, c.squads.size() == qsizetype(kClubs) * kPlayersPerClub
                             ? c.squads
                             : QStringList(qsizetype(kClubs) * kPlayersPerClub, u"?"_s));
    for (const QString &name : {file::ENTRAINE, file::SYMBOLES, file::STADES, file::SIEGES, file::TELEPHON,
                                file::FAXS, file::DATES})
        texts(name, QStringList(kClubs, u"?"_s));

    // With standings at match day 3, days 1 to 3 take the bare form and day 4 onwards the number
    // form; at 0 no day is closed.
    const int closed = c.standings.matchDay;
    for (const MatchDay &day : c.days) {
        // Closed match days are written as the console writes them, the others as the calendar does.
        const FigureForm form = day.number <= closed ? FigureForm::Bare : FigureForm::Number;
        files.insert(layout::matchDayFileName(day.number), layout::formatMatchDay(day, form));
    }
    // Number 0 names the file of the initial match day, which is kept apart from day 1 so that
    // later changes to day 1 do not touch it.
    files.insert(layout::matchDayFileName(0), layout::formatMatchDay(c.initial, FigureForm::Number));
    files.insert(file::CLASSE, layout::formatStoredTable(c.standings));
    files.insert(file::CLASREP, layout::formatStoredTable(c.postponedTable));
    files.insert(file::REPORT, layout::formatPostponedList(c.postponed));
    files.insert(file::AVANCE, layout::formatAdvancedMarks(AdvancedMarks{}));
    for (const QString &name : {file::ACTUEL, file::RETOUR, file::SUITE})
        numbers(name, {0});
    numbers(file::ENCOUR, QVector<int>(kFixtures, 0));
    numbers(file::BUTWAV, {1});
    // These two files are left out when there is nothing to put in them; readSeason takes a
    // missing HORAIRES as an empty list.
    if (!c.times.isEmpty())
        files.insert(file::HORAIRES, formatMatchTimes(c.times));
    if (!c.scorers.isEmpty())
        files.insert(file::BUTEURS, layout::formatScorers(c.scorers));

    // Cups of a season not yet known.
    texts(file::C1, {u"?"_s, u"?"_s});
    files.insert(file::C2, layout::formatCountedNames({}));
    files.insert(file::C3, layout::formatCountedNames({}));
    files.insert(file::TOTO, layout::formatIntertoto({}));
    texts(file::COUPEFRA, {u"?"_s});
    texts(file::COUPELIG, {u"?"_s});
    return files;
}

void createSeasonDirectory(const QString &given, const SeasonContent &content, const QString &soundsFrom) {
    // "saison/" names the folder "saison".
    const QString target = QDir::cleanPath(given);
    // All the checks down to the sounds run before anything is written, so a refusal there leaves
    // the disk as it was.
    const QFileInfo info(target);
    if (info.exists() && !info.isDir())
        fail(u"« "_s + target + u" » existe déjà et n'est pas un dossier."_s);
    // Hidden entries count too: a folder holding only dot files is not empty.
    if (info.exists() && !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        fail(u"Le dossier « "_s + target + u" » n'est pas vide : choisissez un dossier nouveau ou vide."_s);
    if (!QFileInfo(info.absolutePath()).isDir())
        fail(u"Le dossier « "_s + info.absolutePath() + u" » n'existe pas."_s);
    for (const QString &sound : soundFiles())
        if (!QFileInfo(QDir(soundsFrom).filePath(sound)).isFile())
            fail(u"Le son "_s + sound + u" est introuvable dans « "_s + soundsFrom +
                 u" » : indiquez une saison qui le contient avec --modele."_s);

    // From here until the rename, any failure throws and the destructor of tmp removes the
    // half-written folder.
    QTemporaryDir tmp = temporaryBeside(target);
    writeAll(tmp.path(), seasonFiles(content));
    const SeasonStore store(tmp.path());
    for (const QString &sound : soundFiles()) {
        const WriteResult r =
            store.writeBytes(sound, readWholeFile(QDir(soundsFrom).filePath(sound), u"le son"_s));
        if (!r)
            fail(u"Écriture de "_s + sound + u" impossible : "_s + r.error + u'.');
    }

    // rmdir removes only an empty folder, so a file that appeared since the check above stops the
    // creation instead of being lost.
    if (info.exists() && !QDir().rmdir(target))
        fail(u"Le dossier « "_s + target + u" » ne peut pas être remplacé."_s);
    if (::rename(QFile::encodeName(tmp.path()).constData(), QFile::encodeName(target).constData()) != 0)
        fail(u"Le dossier « "_s + target + u" » ne peut pas être créé : "_s + systemError() + u'.');
    // The folder is now the season itself. Automatic removal is switched off only once the rename
    // has succeeded, so that earlier failures still clean up.
    tmp.setAutoRemove(false);
    syncDirectory(info.absolutePath());
}

// For a day beyond the standings, number must lie between 1 and kMatchDays, as it indexes days. A
// 0-0 with ordinary status looks just like a fixture not yet played, so such scores alone do not
// mark a day; the standings and the advanced day are asked first.
bool ExistingSeason::played(int number) const {
    if (number <= standings.matchDay || number == advancedDay)
        return true;
    for (const Fixture &f : days[number - 1].fixtures)
        if (f.status != FixtureStatus::Ordinary || f.homeGoals != 0 || f.awayGoals != 0)
            return true;
    return false;
}

ExistingSeason readSeason(const QString &dir) {
    const QFileInfo info(dir);
    if (!info.isDir())
        fail(u"Le dossier « "_s + dir + u" » n'existe pas."_s);
    const SeasonStore store(info.absoluteFilePath());
    // Looked for before any reading, so that a wrong folder is reported as holding no season
    // rather than as damaged.
    for (const QString &name :
         {file::SAISON, file::VERSION, file::EQUIPES, file::CLASSE, layout::matchDayFileName(1)})
        if (!store.exists(name))
            fail(u"Le dossier « "_s + dir + u" » ne contient pas de saison (pas de fichier "_s + name +
                 u")."_s);
    // Reading does not stop at the first damaged file: the store's log collects what is found and
    // is examined once, after the last read.
    const Season season(store);
    ExistingSeason s;
    s.dir = info.absoluteFilePath();
    s.edition = season.readText(file::VERSION);
    s.label = season.readText(file::SAISON);
    s.years = seasonYears(s.label);
    s.clubs = season.readClubFile(file::EQUIPES, kClubs);
    for (int n = 1; n <= kMatchDays; ++n)
        s.days[n - 1] = season.readMatchDay(n);
    s.standings = season.readStandings();
    // Without the file the value is 0, which matches no real match day in played.
    s.advancedDay = store.exists(file::AVANCE) ? season.readAdvancedMarks().matchDay : 0;
    // The parser gets the store's own log, so a fault in the times refuses the season like a fault
    // in another file.
    if (const QString times = file::HORAIRES; store.exists(times))
        s.times = parseMatchTimes(store.readBytes(times).value_or(QByteArray()), times, &store.damage());
    s.scorers = readScorers(store).records;
    s.squads = season.readClubFile(file::JOUEURS, kClubs * kPlayersPerClub);
    // Comes before the test of the years, since a damaged label could also give no years and would
    // then be blamed on its wording. Only the first entry is told, with its line when it has one
    // above 0.
    if (!store.damage().isEmpty()) {
        const Damage d = store.damage().entries().first();
        fail(u"Le fichier "_s + d.file + u" de la saison est endommagé"_s +
             (d.line > 0 ? u" (ligne "_s + QString::number(d.line) + u')' : QString()) + u" : "_s + d.what +
             u'.');
    }
    if (s.years.start == 0)
        fail(u"Le libellé de saison « "_s + s.label + u" » ne donne pas ses années."_s);
    return s;
}

void replaceSeasonFiles(const QString &dir, const QHash<QString, QByteArray> &files, FileSystem *fs) {
    // One change of the store in the season folder itself, whatever else the folder holds: once
    // every new file is durable a single rename makes the change, and the program's start (or the
    // next import) completes one cut short after it and throws away one cut short before.
    SeasonStore store(QFileInfo(dir).canonicalFilePath());
    // Must be set before the change is built on this store, so that the whole commit goes through
    // the given file system.
    store.setFileSystem(fs);
    SeasonChange change(store);
    QStringList names = files.keys();
    names.sort();
    for (const QString &name : std::as_const(names))
        change.replace(name, files.value(name));
    const WriteResult r = change.commit();
    if (r)
        return;
    // The two failures differ in what is on disk. With applied set, the change already stands and
    // only its completion is left to the next start; otherwise the season still has its former
    // files. The messages must keep that distinction, because the user acts on it.
    if (r.applied)
        fail(u"La mise à jour de la saison n'a pas pu être terminée ("_s + r.file + u" : "_s + r.error +
             u") : GOLAZIUM la terminera à son prochain démarrage."_s);
    fail(u"La saison ne peut pas être mise à jour ("_s + r.file + u" : "_s + r.error +
         u") : aucun fichier n'a été modifié."_s);
}

int removeStagingLeftovers(const QString &dir) {
    // The path is resolved through links because leftovers carry the real folder's name and lie
    // beside it. That name is escaped in the pattern below, so the dot of "saison.27" matches only
    // a dot.
    const QFileInfo season(QFileInfo(dir).canonicalFilePath());
    const QDir parent(season.absolutePath());
    // The copies earlier imports staged beside the season (a kill left them there), and the
    // former folder of a swap cut short.
    const QRegularExpression staged(u"^\\."_s + QRegularExpression::escape(season.fileName()) +
                                    u"\\.golazium-new-[A-Za-z0-9]{6}$"_s);
    const QString old = season.fileName() + u".golazium-old"_s;
    int removed = 0;
    for (const QFileInfo &e : parent.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // A link is skipped even when its name fits, since what it points to may lie elsewhere.
        if (e.isSymLink() || (!staged.match(e.fileName()).hasMatch() && e.fileName() != old))
            continue;
        // The tool staged plain files only: a folder that holds another is not one of its copies.
        if (!QDir(e.filePath())
                 .entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .isEmpty())
            continue;
        // A folder that cannot be removed entirely is left out of the count, without an error.
        if (QDir(e.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

// Keeps QLockFile out of the header; the lock lives exactly as long as this object.
struct SeasonLock::Impl {
    explicit Impl(const QString &path) : lock(path) {}
    QLockFile lock;
};

// A stale time of 0 turns off expiry by age, so a program left open for hours keeps its lock.
// QLockFile still takes over a lock whose process is no longer running.
SeasonLock::SeasonLock(const QString &dir) : m_impl(new Impl(QDir(dir).filePath(u".golazium.lock"_s))) {
    // A lock left by a killed copy is stale, as the program itself takes it.
    m_impl->lock.setStaleLockTime(0);
    // A wait of 0 means a single attempt: a season in use is refused at once.
    if (!m_impl->lock.tryLock(0)) {
        // Read before the delete, as the error is stored in the lock object. The delete itself is
        // needed because a constructor that throws never gets its destructor run.
        const bool held = m_impl->lock.error() == QLockFile::LockFailedError;
        delete m_impl;
        // No lock file can be made: a folder the user may not write, which no program holds.
        if (!held)
            fail(u"Le dossier « "_s + dir + u" » ne peut pas être modifié : accès refusé."_s);
        fail(u"La saison « "_s + dir +
             u" » est ouverte dans GOLAZIUM : quittez le programme avant de la modifier."_s);
    }
}

// Destroying the QLockFile releases the lock and removes its file, so the season becomes free when
// this object goes out of scope.
SeasonLock::~SeasonLock() {
    delete m_impl;
}

} // namespace golazium::seasontool
