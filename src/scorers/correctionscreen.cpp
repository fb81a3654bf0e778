/*
 * Lets the user correct who scored a goal of a closed match day, in steps that unlock one another:
 * day, match, goal, player, kind. m_fixture, m_goal and m_slot hold the choice so far, with 0 for
 * none, and each handler resets the steps after its own and redraws. Nothing is stored until a
 * kind or the unknown scorer is clicked. Then write() saves one record through a SeasonChange, and
 * the goal is chosen again so that the rows show the new scorer.
 */
#include "scorers/correctionscreen.h"

#include "shared/seasonend.h"
#include "shell/contrast.h"
#include "shell/layoutbuilder.h"
#include "shell/windowconventions.h"
#include "store/filechange.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace modifsbuteurs;

namespace {

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kLeftX = 120, kLeftW = 3240;
// The columns are 120 apart: the first squad ends at 3480 + 2700 = 6180 and the second at 9000,
// 120 before kRightX.
constexpr int kSquadX[2] = {3480, 6300};
constexpr int kSquadW = 2700, kNumberW = 330;
// kSquadTop is measured in the window, but the squads' container starts at 420, hence the
// kSquadTop - 420 = 300 used for rows inside it. From there thirty rows of 205 reach 6450, the
// height of the container.
constexpr int kSquadTop = 720, kSlotPitch = 205, kSlotH = 195;
constexpr int kRightX = 9120, kRightW = 2400;

constexpr Rgb kName = colour::Salmon, kNumber = colour::Green, kChosen = colour::Teal;
constexpr Rgb kRow = colour::Teal, kRowChosen = colour::Navy;

// A kind is the 1-based index of its GENRE button. choosePlayer enables only the kinds accepted
// here when the goal is an own goal, and chooseKind then relies on that enabled state instead of
// asking again.
bool ownGoalAllowed(int kind) {
    return kind == 2 || kind == 9 || kind == 10;
}
// Slots number both squads in one run: 1 to kPlayersPerClub for the home side, the next
// kPlayersPerClub for the away side. The result uses the same 1 and 2 as the side of a goal, so
// the two can be compared directly.
int squadOf(int slot) {
    return slot <= kPlayersPerClub ? 1 : 2;
}

QString id(ControlId c) {
    return c.toString();
}

void frame(LayoutBuilder &b, ControlId name, ControlId title, const QString &caption, int x, int y, int w,
           int h) {
    // The reference is finished with before the next control is added, here and throughout
    // build(). Keep it so, because adding to the table may move its elements.
    auto &f = b.add(id(name), 0, ControlKind::Container, id(FOND), x, y, w, h);
    f.back = colour::Charcoal;
    f.bevel = Bevel::Inset;
    b.label(id(title), 0, id(name), 0, 15, w, 240, caption, colour::Yellow);
}

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(id(FOND), 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;
    b.label(id(TITRE), 0, id(FOND), kLeftX, 60, kWidth - 240, 300, u"CORRECTION DES BUTEURS"_s,
            colour::Yellow, colour::Green)
        .fontPt = 9;

    // The closed match days, seven a row.
    frame(b, JOURNEES, TITREJOURNEES, u"JOURNEE"_s, kLeftX, 420, kLeftW, 1620);
    for (int d = 1; d <= kMatchDays; ++d) {
        // Day 20 gives column 19 % 7 = 5 and row 19 / 7 = 2, so it sits at x = 15 + 5 * 458 = 2305
        // and y = 285 + 2 * 265 = 815. The frame's height holds five such rows, which is 35 days.
        const int col = (d - 1) % 7, row = (d - 1) / 7;
        auto &l = b.add(id(JOUR), d, K::Panel, id(JOURNEES), 15 + col * 458, 285 + row * 265, 443, 250,
                        QString::number(d));
        l.back = colour::Orange;
        l.fore = colour::Black;
    }

    frame(b, MATCHS, TITREMATCHS, u"MATCHS"_s, kLeftX, 2100, kLeftW, 2040);
    for (int k = 1; k <= kFixtures; ++k) {
        auto &m = b.add(id(MATCH), k, K::Panel, id(MATCHS), 15, 270 + (k - 1) * 195, kLeftW - 30, 185);
        m.back = kRow;
        m.fore = colour::White;
        m.fontPt = 7;
        m.minFontPt = 6.75;
    }

    frame(b, BUTS, TITREBUTS, u"BUTS DU MATCH"_s, kLeftX, 4200, kLeftW, 2580);
    // Twelve rows end at 270 + 11 * 190 + 180 = 2540, inside the frame's 2580; a thirteenth would
    // not fit. The rows stay hidden until drawGoals() has goals to put in them.
    for (int g = 1; g <= kGoalRows; ++g) {
        auto &r = b.add(id(BUT), g, K::Panel, id(BUTS), 15, 270 + (g - 1) * 190, kLeftW - 30, 180);
        r.back = kRow;
        r.fore = colour::White;
        r.fontPt = 7;
        r.minFontPt = 6.75;
        r.align = Align::Left;
        r.visible = false;
    }

    // The two squads, as the scorer entry of the console shows them.
    b.add(id(EFFECTIFS), 0, K::Container, id(FOND), kSquadX[0], 420, kSquadX[1] + kSquadW - kSquadX[0], 6450)
        .back = colour::Charcoal;
    for (int side = 1; side <= 2; ++side) {
        const int x = kSquadX[side - 1] - kSquadX[0];
        b.label(id(EQUIPE), side, id(EFFECTIFS), x, 15, kSquadW, 270, {}, colour::Yellow, colour::Teal, 8.25);
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            const int slot = (side - 1) * kPlayersPerClub + s;
            const int y = kSquadTop - 420 + (s - 1) * kSlotPitch;
            auto &n = b.add(id(JOUEURNUM), slot, K::Panel, id(EFFECTIFS), x, y, kNumberW, kSlotH,
                            QString::number(s));
            n.back = kNumber;
            n.fore = colour::White;
            n.fontPt = 7.5;
            n.bevel = Bevel::None;
            auto &p = b.add(id(NOMJOUEUR), slot, K::Panel, id(EFFECTIFS), x + kNumberW + 15, y,
                            kSquadW - kNumberW - 15, kSlotH);
            p.back = kName;
            p.fore = colour::Black;
            p.fontPt = 7.5;
            p.bold = false;
            p.align = Align::Left;
            p.bevel = Bevel::None;
            p.fontFamily = u"DejaVu Sans Condensed"_s;
            p.minFontPt = 7.5;
        }
        // There is one mark per side, as wide as the number column it lies on. It is built on the
        // first row, and choosePlayer() moves it to the row of the chosen player.
        auto &mark = b.label(id(CSC), side, id(EFFECTIFS), x, kSquadTop - 420, kNumberW, kSlotH, u"csc"_s,
                             colour::White, colour::Red, 7.5);
        mark.visible = false;
    }

