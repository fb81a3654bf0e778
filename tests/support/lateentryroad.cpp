/*
 * Takes postponed matches from the console to their late entry, one screen after another on the
 * same store. Each stage ends with a navigation request, which is checked before the next screen
 * is opened. When a stage makes no such request, the returned text names it and adds the messages
 * shown so far.
 */
#include "support/lateentryroad.h"

#include "console/consolemodel.h"
#include "postponed/lateentry.h"
#include "postponed/lateentryids.h"
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "support/fakeservices.h"

using namespace Qt::StringLiterals;

namespace golazium::test {

QString enterPostponed(TempSeason &season, const QVector<std::pair<int, int>> &scores) {
    {
        // The inner scope ends the console and its services before the selection screen opens on
        // the same store.
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        console.click(u"Modif"_s, 0);
        console.click(u"REPLISTE"_s, 0);
        const auto nav = console.takeNavigation();
        if (!nav || nav->target != u"REPORTER"_s)
            return u"no selection: "_s + services.messageTexts().join(u'|');
    }
    FakeServices services;
    SelectionModel selection(season.store(), services);
    selection.open();
    for (qsizetype i = 1; i <= scores.size(); ++i)
        selection.click(ids::selection::MATCH.toString(), int(i));
    services.answers = {Answer::Yes};
    selection.click(ids::selection::QUITTER.toString(), 0);
    if (!selection.takeNavigation())
        return u"selection refused: "_s + services.messageTexts().join(u'|');

    LateEntryModel entry(season.store(), services);
    entry.open();
    for (qsizetype k = 0; k < scores.size(); ++k) {
        // Each goal is one click. The match at index k has its home side at 2k + 1 and its away
        // side at 2k + 2, so the second match uses 3 and 4.
        for (int g = 0; g < scores[k].first; ++g)
            entry.click(ids::lateentry::EQUIPE.toString(), int(2 * k + 1));
        for (int g = 0; g < scores[k].second; ++g)
            entry.click(ids::lateentry::EQUIPE.toString(), int(2 * k + 2));
    }
    services.answers = {Answer::Yes};
    entry.click(ids::lateentry::QUITTER.toString(), 0);
    // Each match's day is shown on one tick, its box comes on the next.
    for (int i = 0; i < 40; ++i) {
        entry.tick(true);
        if (const auto nav = entry.takeNavigation())
            return nav->target == u"DEMARRE"_s ? QString() : u"went to "_s + nav->target;
    }
    return u"the entry did not finish"_s;
}

} // namespace golazium::test
