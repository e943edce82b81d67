#pragma once

#include "game/creatures/creature_controller.h"

namespace game {

class setIceWebScript;

/// Arachne: a jump and then a web to swing from, the Icicle Fang and the Frost Web. In her Ultra State the fang has
/// no cooldown.
class spiderCTRL final : public CreatureController {
public:
    spiderCTRL();
    void describe(Fields& fields) override;
    void onCreate() override;

    void setquicksand(bool isit) override { inquicksand = isit; }
    void die() override;

    // Jumping and swinging: arachne.cpp, arachne_swing.cpp

    /// Without a jump left she throws a web the way the stick points.
    void jump();
    bool getCanJump() const override { return canmove || webbed; }
    bool getCanHop() const { return canjump || webjump; }
    /// Lets go of the web.
    void cancelWeb() { webbed = false; }
    void setWebGrounded(bool latched) { webgrounded = latched; }
    /// Her own position without a web.
    Vec2 getWebPos() const;

    bool throwingWeb = false;
    bool webbed = false;  ///< hanging

    // The Icicle Fang: arachne_fang.cpp

    /// Charges for as long as the attack is held, then strikes.
    Routine chargedash();
    void dodash();
    float getEstimatedAtk1Dist() const { return dashcharge + 3; }

    bool chargingDash = false;
    bool cantdash = false;

    // The Frost Web: arachne.cpp

    void startIceThread();
    void stopIceThread();
    /// Her own position without a thread.
    Vec2 getIceThreadEdge() const;

    Ref<setIceWebScript> currenticeweb;
    bool growingicethread = false;

private:
    // arachne.cpp
    void upkeep() override;
    void readButtons() override;
    void move() override;
    Ref<setIceWebScript> spinWeb(Template source);
    Routine threadingIce();
    Routine iceWebDelay();

    Template preiceweb;
    Sound jumpsound;
    Sound icewebsound;
    bool canjump = false;
    bool webjump = false;  ///< one more jump, for having let go of a web
    bool inquicksand = false;
    bool canticeweb = false;

    // arachne_swing.cpp
    void throwWeb();
    void cancelWebThrow();
    void latch();
    void hang();
    void climb();
    void tieToWeb();
    void stopWeb();
    Routine firstwebphase();

    Template presetweb;
    Material material1;
    Material material2;  ///< while she hangs
    Sound webShotSound;
    Sound webHitSound;
    Ref<SpringJoint> myjoint;
    Ref<setIceWebScript> myweb;
    bool webgrounded = false;  ///< the thrown web has caught hold

    // arachne_fang.cpp
    Vec2 lungeVelocity() const;
    void stopAtk1();
    Routine icicleRotate(Vec2 lunge);
    Routine turnSprite(float degreesPerTick, int ticks);
    Routine dashend();
    Routine dashdelay();

    Ref<Object> myfang;  ///< her mouth
    Template preicicle;
    Template prechargeparticle;
    Sound dashsound;
    Sound powerchargeSound;
    Ref<Object> myicicle;
    float dashcharge = 1;
};

}  // namespace game
