// The season as open data: matches and tables in CSV or JSON, fixtures as an iCalendar file.
#pragma once

#include "seasontool/seasonfiles.h"

#include <QByteArray>
#include <QDateTime>

namespace golazium::seasontool {

// "joué", "reporté", "avancé", "joué plus tard" or "à jouer".
QString statusWords(const ExistingSeason &season, int day, const Fixture &fixture);

// journee;date;domicile;exterieur;buts_domicile;buts_exterieur;statut;heure (goals empty when not
// played; the match's own date, its kick-off time when known).
QByteArray exportMatchesCsv(const ExistingSeason &season);
// journee;domicile;exterieur;camp;but;club;joueur;genre;contre_son_camp, one line a goal that
// counts, of every match with goals ("inconnu" when its scorer is not known).
QByteArray exportScorersCsv(const ExistingSeason &season);
// journee;rang;club;pts;j;g;n;p;bp;bc;diff for every closed match day.
QByteArray exportTablesCsv(const ExistingSeason &season);
// The schema is in docs/season-tool.md.
QByteArray exportJson(const ExistingSeason &season);
// One event per match at its kick-off in Europe/Paris, all day when the time is unknown; UIDs stay
// the same from one export to the next.
QByteArray exportIcs(const ExistingSeason &season, const QDateTime &stamp);

} // namespace golazium::seasontool
