// The control names of the club information screen INFOS.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::infos {

// These names belong to INFOS alone; the club, nickname and player labels it shares with JOUEURS
// are in ids::clubscreen.
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId jourdate{u"jourdate"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId RETOURMENU{u"RETOURMENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId INFOSIEGE{u"INFOSIEGE"};
inline constexpr ControlId DATEFONDATION{u"DATEFONDATION"};
inline constexpr ControlId Stade{u"Stade"};
// The string carries the accent and the C++ name does not; only the string identifies the control.
inline constexpr ControlId Telephone{u"Téléphone"};
inline constexpr ControlId FAXEQUIPE{u"FAXEQUIPE"};
// A click here edits the coach, as does one on NomEntraineur from the shared names.
inline constexpr ControlId ENTRAINEUREQUIPE{u"ENTRAINEUREQUIPE"};
inline constexpr ControlId Palmares{u"Palmarès"};
inline constexpr ControlId Calendrier{u"Calendrier"};
// Blanks are part of the string; underscores replace them only in C++.
inline constexpr ControlId Records_a_battre{u"Records à battre"};
inline constexpr ControlId les_dix_dernieres_saisons{u"les dix dernières saisons"};
inline constexpr ControlId La_saison_derniere{u"La saison dernière"};
inline constexpr ControlId Bilan_general{u"Bilan général"};
inline constexpr ControlId HISTORIQUE{u"HISTORIQUE"};

} // namespace golazium::ids::infos
