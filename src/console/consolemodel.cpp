#include "console/consolemodel.h"
#include "console/consoleids.h"

#include "console/consolelayout.h"
#include "shared/postponedrules.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

ConsoleModel::ConsoleModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kConsole, consoleLayout(), kConsoleWidthTwips, kConsoleHeightTwips),
      m_context(store, services, m_controls, m_window), m_parts(m_context),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(id::HORLOGE);
    setHelpLine(id::Message);
    m_context.openScreen = [this](const QString &target, Leave leave) { openScreen(target, leave); };
    m_context.whenShown = [this](std::function<void()> steps) { whenShown(std::move(steps)); };
    ConsoleParts &p = m_parts;
    route(id::EQUIPE, [&p](int i) { p.scoreBoard.addGoal(i); });
    route(id::BUT, [&p](int i) { p.scoreBoard.removeGoal(i); });
    route(id::RETOURMENU, [&p](int) { p.scoreBoard.backToMenu(); });
    route(id::InfosButs, [&p](int) { p.scoreBoard.openHelp(); });
    route({id::RetourInfosbut, id::FRAMEINFOSBUTS}, [&p](int) { p.scoreBoard.closeHelp(); });
    route(id::LANCEMENT, [&p](int) { p.launchQuit.launch(); });
    route(id::QUIT, [&p](int) { p.launchQuit.quit(); });
    route({id::NOMJOUEUR, id::joueurnum}, [&p](int i) { p.scorer.chooseScorer(i); });
    routeEdit(id::NomSaisi, [&p](int side, const QString &text) { p.scorer.typeScorer(side, text); });
    route(id::Options, [&p](int i) { p.scorer.chooseKind(i); });
    route({id::annulbuteur, id::annulbuteur2, id::messagebuteur}, [&p](int) { p.scorer.cancel(); });
    route({id::NOMENTRAINEUR, id::ENTRAINEUR}, [&p](int) { p.scorer.clickCoach(); });
    // While the scorer list is shown, print and minimise make the next goal-kind click only clear.
    route(id::IMP, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        print();
    });
    route(id::MINIMISER, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        minimise();
    });
    route(id::MATCH_REPORTES, [&p](int) { p.marks.openPostponed(); });
    route({id::REPORT, id::REPMATCH}, [&p](int i) { p.marks.clickPostponed(i); });
    route(id::MODIFIERREPORT, [&p](int) { p.marks.leavePostponed(); });
    route(id::AVANCER, [&p](int) { p.marks.openAdvanced(); });
    route({id::AVANCE, id::AVAMATCH}, [&p](int i) { p.marks.clickAdvanced(i); });
    route(id::OK2, [&p](int) { p.marks.validateAdvanced(); });
    route({id::resrep, id::resava}, [&p](int) { p.marks.closeReason(false); });
    route({id::retsairep, id::RETSAIAVA}, [&p](int) { p.marks.closeReason(true); });
    route({id::listedesmatchsreportes, id::MATCHREPORT}, [&p](int) { p.list.show(); });
    route(id::RETLISTE, [&p](int) { p.list.leave(); });
    route(id::REPLISTE, [&p](int) { p.list.update(); });
    route(id::NUMJOUR, [this](int) { m_context.controls(id::Message).caption = u"Journée actuelle"_s; });
    // The league table's cells only answer with the notice (162 stops); a player is one stop.
    offTab({id::CLUBS, id::POINTS, id::JOUES, id::GAGNES, id::NULS, id::PERDUS, id::POURS, id::CONTRES,
            id::DIFFERENCE, id::joueurnum});
}

