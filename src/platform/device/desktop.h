#pragma once

#include <string>

/// What a desktop gives the app in place of a phone.
namespace desktop {

enum class WindowState { shown, minimised, closed };

/// Feeds the window's waiting touches, mouse moves and keys to the input.
WindowState pump_events();
void open_in_browser(const std::string& url);
/// The user's own folder for an app's data.
std::string data_folder(const std::string& app_name);

}  // namespace desktop
