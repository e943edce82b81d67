/*
 * Poses as a game controller through SDL's virtual joysticks, so that input travels the same way
 * as from a real device. What is set here reaches a reader only when SDL next updates its
 * joysticks.
 */
#pragma once

#include <SDL.h>

#include "engine/core/math.h"

/// A controller that is plugged in for as long as it lives. `engine::Devices` must exist first.
class VirtualPad {
public:
    VirtualPad()
        : joystick(SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                              SDL_CONTROLLER_BUTTON_MAX, 0))) {}
    // A copy would close and detach the same joystick twice.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() {
        // The id has to be read while the joystick is open. Detaching wants a device index, which
        // can shift as others come and go, so the index is looked up by id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }

    void setButton(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down); }
    // Expects each part of the lean between -1 and 1, which is scaled to SDL's axis range.
    void setStick(engine::Vec2 lean) {
        for (int axis = 0; axis < 2; ++axis)
            SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(lean[axis] * SDL_JOYSTICK_AXIS_MAX));
    }

private:
    SDL_Joystick* joystick;
};
