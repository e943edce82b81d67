#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class collCryAppearScript;
class ComputerPlayer;
class frogScript;
class itemCarryScript;
class pselectScript;
enum class PickupType;

/// A slot's bars on the heads-up display. Babies and display figures have none.
struct FighterBars {
    Ref<Slider> myhpslider;
    Ref<Slider> mympslider;
    Ref<Slider> myultslider;
    Ref<Picture> myultcolor;
};

/// The pictures that spiral up a fighter when a gauge rises.
enum class PopKind { Health, Magic, UltraPoint };

/// The director's status icons, by their place in its list.
enum class StatusIcon { Stunned, Frozen, Slowed = 3 };

/// The fighter: the body, state and gauges of every creature figure. Its `CreatureController` drives it.
/// Each group below has a source file of its own.
class playerscript final : public Component, public Healable {
public:
    static constexpr float maxMANA = 100;

    // Identity and set-up: fighter.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void startup(int pnum, int pteam, Color pcolor, GameMode themode, const FighterBars& newBars = {});
    void setpvalues(int pnum, int pteam, Color pcolor) { startup(pnum, pteam, pcolor, GameMode::Deathmatch); }
    void setDisplayOnly(Ref<pselectScript> thepselect);
    void settypeofctrl(ControlType newtype, int newdiff);
    void setpufxObj(Template newpufx) { pufx = newpufx; }
    void setPSELECTboss(bool isit) { isPSELECTboss = isit; }
    /// A baby answers its parent's slot, so that what it earns is booked there.
    int Getpnumber() const { return isBaby ? babyParentNum : playernumber; }
    int getteam() const { return myteam; }
    Color getpcolor() const { return playerColor; }
    Creature getcreaturetype() const { return creaturetype; }
    Ref<GMscript> getGM() const { return theGMscript; }

    int playernumber = 1;  ///< the slot; for a baby 100 + 10 x its parent's slot + its index
    int myteam = 0;
    Color playerColor = Color::clear;
    Creature creaturetype = Creature::Dragon;
    ControlType typeofctrl = ControlType::Human;
    int AI_diff = 0;  ///< computer level, 0 to 5
    GameMode thegamemode = GameMode::Deathmatch;
    bool isDisplayOnly = false;
    bool isPSELECTboss = false;
    bool spawned = false;
    Ref<GMscript> theGMscript;
    Ref<CreatureController> controller;  ///< set at creation; `controller.as<dragonCTRL>()` gives the creature's own
    Ref<ComputerPlayer> ai;
    Ref<Body> rb;
    Ref<CircleCollider> coll1;  ///< the body
    Ref<Collider> coll3;        ///< the feet
    Ref<Sprite> mysprite;
    Ref<Animator> anim;
    Ref<SoundSource> asource;
    Ref<Object> frogspot;  ///< where a carried frog and the wings sit
    Ref<Object> mouthPos;
    LayerMask obstaclesLayerMask;  ///< what blocks sight and paths

    // Movement, states and contacts: fighter_movement.cpp, fighter_states.cpp

