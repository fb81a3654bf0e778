// LOTOFOOT: the next match day's nine fixtures with the chances of 1 / N / 2, the likeliest score
// of each, and a grid for the doubles and triples chosen.
#pragma once

#include "estimates/seasondata.h"
#include "shell/screen.h"

namespace golazium {

namespace lotofoot {
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId ENTETE{u"ENTETE"}; // (1..6) column heads
inline constexpr ControlId MATCH{u"MATCH"};   // (1..9)
inline constexpr ControlId UN{u"UN"};         // (1..9) chance of 1
inline constexpr ControlId NUL{u"NUL"};       // (1..9) chance of N
inline constexpr ControlId DEUX{u"DEUX"};     // (1..9) chance of 2
inline constexpr ControlId SCORE{u"SCORE"};   // (1..9) likeliest score
inline constexpr ControlId GRILLE{u"GRILLE"}; // (1..9) the suggested signs
inline constexpr ControlId DOUBLES{u"DOUBLES"};
inline constexpr ControlId DMOINS{u"DMOINS"};
inline constexpr ControlId DPLUS{u"DPLUS"};
inline constexpr ControlId TRIPLES{u"TRIPLES"};
inline constexpr ControlId TMOINS{u"TMOINS"};
inline constexpr ControlId TPLUS{u"TPLUS"};
inline constexpr ControlId INFO{u"INFO"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId JOURDATE{u"JOURDATE"};
inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
} // namespace lotofoot

class PoolsEstimateModel : public Screen {
public:
    PoolsEstimateModel(const SeasonStore &store, DesktopServices &services);

    int doubles() const { return m_doubles; }
    int triples() const { return m_triples; }
    static constexpr int kWidth = 12000, kHeight = 8550;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void change(int &count, int by);
    void showGrid();

    QVector<estimates::MatchOdds> m_odds;
    int m_doubles = 0;
    int m_triples = 0;
};

} // namespace golazium
