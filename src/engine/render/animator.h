#pragma once

#include <map>
#include <optional>

#include "engine/content/asset_handle.h"
#include "engine/render/drawable.h"

namespace engine {

struct AnimationClip {
    List<Image> frames;
    float fps = 12;
    bool loop = true;
};

struct AnimationClips {
    std::map<int, AnimationClip> states;
    std::optional<AnimationClip> playAnim;
};

/// The clips of one subject, from a file in animations/, such as "creatures/dragon/body@blue".
class AnimationSet : public AssetHandle<AnimationClips> {
public:
    using Clip = AnimationClip;
    using Clips = AnimationClips;

    static AnimationSet load(const Value& name);

    const Clip* clipOf(int state) const;
    const Clip* triggeredClip() const { return data_ && data_->playAnim ? &*data_->playAnim : nullptr; }
    /// Every frame of every clip.
    template <class Use>
    void forEachImage(Use use) const {
        if (!data_) return;
        for (const auto& [state, clip] : data_->states)
            for (const Image& frame : clip.frames) use(frame);
        if (data_->playAnim)
            for (const Image& frame : data_->playAnim->frames) use(frame);
    }
};

/// Plays clips, in game time, on the sprite, mask or picture of its object. Fields: `set`, `state`, `speed`.
/// While it is disabled it leaves the image alone but still takes note of the state.
class Animator final : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override { play(set_.clipOf(state_)); }
    void onFrame() override;

    /// The parameter "animstate". A value without a clip keeps the one that is running.
    int state() const { return state_; }
    void setState(int state);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void setState(Enum state) { setState(static_cast<int>(state)); }
    /// The trigger "playAnim": plays that clip once.
    void playAnim() { play(set_.triggeredClip()); }
    AnimationSet set() const { return set_; }
    void useSet(AnimationSet set);

    float speed = 1;

private:
    void play(const AnimationSet::Clip* clip);
    void show();

    AnimationSet set_;
    int state_ = 0;
    const AnimationSet::Clip* clip_ = nullptr;
    float seconds_ = 0;
    Ref<ImageDrawable> target_;
};

}  // namespace engine
