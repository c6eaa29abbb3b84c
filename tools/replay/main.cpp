// quillon-replay [--backend scripted|qt] SCRIPT...
// Runs each replay script in a fresh temporary working directory, in a child process of its own,
// so that a script that ends with dialogs open simply abandons them, and a crash of the program
// fails that script without taking the runner down.
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_size_limit.h"
#include "tools/replay/executor.h"
#include "tools/replay/qt_desk.h"
#include "tools/replay/script.h"
#include "tools/replay/scripted_desk.h"
#include "ui/qt/toolkit_settings.h"

namespace {

using quillon::replay::Outcome;

// The limit applies to each script on its own, counted from the fork. When it passes, the child is
// killed and the last line it reported through the shared page becomes the line of the failure.
constexpr int ScriptTimeoutSeconds = 120;

enum class Backend { Scripted, Qt };

// Loops because one write may take fewer bytes than asked. It retries a write interrupted by a
// signal and gives up on any other failure, so the parent then finds a partial report or none.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0 && errno != EINTR) {
            return;
        }
        // A failed write, which reaches this line only after an interruption, adds nothing, so the
        // next pass sends the same remainder again.
        done += written > 0 ? static_cast<std::size_t>(written) : 0;
    }
}

// In the child: runs the script and reports "PASS" or "FAIL line reason" through the pipe.
[[noreturn]] void RunChild(const quillon::replay::Script& script, Backend backend,
                           const std::filesystem::path& directory, int report, int* currentLine) {
    // Relative paths in the script's commands are then resolved inside the temporary directory.
    std::filesystem::current_path(directory);
    // The toolkit's settings and the home folder are folders of the script's own, not the
    // machine's; what the script unsets the program lacks from its start.
    setenv("XDG_CONFIG_HOME", quillon::replay::SettingsFolder(directory).c_str(), 1);
    setenv("HOME", quillon::replay::HomeFolder(directory).c_str(), 1);
    // Every unset is applied here, before the program starts, wherever the command stands in the
    // script.
    for (const quillon::replay::Command& command : script.Commands) {
        if (command.Name == "unset") {
            unsetenv(command.Arguments[0].Text.c_str());
        }
    }
    // Never returns. It flushes the stdio buffers and leaves through _exit, so no destructors or
    // exit handlers of the forked copy of the runner run. The verdict travels only through the
    // pipe, and the exit status is 0 either way.
    auto conclude = [report](const Outcome& outcome) {
        WriteAll(report, outcome.Passed ? std::string("PASS\n")
                                        : "FAIL " + std::to_string(outcome.Line) + " " +
                                              outcome.Reason + "\n");
        std::fflush(nullptr);
        _exit(0);
    };
    // Writes into the shared page, so the parent still knows the line reached after a hang or a
    // crash.
    auto progress = [currentLine](int line) { *currentLine = line; };
    quillon::replay::Executor executor(script, directory, conclude, progress);
    try {
        if (backend == Backend::Scripted) {
            quillon::replay::ScriptedDesk desk(executor);
            executor.SetDesk(desk);
            executor.Run();
        }
        // The application gets a fixed one-word argument list, so the runner's own options never
        // reach Qt.
        int argc = 1;
        char name[] = "quillon-replay";
        char* argv[] = {name, nullptr};
        quillon::ui::qt::KeepNoToolkitSettings();
        QApplication application(argc, argv);
        quillon::replay::QtDesk desk(executor);
        executor.SetDesk(desk);
        executor.Run();
    } catch (const std::exception& error) {
        // Any exception during the run becomes a failure at the last line the progress callback
        // reported.
        conclude(Outcome{false, *currentLine, std::string("the program failed: ") + error.what()});
    }
    // Leaving here without a report makes the parent give "ended without a result (exit status
    // 0)".
    _exit(0);
}

