#include "console/consolelayout.h"
#include "console/consoleparts.h"
#include "shell/contrast.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
constexpr Rgb kNameBack = colour::Salmon;
constexpr Rgb kNumberBack = colour::Green;
constexpr Rgb kChosenBack = colour::Teal;
constexpr int kSlots = 2 * kPlayersPerClub;
constexpr int kKinds = 10;

bool ownGoalAllowed(int option) {
    return option == 2 || option == 9 || option == 10;
}
int squadOf(int slot) {
    return slot <= kPlayersPerClub ? 1 : 2;
}
int rowOf(int slot) {
    return (slot - 1) % kPlayersPerClub;
}
int slotTop(int slot) {
    return kScorerSquadTop + rowOf(slot) * kScorerSlotH;
}
} // namespace

bool ScorerEntry::isOpen() const {
    return x.c(u"ListeDesJoueurs").visible || x.c(u"annulbuteur").visible;
}

void ScorerEntry::clearOptions() {
    for (int i = 1; i <= kKinds; ++i)
        x.c(u"Options", i).checked = false;
}

void ScorerEntry::disableOptions() {
    clearOptions();
    for (int i = 1; i <= kKinds; ++i)
        x.c(u"Options", i).enabled = false;
}

void ScorerEntry::requestReturn() {
    if (x.c(u"ListeDesJoueurs").visible)
        x.s.scorerReturnRequested = true;
}

void ScorerEntry::resetSlotColours(int slot) {
    if (slot < 1 || slot > kSlots)
        return;
    x.c(u"NOMJOUEUR", slot).back = kNameBack;
    x.c(u"NOMJOUEUR", slot).fore.reset();
    x.c(u"joueurnum", slot).back = kNumberBack;
}

void ScorerEntry::open(int fixture) {
    ControlTable &c = x.c;
    c(u"Message").caption.clear();
    c(u"csc1").visible = false;
    c(u"csc2").visible = false;
    disableOptions();
    c(u"ListeDesJoueurs").visible = true;
    c(u"messagebuteur").visible = true;
    c(u"Framebuteur").visible = false;
    c(u"TableauClassement").visible = false;
    c(u"GOLAZIUM").visible = false;
    x.s.scorerReturnRequested = false;

    const auto held = [&](const QString &name) {
        return m_clubFiles.bytes(x.store, name).value_or(QByteArray());
    };
    const QStringList clubs = layout::parseTexts(held(u"EQUIPES"_s), kClubs, u"EQUIPES"_s, &x.store.damage());
    const QString homeClub = c(u"EQUIPE", 2 * fixture - 1).caption;
    const QString awayClub = c(u"EQUIPE", 2 * fixture).caption;
    const qsizetype index[2] = {clubs.indexOf(homeClub), clubs.indexOf(awayClub)};
    // Only the two clubs' own lines are read: 30 players and one coach each.
    QVector<int> squadStarts, coachLines;
    for (qsizetype club : index) {
        squadStarts.append(club >= 0 ? int(club) * kPlayersPerClub : 0);
        coachLines.append(club >= 0 ? int(club) : 0);
    }
    const QVector<QStringList> squads = layout::parseTextSlices(
        held(u"JOUEURS"_s), squadStarts, kPlayersPerClub, u"JOUEURS"_s, &x.store.damage());
    const QVector<QStringList> coaches =
        layout::parseTextSlices(held(u"ENTRAINE"_s), coachLines, 1, u"ENTRAINE"_s, &x.store.damage());
    QStringList missing;
    for (int side = 1; side <= 2; ++side) {
        const qsizetype club = index[side - 1];
        const QStringList players = club >= 0 ? squads[side - 1] : QStringList();
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            const int slot = (side - 1) * kPlayersPerClub + s;
            const QString name = players.value(s - 1);
            // A line lost from a short file is no more a player than "?".
            const bool selectable = !name.isEmpty() && name != u"?"_s;
            c(u"NOMJOUEUR", slot).caption = name;
            c(u"NOMJOUEUR", slot).enabled = selectable;
            c(u"joueurnum", slot).enabled = selectable;
            resetSlotColours(slot);
        }
        c(u"NOMENTRAINEUR", side).caption = club >= 0 ? coaches[side - 1].value(0) : QString();
        if (club < 0) {
            // An empty squad says why; the entry can still be cancelled, or the goal given to the other side.
            c(u"NOMJOUEUR", (side - 1) * kPlayersPerClub + 1).caption = u"Effectif inconnu"_s;
            missing.append(side == 1 ? homeClub : awayClub);
        }
    }
    c(u"annulbuteur").visible = true;
    c(u"annulbuteur2").visible = false;
    x.s.previousSlot = 0;
    if (!missing.isEmpty())
        c(u"Message").caption =
            (missing.size() == 1 ? u"Effectif inconnu : "_s : u"Effectifs inconnus : "_s) +
            missing.join(u", "_s);

    // The start-up never reads the squad files: a damaged one is told here, once a run.
    if (!x.store.damage().isEmpty() && !x.s.clubFilesDamageTold) {
        x.s.clubFilesDamageTold = true;
        parts.startUp.reportDamage();
    }
    x.store.damage().clear();
}

