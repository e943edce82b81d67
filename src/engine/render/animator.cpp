/*
 * Reads animation sets by name from the content library and plays their clips on an object's
 * image. A set is read once into shared app state, and handles and running clips point into it
 * from then on. A new state, set or trigger restarts through play, onFrame moves the clip on, and
 * both end in show, which picks the frame.
 */
#include "engine/render/animator.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct LoadedSets {
    std::map<std::string, AnimationSet::Clips> byName;
};

AnimationSet::Clip readClip(const Value& source, const std::string& sheet, const std::string& skin) {
    source.allowOnly({"frames", "fps", "loop"});
    AnimationSet::Clip clip;
    for (Value frame : source.at("frames").list()) {
        frame.scalar = fmt::format("{}/{}{}", sheet, frame.text(), skin);
        clip.frames.push_back(Image::load(frame));
    }
    if (const Value* fps = source.find("fps")) readField(*fps, clip.fps);
    if (const Value* loop = source.find("loop")) readField(*loop, clip.loop);
    if (clip.frames.empty() || clip.fps < 0) source.fail("needs frames, and fps that is not negative");
    return clip;
}

}  // namespace

// After the game's own updates, so that a pose set in this frame is not skipped.
REGISTER_COMPONENT(Animator, .frame = 1000, .early = true);

AnimationSet AnimationSet::load(const Value& name) {
    auto& loaded = appState<LoadedSets>().byName;
    if (!loaded.contains(name.text())) {
        // For "body@blue" the entry read is "body", and "@blue" is added to each frame's name.
        // Without an "@" the mark is the text's length, so the skin is empty.
        const std::size_t mark = std::min(name.text().find('@'), name.text().size());
        const std::string skin = name.text().substr(mark);
        const Value* source = World::current().library().entry("animations", name.text().substr(0, mark));
        if (!source) name.fail(fmt::format("there is no animation set \"{}\"", name.text()));
        source->allowOnly({"sheet", "states", "playAnim"});

        const std::string& sheet = source->at("sheet").text();
        Clips clips;
        for (const Value& state : source->at("states").entries()) {
            Value number = state;
            number.scalar = state.key;
            clips.states[number.integer()] = readClip(state, sheet, skin);
        }
        if (const Value* triggered = source->find("playAnim")) clips.playAnim = readClip(*triggered, sheet, skin);
        // Stored only when read in full, so a failure leaves no half-made set. Elements of a map
        // stay where they are as others are added, which keeps earlier handles valid.
        loaded[name.text()] = std::move(clips);
    }
    AnimationSet set;
    set.data_ = &loaded[name.text()];
    return set;
}

const AnimationSet::Clip* AnimationSet::clipOf(int state) const {
    if (!data_) return nullptr;
    const auto found = data_->states.find(state);
    return found == data_->states.end() ? nullptr : &found->second;
}

void Animator::describe(Fields& fields) {
    fields.optional("set", set_);
    fields.optional("state", state_);
    fields.optional("speed", speed);
}

void Animator::setState(int state) {
    if (std::exchange(state_, state) != state) play(set_.clipOf(state));
}

void Animator::useSet(AnimationSet set) {
    set_ = set;
    const AnimationSet::Clip* clip = set_.clipOf(state_);
    // The old clip belongs to the old set, and play changes nothing when it gets null.
    clip_ = nullptr;
    play(clip ? clip : set_.clipOf(0));
}

void Animator::play(const AnimationSet::Clip* clip) {
    if (!clip) return;
    clip_ = clip;
    seconds_ = 0;
    show();
}

void Animator::onFrame() {
    if (!clip_) return;
    seconds_ += deltaTime() * std::max(speed, 0.f);
    // Ends the triggered clip after one pass, even if it loops: 6 frames at 12 fps last 0.5
    // seconds.
    if (clip_ == set_.triggeredClip() && seconds_ * clip_->fps >= static_cast<float>(clip_->frames.count()))
        play(set_.clipOf(state_));
    show();
}

void Animator::show() {
    if (!isLive()) return;
    if (!target_) target_ = get<ImageDrawable>();
    // At 12 fps, 0.75 seconds give frame 9: of 6 frames, a loop shows 9 % 6 = 3, and another clip
    // stays on 5.
    const int frame = static_cast<int>(seconds_ * clip_->fps);
    const int count = clip_->frames.count();
    target_->image = clip_->frames[clip_->loop ? frame % count : std::min(frame, count - 1)];
}

}  // namespace engine
