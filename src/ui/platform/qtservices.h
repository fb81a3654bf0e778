// The desktop services on Qt Widgets: dialogs, wave playback, display mode, printing, editor.
#pragma once

#include "shell/services.h"
#include "ui/platform/modewatcher.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace golazium {

class QtDesktopServices : public DesktopServices {
public:
    // dataDir holds the wave files and the edition title of the boxes.
    explicit QtDesktopServices(const QString &dataDir);
    ~QtDesktopServices() override;

    QtDesktopServices(const QtDesktopServices &) = delete;
    QtDesktopServices &operator=(const QtDesktopServices &) = delete;

    // A window that printWindow can print and that dialogs may sit on; the registry does not own it.
    void registerWindow(const QString &screenName, QWidget *window);
    void unregisterWindow(const QString &screenName);

    Answer messageBox(const QString &title, const MessageText &text, Icon icon, Buttons buttons) override;
    QString inputBox(const QString &title, const QString &prompt, const QString &proposed) override;

    void playSound(const QString &word) override;
    bool soundPlaying() const override { return m_playing; }

    QSize screenSize() override;
    bool setScreenSize(int width, int height) override;
    QSize desktopSize() override { return m_desktopSize.isValid() ? m_desktopSize : screenSize(); }

    void printWindow(const QString &screenName) override;

    QDateTime now() override;

    bool startTextEditor(const QString &filePath) override;

    void setBusyPointer(bool busy) override;

private:
    QWidget *dialogParent() const;
    // Blanks, then the edition title of the data directory, read when a box needs it.
    QString boxTitle() const;

    QString m_dataDir;
    QHash<QString, QPointer<QWidget>> m_windows;
    QStringList m_order; // registration order, latest last
    bool m_playing = false;
    QSize m_desktopSize;   // before the first change
    ModeWatcher m_watcher; // puts m_desktopSize back should the program die with the mode changed
    int m_busyDepth = 0;   // override cursors of ours on Qt's stack
};

} // namespace golazium
