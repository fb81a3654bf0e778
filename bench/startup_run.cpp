// Runs a program once and prints the time from its start to its first frame (which the program
// writes to GOLAZIUM_FIRST_PAINT, CLOCK_MONOTONIC in ns), in ms, and its peak resident memory in kB.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    char path[] = "/tmp/golazium-first-paint-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        return 2;
    }
    ::close(fd);
    ::setenv("GOLAZIUM_FIRST_PAINT", path, 1);

    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        ::unlink(path);
        return 2;
    }
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror("exec");
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        ::unlink(path);
        return 2;
    }
    long long painted = 0;
    std::ifstream(path) >> painted;
    ::unlink(path);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == 0) {
        std::fprintf(stderr, "%s: ended with status %d before recording its first frame\n", argv[1], status);
        return 1;
    }
    const long long started = (long long)start.tv_sec * 1'000'000'000 + start.tv_nsec;
    std::printf("%.3f %ld\n", double(painted - started) / 1e6, usage.ru_maxrss);
    return 0;
}