    // The goal kinds, then the scorer not known.
    frame(b, GENRES, TITREGENRES, u"GENRE DU BUT"_s, kRightX, 420, kRightW, 3330);
    const QStringList &kinds = scorers::kindCaptions();
    // The captions are a 0-based list while the buttons count from 1, so button i shows kinds[i -
    // 1]. The list must hold at least kGoalKinds entries.
    for (int i = 1; i <= kGoalKinds; ++i) {
        auto &g = b.add(id(GENRE), i, K::Command, id(GENRES), 60, 285 + (i - 1) * 300, kRightW - 120, 285,
                        kinds[i - 1]);
        g.fontPt = 7.5;
        g.bold = false;
    }
    b.add(id(INCONNU), 0, K::Command, id(FOND), kRightX, 3840, kRightW, 420, u"Buteur inconnu"_s).fontPt =
        8.25;

    {
        auto &m =
            b.add(id(MESSAGE), 0, K::Panel, id(FOND), kRightX, 4350, kRightW, 1560, u"M E S S A G E S"_s);
        m.fore = colour::Yellow;
        m.back = colour::MenuBlue;
        m.bevel = Bevel::Inset;
        m.wrap = true;
    }
    b.label(id(DATES), 0, id(FOND), kRightX, 6000, kRightW, 255, {}, colour::Cyan, {}, 9);
    b.label(id(HORLOGE), 0, id(FOND), kRightX, 6255, kRightW, 285, {}, colour::Cyan, {}, 9.75);

    b.add(id(MENU), 0, K::Command, id(FOND), kLeftX, 6900, 1500, 450, u"MENU"_s);
    {
        auto &c =
            b.label(id(CHOIX), 0, id(FOND), 1740, 6900, 6780, 450, {}, colour::White, colour::Graphite, 8.25);
        c.wrap = true;
    }
    b.add(id(MINIMISER), 0, K::Command, id(FOND), 8640, 6900, 1380, 450, u"Réduire"_s);
    b.add(id(IMP), 0, K::Command, id(FOND), 10140, 6900, 1380, 450, u"Imprimer"_s);
    return b.table;
}

