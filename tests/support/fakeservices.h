// A DesktopServices that records every call and answers dialogs from a script, for tests.
#pragma once

#include "shell/services.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace golazium::test {

class FakeServices : public DesktopServices {
public:
    struct MessageCall {
        QString title;
        QString text;
        Icon icon = Icon::Information;
        Buttons buttons = Buttons::Ok;
        QStringList lines; // as the box shows them
    };
    struct InputCall {
        QString title;
        QString prompt;
        QString proposed;
    };

    // Recorded calls, oldest first.
    QVector<MessageCall> messages;
    QVector<InputCall> inputs;
    QStringList sounds;
    QVector<QSize> sizeRequests;
    QStringList printed;
    QStringList editorFiles; // every request, started or not
    QVector<bool> busyCalls;
    int busyDepth = 0; // true calls minus false calls

    // Script: answers taken from the front. With none left, a box gets its default button
    // (Ok, Yes for Yes/No, Cancel where Cancel is the default) and an input box its proposed answer.
    QList<Answer> answers;
    QStringList inputAnswers;

    // Settings.
    QSize screen{1024, 768};
    bool acceptSizes = true; // an accepted size becomes the screen size
    QDateTime clock{QDate(1997, 9, 7), QTime(20, 30)};
    bool editorAvailable = true;
    bool playing = false; // what soundPlaying() reports

    Answer messageBox(const QString &title, const MessageText &message, Icon icon, Buttons buttons) override;
    QString inputBox(const QString &title, const QString &prompt, const QString &proposed) override;
    void playSound(const QString &word) override { sounds.append(word); }
    bool soundPlaying() const override { return playing; }
    QSize screenSize() override { return screen; }
    bool setScreenSize(int width, int height) override;
    QSize desktopSize() override { return desktop.isValid() ? desktop : screen; }
    QSize desktop; // recorded by the first size request
    void printWindow(const QString &screenName) override { printed.append(screenName); }
    QDateTime now() override { return clock; }
    bool startTextEditor(const QString &filePath) override;
    void setBusyPointer(bool busy) override;

    // Forgets the recorded calls and what is left of the script; the settings stay.
    void clear();

    // Texts of the message boxes shown, in order: the usual thing a test compares.
    QStringList messageTexts() const;
};

} // namespace golazium::test
