// Runs a part of a test as an unprivileged user, so that the mode bits hold for it as root too.
#pragma once

#include <functional>

namespace golazium::test {

// Runs body in a child process as the user and group nobody (65534) when the test runs as root,
// in this process otherwise; gives body's result (0 to 255), or -1 when the child could not be
// started or could not drop its privileges.
int runUnprivileged(const std::function<int()> &body);

} // namespace golazium::test
