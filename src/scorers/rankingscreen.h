// The scorers' ranking BUTEURS: the scorers of the season by goals, the own goals apart, the
// totals by kind of the clubs; all clubs or one, the whole season so far or up to a match day.
#pragma once

#include "shared/scorerbook.h"
#include "shell/screen.h"

namespace golazium {

namespace buteurs {
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId ENTETE{u"ENTETE"}; // (1..8): the column headings
// The rows of the list, 1..18, one array per column.
inline constexpr ControlId RANG{u"RANG"};
inline constexpr ControlId JOUEUR{u"JOUEUR"};
inline constexpr ControlId CLUB{u"CLUB"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId PEN{u"PEN"};
inline constexpr ControlId TETE{u"TETE"};
inline constexpr ControlId AUTRES{u"AUTRES"};
inline constexpr ControlId JOURS{u"JOURS"};
inline constexpr ControlId CLUBS{u"CLUBS"};   // the club filter's frame
inline constexpr ControlId TOUS{u"TOUS"};     // every club
inline constexpr ControlId EQUIPE{u"EQUIPE"}; // (1..18) in the order of EQUIPES
inline constexpr ControlId TOTAUX{u"TOTAUX"}; // the totals by kind, frame
inline constexpr ControlId TOTALTITRE{u"TOTALTITRE"};
inline constexpr ControlId GENRE{u"GENRE"};   // (1..12): the ten kinds, not known, own goals
inline constexpr ControlId NOMBRE{u"NOMBRE"}; // (1..12)
inline constexpr ControlId TOTAL{u"TOTAL"};
inline constexpr ControlId JOURNEES{u"JOURNEES"}; // the match days' frame
inline constexpr ControlId LISTEJOURNEE{u"LISTEJOURNEE"};
inline constexpr ControlId JOUR{u"jour"}; // (1..34)
inline constexpr ControlId MOINS{u"MOINS"};
inline constexpr ControlId PLUS{u"PLUS"};
inline constexpr ControlId JOURNEE{u"journees"};
inline constexpr ControlId SAISONENTIERE{u"SAISONENTIERE"};
inline constexpr ControlId VUEBUTEURS{u"VUEBUTEURS"};
inline constexpr ControlId VUECSC{u"VUECSC"};
inline constexpr ControlId PAGEPREC{u"PAGEPREC"};
inline constexpr ControlId PAGESUIV{u"PAGESUIV"};
inline constexpr ControlId PAGE{u"PAGE"};
inline constexpr ControlId MESSAGE{u"Message"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

inline constexpr int kRows = 18;
inline constexpr int kTotals = 12;
// RETOUR line 3 when GENERAL opened the ranking: back to GENERAL, its two lines kept.
inline constexpr int kFromRankings = 4;
} // namespace buteurs

class ScorerRankingModel : public Screen {
public:
    ScorerRankingModel(const SeasonStore &store, DesktopServices &services);

    enum class View { Scorers, OwnGoals };
    const scorers::Ranking &ranking() const { return m_ranking; }
    int selectedDay() const { return m_day; }
    int lastAvailableDay() const { return m_last; }
    int page() const { return m_page; }
    View view() const { return m_view; }
    QString selectedClub() const { return m_club; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    Control &at(ControlId id, int index = 0) { return controls()(id, index); }
    const Control &at(ControlId id, int index = 0) const { return controls()(id, index); }
    void read();
    void draw();
    void drawScorers();
    void drawOwnGoals();
    void drawTotals();
    void changeDay(int day);
    void chooseClub(int club);
    void chooseView(View view);
    void turnPage(int delta);
    void menu();
    int pages() const;

    QVector<ScorerRecord> m_records;
    QVector<MatchDay> m_days;
    QStringList m_clubs;
    QStringList m_squads;
    scorers::Ranking m_ranking;
    QString m_club; // empty: every club
    int m_clubIndex = 0;
    int m_day = 1;
    int m_last = 1;
    int m_page = 1;
    View m_view = View::Scorers;
    int m_skipped = 0; // records of BUTEURS that name nothing
    bool m_firstDraw = true;
    QString m_told; // what the opening said of a damaged BUTEURS
};

} // namespace golazium
