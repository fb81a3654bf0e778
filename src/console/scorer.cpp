/*
 * Asks who scored once a goal has been counted, and stores the answer. Opening fills both squads
 * from the club files; choosing a player enables the goal kinds that suit him; choosing a kind
 * writes the record and closes the entry. A name typed in is first written to a free line of the
 * squad file and then treated as a chosen player. Cancelling still writes a record, without a
 * player. The steps share the fixture, the scoring side and the chosen and previous slots through
 * the console state, and the score board sets the side before opening.
 */
#include "console/consolelayout.h"
#include "console/consoleparts.h"
#include "shared/playername.h"
#include "shared/scorerbook.h"
#include "shell/contrast.h"
#include "store/filenames.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
constexpr Rgb kNameBack = colour::Salmon;
constexpr Rgb kNumberBack = colour::Green;
constexpr Rgb kChosenBack = colour::Teal;
// Slots count from 1 through both squads, home first: with 30 players per club, 1 to 30 are home
// and 31 to 60 away.
constexpr int kSlots = 2 * kPlayersPerClub;
constexpr int kKinds = 10;

// The kinds left open when the chosen player belongs to the side that conceded.
bool ownGoalAllowed(int option) {
    return option == 2 || option == 9 || option == 10;
}
int squadOf(int slot) {
    return slot <= kPlayersPerClub ? 1 : 2;
}
// The row counts from 0 within the squad, so slots 1 and 31 both give 0 and slot 30 gives 29.
// Stored records count from 1 and add one to it.
int rowOf(int slot) {
    return (slot - 1) % kPlayersPerClub;
}
int slotTop(int slot) {
    return kScorerSquadTop + rowOf(slot) * kScorerSlotH;
}
} // namespace

// The visible controls are the state: no separate flag exists, so hiding the list and the cancel
// button is what ends an entry.
bool ScorerEntry::isOpen() const {
    return context.ctl.listeDesJoueurs.visible || context.ctl.annulButeur.visible;
}

void ScorerEntry::clearOptions() {
    for (int i = 1; i <= kKinds; ++i)
        context.ctl.options[i].checked = false;
}

// Ticks go first, so no kind is left both checked and disabled.
void ScorerEntry::disableOptions() {
    clearOptions();
    for (int i = 1; i <= kKinds; ++i)
        context.ctl.options[i].enabled = false;
}

// The flag is raised only while the player list shows. chooseKind uses it up by dropping one
// choice, and open and close both reset it.
void ScorerEntry::requestReturn() {
    if (context.ctl.listeDesJoueurs.visible)
        context.state.scorerReturnRequested = true;
}

// Slot 0 stands for no choice and is accepted quietly, so callers can pass the last chosen slot
// without testing it.
void ScorerEntry::resetSlotColours(int slot) {
    if (slot < 1 || slot > kSlots)
        return;
    Control &name = context.ctl.nomJoueur[slot];
    name.back = kNameBack;
    name.fore.reset();
    context.ctl.joueurNum[slot].back = kNumberBack;
}

const layout::TextValues &ScorerEntry::clubFile(const QString &name) {
    const QByteArray bytes = m_clubFiles.bytes(context.store, name).value_or(QByteArray());
    layout::TextValues &values = m_decoded[name];
    // Held bytes come back as the same shared buffer: no need to compare them byte by byte.
    const bool shared =
        values.bytes().constData() == bytes.constData() && values.bytes().size() == bytes.size();
    // Decoding is repeated only when the file's bytes or name differ from those held. The name
    // test matters for an entry just created: its empty bytes would otherwise match those of an
    // absent file.
    if (values.fileName() != name || !(shared || values.bytes() == bytes))
        values = layout::TextValues(bytes, name);
    return values;
}

