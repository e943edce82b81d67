#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

// The old plant arena: a gate that wakes a giant plant once every fighter is inside, the plant with its one root,
// vines that carry fighters to its mouth, bulb turrets and their shots, nests with scouts, and hidden areas.
// Nothing in the runner uses it; it is a scene of its own. Every timer here counts frames, not seconds, and stands
// still while the game is paused.
//
// Who builds what: the gate, the plant, the root, the nests and the hidden areas live in plant.cpp, root.cpp,
// nest.cpp and hidden_area.cpp; the vines in vines.cpp/vines.h; the bulbs and their shots in bulbs.cpp/bulbs.h.

namespace game {

class camerascript;
class rootScript;

/// Picks a random fighter among those the match camera follows, as the vines and the bulbs do. The list is read
/// again only when the camera's count changes; with nobody followed the last choice stays, which may be empty.
struct FollowedPlayerPick {
    Ref<camerascript> mycam;
    int numplayers = -1;
    List<Ref<Object>> playersarray;
    int rdmplayer = 0;
    int rdmchk = 0;
    Ref<Object> mytarg;

    /// The chosen fighter, or an empty handle if there never was one.
    Ref<Object> choose();
};

/// Whether a frame counter of the arena moves on this frame: not while the game is paused or frozen.
inline bool arenaClockRuns() { return timeScale() > 0; }

/// A piece of the arena that counts damage in whole points. A hit from its hit receiver hurts it by the hit's
/// damage rounded, and by at least one point if it hurts at all.
struct WholePointHurtable : Hurtable {
    virtual void hurt(int dmg) = 0;
    void hurt(const Hit& hit) final;
};

/// Sets the body's velocity toward the goal at that speed, but no further than the goal in one step, so that what
/// has arrived rests there instead of shaking about it. The sap balls and the vines steer so.
void headFor(Body& body, Vec2 from, Vec2 goal, float speed);

/// The way into the plant's arena. Once as many fighters are inside its area as the match has, the gate slams shut
/// behind them and the plant wakes.
class bossgateScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    /// Contacts of fighters' colliders inside the area: a fighter with two colliders in it counts twice.
    int getplayersinzone() const { return playersinzone; }

private:
    /// The gate lands this far left of the area's own position.
    static constexpr float gateOffset = 9;

    void closeGate();

    Ref<Object> mygate;
    Ref<GMscript> theGM;  ///< the match's director when left out
    Ref<Object> myboss;
    Ref<Sprite> mysprite;  ///< the open gate's picture; the area's own or its first child's when left out
    Sound closesound;
    Template prewakefx;  ///< thrown up around the plant as it wakes
    int playersinzone = 0;
};

/// The plant boss. Asleep (hidden) until the gate wakes it; then it grows bulbs on seven spots, sends its root in
/// once and swallows fighters who touch it. Hits make it squash, and enough of them make it spit its catch out.
class bossplantScript final : public Component, public WholePointHurtable {
public:
    static constexpr int spotCount = 7;
    static constexpr int swallowSlots = 8;
    /// Spots below this grow sap bulbs, the others spore bulbs.
    static constexpr int sapSpots = 2;

    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    /// Whether the fighter sits in one of the eight swallow slots.
    bool checkswallowed(Ref<Object> player) const;
    /// Drags every swallowed fighter to the spit location and empties the slots.
    void spitout();
    /// Squashes, and counts toward spitting the swallowed out.
    void hurt(int dmg) override;
    /// A blow to the root: one health point, and the root comes back later.
    void bossdmg();
    void getdead() {}

    int health() const { return myHP; }
    int getspitHP() const { return spitHP; }
    /// The bulb growing on that spot, or empty.
    Ref<Object> bulbAt(int spot) const { return bulblist[spot]; }
    /// Frames until the next bulb, and until the root comes (0 once it has come).
    int getbulbspawnCD() const { return bulbspawnCD; }
    int getrootspawnCD() const { return rootspawnCD; }

private:
    void growBulb();
    void sendRoot();
    void squish();
    /// The fighters that the match camera follows now, at least one, so that the bulbs never come faster than for
    /// eight and never divide by nobody.
    int followedCount() const;

    // Bulbs
    Template sapbulb;
    Template sporebulb;
    Array<Ref<Object>, spotCount> spawnloclist{};
    Array<Ref<Object>, spotCount> bulblist{};
    Array<int, spotCount> templist{};
    int myrdm = 0;
    int bulbspawnCD = 0;
    int maxbulbspawnCD = 600;

    // The root
    Ref<rootScript> myroot;
    int rootspawnCD = 0;
    int maxrootspawnCD = 200;
    int rdmspwn = 0;
    float rdmloc = 0;

    Ref<camerascript> mycam;  ///< the match camera, found when left out

    // Swallowing
    Array<Ref<Object>, swallowSlots> swallowedlist{};
    float insideyoffset = 3;
    int spitHP = 0;
    int maxspitHP = 5;
    Ref<Object> myspitloc;
    float spitspeed = 20;
    int spitdragtime = 30;  ///< seconds that a spat fighter is held, unless a hit frees it

    int myHP = 0;
    int maxHP = 15;

    // The squash of a hit
    int squishCD = 0;
    int maxsquishCD = 20;
    float squishcoeff = 0.02f;
    float squishcount = 0;
    Vec2 theScale{1, 1};
    float ogscalex = 1;
    float ogscaley = 1;

    Ref<SoundSource> asource;
    Sound swallowsound;
    Sound spitsound;
    Sound hurtsound;
    Ref<Sprite> mysprite;
    Color col = Color::white;
};

}  // namespace game
