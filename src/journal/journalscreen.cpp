/*
 * Shows the season's log of entries as a paged list, filtered by match day and by kind of action,
 * and opens two views from it: a goal-by-goal replay of one day and the standings before and after
 * a correction. The layout is declared once, and the model routes clicks on its controls to its
 * methods. Opening the screen loads every line into m_all; filter() then copies the matching ones
 * to m_shown and draw() puts one page of them on the rows, so a change of day, kind or page runs
 * filter() before draw(). The list, replay and comparison share one rectangle, and one of them is
 * shown at a time.
 */
#include "journal/journalscreen.h"

#include "shell/layoutbuilder.h"
#include "shell/screens.h"
#include "shell/windowconventions.h"
#include "store/filenames.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace journalids;

namespace {

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kListW = 8280, kListH = 4815;
constexpr int kTitleH = 285, kHeadH = 240;
// 285 + 240 + 15 = 540 is the top of row 1. Row 2 starts at 790, and the row height of 235 leaves
// a gap of 15.
constexpr int kRowTop = kTitleH + kHeadH + 15;
constexpr int kRowPitch = 250, kRowH = 235;

// One column of the list: the control that repeats down its rows, and its place inside the list.
struct Column {
    ControlId id;
    int x, w;
    Align align;
};
// The order here is shared with headings() and with the texts array in draw(), which are matched
// by position. Each column starts 15 after the end of the one before: 30 + 1290 + 15 = 1335.
const std::array<Column, 6> &columns() {
    static const std::array<Column, 6> all = {{
        {HEURE, 30, 1290, Align::Left},
        {ECRAN, 1335, 1035, Align::Left},
        {ACTION, 2385, 1680, Align::Left},
        {JOUR, 4080, 420, Align::Centre},
        {MATCH, 4515, 1935, Align::Left},
        {VALEURS, 6465, 1785, Align::Left},
    }};
    return all;
}

// One heading per entry of columns(), in the same order.
const QStringList &headings() {
    static const QStringList all = {u"Heure"_s, u"Écran"_s, u"Action"_s,
                                    u"J."_s,    u"Match"_s, u"Avant → après"_s};
    return all;
}

QString id(ControlId c) {
    return c.toString();
}

// The suffix keeps the three grids' controls apart: R for the replay, AV and AP for the two sides
// of a comparison. The constructor must use the same suffixes as build(), or a grid would look for
// controls that were not declared.
GridNames gridNames(const QString &suffix) {
    GridNames names;
    names.place = u"PLACE"_s + suffix;
    names.club = u"CLUBS"_s + suffix;
    names.figures = GridNames::figureNames(suffix);
    return names;
}

// Declares one standings grid with a row for each club. The row height follows from the pitch less
// a gap of 12: the default 212 gives rows of 200, and the comparison's 178 gives 166.
void declareGrid(LayoutBuilder &b, QStringView parent, const QString &suffix, int x, int y, int placeW,
                 int clubW, int figureW, int pitch = 212) {
    GridGeometry g;
    g.x = x;
    g.y = y;
    g.placeW = placeW;
    g.clubW = clubW;
    g.figureW = figureW;
    g.headerH = 225;
    g.rowPitch = pitch;
    g.rowH = pitch - 12;
    g.figurePt = 7.5;
    g.clubPt = 7.5;
    StandingsGrid::declare(b, parent, gridNames(suffix), kClubs, g, GridNames::headerNames(suffix));
}

// Builds the whole layout; texts left empty here are filled in by the model. A reference returned
// by add or label is used up before the next control is added, so none has to survive growth of
// the table, and last() means the control added just before it.
LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(id(FOND), 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;

    // The list.
    b.add(id(LISTE), 0, K::Container, id(FOND), 120, 120, kListW, kListH).back = colour::Black;
    b.label(id(TITRE), 0, id(LISTE), 0, 0, kListW, kTitleH, u"JOURNAL DES SAISIES"_s, colour::Yellow,
            colour::Green, 9);
    for (int i = 0; i < 6; ++i) {
        const Column &col = columns()[i];
        // Control indexes start at 1, hence i + 1 against the zero-based column.
        b.label(id(ENTETE), i + 1, id(LISTE), col.x, kTitleH, col.w, kHeadH, headings()[i], colour::LightCyan,
                {}, 7.5);
    }
    for (int r = 1; r <= kRows; ++r) {
        const int y = kRowTop + (r - 1) * kRowPitch;
        for (const Column &col : columns()) {
            auto &e = b.label(id(col.id), r, id(LISTE), col.x, y, col.w, kRowH, {}, colour::Orange, {}, 7.5);
            e.align = col.align;
            // Rows start hidden; draw() shows those that have a line on the current page.
            e.visible = false;
            e.minFontPt = 7.5; // narrower rather than on two lines
            if (col.id == HEURE) {
                e.back = colour::Teal;
                e.fore = colour::White;
            } else if (col.id == ACTION) {
                e.fore = colour::Yellow;
            } else if (col.id == JOUR) {
                e.back = colour::Orange;
                e.fore = colour::Black;
            } else if (col.id == MATCH) {
                e.fore = colour::LightCyan;
            } else if (col.id == VALEURS) {
                e.fore = colour::White;
            }
        }
    }

    // The evening's replay, over the list.
    {
        auto &f = b.add(id(SOIREE), 0, K::Container, id(FOND), 120, 120, kListW, kListH);
        f.back = colour::Black;
        // Same parent, position and size as the list, so it covers the list exactly. Showing it
        // and hiding the list go together.
        f.visible = false;
        b.label(id(SOIREETITRE), 0, id(SOIREE), 0, 0, kListW, kTitleH, {}, colour::Yellow, colour::Green, 9);
        declareGrid(b, id(SOIREE), u"R"_s, 60, kTitleH + 240, 330, 1800, 480);
        b.label(id(BUTTEXTE), 0, id(SOIREE), 6180, 900, 2040, 1200, {}, colour::White, colour::Charcoal, 9)
            .wrap = true;
        b.add(id(BUTPREC), 0, K::Picture, id(SOIREE), 6180, 2250, 600, 345).action = u"But précédent"_s;
        b.last().caption = u"<"_s;
        b.label(id(BUTNUM), 0, id(SOIREE), 6810, 2250, 780, 345, {}, colour::Yellow, {}, 9);
        b.add(id(BUTSUIV), 0, K::Picture, id(SOIREE), 7620, 2250, 600, 345).action = u"But suivant"_s;
        b.last().caption = u">"_s;
        b.add(id(FERMERSOIREE), 0, K::Command, id(SOIREE), 6180, 4290, 2040, 405, u"Retour à la liste"_s)
            .fontPt = 8.25;
    }

    // What a correction changed, over the list.
    {
        auto &f = b.add(id(ECARTS), 0, K::Container, id(FOND), 120, 120, kListW, kListH);
        f.back = colour::Black;
        // Hidden at the start like the replay, and in the same rectangle.
        f.visible = false;
        b.label(id(ECARTSTITRE), 0, id(ECARTS), 0, 0, kListW, kTitleH, {}, colour::Yellow, colour::Green, 9);
        b.label(id(AVANTTITRE), 0, id(ECARTS), 30, kTitleH, 4080, 195, u"Sans la correction"_s,
                colour::LightCyan, {}, 8.25);
        b.label(id(APRESTITRE), 0, id(ECARTS), 4170, kTitleH, 4080, 195, u"Avec la correction"_s,
                colour::LightCyan, {}, 8.25);
        // 285 for the title, 195 for the captions of the two sides and 225, the header height set
        // in declareGrid, give 705.
        constexpr int kTop = kTitleH + 195 + 225, kPitch = 178;
        // Both sides use the same widths and pitch, so that a place sits at the same height on the
        // left and on the right.
        declareGrid(b, id(ECARTS), u"AV"_s, 30, kTop, 300, 1380, 300, kPitch);
        declareGrid(b, id(ECARTS), u"AP"_s, 4170, kTop, 300, 1380, 300, kPitch);
        const int y = 4530;
        b.add(id(JOURPREC), 0, K::Picture, id(ECARTS), 30, y, 600, 270).action = u"Journée précédente"_s;
        b.last().caption = u"<"_s;
        b.label(id(JOURNUM), 0, id(ECARTS), 660, y, 2100, 270, {}, colour::Yellow, {}, 9);
        b.add(id(JOURSUIV), 0, K::Picture, id(ECARTS), 2790, y, 600, 270).action = u"Journée suivante"_s;
        b.last().caption = u">"_s;
        b.add(id(FERMERECARTS), 0, K::Command, id(ECARTS), 6210, y, 2040, 270, u"Retour à la liste"_s)
            .fontPt = 8.25;
    }

    // The action filter.
    {
        auto &f = b.add(id(ACTIONS), 0, K::Container, id(FOND), 8520, 120, 3000, kListH);
        f.back = colour::Charcoal;
        f.bevel = Bevel::Inset;
        b.label(id(ACTIONSTITRE), 0, id(ACTIONS), 0, 15, 3000, 240, u"ACTIONS"_s, colour::Yellow);
        auto &all = b.add(id(TOUTES), 0, K::Panel, id(ACTIONS), 15, 285, 2970, 255, u"Toutes les actions"_s);
        all.back = colour::Navy;
        all.fore = colour::White;
        // The index of each button is the number of its kind, which the click hands to chooseKind.
        // Kinds therefore have to run from 1 to kJournalKinds without a gap, and 0 stays free to
        // mean every kind. Button 1 lands at 285 + 270 = 555, just under the one for all actions,
        // which ends at 540.
        for (int k = 1; k <= kJournalKinds; ++k) {
            auto &e = b.add(id(GENRE), k, K::Panel, id(ACTIONS), 15, 285 + k * 270, 2970, 255,
                            JournalScreenModel::kindText(JournalKind(k)));
            e.back = colour::Teal;
            e.fore = colour::White;
            e.fontPt = 7.5;
            e.minFontPt = 6.75;
        }
    }

    // The match days.
    b.add(id(JOURNEES), 0, K::Container, id(FOND), 120, 5010, 6000, 1395).back = colour::Charcoal;
    b.last().bevel = Bevel::Inset;
    b.label(id(LISTEJOURNEE), 0, id(JOURNEES), 0, 15, 6000, 240, u"JOURNEE"_s, colour::Yellow);
    {
        // First and last day of each line of buttons: 9, 9, 8 and 8 make 34. A season of another
        // length needs this table changed.
        const int rows[4][2] = {{1, 9}, {10, 18}, {19, 26}, {27, 34}};
        for (int r = 0; r < 4; ++r) {
            const int count = rows[r][1] - rows[r][0] + 1;
            const int w = 600;
            // Centres each line: nine buttons take 5400 of the 6000 and start at 300, eight take
            // 4800 and start at 600.
            const int x0 = (6000 - count * w) / 2;
            for (int d = rows[r][0]; d <= rows[r][1]; ++d) {
                // The day is the control's index, so a click brings it straight to chooseDay. The
                // 15 and the w - 30 leave a gap of 30 between neighbours.
                auto &l = b.add(id(JOURNEE), d, K::Panel, id(JOURNEES), x0 + (d - rows[r][0]) * w + 15,
                                285 + r * 270, w - 30, 255, QString::number(d));
                l.back = colour::Orange;
                l.fore = colour::Black;
            }
        }
    }
    b.add(id(TOUSJOURS), 0, K::Command, id(FOND), 6240, 5040, 2160, 345, u"Toutes les journées"_s).fontPt =
        8.25;
    b.add(id(SAISON), 0, K::Command, id(FOND), 6240, 5400, 2160, 345, u"Actions de la saison"_s).fontPt =
        8.25;
    b.add(id(REJOUER), 0, K::Command, id(FOND), 6240, 5760, 2160, 345, u"Rejouer la soirée"_s).fontPt = 8.25;
    b.add(id(PAGEPREC), 0, K::Picture, id(FOND), 6240, 6480, 600, 345).action = u"Page précédente"_s;
    b.last().caption = u"<"_s;
    b.label(id(PAGE), 0, id(FOND), 6870, 6480, 900, 345, u"1 / 1"_s, colour::Yellow, {}, 9);
    b.add(id(PAGESUIV), 0, K::Picture, id(FOND), 7800, 6480, 600, 345).action = u"Page suivante"_s;
    b.last().caption = u">"_s;

    // The help line, the date and the clock.
    {
        auto &m = b.add(id(MESSAGE), 0, K::Panel, id(FOND), 8640, 5040, 2880, 1170, u"M E S S A G E S"_s);
        m.fore = colour::Yellow;
        m.back = colour::MenuBlue;
        m.bevel = Bevel::Inset;
        m.wrap = true;
    }
    b.label(id(DATES), 0, id(FOND), 8640, 6300, 2880, 255, {}, colour::Cyan, {}, 9);
    b.label(id(HORLOGE), 0, id(FOND), 8640, 6555, 2880, 285, {}, colour::Cyan, {}, 9.75);

    b.add(id(MENU), 0, K::Command, id(FOND), 120, 6900, 1500, 450, u"MENU"_s);
    b.add(id(MINIMISER), 0, K::Command, id(FOND), 8640, 6900, 1380, 450, u"Réduire"_s);
    b.add(id(IMP), 0, K::Command, id(FOND), 10140, 6900, 1380, 450, u"Imprimer"_s);
    return b.table;
}

// Built on first use and kept for the life of the program, so each opening of the screen reuses
// the same table.
const LayoutTable &layoutTable() {
    static const LayoutTable table = build();
    return table;
}

} // namespace

