/*
 * Runs shell lines in the folder of the running binary and collects exit status and output.
 * playtest() pipes its script through shell(), and values_in() picks the values out of the text
 * that comes back.
 */
#include "support/programs.h"

#include <sys/wait.h>

#include <cstdio>
#include <regex>

#include <fmt/core.h>

namespace programs {

std::filesystem::path folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Outcome shell(const std::string& line) {
    FILE* pipe = popen(fmt::format("cd '{}' && {}", folder().string(), line).c_str(), "r");
    std::string output;
    // An int keeps the byte 0xFF apart from EOF, which would otherwise end the reading early.
    for (int letter; (letter = fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome playtest(const std::string& script, const std::string& options) {
    return shell(fmt::format("printf '{}' | ./playtest {} 2>/dev/null", script, options));
}

std::vector<std::string> values_in(const std::string& output) {
    std::vector<std::string> values;
    // The quotes are optional: "value":5} gives 5 and "value":"a"} gives a.
    const std::regex value(R"re("value":"?([^"}]*)"?\})re");
    for (auto match = std::sregex_iterator(output.begin(), output.end(), value); match != std::sregex_iterator();
         ++match)
        values.push_back((*match)[1]);
    return values;
}

}  // namespace programs
