/*
 * Brings club names written in many ways to one form in capitals, then to the short names a season
 * stores. Both list readers share one line reader, and the names they accept go through capitals
 * and then clubNameProblem, so those that pass can be compared as plain strings. ClubNamer holds
 * the user's mapping, filled by readMapping before names are looked up; without an entry there,
 * the exceptions and finally the rule decide.
 */
#include "seasontool/clubnames.h"

#include "seasontool/seasonfiles.h"
#include "store/record.h"
#include "store/types.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace golazium::seasontool {

namespace {

// Wider names do not fit the club panels of the screens.
constexpr int kLongestName = 20;

// Each line of a UTF-8 list, trimmed, with its number from 1; blank lines and # comments are skipped.
template <class Entry> void forEachListLine(const QByteArray &utf8, Entry &&entry) {
    // A leading byte order mark is removed, as it would otherwise become part of the first name or
    // hide a comment sign.
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    for (int i = 0; i < lines.size(); ++i) {
        const QString raw = lines[i].trimmed();
        if (!raw.isEmpty() && !raw.startsWith(u'#'))
            entry(raw, i + 1);
    }
}

// Names a rule cannot derive: adjectives of the town, sponsors' and regions' words, two clubs of one town.
const QHash<QString, QString> &exceptions() {
    // Keys must be in the form capitals gives, or the lookup misses them. "PARIS FC" maps to
    // itself because the rule would drop FC and leave PARIS.
    static const QHash<QString, QString> table = {
        {u"PARIS FC"_s, u"PARIS FC"_s},
        {u"PARIS SAINT-GERMAIN"_s, u"PARIS SG"_s},
        {u"OLYMPIQUE LYONNAIS"_s, u"LYON"_s},
        {u"STADE BRESTOIS"_s, u"BREST"_s},
        {u"STADE RENNAIS"_s, u"RENNES"_s},
        {u"STADE LAVALLOIS"_s, u"LAVAL"_s},
        {u"STADE MALHERBE CAEN"_s, u"CAEN"_s},
        {u"STRASBOURG ALSACE"_s, u"STRASBOURG"_s},
        {u"NANCY LORRAINE"_s, u"NANCY"_s},
        {u"NANCY-LORRAINE"_s, u"NANCY"_s},
        {u"SOCHAUX-MONTBELIARD"_s, u"SOCHAUX"_s},
        {u"EVIAN THONON GAILLARD"_s, u"EVIAN"_s},
        {u"GAZELEC AJACCIO"_s, u"GAZELEC AJACCIO"_s},
        {u"RED STAR"_s, u"RED STAR"_s},
    };
    return table;
}

QString withoutAccents(const QString &text) {
    // Decomposition splits É into E and a combining accent; the accent is a non-spacing mark and
    // is left out.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out;
}

} // namespace

QString capitals(const QString &name) {
    return withoutAccents(name).toUpper().simplified();
}

// Expects a name already passed through capitals. The texts returned have no final full stop,
// because callers put them inside longer messages.
QString clubNameProblem(const QString &name) {
    if (name.isEmpty())
        return u"le nom est vide"_s;
    if (name.size() > kLongestName)
        return u"le nom « "_s + name + u" » dépasse "_s + QString::number(kLongestName) + u" caractères"_s;
    const QString unstorable = record::unstorableReason(name);
    if (!unstorable.isEmpty())
        return u"le nom « "_s + name + u" » contient un caractère qui ne peut pas être enregistré"_s;
    for (QChar c : name)
        if (c.category() == QChar::Other_Control)
            return u"le nom « "_s + name + u" » contient un caractère de contrôle"_s;
    // Commas and quotes would take the quoted form in the files, and "?" marks an empty slot.
    if (name.contains(u',') || name.contains(u'"') || name.contains(u';') || name == u"?"_s)
        return u"le nom « "_s + name +
               u" » contient une virgule, un point-virgule, un guillemet ou n'est qu'un « ? »"_s;
    return {};
}

