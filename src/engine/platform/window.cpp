#include "engine/platform/window.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
// The leak check walks every thread's thread-local blocks. The software graphics driver's dynamically loaded modules
// leave the main thread a block whose bounds the sanitizer records wrongly, and the check then crashes while it reads
// it (more often the busier the machine). The modules' own thread-local data holds none of our memory, so those
// blocks are not followed.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

std::filesystem::path takePath(char* text) {
    std::filesystem::path path = text ? text : ".";
    SDL_free(text);
    return path;
}

}  // namespace

WindowSize WindowSize::parse(const std::string& text) {
    // Each side is digits alone: no sign, no spaces. One too long for an int is merely too large.
    const auto readSide = [](std::string_view digits, int& side) {
        if (digits.empty() || !std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; }))
            return false;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), side).ec != std::errc())
            side = std::numeric_limits<int>::max();
        return true;
    };
    const std::string_view whole = text;
    const std::size_t cross = whole.find('x');
    WindowSize size;
    if (cross == std::string_view::npos || !readSide(whole.substr(0, cross), size.width) ||
        !readSide(whole.substr(cross + 1), size.height))
        throw std::invalid_argument(fmt::format("\"{}\" must be a width and a height, as in 1280x720", text));
    if (std::min(size.width, size.height) < least || std::max(size.width, size.height) > most)
        throw std::invalid_argument(fmt::format("{} is too {}: each side must be {} to {} pixels", text,
                                                std::min(size.width, size.height) < least ? "small" : "large", least,
                                                most));
    return size;
}

Window::Window(const std::string& title, WindowSize size, Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn an interrupt into an event, which a program without a window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool isReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = isReady ? SDL_GetCurrentVideoDriver() : "";
    if (!isReady || (kind != Kind::Offscreen && (driver == "offscreen" || driver == "dummy"))) {
        if (isReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    // The renderer keeps a stencil buffer of its own for the pictures that have masks. With one here, a software
    // driver would shade every pixel of each layer, even where a later opaque layer hides it.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot draw with OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    if (kind == Kind::Fullscreen) toggleFullscreen();
}

void Window::fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(what + ": " + reason);
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
    // Look for leaks now and not at exit: the graphics driver's own tables seem lost once it is unloaded.
    __lsan_do_leak_check();
#endif
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowSize Window::pixels() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Vec2 Window::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return {size.width, size.height};
}

Vec2 Window::toScreen(Vec2 fraction) const {
    const Bounds port = Renderer::viewport(size());
    return (Vec2{fraction.x, 1 - fraction.y} * size() - port.min) / port.size() * Camera::screenSize;
}

void Window::toggleFullscreen() {
    // Without a window manager to act on it, the request alone leaves the window as small as it was while the
    // picture is drawn for the whole screen, and going back leaves it drawn that size. So the window is also moved
    // and sized by hand, both ways.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

std::filesystem::path findContentFolder() {
    const std::filesystem::path programs = takePath(SDL_GetBasePath());
    for (const char* place : {"content", "../share/fablefray/content"})
        if (exists(programs / place / "physics.yaml")) return (programs / place).lexically_normal();
    throw std::runtime_error("cannot find the game's content near " + programs.string());
}

std::filesystem::path defaultDataFolder() {
    char* folder = SDL_GetPrefPath(nullptr, "Fablefray");
    if (!folder)
        logWarning("there is no folder for progress ({}), so it is kept in the current folder", SDL_GetError());
    return takePath(folder);
}

}  // namespace engine
