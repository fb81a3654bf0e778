// A display mode changed by the program must not outlive it: a small forked process learns of the
// program's end through a socket and, when the mode is still changed, puts the desktop's size back.
// It covers the ends nothing else sees (kill -9, a crash).
#pragma once

#include <QSize>

#include <sys/types.h>

namespace golazium {

class ModeWatcher {
public:
    ModeWatcher() = default;
    // Tells the watcher the program ends in order and waits for it.
    ~ModeWatcher();
    ModeWatcher(const ModeWatcher &) = delete;
    ModeWatcher &operator=(const ModeWatcher &) = delete;

    // Starts the watcher once, for the desktop size to put back; false when it cannot be started.
    bool start(QSize desktop);
    // Whether the mode differs from the desktop's now: only then does the watcher act.
    void setChanged(bool changed);
    pid_t pid() const { return m_pid; }

private:
    int m_socket = -1;
    pid_t m_pid = -1;
};

} // namespace golazium