// Readies the entry for one goal of the given fixture. The order with the score board matters: it
// has already set the side and the panel colours that are used here.
void ScorerEntry::open(int fixture) {
    const GoalControls &g = context.ctl;
    g.message.caption.clear();
    g.csc1.visible = false;
    g.csc2.visible = false;
    // The kinds stay disabled until chooseScorer runs. chosenSlot is not reset here and may still
    // point to the player of an earlier goal, so an enabled kind could credit the wrong man.
    disableOptions();
    g.listeDesJoueurs.visible = true;
    g.messageButeur.visible = true;
    g.frameButeur.visible = false;
    g.tableauClassement.visible = false;
    g.versionTitle.visible = false;
    context.state.scorerReturnRequested = false;
    context.state.scorerFixture = fixture;

    DamageLog *damage = &context.store.damage();
    const QStringList clubs = clubFile(file::EQUIPES).slices({0}, kClubs, damage).value(0);
    const QString homeClub = g.equipe[2 * fixture - 1].caption;
    const QString awayClub = g.equipe[2 * fixture].caption;
    const qsizetype index[2] = {clubs.indexOf(homeClub), clubs.indexOf(awayClub)};
    // Only the two clubs' own lines are read: 30 players and one coach each.
    QVector<int> squadStarts, coachLines;
    // An unknown club still gets a start of 0, so that the results keep one element per side. What
    // is read for it is then ignored, as each use below tests club first.
    for (qsizetype club : index) {
        squadStarts.append(club >= 0 ? int(club) * kPlayersPerClub : 0);
        coachLines.append(club >= 0 ? int(club) : 0);
    }
    const QVector<QStringList> squads = clubFile(file::JOUEURS).slices(squadStarts, kPlayersPerClub, damage);
    const QVector<QStringList> coaches = clubFile(file::ENTRAINE).slices(coachLines, 1, damage);
    QStringList missing;
    bool typed = false; // a squad has room for a scorer typed in
    for (int side = 1; side <= 2; ++side) {
        const qsizetype club = index[side - 1];
        const QStringList players = club >= 0 ? squads[side - 1] : QStringList();
        bool room = false; // a "?" slot, or a line lost from a short file, can take a typed name
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            const int slot = (side - 1) * kPlayersPerClub + s;
            const QString name = players.value(s - 1);
            // A line lost from a short file is no more a player than "?".
            const bool selectable = !name.isEmpty() && name != u"?"_s;
            // A club that was not found has no lines of its own to write to, so its empty slots do
            // not count as room.
            room = room || (club >= 0 && !selectable);
            Control &player = g.nomJoueur[slot];
            player.caption = name;
            player.enabled = selectable;
            g.joueurNum[slot].enabled = selectable;
            resetSlotColours(slot);
        }
        g.clubSaisie[side].caption = side == 1 ? homeClub : awayClub;
        g.clubSaisie[side].visible = room;
        g.nomSaisi[side].caption.clear();
        g.nomSaisi[side].visible = room;
        typed = typed || room;
        g.nomEntraineur[side].caption = club >= 0 ? coaches[side - 1].value(0) : QString();
        // The notice written in the first slot cannot be chosen as a player, since that slot was
        // disabled in the loop above.
        if (club < 0) {
            // An empty squad says why; the entry can still be cancelled, or the goal given to the other side.
            g.nomJoueur[(side - 1) * kPlayersPerClub + 1].caption = u"Effectif inconnu"_s;
            missing.append(side == 1 ? homeClub : awayClub);
        }
    }
    g.saisieButeur.back = g.messageButeur.back;
    g.saisieButeur.visible = typed;
    g.annulButeur.visible = true;
    g.annulButeur2.visible = false;
    // Zero tells chooseScorer that no player has been picked since this opening.
    context.state.previousSlot = 0;
    if (!missing.isEmpty())
        g.message.caption = (missing.size() == 1 ? u"Effectif inconnu : "_s : u"Effectifs inconnus : "_s) +
                            missing.join(u", "_s);

    // The start-up never reads the squad files: a damaged one is told here, once a run.
    if (!context.store.damage().isEmpty() && !context.state.clubFilesDamageTold) {
        context.state.clubFilesDamageTold = true;
        parts.startUp.reportDamage();
    }
    // Cleared whether or not it was told, so the same damage does not pile up with each goal.
    context.store.damage().clear();
}

