/*
 * Runs a script from a file or standard input against one game and prints a line of JSON for each
 * command. A failed command doesn't stop the script, but it does make the exit status a failure,
 * as does any logged error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/device/wall_clock.h"
#include "platform/log.h"
#include "playtest/commands.h"

namespace {

bool run_script(Driver& game, std::istream& script) {
    bool all_ok = true;
    for (std::string line; std::getline(script, line);) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const Answer answer = run_command(game, line);
        // `endl` flushes, so a program at the other end of a pipe can read each answer before it
        // sends the next command.
        std::cout << answer.json << std::endl;
        all_ok = all_ok && answer.ok;
    }
    return all_ok;
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    std::string script, clock = "2030-01-31T12:00:00";
    CLI::App command("Runs Coldbore with no window, by a script of commands", "playtest");
    declare_options(command, options);
    command.add_option("--clock", clock, "The wall clock at launch")->check([](const std::string& text) {
        return wall_clock::from_text(text) ? "" : "expected a time such as 2030-01-31T12:00:00";
    });
    command.add_option("script", script, "The commands; by default standard input")->check(CLI::ExistingFile);
    if (const auto status = parse_arguments(command, count, arguments)) return *status;

    // Stays false if the launch throws.
    bool all_ok = false;
    try {
        // Lives inside the `try`, so it is destroyed before the errors are counted below.
        Driver game(options, clock);
        std::ifstream file(script);
        all_ok = run_script(game, script.empty() ? std::cin : file);
    } catch (const std::runtime_error& fault) {
        logs::error("{}", fault.what());
    }
    return all_ok && logs::error_count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
