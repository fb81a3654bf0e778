/*
 * Runs one golazium-saison command and turns its outcome into an exit status. runSeasonTool
 * answers help and version requests itself, then parse splits the words into a verb, positional
 * names and options, and the function for that verb does the work. A wrong command line travels up
 * as UsageError and a refused operation as ToolError; both are caught only in runSeasonTool, which
 * prints one line on err. Commands that change an existing season take a SeasonLock before they
 * write, and they make their checks before the first replacement. Files given by the user pass
 * through readInput for their encoding and namingFile for the file name in error messages.
 */
#include "seasontool/tool.h"

#include "estimates/report.h"
#include "seasontool/archiver.h"
#include "seasontool/calendar.h"
#include "seasontool/exporter.h"
#include "seasontool/footballtxt.h"
#include "store/filechange.h"
#include "store/filenames.h"
#include "store/record.h"
#include "store/seasonstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

namespace {

// Thrown for a fault in the command line itself. It is a type apart from ToolError so that
// runSeasonTool can add the pointer to --help and return kExitUsage instead of kExitRefused.
struct UsageError {
    QString message;
};

// The split command line: options are stored without their leading dashes, and positional keeps
// the order in which the names were typed.
struct CommandLine {
    QString verb;
    QStringList positional;
    QMap<QString, QString> options;