void ConsoleModel::onShowAgain() {
    m_parts.table.readFavourite();
    m_parts.table.markFavourite();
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
    if (name == id::BUT) {
        const QString goals = g.equipe[index].caption + u", buts : "_s + g.but[index].caption;
        return g.but[index].caption.toInt() > 0 ? goals + u", retirer un but"_s : goals;
    }
    // The count is part of the club's name: back on it after the scorer, the user hears the score.
    if (name == id::EQUIPE)
        return g.equipe[index].caption + u", buts : "_s + g.but[index].caption + u", ajouter un but"_s;
    if (name == id::NOMJOUEUR || name == id::joueurnum) {
        const int shirt = (index - 1) % kPlayersPerClub + 1;
        const QString &club = (index <= kPlayersPerClub ? g.equipe1 : g.equipe2).caption;
        const QString &player = g.nomJoueur[index].caption;
        const QString who = u"joueur "_s + QString::number(shirt) + u" de "_s + club;
        return player.isEmpty() || player == u"?"_s ? who + u", inconnu"_s : player + u", "_s + who;
    }
    if (name == id::NOMENTRAINEUR || name == id::ENTRAINEUR) {
        const QString &club = (index == 1 ? g.equipe1 : g.equipe2).caption;
        return g.nomEntraineur[index].caption + u", entraineur de "_s + club;
    }
    if (name == id::csc1 || name == id::csc2)
        return u"But contre son camp"_s;
    if (name == id::ETOILE)
        return g.equipe[2 * index].caption + u" mène à l'extérieur"_s;
    if (name == id::NUMJOUR)
        return u"Journée n° "_s + controls(id::NUMJOUR).caption;
    if (name == id::BUTWAV)
        return controls(id::BUTWAVSON).caption;
    // The boxes of the marks panels have no caption of their own: their row names the match.
    if (name == id::REPORT)
        return u"Reporté : "_s + controls(id::REPMATCH, index).caption;
    if (name == id::AVANCE)
        return u"Avancé : "_s + controls(id::AVAMATCH, index).caption;
    if (name == id::MATCHREPORT)
        return postponed::listStateName(controls(id::MATCHREPORT).caption);
    return m_grid.accessibleName(name, index);
}

bool ConsoleModel::clickable(const QString &name, int index) const {
    // A click on the match-day number only shows the help the pointer shows: no command of its own.
    if (name == id::NUMJOUR)
        return false;
    // A blank reason button only closes its panel, as the return button does: no Tab stop of its own.
    if (const auto reason = console::oneOf(name, {id::resrep, id::resava});
        reason && m_context.controls(*reason, index).caption.isEmpty())
        return false;
    return Screen::clickable(name, index) || Menus::handles(name) || Conventions::handles(name);
}

bool ConsoleModel::tabStop(const QString &name, int index) const {
    // A count at 0 has no goal to take back.
    if (name == id::BUT)
        return m_context.ctl.but[index].caption.toInt() > 0;
    return Screen::tabStop(name, index);
}

QString ConsoleModel::shortcut(Shortcut key) const {
    switch (key) {
    case Shortcut::Back:
        // The innermost panel first; the marks panels record what they show on the way out, so
        // Escape leaves them alone.
        return firstUsable({id::retsairep, id::RETSAIAVA, id::annulbuteur2, id::annulbuteur,
                            id::RetourInfosbut, id::RETLISTE, id::RetourLisezMoi, id::RETSTATS,
                            id::RETOURAIDES, id::retourinitge, id::RETCONFIG, id::RETOURDIVERS, id::RETMOD,
                            id::RETOURMENU});
    case Shortcut::Quit:
        return firstUsable({id::FERMER, id::QUIT});
    case Shortcut::Print:
        return firstUsable({id::IMP});
    }
    return {};
}

QString ConsoleModel::focusOnShow(const QString &panel) const {
    // Once the scorer is named, the kind of goal comes next (the statistics panel above waits).
    if (panel == id::Framebuteur) {
        for (int i = 1; i <= 10; ++i)
            if (m_context.ctl.options[i].enabled)
                return controlKey(id::Options, i);
    }
    // The scorer is most often of the scoring side: its first player.
    if (panel == id::ListeDesJoueurs) {
        const int first = m_context.state.scorerSide == 2 ? kPlayersPerClub + 1 : 1;
        for (int slot = first; slot < first + kPlayersPerClub; ++slot)
            if (m_context.ctl.nomJoueur[slot].enabled)
                return controlKey(id::NOMJOUEUR, slot);
    }
    return {};
}

bool ConsoleModel::closeByWindowManager() {
    if (!handling() && !programEnds()) {
        // While advanced matches are selected, the close box is refused as Quit is.
        const bool guard = m_context.controls(id::FERMER).visible;
        if (m_context.controls(guard ? id::FERMER : id::QUIT).enabled)
            click((guard ? id::FERMER : id::QUIT).toString(), 0);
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