// The wording of each kind, shared by the filter buttons, the list, its title and the replay.
// There is no default case, so a compiler that checks switches can point out a kind added without
// a text; a value outside the enum gives an empty string.
QString JournalScreenModel::kindText(JournalKind kind) {
    switch (kind) {
    case JournalKind::GoalAdded:
        return u"But"_s;
    case JournalKind::GoalTakenBack:
        return u"But annulé"_s;
    case JournalKind::ScorerSet:
        return u"Buteur"_s;
    case JournalKind::Launch:
        return u"Lancement"_s;
    case JournalKind::Quit:
        return u"Fin de soirée"_s;
    case JournalKind::Postponed:
        return u"Match reporté"_s;
    case JournalKind::Advanced:
        return u"Match avancé"_s;
    case JournalKind::PutBack:
        return u"Remis au programme"_s;
    case JournalKind::LateEntry:
        return u"Match reporté saisi"_s;
    case JournalKind::Correction:
        return u"Correction"_s;
    case JournalKind::Reinit:
        return u"Réinitialisation"_s;
    case JournalKind::CalendarChange:
        return u"Calendrier"_s;
    case JournalKind::ClubDirectory:
        return u"Annuaire des clubs"_s;
    case JournalKind::Import:
        return u"Import"_s;
    }
    return {};
}