// The table is built on first use and kept for the whole run, so each new screen is given the same
// one.
const LayoutTable &layoutTable() {
    static const LayoutTable table = build();
    return table;
}

} // namespace

ScorerCorrectionsModel::ScorerCorrectionsModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kScorerCorrections, layoutTable(), kWidth, kHeight) {
    setClock(id(HORLOGE));
    setHelpLine(id(MESSAGE));
    // The click sound is played here and not in showDay(), because onOpen() also calls showDay()
    // without any click.
    route(id(JOUR), [this](int d) {
        clickSound();
        showDay(d);
    });
    route(id(MATCH), [this](int k) { chooseFixture(k); });
    route(id(BUT), [this](int row) { chooseGoal(row); });
    // The number and the name of a player share their slot index, so a click on either chooses the
    // same player.
    route({id(NOMJOUEUR), id(JOUEURNUM)}, [this](int slot) { choosePlayer(slot); });
    route(id(GENRE), [this](int kind) { chooseKind(kind); });
    route(id(INCONNU), [this](int) { setUnknown(); });
    route(id(MENU), [this](int) { menu(); });
    route(id(IMP), [this](int) { print(); });
    route(id(MINIMISER), [this](int) {
        windowconventions::minimise(m_window, m_minimisedTitleShown, u"   B  U  T  E  U  R  S   "_s);
    });
    offTab({id(JOUEURNUM)});
    helpText(id(JOUR), u"Les matchs de cette journée"_s);
    helpText(id(MATCH), u"Les buts de ce match"_s);
    helpText(id(BUT), u"Corriger le buteur de ce but"_s);
    helpText(id(NOMJOUEUR), u"Le buteur de ce but (contre son camp dans l'autre liste)"_s);
    helpText(id(JOUEURNUM), u"Le buteur de ce but (contre son camp dans l'autre liste)"_s);
    helpText(id(GENRE), u"Le genre du but : la correction est enregistrée aussitôt"_s);
    helpText(id(INCONNU), u"Le buteur de ce but n'est pas connu : enregistré aussitôt"_s);
    helpText(id(MENU), u"Retour"_s);
    helpText(id(IMP), u"Imprimer cet écran"_s);
    helpText(id(MINIMISER), u"Réduire la fenêtre"_s);
}

QString ScorerCorrectionsModel::normalTitle() const {
    return u"  "_s + editionTitle() + u"  CORRECTION DES BUTEURS DE LA "_s + m_season.readText(file::SAISON);
}

