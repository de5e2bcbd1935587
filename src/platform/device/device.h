#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the game can ask of the device it runs on.
namespace device {

/// Chosen at launch.
struct Setup {
    std::string levels_url;  ///< scheme and host of the level data server
    std::string rate_url;
    bool stay_windowed = false;
    /// Shows a link to the player. Without it links are only logged.
    std::function<void(const std::string&)> browser;
};
Setup& setup();

void request_full_screen();
void keep_awake();
/// Opens an http or https link; an empty one does nothing.
void open_link(const std::string& url);

/// Ends the app after this frame.
void quit();
void cancel_quit();
bool quitting();

/// Names the object that gets the messages of the device's native layer, by its behaviours' message tables.
void set_native_receiver(std::string object_name);
/// Delivers one such message. False if nothing answers to it.
bool deliver_native(std::string_view message, std::string_view text);

}  // namespace device
