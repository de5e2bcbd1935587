/*
 * Turns SDL's window, finger, mouse and key events into calls on the game's input. Fingers and the
 * left mouse button share one path: `press` gives an id a small number, `move` reports places
 * under it, and `lift` frees it. Events for an id without a number are ignored, which is how mouse
 * movement without a button has no effect. pump_events drains the queue and reports the window's
 * state, which is remembered between calls.
 */
#include "platform/device/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/input/feed.h"
#include "platform/log.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"

namespace desktop {
namespace {

constexpr SDL_FingerID mouse_id = -1;

/// The system's ids of the fingers that are down, each at the number by which the game knows it.
std::vector<std::optional<SDL_FingerID>> fingers;
bool minimised = false;

/// `place` runs from 0 to 1 across the window, from its top left.
Vec2 on_screen(Vec2 place) {
    // In a window of 800 by 600 whose area starts at (100, 0), the place (0.5, 0.25) becomes (400,
    // 450) and then (300, 450).
    const Rect area = screen::area();
    return Vec2(place.x, 1 - place.y) * screen::window_size() - Vec2(area.x, area.y);
}

Vec2 mouse_place(Uint32 window_id, int x, int y) {
    // A size of 1 by 1 avoids dividing by zero if the window is gone. Mouse events use the
    // window's units, not pixels, so they are divided by SDL_GetWindowSize.
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(window_id)) SDL_GetWindowSize(window, &width, &height);
    return (Vec2(x, y) + 0.5f) / Vec2(width, height);
}

// An empty id finds the first free number.
std::optional<int> number_of(std::optional<SDL_FingerID> id) {
    const auto found = std::ranges::find(fingers, id);
    return found == fingers.end() ? std::nullopt : std::optional(static_cast<int>(found - fingers.begin()));
}

void move(SDL_FingerID id, Vec2 place) {
    if (const auto number = number_of(id)) input::feed_touch(*number, on_screen(place));
}

// Freed numbers are used again and the others never shift: with A at 0 and B at 1, once A lifts, C
// gets 0 while B stays 1.
void press(SDL_FingerID id, Vec2 place) {
    if (!number_of(std::nullopt)) fingers.emplace_back();
    if (!number_of(id)) fingers[*number_of(std::nullopt)] = id;
    move(id, place);
}

void lift(SDL_FingerID id) {
    if (const auto number = number_of(id)) {
        input::feed_lift(*number);
        fingers[*number].reset();
    }
}

// With the list cleared, later moves and lifts of fingers still down are ignored until they press
// again.
void let_go() {
    fingers.clear();
    input::feed_cancel();
}

void on_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return display::refresh_size();
        // A finger that was down as the window went away is lifted where the game can't see it.
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return let_go();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: minimised = false; return;
        case SDL_WINDOWEVENT_FOCUS_LOST: return let_go();
    }
}

void on_mouse_button(const SDL_MouseButtonEvent& event) {
    // The system also reports a real finger as the mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    event.state == SDL_PRESSED ? press(mouse_id, mouse_place(event.windowID, event.x, event.y)) : lift(mouse_id);
}

void on_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return on_window_event(event.window);
        case SDL_FINGERDOWN: return press(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERMOTION: return move(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERUP: return lift(event.tfinger.fingerId);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return on_mouse_button(event.button);
        case SDL_MOUSEMOTION: return move(mouse_id, mouse_place(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input::feed_wheel(static_cast<float>(event.wheel.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's back key reaches the game as Escape.
            const SDL_Keycode key = event.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.key.keysym.sym;
            return input::feed_key(SDL_GetKeyName(key), event.type == SDL_KEYDOWN);
        }
    }
}

}  // namespace

WindowState pump_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once, leaving later events in the queue.
        if (event.type == SDL_QUIT) return WindowState::closed;
        on_event(event);
    }
    return minimised ? WindowState::minimised : WindowState::shown;
}

void open_in_browser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logs::warning("Can't open {}: {}", url, SDL_GetError());
}

// An empty result means there is no folder. SDL allocates the path, so SDL_free releases it, null
// included.
std::string data_folder(const std::string& app_name) {
    char* path = SDL_GetPrefPath("", app_name.c_str());
    std::string folder = path ? path : "";
    SDL_free(path);
    if (folder.empty()) logs::warning("There is no data folder, so progress will not be kept: {}", SDL_GetError());
    return folder;
}

}  // namespace desktop
