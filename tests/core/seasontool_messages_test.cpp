// golazium-saison's refusals, word for word: the file named, the system's reason in French, a text
// file that is not UTF-8 refused as such, a read-only export kept; and the forms it reads besides
// the usual ones (a byte-order mark, dates as JJ/MM/AAAA).
#include "store/seasonstore.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::fileBytes;
using test::runTool;
using test::writeUtf8;

// Eighteen names, the number the tool asks for when it refuses deux.txt. One has an accent, which
// makes the encoding of the clubs file matter.
const QStringList kClubs = {u"Angers"_s,        u"Auxerre"_s,    u"Brest"_s,    u"Le Havre"_s, u"Le Mans"_s,
                            u"Lens"_s,          u"Lille"_s,      u"Lorient"_s,  u"Lyon"_s,     u"Marseille"_s,
                            u"Monaco"_s,        u"Nice"_s,       u"Paris FC"_s, u"Paris SG"_s, u"Rennes"_s,
                            u"Saint-Étienne"_s, u"Strasbourg"_s, u"Toulouse"_s};

// Each test gets its own temporary folder with a season made by the tool itself. The helpers write
// their files beside that season, not inside it, so a snapshot of the season shows only what a
// command did there.
class SeasonToolMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // Everyone may enter: some cases run as an unprivileged user.
        QFile::setPermissions(work.path(), QFile::permissions(work.path()) | QFileDevice::ExeOther |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther);
        season = path(u"saison"_s);
        const test::ToolRun run = runTool({u"nouvelle"_s, season, u"--saison"_s, u"2026-27"_s, u"--clubs"_s,
                                           clubsFile(), u"--debut"_s, u"2026-08-15"_s});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }
    QString path(const QString &name) const { return QDir(work.path()).filePath(name); }
    // The first line is a remark that the tool has to pass over. Each call writes the same file
    // again with the same content.
    QString clubsFile() const {
        return writeUtf8(work.path(), u"clubs.txt"_s, u"# les clubs\n"_s + kClubs.join(u'\n') + u'\n');
    }
    QString writeBytes(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    }
    // The season's matches as the export writes them, to edit and import back.
    QString exportedCsv() const {
        const QString out = path(u"export.csv"_s);
        const test::ToolRun run =
            runTool({u"exporter"_s, season, u"--format"_s, u"csv"_s, u"--sortie"_s, out});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return QString::fromUtf8(fileBytes(work.path(), u"export.csv"_s));
    }
    static QHash<QString, QByteArray> snapshot(const QString &dir) {
        // Hidden files are listed as well, since entryList otherwise leaves out names that start
        // with a dot; a working file a command forgot would then go unseen.
        QHash<QString, QByteArray> files;
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, fileBytes(dir, name));
        // The import's log line carries the time of its run.
        if (const auto log = files.find(u"JOURNAL"_s); log != files.end())
            *log = test::timelessJournal(*log);
        return files;
    }

    QTemporaryDir work;
    QString season;
};