void ScorerCorrectionsModel::onOpen() {
    place();
    // A match day under way, or the next one to play, is not closed: the console enters its scorers.
    const int current = std::clamp(m_season.readStandingsDay(), 0, kMatchDays);
    // With the standings at day 12, days 1 to 11 can be corrected. The final day needs its own
    // test, since current is at most kMatchDays and current - 1 could never reach it.
    m_last = lastMatchDayClosed(m_season) ? kMatchDays : std::max(0, current - 1);
    m_clubs = m_season.readClubFile(file::EQUIPES, kClubs);
    // This is one flat list, kPlayersPerClub names per club in the order of m_clubs: the player in
    // slot s of the club at index i is at i * kPlayersPerClub + s - 1.
    m_squads = m_season.readClubFile(file::JOUEURS, kClubs * kPlayersPerClub);
    at(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    for (int d = 1; d <= kMatchDays; ++d)
        at(JOUR, d).enabled = d <= m_last;
    // With no closed day there is nothing to show: the noted damage is dropped instead of
    // reported, the choices are reset and the method ends before showDay(), which would refuse day
    // 0 anyway.
    if (m_last < 1) {
        m_store.damage().clear();
        resetChoice();
        for (int k = 1; k <= kFixtures; ++k)
            at(MATCH, k).visible = false;
        at(CHOIX).caption = u"Aucune journée n'est terminée : il n'y a pas encore de buteur à corriger."_s;
        refreshTitle();
        return;
    }
    showDay(m_last);
    refreshTitle();
    // This comes last so that it also covers what showDay() has just read.
    reportDamage();
}

QString ScorerCorrectionsModel::sideClub(int side) const {
    // The clamp keeps the index valid while m_fixture is 0: the first fixture then answers. Any
    // side other than 1 means the away club.
    const Fixture &f = m_day.fixtures[std::clamp(m_fixture, 1, kFixtures) - 1];
    return side == 1 ? f.homeClub : f.awayClub;
}

void ScorerCorrectionsModel::showDay(int day) {
    if (day < 1 || day > m_last)
        return;
    // The old day's button has to be restored before m_day is replaced, as its number is known
    // only from there. A number below 1 means no day has been shown yet.
    if (m_day.number >= 1)
        at(JOUR, m_day.number).back = colour::Orange;
    m_day = m_season.readMatchDay(day, false);
    // The number asked for is set over whatever was read, because the records are searched and
    // written under m_day.number.
    m_day.number = day;
    m_records = readScorers(m_store).records;
    at(JOUR, day).back = colour::Yellow;
    at(TITRE).caption = u"CORRECTION DES BUTEURS  -  JOURNEE N ° "_s + QString::number(day);
    for (int k = 1; k <= kFixtures; ++k) {
        const Fixture &f = m_day.fixtures[k - 1];
        Control &m = at(MATCH, k);
        m.visible = !f.homeClub.isEmpty() || !f.awayClub.isEmpty();
        m.back = kRow;
        const bool postponed = f.kind() == FixtureKind::Postponed;
        m.caption = postponed ? f.homeClub + u"  -  "_s + f.awayClub + u"  (reporté)"_s
                              : f.homeClub + u"  "_s + QString::number(f.homeGoals) + u" - "_s +
                                    QString::number(f.awayGoals) + u"  "_s + f.awayClub;
        // A postponed match or a goalless draw has no goal to correct, so it is shown but cannot
        // be chosen.
        m.enabled = !postponed && f.homeGoals + f.awayGoals > 0;
    }
    m_fixture = 0;
    resetChoice();
    at(CHOIX).caption = u"Choisissez un match."_s;
}

// Clears every step after the match. With m_goal at 0, choosePlayer(), chooseKind() and
// setUnknown() return at once. m_fixture is left alone, so the callers set it themselves:
// showDay() to 0, chooseFixture() to the new match.
void ScorerCorrectionsModel::resetChoice() {
    m_goal = 0;
    m_slot = 0;
    for (int g = 1; g <= kGoalRows; ++g)
        at(BUT, g).visible = false;
    at(EFFECTIFS).visible = false;
    at(CSC, 1).visible = false;
    at(CSC, 2).visible = false;
    for (int i = 1; i <= kGoalKinds; ++i)
        at(GENRE, i).enabled = false;
    at(INCONNU).enabled = false;
}

void ScorerCorrectionsModel::chooseFixture(int fixture) {
    if (fixture < 1 || fixture > kFixtures)
        return;
    clickSound();
    resetChoice();
    m_fixture = fixture;
    for (int k = 1; k <= kFixtures; ++k)
        at(MATCH, k).back = k == fixture ? kRowChosen : kRow;
    const Fixture &f = m_day.fixtures[fixture - 1];
    m_goals.clear();
    // Home goals come first, then away goals, each side numbered from 1. A 2-1 result gives {1,1},
    // {1,2}, {2,1}, so the third row is the away side's first goal.
    for (int n = 1; n <= f.homeGoals; ++n)
        m_goals.append({1, n});
    for (int n = 1; n <= f.awayGoals; ++n)
        m_goals.append({2, n});
    drawGoals();
    at(CHOIX).caption =
        m_goals.size() > kGoalRows
            ? u"Choisissez un but (les "_s + QString::number(kGoalRows) + u" premiers sont montrés)."_s
            : u"Choisissez un but."_s;
}

QString ScorerCorrectionsModel::scorerText(const Goal &g, bool shortForm) const {
    // These are positions in m_records, not records. Goal n of a side is the nth of them, so with
    // one record for two goals the second one reads as unknown.
    const QVector<qsizetype> rows =
        scorers::goalRecords(m_records, m_day.number, m_fixture, g.side, g.number);
    if (rows.size() < g.number)
        return scorers::kUnknown;
    const ScorerRecord &r = m_records[rows[g.number - 1]];
    if (r.slot < 1)
        return scorers::kUnknown;
    const qsizetype club = m_clubs.indexOf(r.club);
    const QString current = club >= 0 ? m_squads.value(club * kPlayersPerClub + r.slot - 1) : QString();
    // The name now in the squad wins over the one stored with the goal, so a renamed player shows
    // under the new name. The stored name serves when the club is not found or the slot is empty
    // or "?".
    QString who = !current.isEmpty() && current != u"?"_s ? current : r.name;
    if (r.kind >= 1 && r.kind <= kGoalKinds)
        who += u" ("_s + scorers::kindCaptions()[r.kind - 1] + u')';
    if (r.ownGoal)
        who += shortForm ? u", csc"_s : u", contre son camp"_s;
    return who;
}

QString ScorerCorrectionsModel::goalText(const Goal &g) const {
    return sideClub(g.side) + u", but "_s + QString::number(g.number) + u" : "_s + scorerText(g, false);
}

// The row is narrow: the side in three letters, the kind of an own goal as the console marks it.
QString ScorerCorrectionsModel::rowText(const Goal &g) const {
    return (g.side == 1 ? u"Dom. "_s : u"Ext. "_s) + QString::number(g.number) + u" : "_s +
           scorerText(g, true);
}

// m_goal is a row counted from 1, so it is compared with row directly, while the goal itself is at
// m_goals[row - 1]. Goals beyond kGoalRows get no row.
void ScorerCorrectionsModel::drawGoals() {
    for (int row = 1; row <= kGoalRows; ++row) {
        Control &c = at(BUT, row);
        const bool shown = row <= m_goals.size();
        c.visible = shown;
        c.caption = shown ? rowText(m_goals[row - 1]) : QString();
        c.back = row == m_goal ? kRowChosen : kRow;
    }
}

void ScorerCorrectionsModel::drawSquads() {
    for (int side = 1; side <= 2; ++side) {
        const QString club = sideClub(side);
        at(EQUIPE, side).caption = club;
        const qsizetype index = m_clubs.indexOf(club);
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            const int slot = (side - 1) * kPlayersPerClub + s;
            const QString name = index >= 0 ? m_squads.value(index * kPlayersPerClub + s - 1) : QString();
            const bool selectable = !name.isEmpty() && name != u"?"_s;
            Control &p = at(NOMJOUEUR, slot);
            // For a club missing from m_clubs the first row carries the notice and the others stay
            // blank. The name is empty in that case, so none of the rows can be selected, the
            // notice included.
            p.caption = index >= 0 ? name : (s == 1 ? u"Effectif inconnu"_s : QString());
            p.enabled = selectable;
            p.back = slot == m_slot ? kChosen : kName;
            p.fore = slot == m_slot ? contrast::readableOn(kChosen) : Rgb(colour::Black);
            at(JOUEURNUM, slot).enabled = selectable;
            at(JOUEURNUM, slot).back = slot == m_slot ? kChosen : kNumber;
        }
    }
}