// May be called several times before a kind is chosen; the latest slot is the one kept. Disabled
// slots, such as a "?" line, are ignored.
void ScorerEntry::chooseScorer(int slot) {
    const GoalControls &g = context.ctl;
    if (!isOpen() || slot < 1 || slot > kSlots || !g.nomJoueur[slot].enabled)
        return;
    const Rgb statsBack = g.statsButeur.back.value_or(colour::Teal);
    for (int i = 1; i <= kKinds; ++i) {
        g.options[i].back = statsBack;
        g.options[i].fore = contrast::readableOn(statsBack);
    }
    // The old slot is restored before the new one is marked; the other way round, a second click
    // on the same player would wipe his highlight.
    resetSlotColours(context.state.chosenSlot);
    context.state.chosenSlot = slot;
    g.nomJoueur[slot].back = kChosenBack;
    g.nomJoueur[slot].fore = contrast::readableOn(kChosenBack);
    g.joueurNum[slot].back = kChosenBack;

    const int before = context.state.previousSlot;
    // On the first choice, or on a move to the other squad such as slot 4 to slot 35, the kinds
    // are cleared, because a kind ticked for one squad may not be allowed for the other. A move
    // within a squad keeps the tick.
    if (!g.frameButeur.visible || (before > 0 && squadOf(before) != squadOf(slot))) {
        g.messageButeur.visible = false;
        g.saisieButeur.visible = false;
        g.csc1.visible = false;
        g.csc2.visible = false;
        disableOptions();
    }
    // An own goal is a player from the squad that did not score: side 2 with slot 5, or side 1
    // with slot 35.
    const bool awayGoalHomePlayer = context.state.scorerSide == 2 && squadOf(slot) == 1;
    const bool homeGoalAwayPlayer = context.state.scorerSide == 1 && squadOf(slot) == 2;
    if (awayGoalHomePlayer || homeGoalAwayPlayer) {
        Control &mark = awayGoalHomePlayer ? g.csc1 : g.csc2;
        mark.visible = true;
        mark.y = slotTop(slot);
        for (int i = 1; i <= kKinds; ++i)
            g.options[i].enabled = ownGoalAllowed(i);
    } else {
        g.csc1.visible = false;
        g.csc2.visible = false;
        for (int i = 1; i <= kKinds; ++i)
            g.options[i].enabled = true;
    }
    showPlayerGoals(slot);
    // The frame has two possible heights, picked by the half of the squad the player is in: with
    // 30 players, rows 0 to 14 take the first and 15 to 29 the second.
    g.frameButeur.y = rowOf(slot) < kPlayersPerClub / 2 ? kScorerFrameLowY : kScorerFrameHighY;
    g.frameButeur.visible = true;
    // The button sits a little above the player's row; the lower bound of 0 keeps it inside the
    // panel for the top rows.
    g.annulButeur2.y = std::max(0, slotTop(slot) - 210);
    g.annulButeur2.visible = true;
    // Updated last, because the squad test above needs the slot of the choice before this one.
    context.state.previousSlot = slot;
}

// Works only for a side whose typing field is visible, which open grants when the squad has a free
// line.
void ScorerEntry::typeScorer(int side, const QString &text) {
    const GoalControls &g = context.ctl;
    if (!isOpen() || side < 1 || side > 2 || !g.saisieButeur.visible || !g.nomSaisi[side].visible)
        return;
    // The settled value, which may differ from the typed text, is used from here on. A refusal
    // without a reason ends quietly.
    const players::NameAnswer answer = players::settleName(text.trimmed());
    if (!answer.accepted) {
        if (!answer.why.isEmpty())
            context.services.messageBox(context.boxTitle(40), answer.why, Icon::Exclamation, Buttons::Ok);
        return;
    }
    // "?" marks a free line in the squad file, so it cannot also be a name.
    if (answer.value == u"?"_s)
        return;
    const int first = (side - 1) * kPlayersPerClub + 1;
    // A name already in the squad is that player: chosen, not written twice.
    for (int slot = first; slot < first + kPlayersPerClub; ++slot)
        if (g.nomJoueur[slot].enabled && g.nomJoueur[slot].caption == answer.value) {
            g.nomSaisi[side].caption.clear();
            chooseScorer(slot);
            return;
        }
    const QString club = g.clubSaisie[side].caption;
    // The whole file is read because it is written back whole, with a single line changed.
    QStringList squads = context.season.readDirectoryFile(file::JOUEURS, kClubs * kPlayersPerClub);
    const qsizetype at = clubFile(file::EQUIPES).slices({0}, kClubs, nullptr).value(0).indexOf(club);
    context.store.damage().clear(); // the squads' damage was told when the entry opened
    // Finds the club's first free line. An unknown club or a squad without a "?" leaves -1, and
    // nothing is written.
    qsizetype line = -1;
    for (int s = 0; at >= 0 && s < kPlayersPerClub && line < 0; ++s)
        if (squads.value(at * kPlayersPerClub + s) == u"?"_s)
            line = at * kPlayersPerClub + s;
    if (line < 0)
        return;
    squads[line] = answer.value;
    // The slot is filled only after the write has succeeded, so a failure leaves the list and the
    // typed text as they were.
    if (const WriteResult r = context.season.writeClubFile(file::JOUEURS, squads); !r) {
        parts.table.reportWriteFailure(r);
        return;
    }
    const int slot = first + int(line - at * kPlayersPerClub);
    Control &player = g.nomJoueur[slot];
    player.caption = answer.value;
    player.enabled = true;
    g.joueurNum[slot].enabled = true;
    g.nomSaisi[side].caption.clear();
    chooseScorer(slot);
}

