/*
 * Keeps each directory file in memory as a list of lines and serves both the labels and the edits
 * from these lists. readFiles must fill them before a club is chosen, since the edits write into
 * existing lines. Choosing a club recolours its label, records it as selected and calls the
 * derived screen's showClub. An edit passes the typed answer through clubs::settle, changes one
 * line, writes the whole list and shows the club again. Until a club is chosen, editField does
 * nothing.
 */
#include "clubs/clubscreen.h"

#include "clubs/clubscreenids.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::clubscreen;

using clubs::Field;
using clubs::Outcome;

namespace {
constexpr int kPromptBlanks = 220;
constexpr int kTitleBlanks = 20;
constexpr int kBoxBlanks = 40;

QString damageText(const QStringList &files) {
    return (files.size() == 1
                ? u"Le fichier "_s + files.first() + u" est endommagé ou absent."_s
                : u"Les fichiers "_s + files.join(u", "_s) + u" sont endommagés ou absents."_s) +
           u"   Les valeurs manquantes sont affichées « ? »."_s;
}
} // namespace

ClubScreen::ClubScreen(const SeasonStore &store, DesktopServices &services, const QString &name,
                       const LayoutTable &layout, int widthTwips, int heightTwips, QStringList files)
    : Screen(store, services, name, layout, widthTwips, heightTwips), m_files(std::move(files)) {}