// Runs one script; returns the outcome as the child reported it, or how the child died.
Outcome RunScript(const quillon::replay::Script& script, Backend backend) {
    // The process id and a steady-clock count together give each script of a run, and each
    // concurrent run, a folder of its own.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("quillon-replay-" + std::to_string(getpid()) + "-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(directory);
    // The canonical path has symbolic links resolved, so the child and the cleanup below both work
    // on the real folder.
    directory = std::filesystem::canonical(directory);
    for (const std::filesystem::path& own :
         {quillon::replay::SettingsFolder(directory), quillon::replay::HomeFolder(directory)}) {
        std::filesystem::create_directories(own);
    }

    // An anonymous shared mapping stays the same memory after fork. The parent can therefore read
    // the child's progress even after the child has died.
    auto* currentLine = static_cast<int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *currentLine = 0;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return Outcome{false, 0, "cannot make a pipe"};
    }
    // Without this flush, output still buffered in the parent would be copied into the child and
    // printed a second time when conclude flushes.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunChild(script, backend, directory, pipeEnds[1], currentLine);
    }
    // The parent closes its write end so that read returns end of file once the child's end
    // closes; otherwise the loop could end only by the deadline.
    close(pipeEnds[1]);

    std::string report;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ScriptTimeoutSeconds);
    bool timedOut = false;
    // Reads until end of file or the deadline. A poll that times out or is interrupted goes round
    // again, and the deadline is checked first each time.
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            // The waitpid below reaps the killed child.
            kill(child, SIGKILL);
            break;
        }
        pollfd wait{pipeEnds[0], POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) {
            // End of file means the child's end of the pipe has closed; a read error also stops
            // the loop.
            break;
        }
        report.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    int line = *currentLine;
    munmap(currentLine, sizeof(int));
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of RunScript.
    std::filesystem::remove_all(directory, ignored);
    std::filesystem::remove_all(quillon::replay::SettingsFolder(directory), ignored);
    std::filesystem::remove_all(quillon::replay::HomeFolder(directory), ignored);

    if (timedOut) {
        return Outcome{false, line,
                       "timed out after " + std::to_string(ScriptTimeoutSeconds) +
                           " s (the program waits for something no command gives)"};
    }
    if (report.starts_with("PASS")) {
        return Outcome{};
    }
    // For example, "FAIL 12 no dialog\n" gives a space at index 7, the line stoi("12") = 12 and
    // the reason "no dialog".
    if (report.starts_with("FAIL ")) {
        std::size_t space = report.find(' ', 5);
        std::string reason = report.substr(space + 1);
        if (!reason.empty() && reason.back() == '\n') {
            reason.pop_back();
        }
        return Outcome{false, std::stoi(report.substr(5, space - 5)), reason};
    }
    // With no report at all, a death by signal is named. Otherwise the exit status is given, or -1
    // when the child neither exited nor was signalled.
    if (WIFSIGNALED(status)) {
        return Outcome{false, line,
                       std::string("the program crashed: ") + strsignal(WTERMSIG(status))};
    }
    return Outcome{false, line,
                   "the program ended without a result (exit status " +
                       std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")"};
}

// Status 2 marks wrong use, apart from 1 for failed scripts.
int Usage() {
    std::fputs("usage: quillon-replay [--backend scripted|qt] SCRIPT...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The program runs in the script's child process, which inherits this, as quillon sets it.
    quillon::files::FailWritesPastFileSizeLimit();
    Backend backend = Backend::Scripted;
    std::vector<std::string> scripts;
    // A --backend as the last argument, with nothing after it, falls into the next branch and is a
    // usage error. When --backend is given twice, the last one wins.
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--backend" && i + 1 < argc) {
            std::string name = argv[++i];
            if (name != "scripted" && name != "qt") {
                return Usage();
            }
            backend = name == "qt" ? Backend::Qt : Backend::Scripted;
        } else if (argument.starts_with("--")) {
            return Usage();
        } else {
            scripts.push_back(argument);
        }
    }
    if (scripts.empty()) {
        return Usage();
    }
    int passed = 0;
    int failed = 0;
    for (const std::string& path : scripts) {
        Outcome outcome;
        try {
            quillon::replay::Script script =
                quillon::replay::ParseScript(std::filesystem::absolute(path));
            outcome = RunScript(script, backend);
        } catch (const quillon::replay::ScriptError& error) {
            outcome = Outcome{false, error.Line, error.what()};
        } catch (const std::exception& error) {
            outcome = Outcome{false, 0, error.what()};
        }
        if (outcome.Passed) {
            ++passed;
            std::printf("PASS %s\n", path.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s:%d: %s\n", path.c_str(), outcome.Line, outcome.Reason.c_str());
        }
        // Flushed after each script so results appear as they come, and nothing is left buffered
        // for the next fork.
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