void ScorerCorrectionsModel::chooseGoal(int row) {
    // The type is spelled out because kGoalRows and size() have different integer types, from
    // which std::min cannot deduce one.
    if (row < 1 || row > std::min<qsizetype>(kGoalRows, m_goals.size()))
        return;
    clickSound();
    m_goal = row;
    m_slot = 0;
    drawGoals();
    drawSquads();
    at(EFFECTIFS).visible = true;
    at(CSC, 1).visible = false;
    at(CSC, 2).visible = false;
    for (int i = 1; i <= kGoalKinds; ++i)
        at(GENRE, i).enabled = false;
    // An unknown scorer needs neither player nor kind, so this button opens as soon as a goal is
    // chosen. The kinds wait for a player, since an own goal allows fewer of them.
    at(INCONNU).enabled = true;
    at(CHOIX).caption =
        u"Cliquez sur le buteur (dans l'autre liste : contre son camp), ou sur « Buteur inconnu »."_s;
}

void ScorerCorrectionsModel::choosePlayer(int slot) {
    // The enabled state set by drawSquads() is tested here too, which keeps empty and "?" slots
    // from becoming a scorer.
    if (m_goal < 1 || slot < 1 || slot > 2 * kPlayersPerClub || !at(NOMJOUEUR, slot).enabled)
        return;
    clickSound();
    m_slot = slot;
    drawSquads();
    const Goal &g = m_goals[m_goal - 1];
    // A goal counts for g.side, so a player of the other squad scored it against his own club. For
    // a home goal, slot kPlayersPerClub + 3 belongs to squad 2: an own goal, marked in the
    // right-hand list.
    const bool own = squadOf(slot) != g.side;
    const int mark = squadOf(slot);
    for (int side = 1; side <= 2; ++side) {
        at(CSC, side).visible = own && side == mark;
        // The remainder turns the slot into a row within its squad: the third player gives 300 + 2
        // * 205 = 710.
        at(CSC, side).y = kSquadTop - 420 + (slot - 1) % kPlayersPerClub * kSlotPitch;
    }
    for (int i = 1; i <= kGoalKinds; ++i)
        at(GENRE, i).enabled = !own || ownGoalAllowed(i);
    at(CHOIX).caption = at(NOMJOUEUR, slot).caption + (own ? u", contre son camp"_s : QString()) +
                        u" : choisissez le genre du but."_s;
}

