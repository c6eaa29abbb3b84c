#include "tests/unit/support/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>

namespace quillon::test {
namespace {

enum ChildFailure {
    CouldNotBecomeNobody = 3,
    CouldNotLimitFileSize = 4,
    CouldNotReport = 5,
    CouldNotLimitAddressSpace = 6,
    Threw = 7,  // its report says what
};

// The bytes of address space the process has mapped: the first figure of /proc/self/statm, in
// pages.
std::optional<rlim_t> AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    if (!(statm >> pages)) {
        return std::nullopt;
    }
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

[[noreturn]] void RunChild(const ChildLimits& limits, const std::function<std::string()>& body,
                           int report) {
    if (limits.Unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)) {
        _exit(CouldNotBecomeNobody);
    }
    if (limits.MaxFileSize != RLIM_INFINITY) {
        // Whatever the test run was started with: a write past the limit ends the child unless
        // the code under test has the process ignore the signal, as the program does.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{limits.MaxFileSize, limits.MaxFileSize};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            _exit(CouldNotLimitFileSize);
        }
    }
    if (limits.AddressSpaceRoom != RLIM_INFINITY) {
        const std::optional<rlim_t> inUse = AddressSpaceInUse();
        rlimit room{};
        if (!inUse || getrlimit(RLIMIT_AS, &room) != 0) {
            _exit(CouldNotLimitAddressSpace);
        }
        room.rlim_cur = std::min(*inUse + limits.AddressSpaceRoom, room.rlim_max);
        if (setrlimit(RLIMIT_AS, &room) != 0) {
            _exit(CouldNotLimitAddressSpace);
        }
    }
    // An exception must not leave body: the child would go on with the rest of the tests.
    std::string text;
    try {
        text = body();
    } catch (const std::exception& thrown) {
        _exit(WriteAll(report, std::string("the child threw ") + thrown.what()) ? Threw
                                                                                : CouldNotReport);
    }
    // A pipe has no file size: the limit does not cut the report.
    _exit(WriteAll(report, text) ? 0 : CouldNotReport);
}

}  // namespace

std::string TextFromChild(const ChildLimits& limits, const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return "no pipe to the child";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunChild(limits, body, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return "no child process";
    }
    if (!WIFEXITED(status)) {
        return std::string("child ended by a signal: ") + strsignal(WTERMSIG(status));
    }
    switch (WEXITSTATUS(status)) {
        case 0:
        case Threw:
            return text;
        case CouldNotBecomeNobody:
            return "could not become nobody";
        case CouldNotLimitFileSize:
            return "could not limit the file size";
        case CouldNotLimitAddressSpace:
            return "could not limit the address space";
        default:
            return "child could not report";
    }
}

std::string InChild(const ChildLimits& limits, const std::function<bool()>& body) {
    return TextFromChild(limits, [&body] { return std::string(body() ? "yes" : "no"); });
}

}  // namespace quillon::test
