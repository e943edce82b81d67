/*
 * Moves a root through a cycle of hidden, rolling in, in place and rolling out. activateRoot
 * starts the roll inward, onFrame carries it on, and hurt alone sends it back out. Both rolls
 * count in rollinCD, so each start must set it to 0 or the roll would be cut short.
 */
#include "game/bosses/plant/root.h"

#include "game/bosses/plant/plant_arena.h"

namespace game {

REGISTER_COMPONENT(rootScript);

void rootScript::describe(Fields& fields) {
    fields.required("myboss", myboss);
    OPTIONAL_FIELDS(fields, maxrollinCD, myspeed, rotspeed);
    fields.required("mysprite", mysprite);
    OPTIONAL_FIELDS(fields, mytail, rollsound, hitsound);
}

// newdir is both the Side and an index into tailAngles, so it must be 0, 1 or 2.
void rootScript::activateRoot(int newdir) {
    mydirection = static_cast<Side>(newdir);
    mystate = State::RollingIn;
    rollinCD = 0;
    constexpr Array<float, 3> tailAngles{0, -90, 180};
    if (mytail) mytail->setLocalAngle(tailAngles[newdir]);
    if (!asource) asource = get<SoundSource>();
    if (asource && rollsound) asource->playOnce(rollsound);
}

void rootScript::onFrame() {
    if (!arenaClockRuns()) return;
    if (mystate == State::RollingIn) {
        // With maxrollinCD at 100 the hundredth frame stops without a step, so 99 steps of 0.02
        // carry it 1.98 units.
        if (++rollinCD >= maxrollinCD) {
            mystate = State::InPlace;
            return;
        }
        roll(myspeed, mydirection == Side::Left ? -rotspeed : rotspeed);
    } else if (mystate == State::RollingOut) {
        if (++rollinCD >= maxrollinCD) {
            mystate = State::Hidden;
            object()->setActive(false);
            return;
        }
        // Back the way it came, twice as fast.
        roll(-2 * myspeed, mydirection == Side::Right ? -2 * rotspeed : 2 * rotspeed);
    }
}

/// Onwards by `speed` along its own axes, toward the plant: leftwards from the right, up from below, rightwards
/// from the left.
void rootScript::roll(float speed, float turn) {
    Vec2 step{0, speed};
    if (mydirection == Side::Right) step = {-speed, 0};
    if (mydirection == Side::Left) step = {speed, 0};
    setPosition(position() + rotated(step, angle()));
    mysprite->rotate(turn);
}

// The size of the damage plays no part, and a root on its way out takes no hit, so one visit calls
// bossdmg once at most.
void rootScript::hurt(int /*dmg*/) {
    if (mystate != State::RollingIn && mystate != State::InPlace) return;
    if (asource && hitsound) asource->playOnce(hitsound);
    myboss->bossdmg();
    mystate = State::RollingOut;
    rollinCD = 0;
}

}  // namespace game
