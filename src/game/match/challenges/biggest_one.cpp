// The Biggest One: every Unicorn holds up its beam, and the longest scores.

#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/breakable.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/modes/objectives.h"
#include "game/shared/match_settings.h"

namespace game {
namespace {

/// A Cube Chicken: it flaps from wall to wall and gets in the beams' way.
class cockBlockScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("preFeather", preFeather);
        fields.optional("maxspeed", maxspeed);
    }

    void onFirstFrame() override {
        // The drawing starts out heading left with currentDirection at -1, so half of the birds
        // turn to the right here.
        if (randomInt(0, 2) == 1) flip();
        start(&cockBlockScript::checkHeight);
        start(&cockBlockScript::flightMovement);
    }

    void onCollisionBegin(const Contact& contact) override {
        // The pair stops colliding from here on, so a flock neither jams together nor sheds
        // feathers on every touch between its members.
        if (contact.object->hasTag("cockBlock")) return ignoreContacts(contact.own, contact.collider);
        for (int feather = 0; feather < 3; ++feather) spawnFeather();
        // Whatever is on the ground layer turns the bird, not walls alone. The mirror and the sign
        // of currentDirection change together in flip, which keeps the drawing in line with the
        // push.
        if (contact.object->layer() == Layer::Ground) flip();
    }
    void onCollisionStay(const Contact& /*contact*/) override { spawnFeather(); }

    float maxspeed = 1;

private:
    void flip() {
        currentDirection = -currentDirection;
        object()->mirror();
    }

    Routine flightMovement() {
        // The impulse is repeated every tick, so maxspeed sets how hard the bird is pushed. At
        // maxspeed 4 and direction -1 that is -0.2 per tick. After a flip the new pushes must
        // first use up the old speed.
        for (const Ref<Body> rb = get<Body>();;) {
            rb->addImpulse({maxspeed / 20 * currentDirection, 0});
            co_await wait(tick);
        }
    }

    Routine checkHeight() {
        // The height is taken once, when the routine first runs, so the bird holds the level at
        // which it appeared. It flaps whenever it has sunk to that level, and the half second of
        // waiting keeps it from flapping again before the first flap has lifted it.
        for (const float height = position().y;;) {
            if (position().y <= height) {
                get<Body>()->addImpulse({0, 3 * maxspeed});
                co_await wait(0.5f);
            }
            co_await nextFrame();
        }
    }

    void spawnFeather() const {
        const Ref<Body> feather = spawn<Body>(preFeather, position());
        feather->addImpulse({randomInt(1, 4) * (randomInt(0, 2) == 0 ? -1 : 1), randomInt(1, 4)});
        feather->destroyObjectAfter(2);
    }

    Template preFeather;
    float currentDirection = -1;
};

/// The challenge's manager: it keeps the sky full of chickens and measures the beams.
class CHALLhornMeasureManScript final : public Challenge {
public:
    void describe(Fields& fields) override {
        REQUIRED_FIELDS(fields, preCocKBlock, preBlueBalls, preSparkle, preFireworksFX, powerupSound);
    }

    void onCreate() override { settings().camMovement = true; }

    void onMatchSetUp() override {
        director = GMscript::mainInstance();
        // Whole-number division: difficulty 5 gives two blockers, at heights 10 and 8, while
        // difficulties 0 and 1 give none.
        for (int blocker = 0; blocker < settings().difflvl / 2; ++blocker)
            spawn(preCocKBlock, {randomInt(-20, 20), 10 - 2 * blocker});
    }

    void onMatchStart() override {
        // Slots without a Unicorn keep a null entry, which both the scoring and the callbacks
        // below have to check for. The beams are collected before the routines that read them are
        // started.
        for (const int slot : GMscript::usedSlots())
            if (const Ref<Object> fighter = director->getPlayer(slot); fighter && fighter->has<UnicornCTRL>())
                listOfRays[slot] = fighter->get<UnicornCTRL>()->startHornMeasurement();
        start(&CHALLhornMeasureManScript::blueBallsCo);
        start(&CHALLhornMeasureManScript::hornPoints);
        director->get<Objectives>()->start(
            &Objectives::markLeader, preFireworksFX,
            Objectives::Contest{[this] { return biggestOneIndex; },
                                [this](int slot) { return listOfRays[slot] ? listOfRays[slot]->child(0) : nullptr; },
                                [this](Ref<Object> tip) { spawnSparkle(tip); }});
    }

private:
    void spawnSparkle(Ref<Object> tip) const {
        director->playSound(powerupSound);
        spawn<followTargetScript>(preSparkle, tip->position())->settarget(tip);
    }

    /// The points come faster and faster.
    Routine hornPoints() {
        constexpr float quickeningPerSecond = 0.01f;
        // The wait shrinks by a hundredth of a second for each full second played. After 30.5
        // seconds it is 1 - 0.01 * 31 = 0.69 seconds.
        for (const float began = gameTime(); director->matchon;) {
            // A beam's length is its vertical scale, and a slot without a beam counts as -1. The
            // result is kept in a field because the contest callbacks given to Objectives read the
            // leader from there.
            biggestOneIndex = singleHighest(GMscript::usedSlots(), 0.f, [&](int slot) {
                return listOfRays[slot] ? listOfRays[slot]->scale().y : -1;
            });
            director->modScore(biggestOneIndex, 1);
            const float pointsDelay = 1 - quickeningPerSecond * (1 + std::floor(gameTime() - began));
            co_await wait(pointsDelay);
        }
    }

    Routine blueBallsCo() {
        const int difficulty = settings().difflvl;
        // Difficulty sets both the limit and the pace: at 0 up to five chickens come one second
        // apart, at 5 up to ten come 0.2 seconds apart.
        const int maxCockBlocks = difficulty + 5;
        for (;;) {
            if (currentCockBlocks < maxCockBlocks) {
                const Ref<Object> chicken = spawn(preBlueBalls, {randomInt(-25, 25), randomInt(9, 13)});
                chicken->get<cockBlockScript>()->maxspeed = static_cast<float>(difficulty + randomInt(1, 3));
                chicken->get<hurtableObjectScript>()->setGMscript(director);
                start(&CHALLhornMeasureManScript::checkCockBlockLife, chicken);
            }
            co_await wait(1 - 0.16f * static_cast<float>(difficulty));
        }
    }

    // One of these runs for each chicken and holds its place in the count until the reference goes
    // null. It looks once a second, so a place can come free up to a second after the chicken is
    // gone.
    Routine checkCockBlockLife(Ref<Object> chicken) {
        ++currentCockBlocks;
        while (chicken) co_await wait(1);
        --currentCockBlocks;
    }

    Template preCocKBlock;  ///< a fixed blocker
    Template preBlueBalls;  ///< a chicken
    Template preSparkle;
    Template preFireworksFX;
    Sound powerupSound;

    Ref<GMscript> director;
    PerSlot<Ref<Object>> listOfRays{};
    int biggestOneIndex = noSlot;
    int currentCockBlocks = 0;
};

}  // namespace

REGISTER_COMPONENT(cockBlockScript);
REGISTER_COMPONENT(CHALLhornMeasureManScript);

}  // namespace game