TEST_F(SeasonToolMessages, BadInputsAreRefusedWithTheirFileAndAFrenchReason) {
    const QString latin1Clubs = writeBytes(u"clubs-latin1.txt"_s, "Angers\nAuxerre\nSaint-\xc9tienne\n");
    const QString latin1Csv =
        writeBytes(u"latin1.csv"_s, "journee;date;domicile;exterieur\n1;2026-08-15;N\xeemes;LENS\n");
    // The lengths are given because the text holds zero bytes, where a plain C string would end.
    // This file starts with the FF FE mark of UTF-16; the next one has no mark and must be
    // recognised by its bytes alone.
    const QString utf16Bom = writeBytes(u"utf16.csv"_s, QByteArray("\xff\xfe", 2) + QByteArray("1\0;\0", 4) +
                                                            QByteArray("2\0", 2));
    const QString utf16Bare = writeBytes(u"utf16-nu.csv"_s, QByteArray("1\0;\0L\0", 6));
    // A zero byte is valid UTF-8, yet the tool refuses it under the same message, with the line it
    // stands on. Unlike the alternating zeros above, it must not be reported as UTF-16.
    const QString nul = writeBytes(u"nul.csv"_s, QByteArray("journee;date\n1;2\0\n", 19));
    const QString fewColumns = writeUtf8(work.path(), u"colonnes.csv"_s, u"journee;date\n1;2026-08-15\n"_s);
    const QString badDate =
        writeUtf8(work.path(), u"date.csv"_s, u"1;2026-08-15;LENS;LILLE\n2;22.08.2026;LENS;LILLE\n"_s);
    const QString empty = writeUtf8(work.path(), u"vide.csv"_s, u"\n\n"_s);
    const QString twoClubs = writeUtf8(work.path(), u"deux.txt"_s, u"Lens\nLille\n"_s);
    const QString txtNoYear = writeUtf8(work.path(), u"sans-annee.txt"_s, u"▪ Matchday 1\n  Sat Aug 22\n"_s);
    const QString txtEmpty = writeUtf8(work.path(), u"titre.txt"_s, u"= Ligue 1 2026/27\n"_s);
    const QString badNames = writeUtf8(work.path(), u"noms.txt"_s, u"Lens sans point-virgule\n"_s);
    // The folder that the refused creations name. It is looked for after each case, so a creation
    // that fails late, with the folder already made, is caught.
    const QString target = path(u"nouvelle"_s);
    const QString txt = QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s);

    // Two styles of naming a file are fixed here: a message about opening, writing or decoding
    // gives the whole path, one about the content gives the file name only.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{u"importer"_s, season, path(u"absent.csv"_s)},
         u"Impossible de lire le fichier « "_s + path(u"absent.csv"_s) +
             u" » : fichier ou dossier introuvable."_s},
        {{u"importer"_s, season, work.path()},
         u"Impossible de lire le fichier « "_s + work.path() + u" » : un dossier porte ce nom."_s},
        {{u"nouvelle"_s, target, u"--saison"_s, u"2026-27"_s, u"--clubs"_s, path(u"absent.txt"_s)},
         u"Impossible de lire le fichier des clubs « "_s + path(u"absent.txt"_s) +
             u" » : fichier ou dossier introuvable."_s},
        {{u"nouvelle"_s, target, u"--saison"_s, u"2026-27"_s, u"--clubs"_s, latin1Clubs},
         u"Le fichier des clubs « "_s + latin1Clubs +
             u" » n'est pas en UTF-8 (ligne 3) : enregistrez-le en UTF-8."_s},
        {{u"importer"_s, season, latin1Csv},
         u"Le fichier « "_s + latin1Csv + u" » n'est pas en UTF-8 (ligne 2) : enregistrez-le en UTF-8."_s},
        {{u"importer"_s, season, utf16Bom},
         u"Le fichier « "_s + utf16Bom + u" » est en UTF-16 : enregistrez-le en UTF-8."_s},
        {{u"importer"_s, season, utf16Bare},
         u"Le fichier « "_s + utf16Bare + u" » est en UTF-16 : enregistrez-le en UTF-8."_s},
        {{u"importer"_s, season, nul},
         u"Le fichier « "_s + nul + u" » n'est pas en UTF-8 (ligne 2) : enregistrez-le en UTF-8."_s},
        {{u"importer"_s, season, fewColumns},
         u"colonnes.csv, ligne 2 : il faut quatre colonnes : journee;date;domicile;exterieur."_s},
        {{u"importer"_s, season, badDate},
         u"date.csv, ligne 2 : date « 22.08.2026 » invalide (AAAA-MM-JJ ou JJ/MM/AAAA)."_s},
        {{u"importer"_s, season, empty}, u"Le calendrier « vide.csv » ne contient aucun match."_s},
        {{u"nouvelle"_s, target, u"--saison"_s, u"2026-27"_s, u"--clubs"_s, twoClubs},
         u"Le fichier des clubs « deux.txt » doit en nommer 18 ; il en nomme 2."_s},
        {{u"nouvelle"_s, target, u"--saison"_s, u"2026-27"_s, u"--clubs"_s, clubsFile(), u"--debut"_s,
          u"32/01/2026"_s},
         u"Date de début « 32/01/2026 » invalide (AAAA-MM-JJ ou JJ/MM/AAAA)."_s},
        {{u"nouvelle"_s, target, u"--football-txt"_s, txtNoYear},
         u"sans-annee.txt, ligne 2 : la date « Sat Aug 22 » n'a pas d'année."_s},
        {{u"nouvelle"_s, target, u"--football-txt"_s, txtEmpty},
         u"Il manque la journée 1 dans le fichier « titre.txt »."_s},
        {{u"nouvelle"_s, target, u"--football-txt"_s, txt, u"--noms"_s, badNames},
         u"noms.txt, ligne 1 : écrivez « nom dans le fichier;nom court »."_s},
        {{u"exporter"_s, season, u"--format"_s, u"csv"_s, u"--sortie"_s, path(u"absent/x.csv"_s)},
         u"Écriture de « "_s + path(u"absent/x.csv"_s) +
             u" » impossible : fichier ou dossier introuvable."_s},
    };
    // Taken once before the cases and compared once after them, so a change made by any refused
    // command shows at the end.
    const QHash<QString, QByteArray> before = snapshot(season);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::ToolRun run = runTool(c.args);
        EXPECT_EQ(run.code, 1);
        // The whole error output is compared, so a second line or a missing program name fails as
        // much as a wrong word.
        EXPECT_EQ(run.err.toStdString(), (u"golazium-saison : "_s + c.message + u'\n').toStdString());
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(snapshot(season), before);
}