// The coach, back and minimise controls are parameters because their names differ or are declared
// per screen; the other names are common to both. The index a route receives is the club number
// for the club labels and the slot for the player labels.
void ClubScreen::routeShared(ControlId coach, ControlId back, ControlId minimiseButton) {
    route(ids::clubscreen::club, [this](int i) { selectClub(i); });
    route(ids::clubscreen::equipe, [this](int) { editField(Field::Nickname); });
    route({coach, ids::clubscreen::NomEntraineur}, [this](int) { editField(Field::Coach); });
    route({ids::clubscreen::NOMJOUEUR, ids::clubscreen::joueurnum},
          [this](int s) { editField(Field::Player, s); });
    offTab({ids::clubscreen::joueurnum}); // a player is one stop: the number edits what the name does
    route(back, [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(minimiseButton, [this](int) {
        clickSound();
        minimise();
    });
}

// JOUEURS holds a line for each slot of each club, 18 x 30 = 540; the other files hold one line a
// club, 18.
int ClubScreen::countOf(const QString &file) {
    return file == file::JOUEURS ? kClubs * kPlayersPerClub : kClubs;
}

int ClubScreen::lineOf(Field field, int club, int slot) {
    return field == Field::Player ? (club - 1) * kPlayersPerClub + slot : club;
}

// Both lookups fall back to an empty value, so a file that was not read or a line outside its list
// gives an empty string instead of failing.
QString ClubScreen::value(Field field, int club, int slot) const {
    return m_values.value(clubs::fileOf(field)).value(lineOf(field, club, slot) - 1);
}

QString ClubScreen::accessibleName(const QString &name, int index) const {
    QString what;
    QString held;
    if (name == id::NOMJOUEUR || name == id::joueurnum) {
        what = u"joueur "_s + QString::number(index);
        held = m_selected >= 1 ? value(Field::Player, m_selected, index) : QString();
    } else if (name == id::NomEntraineur) {
        what = u"entraineur"_s;
        held = m_selected >= 1 ? value(Field::Coach, m_selected) : QString();
    } else if (name == id::equipe) {
        what = u"symbole"_s;
        held = m_selected >= 1 ? value(Field::Nickname, m_selected) : QString();
    } else {
        return {};
    }
    // Before a club is chosen a click edits nothing: the label says whose it would be.
    if (m_selected >= 1)
        what += u" de "_s + clubName(m_selected);
    held = held.trimmed();
    // An unknown value puts the role first, as in "Joueur 7 de X, inconnu"; a known one leads with
    // the value, as in "DUPONT, joueur 7 de X". With no club chosen held is empty, and the name is
    // just "Joueur 7".
    if (held.isEmpty() || held == u"?"_s)
        return what.left(1).toUpper() + what.mid(1) + (held.isEmpty() ? QString() : u", inconnu"_s);
    return held + u", "_s + what;
}

void ClubScreen::readFiles() {
    // Only what this screen reads is told: earlier notes belong to the screens that made them.
    m_store.damage().clear();
    for (const QString &file : std::as_const(m_files))
        m_values.insert(file, m_season.readDirectoryFile(file, countOf(file)));
    // The names come from the EQUIPES list, so this has to follow the reading loop. The labels are
    // filled before the message about damaged files is shown.
    for (int i = 1; i <= kClubs; ++i)
        c(id::club, i).caption = clubName(i);
    const QStringList damaged = m_store.damage().takeUntold();
    if (!damaged.isEmpty())
        box(kBoxBlanks, damageText(damaged), Icon::Exclamation);
}

// Only stores the colours; no label is repainted until selectClub runs, so this must come before
// the first choice.
void ClubScreen::setClubColours(OptRgb fore, Rgb back, OptRgb selectedFore, Rgb selectedBack) {
    m_fore = fore;
    m_back = back;
    m_selectedFore = selectedFore;
    m_selectedBack = selectedBack;
}

void ClubScreen::selectClub(int club) {
    if (club < 1 || club > kClubs)
        return;
    clickSound();
    // The old label is reset before the new one is painted. In the other order, choosing the same
    // club twice would leave it in the normal colours.
    if (m_previous >= 1) {
        c(id::club, m_previous).fore = m_fore;
        c(id::club, m_previous).back = m_back;
    }
    c(id::club, club).fore = m_selectedFore;
    c(id::club, club).back = m_selectedBack;
    m_previous = club;
    // Must be set before showClub, which reads the selected club to find its values.
    m_selected = club;
    showClub();
}

void ClubScreen::showPlayers() {
    for (int s = 1; s <= kPlayersPerClub; ++s)
        c(id::NOMJOUEUR, s).caption = value(Field::Player, m_selected, s);
}

QString ClubScreen::titleOf(Field field, int slot) const {
    const QString nickname = value(Field::Nickname, m_selected);
    const QString club = clubName(m_selected);
    switch (field) {
    case Field::HeadOffice:
        return u"SAISIE DU SIEGE DU CLUB DE "_s + nickname;
    case Field::Stadium:
        return u"SAISIE DU STADE DU CLUB DE "_s + nickname;
    case Field::Phone:
        return u"SAISIE DU TELEPHONE DU CLUB DE "_s + nickname;
    case Field::Fax:
        return u"SAISIE DU FAX DU CLUB DE "_s + nickname;
    case Field::Foundation:
        return QString(kTitleBlanks, u' ') + u"SAISIE DE LA DATE DE FONDATION DU CLUB DE "_s + nickname;
    case Field::Nickname:
        return u"Saisie du symbole de "_s + club;
    case Field::Coach:
        return u"Saisie de l'entraineur de "_s + club;
    case Field::Player:
        return u"Saisie du joueur n° "_s + QString::number(slot) + u" de "_s + club;
    }
    return {};
}

// The nickname, coach and player prompts repeat the value being replaced; the other fields name
// the club instead.
QString ClubScreen::promptOf(Field field, const QString &current) const {
    switch (field) {
    case Field::Nickname:
    case Field::Coach:
    case Field::Player:
        return QString(kPromptBlanks, u' ') + current;
    default:
        return QString(kPromptBlanks, u' ') + clubName(m_selected);
    }
}

void ClubScreen::editField(Field field, int slot) {
    if (m_selected < 1 || (field == Field::Player && (slot < 1 || slot > kPlayersPerClub)))
        return;
    clickSound();
    const QString current = value(field, m_selected, slot);
    // The current value is also the box's default text, so it goes through the field's rules again
    // if it is confirmed unchanged.
    const QString answer = m_services.inputBox(titleOf(field, slot), promptOf(field, current), current);
    const Outcome o = clubs::settle(field, answer, m_services.now().date().year());
    if (o.kind == Outcome::Cancelled)
        return;
    if (o.kind == Outcome::Refused) {
        box(kBoxBlanks, o.why, Icon::Exclamation);
        return;
    }
    const QString file = clubs::fileOf(field);
    // A reference into m_values, so the change below is at once what the labels read. The list
    // must already hold the line, as subscripting does not extend it.
    QStringList &values = valuesOf(file);
    const int at = lineOf(field, m_selected, slot) - 1;
    const QString before = values.value(at);
    values[at] = o.value;
    // The file is written whole, so the new value has to be in the list first. If the write fails
    // the old value goes back, which keeps the list in step with what the user is told, and
    // showClub then displays it again.
    if (!m_season.writeClubFile(file, values)) {
        values[at] = before;
        box(kBoxBlanks,
            u"L'enregistrement de "_s + file + u" a échoué ("_s + m_store.lastWriteError() +
                u").   La valeur précédente est conservée."_s,
            Icon::Exclamation);
    }
    showClub();
}

} // namespace golazium