    void onFrame() override;
    void onCollisionBegin(const Contact& contact) override;
    void onCollisionStay(const Contact& contact) override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;
    FighterState Getstate() const { return mystate; }
    bool isDead() const { return mystate == FighterState::Dead; }
    void setstate(FighterState newstate);
    void setAnim(Pose newanim);
    void setlockstate(bool isit) { lockstate = isit; }
    bool Getcanmove() const { return canmove; }
    void Setcanmove(bool cm) { canmove = cm; }
    /// These add to the impulse that the next update applies; a tenth of the horizontal one counts.
    static constexpr float horizontalSpeedsPerImpulse = 10;
    void Setnewsx(float newx) { newspeedx += newx; }
    void Setnewsy(float newy) { newspeedy += newy; }
    void resetyvelocity();
    void stopvelocity();
    float getxvelocity() const;
    float getslowfactor() const { return slowfactor; }
    int Getdirection() const { return mydirection; }
    int Getfacing() const { return facing; }
    void setDirection(int newdir);
    void flip();
    void SetFreezeDir(bool frozen) { freezedirection = frozen; }
    void SetPermFreezeDir(bool frozen) { permfreezedirection = freezedirection = frozen; }
    bool getGrounded() const { return grounded; }
    void setgrounded(bool newgr);
    void setSloped(bool newsl) { sloped = newsl; }
    int getFallForce() const { return fallforce; }
    void SetGravity(float newg);
    void resetgravity();
    void resetgravity2();
    void setCustomGravity(float gmodifier);
    void changePlanetAttracted(bool isit, float newplanetgravity, Ref<Object> newplanet);
    /// Answers whether the fighter has finished spawning.
    bool waterdive(bool isit);
    void changeWDynamic(float newd) { waterdynamic = newd; }
    bool getIsWaterslow() const { return waterslow; }
    void setquicksand(bool isit, bool isDrift = false);
    bool getquicksand() const { return inQuicksand; }
    void setMaterial(bool bouncy);
    void IgnoreColl(Ref<Collider> newcoll) { toggleCollIgnore(true, newcoll); }
    void toggleCollIgnore(bool isit, Ref<Collider> newcoll);
    Routine temporaryIgnoreCollisionCo(Ref<Collider> tempcoll);
    Vec2 getColliderBounds(BoundsCorner corner) const;
    Vec2 getSpriteBounds(BoundsCorner corner) const;

    FighterState mystate = FighterState::Idle;
    float newspeedx = 0;
    float newspeedy = 0;
    int mydirection = 0;
    int facing = 1;
    bool freezedirection = false;
    bool permfreezedirection = false;
    bool canmove = false;
    bool lockstate = false;  ///< idle, walk and fall are not derived from the motion
    bool grounded = false;
    bool sloped = false;
    int fallforce = 0;  ///< frames spent falling
    float slowfactor = 1;
    bool waterslow = false;
    float waterdynamic = 0.7f;
    bool inQuicksand = false;
    bool inSandDrift = false;  ///< the quicksand is a drift that hangs above the stage, not the pit
    bool planetAttracted = false;

    // Damage and death: fighter_damage.cpp, fighter_death.cpp, fighter_poop.cpp

    /// `kbdir` +1 pushes to the right; `attackingplayer` may be `noSlot`.
    void hurt(float dmg, int kbdir, bool isstun, int attackingplayer);
    void die();
    void spawnhurtstars(float dmg, int lasthitdir, Vec2 lasthitpos);
    void playhurtsound();
    /// The runner gives the Butt Unicorn a sound of its own.
    void setHurtSound(Sound sound) { hurtsound = sound; }
    void setCorpsecolliders();
    void hitByPoop(float hitSize, Ref<Object> thePoop, Color poopStainColor);
    void splatterCo(Ref<Object> theSplatter);
    float getpoopLevel() const { return poopLevel; }

    bool takeNoDamage = false;
    float poopLevel = 0;

    // Knock-back, stun, freeze and drag: fighter_stun.cpp

    void getknockedback(int kbdir);
    void knockback2(float kbstr, float kbdur, float kbdir);
    void SetStun(bool stunned, bool thruwalls, Ref<Object> dragger, float newdragspeed, int dragtime, int wiggles);
    /// A short plain stun.
    void getStunned() { SetStun(true, false, {}, 0, 0, 0); }
    /// Only the stunned state, with no timer to end it.
    void GetStunned();
    void SetUnstunned();
    void FreezeStun(Color stuncolor, int wiggles);
    /// One press towards getting free; direction 0 leans to a random side.
    void wiggle(int direction);
    bool getMustWiggle() const { return wiggling > 0; }
    Ref<Object> getDragger() const { return mydragger; }
    bool isdragged() const { return beingDragged; }
    /// A damaging dragger keeps its hold when the fighter is hurt.
    void setDamageDragger(bool isit) { damageDragger = isit; }
    /// The dragger is removed when the hold ends.
    void setDestroyDragger(bool isit) { destroyDragger = isit; }
    void setCollidersEnabled(bool isit);
    void ninetailsatk2(bool isit) { ninetailed = isit; }
    void phoenixatk2(bool isit) { egged = isit; }
    void setBounceSound(Sound sound) { bounceSound = sound; }

