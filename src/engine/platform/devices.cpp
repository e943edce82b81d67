/*
 * Turns SDL events into calls on `Controls`. `Devices::poll` drains the queue and offers an event
 * first to the window's side, where `Pointer` may claim it before the keyboard does, and then to
 * the controllers' side. A controller is opened by `plugIn` and gets a place in `seats_` or in
 * `waiting_`; its events are then matched to a seat by SDL's instance number. A `Seat` does not
 * close its handles by itself, so they go through `unplug` before they are dropped.
 */
#include "engine/platform/devices.h"

#include <SDL.h>

#include "engine/input/controls.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

/// What the first buttons of an unknown pad most likely are.
constexpr Array<int, 10> plainButtons{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    Bindings::leftTrigger,
    SDL_CONTROLLER_BUTTON_START,
    Bindings::rightTrigger,
    SDL_CONTROLLER_BUTTON_START,
};

// SDL's axes run from -32768 to 32767, so a full lean the negative way comes out a hair below -1.
float leanOf(Sint16 value) { return static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX; }
std::string textOr(const char* text) { return text ? text : ""; }

}  // namespace

Devices::Devices(Window* window) : window_(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logWarning("Controllers cannot be read: {}", SDL_GetError());
}

Devices::~Devices() {
    for (Seat& seat : seats_) unplug(seat);
    for (Seat& pad : waiting_) unplug(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::poll() {
    auto& requests = appState<DeviceRequests>();
    // Cleared as it is read, and before the events, so a mouse that moves in this same poll shows
    // the pointer again.
    if (std::exchange(requests.hidePointer, false)) SDL_ShowCursor(SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (window_) handleWindow(event);
        handleController(event);
    }
    requests.pointerShown = window_ && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

bool Pointer::handle(const SDL_Event& event, Vec2 windowSize, const std::function<Vec2(Vec2)>& toScreen) {
    auto& controls = service<Controls>();
    const auto mouse = [&](int x, int y, bool down) { controls.setTouch(0, toScreen(Vec2{x, y} / windowSize), down); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            SDL_ShowCursor(SDL_ENABLE);
            mouse(event.motion.x, event.motion.y, (event.motion.state & SDL_BUTTON_LMASK) != 0);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                mouse(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // And the fingers that SDL may make up from the mouse.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            auto found = fingers_.find(event.tfinger.fingerId);
            if (found == fingers_.end()) {
                // Losing the focus forgets the fingers, so one still on the glass stays ignored
                // until it is lifted and put down again.
                if (event.type != SDL_FINGERDOWN) return true;
                // With 1 and 3 in use, a new finger gets 2.
                int number = 1;
                while (std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second == number; }))
                    ++number;
                found = fingers_.emplace(event.tfinger.fingerId, number).first;
            }
            // Copied first, as erasing the entry ends `found`.
            const int number = found->second;
            if (event.type == SDL_FINGERUP) fingers_.erase(found);
            controls.setTouch(number, toScreen({event.tfinger.x, event.tfinger.y}), event.type != SDL_FINGERUP);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            fingers_.clear();
            controls.cancelTouches();
            return true;
        default: return false;
    }
}

void Devices::handleWindow(const SDL_Event& event) {
    auto& controls = service<Controls>();
    if (pointer_.handle(event, window_->size(), [&](Vec2 fraction) { return window_->toScreen(fraction); })) return;
    switch (event.type) {
        case SDL_QUIT: return quitApp();
        case SDL_KEYDOWN:
            // F11 goes on to the bindings too, like any other key.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) window_->toggleFullscreen();
            [[fallthrough]];
        case SDL_KEYUP: return controls.setKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        default: return;
    }
}

void Devices::handleController(const SDL_Event& event) {
    // Here `which` is a place in SDL's device list; in the other events it is the instance number,
    // which stays the same while the pad is plugged in.
    if (event.type == SDL_JOYDEVICEADDED) return plugIn(event.jdevice.which);
    // A waiting pad has no seat, so the lookup below would turn its removal away and leave it in
    // line.
    if (event.type == SDL_JOYDEVICEREMOVED) leaveQueue(event.jdevice.which);
    const bool isMapped = event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERBUTTONUP;
    if (!isMapped && (event.type < SDL_JOYAXISMOTION || event.type > SDL_JOYDEVICEREMOVED)) return;
    // All these events begin alike, with the device's number.
    const int slot = seatOf(event.jdevice.which);
    if (slot < 0) return;

    auto& controls = service<Controls>();
    if (event.type == SDL_JOYDEVICEREMOVED) {
        unplug(seats_[slot]);
        // Comes before the next pad sits down, so the release concerns the one that left.
        controls.releaseController(slot);
        // The pad that waited longest sits down at once; the one that left, on its return, waits in turn.
        if (!waiting_.empty()) {
            // This also overwrites the seat's model and identity, and with them the old pad's
            // claim. With nobody waiting they stay.
            seats_[slot] = waiting_.front();
            waiting_.erase(waiting_.begin());
        }
        return;
    }
    // A known pad reports everything twice, raw and mapped.
    if (isMapped != (seats_[slot].controller != nullptr)) return;

    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION:
            // Triggers count as buttons, pressed past half way: 16384 of 32767 is down, 16383 is
            // up. The right one is the left one's number plus 1, which the numbers in `Bindings`
            // have to match.
            if (event.caxis.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                controls.setControllerButton(slot,
                                             Bindings::leftTrigger + event.caxis.axis - SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                             leanOf(event.caxis.value) > 0.5f);
            if (event.caxis.axis < 2) controls.setControllerAxis(slot, event.caxis.axis, leanOf(event.caxis.value));
            return;
        case SDL_JOYAXISMOTION:
            if (event.jaxis.axis < 2) controls.setControllerAxis(slot, event.jaxis.axis, leanOf(event.jaxis.value));
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return controls.setControllerButton(slot, event.cbutton.button, event.cbutton.state);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (event.jbutton.button < plainButtons.count())
                controls.setControllerButton(slot, plainButtons[event.jbutton.button], event.jbutton.state);
            return;
        case SDL_JOYHATMOTION:
            // A hat reports its whole state at once, so all four directions are set: moving from
            // up to right releases the one and presses the other.
            controls.setControllerButton(slot, SDL_CONTROLLER_BUTTON_DPAD_UP, event.jhat.value & SDL_HAT_UP);
            controls.setControllerButton(slot, SDL_CONTROLLER_BUTTON_DPAD_DOWN, event.jhat.value & SDL_HAT_DOWN);
            controls.setControllerButton(slot, SDL_CONTROLLER_BUTTON_DPAD_LEFT, event.jhat.value & SDL_HAT_LEFT);
            controls.setControllerButton(slot, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, event.jhat.value & SDL_HAT_RIGHT);
            return;
        default: return;
    }
}

void Devices::plugIn(int deviceIndex) {
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL may announce a pad that is already here, so one that sits or waits is left as it is.
    if (seatOf(instance) >= 0 || std::ranges::any_of(waiting_, [&](const Seat& pad) {
            return SDL_JoystickInstanceID(pad.joystick) == instance;
        }))
        return;
    Seat arrival{.joystick = SDL_JoystickOpen(deviceIndex)};
    if (!arrival.joystick) return;
    // Without a layout `controller` stays null, and the raw events are the ones that count for
    // this pad.
    if (SDL_IsGameController(deviceIndex)) arrival.controller = SDL_GameControllerOpen(deviceIndex);
    // 32 hex digits and the closing zero.
    std::array<char, 33> model{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(arrival.joystick), model.data(), model.size());
    arrival.model = model.data();
    arrival.identity = textOr(SDL_JoystickGetSerial(arrival.joystick));
    // Without a serial number, the device's path has to tell twins apart.
    if (arrival.identity.empty()) arrival.identity = textOr(SDL_JoystickPath(arrival.joystick));

    const int slot = freeSeatFor(arrival);
    if (slot < 0) return waiting_.push_back(arrival);
    seats_[slot] = arrival;
}

void Devices::leaveQueue(int instance) {
    const auto leaving = std::ranges::find_if(
        waiting_, [&](const Seat& pad) { return SDL_JoystickInstanceID(pad.joystick) == instance; });
    if (leaving == waiting_.end()) return;
    unplug(*leaving);
    waiting_.erase(leaving);
}

int Devices::freeSeatFor(const Seat& arrival) const {
    // Best is its own seat, then one that its twin left, then one never used, then anybody's.
    const auto claim = [&](const Seat& seat) {
        if (seat.joystick) return 0;
        if (seat.model == arrival.model) return seat.identity == arrival.identity ? 4 : 3;
        return seat.model.empty() ? 2 : 1;
    };
    // Of equal claims the first wins. If two pads of one model left seats 0 and 1, the one from
    // seat 1 scores 3 and 4 on its return and sits down in 1. A best of 0 means that every seat is
    // taken.
    const auto* best = std::ranges::max_element(seats_, {}, claim);
    return claim(*best) > 0 ? static_cast<int>(best - seats_.begin()) : -1;
}

// The model and identity stay, as they are what `freeSeatFor` knows a returning pad by. The
// handles become null, so a second call does nothing.
void Devices::unplug(Seat& seat) {
    if (seat.controller) SDL_GameControllerClose(std::exchange(seat.controller, nullptr));
    if (seat.joystick) SDL_JoystickClose(std::exchange(seat.joystick, nullptr));
}

int Devices::seatOf(int instance) const {
    for (int slot = 0; slot < inputPlayerCount; ++slot)
        if (seats_[slot].joystick && SDL_JoystickInstanceID(seats_[slot].joystick) == instance) return slot;
    return -1;
}

}  // namespace engine
