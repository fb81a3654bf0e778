/*
 * Holds the fixed explanatory texts of the cups screen in one table built once, and hands them out
 * by panel name. A second function lists the panel names, so a caller can walk the list and ask
 * for the text of each name in turn. The two share no data: the ids are written out in both, and
 * an id added to or taken from one must be changed in the other too.
 */
#include "cups/europetexts.h"
#include "cups/europeids.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium::europe {

namespace id = ids::europe;

// Adjacent literals are joined before the suffix makes a QString of them, so a piece may end in
// the middle of a word: "U.E.F" followed by ".A" reads "U.E.F.A". A blank lost or added at such a
// seam shifts everything after it in the panel. The keys are views and own no characters, so what
// the ids point to has to last as long as the static table.
QString fixedText(const QString &panel) {
    // The runs of blanks lay the sentences out one under the other in their panels.
    static const QHash<QStringView, QString> texts = {
        {id::comtoto,
         u"       Suivant le parcours de ces clubs              pour l'accéssion en coupe de L' U.E.F"
         u".A ,        cliquez sur \"Qualifié\"  ou \"Eliminé\" .    Ne faites rien tant qu'une de ce"
         u"s deux conditions n'est pas remplie."_s},
        {id::COUPEDESCHAMPIONS,
         u"  Le vainqueur de la ligue des champions                ou le champion de France          "
         u"                      est directement califié                                   pour l'édi"
         u"tion suivante.                            Cependant, s'il est vainqueur                   "
         u"          de la coupe de France,                  la place gagnée pour la coupe des coupes"
         u"                   est attribuée au finaliste.                              De plus, s'il "
         u"est vainqueur                                de la coupe de la ligue,                la pl"
         u"ace gagnée pour la coupe de L'UEFA         est attribuée au premier qualifiable           "
         u"en dehors de ceux déjà qualifiés.  "_s},
        {id::COMCDC,
         u"     Le vainqueur de la coupe des coupes                    ou de la coupe de France      "
         u"                           est directement califié                                   pour "
         u"l'édition suivante.                          Cependant, s'il est déjà qualifié            "
         u"          pour la coupe des champions,                           il participe à cette coup"
         u"e.                  Si le vainqueur de la coupe des coupes            ou de la coupe de Fr"
         u"ance est aussi             le vainqueur de la coupe de la ligue,        la place acquise p"
         u"our la coupe de L'UEFA,        est attribuée au premier qualifiable         en dehors de c"
         u"eux déjà qualifiés."_s},
        {id::COMMENTAIRE,
         u"        Fond rouge  :  vainqueur coupe de la ligue.                  Fond jaune : 2ème du "
         u"dernier exercice                          ( s'il n'est pas qualifié pour la C1 ).         "
         u"         Fond vert  :  3ème à 5ème du dernier exercice.                     Fond bleu  :  "
         u"issus de l' Intertoto                     (6ème à 9ème pour la France à l'indice U.E.F.A)"_s},
        {id::infoscoupedefrance,
         u"      Le vainqueur de la coupe de France                       est directement qualifié   "
         u"                            pour la coupe des coupes.                        Cependant, s'"
         u"il est déjà qualifié                     pour la coupe des Champions,                 la p"
         u"lace gagnée en coupe de France                     est attribuée au finaliste.            "
         u"        Si le vainqueur de la coupe de France       est déjà qualifié pour la coupe de L'U"
         u"EFA      ou est vainqueur de la coupe de la ligue     la place acquise pour la coupe de L'"
         u"UEFA,        est attribuée au premier qualifiable         en dehors de ceux déjà qualifiés"
         u"."_s},
        {id::COMLIGUE,
         u"     Le vainqueur de la coupe de la ligue                       est directement califié   "
         u"                              pour la coupe de L'UEFA.                        Cependant, s"
         u"'il est déjà qualifié                             pour une autre coupe,                   "
         u"    la place gagnée en coupe de la ligue           est attribuée au premier qualifiable   "
         u"   en dehors de ceux déjà qualifiés."_s},
    };
    // The lookup compares exact characters, case included. A name not in the table gives a
    // default-constructed QString, which is empty, so the caller needs no separate test for
    // existence.
    return texts.value(panel);
}

// The names are spelled out here because a QHash promises no order for its keys, while this list
// comes out in the same order on each call.
QStringList fixedTextPanels() {
    QStringList panels;
    for (const ControlId name : {id::comtoto, id::COUPEDESCHAMPIONS, id::COMCDC, id::COMMENTAIRE,
                                 id::infoscoupedefrance, id::COMLIGUE})
        panels.append(name.toString());
    return panels;
}

} // namespace golazium::europe
