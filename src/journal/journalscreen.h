// The entry log's screen "Journal des saisies": the lines newest first, filtered by match day or
// by action, the evening's replay of a match day, and what a correction changed.
#pragma once

#include "journal/replay.h"
#include "shell/screen.h"
#include "standings/standingsgrid.h"

namespace golazium {

namespace journalids {
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId ENTETE{u"ENTETE"}; // (1..6)
// The rows, 1..kRows, one array per column.
inline constexpr ControlId HEURE{u"HEURE"};
inline constexpr ControlId ECRAN{u"ECRAN"};
inline constexpr ControlId ACTION{u"ACTION"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId MATCH{u"MATCH"};
inline constexpr ControlId VALEURS{u"VALEURS"};
inline constexpr ControlId ACTIONS{u"ACTIONS"}; // the action filter's frame
inline constexpr ControlId ACTIONSTITRE{u"ACTIONSTITRE"};
inline constexpr ControlId TOUTES{u"TOUTES"}; // every action
inline constexpr ControlId GENRE{u"GENRE"};   // (1..14)
inline constexpr ControlId JOURNEES{u"JOURNEES"};
inline constexpr ControlId LISTEJOURNEE{u"LISTEJOURNEE"};
inline constexpr ControlId JOURNEE{u"journee"}; // (1..34)
inline constexpr ControlId TOUSJOURS{u"TOUSJOURS"};
inline constexpr ControlId SAISON{u"SAISON"}; // the season-wide actions
inline constexpr ControlId REJOUER{u"REJOUER"};
inline constexpr ControlId PAGEPREC{u"PAGEPREC"};
inline constexpr ControlId PAGE{u"PAGE"};
inline constexpr ControlId PAGESUIV{u"PAGESUIV"};
// The evening's replay.
inline constexpr ControlId SOIREE{u"SOIREE"};
inline constexpr ControlId SOIREETITRE{u"SOIREETITRE"};
inline constexpr ControlId BUTPREC{u"BUTPREC"};
inline constexpr ControlId BUTNUM{u"BUTNUM"};
inline constexpr ControlId BUTSUIV{u"BUTSUIV"};
inline constexpr ControlId BUTTEXTE{u"BUTTEXTE"};
inline constexpr ControlId FERMERSOIREE{u"FERMERSOIREE"};
// What a correction changed.
inline constexpr ControlId ECARTS{u"ECARTS"};
inline constexpr ControlId ECARTSTITRE{u"ECARTSTITRE"};
inline constexpr ControlId AVANTTITRE{u"AVANTTITRE"};
inline constexpr ControlId APRESTITRE{u"APRESTITRE"};
inline constexpr ControlId JOURPREC{u"JOURPREC"};
inline constexpr ControlId JOURNUM{u"JOURNUM"};
inline constexpr ControlId JOURSUIV{u"JOURSUIV"};
inline constexpr ControlId FERMERECARTS{u"FERMERECARTS"};
inline constexpr ControlId MESSAGE{u"Message"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

inline constexpr int kRows = 17;
} // namespace journalids

class JournalScreenModel : public Screen {
public:
    JournalScreenModel(const SeasonStore &store, DesktopServices &services);

    // The French name of an action, as the screen lists it.
    static QString kindText(JournalKind kind);

    // The lines the filters leave, newest first.
    const QVector<JournalLine> &shown() const { return m_shown; }
    int dayFilter() const { return m_day; } // -1 every day, 0 the season-wide actions
    int kindFilter() const { return m_kind; }
    const QVector<journal::ReplayStep> &replay() const { return m_steps; }
    int step() const { return m_step; }
    const QVector<journal::ComparedDay> &compared() const { return m_compared; }
    int comparedIndex() const { return m_comparedAt; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void read();
    void filter();
    void draw();
    void chooseDay(int day);
    void chooseKind(int kind);
    void turnPage(int delta);
    void openReplay();
    void showStep(int step);
    void openComparison(int row);
    void showCompared(int at);
    void backToList();
    void menu();
    QString fixtureText(const JournalLine &line) const;
    int pages() const;

    QVector<JournalLine> m_all; // newest first
    QVector<JournalLine> m_shown;
    std::array<MatchDay, kMatchDays> m_days{};
    int m_day = -1;
    int m_kind = 0;
    int m_page = 1;
    QVector<journal::ReplayStep> m_steps;
    int m_step = 0;
    QVector<journal::ComparedDay> m_compared;
    int m_comparedAt = 0;
    StandingsGrid m_replayGrid, m_beforeGrid, m_afterGrid;
};

} // namespace golazium
