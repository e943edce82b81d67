#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct WindowSize {
    int width = 1280;
    int height = 720;

    static constexpr int least = 16;   ///< pixels of the shorter side
    static constexpr int most = 8192;  ///< pixels of the longer side

    /// From "1920x1080". Throws `std::invalid_argument`, saying what is wrong, for text of another form or a side out
    /// of range.
    static WindowSize parse(const std::string& text);
};

/// A window with an OpenGL ES 3 context that is current while it lives.
class Window {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };

    /// Throws if there is no display, unless it is `Offscreen`.
    Window(const std::string& title, WindowSize size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In real pixels, which a dense display has more of than the size that was asked for.
    WindowSize pixels() const;
    /// A point of the window, as a fraction of its size from the top left, in the pixels of the game's screen.
    Vec2 toScreen(Vec2 fraction) const;
    /// In the units of mouse positions.
    Vec2 size() const;
    void toggleFullscreen();
    void present();

private:
    [[noreturn]] void fail(const std::string& what);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// Where the window was before it filled the screen, to go back to.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    } windowed_;
};

/// The baked content beside the running program, or where it is installed. Throws if there is none.
std::filesystem::path findContentFolder();
/// The user's own folder for this game, or the current folder if the system has none.
std::filesystem::path defaultDataFolder();

}  // namespace engine
