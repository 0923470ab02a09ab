#include "IsolatedRun.h"

#include <QElapsedTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define SW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_ADDRESS_SANITIZER 1
#endif
#endif

namespace sw {

namespace {

#ifndef SW_ADDRESS_SANITIZER
// The address space the program uses now, from /proc (0 when it cannot be read).
qint64 currentAddressSpace()
{
    char buffer[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    return n > 0 ? std::strtoll(buffer, nullptr, 10) * ::sysconf(_SC_PAGESIZE) : 0;
}
#endif

[[noreturn]] void runChild(int out, const std::function<QByteArray()>& work, const IsolationLimits& limits)
{
    // The child's complaints about a damaged file are of no use to anyone.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
#ifndef SW_ADDRESS_SANITIZER // the sanitizer's shadow memory needs far more address space
    if (const qint64 now = currentAddressSpace()) {
        const rlimit limit{rlim_t(now + limits.memoryBytes), rlim_t(now + limits.memoryBytes)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
#else
    (void)limits;
#endif
    const QByteArray result = work();
    for (qsizetype at = 0; at < result.size();) {
        const ssize_t n = ::write(out, result.constData() + at, size_t(result.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(2);
        at += n;
    }
    ::_exit(0); // no destructors or exit handlers of the program run in the child
}

// Reads the child's result until it closes the pipe; false on a time-out or an overlong result.
bool readResult(int in, QByteArray& result, const IsolationLimits& limits)
{
    QElapsedTimer clock;
    clock.start();
    char buffer[65536];
    for (;;) {
        const qint64 left = limits.milliseconds - clock.elapsed();
        if (left <= 0) return false;
        pollfd fd{in, POLLIN, 0};
        const int ready = ::poll(&fd, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (result.size() + n > limits.resultBytes) return false;
        result.append(buffer, n);
    }
}

} // namespace

std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work, const IsolationLimits& limits)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], work, limits);
    }
    ::close(pipeEnds[1]);
    QByteArray result;
    const bool complete = readResult(pipeEnds[0], result, limits);
    ::close(pipeEnds[0]);
    if (!complete) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return result;
}

} // namespace sw
