/*
 * Binds each command line option to a field of one Options object, then lets CLI11 fill those
 * fields during the parse. The bindings are references, so the Options passed to declare_options
 * must outlive the call to parse_arguments. Both value checks report through CLI11, so a bad value
 * ends up in the same handler as an unknown option.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/texts.h"

namespace {

constexpr int bad_usage = 2;

Vec2 parse_size(std::string_view text) {
    const auto cross = text.find('x');
    const int width = parse_int(text.substr(0, cross)).value_or(0);
    // Without an "x" the whole text is taken as the width and the height becomes 0, so "1280" is
    // turned down by the range check below. A part that parse_int gives no value for counts as 0
    // too.
    const int height = cross == std::string_view::npos ? 0 : parse_int(text.substr(cross + 1)).value_or(0);
    // Testing the smaller side against the lower limit and the larger against the upper one covers
    // both sides at once.
    if (std::min(width, height) < 64 || std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 1280x720");
    return {width, height};
}

std::string check_web_address(const std::string& url) {
    // CLI11 takes the returned text as the error message, and no text as a pass. Only the start of
    // the address is looked at.
    return url.empty() || url.starts_with("http://") || url.starts_with("https://") ? ""
                                                                                    : "expected http:// or https://";
}

}  // namespace

void declare_options(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Coldbore " COLDBORE_VERSION);
    command.add_option("--data", options.data_folder, "Where progress is kept")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parse_size(text); }, "The window's size")
        ->type_name("WxH");
    command.add_flag("--windowed", options.windowed, "Ignore the game's request for full screen");
    command.add_option("--levels-url", options.levels_url, "Scheme and host of the level data server")
        ->type_name("URL")
        ->check(check_web_address);
    command.add_option("--rate-url", options.rate_url, "What the rate button opens")
        ->type_name("URL")
        ->check(check_web_address);
    command.add_option("--scene", options.scene, "Open that scene after start-up")->type_name("NAME");
    command.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
    command.add_flag("--dev-keys", options.developer_keys, "Let the developers' keys reach the game");
    command.add_flag("--verbose", options.verbose, "Show debug lines");
}

std::optional<int> parse_arguments(CLI::App& command, int count, char** arguments) {
    // CLI::Success is itself a CLI::ParseError, so its handler has to come first; otherwise --help
    // and --version would be reported as bad usage.
    try {
        command.parse(count, arguments);
        return {};
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& fault) {
        std::cerr << command.get_name() << ": " << fault.what() << " (see --help)\n";
        return bad_usage;
    }
}