void ScorerEntry::showPlayerGoals(int slot) {
    // The chosen player's goals this season, by kind, from the scorers kept so far.
    const int k = context.state.scorerFixture;
    // Without a scorers file the caption keeps the club heading set by the score board.
    if (k < 1 || k > kFixtures || !context.store.exists(file::BUTEURS))
        return;
    const QString club = context.ctl.equipe[squadOf(slot) == 1 ? 2 * k - 1 : 2 * k].caption;
    // Goals are matched by club and place in the squad, not by name, using the same count from 1
    // that keep stores.
    const auto byKind = scorers::playerGoals(readScorers(context.store).records, club, rowOf(slot) + 1);
    context.store.damage().clear(); // told by the ranking, not at every click of the evening
    int total = 0;
    QStringList kinds;
    const QStringList captions = goalKindCaptions();
    // Kind 0 adds to the total but gets no label. Captions count from 0, so kind 3 takes the
    // caption at 2.
    for (int i = 0; i <= kKinds; ++i) {
        total += byKind[i];
        if (byKind[i] > 0 && i > 0)
            kinds.append(captions.value(i - 1) + u' ' + QString::number(byKind[i]));
    }
    context.ctl.statsButeur.caption = QString::number(total) +
                                      (total > 1 ? u" buts cette saison"_s : u" but cette saison"_s) +
                                      (kinds.isEmpty() ? QString() : u" : "_s + kinds.join(u", "_s));
}

// The ticked kind and chosenSlot are left alone; the next open clears the ticks and disables the
// kinds until a player is chosen.
void ScorerEntry::close() {
    const GoalControls &g = context.ctl;
    resetSlotColours(context.state.chosenSlot);
    g.listeDesJoueurs.visible = false;
    g.annulButeur2.visible = false;
    g.frameButeur.visible = false;
    g.annulButeur.visible = false;
    g.messageButeur.visible = false;
    g.saisieButeur.visible = false;
    g.tableauClassement.visible = true;
    g.versionTitle.visible = true;
    context.state.previousSlot = 0;
    context.state.scorerReturnRequested = false;
}

void ScorerEntry::chooseKind(int option) {
    if (!isOpen() || option < 1 || option > kKinds)
        return;
    // A pending return request uses up this click: the ticks go, nothing is stored and the entry
    // stays open, so the next kind chosen is kept.
    if (context.state.scorerReturnRequested) {
        clearOptions();
        context.state.scorerReturnRequested = false;
        return;
    }
    Control &kind = context.ctl.options[option];
    if (!kind.enabled)
        return;
    kind.checked = true;
    // With this message showing, the kind is ticked but neither stored nor closed. The test
    // depends on the exact wording of the text.
    if (context.ctl.message.caption == u"La saisie du buteur n'est pas terminée."_s)
        return;
    keep(option);
    close();
}

// Kind 0 stores a goal without a scorer: no name, slot 0, and the scoring side's own club.
void ScorerEntry::keep(int kind) {
    const GoalControls &g = context.ctl;
    const int k = context.state.scorerFixture;
    if (k < 1 || k > kFixtures)
        return;
    const int side = context.state.scorerSide;
    const int slot = context.state.chosenSlot;
    const bool named = kind > 0 && slot >= 1 && slot <= kSlots;
    // The club is the player's, while side remains the one that gained the goal. With side 1 and
    // slot 35, the record holds the away club, slot 5, side 1 and ownGoal set.
    const int squad = named ? squadOf(slot) : side;
    ScorerRecord record;
    record.day = context.state.dayNumber;
    record.fixture = k;
    record.side = side;
    record.club = g.equipe[squad == 1 ? 2 * k - 1 : 2 * k].caption;
    record.slot = named ? rowOf(slot) + 1 : 0;
    record.ownGoal = named && squad != side;
    record.kind = named ? kind : 0;
    record.name = named ? g.nomJoueur[slot].caption : QString();
    // The goal is on disk already: a scorer not written leaves it counted, without its scorer.
    if (const WriteResult r = scorers::addRecord(context.season, record); !r)
        parts.table.reportWriteFailure(r);
}

// Gives up naming the scorer, not the goal, which stays counted.
void ScorerEntry::cancel() {
    if (!isOpen())
        return;
    context.click();
    keep(0);
    close();
}

// A coach is never recorded as a scorer. If a player was already picked, his tick is removed and
// he remains the chosen one.
void ScorerEntry::clickCoach() {
    parts.menus.placeholder();
    if (context.state.previousSlot > 0)
        clearOptions();
}

} // namespace golazium
