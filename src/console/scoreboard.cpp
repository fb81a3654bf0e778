/*
 * Changes the score of a fixture one goal at a time and carries each change to the totals, the
 * table, the files and the scorer entry. Adding and removing first check their own limits and turn
 * back while a scorer is being entered, then meet in one method that does the common work. From
 * there a new goal is stored and opens the scorer entry, while a goal taken back is written
 * together with the removal of its scorer. Places are numbered in pairs, home odd and away even.
 */
#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shared/scorerbook.h"
#include "shell/contrast.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

// The box repeats whatever the message line holds at that moment. Clearing the ticks leaves the
// open entry waiting for a fresh choice of goal kind.
void ScoreBoard::refuseWhileScorerOpen() {
    context.services.messageBox(context.boxTitle(40), QString(174, u' ') + context.ctl.message.caption,
                                Icon::Stop, Buttons::Ok);
    parts.scorer.clearOptions();
}

// The limit of nine is tested before the open scorer entry, so at 9 this notice is the one shown
// in either case.
void ScoreBoard::addGoal(int place) {
    if (context.ctl.but[place].caption == u"9"_s) {
        context.ctl.message.caption = u"Bonne soirée !!!"_s;
        context.click();
        const QString text = QString(27, u' ') + u"Golazium ne gére pas plus de 9 buts par équipe"_s +
                             QString(65, u' ') + u"car de nos jour ce genre de carton est trés rare."_s +
                             QString(46, u' ') +
                             u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s +
                             QString(60, u' ') + u"Max : 15 buts par équipe (?\?\?)"_s;
        context.services.messageBox(context.boxTitle(68), text, Icon::Information, Buttons::Ok);
        return;
    }
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        return;
    }
    changeScore(place, +1);
}

// An empty or non-numeric caption reads as 0, so there is nothing to take off and the click is
// dropped silently.
void ScoreBoard::removeGoal(int place) {
    if (context.ctl.but[place].caption.toInt() <= 0)
        return;
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        return;
    }
    changeScore(place, -1);
}

// The star marks an away win: fixture 3 compares place 6 with place 5, so 1-2 shows it while 1-1
// and 2-1 hide it.
void ScoreBoard::updateStar(int k) {
    context.ctl.etoile[k].visible =
        context.ctl.but[2 * k].caption.toInt() > context.ctl.but[2 * k - 1].caption.toInt();
}

void ScoreBoard::changeScore(int place, int delta) {
    if (context.state.seasonOver)
        return;
    const int k = ConsoleContext::fixtureOf(place);
    const GoalControls &g = context.ctl;
    // A fixture showing its postponed label takes no goals.
    if (g.remis[k].visible)
        return;
    Control &goals = g.but[place];
    // The range is checked before anything is written, so a refused change leaves the score and
    // totalGoals in agreement.
    const int count = goals.caption.toInt() + delta;
    if (count > 9 || count < 0)
        return;
    setNumber(goals.caption, count);
    context.state.totalGoals += delta;
    setNumber(g.buts.caption, context.state.totalGoals);
    updateStar(k);

    // The scorer panels take the colours of the scoring side.
    const bool home = place % 2 == 1;
    const Control &side = home ? g.equipe1 : g.equipe2;
    g.messageButeur.fore = side.fore;
    g.messageButeur.back = side.back;
    g.statsButeur.back = side.back;
    g.statsButeur.caption = u"STATS Gomerill "_s + g.equipe[place].caption;
    // The goal kinds carry the side's colour as their background, under text that reads on it.
    const OptRgb kindFore = side.back ? OptRgb(contrast::readableOn(*side.back)) : OptRgb();
    for (int i = 1; i <= 10; ++i) {
        Control &kind = g.options[i];
        kind.back = side.back;
        kind.fore = kindFore;
    }
    // The scorer entry compares this side with the chosen player's squad to recognise an own goal,
    // so it must be set before open is called below.
    context.state.scorerSide = home ? 1 : 2;

    if (delta < 0)
        takeBack(place);
    else
        parts.table.applyScore(place);
    // The sound lasts; the goal is on disk before it starts, so a crash meanwhile loses nothing.
    if (delta > 0 && g.butWav.checked)
        context.services.playSound(u"BUT"_s);
    if (delta > 0)
        parts.scorer.open(k);
}

// Takes the goal and its scorer off in one change, so the files cannot keep a scorer for a goal no
// longer counted.
void ScoreBoard::takeBack(int place) {
    SeasonChange change(context.season);
    const int side = place % 2 == 1 ? 1 : 2;
    // A season without scorers known writes the goal alone, as it always did.
    if (!scorers::stageTakeBack(change, context.store, context.state.dayNumber,
                                ConsoleContext::fixtureOf(place), side)) {
        parts.table.applyScore(place);
        return;
    }
    parts.table.applyScore(place, &change);
    const WriteResult r = change.commit();
    // A result can be not ok and yet applied, when the change is made but a later step failed.
    // Such a table does not count as unsaved, though the failure is still reported.
    context.state.tableUnsaved = !r.ok && !r.applied;
    if (!r)
        parts.table.reportWriteFailure(r);
}

// With a scorer still to be entered the board stays open, and the return request makes the entry
// drop the next goal kind clicked.
void ScoreBoard::backToMenu() {
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        parts.scorer.requestReturn();
        return;
    }
    context.click();
    context.controls(id::Menu).visible = true;
    context.controls(id::QUIT).visible = true;
    context.controls(id::FERMER).visible = false;
    context.controls(id::TableauScores).visible = false;
}

void ScoreBoard::openHelp() {
    context.click();
    for (int k = 1; k <= kFixtures; ++k)
        if (context.state.marks[k - 1].postponed)
            context.controls(id::REMIS, k).visible = false;
    context.controls(id::FRAMEINFOSBUTS).visible = true;
}

// The labels come back from the day's marks, not from what was visible before, so only postponed
// fixtures regain theirs.
void ScoreBoard::closeHelp() {
    context.click();
    for (int k = 1; k <= kFixtures; ++k)
        if (context.state.marks[k - 1].postponed)
            context.controls(id::REMIS, k).visible = true;
    context.controls(id::FRAMEINFOSBUTS).visible = false;
}

} // namespace golazium
