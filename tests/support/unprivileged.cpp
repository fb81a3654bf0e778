/*
 * Runs a function without root rights, in a forked child when the caller is root, and returns its
 * exit code or -1 on failure.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace golazium::test {

int runUnprivileged(const std::function<int()> &body) {
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const gid_t nobody = 65534;
        // Groups go first: once the user ID is dropped, the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0 || ::geteuid() == 0)
            ::_exit(255);
        ::_exit(body() & 0xff);
    }
    // Exit code 255 is reserved for a failed drop, so a body returning 255 also gives -1.
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace golazium::test
