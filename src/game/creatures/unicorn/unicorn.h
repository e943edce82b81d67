#pragma once

#include "game/creatures/creature_controller.h"

namespace game {

class effectsScript;

/// The Unicorn: the Charge Jump, the Horn Rush behind a brief shield, and the Rainbow Beam. Its Ultra State is wings.
class UnicornCTRL final : public CreatureController {
public:
    UnicornCTRL();
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;

    void setACTRL(int colorNumber) override;
    void joinPair(int slot) override { setPNum(slot); }
    void setPNum(int slot);
    void die() override;

    // Jumping: unicorn.cpp

    /// Charges while the button is held. With wings it flaps, and in a rush or a beam it jumps at once.
    void jump();
    bool getCanJump() const override;
    void setWinged(bool isit) override { isWinged = isit; }

    bool chargingjump = false;
    float jumpcharge = 0;  ///< added to the jump's impulse
    float maxjumpcharge = 15;

    // The Horn Rush: unicorn_rush.cpp

    void startCharge();
    void stopCharge();
    /// In seconds.
    float getTotalShieldLife() const;

    // The Rainbow Beam: unicorn_beam.cpp

    void rainbowBeam();
    /// A power-up's beam: free, aimed by itself, and no hindrance to other moves.
    void tempRay(float seconds) override;
    void destroypupray() override { destroy(pupray); }
    /// Holds a beam straight up for good, safe from hits, and answers that beam.
    Ref<Object> startHornMeasurement();

    // Hair, horn and sparkles: unicorn_looks.cpp

    void changeSpriteVisualsPos(Pose pose) override;
    void setHornPos(FighterState state) override;

    // For scripts that drive it, such as a run.

    /// From now on it can jump any number of times in the air.
    void setSGmode() { SGmode = true; }
    /// The rush ends in a skid. During the wind-up this does nothing.
    void stopTheCharge() { dontStopAtk1 = false; }
    void changeJumpHeight(float impulse) { jumpspeed = impulse; }
    void setChargeSpeed(float speed) { chargespeed = speed; }
    float getChargeSpeed() const { return chargespeed; }
    Ref<Object> getHornTransform() const { return myhorn; }
    /// True silences the battle cry.
    void setPlaySoundOnCharge(bool silent) { dontPlaySoundOnCharge = silent; }

private:
    static constexpr int midairJumpCount = 2;

    // unicorn.cpp
    void upkeep() override;
    void readButtons() override;
    void move() override;
    bool canDive() const override { return chargingjump || CreatureController::canDive(); }
    void onUltraStart() override;
    void onUltraEnd() override;
    void startJumpCharge();
    void flap();
    void jumpInMove();
    void leap(float impulse);
    void spendMidairJump();
    Routine cojumpcharge();
    Routine setnewchimeracomponents();

    Sound jumpsound;
    Sound flysound;
    Sound powerchargeSound;
    float jumpspeed = 18;
    int midairJumps = 0;
    bool isWinged = false;
    bool SGmode = false;

    // unicorn_rush.cpp
    void driveRush();
    void lowerHorn();
    void stopHornEffect();
    void startSkid();
    void startShield();
    void stopShield();
    Routine delayBeforeCharge();
    Routine checkStopAtk1();
    Routine dashWingsAnim();
    Routine coskidding();
    Routine shieldlife();

    Ref<Object> myhorn;
    Ref<Collider> horncoll;
    Ref<effectsScript> hornEffect;
    Template pre_shield;
    Sound chargesound;
    Ref<Object> myshield;
    float chargespeed = 9;
    bool hornactive = false;  ///< the rush is past its wind-up
    bool hornRainbowFX = false;
    bool dontStopAtk1 = false;
    bool dontPlaySoundOnCharge = false;
    bool skidding = false;
    bool shieldOnCD = false;

    // unicorn_beam.cpp
    /// In degrees from straight up; nothing with the stick at rest.
    std::optional<float> getDirectionalRotation() const;
    void attachToHorn(Ref<Object> ray);
    void releaseRay();
    Routine coray();
    Routine temprayAngle();

    Template pre_ray;
    Sound raysound;
    Ref<Object> myray;
    Ref<Object> pupray;
    bool hornChallenge = false;

    // unicorn_looks.cpp
    void setHair();
    Ref<Object> growStrand(Template source, Ref<Object> spot, float angle, int wheelIndex);
    void poseHair(int row);
    void waveHair(bool waving, Vec2 offset);
    void aimHorn(Pose pose);
    void restHorn();
    Routine specialSpriteVisualsco1();
    Routine rainbowHairFX();
    Routine movehornpos();
    Routine chargeParticlesCo();

    List<Ref<Object>> HairSpots;  ///< in both lists, the later spots are children of the first
    List<Ref<Object>> TailHairSpots;
    Template preHairStrand;
    Template preTailHairStrand;
    Template prechargeparticle;
    float cv = 0.8f;  ///< the hair's brightness
    List<Ref<Object>> myhairstrands;
    List<Ref<Object>> mytailhairstrands;
    Vec2 newhornpos{0, 0};
};

}  // namespace game