    Ref<Object> mydragger;
    bool beingDragged = false;
    int wiggling = 0;
    bool ninetailed = false;  ///< in the Counter Trick's stance
    bool egged = false;
    Sound bounceSound;

    // Invincibility, slows and status icons: fighter_status.cpp

    /// 0 seconds means one.
    void beinvincible(float seconds);
    /// Adds or takes away one reason to be invincible.
    void toggleinvincible(bool on);
    void cancelInvincibility();
    bool GetInvincible() const { return invincible; }
    void setSlow(float intensity, float duration);
    void stopSlow();
    void setTimeSlow(bool on);
    void startBossSlow(bool on);
    /// Hides the slowed icon for good; the slows themselves still act.
    void activateBlockSlows(bool on);
    void fireFX();

    bool invincible = false;

    // Gauges and pick-ups: fighter_gauges.cpp, fighter_pickups.cpp

    void changeHP(float delta);
    void setHP(float value);
    void setMaxHP(float value);
    float getHP() const { return myHP; }
    void heal(float amount) override;
    void changeMANA(float delta);
    float getMana() const { return myMANA; }
    void healmana(float amount);
    void changeULT(int points);
    void stopUlting();
    void powerUp();
    void doCollision(Ref<Object> other);

    FighterBars bars;
    float myHP = 0;
    float maxHP = 5;
    float myMANA = 0;
    int upgcryscount = 0;  ///< Ultra points
    bool isulting = false;
    bool abilitylocked = false;
    Template pufx;
    Sound powerupsound;
    Sound upgcryssound;
    Ref<Object> lastpickup;  ///< not handled again until another pick-up has been touched

    // Carried items and power-ups: items/fighter_items.cpp

    void throwItem();
    int getItemCarried() const { return itemcarried; }
    void getShield();
    void unicornGetWings();
    void loseWings();
    bool getHasWings() const { return static_cast<bool>(mywings); }
    void setWingsPos(bool airborne);
    void changeWingsAnim(WingPose pose);
    void setFiringPupRay(bool firing) { firingPupRay = firing; }
    void losePupRay();
    void setSpeedBoost(Ref<Collider> rainbowColl);
    void loseFrog();

    int itemcarried = noItem;
    Ref<itemCarryScript> myitem;
    Ref<Object> myshield;
    Ref<Object> mywings;
    Ref<Animator> wingAnim;
    Template preboostFX;
    Ref<Object> myBoostFX;
    bool iswinged = false;
    bool firingPupRay = false;
    bool speedBoosting = false;
    bool isfrogged = false;
    bool cantpickupfrog = false;
    Ref<frogScript> myfrog;
    Sound throwsound;
    Sound itemgetsound;
    Sound boostsound;

    // Bounces, tints and drawing order: fighter_sprite.cpp

    void bounceSprite(Bounce bounceType);
    void bounceBlock(bool blocking);
    void spriteBounceChangeMaxValue(float newmv);
    void resetSpriteBounceMaxValue();
    /// Lifts an ability object into a display figure's band of drawing orders.
    void changeObjectSortingOrder(Ref<Object> theObj);
    void changeSpriteColors(Color newcol);
    void bankSpriteColors();
    void resetSpriteColors();
    Image getPSprite() const;

    // What the modes add: fighter_modes.cpp

