#include "console/consoleparts.h"
#include "shell/contrast.h"

using namespace Qt::StringLiterals;

namespace golazium {

void ScoreBoard::refuseWhileScorerOpen()
{
    x.services.messageBox(x.boxTitle(40), QString(174, u' ') + x.ctl.message.caption, Icon::Stop, Buttons::Ok);
    parts.scorer.clearOptions();
}

void ScoreBoard::addGoal(int place)
{
    if (x.ctl.but[place].caption == u"9"_s) {
        x.ctl.message.caption = u"Bonne soirée !!!"_s;
        x.click();
        const QString text = QString(27, u' ') + u"Golazium ne gére pas plus de 9 buts par équipe"_s +
                             QString(65, u' ') + u"car de nos jour ce genre de carton est trés rare."_s +
                             QString(46, u' ') +
                             u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s +
                             QString(60, u' ') + u"Max : 15 buts par équipe (?\?\?)"_s;
        x.services.messageBox(x.boxTitle(68), text, Icon::Information, Buttons::Ok);
        return;
    }
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        return;
    }
    changeScore(place, +1);
}

void ScoreBoard::removeGoal(int place)
{
    if (x.ctl.but[place].caption.toInt() <= 0)
        return;
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        return;
    }
    changeScore(place, -1);
}

void ScoreBoard::updateStar(int k)
{
    x.ctl.etoile[k].visible = x.ctl.but[2 * k].caption.toInt() > x.ctl.but[2 * k - 1].caption.toInt();
}

void ScoreBoard::changeScore(int place, int delta)
{
    if (x.s.seasonOver)
        return;
    const int k = ConsoleContext::fixtureOf(place);
    const GoalControls &g = x.ctl;
    if (g.remis[k].visible)
        return;
    Control &goals = g.but[place];
    const int count = goals.caption.toInt() + delta;
    if (count > 9 || count < 0)
        return;
    setNumber(goals.caption, count);
    x.s.totalGoals += delta;
    setNumber(g.buts.caption, x.s.totalGoals);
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
    x.s.scorerSide = home ? 1 : 2;

    parts.table.applyScore(place);
    // The sound lasts; the goal is on disk before it starts, so a crash meanwhile loses nothing.
    if (delta > 0 && g.butWav.checked)
        x.services.playSound(u"BUT"_s);
    if (delta > 0)
        parts.scorer.open(k);
}

void ScoreBoard::backToMenu()
{
    if (parts.scorer.isOpen()) {
        refuseWhileScorerOpen();
        parts.scorer.requestReturn();
        return;
    }
    x.click();
    x.c(u"Menu").visible = true;
    x.c(u"QUIT").visible = true;
    x.c(u"FERMER").visible = false;
    x.c(u"TableauScores").visible = false;
}

void ScoreBoard::openHelp()
{
    x.click();
    for (int k = 1; k <= kFixtures; ++k)
        if (x.s.marks[k - 1].postponed)
            x.c(u"REMIS", k).visible = false;
    x.c(u"FRAMEINFOSBUTS").visible = true;
}

void ScoreBoard::closeHelp()
{
    x.click();
    for (int k = 1; k <= kFixtures; ++k)
        if (x.s.marks[k - 1].postponed)
            x.c(u"REMIS", k).visible = true;
    x.c(u"FRAMEINFOSBUTS").visible = false;
}

} // namespace golazium