// The base class is built before the members, so m_controls exists by the time the three grids are
// attached to it. A route passes the index of the control that was clicked, and handlers of single
// controls ignore it.
JournalScreenModel::JournalScreenModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kJournal, layoutTable(), kWidth, kHeight),
      m_replayGrid(m_controls, gridNames(u"R"_s), kClubs),
      m_beforeGrid(m_controls, gridNames(u"AV"_s), kClubs),
      m_afterGrid(m_controls, gridNames(u"AP"_s), kClubs) {
    setClock(id(HORLOGE));
    setHelpLine(id(MESSAGE));
    route(id(JOURNEE), [this](int d) { chooseDay(d); });
    // Two values outside the match days share m_day with them: -1 asks for all days and 0 for the
    // actions that belong to the season as a whole.
    route(id(TOUSJOURS), [this](int) { chooseDay(-1); });
    route(id(SAISON), [this](int) { chooseDay(0); });
    route(id(TOUTES), [this](int) { chooseKind(0); });
    route(id(GENRE), [this](int k) { chooseKind(k); });
    route(id(PAGEPREC), [this](int) { turnPage(-1); });
    route(id(PAGESUIV), [this](int) { turnPage(+1); });
    route(id(REJOUER), [this](int) { openReplay(); });
    // The step is read when the click happens, not when the route is made. Going past either end
    // is harmless because showStep clamps it.
    route(id(BUTPREC), [this](int) { showStep(m_step - 1); });
    route(id(BUTSUIV), [this](int) { showStep(m_step + 1); });
    route(id(FERMERSOIREE), [this](int) { backToList(); });
    // Every row of the action column is routed here; openComparison itself ignores rows that hold
    // no correction.
    route(id(ACTION), [this](int r) { openComparison(r); });
    route(id(JOURPREC), [this](int) { showCompared(m_comparedAt - 1); });
    route(id(JOURSUIV), [this](int) { showCompared(m_comparedAt + 1); });
    route(id(FERMERECARTS), [this](int) { backToList(); });
    route(id(MENU), [this](int) { menu(); });
    route(id(IMP), [this](int) { print(); });
    route(id(MINIMISER), [this](int) {
        windowconventions::minimise(m_window, m_minimisedTitleShown, u"   J  O  U  R  N  A  L   "_s);
    });
    helpText(id(JOURNEE), u"Les actions de cette journée"_s);
    helpText(id(TOUSJOURS), u"Les actions de toutes les journées"_s);
    helpText(id(SAISON), u"Réinitialisations, annuaire des clubs, imports"_s);
    helpText(id(TOUTES), u"Toutes les actions"_s);
    helpText(id(GENRE), u"Seulement les actions de ce genre"_s);
    helpText(id(PAGEPREC), u"Page précédente de la liste"_s);
    helpText(id(PAGESUIV), u"Page suivante de la liste"_s);
    helpText(id(REJOUER), u"Les buts de la journée choisie, un par un, et le classement après chacun"_s);
    helpText(id(BUTPREC), u"But précédent"_s);
    helpText(id(BUTSUIV), u"But suivant"_s);
    helpText(id(ACTION), u"Une correction : les classements avant et après elle"_s);
    helpText(id(JOURPREC), u"Journée précédente"_s);
    helpText(id(JOURSUIV), u"Journée suivante"_s);
    helpText(id(FERMERSOIREE), u"Retour à la liste"_s);
    helpText(id(FERMERECARTS), u"Retour à la liste"_s);
    helpText(id(MENU), u"Retour"_s);
    helpText(id(IMP), u"Imprimer cet écran"_s);
    helpText(id(MINIMISER), u"Réduire la fenêtre"_s);
}