    void setPaused(bool isit);
    void setCTRLenabled(bool isit);
    void setIsBoss(bool isit, float thebossScale);
    void setBossSpriteLayer(bool appearing);
    void setChimera(Creature type2);
    void setChimeraSecondPlayer(Ref<playerscript> newplayer) { playerscript2 = newplayer; }
    void setChimeraAsSecond();
    void goDownWithPartner();
    /// The animator of the mask that cuts this half; it is given every pose of the fighter.
    void setChimeraMask(Ref<Animator> newMaskAnim);
    void setColliders(Ref<CircleCollider> body, Ref<Collider> feet);
    void destroyGenericColliders();
    void setRB(Ref<Body> newrb) { rb = newrb; }
    void setRaceFinishLine(Ref<Object> newline) { raceFinishLine = newline; }
    void setFinishedRace() { finishedRace = true; }
    void setColorTrailObj(Ref<Object> newTrail) { myColorTrail = newTrail; }
    /// The runner's hero rides inside a blob, which then moves it.
    void setBlob(bool activating, Ref<Object> newBlob);

    bool isBoss = false;
    float bossScale = 0;
    Creature creaturetype2 = Creature::None;  ///< the other half of a merged pair
    Ref<playerscript> playerscript2;
    Ref<Object> raceFinishLine;
    bool finishedRace = false;
    Ref<Object> myColorTrail;

    // Babies and prisons: fighter_baby.cpp

    void setIsBaby(bool isit);
    void setBabyParent(int newnum, Ref<Object> newobj);
    bool getIsBaby() const { return isBaby; }
    bool getBabyIsFleeing() const { return babyIsFleeing; }
    bool getBabyIsUnavailable() const { return babyIsFleeing || babyEmprisoned; }
    void AIbabyStartFleeing(Vec2 newfearsource);
    void babyFeelSafe();
    void babySpawnEmote(int emoteType);
    Routine parentProximityCalming();
    void setInPrison();
    void breakFreeFromPrison();
    void babyBreakFree();

    bool isBaby = false;
    int babyParentNum = 0;
    Ref<Object> babyParentObj;
    bool babyEmprisoned = false;  ///< also an exhausted co-op player
    bool babyIsFleeing = false;
    Vec2 babyFearSource{0, 0};

private:
    static constexpr float basicSpriteBounceValue = 0.4f;

    // fighter.cpp
    void setUpGauges();
    void joinMatch();
    Routine initialStateUnlock();
    Routine spawnedBoolDelay();

    // fighter_movement.cpp
    Vec2 takePendingSpeed();
    void applySpeed(Vec2 speed);
    void fallTowardsPlanet();
    void countFallingFrames();
    void followDragger();
    /// The product of the slows that also thin out gravity.
    float lastingSlows(bool withTimeSlow = true) const;
    void scaleVelocity(float factor) { rb->setVelocity(rb->velocity() * factor); }
    Routine matchstartgravitydelay();
    Routine fallforcedelay();

    Material ogMaterial;
    Material bouncyMaterial;
    float oggravity = 1;
    float gravityfactor = 1;
    Ref<Object> myplanet;
    float myplanetgravity = 0;
    float currentplanetgravity = 0;

    // fighter_states.cpp
    void deriveState(float speedy);
    void standSpriteUpright();
    void showImpact(Vec2 contactPoint);

    bool animdelay = false;  ///< the hurt pose is being held

    // fighter_damage.cpp, fighter_death.cpp, fighter_poop.cpp
    void hurtRunnerHero(int attackingplayer);
    void bookHit(float dmg, int attackingplayer);
    void dropEggs();
    void dieOfHit(int hitDirection, int attackingplayer);
    void reelFromHit(float dmg, Vec2 hitPosition);
    void holdHurtPose();
    void playHurtSoundAtRandomPitch();
    void spawnImpactBurst();
    Routine hurtanimdelay();
    Routine rdmPitchResetCo();
    void dropBelongings();
    void leaveScoutZones();
    void leaveBlobBehind();
    void becomeRagdoll();
    Routine splatterSlideCo(Ref<Object> theSplatter);
    Routine poopThresholdDelay();
    Routine hpSliderPoopColor();

    Template predmgstars;
    Template prewhamFX;
    Sound hurtsound;
    float ogPitch = 1;
    float maxPoopThreshold = 0;  ///< 0 until the match has settled it

