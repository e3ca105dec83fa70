/*
 * Runs a system program found only in fixed directories, with stdin from /dev/null and a fixed
 * environment, catching stdout and stderr through pipes. Both pipes are read together with poll
 * until each is closed or the deadline passes; on time-out the child is killed. Once spawned, the
 * child is waited for in every case. The result tells whether the program was not found, timed out
 * or exited with a code.
 */
#include "net/command_output.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel::net {

namespace {

using Clock = std::chrono::steady_clock;

// Closes a descriptor when it leaves scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_;
};

// O_CLOEXEC keeps these pipe ends out of the child; the dup2 copies onto descriptors 1 and 2 do
// not carry the flag, so only those copies reach the program.
bool makePipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    readEnd.reset(fds[0]);
    writeEnd.reset(fds[1]);
    return true;
}

std::vector<std::string> childEnvironment() {
    return {std::begin(kToolEnvironment), std::end(kToolEnvironment)};
}

// The pointers point into texts, which must outlive them; posix_spawn needs the array to end with
// nullptr.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// stat follows links, and S_ISREG refuses a directory even though a directory has the execute bit.
bool isExecutable(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Reads both pipes until both are closed or the deadline passes. False on time-out.
bool collect(int outputFd, int errorFd, CommandOutput& result, Clock::time_point deadline) {
    pollfd fds[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    int open = 2;
    while (open > 0) {
        // The wait is recomputed from the deadline on each turn, so the total time stays bounded
        // however many reads it takes.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // An interrupted poll simply goes round again.
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

} // namespace

std::string findSystemProgram(const std::string& name) {
    // Names with a slash, and "." and "..", are refused, so only a bare program name from the
    // listed directories can run; the first executable regular file wins.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return {};
    }
    for (const char* directory : kSystemProgramDirectories) {
        std::string candidate = std::string(directory) + "/" + name;
        if (isExecutable(candidate)) {
            return candidate;
        }
    }
    return {};
}

CommandOutput runCommand(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout) {
    CommandOutput result;
    const std::string program = arguments.empty() ? std::string() : findSystemProgram(arguments[0]);
    if (program.empty()) {
        result.status = CommandOutput::Status::NotFound;
        return result;
    }
    Descriptor outputRead, outputWrite, errorRead, errorWrite;
    // Here, and when the spawn fails, status is left as it was default-constructed.
    if (!makePipe(outputRead, outputWrite) || !makePipe(errorRead, errorWrite)) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputWrite.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, errorWrite.get(), 2);
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = childEnvironment();
    std::vector<char*> argv = pointersTo(argumentTexts);
    std::vector<char*> envp = pointersTo(environmentTexts);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must close, or reading would never see end of file, even after the
    // child exits.
    outputWrite.reset();
    errorWrite.reset();
    if (spawned != 0) {
        return result;
    }
    const bool finished =
        collect(outputRead.get(), errorRead.get(), result, Clock::now() + timeout);
    // The child is killed on time-out, so that the waitpid below does not block.
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // waitpid is retried when interrupted, so the child is always reaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished) {
        result.status = CommandOutput::Status::TimedOut;
    } else if (WIFEXITED(status)) {
        result.status = CommandOutput::Status::Exited;
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

} // namespace vistrel::net