    // An absent option and one given as "--saison=" both read as empty text here, so callers ask
    // has() first wherever the difference matters.
    QString option(const QString &name) const { return options.value(name); }
    bool has(const QString &name) const { return options.contains(name); }
};

// Checks each option name against the list of its verb but leaves values and the number of
// positional names to the commands. The verb must be the first word, since it decides which
// options are allowed.
CommandLine parse(const QStringList &args, const QMap<QString, QStringList> &known) {
    CommandLine c;
    c.verb = args.value(0);
    if (!known.contains(c.verb))
        throw UsageError{u"commande inconnue « "_s + c.verb + u" »."_s};
    const QStringList &allowed = known.value(c.verb);
    bool optionsEnded = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // After "--" every word is a folder or file name, even one that starts with "--".
        if (a == u"--"_s && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A single dash does not make an option: "-x" is kept as a positional name.
        if (optionsEnded || !a.startsWith(u"--"_s)) {
            c.positional.append(a);
            continue;
        }
        QString name = a.mid(2);
        QString value;
        // Both "--saison=2026-27" and "--saison 2026-27" are accepted. In the first, name is
        // "saison=2026-27" with eq at 6; the name is cut to 6 characters and the value starts at 2
        // + 6 + 1 = 9 in the whole word. Only the first "=" separates, so a value may hold others.
        const qsizetype eq = name.indexOf(u'=');
        if (eq >= 0)
            name.truncate(eq);
        if (!allowed.contains(name))
            throw UsageError{u"option --"_s + name + u" inconnue pour « "_s + c.verb + u" »."_s};
        if (eq >= 0) {
            value = a.mid(2 + eq + 1);
        } else {
            if (i + 1 >= args.size())
                throw UsageError{u"l'option --"_s + name + u" attend une valeur."_s};
            // The next word is taken as the value whatever it looks like, even one that starts
            // with "--", and the increment keeps the loop from reading it again.
            value = args[++i];
        }
        // An option given twice keeps its last value, since insert replaces the earlier one.
        c.options.insert(name, value);
    }
    return c;
}

// Lets one description serve in the middle of a sentence and at its start: "le fichier des noms"
// becomes "Le fichier des noms". Empty text is returned as it is, because front() needs at least
// one character.
QString capitalised(const QString &text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// The first line that is not UTF-8 (a NUL byte included: no text file holds one); 0 when none.
int firstLineNotUtf8(const QByteArray &bytes) {
    // Cutting the raw bytes at line feeds cannot split a valid character: in UTF-8 every byte of a
    // multi-byte sequence is 0x80 or above.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A new decoder for each line keeps an error from carrying over to the next one. Stateless
        // makes a sequence cut off at the end of the line an error, where a decoder with state
        // would wait for more bytes.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder works lazily: the conversion to QString is what runs it, so hasError() means
        // nothing until text has been built, although text is not used afterwards.
        const QString text = decode(lines[i]);
        if (decode.hasError() || lines[i].contains('\0'))
            return int(i + 1);
    }
    return 0;
}

// A text file the user gives: UTF-8, with or without its byte-order mark (the readers drop it).
// UTF-16 is refused as such rather than read as garbled names.
QByteArray readInput(const QString &path, const QString &what) {
    const QByteArray bytes = readWholeFile(path, what);
    // Without a byte-order mark, UTF-16 shows itself by a NUL in one of the first two bytes: "L"
    // is 4C 00 or 00 4C. This test comes before the UTF-8 one, which would also refuse such a file
    // but with a less useful message.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                       (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0'));
    if (utf16)
        fail(capitalised(what) + u" « "_s + path + u" » est en UTF-16 : enregistrez-le en UTF-8."_s);
    // The bytes come back undecoded; this check only makes sure that the readers get valid UTF-8.
    if (const int line = firstLineNotUtf8(bytes); line > 0)
        fail(capitalised(what) + u" « "_s + path + u" » n'est pas en UTF-8 (ligne "_s +
             QString::number(line) + u") : enregistrez-le en UTF-8."_s);
    return bytes;
}

// The readers name the line, or say "le fichier"; the file is named here: "clubs.txt, ligne 3 : ...",
// "Le fichier « f.txt » ne contient aucun match.".
QString withFileName(const QString &message, const QString &path) {
    // Messages that already name the file, by name or by full path, are returned unchanged. A
    // message may therefore pass through here twice without gaining a second name.
    const QString name = QFileInfo(path).fileName();
    const QString quoted = u"« "_s + name + u" »"_s;
    if (message.startsWith(name + u", "_s) || message.contains(quoted) ||
        message.contains(u"« "_s + path + u" »"_s))
        return message;
    // Matches "Ligne 3 : ", "Fichier des clubs, ligne 3 : " and "Fichier des noms, ligne 3 : " at
    // the start only. The matched part is replaced, so for clubs.txt all three become "clubs.txt,
    // ligne 3 : " followed by the rest of the message.
    static const QRegularExpression line(u"^(?:Fichier des (?:clubs|noms), l|L)igne ([0-9]+) : "_s);
    if (const QRegularExpressionMatch m = line.match(message); m.hasMatch())
        return name + u", ligne "_s + m.captured(1) + u" : "_s + message.mid(m.capturedEnd());
    // The longer subjects must be tried first: "Le fichier " is also the start of "Le fichier des
    // clubs ", and matching it first would put the name in the middle of the phrase.
    for (const QString &subject :
         {u"Le fichier des clubs "_s, u"Le fichier des noms "_s, u"Le fichier "_s, u"Le calendrier "_s})
        if (message.startsWith(subject))
            return subject + quoted + u' ' + message.mid(subject.size());
    // The final full stop is taken off and put back after the name: "... dans le fichier." becomes
    // "... dans le fichier « f.txt ».".
    if (message.endsWith(u" dans le fichier."_s))
        return message.chopped(1) + u' ' + quoted + u'.';
    return name + u" : "_s + message;
}

// Runs a reader and returns its result; a ToolError that leaves it is thrown again with the file
// named. UsageError and other exceptions pass through untouched.
template <typename Read> auto namingFile(const QString &path, Read &&read) {
    try {
        return read();
    } catch (const ToolError &e) {
        throw ToolError{withFileName(e.message, path)};
    }
}

// The mode's write bits as well: root may write any file, but the user's read-only is kept.
bool writableFile(const QString &path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // All three conditions are needed: access() alone says yes to root even when no write bit is
    // set, and the mode bits alone do not tell whether this user is the one allowed to write. A
    // file that cannot be examined counts as not writable.
    return ::stat(name.constData(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(name.constData(), W_OK) == 0;
}

// The count must match exactly, so a surplus name is refused as well as a missing one. names
// completes the sentence of the error message.
void needPositional(const CommandLine &c, int count, const QString &names) {
    if (c.positional.size() != count)
        throw UsageError{u"« "_s + c.verb + u" » attend "_s + names + u'.'};
}

// The season whose sounds a new season takes: the one given, else the first that has them of the
// tool's own folder (a build), the installed shipped season, the sources' season.
QString soundsFolder(const CommandLine &c, const QString &programDir) {
    if (c.has(u"modele"_s))
        return c.option(u"modele"_s);
    // BUT.wav stands for the whole set of sounds: a folder is chosen on that file alone. If none
    // of the three has it, programDir is returned all the same. A folder given with --modele is
    // not tested here.
    for (const QString &dir : {programDir, QDir(programDir).filePath(u"../share/golazium/season"_s),
                               QStringLiteral(GOLAZIUM_SOURCE_SEASON)})
        if (QFileInfo::exists(QDir(dir).filePath(u"BUT.wav"_s)))
            return QDir::cleanPath(dir);
    return programDir;
}

// Without --noms the namer is returned as constructed; with it, the pairs of the file are read
// into it first. Errors in that file carry its own name, not that of the Football.TXT file.
ClubNamer namer(const CommandLine &c) {
    ClubNamer n;
    if (c.has(u"noms"_s)) {
        const QString path = c.option(u"noms"_s);
        const QByteArray bytes = readInput(path, u"le fichier des noms"_s);
        namingFile(path, [&] { n.readMapping(bytes); });
    }
    return n;
}

// The locale is set explicitly, so the month is written in French whatever the user's system
// language is, as in "15 août 2026".
QString frenchDate(const MatchDay &day) {
    return QLocale(QLocale::French, QLocale::France)
        .toString(parseDateLabel(day.dateLabel), u"d MMMM yyyy"_s);
}

// Needs at least one match day in the content, for front() and back(). With 12 match days played
// it announces "1 à 12" and an opening on match day 13; from kMatchDays on there is no next day to
// announce, so it says the season is over.
QString seasonSummary(const SeasonContent &s, const QString &target) {
    QString text = s.label + u" créée dans « "_s + target + u" » : 18 clubs, 34 journées du "_s +
                   frenchDate(s.days.front()) + u" au "_s + frenchDate(s.days.back()) + u'.';
    if (s.standings.matchDay > 0) {
        text += u"\nJournées jouées : 1 à "_s + QString::number(s.standings.matchDay) +
                (s.standings.matchDay >= kMatchDays ? u" ; la saison est terminée."_s
                                                    : u" ; le programme ouvrira sur la journée "_s +
                                                          QString::number(s.standings.matchDay + 1) + u'.');
        if (!s.postponed.entries.isEmpty())
            text += u"\nMatchs reportés à jouer : "_s + QString::number(s.postponed.entries.size()) + u'.';
    }
    return text;
}

// Builds the whole season in memory, from a Football.TXT file or from a list of clubs and a start
// date, and only then creates the folder. The two sources take different options, and each branch
// refuses those of the other instead of ignoring them.
int newSeasonCommand(const CommandLine &c, const QString &programDir, QTextStream &out, QTextStream &err) {
    needPositional(c, 1, u"le dossier de la nouvelle saison"_s);
    const QString target = c.positional[0];
    SeasonContent content;
    if (c.has(u"football-txt"_s)) {
        // Refused before any file is read: the file already fixes the clubs and the dates, and a
        // second source could contradict it.
        if (c.has(u"clubs"_s) || c.has(u"debut"_s))
            throw UsageError{
                u"--clubs et --debut ne vont pas avec --football-txt : le fichier donne les clubs et les dates."_s};
        const QString path = c.option(u"football-txt"_s);
        const QByteArray bytes = readInput(path, u"le fichier"_s);
        const TxtFile file = namingFile(path, [&] { return parseFootballTxt(bytes); });
        // An explicit --saison wins, and seasonOfFile is then not called, so a file from which no
        // season can be worked out is still usable with that option.
        const QString label =
            seasonLabel(c.has(u"saison"_s) ? c.option(u"saison"_s)
                                           : namingFile(path, [&] { return seasonOfFile(file); }));
        const QString edition =
            c.has(u"edition"_s) ? c.option(u"edition"_s) : defaultEdition(seasonYears(label));
        const ClubNamer names = namer(c);
        content = namingFile(path, [&] { return seasonFromFile(file, names, label, edition); });
        // The goal lines' scorers, matched to the players file when there is one.
        const QString playersPath = c.option(u"joueurs"_s);
        // Without --joueurs the list is empty bytes, but addScorers is still called, so the goal
        // lines are handled with or without a players file.
        const QByteArray players =
            c.has(u"joueurs"_s) ? readInput(playersPath, u"le fichier des joueurs"_s) : QByteArray();
        QStringList unmatched;
        // Errors are named after the players file here, while the Football.TXT name is passed on
        // as an argument of its own.
        namingFile(playersPath,
                   [&] { addScorers(content, file, names, players, QFileInfo(path).fileName(), unmatched); });
        // These lines are warnings: they go to err, each with the tool's prefix, and the creation
        // of the season goes on.
        for (const QString &line : std::as_const(unmatched))
            err << u"golazium-saison : "_s << line << u'\n';
    } else {
        if (!c.has(u"saison"_s) || !c.has(u"clubs"_s))
            throw UsageError{u"« nouvelle » attend --saison et --clubs (ou --football-txt)."_s};
        if (c.has(u"noms"_s))
            throw UsageError{u"--noms ne sert qu'avec --football-txt."_s};
        if (c.has(u"joueurs"_s))
            throw UsageError{u"--joueurs ne sert qu'avec --football-txt."_s};
        const QString label = seasonLabel(c.option(u"saison"_s));
        const SeasonYears years = seasonYears(label);
        // Without --debut the calendar is built from 1 August of the season's first year.
        QDate start(years.start, 8, 1);
        if (c.has(u"debut"_s)) {
            start = parseUserDate(c.option(u"debut"_s));
            if (!start.isValid())
                fail(u"Date de début « "_s + c.option(u"debut"_s) +
                     u" » invalide (AAAA-MM-JJ ou JJ/MM/AAAA)."_s);
        }
        const QString clubsPath = c.option(u"clubs"_s);
        const QByteArray clubsBytes = readInput(clubsPath, u"le fichier des clubs"_s);
        const QStringList clubs = namingFile(clubsPath, [&] { return readClubList(clubsBytes); });
        const QString edition = c.has(u"edition"_s) ? c.option(u"edition"_s) : defaultEdition(years);
        content = newSeason(label, edition, clubs, start);
    }
    // Both branches meet here, so a title from --edition and a default one obey the same rules:
    // not blank, storable in a record and without a comma. The test precedes
    // createSeasonDirectory, so a refused title leaves no folder behind.
    content.edition = content.edition.trimmed();
    if (content.edition.isEmpty() || !record::unstorableReason(content.edition).isEmpty() ||
        content.edition.contains(u','))
        fail(u"Le titre d'édition « "_s + content.edition + u" » ne peut pas être enregistré."_s);
    createSeasonDirectory(target, content, soundsFolder(c, programDir));
    out << seasonSummary(content, target) << u'\n';
    return kExitOk;
}

// Replaces fixtures and dates in an existing season from a CSV or Football.TXT file. The file is
// turned into rows, importFixtures compares them with the season, and only the files it returns
// are replaced.
int importCommand(const CommandLine &c, QTextStream &out) {
    needPositional(c, 2, u"le dossier de la saison et le fichier à importer"_s);
    const QString dir = c.positional[0];
    const QString source = c.positional[1];
    const QString format = c.has(u"format"_s) ? c.option(u"format"_s) : u"csv"_s;
    if (format != u"csv"_s && format != u"football-txt"_s)
        throw UsageError{u"format « "_s + format + u" » inconnu pour l'import (csv ou football-txt)."_s};
    if (format == u"csv"_s && c.has(u"noms"_s))
        throw UsageError{u"--noms ne sert qu'avec --format football-txt."_s};

    // Read once to name a folder that holds no season, then again under the lock: what the change
    // starts from is what the program left, with a change it was stopped in the middle of completed
    // first (the program's next start would otherwise put it back over the import).
    const QString seasonDir = readSeason(dir).dir;
    // The lock is held until the function returns, so it covers the second reading, the comparison
    // and the replacement together.
    const SeasonLock lock(seasonDir);
    if (const WriteResult r = SeasonStore(seasonDir).recover(); !r)
        fail(u"La saison garde un changement laissé à moitié fait qui ne peut pas être terminé ("_s + r.file +
             u" : "_s + r.error + u")."_s);
    // This comes after recover(), which may still have a half-made change to complete, and before
    // the reading on which the import is based.
    removeStagingLeftovers(seasonDir);
    const ExistingSeason season = readSeason(seasonDir);
    const QByteArray bytes = readInput(source, u"le fichier"_s);
    QVector<FixtureRow> rows;
    int resultsLeft = 0;
    if (format == u"csv"_s) {
        rows = namingFile(source, [&] { return parseCalendarCsv(bytes); });
    } else {
        const TxtFile file = namingFile(source, [&] { return parseFootballTxt(bytes); });
        const ClubNamer names = namer(c);
        rows = namingFile(source, [&] { return fixtureRows(file, names); });
        // Counts the scores that the import leaves out. The range is tested before played() is
        // asked, so a number outside 1 to kMatchDays never reaches it. If the season has played 12
        // match days and the file holds full results up to 14, two days of nine matches give 18.
        for (const TxtDay &day : file.days)
            for (const TxtMatch &m : day.matches)
                resultsLeft +=
                    m.score && day.number >= 1 && day.number <= kMatchDays && !season.played(day.number);
    }
    const QHash<QString, QByteArray> files = importFixtures(season, rows, QFileInfo(source).fileName());
    // Results of match days the season has not played are the program's to enter.
    if (resultsLeft > 0)
        out << u"Résultats non repris, leurs journées ne sont pas encore jouées dans la saison : "_s
            << resultsLeft << u" ; saisissez-les dans le programme.\n"_s;
    // No file returned means that the import would change nothing, so the season is not written at
    // all.
    if (files.isEmpty()) {
        out << u"Rien à changer : la saison a déjà ce calendrier.\n"_s;
        return kExitOk;
    }
    replaceSeasonFiles(season.dir, files);
    QList<int> days;
    // Going through the numbers instead of the hash gives the days in ascending order, since a
    // QHash has none. If files holds no match day file, only the dates and times have changed and
    // the shorter message is used.
    for (int n = 1; n <= kMatchDays; ++n)
        if (files.contains(file::JOUR + QString::number(n)))
            days.append(n);
    QStringList names;
    for (int n : days)
        names.append(QString::number(n));
    if (days.isEmpty()) {
        out << u"Dates et heures des matchs mises à jour.\n"_s;
        return kExitOk;
    }
    out << (days.size() == 1 ? u"Journée mise à jour : "_s : u"Journées mises à jour : "_s)
        << names.join(u", "_s) << u".\n"_s;
    return kExitOk;
}

// Reads the season without a lock, since it does not change it, builds the export in memory, then
// writes it to standard output or to a file.
int exportCommand(const CommandLine &c, QTextStream &out) {
    needPositional(c, 1, u"le dossier de la saison"_s);
    // There is no default format here, unlike in the import: a missing --format reads as empty
    // text and is refused by the next test.
    const QString format = c.option(u"format"_s);
    const QString content = c.has(u"contenu"_s) ? c.option(u"contenu"_s) : u"matchs"_s;
    if (format != u"csv"_s && format != u"json"_s && format != u"ics"_s)
        throw UsageError{u"« exporter » attend --format csv, json ou ics."_s};
    if (content != u"matchs"_s && content != u"classements"_s && content != u"buteurs"_s)
        throw UsageError{u"--contenu vaut matchs, classements ou buteurs."_s};
    // Refused even with the default value "matchs", because the json and ics exports take no
    // choice of content.
    if (c.has(u"contenu"_s) && format != u"csv"_s)
        throw UsageError{u"--contenu ne sert qu'avec --format csv."_s};

    const ExistingSeason season = readSeason(c.positional[0]);
    QByteArray bytes;
    if (format == u"json"_s)
        bytes = exportJson(season);
    else if (format == u"ics"_s)
        bytes = exportIcs(season, QDateTime::currentDateTimeUtc());
    else
        bytes = content == u"matchs"_s    ? exportMatchesCsv(season)
                : content == u"buteurs"_s ? exportScorersCsv(season)
                                          : exportTablesCsv(season);

    // The bytes go straight to the descriptor, without passing through the text stream. Both
    // buffers above it are flushed first so that earlier text keeps its place, and no closing
    // message is printed, which would end up inside the data.
    if (!c.has(u"sortie"_s)) {
        out.flush();
        std::fflush(stdout);
        for (qsizetype done = 0; done < bytes.size();) {
            // write() may take only part of the bytes, as into a pipe. With 100000 bytes and a
            // first call that takes 65536, done moves to 65536 and the next call asks for the
            // other 34464. A call interrupted by a signal is simply repeated.
            const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                fail(u"Écriture de l'export sur la sortie standard impossible : "_s + systemReason(errno) +
                     u'.');
            done += n;
        }
        return kExitOk;
    }
    const QFileInfo target(c.option(u"sortie"_s));
    if (target.isDir())
        fail(u"« "_s + target.filePath() + u" » est un dossier : donnez un nom de fichier à --sortie."_s);
    // A file that does not exist yet passes; only an existing one must be writable. The test is
    // made here, before the replacement, so that the user's read-only mark is respected.
    if (target.exists() && !writableFile(target.filePath()))
        fail(
            u"Le fichier « "_s + target.filePath() +
            u" » est en lecture seule : il n'est pas remplacé. Choisissez un autre fichier avec --sortie."_s);
    // absolutePath() gives the folder alone, so a bare name such as "a.csv" is written in the
    // current directory.
    const WriteResult r = atomicReplace(target.absolutePath(), target.fileName(), bytes);
    if (!r)
        fail(u"Écriture de « "_s + target.filePath() + u" » impossible : "_s + r.error + u'.');
    out << u"Export écrit dans « "_s << target.filePath() << u" ».\n"_s;
    return kExitOk;
}

// What can still happen, for scripts: the estimate of the screens, read only.
int estimateCommand(const CommandLine &c, QTextStream &out, QTextStream &err) {
    needPositional(c, 1, u"le dossier de la saison"_s);
    const QString format = c.has(u"format"_s) ? c.option(u"format"_s) : u"json"_s;
    if (format != u"json"_s && format != u"csv"_s)
        throw UsageError{u"« estimer » attend --format json ou csv."_s};
    int seasons = estimates::kDefaultSeasons;
    if (c.has(u"simulations"_s)) {
        bool ok = false;
        // toInt clears ok for text that is not a number and for one too large for an int, so such
        // values are refused along with those outside the range.
        seasons = c.option(u"simulations"_s).toInt(&ok);
        if (!ok || seasons < 1 || seasons > 10'000'000)
            throw UsageError{u"--simulations attend un nombre de 1 à 10000000."_s};
    }
    const QFileInfo info(c.positional[0]);
    if (!info.isDir())
        fail(u"Le dossier « "_s + c.positional[0] + u" » n'existe pas."_s);
    const SeasonStore store(info.absoluteFilePath());
    // Both files are looked for by name first, so that a folder which is no season gets a clear
    // message instead of one about unreadable data.
    for (const QString &name : {u"SAISON"_s, u"CLASSE"_s})
        if (!store.exists(name))
            fail(u"Le dossier « "_s + c.positional[0] + u" » ne contient pas de saison (pas de fichier "_s +
                 name + u")."_s);
    const Season season(store);
    const estimates::SeasonData data = estimates::readSeasonData(season);
    // A standings table without exactly kClubs clubs stops the command, whereas a damaged match
    // day only gives a warning below.
    if (data.clubs.size() != kClubs)
        fail(u"Le classement CLASSE de la saison est illisible : pas d'estimation."_s);
    // A damaged match day is left out: said once, the figures still come.
    for (int d : data.damagedDays)
        err << u"golazium-saison : la journée n° "_s << d << u" ("_s << layout::matchDayFileName(d)
            << u") est illisible : elle est laissée de côté.\n"_s;
    // Flushed before the computation, which may be long with many simulations, so the warnings
    // appear first.
    err.flush();
    const std::optional<estimates::Estimate> e = estimates::computeEstimate(data, seasons, estimates::kSeed);
    const QByteArray bytes = format == u"json"_s
                                 ? estimates::reportJson(data, *e, season.readText(u"SAISON"_s))
                                 : estimates::reportCsv(data, *e);
    // The report is UTF-8 bytes while out is a text stream, so it is decoded here and encoded
    // again by the stream.
    out << QString::fromUtf8(bytes);
    return kExitOk;
}

// Makes one literal word for sh: between single quotes nothing is expanded, neither spaces nor
// "$". A quote in the text closes the word, adds an escaped quote and opens it again: l'ami
// becomes 'l'\''ami'.
QString shellQuoted(const QString &text) {
    QString quoted = text;
    quoted.replace(u"'"_s, u"'\\''"_s);
    return u"'"_s + quoted + u"'"_s;
}

// A launcher, not a copy of the program: it starts the program on the folder it lies in, wherever
// the folder is moved and through a link to the launcher as well.
// A finished past season added to the archives of a season folder, as one change.
int archiveCommand(const CommandLine &c, QTextStream &out) {
    needPositional(c, 2, u"le dossier de la saison et le fichier de la saison passée"_s);
    const QString source = c.positional[1];
    const QString seasonDir = readSeason(c.positional[0]).dir;
    // The first reading only finds the season folder to lock; the season is read again under the
    // lock, and that reading is used for the checks.
    const SeasonLock lock(seasonDir);
    const ExistingSeason season = readSeason(seasonDir);
    const TxtFile file =
        namingFile(source, [&] { return parseFootballTxt(readInput(source, u"le fichier"_s)); });
    const QString label = seasonLabel(
        c.has(u"saison"_s) ? c.option(u"saison"_s) : namingFile(source, [&] { return seasonOfFile(file); }));
    const ClubNamer names = namer(c);
    const SeasonArchive archive = namingFile(source, [&] { return archiveOf(file, names, label); });
    // Compares the first years, and an equal one is refused too: a 2026-27 season accepts 2025-26
    // and refuses 2026-27.
    if (archive.years.start >= season.years.start)
        fail(u"La "_s + label.toLower() + u" ne précède pas la "_s + season.label.toLower() +
             u" du dossier : seules les saisons passées s'archivent."_s);
    QStringList written = archive.files.keys();
    written.sort();
    // Every name is checked before anything is written, so an existing archive is not overwritten
    // and a clash on one file does not leave the other one added alone. Sorting gives the messages
    // a fixed order, which the keys of the hash do not have.
    for (const QString &name : written)
        if (QFileInfo::exists(QDir(season.dir).filePath(name)))
            fail(u"L'archive "_s + name + u" existe déjà dans « "_s + season.dir + u" »."_s);
    replaceSeasonFiles(season.dir, archive.files);
    // mid(7) drops the first seven characters of the label, the length of "Saison " with its
    // space, as the message has already written that word.
    out << u"Saison "_s << label.mid(7) << u" archivée dans « "_s << season.dir << u" » : "_s
        << written.join(u" et "_s) << u" ("_s << archive.clubs << u" clubs, "_s << archive.matches
        << u" matchs ; champion "_s << archive.champion << u").\n"_s;
    return kExitOk;
}

// Writes a small shell script named golazium in the season folder. The script holds the absolute
// path of the program but works out the season folder each time it is started.
int installCommand(const CommandLine &c, const QString &programDir, QTextStream &out) {
    needPositional(c, 1, u"le dossier de la saison"_s);
    const ExistingSeason season = readSeason(c.positional[0]);
    const QString program =
        c.has(u"programme"_s) ? c.option(u"programme"_s) : QDir(programDir).filePath(u"golazium"_s);
    const QFileInfo from(program);
    if (!from.isFile() || !from.isExecutable())
        fail(u"Le programme « "_s + program + u" » est introuvable : indiquez-le avec --programme."_s);
    const QString target = QDir(season.dir).filePath(u"golazium"_s);
    // A folder where program and season were copied together: that program is its launcher.
    if (QFileInfo(target).canonicalFilePath() == from.canonicalFilePath()) {
        out << u"Le programme est déjà dans « "_s << season.dir << u" ».\n"_s;
        return kExitOk;
    }
    const SeasonLock lock(season.dir);
    // readlink -f follows a link to the launcher back to the real file, and dirname gives the
    // folder that holds it. exec replaces the shell by the program, and "$@" hands on further
    // arguments after the folder. The program's path is made absolute because the script can be
    // started from any directory.
    const QString script = u"#!/bin/sh\nexec "_s + shellQuoted(from.absoluteFilePath()) +
                           u" \"$(dirname \"$(readlink -f \"$0\")\")\" \"$@\"\n"_s;
    const WriteResult r = atomicReplace(season.dir, u"golazium"_s, script.toUtf8());
    if (!r)
        fail(u"Écriture du lanceur « "_s + target + u" » impossible : "_s + r.error + u'.');
    // Gives mode 755: anyone may start the launcher, and only its owner may change it. Without the
    // execute bits it could not be started by its name.
    if (!QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther))
        fail(u"Le lanceur « "_s + target + u" » ne peut pas être rendu exécutable."_s);
    out << u"Lanceur écrit dans la saison : « "_s << target << u" » suit la "_s << season.label
        << u" avec le programme « "_s << from.absoluteFilePath() << u" ».\n"_s;
    return kExitOk;
}

} // namespace

QString versionText() {
    return u"golazium-saison "_s + QStringLiteral(GOLAZIUM_VERSION) + u'\n';
}

// The verbs and options are written out by hand here, apart from the table in runSeasonTool, so a
// change to one has to be made in the other too.
QString helpText() {
    return u"golazium-saison : créer une saison de GOLAZIUM, y importer un calendrier, l'exporter.\n"
           u"\n"
           u"Utilisation :\n"
           u"  golazium-saison nouvelle DOSSIER --saison 2026-27 --clubs clubs.txt\n"
           u"                  [--debut 2026-08-15] [--edition \"GOLAZIUM 27\"]\n"
           u"      Crée la saison à son début : les 18 clubs du fichier (UTF-8, un par ligne),\n"
           u"      un calendrier aller-retour le week-end à partir de la date de début.\n"
           u"  golazium-saison nouvelle DOSSIER --football-txt fichier.txt [--noms noms.txt]\n"
           u"                  [--joueurs joueurs.txt] [--saison 2026-27] [--edition \"GOLAZIUM 27\"]\n"
           u"      Crée la saison d'un fichier Football.TXT : clubs, journées, dates, et les\n"
           u"      résultats déjà joués (la saison reprend après la dernière journée jouée) ;\n"
           u"      les buteurs de ses lignes de buts, cherchés dans les effectifs de --joueurs\n"
           u"      (« club;joueur » par ligne).\n"
           u"  golazium-saison importer DOSSIER calendrier.csv\n"
           u"  golazium-saison importer DOSSIER fichier.txt --format football-txt [--noms noms.txt]\n"
           u"      Remplace les matchs et les dates des journées pas encore jouées\n"
           u"      (CSV : journee;date;domicile;exterieur, dates AAAA-MM-JJ ou JJ/MM/AAAA,\n"
           u"      « ; » ou « , »).\n"
           u"  golazium-saison exporter DOSSIER --format csv|json|ics [--contenu "
           u"matchs|classements|buteurs]\n"
           u"                  [--sortie FICHIER]\n"
           u"      Écrit la saison en données ouvertes (sur la sortie standard sans --sortie).\n"
           u"  golazium-saison estimer DOSSIER [--simulations N] [--format json|csv]\n"
           u"      Ce qui peut encore arriver : statut exact et chances de chaque zone,\n"
           u"      points attendus, chances 1 / N / 2 de la prochaine journée.\n"
           u"  golazium-saison archiver DOSSIER fichier.txt [--noms noms.txt] [--saison 2023-24]\n"
           u"      Ajoute aux archives de la saison une saison passée finie d'un fichier\n"
           u"      Football.TXT : son classement final (CLA) et sa grille des scores (SCO).\n"
           u"  golazium-saison installer DOSSIER [--programme CHEMIN]\n"
           u"      Écrit dans le dossier de la saison un lanceur « golazium » : il démarre le\n"
           u"      programme sur ce dossier, comme « golazium DOSSIER ».\n"
           u"\n"
           u"Options :\n"
           u"  --noms FICHIER     noms courts des clubs, « nom dans le fichier;nom court » par ligne\n"
           u"  --modele DOSSIER   saison d'où viennent les sons d'une nouvelle saison\n"
           u"  --help             cette aide\n"
           u"  --version          la version de golazium-saison\n"
           u"\n"
           u"Sortie : 0 si tout s'est bien passé ; sinon une ligne d'erreur, et rien n'est modifié.\n"_s;
}

int runSeasonTool(const QStringList &args, const QString &programDir, QTextStream &out, QTextStream &err) {
    // With no words at all the help goes to err with the usage status, so a script does not take
    // an empty call for a success; help that was asked for goes to out with kExitOk.
    if (args.isEmpty()) {
        err << helpText();
        return kExitUsage;
    }
    // Searched among all the words before parse runs, so help is given even when the rest of the
    // line is wrong.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s) || args.first() == u"aide"_s) {
        out << helpText();
        return kExitOk;
    }
    if (args.contains(u"--version"_s)) {
        out << versionText();
        return kExitOk;
    }
    // The options each verb accepts. parse refuses a verb that is not a key here, which is why the
    // chain below can end with installCommand without a test: a verb added only to this table
    // would run the installation.
    static const QMap<QString, QStringList> known = {
        {u"nouvelle"_s,
         {u"saison"_s, u"clubs"_s, u"debut"_s, u"edition"_s, u"football-txt"_s, u"noms"_s, u"joueurs"_s,
          u"modele"_s}},
        {u"importer"_s, {u"format"_s, u"noms"_s}},
        {u"exporter"_s, {u"format"_s, u"contenu"_s, u"sortie"_s}},
        {u"installer"_s, {u"programme"_s}},
        {u"estimer"_s, {u"simulations"_s, u"format"_s}},
        {u"archiver"_s, {u"noms"_s, u"saison"_s}},
    };
    try {
        const CommandLine c = parse(args, known);
        if (c.verb == u"nouvelle"_s)
            return newSeasonCommand(c, programDir, out, err);
        if (c.verb == u"importer"_s)
            return importCommand(c, out);
        if (c.verb == u"exporter"_s)
            return exportCommand(c, out);
        if (c.verb == u"estimer"_s)
            return estimateCommand(c, out, err);
        if (c.verb == u"archiver"_s)
            return archiveCommand(c, out);
        return installCommand(c, programDir, out);
    } catch (const UsageError &e) {
        err << u"golazium-saison : "_s << e.message << u" (golazium-saison --help)\n"_s;
        return kExitUsage;
    } catch (const ToolError &e) {
        err << u"golazium-saison : "_s << e.message << u'\n';
        return kExitRefused;
    }
}

} // namespace golazium::seasontool
