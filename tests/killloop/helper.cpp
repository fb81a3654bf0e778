// Drives the console on a season directory for the kill-loop test, as fast as it can: start,
// launch, goals, quit, start again... Every step the files now hold is acknowledged on stdout
// ("GOAL day place goals"), the way a user sees it on screen, before the next one begins.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace golazium;

namespace {

void say(const QString &line) {
    const QByteArray bytes = (line + u'\n').toLatin1();
    [[maybe_unused]] const auto n = ::write(1, bytes.constData(), size_t(bytes.size()));
}

bool failureShown(const test::FakeServices &services) {
    for (const QString &t : services.messageTexts())
        if (t.contains(u"L'enregistrement du fichier"_s) || t.contains(u"Le dossier des données"_s))
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY SEED\n", argv[0]);
        return 2;
    }
    const SeasonStore store(QString::fromLocal8Bit(argv[1]));
    std::mt19937 random(unsigned(std::strtoul(argv[2], nullptr, 10)));
    for (;;) {
        test::FakeServices services;
        ConsoleModel console(store, services);
        console.start();
        const ConsoleState &s = console.context().state;
        if (failureShown(services) || console.programEnds())
            return 4;
        const QString day = QString::number(s.dayNumber);
        say(u"START "_s + day);
        if (s.seasonOver)
            return 3;

        say(u"LAUNCHING "_s + day);
        console.click(u"LANCEMENT"_s, 0);
        say(u"LAUNCH "_s + day);

        const int goals = int(random() % 5);
        for (int i = 0; i < goals; ++i) {
            const int place = 1 + int(random() % kClubs);
            const ControlTable &c = console.controls();
            if (!c(ids::console::EQUIPE, place).enabled || c(ids::console::BUT, place).caption == u"9"_s)
                continue;
            console.click(u"EQUIPE"_s, place);
            if (console.parts().scorer.isOpen())
                console.click(u"annulbuteur"_s, 0);
            if (failureShown(services))
                return 4;
            say(u"GOAL "_s + day + u' ' + QString::number(place) + u' ' +
                c(ids::console::BUT, place).caption);
        }

        say(u"QUITTING "_s + day);
        services.answers = {Answer::Ok};
        console.click(u"QUIT"_s, 0);
        if (failureShown(services) || !console.programEnds())
            return 4;
        say(u"QUIT "_s + day);
    }
}
