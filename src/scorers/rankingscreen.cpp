/*
 * Shows one paged list, of scorers or of own goals, beside totals by goal kind, for a chosen club
 * and closing match day. Opening works out the last match day that may be asked for, loads
 * records, fixtures, clubs and squads into members, and draws once. After that, a change of day,
 * club, view or page alters only that choice and ends in draw(), which rebuilds the ranking from
 * the members and refills a fixed set of controls. Headings, cell texts and spoken names are all
 * matched to the layout by column position, so the column order must stay the same in each of
 * them.
 */
#include "scorers/rankingscreen.h"

#include "shell/layoutbuilder.h"
#include "shell/windowconventions.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace buteurs;

namespace {

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kListW = 8280, kListH = 4815;
constexpr int kTitleH = 285, kHeadH = 240;
// Rows start at 285 + 240 + 15 = 540. The eighteenth starts at 540 + 17 * 235 = 4535 and ends at
// 4760, inside the list's 4815; a nineteenth would end at 4995 and need a taller list.
constexpr int kRowTop = kTitleH + kHeadH + 15;
constexpr int kRowPitch = 235, kRowH = 225;

// One column of the list: the control array holding its cells, and its place within the LISTE
// frame.
struct Column {
    ControlId id;
    int x, w;
    Align align;
};
// Rank, player, club, goals, penalties, headers, other kinds, match days.
const std::array<Column, 8> &columns() {
    // Each column starts 15 after the end of the one before (30 + 450 + 15 = 495), and the last
    // ends at 8250 of 8280. The position in this array is also the index into both heading lists
    // and into the texts of drawScorers() and drawOwnGoals(); moving a column means moving it
    // there too.
    static const std::array<Column, 8> all = {{
        {RANG, 30, 450, Align::Centre},
        {JOUEUR, 495, 2250, Align::Left},
        {CLUB, 2760, 1700, Align::Left},
        {BUTS, 4475, 550, Align::Centre},
        {PEN, 5040, 550, Align::Centre},
        {TETE, 5605, 550, Align::Centre},
        {AUTRES, 6170, 600, Align::Centre},
        {JOURS, 6785, 1465, Align::Left},
    }};
    return all;
}

const QStringList &scorerHeadings() {
    static const QStringList all = {u"Rang"_s, u"Joueur"_s, u"Club"_s,   u"Buts"_s,
                                    u"Pen."_s, u"Tête"_s,   u"Autres"_s, u"Journées"_s};
    return all;
}

// The own goals borrow the scorers' columns: RANG carries the match day and JOURS the club that
// gained the goal. The four empty headings stand over cells that drawOwnGoals() hides, and
// accessibleName() says nothing for a column whose heading is empty.
const QStringList &ownGoalHeadings() {
    static const QStringList all = {u"J."_s,   u"Joueur"_s, u"Club du joueur"_s, QString(),
                                    QString(), QString(),   QString(),           u"En faveur de"_s};
    return all;
}

// The goal kinds as the scorer entry names them, then the goals without a known scorer and the
// own goals of the other side.
const QStringList &totalCaptions() {
    // Entry k - 1 captions GENRE and NOMBRE number k. The first ten follow the numbering of the
    // goal kinds, while drawTotals() writes to 11 and 12 by number, so the last two must stay at
    // the end in this order.
    static const QStringList all = {u"Penalty"_s,           u"Tête"_s,           u"Action individuelle"_s,
                                    u"Action collective"_s, u"> 30 mètres"_s,    u"Coups franc direct"_s,
                                    u"Corner direct"_s,     u"Accrobatique"_s,   u"billard"_s,
                                    u"Autrement"_s,         u"Buteur inconnu"_s, u"Contre son camp"_s};
    return all;
}

QString id(ControlId c) {
    return c.toString();
}

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    // Positions are relative to the parent named in the fourth argument, so moving a frame carries
    // its contents with it.
    b.add(id(FOND), 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;

    // The list.
    b.add(id(LISTE), 0, K::Container, id(FOND), 120, 120, kListW, kListH).back = colour::Black;
    {
        auto &t = b.label(id(TITRE), 0, id(LISTE), 0, 0, kListW, kTitleH, u"CLASSEMENT DES BUTEURS"_s,
                          colour::Yellow, colour::Green);
        t.fontPt = 9;
    }
    for (int i = 0; i < 8; ++i) {
        const Column &col = columns()[i];
        b.label(id(ENTETE), i + 1, id(LISTE), col.x, kTitleH, col.w, kHeadH, scorerHeadings()[i],
                colour::LightCyan, {}, 7.5);
    }
    for (int r = 1; r <= kRows; ++r) {
        const int y = kRowTop + (r - 1) * kRowPitch;
        for (const Column &col : columns()) {
            auto &e = b.label(id(col.id), r, id(LISTE), col.x, y, col.w, kRowH, {}, colour::Orange);
            e.align = col.align;
            // Cells start hidden; drawScorers() and drawOwnGoals() show those that have a line
            // behind them.
            e.visible = false;
            if (col.id == RANG) {
                e.back = colour::Orange;
                e.fore = colour::Black;
            } else if (col.id == JOUEUR) {
                e.back = colour::Teal;
                e.fore = colour::White;
            } else if (col.id == CLUB) {
                e.fore = colour::LightCyan;
            } else if (col.id == JOURS) {
                e.fore = colour::Yellow;
                e.fontPt = 7.5;
                e.minFontPt = 6.75;
            }
        }
    }

    // The club filter.
    {
        auto &f = b.add(id(CLUBS), 0, K::Container, id(FOND), 8520, 120, 3000, 2700);
        f.back = colour::Charcoal;
        f.bevel = Bevel::Inset;
        auto &all = b.add(id(TOUS), 0, K::Panel, id(CLUBS), 15, 15, 2970, 255, u"Tous les clubs"_s);
        all.back = colour::Navy;
        all.fore = colour::White;
        for (int i = 1; i <= kClubs; ++i) {
            // Two columns of nine, filled downwards: club 10 gives column 1, row 0, so it stands
            // at x = 1500, level with club 1.
            const int col = (i - 1) / 9, row = (i - 1) % 9;
            auto &e = b.add(id(EQUIPE), i, K::Panel, id(CLUBS), 15 + col * 1485, 285 + row * 265, 1470, 250);
            e.back = colour::Teal;
            e.fore = colour::White;
            e.fontPt = 7.5;
            e.minFontPt = 6.75;
        }
    }

    // The totals by kind.
    {
        auto &f = b.add(id(TOTAUX), 0, K::Container, id(FOND), 8520, 2895, 3000, 2040);
        f.back = colour::Charcoal;
        f.bevel = Bevel::Inset;
        b.label(id(TOTALTITRE), 0, id(TOTAUX), 0, 15, 3000, 240, u"BUTS PAR GENRE"_s, colour::Yellow);
        for (int i = 1; i <= kTotals; ++i) {
            // Two columns of six, filled downwards: total 7 gives column 1, row 0, at x = 1510.
            // Its number sits 1195 further right and ends at 2990, just inside the 3000 of the
            // frame.
            const int col = (i - 1) / 6, row = (i - 1) % 6;
            const int x = 15 + col * 1495, y = 285 + row * 255;
            auto &g = b.label(id(GENRE), i, id(TOTAUX), x, y, 1185, 240, totalCaptions()[i - 1],
                              colour::LightCyan, {}, 7.5);
            g.align = Align::Left;
            g.minFontPt = 7.5; // set narrower rather than on two lines
            b.label(id(NOMBRE), i, id(TOTAUX), x + 1195, y, 285, 240, u"0"_s, colour::Orange, colour::Black);
        }
        b.label(id(TOTAL), 0, id(TOTAUX), 0, 1815, 3000, 210, {}, colour::White, {}, 8.25);
    }

    // Views and pages.
    b.add(id(VUEBUTEURS), 0, K::Command, id(FOND), 120, 5040, 3240, 345, u"Classement des buteurs"_s).fontPt =
        8.25;
    b.add(id(VUECSC), 0, K::Command, id(FOND), 120, 5400, 3240, 345, u"Buts contre son camp"_s).fontPt = 8.25;
    b.add(id(PAGEPREC), 0, K::Picture, id(FOND), 120, 5760, 690, 345).action = u"Page précédente"_s;
    b.last().caption = u"<"_s;
    b.label(id(PAGE), 0, id(FOND), 840, 5760, 1800, 345, u"Page 1 / 1"_s, colour::Yellow, {}, 9);
    b.add(id(PAGESUIV), 0, K::Picture, id(FOND), 2670, 5760, 690, 345).action = u"Page suivante"_s;
    b.last().caption = u">"_s;
    b.add(id(SAISONENTIERE), 0, K::Command, id(FOND), 120, 6480, 3240, 345, u"Toute la saison"_s).fontPt =
        8.25;

    // Match days, as on the general rankings.
    b.add(id(JOURNEES), 0, K::Container, id(FOND), 3480, 5010, 4920, 1395).back = colour::Charcoal;
    b.last().bevel = Bevel::Inset;
    b.label(id(LISTEJOURNEE), 0, id(JOURNEES), 0, 15, 4920, 240, u"JUSQU'A LA JOURNEE"_s, colour::Yellow);
    {
        // First and last match day of each line. The lines hold 7, 8, 9 and 10 days and must cover
        // 1 to 34 without a gap, since onOpen() addresses a JOUR control for each match day.
        const int rows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
        for (int r = 0; r < 4; ++r) {
            const int count = rows[r][1] - rows[r][0] + 1;
            const int w = 465;
            // Centres the line in the frame: seven days take 3255 of 4920, so the line starts at
            // 832; ten days take 4650 and start at 135.
            const int x0 = (4920 - count * w) / 2;
            for (int d = rows[r][0]; d <= rows[r][1]; ++d) {
                auto &l = b.add(id(JOUR), d, K::Panel, id(JOURNEES), x0 + (d - rows[r][0]) * w + 15,
                                285 + r * 270, w - 30, 255, QString::number(d));
                l.back = colour::Orange;
                l.fore = colour::Black;
            }
        }
    }
    b.add(id(MOINS), 0, K::Picture, id(FOND), 3960, 6480, 690, 345).action = u"Journée précédente"_s;
    b.last().caption = u"<"_s;
    b.label(id(JOURNEE), 0, id(FOND), 4710, 6480, 2460, 345, u"Journée n ° 1"_s, colour::Yellow, {}, 9.75);
    b.add(id(PLUS), 0, K::Picture, id(FOND), 7230, 6480, 690, 345).action = u"Journée suivante"_s;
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

const LayoutTable &layoutTable() {
    // Built on the first call and then shared by every model of this screen, so it must stay
    // unchanged.
    static const LayoutTable table = build();
    return table;
}

// Match days separated by spaces, such as "3 7 12"; an empty list gives an empty string.
QString daysText(const QVector<int> &days) {
    QStringList parts;
    for (int d : days)
        parts.append(QString::number(d));
    return parts.join(u' ');
}

} // namespace

// Binds each control name to its action. For an array the action receives the control's index,
// which is the match day itself for JOUR and the club's place, from 1, for EQUIPE. TOUS passes 0,
// the value chooseClub() takes as no filter.
ScorerRankingModel::ScorerRankingModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"BUTEURS"_s, layoutTable(), kWidth, kHeight) {
    setClock(id(HORLOGE));
    setHelpLine(id(MESSAGE));
    route(id(JOUR), [this](int d) {
        // A click on the day already shown is ignored, so the list stays on its current page
        // instead of going back to the first.
        if (d != m_day)
            changeDay(d);
    });
    route(id(PLUS), [this](int) {
        // Wraps round within the days available: with m_last at 12, the step after 12 is 1, and
        // MOINS goes from 1 back to 12.
        int d = m_day + 1;
        if (d > m_last)
            d = 1;
        changeDay(d);
    });
    route(id(MOINS), [this](int) {
        int d = m_day - 1;
        if (d < 1)
            d = m_last;
        changeDay(d);
    });
    route(id(SAISONENTIERE), [this](int) { changeDay(m_last); });
    route(id(TOUS), [this](int) { chooseClub(0); });
    route(id(EQUIPE), [this](int i) { chooseClub(i); });
    route(id(VUEBUTEURS), [this](int) { chooseView(View::Scorers); });
    route(id(VUECSC), [this](int) { chooseView(View::OwnGoals); });
    route(id(PAGEPREC), [this](int) { turnPage(-1); });
    route(id(PAGESUIV), [this](int) { turnPage(+1); });
    route(id(MENU), [this](int) { menu(); });
    route(id(IMP), [this](int) { print(); });
    route(id(MINIMISER), [this](int) {
        windowconventions::minimise(m_window, m_minimisedTitleShown, u"   B  U  T  E  U  R  S   "_s);
    });
    helpText(id(JOUR), u"Les buts marqués jusqu'à cette journée"_s);
    helpText(id(PLUS), u"Journée suivante"_s);
    helpText(id(MOINS), u"Journée précédente"_s);
    helpText(id(SAISONENTIERE), u"Les buts de toute la saison jouée"_s);
    helpText(id(TOUS), u"Les buteurs de tous les clubs"_s);
    helpText(id(EQUIPE), u"Les buteurs de ce club seulement"_s);
    helpText(id(VUEBUTEURS), u"Les buteurs classés par nombre de buts"_s);
    helpText(id(VUECSC), u"Les buts contre son camp, club par club"_s);
    helpText(id(PAGEPREC), u"Page précédente de la liste"_s);
    helpText(id(PAGESUIV), u"Page suivante de la liste"_s);
    helpText(id(MENU), u"Retour"_s);
    helpText(id(IMP), u"Imprimer cet écran"_s);
    helpText(id(MINIMISER), u"Réduire la fenêtre"_s);
}

