// Every platform facility a screen model uses: dialogs, sounds, display mode, printing, clock, editor.
#pragma once

#include "shell/messagelayout.h"

#include <QDateTime>
#include <QSize>
#include <QString>

namespace golazium {

enum class Icon { Information, Question, Exclamation, Stop };
// OkCancelDefaultCancel: the same buttons, Cancel taken by Return.
enum class Buttons { Ok, OkCancel, YesNo, OkCancelDefaultCancel };
enum class Answer { Ok, Cancel, Yes, No };

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Modal; title and text are passed exactly as composed, blank runs included, the text with
    // the lines it is shown on.
    virtual Answer messageBox(const QString &title, const MessageText &text, Icon icon, Buttons buttons) = 0;
    // One-line input; Cancel gives an empty answer.
    virtual QString inputBox(const QString &title, const QString &prompt, const QString &proposed) = 0;

    // Plays word + ".wav" from the data directory and returns when it has finished.
    // A missing file, no audio device or a broken audio stack is silence.
    virtual void playSound(const QString &word) = 0;
    // True while a sound is playing (timer handlers stay quiet meanwhile).
    virtual bool soundPlaying() const { return false; }

    // Screen size in pixels, as the platform reports it now.
    virtual QSize screenSize() = 0;
    // Asks for a temporary display mode; false when refused or unsupported (the caller goes on).
    virtual bool setScreenSize(int width, int height) = 0;
    // The desktop's size before this program first changed it (the size every end puts back),
    // whichever screen of the program asks.
    virtual QSize desktopSize() { return screenSize(); }

    // Prints an image of the window registered under screenName on the default printer.
    // With no printer configured the image goes to a PDF in the user's documents folder instead,
    // and a French message names the file.
    virtual void printWindow(const QString &screenName) = 0;

    virtual QDateTime now() = 0;

    // Starts the desktop's text editor on the file, detached, without a shell. False when none starts.
    virtual bool startTextEditor(const QString &filePath) = 0;

    virtual void setBusyPointer(bool busy) = 0;
};

} // namespace golazium
