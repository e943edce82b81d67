#pragma once

#include "game/creatures/creature_controller.h"

namespace game {

/// The Phoenix's tail feather in each of the players' colours.
class PhoenixTailSpriteListScript final : public Component {
public:
    void describe(Fields& fields) override;
    Image getsprite(int colorNumber) const { return spriteslist[colorNumber]; }

private:
    Array<Image, darkColorNumber> spriteslist{};  ///< by colour number, so the first entry is empty
};

/// The Phoenix: endless wing beats, a steerable Flame Breath, and an egg to heal in.
class phoenixCTRL final : public CreatureController {
public:
    // Flight and looks: phoenix.cpp

    phoenixCTRL();
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void setACTRL(int colorNumber) override;
    void changeSpriteVisualsPos(Pose pose) override;
    bool getCanJump() const override { return canmove || canHop(); }
    /// A wing beat, or a hop in the egg.
    void fly();

    // Flame Breath: phoenix_breath.cpp

    /// A person ends it with a second press, any other driver by clearing `AIpressatk1`.
    Routine breathefire();

    float flameangle = 0;          ///< degrees: 0 is up, -90 right
    float flamevelocitybonus = 0;  ///< speed factor of new flames, from 1 to 3 over a breath
    bool fbCD = false;

    // Egg Heal: phoenix_egg.cpp

    Routine inegg();
    void stopegg();
    void takeeggdmg(float dmg);
    /// The magic lasts until the next heal.
    bool getIsHealPossible() const;

    bool cantegg = false;

private:
    void readButtons() override;
    void move() override;
    void onUltraStart() override { fbCD = false; }
    void onUltraEnd() override;
    bool canHop() const { return mystate == FighterState::Ability && grounded; }
    Routine specialSpriteVisualsco1();

    float stickAngle() const;
    void emitFlame();
    void finishBreath();
    Routine movefire();
    Routine movefire2();
    Routine checkFireBreathStop();
    Routine maxfiredelay();
    Routine fireballcooldown(float seconds);
    Routine fbCDanimation();

    void burstShell();
    Routine eggheal();
    Routine eggdelay();
    Routine eggdmgdelayco();

    Ref<Object> mouthpos;
    Ref<Object> myhairspot;
    Ref<Object> mytailspot;
    Ref<PhoenixTailSpriteListScript> mytailspritelist;
    Template prefireball;
    Template prechargeparticle;
    Template preeggpieceFX;
    Sound flysound;
    Sound firesound;
    Sound sfxegg;
    Sound sfxhatch;
    Sound sfxhop;
    Sound sfxeggcrack;
    Sound sfxeggbreak;
    Sound sfxbounce;

    List<Ref<Sprite>> hairSprites;
    List<Ref<Sprite>> tailSprites;
    int mycolor = 1;  ///< colour number of the tail and the shell
    bool dontStopFireBreath = false;
    bool egged = false;
    bool eggdmgdelay = false;
    float eggHP = 0;
    int eggHealcount = 0;  ///< egg ticks since the last heal
};

}  // namespace game
