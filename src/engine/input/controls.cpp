#include "engine/input/controls.h"

namespace engine {
namespace {

/// A stick leaning less than this along an axis reads as 0 there: it hides drift, and a walk is not read as a dive.
constexpr float deadZone = 0.35f;

}  // namespace

void Controls::Switch::set(bool down) {
    const bool willBeDown = isDown != (pendingChanges % 2 == 1);
    if (down == willBeDown) return;
    // A flurry of taps within one frame counts as one.
    pendingChanges += pendingChanges < 2 ? 1 : -1;
}

void Controls::Switch::advance() {
    wasDown = isDown;
    if (pendingChanges == 0) return;
    --pendingChanges;
    isDown = !isDown;
}

void Controls::releaseController(int slot) {
    for (auto& [number, button] : seats_[slot].buttons) button.set(false);
    seats_[slot].axes = {0, 0};
}

void Controls::setTouch(int finger, Vec2 position, bool down) {
    fingers_[finger].position = position;
    fingers_[finger].contact.set(down);
}

void Controls::beginFrame() {
    for (auto& [number, key] : keys_) key.advance();
    for (int slot = 0; slot < inputPlayerCount; ++slot) sample(slot);

    touches_.clear();
    for (auto& [number, finger] : fingers_) {
        Switch& contact = finger.contact;
        contact.advance();
        if (contact.isDown)
            touches_.push_back({contact.wasDown ? Touch::Phase::Held : Touch::Phase::Began, finger.position});
        if (contact.wasDown && !contact.isDown) touches_.push_back({Touch::Phase::Ended, finger.position});
    }
}

void Controls::sample(int slot) {
    Seat& seat = seats_[slot];
    InputPlayer now{.wasDown = seat.state.down, .stick = seat.scriptedStick};
    const auto gather = [&](const List<Binding>& bindings, const std::map<int, Switch>& switches) {
        for (const Binding& binding : bindings) {
            const auto found = switches.find(binding.control);
            if (found == switches.end() || !found->second.isDown) continue;
            now.down |= binding.action;
            now.stick += binding.steer;
        }
    };

    for (auto& [number, button] : seat.buttons) button.advance();
    gather(bindings_.controller, seat.buttons);
    if (slot < bindings_.keyboards.count()) gather(bindings_.keyboards[slot], keys_);
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(seat.axes[axis]) > deadZone) now.stick[axis] += seat.axes[axis];
    for (int action = 0; action < seat.scripted.count(); ++action) {
        seat.scripted[action].advance();
        if (seat.scripted[action].isDown) now.down |= InputPlayer::bit(static_cast<Action>(action));
    }
    now.stick = glm::clamp(now.stick, -1.f, 1.f);
    seat.state = now;
}

bool Controls::keyPressed(int key) const {
    const auto found = keys_.find(key);
    return found != keys_.end() && found->second.isDown && !found->second.wasDown;
}

const InputPlayer& inputPlayer(int slot) { return service<Controls>().player(slot); }
const List<Touch>& touches() { return service<Controls>().touches(); }

bool keyPressed(std::string_view name) {
    const std::optional<int> key = keyNamed(name);
    if (!key) fault("asking for a key that does not exist");
    return service<Controls>().keyPressed(*key);
}

}  // namespace engine
