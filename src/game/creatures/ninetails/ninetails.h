#pragma once

#include "game/creatures/creature_controller.h"

namespace game {

class visualAddonsScript;

/// The Nine-Tails: a double jump, the Zap Dash and the Counter Trick. In its Ultra State three foxfires circle it.
class ninetailsCTRL final : public CreatureController {
public:
    /// The dash's length for each unit of charge.
    static constexpr float lightningoffset = 5;

    ninetailsCTRL();
    void describe(Fields& fields) override;
    void onCreate() override;

    void die() override;

    // Jumping: ninetails.cpp

    void jump();
    bool getCanJump() const override;

    bool canmidairjump = false;
    bool canholdjump = false;  ///< holding the button still lengthens the jump
    bool holdingJump = false;

    // The Zap Dash: ninetails_dash.cpp

    /// Charges for as long as the attack is held, then dashes.
    Routine chargedash();
    /// Teleports the way the stick points; lightning follows along the path.
    void dodash();
    float getTotalDashDist() const { return lightningoffset * dashcharge; }

    bool chargingDash = false;
    Vec2 dashdistance{0, 0};  ///< kept for a moment after the dash, for what the Nine-Tails lands against

    // The Counter Trick: ninetails_counter.cpp

    /// Holds the stance for as long as the ability is held and the magic lasts.
    Routine ability2();
    void setftargTransform(Ref<Object> attacker) override { ftargpos = attacker; }
    void triggerflame() override;

    bool cantnine = false;  ///< cooling down

    // The tails: ninetails_tails.cpp

    void setACTRL(int colorNumber) override;
    void changeSpriteVisualsPos(Pose pose) override;

private:
    // ninetails.cpp
    void upkeep() override;
    void readButtons() override;
    void move() override;
    void onUltraStart() override;
    void onUltraEnd() override;
    bool isFreeToJump() const { return canmove || mystate == FighterState::Ability; }
    Routine jumpdelay();
    Routine holdJump();
    Routine ulting();

    Template pre_foxfire;
    Sound jumpsound;
    Array<Ref<Object>, 3> ultfirelist{};
    int angled2 = 0;  ///< the orbit's phase, in steps

    // ninetails_dash.cpp
    void aimDash();
    void teleport();
    void strikeLightning();
    Routine dashdelay();
    Routine dashCD();
    Routine reenableCollidersCo();

    Ref<Object> lightningSpot;
    Template lineparticlesObj;
    Template pre_lightning;
    Template prechargeparticle;
    Sound dashsound;
    Sound lightningsound;
    Sound powerchargeSound;
    float dashcharge = 1;
    float dashpercent = 0;  ///< the part of the dash that no wall is in the way of
    int xdir = 0;
    int ydir = 0;  ///< +1 is up
    bool cantdash = false;

    // ninetails_counter.cpp
    void armCounter(bool armed);
    void throwFoxfire(Vec2 target);
    void cancelninetails();
    Routine nineCD();

    Sound sfxreflect;
    Ref<Object> ftargpos;

    // ninetails_tails.cpp
    void growTails();
    void pointTailsAt(Vec2 point);
    void fanTailsBehindDash();
    void fanTailsForStance();
    void specAnimation();
    void cancelTailsAnimation();
    Routine lashbackAnim(Vec2 attacker);

    Ref<Object> mytailspot;
    Template pretail;
    List<AnimationSet> tailskins;  ///< by colour; the pictures of state 0 are a tail's segments, root first
    List<Ref<visualAddonsScript>> mytailsVAOscripts;
    bool dontbreaktailsanim = false;  ///< the tails show the hurt pose
};

}  // namespace game
