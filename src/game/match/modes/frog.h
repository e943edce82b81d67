#pragma once

#include "game/shared/prelude.h"

namespace game {

class enemyscript;

/// The frog of Capture the Frog: it hops about, flees from fighters, and rides on the one that catches it.
class frogScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin(const Contact& contact) override { onCollisionStay(contact); }
    void onCollisionStay(const Contact& contact) override;
    void onCollisionEnd(const Contact& /*contact*/) override { setGrounded(false); }

    void startup(const Bounds& newStage);
    /// It sits on `seat` and faces as `carrier` does.
    void setcaught(bool iscaught, Ref<Object> seat = {}, Ref<Object> carrier = {}, int slot = noSlot,
                   int team = noTeam);
    bool getIsCaught() const;
    int getOwnerPplayer() const { return ownerPplayer; }
    int getOwnerPteam() const { return ownerPteam; }

private:
    static constexpr float walkspeed = 5;
    static constexpr float jumpspeed = 15;

    void setGrounded(bool isit);
    void setColliding(bool isit);
    Routine startupDelay();
    Routine idlehop();
    Routine goDownDelay();
    Routine bugPreventCheckStuck();

    Ref<enemyscript> myenemy;
    Image sprite1;  ///< sitting
    Image sprite2;  ///< leaping
    Ref<Collider> coll1;
    Ref<Collider> coll2;

    Bounds stage;
    Vec2 ogpos{0, 0};
    bool grounded = false;
    Ref<Object> ownerplayer;
    Ref<Object> ownerScaleToCheck;
    int ownerPplayer = noSlot;
    int ownerPteam = noTeam;
};

}  // namespace game
