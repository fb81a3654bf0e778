// The control names of the postponed-match selection REPORTER.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::selection {

// Names the controls of the selection of postponed matches, so that code refers to a control by a
// checked constant instead of a loose string. The layout table uses these constants both as the
// name of a control and as the parent of the controls inside a container. Where a control is
// repeated, its copies share one constant and differ by index.
inline constexpr ControlId CADRELISTE{u"CADRELISTE"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId TITREJOURNEE{u"TITREJOURNEE"};
inline constexpr ControlId TITREMATCHS{u"TITREMATCHS"};
inline constexpr ControlId TITRESCORES{u"TITRESCORES"};
inline constexpr ControlId REPORT{u"REPORT"};
inline constexpr ControlId VIDE{u"VIDE"};
inline constexpr ControlId MATCH{u"MATCH"};
// There are two of these per match: the layout gives match k the indexes 2k - 1 and 2k, so match 3
// holds 5 and 6.
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId ETOILE{u"ETOILE"};
inline constexpr ControlId joupas{u"joupas"};
inline constexpr ControlId CADRECLASSEMENT{u"CADRECLASSEMENT"};
inline constexpr ControlId CLASSEMENT{u"CLASSEMENT"};
inline constexpr ControlId PT{u"PT"};
inline constexpr ControlId JO{u"JO"};
inline constexpr ControlId CLUBS{u"CLUBS"};
inline constexpr ControlId POINTS{u"POINTS"};
inline constexpr ControlId JOUES{u"JOUES"};
inline constexpr ControlId LIBTOTAL{u"LIBTOTAL"};
inline constexpr ControlId NMR{u"NMR"};
inline constexpr ControlId LIBJOUABLES{u"LIBJOUABLES"};
inline constexpr ControlId JOU{u"JOU"};
inline constexpr ControlId LIBNONJOUABLES{u"LIBNONJOUABLES"};
inline constexpr ControlId NONJOU{u"NONJOU"};
inline constexpr ControlId LIBNOMBRE{u"LIBNOMBRE"};
inline constexpr ControlId NOMBRE{u"NOMBRE"};
inline constexpr ControlId datereport{u"datereport"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId COM1{u"COM1"};
inline constexpr ControlId FORCER{u"FORCER"};
inline constexpr ControlId QUITTER{u"QUITTER"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

} // namespace golazium::ids::selection