// The user's own read-only mark holds for root as well; a user who may not read or write is told so.
TEST_F(SeasonToolMessages, ReadOnlyAndForbiddenFilesAreNeverReplaced) {
    const QString kept = writeUtf8(work.path(), u"garde.csv"_s, u"à garder\n"_s);
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    for (const QString &format : {u"csv"_s, u"json"_s, u"ics"_s}) {
        const test::ToolRun run =
            runTool({u"exporter"_s, season, u"--format"_s, format, u"--sortie"_s, kept});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(
            run.err.toStdString(),
            (u"golazium-saison : Le fichier « "_s + kept +
             u" » est en lecture seule : il n'est pas remplacé. Choisissez un autre fichier avec --sortie.\n"_s)
                .toStdString());
        // The content is read back after each format: a tool that emptied the file before noticing
        // the mark would still print the right message.
        EXPECT_EQ(fileBytes(work.path(), u"garde.csv"_s), "à garder\n");
    }

    const QString secret = writeUtf8(work.path(), u"secret.csv"_s, u"1;2026-08-15;LENS;LILLE\n"_s);
    // Only the owner may read this file, so the unprivileged user finds it but cannot open it. The
    // folder made next may be entered and listed by others, while only its owner may create files
    // in it.
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString closed = path(u"ferme"_s);
    ASSERT_TRUE(QDir().mkdir(closed));
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString into = QDir(closed).filePath(u"x.csv"_s);
    const int mismatches = test::runUnprivileged([&] {
        int wrong = 0;
        // Prints and counts a mismatch; the count leaves the lambda as its result and reaches the
        // EXPECT at the end. The import case names the unreadable file too, yet expects the
        // folder's refusal, so the season folder has to be tested before the calendar is read.
        const auto expect = [&](const QStringList &args, const QString &message) {
            const test::ToolRun run = runTool(args);
            if (run.code != 1 || run.err != u"golazium-saison : "_s + message + u'\n') {
                std::fprintf(stderr, "%s\n", qPrintable(run.err));
                ++wrong;
            }
        };
        expect({u"nouvelle"_s, path(u"n"_s), u"--saison"_s, u"2026-27"_s, u"--clubs"_s, secret},
               u"Impossible de lire le fichier des clubs « "_s + secret + u" » : accès refusé."_s);
        expect({u"exporter"_s, season, u"--format"_s, u"csv"_s, u"--sortie"_s, into},
               u"Écriture de « "_s + into + u" » impossible : accès refusé."_s);
        // No lock can be taken in a season folder the user may not write: no program holds it.
        expect({u"importer"_s, season, secret},
               u"Le dossier « "_s + season + u" » ne peut pas être modifié : accès refusé."_s);
        return wrong;
    });
    EXPECT_EQ(mismatches, 0);
}

