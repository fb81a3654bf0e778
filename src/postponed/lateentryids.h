// The control names of the late entry of postponed matches REPJOUR.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::lateentry {

// Gives the layout table and the screen's code one set of compile-time names for the same
// controls, so a mistyped constant stops the build where a mistyped string would not. Names such
// as JOUR or BUT are shared by a whole family of rows and need an index to pick one control, while
// others such as ENTETE stand for a single control. The namespace keeps REPORT, MATCH and ETOILE
// apart from the constants of the same name in ids::selection.
inline constexpr ControlId ENTETE{u"ENTETE"};
inline constexpr ControlId comrepjour{u"comrepjour"};
inline constexpr ControlId DATEREPORT{u"DATEREPORT"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId JOURNEEREPORTE{u"JOURNEEREPORTE"};
inline constexpr ControlId VRAISDATES{u"VRAISDATES"};
inline constexpr ControlId TableauScores{u"TableauScores"};
inline constexpr ControlId JOURNEES{u"JOURNEES"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId EQUIPE{u"EQUIPE"};
// Two per match, 2k - 1 on the left and 2k on the right; BUTS is a separate, single control.
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId ETOILE{u"ETOILE"};
inline constexpr ControlId REMIS{u"REMIS"};
inline constexpr ControlId LISTEREPORT{u"LISTEREPORT"};
inline constexpr ControlId TITRENOUVEAUX{u"TITRENOUVEAUX"};
inline constexpr ControlId REPMATCH{u"REPMATCH"};
inline constexpr ControlId REPORT{u"REPORT"};
inline constexpr ControlId LISTENMR{u"LISTENMR"};
inline constexpr ControlId MATCHREPORT{u"MATCHREPORT"};
inline constexpr ControlId MODIFIERREPORT{u"MODIFIERREPORT"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId NOUVEAUREPORT{u"NOUVEAUREPORT"};
inline constexpr ControlId VOIRLISTE{u"VOIRLISTE"};
inline constexpr ControlId TableauClassement{u"TableauClassement"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId TITRELISTE{u"TITRELISTE"};
inline constexpr ControlId TITREJOURS{u"TITREJOURS"};
inline constexpr ControlId TITRESCORES{u"TITRESCORES"};
inline constexpr ControlId JOURLISTE{u"JOURLISTE"};
inline constexpr ControlId MATCH{u"MATCH"};
inline constexpr ControlId MARQUE{u"MARQUE"};
inline constexpr ControlId ETOILES{u"ETOILES"};
inline constexpr ControlId joupas{u"joupas"};
inline constexpr ControlId NOMBREREP{u"NOMBREREP"};
inline constexpr ControlId totbut{u"totbut"};
inline constexpr ControlId retliste{u"retliste"};
inline constexpr ControlId QUITTER{u"QUITTER"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

} // namespace golazium::ids::lateentry
