#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Tries the condition until it holds. False if it still does not after a minute.
[[nodiscard]] bool eventually(const std::function<bool()> &condition);

std::string read_file(const std::filesystem::path &path);

// A child process. It outlives neither this object nor the test program.
class Process {
public:
    // Standard output and standard error go to the files `log`.out and `log`.err.
    Process(std::vector<std::string> command, const std::filesystem::path &log);
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;
    ~Process();

    // As a shell would report it; nothing while the process runs.
    std::optional<int> exit_status();

    std::string output() const;
    std::string errors() const;

private:
    std::string output_file;
    std::string error_file;
    pid_t pid;
    std::optional<int> status;
};
