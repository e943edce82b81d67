#pragma once

#include "game/shared/prelude.h"

namespace game {

/// What the six creatures share: reading a player's input, walking, dropping through platforms, wiggling free,
/// power levels and the Ultra State's timer. A computer player sets the stick and press flags instead.
class CreatureController : public Component {
public:
    static constexpr float ultduration = 15;
    static constexpr int topPowerLevel = 3;
    /// Wings give no lift to a creature that already rises this fast.
    static constexpr float topRiseSpeed = 10;

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    Creature creature() const { return kind; }

    // What the fighter and the director tell it.

    /// Applies the skin of a colour number, 1 to 9.
    virtual void setACTRL(int colorNumber);
    /// Moves tails, manes and horns to suit a pose. It is called for every pose, before the animator changes.
    virtual void changeSpriteVisualsPos(Pose /*pose*/) {}
    void subsettypeofctrl(ControlType type) { typeofctrl = type; }
    virtual void setcreaturestate(FighterState state) { mystate = state; }
    void setabilitylock(bool locked) { abilitylocked = locked; }
    void setSwimming(bool isit) { swimming = isit; }
    virtual void setquicksand(bool /*isit*/) {}
    virtual void setPaused(bool isit);
    virtual void setIsBoss(bool isit, float scale);
    virtual void setIsBaby(float scale);
    /// This creature has become the second half of a merged pair, steered by that slot.
    virtual void joinPair(int /*slot*/) {}
    void setBabyList(const List<Ref<Object>>& babies);
    void babyDeath(Ref<Object> deadBaby);
    virtual void powerup();
    /// Starts the Ultra State, or its time afresh.
    void ultimate();
    virtual void die();
    /// In the Nine-Tails' counter stance: who has struck it, and then the blow itself.
    virtual void setftargTransform(Ref<Object> /*attacker*/) {}
    virtual void triggerflame() {}
    /// While the Unicorn's power-up ray fires, its horn follows every change of state.
    virtual void setHornPos(FighterState /*state*/) {}
    virtual void setWinged(bool /*winged*/) {}
    virtual void tempRay(float /*seconds*/) {}
    virtual void destroypupray() {}

    // For drivers other than a person.

    void changeHspeed(int value) { hspeed = value; }
    void changeVspeed(int value) { vspeed = value; }
    virtual bool getCanJump() const { return canmove; }
    void tryGoThroughPlatforms();

    Ref<playerscript> myplayer;
    int hspeed = 0;
    int vspeed = 0;  ///< +1 is down
    bool AIpressatk1 = false;
    bool AIpressjump = false;
    bool AIpressatk2 = false;

    // Copies of the fighter's, taken at the start of each update.
    FighterState mystate = FighterState::Idle;
    bool canmove = false;
    bool grounded = false;  ///< or swimming

    bool swimming = false;
    bool isUlting = false;
    int poweruplvl = 0;
    float spell2manacost = 0;

protected:
    /// `abilityCost` is the magic that one use, or one tick, of the special ability costs.
    CreatureController(Creature kind, float abilityCost) : spell2manacost(abilityCost), kind(kind) {}

    // What a creature fills in.

    /// Each frame while alive and not paused, whoever drives.
    virtual void upkeep() {}
    /// Each frame for a person, after the stick has been read.
    virtual void readButtons() = 0;
    /// Each physics step: the push of the stick.
    virtual void move() = 0;
    /// Whether the stick held down makes it fall faster and drop through platforms.
    virtual bool canDive() const { return canmove || isInMove(); }
    virtual void onUltraStart() {}
    virtual void onUltraEnd() {}

    void setstate(FighterState state);
    void setcanmove(bool can);
    /// A person's button, or else the press flag.
    bool getHoldingButton(Action button) const;
    /// These are false unless a person drives.
    bool pressed(Action button) const;
    bool released(Action button) const;
    /// Pushes with `speed` while the fighter is slower than `cap` in the stick's direction.
    void tryHMove(float speed, float cap);
    /// Counts this frame's shake of the stick or button press if the fighter is held; says whether it is.
    bool wiggleIfHeld(int buttonDirection = 1);
    /// Spawns an ability object: owned by this fighter, sized for a boss or baby, sorted for a display figure.
    Ref<Object> spawnAbility(Template source, Vec2 position, float angle = 0);
    /// Spawns a mote within `radius` that circles the creature, then flies to `target` and vanishes there.
    void spawnChargeParticle(Template source, float radius, float swirl, Ref<Object> target);
    /// One tick of a strong charge: a pair of motes from farther out, which swirl faster.
    void spawnStrongChargeParticles(Template source, Ref<Object> target);
    /// Raises the creature's own `*charge` by `step` every 0.1 s, with a strong charge's motes flying to `target`,
    /// until it reaches `full`, and holds it there for as long as the attack button is held and the creature can move.
    Routine chargeWhileHeld(float* charge, float step, float full, Template motes, Ref<Object> target);
    /// Lifts a new object into a display figure's drawing orders; in a match it does nothing.
    void sortForDisplay(Ref<Object> made);
    /// The babies that can copy a move now.
    List<Ref<CreatureController>> availableBabies() const;
    /// Has a baby aim its ability where this creature's stick points, as its computer player presses it.
    void leadBabyAbility(CreatureController& baby) const;
    /// The ability is unlocked and the magic suffices, or this is a display figure.
    bool canAffordAbility() const;
    /// The same for keeping an ability going, which no lock cuts short.
    bool hasMagicForAbility() const;
    /// Display figures pay nothing.
    void payForAbility();
    /// Back to idle, free to move.
    void endMove();
    /// Stops the creature where it is, without gravity or control, and facing the same way until its next state.
    void holdInMidair();
    /// Stops the creature dead and weightless, attacking and out of control, for a dash that moves it itself.
    void beginDash();
    /// The dark look has no tails or shells of its own, and wears the black ones.
    static int partsColorOf(int colorNumber) { return colorNumber == darkColorNumber ? 3 : colorNumber; }
    bool isDisplayFigure() const { return typeofctrl == ControlType::Display; }
    bool onLand() const { return grounded && !swimming; }
    bool isInMove() const { return mystate == FighterState::Attack || mystate == FighterState::Ability; }
    bool isReeling() const { return mystate == FighterState::Hurt || mystate == FighterState::Stunned; }
    /// The stick as a world direction; diagonals are not shortened.
    Vec2 stickDirection() const { return {hspeed, -vspeed}; }
    /// The angle of an object whose up axis points where the stick does; 0 with the stick at rest.
    float stickAngle() const { return hspeed == 0 && vspeed == 0 ? 0 : angleOf(stickDirection()) - 90; }
    bool stickIsDown() const { return vspeed == 1; }

    ControlType typeofctrl = ControlType::Human;
    int playernumber = 0;
    bool Paused = false;
    bool abilitylocked = false;
    bool isBoss = false;
    bool isBaby = false;
    float specScale = 0;  ///< size factor of ability objects; 0 leaves them as they are
    List<Ref<CreatureController>> myBabies;
    List<AnimationSet> animlist;
    Ref<Body> rb;
    Ref<Animator> myanim;
    Ref<Sprite> mysprite;
    Ref<SoundSource> asource;

private:
    void fastfall();
    Routine gothroughplatform(Ref<Collider> platform);
    Routine ultimateCD();

    Creature kind;
    int prevhspeed = 0;  ///< the last side that the stick was shaken to
    Ref<Object> lastPassThroughplatformignored;
};

}  // namespace game
