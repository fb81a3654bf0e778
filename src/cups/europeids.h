// The control names of the cups screen EUROPE.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::europe {

// Gives the controls of the screen one constant each, so that the layout and the model take a name
// from a single place. The layout turns a constant into text for the name or the parent of an
// entry; the model uses the same constant to route clicks, to reach the control and to compare
// names while hovering. As the constants are inline constexpr, several source files can include
// them and they need no start-up code. A constant stands for a name, not for one row: rows that
// share a name are told apart by an index.
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId COMPETITION{u"COMPETITION"};
inline constexpr ControlId incidence{u"incidence"};
inline constexpr ControlId champion{u"champion"};
inline constexpr ControlId coupe_des_coupes{u"coupe_des_coupes"};
inline constexpr ControlId COUPE_UEFA{u"COUPE_UEFA"};
inline constexpr ControlId Intertoto{u"Intertoto"};
inline constexpr ControlId france{u"france"};
inline constexpr ControlId ligue{u"ligue"};
inline constexpr ControlId RETOUR_MENU{u"RETOUR_MENU"};
inline constexpr ControlId infoscoupes{u"infoscoupes"};
inline constexpr ControlId aidescoupes{u"aidescoupes"};
// The panel of the Ligue des Champions; CDCHAMPION, one letter shorter, is the button that leaves
// it.
inline constexpr ControlId CDCHAMPIONS{u"CDCHAMPIONS"};
inline constexpr ControlId COMCDCH{u"COMCDCH"};
inline constexpr ControlId COCHAMPION{u"COCHAMPION"};
inline constexpr ControlId COUPEDESCHAMPIONS{u"COUPEDESCHAMPIONS"};
inline constexpr ControlId INFOSCHAMPIONS{u"INFOSCHAMPIONS"};
inline constexpr ControlId CDCHAMPION{u"CDCHAMPION"};
inline constexpr ControlId cdescoupe{u"cdescoupe"};
inline constexpr ControlId VCOUPE{u"VCOUPE"};
// Shared by two rows, with the indexes 1 and 2.
inline constexpr ControlId COCOUPE{u"COCOUPE"};
inline constexpr ControlId COMCDC{u"COMCDC"};
inline constexpr ControlId INFOSCDC{u"INFOSCDC"};
inline constexpr ControlId RETOURCDC{u"RETOURCDC"};
inline constexpr ControlId UEFAS{u"UEFAS"};
inline constexpr ControlId coupeuefa{u"coupeuefa"};
inline constexpr ControlId UEFA{u"UEFA"};
inline constexpr ControlId COMMENTAIRE{u"COMMENTAIRE"};
inline constexpr ControlId infosuefa{u"infosuefa"};
inline constexpr ControlId retouruefa{u"retouruefa"};
inline constexpr ControlId califintertoto{u"califintertoto"};
inline constexpr ControlId coupetoto{u"coupetoto"};
inline constexpr ControlId comtoto{u"comtoto"};
inline constexpr ControlId QUALIFIER{u"QUALIFIER"};
inline constexpr ControlId TOTOS{u"TOTOS"};
inline constexpr ControlId ELIMINER{u"ELIMINER"};
// The control's own name carries an accent that the C++ name drops, so take the text from the
// constant.
inline constexpr ControlId FlecheQualifie{u"FlecheQualifié"};
inline constexpr ControlId QUALIFIE{u"QUALIFIE"};
inline constexpr ControlId FlecheElimine{u"FlecheEliminé"};
inline constexpr ControlId ELIMINE{u"ELIMINE"};
inline constexpr ControlId InfosToto{u"InfosToto"};
inline constexpr ControlId RETMENU{u"RETMENU"};
inline constexpr ControlId coupefrance{u"coupefrance"};
inline constexpr ControlId CFRANCE{u"CFRANCE"};
inline constexpr ControlId COFRANCE{u"COFRANCE"};
inline constexpr ControlId infoscoupedefrance{u"infoscoupedefrance"};
inline constexpr ControlId INFOSFRANCE{u"INFOSFRANCE"};
inline constexpr ControlId CDFRANCE{u"CDFRANCE"};
inline constexpr ControlId COUPELIGUE{u"COUPELIGUE"};
inline constexpr ControlId CLIGUE{u"CLIGUE"};
inline constexpr ControlId COLIGUE{u"COLIGUE"};
inline constexpr ControlId COMLIGUE{u"COMLIGUE"};
inline constexpr ControlId INFOSLIGUE{u"INFOSLIGUE"};
inline constexpr ControlId RETOURLIGUE{u"RETOURLIGUE"};
inline constexpr ControlId Message{u"Message"};

} // namespace golazium::ids::europe
