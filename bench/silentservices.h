// Desktop services that answer every box with its first button and make no sound, for benchmarks.
#pragma once

#include "shell/services.h"

namespace golazium::bench {

class SilentServices : public DesktopServices {
public:
    Answer messageBox(const QString &, const MessageText &, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &proposed) override { return proposed; }
    void playSound(const QString &) override {}
    QSize screenSize() override { return {1024, 768}; }
    bool setScreenSize(int, int) override { return true; }
    void printWindow(const QString &) override {}
    QDateTime now() override { return QDateTime::currentDateTime(); }
    bool startTextEditor(const QString &) override { return false; }
    void setBusyPointer(bool) override {}
};

} // namespace golazium::bench