    // fighter_stun.cpp
    void beginTumble(float impulse, int direction);
    void endTumble();
    void playKnockbackSound(Sound sound);
    void lowerWiggleCount();
    void releaseDragger();
    Routine corKB1delay();
    Routine corKBdelay(float kbdur);
    Routine startrotation(int rotdir);
    Routine kbsounddelayco();
    Routine tempstun();
    Routine dragdelay(int dragCD);
    Routine autoUnfreezeCo();
    Routine bossStunMercyDelay();
    Routine cowiggle();

    float kbStrength = 40;
    bool extkb = false;  ///< a knock-back is running
    bool kbSoundDelay = false;
    float dragspeed = 5;  ///< units a frame
    bool damageDragger = false;
    bool destroyDragger = false;
    bool bossStunMercy = false;  ///< a boss was stunned a moment ago
    Sound knockbackSound;
    Sound freezesound;

    // fighter_status.cpp
    void showinvflash(bool opaque);
    Ref<Object> spawnStatusIcon(StatusIcon icon);
    void showStunIcon(StatusIcon icon);
    void removeStunIcon();
    /// A request to remove it is refused while a lasting slow remains.
    void showSlowIcon(bool show);
    void setSlowIconVisible(bool visible);
    Routine coinvincible(float seconds);
    Routine invflash();
    Routine tempslowCo(float slowIntensity, float slowDuration);
    Routine timeslowfailsafe();

    int invincfactors = 0;
    bool timeslow = false;
    bool bossSlow = false;
    float tempslowdynamic = 0;  ///< speed factor of the temporary slow; 0 is none
    bool blockSlows = false;
    Ref<Object> fxiconstunned;
    Ref<Object> fxiconsslowed;

    // fighter_gauges.cpp, fighter_pickups.cpp
    void enterUltraState();
    void startPUanim(PopKind kind, int count);
    Routine spawnpufx(PopKind kind, int count);
    Routine regenmana();
    Routine ultcameffect();
    Routine flashultbar();
    void applyPickup(Ref<collCryAppearScript> pickup);
    void collectEgg(Ref<Object> egg);
    Routine eggpickupdelay();

    int maxupgcrys = 3;  ///< Ultra points that fill the gauge
    bool ultlocked = false;
    bool cantpickupeggs = false;
    Template preultsparks;
    Ref<Object> myultsparks;
    Sound ultsound;
    Sound healsound;

    // items/fighter_items.cpp
    void applyItemPickup(PickupType type);
    void takeItem(int item, Sound sound);
    void raceBoost();
    void catchFrog(Ref<frogScript> frog);
    Routine shieldco();
    Routine wingsdelay();
    Routine wingsflash();
    Routine speedboostco();
    Routine stopBoostDelay(Ref<Collider> rainbowColl);
    Routine frogdelay();

    // fighter_sprite.cpp
    Routine spriteBounceCo(Bounce bounceType);
    Routine spriteBounceCheckState();
    Routine walkBounceCo();
    Routine bankColorsCo();
    Routine changeDisplaySortingOrder();

    List<Ref<Sprite>> Spritechildren;
    List<Color> bankedColors;
    bool changedSpriteColors = false;
    float spriteBounceMaxValue = basicSpriteBounceValue;
    bool bounceBlocked = false;

    // fighter_modes.cpp
    /// Its own controller; of a merged pair's two, the one whose creature comes first.
    Ref<CreatureController> leadController() const;

    struct SpriteLayering {
        Ref<Sprite> sprite;
        int order;
        Masking masking;
    };
    List<SpriteLayering> layeringBeforeEntrance;
    bool inCutscene = false;  ///< the boss's entrance is playing
    bool isChimera2 = false;
    Ref<CreatureController> secondController;
    Ref<Animator> chimeraMaskAnim;
    bool isBlob = false;
    Ref<Object> theBlob;

    // fighter_baby.cpp
    void enterPrison();
    void leavePrison();
    Routine babyGravityZeroDelay();
    Routine babyEmoteRefresh();

    Ref<Object> babyEmote;
};

}  // namespace game
