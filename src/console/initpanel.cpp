#include "console/initpanel.h"
#include "console/consoleids.h"

#include "console/consoleparts.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {
QString blanks(int n) {
    return QString(n, u' ');
}

// A typed match-day number; anything that is not one reads as 0 and is asked again.
int typedNumber(const QString &answer) {
    bool ok = false;
    const int n = answer.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

bool InitPanel::launched() const {
    return context.controls(id::LANCEMENT).caption == parts.launchQuit.returnCaption();
}

ConsoleDay InitPanel::consoleDay() const {
    ConsoleDay d;
    d.current = context.state.dayNumber;
    d.launched = launched();
    d.dateLabel = context.state.dateLabel;
    for (int p = 1; p <= kClubs; ++p)
        d.places[p] = context.controls(id::EQUIPE, p).caption;
    return d;
}

void InitPanel::open() {
    context.click();
    parts.menus.showPanel(id::initge);
    const int c = context.state.dayNumber;
    const bool isLaunched = launched();
    context.controls(id::ANULJOURNEE).enabled = isLaunched;
    // Nothing to restart before match day 2; at 2 before its launch only 1 would do, which is
    // the general re-initialisation.
    context.controls(id::initgeneral).enabled = c >= 2;
    context.controls(id::initpartielle).enabled = c >= 3 || (c == 2 && isLaunched);
}

bool InitPanel::click(const QString &name) {
    if (name == id::initgeneral)
        general();
    else if (name == id::initpartielle)
        partial();
    else if (name == id::ANULJOURNEE)
        cancel();
    else if (name == id::creagenda) {
        context.click();
        context.services.messageBox(context.boxTitle(19), u"Le calendrier est déjà créé."_s,
                                    Icon::Information, Buttons::Ok);
    } else
        return false;
    return true;
}

void InitPanel::general() {
    context.click();
    const QString text =
        blanks(49) + u"ATTENTION ???"_s + blanks(60) +
        u"L'initialisation générale efface les scores et classements de la saison en cours."_s + blanks(47) +
        u"Les dates et clubs restent inchangés."_s + blanks(84) + u"Golazium démarrera la journée n ° 1"_s;
    if (context.services.messageBox(context.boxTitle(49), text, Icon::Question, Buttons::OkCancel) !=
        Answer::Ok)
        return;
    const ConsoleDay day = consoleDay();
    carryOut(
        [&](const QStringList &closing) { return generalReinitialisation(context.season, day, closing); });
}

void InitPanel::partial() {
    context.click();
    const ConsoleDay day = consoleDay();
    const QString prompt = blanks(37) + u"ATTENTION ???"_s + blanks(5) +
                           u"L'initialisation partielle efface les scores et classements"_s + blanks(31) +
                           u"à partir de la journée choisie."_s + blanks(38) +
                           u"Les dates et clubs restent inchangés."_s + blanks(9) +
                           u"A quelle journée voulez-vous recommencer les saisies ?"_s;
    const QString proposed = QString::number(day.launched ? day.current : day.current - 1);
    int k = 0;
    for (;;) {
        const QString answer = context.services.inputBox(context.boxTitle(28), prompt, proposed);
        if (answer.trimmed().isEmpty())
            return;
        k = typedNumber(answer);
        if (k >= 1 && k <= day.current && (k < day.current || day.launched))
            break;
    }
    carryOut(
        [&](const QStringList &closing) { return partialReinitialisation(context.season, day, k, closing); });
}

void InitPanel::cancel() {
    context.click();
    const ConsoleDay day = consoleDay();
    const QString text = blanks(49) + u"ATTENTION ???"_s + blanks(75) +
                         u"L'annulation efface les scores et le classement de la journée en cours."_s +
                         blanks(55) + u"Vous devrez resaisir la journée n ° "_s +
                         QString::number(day.current);
    if (context.services.messageBox(context.boxTitle(40), text, Icon::Question, Buttons::OkCancel) !=
        Answer::Ok)
        return;
    carryOut([&](const QStringList &closing) { return cancelMatchDay(context.season, day, closing); });
}

void InitPanel::carryOut(const std::function<ReinitOutcome(const QStringList &)> &command) {
    // The console closes on the command: its run marker goes in the command's own change, so
    // that no instant leaves the files rewritten while the run is still recorded.
    context.services.setBusyPointer(true);
    const ReinitOutcome out = command({LaunchQuit::runMarkerName()});
    context.services.setBusyPointer(false);
    if (!out.refusal.isEmpty()) {
        context.services.messageBox(context.boxTitle(40), out.refusal, Icon::Exclamation, Buttons::Ok);
        return;
    }
    if (!out.written) {
        parts.table.reportWriteFailure(out.written);
        // Not made: every file is as it was; the console stays as it is, its run still recorded,
        // so that its end or the next start settles the day as before the command.
        if (!out.written.applied)
            return;
    }
    // Made, or made and completed by the store's next write or start: the console starts
    // again from what the files now hold.
    parts.handOver.closeAfterChange(screens::kConsole, out.written);
}

} // namespace golazium
