// The names of the season's record files, each written here once. Several are also the name of a
// screen or of a control (CLASSE, SAISON, JOUEURS, MODIFREP, REPORT, AVANCE, ...): those stay where
// they are; these are the files only.
#pragma once

#include <QString>

namespace golazium::file {

// Match days: JOUR followed by the number (layout::matchDayFileName), JOURINIT below 1.
inline const QString JOUR = QStringLiteral("JOUR");
inline const QString JOURINIT = QStringLiteral("JOURINIT");

// Standings and progress.
inline const QString CLASSE = QStringLiteral("CLASSE");
inline const QString ACTUEL = QStringLiteral("ACTUEL");
inline const QString VERSION = QStringLiteral("VERSION");
inline const QString SAISON = QStringLiteral("SAISON");

// The club directory, one line (or block) per club in the order of EQUIPES.
inline const QString EQUIPES = QStringLiteral("EQUIPES");
inline const QString JOUEURS = QStringLiteral("JOUEURS");
inline const QString ENTRAINE = QStringLiteral("ENTRAINE");
inline const QString SYMBOLES = QStringLiteral("SYMBOLES");
inline const QString STADES = QStringLiteral("STADES");
inline const QString SIEGES = QStringLiteral("SIEGES");
inline const QString TELEPHON = QStringLiteral("TELEPHON");
inline const QString FAXS = QStringLiteral("FAXS");
inline const QString DATES = QStringLiteral("DATES");

// Postponed and advanced matches.
inline const QString REPORT = QStringLiteral("REPORT");
inline const QString AVANCE = QStringLiteral("AVANCE");
inline const QString REPORTE = QStringLiteral("REPORTE");
inline const QString CLASREP = QStringLiteral("CLASREP");
inline const QString MODIFREP = QStringLiteral("MODIFREP");

// Hand-over between screens.
inline const QString RETOUR = QStringLiteral("RETOUR");
inline const QString SUITE = QStringLiteral("SUITE");
inline const QString ENCOUR = QStringLiteral("ENCOUR");

// Preferences and the marker of a run in progress.
inline const QString BUTWAV = QStringLiteral("BUTWAV");
inline const QString AFFICHAGE = QStringLiteral("AFFICHAGE");
inline const QString SESSION = QStringLiteral("SESSION");

// Cups.
inline const QString TOTO = QStringLiteral("TOTO");
inline const QString C1 = QStringLiteral("C1");
inline const QString C2 = QStringLiteral("C2");
inline const QString C3 = QStringLiteral("C3");
inline const QString COUPEFRA = QStringLiteral("COUPEFRA");
inline const QString COUPELIG = QStringLiteral("COUPELIG");

// Past seasons: the prefix followed by the season's years (layout::archiveFileName).
inline const QString CLA = QStringLiteral("CLA");
inline const QString SCO = QStringLiteral("SCO");

// Each match's own date and kick-off time, kept by the season tool.
inline const QString HORAIRES = QStringLiteral("HORAIRES");

// Who scored each goal.
inline const QString BUTEURS = QStringLiteral("BUTEURS");

// The user's favourite club (docs/favori.md).
inline const QString FAVORI = QStringLiteral("FAVORI");

} // namespace golazium::file
