#include "platform/render/display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/render/gpu/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/typeface.h"

namespace display {
namespace {

constexpr gpu::Pixels smallest_window{320, 240};
/// What a frame may spend on the warm-up after it is shown: a card takes a few milliseconds to draw, so the two fit
/// well within a sixtieth of a second.
constexpr std::chrono::milliseconds warm_up_budget{6};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool shown = false;
/// Deleted only by close: at the program's end the driver may be gone before any static object is.
gpu::Renderer* renderer = nullptr;

[[noreturn]] void fail(std::string_view what, std::string reason) {
    close();
    throw std::runtime_error(fmt::format("{} ({}).", what, reason));
}

void create_window(const std::string& title, gpu::Pixels size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) fail("The game needs OpenGL ES 3.0, which this system does not offer", SDL_GetError());
    Typeface::of(Font::body);  // a missing font is better told now than in the middle of a scene
    renderer = new gpu::Renderer;
}

void show(const gpu::Target& frame) {
    const Rect area = screen::area();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (screen::size() != screen::window_size()) gpu::clear_color(rgb(0x000000));
    frame.copy_to(0, Vec2{area.x, area.y});
    SDL_GL_SwapWindow(window);
}

}  // namespace

void open(const std::string& title, Vec2 size) {
    close();
    constexpr const char* no_display = "There is no display to open a window on";
    const auto is_set = [](const char* variable) { return SDL_getenv(variable) != nullptr; };
    if (std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}, is_set))
        fail(no_display, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(no_display, SDL_GetError());
    // With no desktop the library falls back on a driver that shows nothing; that is only right if it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        fail(no_display, "neither X11 nor Wayland answers");
    create_window(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    shown = true;
    SDL_SetWindowMinimumSize(window, smallest_window.x, smallest_window.y);
    SDL_GL_SetSwapInterval(1);
    refresh_size();
    screen::fit_to_window();
}

void open_hidden() {
    close();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Drawing without a window is not possible", SDL_GetError());
    create_window("", smallest_window, SDL_WINDOW_HIDDEN);  // frames go to a target of their own, of any size
}

bool is_open() { return renderer != nullptr; }

void close() {
    delete std::exchange(renderer, nullptr);
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    shown = false;
}

void set_full_screen(bool on) {
    if (!shown) return;
    // Where no window manager grants the request, the window must cover the display by itself.
    if (SDL_Rect whole; on && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &whole) == 0) {
        SDL_SetWindowPosition(window, whole.x, whole.y);
        SDL_SetWindowSize(window, whole.w, whole.h);
    }
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refresh_size();
}

void refresh_size() {
    if (!shown) return;
    gpu::Pixels size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    screen::set_window_size(size);
}

void draw() {
    if (!is_open()) return;
    const gpu::Target& frame = renderer->draw();
    shown ? show(frame) : glFlush();
    renderer->warm_up(warm_up_budget);
}

void warm_up() {
    if (is_open()) renderer->begin_warm_up();
}

FrameHanded last_handed() { return renderer ? renderer->last_handed() : FrameHanded{}; }

void finish() {
    if (is_open()) glFinish();
}

Image capture() {
    if (!is_open()) open_hidden();
    return renderer->draw().read();
}

bool save_screenshot(const std::string& file) { return capture().save_png(file); }

}  // namespace display
