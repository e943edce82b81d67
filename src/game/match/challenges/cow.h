#pragma once

#include "game/effects/contact_reaction.h"
#include "game/shared/prelude.h"

namespace game {

/// A flying cow. Its rear swells until it must let go; a hit sets it off early, and a fruit starts a whole salvo.
/// The drawing faces left.
class cowScript final : public Squeezable {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onCollisionBegin(const Contact& contact) override;

    void setPoopVector(Vec2 direction) override { poopDirVector = direction; }
    void squeeze(float force) override { start(&cowScript::expellPoop, force); }

private:
    enum class Face { Calm, Straining, Eating };
    static constexpr float buttPoopThreshold = 3;

    void show(Face face) { myHead->image = headSprites[code(face)]; }
    void bounce(Bounce kind) const;
    void flip();
    void checkForPoop();
    void dropPoop(float hitForce) const;
    Routine growAss();
    Routine expellPoop(float hitForce);
    Routine flyingCo();
    Routine eatFruit();

    bool flying = false;
    float flyForce = 0;
    Ref<Animator> wingsAnim;
    LayerMask mylayermask;  ///< where it turns back
    int mydirection = -1;
    Ref<Object> myButt;
    Ref<Object> myanus;
    Ref<Sprite> myHead;
    Array<Image, 3> headSprites{};
    Ref<SoundSource> mooAsource;
    Ref<SoundSource> bodyAsource;
    Sound sfxbounce;
    Sound sfxpoop;
    List<Sound> sfxmoos;
    Sound sfxWing;
    Template prepoop;
    Template prefartcloud;

    Ref<Collider> myplatform;
    Vec2 ogScale{1, 1};
    Vec2 poopDirVector{0, 0};
    float buttScaleMultiplier = 1;
    int struggleCount = 0;
    bool expelling = false;
    float mayTurnAt = 0;  ///< game time
};

}  // namespace game
