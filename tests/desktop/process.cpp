/*
 * Starts a child program with its output sent to files, and polls until a condition comes true.
 * The constructor forks: the child redirects its streams and becomes the command, while the parent
 * returns at once. The parent learns how the child ended through exit_status, which the destructor
 * also asks before it sends any signal.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

void redirect(int descriptor, const std::string &file) {
    const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The copy does not inherit O_CLOEXEC, so it survives execvp while the first descriptor
    // closes.
    if (opened >= 0) dup2(opened, descriptor);
}

}  // namespace

bool eventually(const std::function<bool()> &condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string read_file(const std::filesystem::path &path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

Process::Process(std::vector<std::string> command, const std::filesystem::path &log)
    : output_file(log.string() + ".out"), error_file(log.string() + ".err"), pid(fork()) {
    if (pid < 0) throw std::runtime_error("cannot start " + command[0]);
    if (pid > 0) return;

    // This setting survives execvp, so the child dies even if the destructor never runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    redirect(STDOUT_FILENO, output_file);
    redirect(STDERR_FILENO, error_file);
    // The extra element stays null and ends the list for execvp.
    std::vector<char *> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(127);
}

Process::~Process() {
    if (exit_status()) return;
    kill(pid, SIGTERM);
    if (eventually([this] { return exit_status().has_value(); })) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<int> Process::exit_status() {
    int raw = 0;
    // A child can be reaped just once, so its status is kept. Death by signal 9 gives 128 + 9 =
    // 137.
    if (!status && waitpid(pid, &raw, WNOHANG) == pid) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status;
}

std::string Process::output() const {
    return read_file(output_file);
}

std::string Process::errors() const {
    return read_file(error_file);
}
