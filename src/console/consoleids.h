// Every control of the console, named once: its layout, its handlers and its tests share these, so a
// name the console does not have fails to compile. Names with accents or blanks keep a C++ spelling
// close to the French one.
#pragma once

#include "shell/controls.h"
#include "standings/standingsids.h"

#include <QHash>
#include <QSet>

#include <initializer_list>
#include <optional>
#include <utility>

namespace golazium::ids::console {

// EtatSaison
inline constexpr ControlId EtatSaison{u"EtatSaison"};
// JOURNEES here and JOURNEE in the LISTE group are two names one letter apart; the compiler
// accepts either, so check which group a handler means.
inline constexpr ControlId JOURNEES{u"JOURNEES"};
inline constexpr ControlId NUMJOUR{u"NUMJOUR"};
// INFOS declares the same string in its own namespace. The namespaces keep the typed ids apart,
// but as plain strings they are equal, so a name from the view means something only together with
// its screen.
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId dates{u"dates"};

// GOLAZIUM
inline constexpr ControlId GOLAZIUM{u"GOLAZIUM"};

// Menu
inline constexpr ControlId Menu{u"Menu"};
inline constexpr ControlId SSMenus{u"SSMenus"};
// Not a short form of SSMenus: both exist, and a lookup takes the whole name.
inline constexpr ControlId SSMenu{u"SSMenu"};
inline constexpr ControlId AVANCER{u"AVANCER"};
inline constexpr ControlId MATCH_REPORTES{u"MATCH_REPORTES"};
inline constexpr ControlId LANCEMENT{u"LANCEMENT"};
inline constexpr ControlId INCIDENCES{u"INCIDENCES"};
inline constexpr ControlId Modif{u"Modif"};
inline constexpr ControlId Statistiques{u"Statistiques"};
inline constexpr ControlId config{u"config"};
inline constexpr ControlId BlocNotes{u"BlocNotes"};
inline constexpr ControlId SSQuitteVeille{u"SSQuitteVeille"};
inline constexpr ControlId QUIT{u"QUIT"};
inline constexpr ControlId FERMER{u"FERMER"};
inline constexpr ControlId VEILLE{u"VEILLE"};
// LesButeurs in the STATS group and Classbuteurs in the ListeDesJoueurs group are separate ids,
// each needing its own entry in a set or table.
inline constexpr ControlId ClassementDesButeurs{u"ClassementDesButeurs"};
// AIDE is an entry of this group, while AIDES is the name that opens a group of its own further
// down.
inline constexpr ControlId AIDE{u"AIDE"};
inline constexpr ControlId DIVERS{u"DIVERS"};

// STATS
inline constexpr ControlId STATS{u"STATS"};
inline constexpr ControlId STATS_TITRE{u"STATS_TITRE"};
// class is a C++ keyword, hence the underscore, which the string does not have.
inline constexpr ControlId class_{u"class"};
inline constexpr ControlId LesButeurs{u"LesButeurs"};
// Strings are compared code unit by code unit, without normalising accents. The é must be the same
// single character wherever the name is written; an e followed by a combining accent would look
// alike and not match.
inline constexpr ControlId Series{u"Séries"};
inline constexpr ControlId Records{u"Records"};
inline constexpr ControlId Palmares{u"Palmarès"};
// The string begins with a small d, and lookups through QSet and QHash distinguish capitals.
inline constexpr ControlId dernieresSaisons{u"dernièresSaisons"};
inline constexpr ControlId StatsFavori{u"StatsFavori"};
inline constexpr ControlId EstimationLotoSportif{u"EstimationLotoSportif"};
inline constexpr ControlId EstimationChampionnat{u"EstimationChampionnat"};
inline constexpr ControlId reussites{u"réussites"};
inline constexpr ControlId bilans{u"bilans"};
inline constexpr ControlId indices{u"indices"};
inline constexpr ControlId RETSTATS{u"RETSTATS"};
inline constexpr ControlId AideStats{u"AideStats"};
inline constexpr ControlId InfoStats{u"InfoStats"};

// AIDES
inline constexpr ControlId AIDES{u"AIDES"};
inline constexpr ControlId AIDES_TITRE{u"AIDES_TITRE"};
inline constexpr ControlId AIDESsurGOLAZIUM{u"AIDESsurGOLAZIUM"};
inline constexpr ControlId Pourquoi{u"Pourquoi"};
inline constexpr ControlId Utilisation{u"Utilisation"};
inline constexpr ControlId RadioTelevision{u"RadioTélévision"};
inline constexpr ControlId indexAides{u"indexAides"};
// Sits in the AIDES group, apart from the LISEZMOI names below.
inline constexpr ControlId ChargeLisezMoi{u"ChargeLisezMoi"};
inline constexpr ControlId RETOURAIDES{u"RETOURAIDES"};

// CONFIGURATION
inline constexpr ControlId CONFIGURATION{u"CONFIGURATION"};
inline constexpr ControlId CONFIGURATION_TITRE{u"CONFIGURATION_TITRE"};
inline constexpr ControlId Couleurs{u"Couleurs"};
inline constexpr ControlId Sauvegardes{u"Sauvegardes"};
inline constexpr ControlId Demarrage{u"Démarrage"};
inline constexpr ControlId BasesDeDonnees{u"BasesDeDonnées"};
inline constexpr ControlId INITIALISATION{u"INITIALISATION"};
inline constexpr ControlId ChoixDuChampionnat{u"ChoixDuChampionnat"};
inline constexpr ControlId Masque{u"Masque"};
inline constexpr ControlId RETCONFIG{u"RETCONFIG"};

// initge
inline constexpr ControlId initge{u"initge"};
inline constexpr ControlId initge_TITRE{u"initge_TITRE"};
inline constexpr ControlId AutresChampionnats{u"AutresChampionnats"};
inline constexpr ControlId creagenda{u"creagenda"};
inline constexpr ControlId initgeneral{u"initgeneral"};
inline constexpr ControlId initpartielle{u"initpartielle"};
inline constexpr ControlId ANULJOURNEE{u"ANULJOURNEE"};
inline constexpr ControlId BUTWAVSON{u"BUTWAVSON"};
inline constexpr ControlId Corbeille{u"Corbeille"};
// RésolAffichage and Résolution, a few lines down, are different names that share their first
// letters.
inline constexpr ControlId ResolAffichage{u"RésolAffichage"};
inline constexpr ControlId AideInit{u"AideInit"};
inline constexpr ControlId retourinitge{u"retourinitge"};
inline constexpr ControlId InfoInit{u"InfoInit"};
// The whole of this name is the beginning of BUTWAVSON, so a test on the start of the string would
// confuse the two; a whole-name lookup does not.
inline constexpr ControlId BUTWAV{u"BUTWAV"};
inline constexpr ControlId Resolution{u"Résolution"};
inline constexpr ControlId RES800x600{u"RES800x600"};
inline constexpr ControlId RES1024x768{u"RES1024x768"};

// DIV
inline constexpr ControlId DIV{u"DIV"};
inline constexpr ControlId DIV_TITRE{u"DIV_TITRE"};
inline constexpr ControlId Propositions{u"Propositions"};
inline constexpr ControlId Decouvertes{u"Découvertes"};
inline constexpr ControlId Demande{u"Demande"};
inline constexpr ControlId SourcesDeDonnees{u"SourcesDeDonnées"};
inline constexpr ControlId JournalDesSaisies{u"JournalDesSaisies"};
inline constexpr ControlId RETOURDIVERS{u"RETOURDIVERS"};

// modifications
inline constexpr ControlId modifications{u"modifications"};
inline constexpr ControlId modifications_TITRE{u"modifications_TITRE"};
inline constexpr ControlId saisieserrones{u"saisieserrones"};
inline constexpr ControlId ModifsButeurs{u"ModifsButeurs"};
inline constexpr ControlId modifcal{u"modifcal"};
inline constexpr ControlId REPLISTE{u"REPLISTE"};
inline constexpr ControlId Litiges{u"Litiges"};
inline constexpr ControlId TransfersJokersArrets{u"TransfersJokersArrets"};
inline constexpr ControlId Creation{u"Création"};
inline constexpr ControlId RETMOD{u"RETMOD"};

// LISEZMOI
inline constexpr ControlId LISEZMOI{u"LISEZMOI"};
inline constexpr ControlId RetourLisezMoi{u"RetourLisezMoi"};
inline constexpr ControlId InfosLisezMoi{u"InfosLisezMoi"};

// TableauScores
inline constexpr ControlId TableauScores{u"TableauScores"};
inline constexpr ControlId EQUIPE{u"EQUIPE"};
// BUT and BUTS both belong to this group. A set built from BUT alone does not contain "BUTS".
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId ETOILE{u"ETOILE"};
inline constexpr ControlId REMIS{u"REMIS"};
inline constexpr ControlId PASJOUER{u"PASJOUER"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId SCORES{u"SCORES"};
inline constexpr ControlId InfosButs{u"InfosButs"};
inline constexpr ControlId RETOURMENU{u"RETOURMENU"};
inline constexpr ControlId FRAMEINFOSBUTS{u"FRAMEINFOSBUTS"};
// The string is matched exactly as spelled here, so a change to its spelling must be made
// everywhere the string is written out.
inline constexpr ControlId InfosIinfosButs{u"InfosIinfosButs"};
inline constexpr ControlId RetourInfosbut{u"RetourInfosbut"};

// MATCHS_AVANCER
inline constexpr ControlId MATCHS_AVANCER{u"MATCHS_AVANCER"};
inline constexpr ControlId MATCHS_AVANCER_TITRE{u"MATCHS_AVANCER_TITRE"};
inline constexpr ControlId AVAMATCH{u"AVAMATCH"};
inline constexpr ControlId AVANCE{u"AVANCE"};
// The 2 is part of the name and not an index. AVADOM and AVAEXT, without it, belong to the
// raisavance group.
inline constexpr ControlId AVADOM2{u"AVADOM2"};
inline constexpr ControlId AVAEXT2{u"AVAEXT2"};
inline constexpr ControlId LISTENMA{u"LISTENMA"};
inline constexpr ControlId CLIQUEZAVANCE{u"CLIQUEZAVANCE"};
inline constexpr ControlId OK2{u"OK2"};
inline constexpr ControlId infosmatchsavances{u"infosmatchsavancés"};

// REPORTE
inline constexpr ControlId REPORTE{u"REPORTE"};
inline constexpr ControlId REPORTE_TITRE{u"REPORTE_TITRE"};
inline constexpr ControlId REPMATCH{u"REPMATCH"};
inline constexpr ControlId REPORT{u"REPORT"};
// As with AVADOM2, the digit separates this name from REPDOM in the raisreport group.
inline constexpr ControlId REPDOM2{u"REPDOM2"};
inline constexpr ControlId REPEXT2{u"REPEXT2"};
inline constexpr ControlId LISTENMR{u"LISTENMR"};
inline constexpr ControlId MATCHREPORT{u"MATCHREPORT"};
inline constexpr ControlId MODIFIERREPORT{u"MODIFIERREPORT"};
inline constexpr ControlId infosReportes{u"infosReportés"};

// raisavance
inline constexpr ControlId raisavance{u"raisavance"};
inline constexpr ControlId raisavance_TITRE{u"raisavance_TITRE"};
inline constexpr ControlId AVADOM{u"AVADOM"};
inline constexpr ControlId AVAEXT{u"AVAEXT"};
inline constexpr ControlId resava{u"resava"};
inline constexpr ControlId RETSAIAVA{u"RETSAIAVA"};

// raisreport
inline constexpr ControlId raisreport{u"raisreport"};
inline constexpr ControlId raisreport_TITRE{u"raisreport_TITRE"};
inline constexpr ControlId REPDOM{u"REPDOM"};
inline constexpr ControlId REPEXT{u"REPEXT"};
inline constexpr ControlId resrep{u"resrep"};
inline constexpr ControlId retsairep{u"retsairep"};

// LISTE
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId LISTEREPORT{u"LISTEREPORT"};
inline constexpr ControlId JOURNEE{u"JOURNEE"};
// SCORE, SCORES in TableauScores, and SCORE1 and SCORE2 in ListeDesJoueurs are four separate
// names.
inline constexpr ControlId SCORE{u"SCORE"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId MATCH{u"MATCH"};
inline constexpr ControlId MARQUE{u"MARQUE"};
// The plural is a name of its own; ETOILE is in the TableauScores group.
inline constexpr ControlId ETOILES{u"ETOILES"};
inline constexpr ControlId joupas{u"joupas"};
inline constexpr ControlId NOMBREREP{u"NOMBREREP"};
inline constexpr ControlId totbut{u"totbut"};
inline constexpr ControlId RETLISTE{u"RETLISTE"};
inline constexpr ControlId InfosListeReporte{u"InfosListeReporté"};

// TableauClassement
inline constexpr ControlId TableauClassement{u"TableauClassement"};
// The league table is the one every screen shows.
using standings::CLASSEMENT;
using standings::CLUBS;
using standings::CO;
using standings::CONTRES;
using standings::DI;
using standings::DIFFERENCE;
using standings::GA;
using standings::GAGNES;
using standings::JO;
using standings::JOUES;
using standings::NU;
using standings::NULS;
using standings::PE;
using standings::PERDUS;
using standings::PLACE;
using standings::PO;
using standings::POINTS;
using standings::POURS;
using standings::PT;

// ListeDesJoueurs
inline constexpr ControlId ListeDesJoueurs{u"ListeDesJoueurs"};
inline constexpr ControlId equipe1{u"equipe1"};
inline constexpr ControlId SCORE1{u"SCORE1"};
inline constexpr ControlId SCORE2{u"SCORE2"};
inline constexpr ControlId equipe2{u"equipe2"};
inline constexpr ControlId ENTRAINEUR{u"ENTRAINEUR"};
// All capitals here, while the club screens use NomEntraineur. QString lookups distinguish
// capitals, so neither finds the other.
inline constexpr ControlId NOMENTRAINEUR{u"NOMENTRAINEUR"};
// joueurnum and NOMJOUEUR have the same strings as the labels of the club screens, so code shared
// between screens must not tell them apart by name alone.
inline constexpr ControlId joueurnum{u"joueurnum"};
inline constexpr ControlId NOMJOUEUR{u"NOMJOUEUR"};
inline constexpr ControlId csc1{u"csc1"};
inline constexpr ControlId csc2{u"csc2"};
// annulbuteur2 and annulbuteur are distinct controls; the one without a digit is not a group
// covering both.
inline constexpr ControlId annulbuteur2{u"annulbuteur2"};
inline constexpr ControlId messagebuteur{u"messagebuteur"};
inline constexpr ControlId annulbuteur{u"annulbuteur"};
inline constexpr ControlId Framebuteur{u"Framebuteur"};
inline constexpr ControlId STATSBUTEUR{u"STATSBUTEUR"};
inline constexpr ControlId Options{u"Options"};
inline constexpr ControlId Classbuteurs{u"Classbuteurs"};
// A scorer missing from a squad with "?" slots: his name typed under his club (1 home, 2 away).
inline constexpr ControlId SaisieButeur{u"SaisieButeur"};
inline constexpr ControlId TitreSaisieButeur{u"TitreSaisieButeur"};
inline constexpr ControlId ClubSaisie{u"ClubSaisie"};
inline constexpr ControlId NomSaisi{u"NomSaisi"};

// MenuContrôle
inline constexpr ControlId MenuControle{u"MenuContrôle"};
// These names close the list of controls; several strings, such as MINIMISER and Calendrier, occur
// on other screens too and are told apart there by namespace.
inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId Calendrier{u"Calendrier"};
inline constexpr ControlId Tableau{u"Tableau"};
inline constexpr ControlId CONSULTERCLASSEMENTS{u"CONSULTERCLASSEMENTS"};
inline constexpr ControlId INFOSCLUBS{u"INFOSCLUBS"};
inline constexpr ControlId SaisieDesJoueurs{u"SaisieDesJoueurs"};
inline constexpr ControlId listedesmatchsreportes{u"listedesmatchsreportes"};

// Message
inline constexpr ControlId Message{u"Message"};

} // namespace golazium::ids::console

namespace golazium::console {

// The sets and tables a clicked name, a string from the view, is looked up in, built from the ids.
inline QSet<QString> nameSet(std::initializer_list<ControlId> names) {
    // The ids are turned into QString once, here, so that a clicked name can be looked up without
    // further conversion. A name listed twice is kept once, and an empty list gives a set that
    // contains nothing.
    QSet<QString> set;
    for (const ControlId name : names)
        set.insert(name.toString());
    return set;
}

// The id among names that a clicked name is, if any: the handler then goes on with a typed name.
template <typename Range> std::optional<ControlId> oneOf(QStringView name, const Range &names) {
    // Goes through names in order and returns the first match as a copy, so the result stays valid
    // after a temporary list is gone. The cost grows with the list, which suits short ones.
    for (const ControlId id : names)
        if (id == name)
            return id;
    // An unknown name is an ordinary result, not an error, so callers must test the optional
    // before using it.
    return std::nullopt;
}
// A braced list such as {BUT, ETOILE} gives the template above nothing to deduce Range from, so
// this overload names the type.
inline std::optional<ControlId> oneOf(QStringView name, std::initializer_list<ControlId> names) {
    // The explicit template argument is needed. A plain oneOf(name, names) would prefer this
    // non-template overload and call itself without end.
    return oneOf<std::initializer_list<ControlId>>(name, names);
}

// T cannot be deduced from nested braces, so callers using them name it, as in byName<int>({{BUT,
// 1}, {ETOILE, 2}}).
template <typename T> QHash<QString, T> byName(std::initializer_list<std::pair<ControlId, T>> entries) {
    QHash<QString, T> table;
    for (const auto &[name, value] : entries)
        table.insert(name.toString(), value);
    return table;
}

} // namespace golazium::console