// The season's name is read from its file on each call, not kept in the model.
QString JournalScreenModel::normalTitle() const {
    return u"  "_s + editionTitle() + u"  JOURNAL DES SAISIES DE LA SAISON "_s +
           m_season.readText(file::SAISON);
}

// Starts afresh each time: all days, all kinds, list in front. The lines must be read before
// backToList, which filters and draws them, and any damage notice comes after the list is on the
// screen.
void JournalScreenModel::onOpen() {
    place();
    // Emptied before reading, so that the notice below does not repeat damage logged before this
    // screen opened.
    m_store.damage().clear();
    read();
    c(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    refreshTitle();
    m_day = -1;
    m_kind = 0;
    backToList();
    // A damaged log is told once; the next action begins a new one.
    if (const QStringList files = m_store.damage().takeUntold(); !files.isEmpty())
        box(40, windowconventions::damageNotice(files), Icon::Exclamation);
    m_store.damage().clear();
}

// Loads the log of every day into m_all, newest first, along with the match days that fixtureText
// needs for club names. The filters work on this copy, so changing them does not reload the list.
void JournalScreenModel::read() {
    struct Held {
        JournalLine line;
        // Position in reading order, counted across all days; it settles ties between equal times.
        int order;
    };
    QVector<Held> all;
    int order = 0;
    // Day 0 holds the season's own actions and has no fixtures, hence the test before m_days is
    // filled. Day d is kept at index d - 1.
    for (int d = 0; d <= kMatchDays; ++d) {
        for (const JournalLine &line : journal::read(m_store, d).lines)
            all.append(Held{line, order++});
        if (d >= 1)
            m_days[d - 1] = m_season.readMatchDay(d, false);
    }
    // Newest first; lines of the same second keep the order they were written in, reversed.
    std::stable_sort(all.begin(), all.end(), [](const Held &a, const Held &b) {
        if (a.line.time != b.line.time)
            return a.line.time > b.line.time;
        // Two lines of the same second with orders 4 and 5 come out as 5, then 4, so the later
        // entry still stands above the earlier one.
        return a.order > b.order;
    });
    m_all.clear();
    for (const Held &h : all)
        m_all.append(h.line);
}

// Keeps the lines that pass both filters; m_all is already sorted, so m_shown keeps newest first.
void JournalScreenModel::filter() {
    m_shown.clear();
    for (const JournalLine &line : std::as_const(m_all))
        if ((m_day < 0 || line.day == m_day) && (m_kind == 0 || int(line.kind) == m_kind))
            m_shown.append(line);
    // Done after the list is rebuilt, since the number of pages depends on it: page 5 of a list
    // now three pages long becomes page 3.
    m_page = std::clamp(m_page, 1, pages());
}

// Rounds up: kRows lines fill one page and kRows + 1 need two. An empty list still counts as one
// page, which keeps the range from 1 to pages() valid for the clamp in filter().
int JournalScreenModel::pages() const {
    return std::max(1, int((m_shown.size() + kRows - 1) / kRows));
}

// The line stores only day and fixture numbers, both from 1, and the names come from the match
// days loaded by read(). Actions without a fixture fall outside the ranges and give an empty text.
QString JournalScreenModel::fixtureText(const JournalLine &line) const {
    if (line.day < 1 || line.day > kMatchDays || line.fixture < 1 || line.fixture > kFixtures)
        return {};
    const Fixture &f = m_days[line.day - 1].fixtures[line.fixture - 1];
    return f.homeClub.trimmed() + u" - "_s + f.awayClub.trimmed();
}

// Puts the current page and the state of both filters on the controls. It relies on filter()
// having just set m_shown and a page within range.
void JournalScreenModel::draw() {
    for (int r = 1; r <= kRows; ++r) {
        // Row 1 of page 2 is index kRows. On a last page that is not full, the rows past the end
        // are hidden and emptied.
        const qsizetype at = qsizetype(m_page - 1) * kRows + r - 1;
        const bool shown = at < m_shown.size();
        const JournalLine line = shown ? m_shown[at] : JournalLine{};
        // An action with no earlier value shows the new one alone, without an arrow.
        QString values = line.before.isEmpty() ? line.after : line.before + u" → "_s + line.after;
        const QString texts[6] = {line.time.toString(u"dd/MM HH:mm:ss"_s),
                                  line.screen,
                                  kindText(line.kind),
                                  line.day > 0 ? QString::number(line.day) : QString(),
                                  fixtureText(line),
                                  values};
        for (int col = 0; col < 6; ++col) {
            Control &cell = c(columns()[col].id, r);
            cell.visible = shown;
            cell.caption = shown ? texts[col] : QString();
        }
        // A correction opens what it changed.
        c(ACTION, r).back = shown && line.kind == JournalKind::Correction ? OptRgb(colour::Navy) : OptRgb();
    }
    c(PAGE).caption = QString::number(m_page) + u" / "_s + QString::number(pages());
    c(PAGEPREC).enabled = m_page > 1;
    c(PAGESUIV).enabled = m_page < pages();
    const QString days = m_day < 0    ? u"TOUTES LES JOURNEES"_s
                         : m_day == 0 ? u"ACTIONS DE LA SAISON"_s
                                      : u"JOURNEE "_s + QString::number(m_day);
    const QString kinds = m_kind == 0 ? QString() : u"  -  "_s + kindText(JournalKind(m_kind)).toUpper();
    // Singular up to one, so an empty list reads "0 ligne".
    c(TITRE).caption = u"JOURNAL DES SAISIES  -  "_s + days + kinds + u"  ("_s +
                       QString::number(m_shown.size()) + (m_shown.size() > 1 ? u" lignes)"_s : u" ligne)"_s);
    for (int d = 1; d <= kMatchDays; ++d)
        c(JOURNEE, d).back = d == m_day ? colour::Yellow : colour::Orange;
    c(TOUTES).back = m_kind == 0 ? colour::Navy : colour::Teal;
    for (int k = 1; k <= kJournalKinds; ++k)
        c(GENRE, k).back = k == m_kind ? colour::Navy : colour::Teal;
    // The replay is worked out here just to learn whether it has a step, which reads the day's log
    // again at each draw. The test on m_day comes first, so nothing is read when no single day is
    // chosen.
    c(REJOUER).enabled =
        m_day >= 1 && !journal::replayDay(m_season, m_day, journal::read(m_store, m_day).lines).isEmpty();
}

// Keeps the chosen kind, as the two filters combine, and returns to page 1 because the old page
// number means nothing in the new list.
void JournalScreenModel::chooseDay(int day) {
    clickSound();
    m_day = std::clamp(day, -1, kMatchDays);
    m_page = 1;
    filter();
    draw();
}

void JournalScreenModel::chooseKind(int kind) {
    clickSound();
    m_kind = std::clamp(kind, 0, kJournalKinds);
    m_page = 1;
    filter();
    draw();
}

// No bounds are tested here: filter() brings a page of 0 or one past the end back into range
// before draw() uses it.
void JournalScreenModel::turnPage(int delta) {
    clickSound();
    m_page += delta;
    filter();
    draw();
}

// Replays the chosen day from its log as it is now. The list is hidden only once there is a step
// to show, so an empty replay leaves the screen unchanged.
void JournalScreenModel::openReplay() {
    if (m_day < 1)
        return;
    clickSound();
    m_steps = journal::replayDay(m_season, m_day, journal::read(m_store, m_day).lines);
    // Damage met while reading for the replay is dropped here, with no notice.
    m_store.damage().clear();
    if (m_steps.isEmpty())
        return;
    c(LISTE).visible = false;
    c(SOIREE).visible = true;
    c(SOIREETITRE).caption = u"LA SOIREE DE LA JOURNEE "_s + QString::number(m_day);
    showStep(1);
}

// Steps count from 1, as in the "3 / 8" shown to the user, and are kept at index step - 1. The
// standings come complete with each step, so going backwards needs no undoing.
void JournalScreenModel::showStep(int step) {
    if (m_steps.isEmpty())
        return;
    m_step = std::clamp(step, 1, int(m_steps.size()));
    const journal::ReplayStep &s = m_steps[m_step - 1];
    m_replayGrid.showAndColour(s.table, m_day);
    m_replayGrid.colourPlaceZones(16);
    c(BUTNUM).caption = QString::number(m_step) + u" / "_s + QString::number(m_steps.size());
    c(BUTTEXTE).caption = s.line.time.toString(u"HH:mm:ss"_s) + u"   "_s + kindText(s.line.kind) + u"\n"_s +
                          fixtureText(s.line) + u"\n"_s + s.line.before + u" → "_s + s.line.after;
    // The buttons go off at the ends, where the clamp would only show the same step again.
    c(BUTPREC).enabled = m_step > 1;
    c(BUTSUIV).enabled = m_step < int(m_steps.size());
}

// Turns the clicked row into an index of m_shown with the same sum as draw(), so both must change
// together. Rows past the end of the list and other kinds of action are ignored without a sound.
void JournalScreenModel::openComparison(int row) {
    const qsizetype at = qsizetype(m_page - 1) * kRows + row - 1;
    if (at < 0 || at >= m_shown.size() || m_shown[at].kind != JournalKind::Correction)
        return;
    clickSound();
    // A copy, so the title below does not depend on m_shown staying as it is.
    const JournalLine line = m_shown[at];
    m_compared = journal::compareCorrection(m_season, line);
    m_store.damage().clear();
    // Tested before the list is hidden, so after the message the user is still on the list.
    if (m_compared.isEmpty()) {
        box(40, u"Les classements de cette correction ne peuvent pas être lus."_s, Icon::Exclamation);
        return;
    }
    c(LISTE).visible = false;
    c(ECARTS).visible = true;
    c(ECARTSTITRE).caption = u"CORRECTION DE LA JOURNEE "_s + QString::number(line.day) + u"  :  "_s +
                             fixtureText(line) + u"  "_s + line.before + u" → "_s + line.after;
    showCompared(0);
}

// Positions count from 0 here, unlike the replay's steps. Each one holds the standings after one
// match day, without the correction on the left and with it on the right.
void JournalScreenModel::showCompared(int at) {
    if (m_compared.isEmpty())
        return;
    m_comparedAt = std::clamp(at, 0, int(m_compared.size()) - 1);
    const journal::ComparedDay &d = m_compared[m_comparedAt];
    m_beforeGrid.showAndColour(d.before, d.day);
    m_afterGrid.showAndColour(d.after, d.day);
    m_beforeGrid.colourPlaceZones(16);
    m_afterGrid.colourPlaceZones(16);
    // The places whose club differs are marked on both sides.
    for (int r = 1; r <= kClubs; ++r) {
        // value() gives a default row beyond the end of a table, so a table shorter than kClubs is
        // compared without reading out of bounds. A place missing on both sides counts as
        // unchanged.
        const bool moved = d.before.value(r - 1).club != d.after.value(r - 1).club;
        for (const ControlId club : {ControlId(u"CLUBSAV"), ControlId(u"CLUBSAP")}) {
            Control &cell = c(club, r);
            // An unchanged place keeps the colour the grid calls above have just given it, so the
            // marks must come after them. This loop never removes a mark itself.
            cell.back = moved ? OptRgb(colour::Yellow) : cell.back;
            if (moved)
                cell.fore = colour::Black;
        }
    }
    c(JOURNUM).caption = u"Après la journée "_s + QString::number(d.day);
    c(JOURPREC).enabled = m_comparedAt > 0;
    c(JOURSUIV).enabled = m_comparedAt < int(m_compared.size()) - 1;
}

// Closes whichever view is open and redraws the list; page and filters are kept, so the user
// returns to the same lines. onOpen also uses it for the first drawing.
void JournalScreenModel::backToList() {
    c(SOIREE).visible = false;
    c(ECARTS).visible = false;
    c(LISTE).visible = true;
    filter();
    draw();
}

void JournalScreenModel::menu() {
    clickSound();
    // Written before the console is opened, so the code is already in the season's files when that
    // screen starts.
    m_season.writeReturnCode({0});
    m_store.damage().clear();
    openScreen(screens::kConsole, Leave::Close);
}

// Day buttons are named here, since their caption is only a number. A name belonging to one of the
// three grids is passed to the grid that owns it, and for others the result is empty.
QString JournalScreenModel::accessibleName(const QString &name, int index) const {
    if (name == JOURNEE)
        return u"Journée "_s + QString::number(index);
    for (const StandingsGrid *g : {&m_replayGrid, &m_beforeGrid, &m_afterGrid})
        if (g->owns(name))
            return g->accessibleName(name, index);
    return {};
}

} // namespace golazium