QString ScorerRankingModel::normalTitle() const {
    return u"  "_s + editionTitle() + u"  CLASSEMENT DES BUTEURS DE LA "_s + m_season.readText(u"SAISON"_s);
}

void ScorerRankingModel::onOpen() {
    place();
    // The match days reached, as the general rankings count them.
    const QVector<int> ret = m_season.readNumbers(u"RETOUR"_s, 3);
    // RETOUR may hold fewer than three lines; value() then gives 0 for a missing one, which does
    // not match kFromRankings.
    const int suite = m_season.readNumber(u"SUITE"_s);
    const int stored = m_season.readStandingsDay();
    const bool fromRankings = ret.value(2) == kFromRankings;
    // Only meaningful together with the third line: a first line of 3 counts as a return from the
    // corrections just when GENERAL opened this screen.
    const bool fromCorrections = fromRankings && ret.value(0) == 3;
    int n = stored;
    // With SUITE at 0 the stored day is taken as one beyond the last to show: stored 12 gives 11.
    // Day 34 is kept as it is, and so is the day when coming from the corrections.
    if (suite == 0 && n < kMatchDays && !fromCorrections)
        n = n - 1;
    // At least day 1 is offered even when the count falls to 0 or below, so m_last is always a
    // valid JOUR index and upper bound for the clamps.
    m_last = std::clamp(n, 1, kMatchDays);
    // GENERAL passes its match day in the second line of RETOUR; it is held within the days
    // available. Opened any other way, the screen starts on the last one.
    m_day = fromRankings ? std::clamp(ret.value(1), 1, m_last) : m_last;
    // What the hand-over files lacked is not news.
    m_store.damage().clear();
    // Comes after the damage list is emptied, so that the notice at the end of the opening covers
    // what these reads find.
    read();
    at(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    refreshTitle();
    // Days beyond the last one stay visible but cannot be chosen.
    for (int i = 1; i <= kMatchDays; ++i)
        at(JOUR, i).enabled = i <= m_last;
    for (int i = 1; i <= kClubs; ++i)
        at(EQUIPE, i).caption = m_clubs.value(i - 1);
    // The club is set before the day: while m_firstDraw holds, chooseClub() neither clicks nor
    // draws, and changeDay() then does the single first draw, with the filter already in place.
    chooseClub(0);
    changeDay(m_day);
    m_firstDraw = false;

    // A damaged file is told once, with the records that name nothing.
    const QStringList files = m_store.damage().takeUntold();
    QString text = files.isEmpty() ? QString() : windowconventions::damageNotice(files);
    // The ignored records are reported only while m_told is empty, that is, until this model has
    // shown a first notice.
    if (m_told.isEmpty() && m_skipped > 0)
        text +=
            u"   "_s + QString::number(m_skipped) +
            (m_skipped == 1
                 ? u" but du fichier BUTEURS désigne un match ou un joueur qui n'existe pas : il est ignoré."_s
                 : u" buts du fichier BUTEURS désignent un match ou un joueur qui n'existe pas : ils sont ignorés."_s);
    // Drops the leading spaces that separate the two parts when there is no damaged file to name
    // before the ignored records.
    text = text.trimmed();
    if (!text.isEmpty()) {
        m_told = text;
        box(40, text, Icon::Exclamation);
    }
}

// Loads everything the ranking is built from. draw() works on these copies, so a change made to
// the files afterwards shows only after another read().
void ScorerRankingModel::read() {
    const ScorerFile file = readScorers(m_store);
    m_records = file.records;
    m_skipped = file.skipped;
    m_days.clear();
    // Filled in order from day 1, so match day d is at index d - 1.
    for (int d = 1; d <= kMatchDays; ++d)
        m_days.append(m_season.readMatchDay(d, false));
    m_clubs = m_season.readClubFile(u"EQUIPES"_s, kClubs);
    m_squads = m_season.readClubFile(u"JOUEURS"_s, kClubs * kPlayersPerClub);
}

// Rounds up to whole pages of 18: 37 lines give (37 + 17) / 18 = 3. An empty list still counts as
// one page, which keeps the clamp in draw() valid. The result depends on m_ranking and m_view, so
// both must be up to date first.
int ScorerRankingModel::pages() const {
    const qsizetype rows = m_view == View::Scorers ? m_ranking.scorers.size() : m_ranking.ownGoals.size();
    return std::max(1, int((rows + kRows - 1) / kRows));
}

// The one place where the ranking is rebuilt, from the records with the current club and day. The
// order matters: pages() counts the lines of the new ranking, and the drawing functions index it
// with the page number clamped here.
void ScorerRankingModel::draw() {
    m_ranking = scorers::buildRanking(m_records, m_days, m_clubs, m_squads, {m_club, m_day});
    m_page = std::clamp(m_page, 1, pages());
    if (m_view == View::Scorers)
        drawScorers();
    else
        drawOwnGoals();
    drawTotals();
    at(PAGE).caption = u"Page "_s + QString::number(m_page) + u" / "_s + QString::number(pages());
    at(PAGEPREC).enabled = m_page > 1;
    at(PAGESUIV).enabled = m_page < pages();
    // The button of the view on screen is disabled, leaving only the other one to press.
    at(VUEBUTEURS).enabled = m_view != View::Scorers;
    at(VUECSC).enabled = m_view != View::OwnGoals;
    const QString scope = m_club.isEmpty() ? QString() : u"  -  "_s + m_club;
    at(TITRE).caption = (m_view == View::Scorers ? u"CLASSEMENT DES BUTEURS"_s : u"BUTS CONTRE SON CAMP"_s) +
                        scope + u"  -  JOURNEES 1 A "_s + QString::number(m_day);
}

void ScorerRankingModel::drawScorers() {
    for (int i = 1; i <= 8; ++i)
        at(ENTETE, i).caption = scorerHeadings()[i - 1];
    for (int r = 1; r <= kRows; ++r) {
        // Index of the line for row r: page 2, row 1 gives 1 * 18 + 0 = 18, the nineteenth line.
        const qsizetype at0 = qsizetype(m_page - 1) * kRows + r - 1;
        const bool shown = at0 < m_ranking.scorers.size();
        // Past the end of the list an empty line stands in, so the texts below can be built
        // without reading outside it; the cells are then hidden and blanked.
        const scorers::ScorerLine line = shown ? m_ranking.scorers[at0] : scorers::ScorerLine{};
        const QString texts[8] = {QString::number(line.rank),
                                  line.player,
                                  line.club,
                                  QString::number(line.goals),
                                  QString::number(line.penalties),
                                  QString::number(line.headers),
                                  QString::number(line.others),
                                  daysText(line.days)};
        // Visibility is set again for all eight columns, because the own goals view hides four of
        // them.
        for (int c = 0; c < 8; ++c) {
            Control &cell = at(columns()[c].id, r);
            cell.visible = shown;
            cell.caption = shown ? texts[c] : QString();
        }
    }
}

void ScorerRankingModel::drawOwnGoals() {
    for (int i = 1; i <= 8; ++i)
        at(ENTETE, i).caption = ownGoalHeadings()[i - 1];
    for (int r = 1; r <= kRows; ++r) {
        const qsizetype at0 = qsizetype(m_page - 1) * kRows + r - 1;
        const bool shown = at0 < m_ranking.ownGoals.size();
        const scorers::OwnGoalLine line = shown ? m_ranking.ownGoals[at0] : scorers::OwnGoalLine{};
        const QString texts[8] = {
            QString::number(line.day), line.player, line.playerClub, {}, {}, {}, {}, line.forClub};
        for (int c = 0; c < 8; ++c) {
            Control &cell = at(columns()[c].id, r);
            // Only the day, the player, his club and the club that gained the goal are shown; the
            // four number columns between them stay hidden in this view.
            cell.visible = shown && (c < 3 || c == 7);
            cell.caption = shown ? texts[c] : QString();
        }
    }
}

// Adds up the clubs' totals, either all of them or just the one whose name equals m_club, then
// fills the twelve numbers. It reads m_ranking, so it runs after the rebuild in draw().
void ScorerRankingModel::drawTotals() {
    scorers::ClubTotals sum;
    for (const scorers::ClubTotals &t : m_ranking.clubs) {
        if (!m_club.isEmpty() && t.club != m_club)
            continue;
        sum.goals += t.goals;
        for (int k = 0; k <= kGoalKinds; ++k)
            sum.byKind[k] += t.byKind[k];
        sum.ownGoalsFor += t.ownGoalsFor;
        sum.unknown += t.unknown;
    }
    for (int k = 1; k <= kGoalKinds; ++k)
        setNumber(at(NOMBRE, k).caption, sum.byKind[k]);
    // Rows 11 and 12 are the two last captions of totalCaptions(): goals without a known scorer,
    // then own goals in the club's favour.
    setNumber(at(NOMBRE, 11).caption, sum.unknown);
    setNumber(at(NOMBRE, 12).caption, sum.ownGoalsFor);
    at(TOTALTITRE).caption =
        m_club.isEmpty() ? u"BUTS PAR GENRE : TOUS LES CLUBS"_s : u"BUTS PAR GENRE : "_s + m_club;
    // The plural starts at two, as French has it: "0 but", "1 but", "2 buts".
    at(TOTAL).caption = u"Total : "_s + QString::number(sum.goals) + (sum.goals > 1 ? u" buts"_s : u" but"_s);
}

void ScorerRankingModel::changeDay(int day) {
    if (!m_firstDraw)
        clickSound();
    // The old day loses its highlight before m_day is replaced; the other way round, its control
    // could no longer be found and two days would stay yellow.
    at(JOUR, m_day).back = colour::Orange;
    m_day = std::clamp(day, 1, m_last);
    at(JOUR, m_day).back = colour::Yellow;
    at(JOURNEE).caption = u"Journée n ° "_s + QString::number(m_day);
    // Another day gives a list of another length, so reading starts again at its first page.
    m_page = 1;
    draw();
}

// Takes 0 for all clubs or a place from 1 in the EQUIPES list. The filter is kept as a name, since
// drawTotals() compares names, and an empty name means no filter.
void ScorerRankingModel::chooseClub(int club) {
    if (!m_firstDraw)
        clickSound();
    m_clubIndex = club;
    m_club = club >= 1 ? m_clubs.value(club - 1) : QString();
    at(TOUS).back = club == 0 ? colour::Navy : colour::Teal;
    for (int i = 1; i <= kClubs; ++i)
        at(EQUIPE, i).back = i == club ? colour::Navy : colour::Teal;
    m_page = 1;
    if (!m_firstDraw)
        draw();
}

void ScorerRankingModel::chooseView(View view) {
    clickSound();
    m_view = view;
    m_page = 1;
    draw();
}

// May step outside the list; draw() brings m_page back between 1 and pages().
void ScorerRankingModel::turnPage(int delta) {
    clickSound();
    m_page += delta;
    draw();
}

// Goes back to the screen that RETOUR names. The file is read again here because its third line
// tells whether GENERAL opened this screen; otherwise the code 0 is written and DEMARRE opens.
void ScorerRankingModel::menu() {
    const QVector<int> ret = m_season.readNumbers(u"RETOUR"_s, 3);
    m_store.damage().clear();
    if (ret.value(2) == kFromRankings) {
        // GENERAL opens again on its own two lines, as after the previous seasons' tables.
        m_season.writeReturnCode({ret.value(0), ret.value(1)});
        openScreen(u"GENERAL"_s, Leave::Close);
    } else {
        m_season.writeReturnCode({0});
        openScreen(u"DEMARRE"_s, Leave::Close);
    }
    clickSound();
}

// Gives the screen reader the context that the layout gives the eye: a total is read with its
// caption, and a cell with its player and heading, as in "name, Buts : 12".
QString ScorerRankingModel::accessibleName(const QString &name, int index) const {
    if (name == JOUR)
        return u"Journée "_s + QString::number(index);
    if (name == NOMBRE)
        return totalCaptions().value(index - 1) + u" : "_s + at(NOMBRE, index).caption;
    for (int c = 0; c < 8; ++c)
        if (name == columns()[c].id && index >= 1) {
            // Taken from the heading on screen, so the words follow the view: the JOURS column
            // reads "Journées" for scorers and "En faveur de" for own goals.
            const QString heading = at(ENTETE, c + 1).caption;
            const QString text = at(columns()[c].id, index).caption;
            // The first column, a column without a heading and an empty cell get no name of their
            // own.
            if (c == 0 || heading.isEmpty() || text.isEmpty())
                return {};
            return at(JOUEUR, index).caption + u", "_s + heading + u" : "_s + text;
        }
    return {};
}

} // namespace golazium
