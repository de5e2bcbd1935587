#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/math.h"

namespace CLI {
class App;
}

/// What is chosen on the command line.
struct Options {
    std::string data_folder{};
    Vec2 size{1280, 720};
    bool windowed = false;
    std::string levels_url{};
    std::string rate_url{};
    std::string scene{};
    std::optional<std::uint64_t> seed{};
    bool developer_keys = false;
    bool verbose = false;
};

/// Adds the game's options to a command line.
void declare_options(CLI::App& command, Options& options);
/// Reads the arguments. Gives an exit status if the program should end here: after help, or a bad option.
std::optional<int> parse_arguments(CLI::App& command, int count, char** arguments);
