// The short capitals names clubs have in a data directory, from what users and fixture files write.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace golazium::seasontool {

// Upper case without accents, blanks trimmed and collapsed: "Saint-Étienne" gives "SAINT-ETIENNE".
QString capitals(const QString &name);

// Empty when the name can stand in every file and panel of the season; else why not, in French.
QString clubNameProblem(const QString &capitalName);

// The clubs of a clubs file (UTF-8, one a line, blank lines and # comments skipped), in capitals;
// refuses with the line number a name that cannot be stored, a name twice, or a count other than 18.
QStringList readClubList(const QByteArray &utf8);

// Turns the names of a fixtures file into short names: a user's mapping first, then the table of
// usual exceptions, then the rule (see docs/saison.md).
class ClubNamer {
public:
    ClubNamer() = default;
    // "nom dans le fichier;nom court" a line; refuses a line that is not of that form.
    void readMapping(const QByteArray &utf8);
    QString shortName(const QString &fileName) const;
    // The user's mapping names this club: two spellings it gives one name are one club.
    bool mapped(const QString &fileName) const;

    // The rule alone: abbreviations and numbers dropped, a leading "Olympique de", "Stade de"... too.
    static QString ruleName(const QString &fileName);

private:
    QHash<QString, QString> m_mapping; // capitals of the file's name -> short name
};

} // namespace golazium::seasontool
