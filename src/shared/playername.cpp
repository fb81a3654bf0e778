#include "shared/playername.h"

using namespace Qt::StringLiterals;

namespace golazium::players {

namespace {
bool playerCharacter(QChar c) {
    return (c >= u'A' && c <= u'Z') || c == u' ' || c == u'\'' || c == u'-';
}
} // namespace

NameAnswer settleName(const QString &answer) {
    if (answer.isEmpty())
        return {};
    // Letter by letter: a letter without a single capital keeps its form.
    QString value = answer;
    for (QChar &c : value)
        c = c.toUpper();
    if (value == u"?"_s)
        return {true, value, {}};
    // Blanks alone would read back as an empty line: no player, and no "?" either.
    bool blanks = true;
    for (QChar c : value)
        blanks = blanks && (c == u' ' || c == u'\t');
    if (blanks)
        return {false,
                {},
                u"Le nom du joueur ne peut pas être fait que de blancs : tapez « ? » pour un poste vide."_s};
    for (QChar c : value)
        if (!playerCharacter(c))
            return {false,
                    {},
                    u"Le nom du joueur ne peut contenir que les lettres A à Z, des blancs, des "
                    u"apostrophes et un seul trait d'union."_s};
    if (value.count(u'-') > 1)
        return {false, {}, u"Le nom du joueur ne peut contenir qu'un seul trait d'union."_s};
    return {true, value, {}};
}

} // namespace golazium::players
