#include "console/consolemodel.h"

#include "console/consolelayout.h"
#include "shared/postponedrules.h"

using namespace Qt::StringLiterals;

namespace golazium {

ConsoleModel::ConsoleModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kConsole, consoleLayout(), kConsoleWidthTwips, kConsoleHeightTwips),
      m_context(store, services, m_controls, m_window), m_parts(m_context),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(u"HORLOGE"_s);
    setHelpLine(u"Message"_s);
    m_context.openScreen = [this](const QString &target, Leave leave) { openScreen(target, leave); };
    m_context.whenShown = [this](std::function<void()> steps) { whenShown(std::move(steps)); };
    ConsoleParts &p = m_parts;
    route(u"EQUIPE"_s, [&p](int i) { p.scoreBoard.addGoal(i); });
    route(u"BUT"_s, [&p](int i) { p.scoreBoard.removeGoal(i); });
    route(u"RETOURMENU"_s, [&p](int) { p.scoreBoard.backToMenu(); });
    route(u"InfosButs"_s, [&p](int) { p.scoreBoard.openHelp(); });
    route({u"RetourInfosbut"_s, u"FRAMEINFOSBUTS"_s}, [&p](int) { p.scoreBoard.closeHelp(); });
    route(u"LANCEMENT"_s, [&p](int) { p.launchQuit.launch(); });
    route(u"QUIT"_s, [&p](int) { p.launchQuit.quit(); });
    route({u"NOMJOUEUR"_s, u"joueurnum"_s}, [&p](int i) { p.scorer.chooseScorer(i); });
    route(u"Options"_s, [&p](int i) { p.scorer.chooseKind(i); });
    route({u"annulbuteur"_s, u"annulbuteur2"_s, u"messagebuteur"_s}, [&p](int) { p.scorer.cancel(); });
    route({u"NOMENTRAINEUR"_s, u"ENTRAINEUR"_s}, [&p](int) { p.scorer.clickCoach(); });
    // While the scorer list is shown, print and minimise make the next goal-kind click only clear.
    route(u"IMP"_s, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        print();
    });
    route(u"MINIMISER"_s, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        minimise();
    });
    route(u"MATCH_REPORTES"_s, [&p](int) { p.marks.openPostponed(); });
    route({u"REPORT"_s, u"REPMATCH"_s}, [&p](int i) { p.marks.clickPostponed(i); });
    route(u"MODIFIERREPORT"_s, [&p](int) { p.marks.leavePostponed(); });
    route(u"AVANCER"_s, [&p](int) { p.marks.openAdvanced(); });
    route({u"AVANCE"_s, u"AVAMATCH"_s}, [&p](int i) { p.marks.clickAdvanced(i); });
    route(u"OK2"_s, [&p](int) { p.marks.validateAdvanced(); });
    route({u"resrep"_s, u"resava"_s}, [&p](int) { p.marks.closeReason(false); });
    route({u"retsairep"_s, u"RETSAIAVA"_s}, [&p](int) { p.marks.closeReason(true); });
    route({u"listedesmatchsreportes"_s, u"MATCHREPORT"_s}, [&p](int) { p.list.show(); });
    route(u"RETLISTE"_s, [&p](int) { p.list.leave(); });
    route(u"REPLISTE"_s, [&p](int) { p.list.update(); });
    route(u"NUMJOUR"_s, [this](int) { m_context.controls(u"Message").caption = u"Journée actuelle"_s; });
    // The league table's cells only answer with the notice (162 stops); a player is one stop.
    offTab({u"CLUBS"_s, u"POINTS"_s, u"JOUES"_s, u"GAGNES"_s, u"NULS"_s, u"PERDUS"_s, u"POURS"_s,
            u"CONTRES"_s, u"DIFFERENCE"_s, u"joueurnum"_s});
}

void ConsoleModel::onOpen() {
    m_parts.startUp.run();
}

QString ConsoleModel::normalTitle() const {
    return m_parts.startUp.normalTitle();
}

void ConsoleModel::onTitleRestored() {
    // The console greets its return from the task bar with a click; the kit has rebuilt the title.
    m_context.click();
}

void ConsoleModel::unrouted(const QString &name, int index) {
    if (!m_parts.conventions.click(name, index))
        m_parts.menus.click(name, index);
}

void ConsoleModel::afterHandlers() {
    if (m_endPending) {
        m_endPending = false;
        m_parts.launchQuit.endWithoutQuit();
    }
}

void ConsoleModel::hover(const QString &name, int index) {
    if (handling())
        return;
    guarded([&] { m_parts.hover.hover(name, index); });
}

QString ConsoleModel::hoverText(const QString &name, int index) const {
    return m_parts.hover.text(name, index);
}

