/*
 * Stands in for the desktop during tests: each request is recorded, and dialogs are answered from
 * queues filled beforehand. An answer is used up by the box that takes it, so the script must
 * follow the order in which the boxes appear. Empty queues fall back on default answers, which
 * lets a test script only the boxes it cares about.
 */
#include "support/fakeservices.h"

#include <gtest/gtest.h>

namespace golazium::test {

namespace {

bool offers(Buttons buttons, Answer answer) {
    switch (buttons) {
    case Buttons::Ok:
        return answer == Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::OkCancelDefaultCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    }
    return false;
}

} // namespace

Answer FakeServices::messageBox(const QString &title, const MessageText &message, Icon icon,
                                Buttons buttons) {
    const QString &text = message.text();
    messages.append({title, text, icon, buttons, message.lines()});
    if (answers.isEmpty()) {
        if (buttons == Buttons::OkCancelDefaultCancel)
            return Answer::Cancel;
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    const Answer answer = answers.takeFirst();
    // A scripted answer the box cannot give means the script and the code disagree on the box.
    if (!offers(buttons, answer))
        ADD_FAILURE() << "scripted answer " << int(answer) << " is not a button of the box \""
                      << text.trimmed().toStdString() << '"';
    return answer;
}

QString FakeServices::inputBox(const QString &title, const QString &prompt, const QString &proposed) {
    inputs.append({title, prompt, proposed});
    return inputAnswers.isEmpty() ? proposed : inputAnswers.takeFirst();
}

bool FakeServices::setScreenSize(int width, int height) {
    // The size before the first request is kept, even if that request is refused. Later requests
    // find desktop valid and leave it alone.
    if (!desktop.isValid())
        desktop = screen;
    sizeRequests.append(QSize(width, height));
    if (acceptSizes)
        screen = QSize(width, height);
    return acceptSizes;
}

bool FakeServices::startTextEditor(const QString &filePath) {
    editorFiles.append(filePath);
    return editorAvailable;
}

void FakeServices::setBusyPointer(bool busy) {
    busyCalls.append(busy);
    // Balanced calls bring the depth back to 0; a value above 0 means a busy pointer was never
    // released.
    busyDepth += busy ? 1 : -1;
}

// Neither the screen size nor the desktop size recorded earlier is reset, so a resolution change
// outlives this call.
void FakeServices::clear() {
    messages.clear();
    inputs.clear();
    sounds.clear();
    sizeRequests.clear();
    printed.clear();
    editorFiles.clear();
    busyCalls.clear();
    busyDepth = 0;
    answers.clear();
    inputAnswers.clear();
}

QStringList FakeServices::messageTexts() const {
    QStringList texts;
    for (const MessageCall &m : messages)
        texts.append(m.text);
    return texts;
}

} // namespace golazium::test