void ScorerEntry::chooseScorer(int slot) {
    ControlTable &c = x.c;
    if (!isOpen() || slot < 1 || slot > kSlots || !c(u"NOMJOUEUR", slot).enabled)
        return;
    const Rgb statsBack = c(u"STATSBUTEUR").back.value_or(colour::Teal);
    for (int i = 1; i <= kKinds; ++i) {
        c(u"Options", i).back = statsBack;
        c(u"Options", i).fore = contrast::readableOn(statsBack);
    }
    resetSlotColours(x.s.chosenSlot);
    x.s.chosenSlot = slot;
    c(u"NOMJOUEUR", slot).back = kChosenBack;
    c(u"NOMJOUEUR", slot).fore = contrast::readableOn(kChosenBack);
    c(u"joueurnum", slot).back = kChosenBack;

    const int before = x.s.previousSlot;
    if (!c(u"Framebuteur").visible || (before > 0 && squadOf(before) != squadOf(slot))) {
        c(u"messagebuteur").visible = false;
        c(u"csc1").visible = false;
        c(u"csc2").visible = false;
        disableOptions();
    }
    const bool awayGoalHomePlayer = x.s.scorerSide == 2 && squadOf(slot) == 1;
    const bool homeGoalAwayPlayer = x.s.scorerSide == 1 && squadOf(slot) == 2;
    if (awayGoalHomePlayer || homeGoalAwayPlayer) {
        Control &mark = c(awayGoalHomePlayer ? u"csc1" : u"csc2");
        mark.visible = true;
        mark.y = slotTop(slot);
        for (int i = 1; i <= kKinds; ++i)
            c(u"Options", i).enabled = ownGoalAllowed(i);
    } else {
        c(u"csc1").visible = false;
        c(u"csc2").visible = false;
        for (int i = 1; i <= kKinds; ++i)
            c(u"Options", i).enabled = true;
    }
    Control &frame = c(u"Framebuteur");
    frame.y = rowOf(slot) < kPlayersPerClub / 2 ? kScorerFrameLowY : kScorerFrameHighY;
    frame.visible = true;
    Control &cancel2 = c(u"annulbuteur2");
    cancel2.y = std::max(0, slotTop(slot) - 210);
    cancel2.visible = true;
    x.s.previousSlot = slot;
}

void ScorerEntry::close() {
    ControlTable &c = x.c;
    resetSlotColours(x.s.chosenSlot);
    c(u"ListeDesJoueurs").visible = false;
    c(u"annulbuteur2").visible = false;
    c(u"Framebuteur").visible = false;
    c(u"annulbuteur").visible = false;
    c(u"messagebuteur").visible = false;
    c(u"TableauClassement").visible = true;
    c(u"GOLAZIUM").visible = true;
    x.s.previousSlot = 0;
    x.s.scorerReturnRequested = false;
}

void ScorerEntry::chooseKind(int option) {
    if (!isOpen() || option < 1 || option > kKinds)
        return;
    if (x.s.scorerReturnRequested) {
        clearOptions();
        x.s.scorerReturnRequested = false;
        return;
    }
    if (!x.c(u"Options", option).enabled)
        return;
    x.c(u"Options", option).checked = true;
    if (x.c(u"Message").caption == u"La saisie du buteur n'est pas terminée."_s)
        return;
    close();
}

void ScorerEntry::cancel() {
    if (!isOpen())
        return;
    x.click();
    close();
}

void ScorerEntry::clickCoach() {
    parts.menus.placeholder();
    if (x.s.previousSlot > 0)
        clearOptions();
}

} // namespace golazium