// Keeps the order of the file, which becomes the order of the clubs in the season.
QStringList readClubList(const QByteArray &utf8) {
    QStringList clubs;
    QHash<QString, int> lineOf;
    forEachListLine(utf8, [&](const QString &raw, int number) {
        const QString line = QString::number(number);
        const QString name = capitals(raw);
        const QString problem = clubNameProblem(name);
        if (!problem.isEmpty())
            fail(u"Fichier des clubs, ligne "_s + line + u" : "_s + problem + u'.');
        // Compared in capitals, so "Saint-Étienne" and "SAINT-ETIENNE" count as the same club.
        if (lineOf.contains(name))
            fail(u"Fichier des clubs, ligne "_s + line + u" : « "_s + name + u" » figure déjà ligne "_s +
                 QString::number(lineOf.value(name)) + u'.');
        lineOf.insert(name, number);
        clubs.append(name);
    });
    if (clubs.size() != kClubs)
        fail(u"Le fichier des clubs doit en nommer "_s + QString::number(kClubs) + u" ; il en nomme "_s +
             QString::number(clubs.size()) + u'.');
    return clubs;
}

void ClubNamer::readMapping(const QByteArray &utf8) {
    forEachListLine(utf8, [&](const QString &raw, int number) {
        const QString line = QString::number(number);
        const QStringList parts = raw.split(u';');
        // Exactly one semicolon is accepted. An empty left side is refused here, an empty short
        // name by clubNameProblem below.
        if (parts.size() != 2 || parts[0].trimmed().isEmpty())
            fail(u"Fichier des noms, ligne "_s + line + u" : écrivez « nom dans le fichier;nom court »."_s);
        const QString shortName = capitals(parts[1]);
        const QString problem = clubNameProblem(shortName);
        if (!problem.isEmpty())
            fail(u"Fichier des noms, ligne "_s + line + u" : "_s + problem + u'.');
        // A later line for the same name replaces the earlier one.
        m_mapping.insert(capitals(parts[0]), shortName);
    });
}

// "Olympique de Marseille" gives MARSEILLE, and "AS Saint-Étienne" gives SAINT-ETIENNE. The
// abbreviation test looks at the case as written, so it must come before the name is put in
// capitals.
QString ClubNamer::ruleName(const QString &fileName) {
    static const QRegularExpression abbreviation(u"^[A-Z]{2,5}$"_s);
    static const QRegularExpression number(u"^[0-9]+$"_s);
    QStringList kept;
    for (const QString &word : fileName.simplified().split(u' ', Qt::SkipEmptyParts)) {
        // Words the file writes in capitals are the club's form (FC, AS, OGC, SCO...), not its town.
        if (abbreviation.match(withoutAccents(word)).hasMatch() || number.match(word).hasMatch())
            continue;
        kept.append(word);
    }
    QString name = capitals(kept.join(u' '));
    // In a file written all in capitals, "RC LENS" loses both words to the abbreviation test; the
    // full name is then kept.
    if (name.isEmpty())
        return capitals(fileName);
    static const QRegularExpression leading(
        u"^(OLYMPIQUE|RACING CLUB|STADE|FOOTBALL CLUB|ASSOCIATION SPORTIVE|GIRONDINS|EN AVANT|CLUB)( DE| DU| D')? "_s);
    static const QRegularExpression trailing(u" (FOOT|FOOTBALL|OLYMPIQUE)$"_s);
    // Both removals change name in place, so the fallback has to be built again from the words
    // kept.
    const QString shortened = name.remove(leading).remove(trailing).trimmed();
    return shortened.isEmpty() ? capitals(kept.join(u' ')) : shortened;
}

bool ClubNamer::mapped(const QString &fileName) const {
    return m_mapping.contains(capitals(fileName));
}

// The most specific source wins. "Stade Brestois 29" is not in the table as it stands, but without
// its number it is found there and gives BREST.
QString ClubNamer::shortName(const QString &fileName) const {
    const QString full = capitals(fileName);
    if (m_mapping.contains(full))
        return m_mapping.value(full);
    if (exceptions().contains(full))
        return exceptions().value(full);
    // The exceptions are keyed without the abbreviations and numbers the rule drops.
    static const QRegularExpression abbreviation(u"^[A-Z]{2,5}$"_s);
    static const QRegularExpression number(u"^[0-9]+$"_s);
    // Must drop the same words as ruleName, or a name could miss its exception and fall through to
    // the rule.
    QStringList kept;
    for (const QString &word : fileName.simplified().split(u' ', Qt::SkipEmptyParts))
        if (!abbreviation.match(withoutAccents(word)).hasMatch() && !number.match(word).hasMatch())
            kept.append(word);
    const QString stripped = capitals(kept.join(u' '));
    if (exceptions().contains(stripped))
        return exceptions().value(stripped);
    return ruleName(fileName);
}

} // namespace golazium::seasontool
