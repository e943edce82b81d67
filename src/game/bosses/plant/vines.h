#pragma once

#include "game/bosses/plant/plant_arena.h"
#include "game/shared/messages.h"

namespace game {

class VineHeadScript;

/// One segment of a grabbing vine: its body keeps it halfway between its neighbours. The tip's goal is its rest
/// point, or whatever the vine's controller sends it to. Hits on any segment count against the vine.
class VineBodyScript final : public Component, public WholePointHurtable {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    void acquiretarget(Ref<Object> newt);
    void goback();
    float GetSpeed() const { return myspeed; }
    bool isSeeking() const { return seeking; }
    Ref<Object> goal() const { return mynext; }
    void hurt(int dmg) override;

private:
    void moveTip();
    /// Lays the stem picture from here to the previous segment.
    void stretchStem();

    Ref<Object> mynext;  ///< for the tip, its goal
    Ref<Object> myprev;
    Ref<Object> ogpos;
    bool ishead = false;
    float myspeed = 5;  ///< units a second
    bool seeking = false;
    Vec2 newpos{0, 0};
    Ref<Body> rb;
    Ref<VineHeadScript> myvinehead;
    Ref<Object> stem;          ///< drawn up its y axis, one unit long at scale 1
    float stemWidth = 1;       ///< its x scale
    float stemOverlap = 0.3f;  ///< units that it reaches past each end, so that the joints show no gaps
};

/// The controller on a vine's tip. Every 500 physics steps it sends the tip at a fighter that the camera follows;
/// the tip grabs the first fighter it touches and carries it to the drop location by the plant, where the fighter
/// is let go, stunned, to fall into the plant's mouth. Three points of damage to the vine free a held fighter.
class VineHeadScript final : public Component {
public:
    enum class Phase { Idle, Seeking, Grabbing };

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerBegin(const Contact& contact) override;
    /// A fighter that the tip already touches as it sets off is caught as well.
    void onTriggerStay(const Contact& contact) override { touchPlayer(contact.object); }
    void onTriggerEnd(const Contact& contact) override;

    Ref<Object> GetTarget();
    void dropPlayer(bool hurting);
    void hurt(int dmg);

    Phase phase() const { return grabbing ? Phase::Grabbing : seeking ? Phase::Seeking : Phase::Idle; }
    Ref<Object> getGrabbed() const { return grabbedplayer; }

private:
    void sendTipTo(Ref<Object> goal);
    void sendTipBack();
    void touchPlayer(Ref<Object> other);
    void grab(Ref<playerscript> fighter);
    /// The hold has ended some other way: the fighter has gone, died or been let go by its drag.
    bool lostHold() const;
    void play(Sound sound);
    bool isSwallowed(Ref<Object> player) const { return mybossplant && player && mybossplant->checkswallowed(player); }

    Ref<VineBodyScript> myvinehead;
    Ref<bossplantScript> mybossplant;
    Ref<Object> thedroploc;
    bool seeking = false;
    bool grabbing = false;
    bool withindzone = false;
    int seekCD = 0;  ///< physics steps until it next reaches out; a scene staggers its vines with it
    int maxseekCD = 500;
    float myspeed = 10;
    int stopHP = 0;
    int maxstopHP = 3;
    FollowedPlayerPick pick;
    Ref<Object> grabbedplayer;

    Ref<SoundSource> asource;
    Sound sfxSeek;
    Sound sfxGrab;
    Sound sfxHurt;
    Sound sfxDrop;
};

}  // namespace game
