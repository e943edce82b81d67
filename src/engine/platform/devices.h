#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;
struct _SDL_Joystick;        // NOLINT(bugprone-reserved-identifier)
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

class Controls;
class Window;

/// Turns the mouse and a touch screen's fingers into touches. The mouse is touch 0; a finger takes the lowest free
/// number above it while it is down. The mouse events that SDL makes up from fingers are dropped, so that one finger
/// is never two touches.
class Pointer {
public:
    /// `toScreen` takes a place in the window as fractions of its size, y down. Says whether the event was one of its.
    bool handle(const SDL_Event& event, Vec2 windowSize, const std::function<Vec2(Vec2)>& toScreen);

private:
    std::map<std::int64_t, int> fingers_;
};

/// Passes the keyboard, the mouse, touches and controllers on to the current world. Controllers take the seats in the
/// order in which they are plugged in, and one that is pulled out gets its own back. Those that find every seat taken
/// wait in line for the next one that frees up.
class Devices {
public:
    /// Without a window it reads only controllers.
    explicit Devices(Window* window);
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
    ~Devices();

    /// Before each frame.
    void poll();

private:
    struct Seat {
        _SDL_Joystick* joystick = nullptr;
        _SDL_GameController* controller = nullptr;  ///< only if SDL knows its layout
        std::string model;                          ///< of the last one that sat here
        std::string identity;
    };

    void handleWindow(const SDL_Event& event);
    void handleController(const SDL_Event& event);
    void plugIn(int deviceIndex);
    static void unplug(Seat& seat);
    int freeSeatFor(const Seat& arrival) const;
    int seatOf(int instance) const;
    void leaveQueue(int instance);

    Window* window_;
    Pointer pointer_;
    Array<Seat, inputPlayerCount> seats_{};
    std::vector<Seat> waiting_;
};

}  // namespace engine
