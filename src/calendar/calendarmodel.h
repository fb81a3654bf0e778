// The calendar screen SAISON: the date and the nine fixtures of every match day not yet played,
// edited on screen and written to the match-day files when a complete match day is left.
#pragma once

#include "calendar/daygrid.h"
#include "shell/array1.h"
#include "shell/screen.h"
#include "store/seasonyears.h"

namespace golazium {

class CalendarModel : public Screen {
public:
    CalendarModel(const SeasonStore &store, DesktopServices &services);

    // For tests and the view: the state behind the labels.
    int shownDay() const { return m_n; }
    bool choosingDate() const { return m_choosing; }
    int cellOfDay(int day) const { return m_cell[day]; }
    int allowedLow() const { return m_lo; }
    int allowedHigh() const { return m_hi; }
    int markedSlot() const { return m_marked; }
    const QStringList &palette() const { return m_palette; }

    // The day of a grid cell, and the match day of a list entry, in words.
    QString accessibleName(const QString &name, int index) const override;

    static constexpr Rgb kFirstLeg = colour::PaleGreen;
    static constexpr Rgb kReturnLeg = colour::Cyan;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    // Runs a handler and then shows the state on the controls.
    void on(ControlId name, std::function<void(int)> handler);
    void render();

    // Reads every day's date; gives the notice of the dates the grid cannot show, or nothing.
    QString readDates();
    void showDay(); // the day's file onto the screen
    bool save();    // false when refused (told to the user)
    void select(int m);
    void placeClub(int i);
    void takeOut(int slot);
    void startChoice();
    void cancelChoice();
    void chooseCell(int cell);
    void dropEdits();
    void clickCell(int cell);
    void writeShownDay();
    void refuseIncomplete();

    bool complete() const;
    Rgb legColour(int day) const { return day <= 17 ? kFirstLeg : kReturnLeg; }
    int dayAtCell(int cell) const; // 0 when no match day is on it
    int lockedUpTo() const;

    SeasonYears m_years;
    QString m_seasonLabel;
    QStringList m_palette;               // the season's clubs, alphabetical
    int m_first = 1;                     // C: the first open match day
    int m_n = 1;                         // the match day on screen
    Array1<QString, kMatchDays> m_label; // date labels as read or chosen
    Array1<int, kMatchDays> m_cell{};    // grid cell of each day's date, 0 when it has none
    Array1<QString, kClubs> m_slot;
    int m_marked = kClubs; // slot showing "?"; 18: none
    bool m_annulerShown = false;
    bool m_choosing = false;
    bool m_writeFailed = false;
    bool m_copied = false; // the season copied before this opening's first change
    int m_lo = 0, m_hi = 0;
};

} // namespace golazium
