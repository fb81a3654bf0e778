#include "ui/platform/modewatcher.h"

#include "ui/platform/xrandrdisplay.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace golazium {

namespace {

constexpr char kChanged = 'c';
constexpr char kRestored = 'r';

// The watcher itself: it holds nothing of the program (no lock, no X connection, no file).
[[noreturn]] void watch(int fd, QSize desktop) {
    // Out of the terminal's process group: a Ctrl+C ends the program, which then restores itself,
    // and the watcher stays to see that it did.
    ::setsid();
    for (int sig : {SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
        ::signal(sig, SIG_IGN);
    xrandr::endAtOnceOnLostServer();
    if (fd != 3) {
        ::dup2(fd, 3);
        ::close(fd);
    }
    const long maxFd = ::sysconf(_SC_OPEN_MAX);
    for (long other = 4; other < (maxFd > 0 ? maxFd : 1024); ++other)
        ::close(int(other));
    bool changed = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(3, &c, 1);
        if (n == 1) {
            changed = c == kChanged;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // the program is gone, whichever way
    }
    if (changed)
        xrandr::setOutputSize(desktop.width(), desktop.height());
    ::_exit(0);
}

} // namespace

bool ModeWatcher::start(QSize desktop) {
    if (m_pid > 0)
        return true;
    if (desktop.isEmpty())
        return false;
    int fds[2] = {-1, -1};
    // Close-on-exec: an editor the program starts must not keep the watcher waiting.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        watch(fds[1], desktop);
    }
    ::close(fds[1]);
    m_socket = fds[0];
    m_pid = pid;
    return true;
}

void ModeWatcher::setChanged(bool changed) {
    if (m_socket < 0)
        return;
    const char c = changed ? kChanged : kRestored;
    [[maybe_unused]] const ssize_t n = ::send(m_socket, &c, 1, MSG_NOSIGNAL);
}

ModeWatcher::~ModeWatcher() {
    if (m_socket < 0)
        return;
    ::close(m_socket);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace golazium
