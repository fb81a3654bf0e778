// The control names of the rankings screen GENERAL.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::rankings {

// Frame of the home figures. The DOM title and the home grid name it as their parent, which ties
// their coordinates to this frame and not to the screen.
inline constexpr ControlId DOMICILE{u"DOMICILE"};
inline constexpr ControlId DOM{u"DOM"};
// The layout does not use the constants from PTDOM to DIFFERENCEDOM: it passes the suffix "DOM" to
// GridNames::headerNames and figureNames. A name changed here has to stay in step with the names
// composed there.
inline constexpr ControlId PTDOM{u"PTDOM"};
inline constexpr ControlId JODOM{u"JODOM"};
inline constexpr ControlId GADOM{u"GADOM"};
inline constexpr ControlId NUDOM{u"NUDOM"};
inline constexpr ControlId PEDOM{u"PEDOM"};
inline constexpr ControlId PODOM{u"PODOM"};
inline constexpr ControlId CODOM{u"CODOM"};
inline constexpr ControlId DIDOM{u"DIDOM"};
inline constexpr ControlId POINTSDOM{u"POINTSDOM"};
inline constexpr ControlId JOUESDOM{u"JOUESDOM"};
inline constexpr ControlId GAGNESDOM{u"GAGNESDOM"};
inline constexpr ControlId NULSDOM{u"NULSDOM"};
inline constexpr ControlId PERDUSDOM{u"PERDUSDOM"};
inline constexpr ControlId POURSDOM{u"POURSDOM"};
inline constexpr ControlId CONTRESDOM{u"CONTRESDOM"};
inline constexpr ControlId DIFFERENCEDOM{u"DIFFERENCEDOM"};
inline constexpr ControlId CUMUL{u"CUMUL"};
inline constexpr ControlId EXTERIEUR{u"EXTERIEUR"};
inline constexpr ControlId EXT{u"EXT"};
inline constexpr ControlId PTEXT{u"PTEXT"};
inline constexpr ControlId JOEXT{u"JOEXT"};
inline constexpr ControlId GAEXT{u"GAEXT"};
inline constexpr ControlId NUEXT{u"NUEXT"};
inline constexpr ControlId PEEXT{u"PEEXT"};
inline constexpr ControlId POEXT{u"POEXT"};
inline constexpr ControlId COEXT{u"COEXT"};
inline constexpr ControlId DIEXT{u"DIEXT"};
inline constexpr ControlId POINTSEXT{u"POINTSEXT"};
inline constexpr ControlId JOUESEXT{u"JOUESEXT"};
inline constexpr ControlId GAGNESEXT{u"GAGNESEXT"};
inline constexpr ControlId NULSEXT{u"NULSEXT"};
inline constexpr ControlId PERDUSEXT{u"PERDUSEXT"};
inline constexpr ControlId POURSEXT{u"POURSEXT"};
inline constexpr ControlId CONTRESEXT{u"CONTRESEXT"};
inline constexpr ControlId DIFFERENCEEXT{u"DIFFERENCEEXT"};
// Starts hidden, as does CLASSEXTERIEUR, over the span of CUMUL. The two hold place and club
// columns only; the figures stay in DOMICILE and EXTERIEUR.
inline constexpr ControlId CLASSDOMICILE{u"CLASSDOMICILE"};
inline constexpr ControlId CLASSDOM{u"CLASSDOM"};
inline constexpr ControlId PLACEDOM{u"PLACEDOM"};
inline constexpr ControlId CLUBSDOM{u"CLUBSDOM"};
inline constexpr ControlId CLASSEXTERIEUR{u"CLASSEXTERIEUR"};
inline constexpr ControlId CLASSEXT{u"CLASSEXT"};
inline constexpr ControlId PLACEEXT{u"PLACEEXT"};
// Ends in EXTE, not EXT, so adding the suffix to CLUBS does not give this name; the layout names
// it in full.
inline constexpr ControlId CLUBSEXTE{u"CLUBSEXTE"};
// The eight names from here to VICDOMEXT run in pairs, an overall ranking and then its home / away
// one, while selectors() lists the four overall ones first.
inline constexpr ControlId CLASSGENERAL{u"CLASSGENERAL"};
inline constexpr ControlId CLASSDOMEXT{u"CLASSDOMEXT"};
inline constexpr ControlId ATTAQUES{u"ATTAQUES"};
inline constexpr ControlId ATTDOMEXT{u"ATTDOMEXT"};
inline constexpr ControlId DEFENSES{u"DEFENSES"};
inline constexpr ControlId DEFDOMEXT{u"DEFDOMEXT"};
inline constexpr ControlId VICTOIRES{u"VICTOIRES"};
inline constexpr ControlId VICDOMEXT{u"VICDOMEXT"};
inline constexpr ControlId ClassementsDesButeurs{u"ClassementsDesButeurs"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId LISTEJOURNEE{u"LISTEJOURNEE"};
// One name for all 34 match-day panels, told apart by their index, which is the match day itself.
inline constexpr ControlId jour{u"jour"};
inline constexpr ControlId MOINS{u"MOINS"};
inline constexpr ControlId journees{u"journees"};
inline constexpr ControlId PLUS{u"PLUS"};
inline constexpr ControlId Label2{u"Label2"};
inline constexpr ControlId Label4{u"Label4"};
inline constexpr ControlId Label3{u"Label3"};
// The identifier has no accents but the name has: a lookup by text needs "Précédentes".
inline constexpr ControlId Precedentes{u"Précédentes"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

} // namespace golazium::ids::rankings