QString ConsoleModel::accessibleName(const QString &name, int index) const {
    const ControlTable &controls = m_context.controls;
    // The names that change with every goal: the score board and the 60 player slots.
    const GoalControls &g = m_context.ctl;
    if (name == u"BUT"_s) {
        const QString goals = g.equipe[index].caption + u", buts : "_s + g.but[index].caption;
        return g.but[index].caption.toInt() > 0 ? goals + u", retirer un but"_s : goals;
    }
    // The count is part of the club's name: back on it after the scorer, the user hears the score.
    if (name == u"EQUIPE"_s)
        return g.equipe[index].caption + u", buts : "_s + g.but[index].caption + u", ajouter un but"_s;
    if (name == u"NOMJOUEUR"_s || name == u"joueurnum"_s) {
        const int shirt = (index - 1) % kPlayersPerClub + 1;
        const QString &club = (index <= kPlayersPerClub ? g.equipe1 : g.equipe2).caption;
        const QString &player = g.nomJoueur[index].caption;
        const QString who = u"joueur "_s + QString::number(shirt) + u" de "_s + club;
        return player.isEmpty() || player == u"?"_s ? who + u", inconnu"_s : player + u", "_s + who;
    }
    if (name == u"NOMENTRAINEUR"_s || name == u"ENTRAINEUR"_s) {
        const QString &club = (index == 1 ? g.equipe1 : g.equipe2).caption;
        return g.nomEntraineur[index].caption + u", entraineur de "_s + club;
    }
    if (name == u"csc1"_s || name == u"csc2"_s)
        return u"But contre son camp"_s;
    if (name == u"ETOILE"_s)
        return g.equipe[2 * index].caption + u" mène à l'extérieur"_s;
    if (name == u"NUMJOUR"_s)
        return u"Journée n° "_s + controls(name).caption;
    if (name == u"BUTWAV"_s)
        return controls(u"BUTWAVSON").caption;
    // The boxes of the marks panels have no caption of their own: their row names the match.
    if (name == u"REPORT"_s)
        return u"Reporté : "_s + controls(u"REPMATCH", index).caption;
    if (name == u"AVANCE"_s)
        return u"Avancé : "_s + controls(u"AVAMATCH", index).caption;
    if (name == u"MATCHREPORT"_s)
        return postponed::listStateName(controls(name).caption);
    return m_grid.accessibleName(name, index);
}

bool ConsoleModel::clickable(const QString &name, int index) const {
    // A click on the match-day number only shows the help the pointer shows: no command of its own.
    if (name == u"NUMJOUR"_s)
        return false;
    // A blank reason button only closes its panel, as the return button does: no Tab stop of its own.
    if ((name == u"resrep"_s || name == u"resava"_s) && m_context.controls(name, index).caption.isEmpty())
        return false;
    return Screen::clickable(name, index) || Menus::handles(name) || Conventions::handles(name);
}

bool ConsoleModel::tabStop(const QString &name, int index) const {
    // A count at 0 has no goal to take back.
    if (name == u"BUT"_s)
        return m_context.ctl.but[index].caption.toInt() > 0;
    return Screen::tabStop(name, index);
}

QString ConsoleModel::shortcut(Shortcut key) const {
    switch (key) {
    case Shortcut::Back:
        // The innermost panel first; the marks panels record what they show on the way out, so
        // Escape leaves them alone.
        return firstUsable({u"retsairep", u"RETSAIAVA", u"annulbuteur2", u"annulbuteur", u"RetourInfosbut",
                            u"RETLISTE", u"RetourLisezMoi", u"RETSTATS", u"RETOURAIDES", u"retourinitge",
                            u"RETCONFIG", u"RETOURDIVERS", u"RETMOD", u"RETOURMENU"});
    case Shortcut::Quit:
        return firstUsable({u"FERMER", u"QUIT"});
    case Shortcut::Print:
        return firstUsable({u"IMP"});
    }
    return {};
}

QString ConsoleModel::focusOnShow(const QString &panel) const {
    // Once the scorer is named, the kind of goal comes next (the statistics panel above waits).
    if (panel == u"Framebuteur"_s) {
        for (int i = 1; i <= 10; ++i)
            if (m_context.ctl.options[i].enabled)
                return controlKey(u"Options", i);
    }
    // The scorer is most often of the scoring side: its first player.
    if (panel == u"ListeDesJoueurs"_s) {
        const int first = m_context.state.scorerSide == 2 ? kPlayersPerClub + 1 : 1;
        for (int slot = first; slot < first + kPlayersPerClub; ++slot)
            if (m_context.ctl.nomJoueur[slot].enabled)
                return controlKey(u"NOMJOUEUR", slot);
    }
    return {};
}

bool ConsoleModel::closeByWindowManager() {
    if (!handling() && !programEnds()) {
        // While advanced matches are selected, the close box is refused as Quit is.
        const bool guard = m_context.controls(u"FERMER").visible;
        if (m_context.controls(guard ? u"FERMER" : u"QUIT").enabled)
            click(guard ? u"FERMER"_s : u"QUIT"_s, 0);
    }
    return programEnds();
}

void ConsoleModel::endWithoutQuit() {
    // A handler cut in its middle would go on writing after the files were settled.
    if (handling()) {
        m_endPending = true;
        return;
    }
    m_parts.launchQuit.endWithoutQuit();
}

} // namespace golazium
