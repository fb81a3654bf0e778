// The scorer corrections MODIFBUTEURS: on a closed match day, a fixture, then one of its goals,
// then its scorer (either squad, an own goal on the other side's) and kind, or "inconnu". Each
// change is written at once.
#pragma once

#include "shared/scorerbook.h"
#include "shell/screen.h"

namespace golazium {

namespace modifsbuteurs {
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId JOURNEES{u"JOURNEES"}; // the match days' frame
inline constexpr ControlId TITREJOURNEES{u"TITREJOURNEES"};
inline constexpr ControlId JOUR{u"jour"}; // (1..34)
inline constexpr ControlId MATCHS{u"MATCHS"};
inline constexpr ControlId TITREMATCHS{u"TITREMATCHS"};
inline constexpr ControlId MATCH{u"MATCH"}; // (1..9)
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId TITREBUTS{u"TITREBUTS"};
inline constexpr ControlId BUT{u"BUT"}; // (1..12): home goals, then away goals
inline constexpr ControlId EFFECTIFS{u"EFFECTIFS"};
inline constexpr ControlId EQUIPE{u"EQUIPE"};       // (1..2) the squads' clubs
inline constexpr ControlId JOUEURNUM{u"joueurnum"}; // (1..60)
inline constexpr ControlId NOMJOUEUR{u"NOMJOUEUR"}; // (1..60): 1..30 home, 31..60 away
inline constexpr ControlId CSC{u"csc"};             // (1..2) the own-goal mark on the chosen slot
inline constexpr ControlId GENRES{u"GENRES"};
inline constexpr ControlId TITREGENRES{u"TITREGENRES"};
inline constexpr ControlId GENRE{u"GENRE"}; // (1..10)
inline constexpr ControlId INCONNU{u"INCONNU"};
inline constexpr ControlId CHOIX{u"CHOIX"}; // what is chosen now, or what to do next
inline constexpr ControlId MESSAGE{u"Message"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

inline constexpr int kGoalRows = 12;
} // namespace modifsbuteurs

class ScorerCorrectionsModel : public Screen {
public:
    ScorerCorrectionsModel(const SeasonStore &store, DesktopServices &services);

    int lastClosedDay() const { return m_last; }
    int day() const { return m_day.number; }
    int fixture() const { return m_fixture; }
    int goal() const { return m_goal; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    Control &at(ControlId id, int index = 0) { return controls()(id, index); }
    const Control &at(ControlId id, int index = 0) const { return controls()(id, index); }
    struct Goal {
        int side = 0;   // 1 home, 2 away
        int number = 0; // 1.. within its side
    };
    void showDay(int day);
    void chooseFixture(int fixture);
    void chooseGoal(int row);
    void choosePlayer(int slot);
    void chooseKind(int kind);
    void setUnknown();
    void drawGoals();
    void drawSquads();
    void resetChoice();
    // Writes the goal's new record; false (and told) when the change is not made.
    bool write(const ScorerRecord &record);
    QString sideClub(int side) const;
    QString scorerText(const Goal &g, bool shortForm) const;
    QString goalText(const Goal &g) const; // with its club, for the help line and the screen reader
    QString rowText(const Goal &g) const;
    void menu();

    MatchDay m_day;
    QVector<ScorerRecord> m_records;
    QStringList m_clubs;
    QStringList m_squads;
    QVector<Goal> m_goals; // the rows of BUT
    int m_last = 0;
    int m_fixture = 0;
    int m_goal = 0; // row of BUT chosen
    int m_slot = 0; // player chosen, 1..60
};

} // namespace golazium
