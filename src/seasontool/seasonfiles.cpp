#include "seasontool/seasonfiles.h"

#include "store/layouts.h"
#include "store/record.h"
#include "store/seasonstore.h"

#include <QDir>
#include <QDirIterator>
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

namespace {

const QStringList &monthNames() {
    static const QStringList names = {u"JANVIER"_s,   u"FEVRIER"_s, u"MARS"_s,     u"AVRIL"_s,
                                      u"MAI"_s,       u"JUIN"_s,    u"JUILLET"_s,  u"AOUT"_s,
                                      u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    return names;
}

const QStringList &soundFiles() {
    static const QStringList names = {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s};
    return names;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

void syncDirectory(const QString &dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QFileDevice::Permissions folderPermissions() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
}

// A folder beside target that a failure removes; kept once renamed into place.
QTemporaryDir temporaryBeside(const QString &target) {
    const QFileInfo info(target);
    QTemporaryDir tmp(info.absolutePath() + u"/."_s + info.fileName() + u".golazium-new-XXXXXX"_s);
    if (!tmp.isValid())
        fail(u"Impossible de créer un dossier à côté de « "_s + target + u" » : "_s + tmp.errorString());
    QFile::setPermissions(tmp.path(), folderPermissions());
    return tmp;
}

void writeAll(const QString &dir, const QHash<QString, QByteArray> &files) {
    const SeasonStore store(dir);
    QStringList names = files.keys();
    names.sort();
    for (const QString &name : names) {
        const WriteResult r = store.writeBytes(name, files.value(name));
        if (!r)
            fail(u"Écriture de "_s + name + u" impossible : "_s + r.error);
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
    return QString::number(date.day()) + u' ' + monthNames().at(date.month() - 1) + u' ' +
           QString::number(date.year());
}

QDate parseDateLabel(const QString &label) {
    static const QRegularExpression form(u"^\\s*([0-9]{1,2}) +([A-Z]+) +([0-9]{4})\\s*$"_s);
    const QRegularExpressionMatch m = form.match(label);
    if (!m.hasMatch())
        return {};
    const int month = int(monthNames().indexOf(m.captured(2))) + 1;
    if (month < 1)
        return {};
    return QDate(m.captured(3).toInt(), month, m.captured(1).toInt());
}

bool inDayGrid(const QDate &date, const SeasonYears &years) {
    return date.isValid() && date >= QDate(years.start, 7, 1) && date <= QDate(years.end, 5, 31) &&
           date.month() != 6;
}

bool lockedDay(const QDate &date, const SeasonYears &years) {
    return (date.month() == 7 && date.day() <= 15) ||
           (date >= QDate(years.start, 12, 24) && date <= QDate(years.end, 1, 9));
}

MatchDay unplayedDay(int number, const QDate &date, const QVector<QPair<QString, QString>> &fixtures) {
    MatchDay day;
    day.number = number;
    day.dateLabel = dateLabel(date);
    for (int k = 0; k < kFixtures; ++k) {
        Fixture &f = day.fixtures[k];
        f.number = k + 1;
        f.homeClub = fixtures.value(k).first;
        f.awayClub = fixtures.value(k).second;
    }
    day.table = zeroRows(day);
    return day;
}

StoredTable openingTable(const MatchDay &first) {
    return StoredTable{0, zeroRows(first)};
}

QString seasonLabel(const QString &given) {
    static const QRegularExpression form(u"^(?:SAISON +)?([0-9]{4})[-/]([0-9]{2})$"_s);
    const QRegularExpressionMatch m = form.match(given.trimmed().toUpper());
    if (!m.hasMatch() || (m.captured(1).toInt() + 1) % 100 != m.captured(2).toInt())
        fail(u"Saison « "_s + given + u" » invalide : écrivez-la comme 2026-27."_s);
    return u"SAISON "_s + m.captured(1) + u'-' + m.captured(2);
}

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
    texts(u"VERSION"_s, {c.edition});
    texts(u"SAISON"_s, {c.label});
    texts(u"EQUIPES"_s, c.clubs);
    // The club directory starts unknown: no players, "?" everywhere.
    texts(u"JOUEURS"_s, QStringList(qsizetype(kClubs) * kPlayersPerClub, u"?"_s));
    for (const QString &name :
         {u"ENTRAINE"_s, u"SYMBOLES"_s, u"STADES"_s, u"SIEGES"_s, u"TELEPHON"_s, u"FAXS"_s, u"DATES"_s})
        texts(name, QStringList(kClubs, u"?"_s));

    const int closed = c.standings.matchDay;
    for (const MatchDay &day : c.days) {
        // Closed match days are written as the console writes them, the others as the calendar does.
        const FigureForm form = day.number <= closed ? FigureForm::Bare : FigureForm::Number;
        files.insert(layout::matchDayFileName(day.number), layout::formatMatchDay(day, form));
    }
    files.insert(layout::matchDayFileName(0), layout::formatMatchDay(c.initial, FigureForm::Number));
    files.insert(u"CLASSE"_s, layout::formatStoredTable(c.standings));
    files.insert(u"CLASREP"_s, layout::formatStoredTable(c.postponedTable));
    files.insert(u"REPORT"_s, layout::formatPostponedList(c.postponed));
    files.insert(u"AVANCE"_s, layout::formatAdvancedMarks(AdvancedMarks{}));
    for (const QString &name : {u"ACTUEL"_s, u"RETOUR"_s, u"SUITE"_s})
        numbers(name, {0});
    numbers(u"ENCOUR"_s, QVector<int>(kFixtures, 0));
    numbers(u"BUTWAV"_s, {1});

    // Cups of a season not yet known.
    texts(u"C1"_s, {u"?"_s, u"?"_s});
    files.insert(u"C2"_s, layout::formatCountedNames({}));
    files.insert(u"C3"_s, layout::formatCountedNames({}));
    files.insert(u"TOTO"_s, layout::formatIntertoto({}));
    texts(u"COUPEFRA"_s, {u"?"_s});
    texts(u"COUPELIG"_s, {u"?"_s});
    return files;
}

void createSeasonDirectory(const QString &given, const SeasonContent &content, const QString &soundsFrom) {
    // "saison/" names the folder "saison".
    const QString target = QDir::cleanPath(given);
    const QFileInfo info(target);
    if (info.exists() && !info.isDir())
        fail(u"« "_s + target + u" » existe déjà et n'est pas un dossier."_s);
    if (info.exists() && !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        fail(u"Le dossier « "_s + target + u" » n'est pas vide : choisissez un dossier nouveau ou vide."_s);
    if (!QFileInfo(info.absolutePath()).isDir())
        fail(u"Le dossier « "_s + info.absolutePath() + u" » n'existe pas."_s);
    for (const QString &sound : soundFiles())
        if (!QFileInfo(QDir(soundsFrom).filePath(sound)).isFile())
            fail(u"Le son "_s + sound + u" est introuvable dans « "_s + soundsFrom +
                 u" » : indiquez une saison qui le contient avec --modele."_s);

    QTemporaryDir tmp = temporaryBeside(target);
    writeAll(tmp.path(), seasonFiles(content));
    const SeasonStore store(tmp.path());
    for (const QString &sound : soundFiles()) {
        QFile in(QDir(soundsFrom).filePath(sound));
        if (!in.open(QIODevice::ReadOnly))
            fail(u"Lecture de "_s + in.fileName() + u" impossible : "_s + in.errorString());
        const WriteResult r = store.writeBytes(sound, in.readAll());
        if (!r)
            fail(u"Écriture de "_s + sound + u" impossible : "_s + r.error);
    }

    if (info.exists() && !QDir().rmdir(target))
        fail(u"Le dossier « "_s + target + u" » ne peut pas être remplacé."_s);
    if (::rename(QFile::encodeName(tmp.path()).constData(), QFile::encodeName(target).constData()) != 0)
        fail(u"Le dossier « "_s + target + u" » ne peut pas être créé : "_s + systemError());
    tmp.setAutoRemove(false);
    syncDirectory(info.absolutePath());
}

bool ExistingSeason::played(int number) const {
    if (number <= standings.matchDay || number == advancedDay)
        return true;
    for (const Fixture &f : days[number - 1].fixtures)
        if (f.status != 0 || f.homeGoals != 0 || f.awayGoals != 0)
            return true;
    return false;
}

ExistingSeason readSeason(const QString &dir) {
    const QFileInfo info(dir);
    if (!info.isDir())
        fail(u"Le dossier « "_s + dir + u" » n'existe pas."_s);
    const SeasonStore store(info.absoluteFilePath());
    for (const QString &name : {u"SAISON"_s, u"VERSION"_s, u"EQUIPES"_s, u"CLASSE"_s, u"JOUR1"_s})
        if (!store.exists(name))
            fail(u"Le dossier « "_s + dir + u" » ne contient pas de saison (pas de fichier "_s + name +
                 u")."_s);
    const Season season(store);
    ExistingSeason s;
    s.dir = info.absoluteFilePath();
    s.edition = season.readText(u"VERSION"_s);
    s.label = season.readText(u"SAISON"_s);
    s.years = seasonYears(s.label);
    s.clubs = season.readClubFile(u"EQUIPES"_s, kClubs);
    for (int n = 1; n <= kMatchDays; ++n)
        s.days[n - 1] = season.readMatchDay(n);
    s.standings = season.readStandings();
    s.advancedDay = store.exists(u"AVANCE"_s) ? season.readAdvancedMarks().matchDay : 0;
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

void replaceSeasonFiles(const QString &dir, const QHash<QString, QByteArray> &files) {
    const QString target = QFileInfo(dir).canonicalFilePath();
    const QDir source(target);
    // Only plain files can be carried over to a new folder: a folder that holds more (the build
    // folder, say) keeps its place and gets the new files renamed in, once all are written.
    bool plain = true;
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        plain = plain && entry.isFile() && !entry.isSymLink();
    if (!plain) {
        QTemporaryDir staged = temporaryBeside(target);
        writeAll(staged.path(), files);
        QStringList names = files.keys();
        names.sort();
        for (const QString &name : names) {
            const QString old = SeasonStore(target).pathOf(name);
            if (::rename(QFile::encodeName(QDir(staged.path()).filePath(name)).constData(),
                         QFile::encodeName(old).constData()) != 0)
                fail(u"La saison n'a pu être mise à jour qu'en partie ("_s + name + u" : "_s + systemError() +
                     u")."_s);
        }
        syncDirectory(target);
        return;
    }
    QTemporaryDir tmp = temporaryBeside(target);
    QFile::setPermissions(tmp.path(), QFileInfo(target).permissions());
    const QDir copy(tmp.path());
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        // Every file keeps its name as it is (the program's copy "golazium" too); a record file
        // that is replaced goes whatever the case of its name.
        const QString name = entry.fileName();
        if (name.endsWith(QLatin1StringView(kTemporarySuffix)) ||
            files.contains(SeasonStore::canonicalName(name)))
            continue;
        // The lock goes along: the folder that takes the season's place is as locked as the old one.
        QFile in(entry.filePath());
        if (!in.open(QIODevice::ReadOnly))
            fail(u"Lecture de "_s + name + u" impossible : "_s + in.errorString());
        const WriteResult r = atomicReplace(copy.path(), name, in.readAll());
        if (!r)
            fail(u"Copie de "_s + name + u" impossible : "_s + r.error);
        // The program copied into the folder stays executable.
        QFile::setPermissions(copy.filePath(name), entry.permissions());
    }
    writeAll(copy.path(), files);

    // Both names stay valid at every moment: the two folders swap places in one step.
    const QByteArray from = QFile::encodeName(tmp.path());
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0) {
        const QByteArray old = to + ".golazium-old";
        if (::rename(to.constData(), old.constData()) != 0)
            fail(u"La saison ne peut pas être remplacée : "_s + systemError());
        if (::rename(from.constData(), to.constData()) != 0) {
            const QString why = systemError();
            ::rename(old.constData(), to.constData());
            fail(u"La saison ne peut pas être remplacée : "_s + why);
        }
        QDir(QFile::decodeName(old)).removeRecursively();
    }
    syncDirectory(QFileInfo(target).absolutePath());
    // tmp now names the former folder and is removed with it.
}

struct SeasonLock::Impl {
    explicit Impl(const QString &path) : lock(path) {}
    QLockFile lock;
};

SeasonLock::SeasonLock(const QString &dir) : m_impl(new Impl(QDir(dir).filePath(u".golazium.lock"_s))) {
    // A lock left by a killed copy is stale, as the program itself takes it.
    m_impl->lock.setStaleLockTime(0);
    if (!m_impl->lock.tryLock(0)) {
        delete m_impl;
        fail(u"La saison est ouverte dans GOLAZIUM : quittez le programme avant de la modifier."_s);
    }
}

SeasonLock::~SeasonLock() {
    delete m_impl;
}

} // namespace golazium::seasontool