// Stores one goal's record; a goal must be chosen. The scorer file is read again, so the change
// goes into its present content and not into the copy held since the day was shown. The club
// passed on is the one the goal counts for, which differs from record.club for an own goal.
bool ScorerCorrectionsModel::write(const ScorerRecord &record) {
    const Goal &g = m_goals[m_goal - 1];
    ScorerFile file = readScorers(m_store);
    scorers::setGoalScorer(file.records, record, g.number, sideClub(g.side));
    SeasonChange change(m_season);
    change.writeScorers(file.records);
    // A failure is always announced, but only one that left the change unapplied stops here and
    // keeps m_records as it was. If the change was applied all the same, the screen goes on to
    // show it.
    if (const WriteResult r = change.commit(); !r) {
        box(40, writeFailureText(r), Icon::Exclamation);
        if (!r.applied)
            return false;
    }
    m_records = file.records;
    return true;
}

void ScorerCorrectionsModel::chooseKind(int kind) {
    if (m_goal < 1 || m_slot < 1 || kind < 1 || kind > kGoalKinds || !at(GENRE, kind).enabled)
        return;
    clickSound();
    const Goal &g = m_goals[m_goal - 1];
    const int squad = squadOf(m_slot);
    ScorerRecord r;
    r.day = m_day.number;
    r.fixture = m_fixture;
    r.side = g.side;
    // This is the scorer's own club, while side above stays that of the goal. For an own goal the
    // two differ, and scorerText() needs this one to find the player.
    r.club = sideClub(squad);
    // Back from the double list to a place in one squad: slot kPlayersPerClub + 5 becomes 5.
    r.slot = (m_slot - 1) % kPlayersPerClub + 1;
    r.ownGoal = squad != g.side;
    r.kind = kind;
    r.name = at(NOMJOUEUR, m_slot).caption;
    const int row = m_goal;
    if (!write(r))
        return;
    // Choosing the goal again redraws it from the new m_records and clears the player, which makes
    // a second correction possible at once. It also sets the prompt, so the confirmation has to
    // follow it.
    chooseGoal(row);
    at(CHOIX).caption = u"Corrigé : "_s + goalText(m_goals[row - 1]) + u'.';
}

void ScorerCorrectionsModel::setUnknown() {
    if (m_goal < 1)
        return;
    clickSound();
    const Goal &g = m_goals[m_goal - 1];
    // Slot, kind, name and own goal keep their defaults. The record still names the day, match,
    // side and club, so that it takes the place of this goal's scorer.
    ScorerRecord r;
    r.day = m_day.number;
    r.fixture = m_fixture;
    r.side = g.side;
    r.club = sideClub(g.side);
    const int row = m_goal;
    if (!write(r))
        return;
    chooseGoal(row);
    at(CHOIX).caption = u"Corrigé : "_s + goalText(m_goals[row - 1]) + u'.';
}

void ScorerCorrectionsModel::menu() {
    // The code is written before the console opens, so it is already in place when that screen
    // starts.
    m_season.writeReturnCode({0});
    openScreen(screens::kConsole, Leave::Close);
    clickSound();
}

QString ScorerCorrectionsModel::accessibleName(const QString &name, int index) const {
    if (name == JOUR)
        return u"Journée "_s + QString::number(index);
    if (name == NOMJOUEUR || name == JOUEURNUM) {
        const QString who = u"joueur "_s + QString::number((index - 1) % kPlayersPerClub + 1) + u" de "_s +
                            at(EQUIPE, squadOf(index)).caption;
        // Both cells of a player read the name cell's caption, so the number cell is announced
        // with the player's name as well. A known player is named first, then the place in the
        // squad.
        const QString &player = at(NOMJOUEUR, index).caption;
        return player.isEmpty() || player == u"?"_s ? who + u", inconnu"_s : player + u", "_s + who;
    }
    if (name == CSC)
        return u"But contre son camp"_s;
    // A goal row names its club; one not in use yet is named by its place.
    if (name == BUT)
        return index >= 1 && index <= m_goals.size() ? goalText(m_goals[index - 1])
                                                     : u"But "_s + QString::number(index);
    return {};
}

} // namespace golazium
