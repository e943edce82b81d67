/*
 * Key, button, touch and script changes gather here between frames, and `beginFrame` turns them
 * into a snapshot that holds until the next one. Each `Switch` gives out its pending changes one
 * per frame, which is what makes a press or release visible as an edge. Keys advance before the
 * seats are sampled, since several seats may read the same key. The free functions at the end pass
 * the questions of game code on to the one `Controls` service.
 */
#include "engine/input/controls.h"

namespace engine {
namespace {

/// A stick leaning less than this along an axis reads as 0 there: it hides drift, and a walk is not read as a dive.
constexpr float deadZone = 0.35f;

}  // namespace

// An odd count of pending changes ends in the opposite of `isDown`, an even one in the same state.
// From up, press and release count 1, then 2; another press goes back to 1, not on to 3, so the
// final state stays right and the backlog never exceeds two frames.
void Controls::Switch::set(bool down) {
    const bool willBeDown = isDown != (pendingChanges % 2 == 1);
    if (down == willBeDown) return;
    // A flurry of taps within one frame counts as one.
    pendingChanges += pendingChanges < 2 ? 1 : -1;
}

void Controls::Switch::advance() {
    // Copied before the early return, so that an edge lasts a single frame even when nothing else
    // is pending.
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
    Finger& touch = fingers_[finger];
    touch.position = position;
    touch.contact.set(down);
    // Finger numbers come back, and without this a new touch would inherit the cancellation of an
    // earlier one.
    if (down) touch.isCancelled = false;
}

void Controls::cancelTouches() {
    for (auto& [number, finger] : fingers_) {
        const bool willBeDown = finger.contact.isDown != (finger.contact.pendingChanges % 2 == 1);
        // A finger already on its way up keeps its ordinary end.
        if (!willBeDown) continue;
        finger.contact.set(false);
        finger.isCancelled = true;
    }
}

void Controls::betweenScenes() {
    for (Seat& seat : seats_) seat.isClosed = false;
}

void Controls::beginFrame() {
    ++frame_;
    for (auto& [number, key] : keys_) key.advance();
    for (int slot = 0; slot < inputPlayerCount; ++slot) sample(slot);

    using Phase = Touch::Phase;
    touches_.clear();
    for (auto& [number, finger] : fingers_) {
        Switch& contact = finger.contact;
        contact.advance();
        Touch touch{.id = number, .position = finger.position};
        if (contact.isDown && !contact.wasDown) {
            finger.since = frame_;
        } else if (contact.isDown) {
            touch.phase = finger.position != finger.lastPosition ? Phase::Moved : Phase::Stationary;
        } else if (contact.wasDown) {
            touch.phase = finger.isCancelled ? Phase::Cancelled : Phase::Ended;
        } else {
            // Up in both frames: the finger stays in the map but is not reported.
            continue;
        }
        finger.lastPosition = finger.position;
        touches_.push_back(touch);
    }
    // Fingers that began in the same frame keep the map's order, the lower number first.
    std::ranges::stable_sort(touches_, {}, [&](const Touch& touch) { return fingers_[touch.id].since; });
}

void Controls::sample(int slot) {
    Seat& seat = seats_[slot];
    // Edges come from the combined actions, so a second key for an action already held does not
    // press it again.
    InputPlayer now{.wasDown = seat.state.down, .stick = seat.scriptedStick};
    const auto gather = [&](const List<Binding>& bindings, const std::map<int, Switch>& switches) {
        for (const Binding& binding : bindings) {
            const auto found = switches.find(binding.control);
            if (found == switches.end() || !found->second.isDown) continue;
            now.down |= binding.action;
            now.stick += binding.steer;
        }
    };

    // Buttons advance even in a closed seat; otherwise old changes would play back once it opens.
    for (auto& [number, button] : seat.buttons) button.advance();
    if (!seat.isClosed) {
        gather(bindings_.controller, seat.buttons);
        if (slot < bindings_.keyboards.count()) gather(bindings_.keyboards[slot], keys_);
        // Past the dead zone the full value counts, without rescaling: 0.3 adds nothing, 0.4 adds
        // 0.4.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(seat.axes[axis]) > deadZone) now.stick[axis] += seat.axes[axis];
    }
    for (int action = 0; action < seat.scripted.count(); ++action) {
        seat.scripted[action].advance();
        if (seat.scripted[action].isDown) now.down |= InputPlayer::bit(static_cast<Action>(action));
    }
    // Keys, stick and script add up, so right on two of them makes 2 and is cut to 1. Each axis is
    // cut by itself, and a diagonal may stay (1, 1).
    now.stick = glm::clamp(now.stick, -1.f, 1.f);
    seat.state = now;
}

bool Controls::keyPressed(int key) const {
    const auto found = keys_.find(key);
    return found != keys_.end() && found->second.isDown && !found->second.wasDown;
}

const InputPlayer& inputPlayer(int slot) { return service<Controls>().player(slot); }
const List<Touch>& touches() { return service<Controls>().touches(); }

bool Controls::backPressed() const {
    static const int escape = *keyNamed("Escape");
    // The swallowed press is remembered by frame number, so it lapses by itself at the next
    // `beginFrame`.
    return backSwallowedIn_ != frame_ && keyPressed(escape);
}

void closeInputSeat(int slot) { service<Controls>().closeSeat(slot); }

bool backPressed() { return service<Controls>().backPressed(); }

bool keyPressed(std::string_view name) {
    const std::optional<int> key = keyNamed(name);
    if (!key) fault("asking for a key that does not exist");
    return service<Controls>().keyPressed(*key);
}

}  // namespace engine
