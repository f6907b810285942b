#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/TempDir.hpp"

namespace testsupport {

struct ProgramResult {
    int code = -1;
    std::string output;
};

/// Runs the game program through the shell with the given environment prefix and arguments, input
/// on its standard input. Answers come on standard output; the log goes to standard error, kept
/// apart unless mergeLog. A run longer than timeoutSeconds is stopped.
inline ProgramResult RunGame(const std::string& environment, const std::string& arguments, const std::string& input = "",
                             bool mergeLog = false, int timeoutSeconds = 60) {
    TempDir dir;
    std::ofstream(dir / "in.txt") << input;
    std::string command = environment + " timeout " + std::to_string(timeoutSeconds) + " " + COBBLEFIELD_BINARY + " " + arguments + " < " +
                          (dir / "in.txt").string() + (mergeLog ? " 2>&1" : " 2>/dev/null");
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