// A file with a byte-order mark and dates written JJ/MM/AAAA: the same import as the usual form.
TEST_F(SeasonToolMessages, AByteOrderMarkAndFrenchDatesAreRead) {
    QStringList lines = exportedCsv().split(u"\r\n"_s, Qt::SkipEmptyParts);
    // One header and 34 match days of 9 matches make 307 lines. The line end that closes the file
    // adds none, because empty parts are skipped.
    ASSERT_EQ(lines.size(), 1 + 34 * 9);
    // Match day 12 moves a day later; written both ways.
    QStringList iso = lines, french = lines;
    static const QRegularExpression isoDate(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList f = lines[i].split(u';');
        // The nine rows of match day 12 move together: 2026-10-31 becomes 2026-11-01 in iso and
        // 01/11/2026 in french. The loop starts at 1, so the header stays the same in both lists.
        if (f[0] == u"12"_s)
            f[1] = QDate::fromString(f[1], Qt::ISODate).addDays(1).toString(Qt::ISODate);
        iso[i] = f.join(u';');
        const QRegularExpressionMatch m = isoDate.match(f[1]);
        ASSERT_TRUE(m.hasMatch()) << f[1].toStdString();
        f[1] = m.captured(3) + u'/' + m.captured(2) + u'/' + m.captured(1);
        french[i] = f.join(u';');
    }
    const QString other = path(u"autre"_s);
    // The copy is made before the first import, so that both folders start from the same bytes and
    // can be compared at the end.
    ASSERT_TRUE(QDir().mkdir(other));
    for (const QString &name : QDir(season).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(QDir(season).filePath(name), QDir(other).filePath(name)));

    const test::ToolRun viaIso =
        runTool({u"importer"_s, season, writeUtf8(work.path(), u"iso.csv"_s, iso.join(u"\r\n"_s))});
    ASSERT_EQ(viaIso.code, 0) << viaIso.err.toStdString();
    // The file names all 34 match days, but only the one whose date moved is reported: rows that
    // agree with the season count as no change.
    EXPECT_EQ(viaIso.out.toStdString(), "Journée mise à jour : 12.\n");
    // The mark stands directly before the header's first word, so a reader that kept it would not
    // recognise "journee" there.
    const QString bom = writeBytes(u"fr.csv"_s, "\xef\xbb\xbf" + french.join(u"\r\n"_s).toUtf8());
    const test::ToolRun viaFrench = runTool({u"importer"_s, other, bom});
    ASSERT_EQ(viaFrench.code, 0) << viaFrench.err.toStdString();
    EXPECT_EQ(viaFrench.out.toStdString(), viaIso.out.toStdString());
    EXPECT_EQ(snapshot(other), snapshot(season));

    // The start date as well, and a clubs file with its mark.
    const QString clubs = writeBytes(u"clubs-bom.txt"_s, "\xef\xbb\xbf" + kClubs.join(u'\n').toUtf8());
    const test::ToolRun made = runTool({u"nouvelle"_s, path(u"fr"_s), u"--saison"_s, u"2026-27"_s,
                                        u"--clubs"_s, clubs, u"--debut"_s, u"15/08/2026"_s});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const test::ToolRun usual = runTool({u"nouvelle"_s, path(u"iso"_s), u"--saison"_s, u"2026-27"_s,
                                         u"--clubs"_s, clubsFile(), u"--debut"_s, u"2026-08-15"_s});
    ASSERT_EQ(usual.code, 0) << usual.err.toStdString();
    // The two clubs files differ in more than the mark: the usual one also has a remark line and a
    // final line end. Equal folders show that none of this, nor the form of the date, reaches the
    // season.
    EXPECT_EQ(snapshot(path(u"fr"_s)), snapshot(path(u"iso"_s)));
}

TEST_F(SeasonToolMessages, VersionAndHelp) {
    const test::ToolRun version = runTool({u"--version"_s});
    EXPECT_EQ(version.code, 0);
    // Two or three numbers are accepted, and nothing else may follow on the line.
    EXPECT_TRUE(QRegularExpression(u"^golazium-saison [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$"_s)
                    .match(version.out)
                    .hasMatch())
        << version.out.toStdString();
    EXPECT_TRUE(version.err.isEmpty());
    const test::ToolRun help = runTool({u"--help"_s});
    EXPECT_TRUE(help.out.contains(u"--version"_s));
    EXPECT_TRUE(help.out.contains(u"JJ/MM/AAAA"_s));
}

} // namespace
} // namespace golazium
