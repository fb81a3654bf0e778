#include "console/consoleparts.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
constexpr Rgb kNameBack = colour::Salmon;
constexpr Rgb kNumberBack = colour::Green;
constexpr Rgb kChosenBack = colour::Teal;
constexpr int kSquadTop = 945;
constexpr int kSlotHeight = 225;

bool ownGoalAllowed(int option) { return option == 2 || option == 9 || option == 10; }
} // namespace

bool ScorerEntry::isOpen() const
{
    return x.c(u"ListeDesJoueurs").visible || x.c(u"annulbuteur").visible;
}

void ScorerEntry::clearOptions()
{
    for (int i = 1; i <= 10; ++i)
        x.c(u"Options", i).checked = false;
}

void ScorerEntry::disableOptions()
{
    clearOptions();
    for (int i = 1; i <= 10; ++i)
        x.c(u"Options", i).enabled = false;
}

void ScorerEntry::requestReturn()
{
    if (x.c(u"ListeDesJoueurs").visible)
        x.s.scorerReturnRequested = true;
}

void ScorerEntry::resetSlotColours(int slot)
{
    if (slot < 1 || slot > 2 * kPlayersPerClub)
        return;
    x.c(u"NOMJOUEUR", slot).back = kNameBack;
    x.c(u"joueurnum", slot).back = kNumberBack;
}

void ScorerEntry::open(int fixture)
{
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
    x.s.scorerFixture = fixture;

    const QStringList clubs = x.season.readClubFile(u"EQUIPES"_s, kClubs);
    const QString homeClub = c(u"EQUIPE", 2 * fixture - 1).caption;
    const QString awayClub = c(u"EQUIPE", 2 * fixture).caption;
    // The squad files are read only as far as the later of the two clubs.
    const int last = int(std::max(clubs.indexOf(homeClub), clubs.indexOf(awayClub)));
    const QStringList players = x.season.readClubFile(u"JOUEURS"_s, (last + 1) * kPlayersPerClub);
    const QStringList coaches = x.season.readClubFile(u"ENTRAINE"_s, last + 1);
    QStringList missing;
    for (int side = 1; side <= 2; ++side) {
        const QString club = side == 1 ? homeClub : awayClub;
        const qsizetype index = clubs.indexOf(club);
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            const int slot = (side - 1) * kPlayersPerClub + s;
            const QString name = index >= 0 ? players.value(index * kPlayersPerClub + s - 1) : QString();
            const bool selectable = index >= 0 && !name.isEmpty() && name != u"?"_s;
            c(u"NOMJOUEUR", slot).caption = index >= 0 ? name : QString();
            c(u"NOMJOUEUR", slot).enabled = selectable;
            c(u"joueurnum", slot).enabled = selectable;
            resetSlotColours(slot);
        }
        c(u"NOMENTRAINEUR", side).caption = index >= 0 ? coaches.value(index) : QString();
        if (index < 0)
            missing.append(club);
    }
    c(u"annulbuteur").visible = true;
    c(u"annulbuteur2").visible = false;
    x.s.previousSlot = 0;
    // A club missing from the directory gets an empty squad; the entry can still be cancelled.
    if (!missing.isEmpty())
        c(u"Message").caption = (missing.size() == 1 ? u"Effectif inconnu : "_s : u"Effectifs inconnus : "_s) +
                                missing.join(u", "_s);
    x.store.damage().clear();
}

void ScorerEntry::chooseScorer(int slot)
{
    ControlTable &c = x.c;
    if (!c(u"NOMJOUEUR", slot).enabled)
        return;
    const Rgb statsBack = c(u"STATSBUTEUR").back.value_or(colour::Teal);
    for (int i = 1; i <= 10; ++i)
        c(u"Options", i).fore = statsBack;
    resetSlotColours(x.s.chosenSlot);
    x.s.chosenSlot = slot;
    c(u"NOMJOUEUR", slot).back = kChosenBack;
    c(u"joueurnum", slot).back = kChosenBack;

    const auto squadOf = [](int s) { return s <= kPlayersPerClub ? 1 : 2; };
    const int before = x.s.previousSlot;
    if (!c(u"Framebuteur").visible || (before > 0 && squadOf(before) != squadOf(slot))) {
        c(u"messagebuteur").visible = false;
        c(u"csc1").visible = false;
        c(u"csc2").visible = false;
        disableOptions();
    }
    const int row = (slot - 1) % kPlayersPerClub;
    const bool awayGoalHomePlayer = x.s.scorerSide == 2 && slot <= kPlayersPerClub;
    const bool homeGoalAwayPlayer = x.s.scorerSide == 1 && slot > kPlayersPerClub;
    if (awayGoalHomePlayer || homeGoalAwayPlayer) {
        Control &mark = c(awayGoalHomePlayer ? u"csc1" : u"csc2");
        mark.visible = true;
        mark.y = kSquadTop + row * kSlotHeight;
        for (int i = 1; i <= 10; ++i)
            c(u"Options", i).enabled = ownGoalAllowed(i);
    } else {
        c(u"csc1").visible = false;
        c(u"csc2").visible = false;
        for (int i = 1; i <= 10; ++i)
            c(u"Options", i).enabled = true;
    }
    c(u"Framebuteur").visible = true;
    Control &cancel2 = c(u"annulbuteur2");
    cancel2.y = std::max(0, kSquadTop + row * kSlotHeight - 210);
    cancel2.caption = u"Annuler"_s;
    cancel2.visible = true;
    x.s.previousSlot = slot;
}

void ScorerEntry::close()
{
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
}

void ScorerEntry::chooseKind(int option)
{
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

void ScorerEntry::cancel()
{
    x.click();
    close();
    x.s.scorerReturnRequested = false;
}

void ScorerEntry::clickCoach()
{
    parts.menus.placeholder();
    if (x.s.previousSlot > 0)
        clearOptions();
}

} // namespace golazium
