#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The built programs, run as a player's shell runs them.
namespace programs {

/// The folder that the programs and the tests are built into.
std::filesystem::path folder();

struct Outcome {
    int status;  ///< -1 when the line was ended by a signal
    std::string output;
};
/// Runs a shell line in the programs' folder and waits for it; gives what it wrote to its output.
Outcome shell(const std::string& line);

/// Feeds `script` to the playtest program, whose errors are dropped, and gives its answers.
Outcome playtest(const std::string& script, const std::string& options = "");

/// The values of playtest's answers to "get", in order.
std::vector<std::string> values_in(const std::string& output);

}  // namespace programs
