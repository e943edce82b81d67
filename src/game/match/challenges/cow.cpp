/*
 * Runs the cows of a challenge: a manager switches off the surplus ones, and each cow swells,
 * strains, lets go and shrinks again. growAss adds to buttScaleMultiplier until the threshold,
 * then hands over to checkForPoop, squeeze and expellPoop, which drops the load and checks again.
 * A squeeze from outside enters the same path early, with the direction given through
 * setPoopVector. The expelling flag keeps growth and a second expulsion out while one is running.
 * Flight and collisions run beside this, and a fruit feeds the same multiplier.
 */
#include "game/match/challenges/cow.h"

#include "game/effects/bounce.h"
#include "game/match/camera.h"
#include "game/match/challenges/poop.h"
#include "game/match/director.h"
#include "game/player/items/block.h"
#include "game/shared/match_settings.h"

namespace game {
namespace {

/// Sends away the cows that the difficulty has no use for.
class CHALLcowsManagerScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("cows", cows); }

    void onFirstFrame() override {
        // Indexed by difficulty, which must lie between 0 and 5. At 0 one cow stays and the other
        // three are switched off; at 5 all four stay.
        constexpr Array<int, 6> cowsByDifficulty{1, 2, 2, 2, 3, 4};
        for (int cow = cowsByDifficulty[settings().difflvl]; cow < cows.count(); ++cow) cows[cow]->setActive(false);
    }

private:
    Array<Ref<Object>, 4> cows{};
};

}  // namespace

REGISTER_COMPONENT(CHALLcowsManagerScript, .firstFrame = -5);
REGISTER_COMPONENT(cowScript);

void cowScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, flying, flyForce, wingsAnim, mylayermask, mydirection);
    REQUIRED_FIELDS(fields, myButt, myanus, myHead, headSprites, mooAsource, bodyAsource, sfxbounce, sfxpoop, sfxmoos,
                    sfxWing, prepoop, prefartcloud);
}

void cowScript::onFirstFrame() {
    camerascript::currentInstance()->AddPlayer(object());
    if (mydirection == 1) object()->mirror();
    ogScale = myButt->scale();
    // The ground within four units below is remembered here, so that dropPoop can let its load
    // fall through the platform under the cow.
    myplatform = lineCast(position(), position() - Vec2{0, 4}, Layer::Ground).collider;
    start(&cowScript::growAss);
    if (flying) start(&cowScript::flyingCo);
}

void cowScript::bounce(Bounce kind) const { get<bounceFXscript>()->bounceSprite(kind); }

void cowScript::flip() {
    object()->mirror();
    mydirection = -mydirection;
    // For one second further wall contacts are ignored, or a second touch of the same wall would
    // turn the cow straight back into it. Turning towards a fruit does not wait for this.
    mayTurnAt = gameTime() + 1;
}

Routine cowScript::growAss() {
    constexpr int strainTicks = 20;
    // Growth per tick. At difficulty 2 it is 0.03, and after 24.5 seconds timeMultiplier reaches 1
    // + 0.04 * 25 = 2, which makes it 0.06.
    const float growth = 0.01f * static_cast<float>(settings().difflvl + 1);
    const float began = gameTime();
    // The random wait keeps several cows from swelling in step. It counts towards the time
    // multiplier, since the clock was read before it.
    co_await wait(randomFloat(5, 6));
    for (;;) {
        if (!expelling && buttScaleMultiplier < buttPoopThreshold) {
            // It swells faster the longer the match has run.
            const float timeMultiplier = 1 + 0.04f * (1 + std::floor(gameTime() - began));
            buttScaleMultiplier += growth * timeMultiplier;
            myButt->setScale(ogScale * buttScaleMultiplier);
        } else if (!expelling) {
            show(Face::Straining);
            // Twenty ticks of random tilting warn the players, and the next tick lets go.
            // expellPoop sets the count back to zero, so an early squeeze also restarts the
            // warning.
            if (++struggleCount <= strainTicks) {
                setAngle(static_cast<float>(randomInt(-15, 15)));
            } else {
                checkForPoop();
            }
        }
        co_await wait(tick);
    }
}

void cowScript::checkForPoop() {
    // Needed for the call at the end of expellPoop, which comes whether or not enough is left for
    // another round.
    if (buttScaleMultiplier < buttPoopThreshold) return;
    poopDirVector = {-mydirection, 1};
    squeeze(buttScaleMultiplier / 2);
}

Routine cowScript::expellPoop(float hitForce) {
    static constexpr Array<float, 7> wobble{0, 0.2f, 0.4f, 0.5f, 0.3f, 0.1f, -0.1f};
    // Of two squeezes that overlap, the later one ends here without effect.
    if (std::exchange(expelling, true)) co_return;
    if (randomInt(0, 2) == 1) {
        mooAsource->stop();
        mooAsource->playOnce(randomOf(sfxmoos));
    }
    const auto backwards = static_cast<float>(-mydirection);
    const Ref<Body> cloud = spawn<Body>(prefartcloud, myanus->position());
    cloud->addImpulse({8 * backwards, 0});
    cloud->addTorque(100 * backwards);
    cloud->destroyObjectAfter(3);

    struggleCount = 0;
    setAngle(0);
    show(Face::Straining);
    get<SoundSource>()->playOnce(sfxbounce);
    const Vec2 swollen = myButt->scale();
    for (const float squash : wobble) {
        myButt->setScale(swollen + Vec2{-squash, squash});
        co_await wait(tick);
    }
    // Must come before the multiplier is lowered, because the size of the load is read from it.
    dropPoop(hitForce);
    co_await wait(0.1f);

    // Each step closes a share of what remains, not of the whole. After the weight 0.8 about 4
    // percent of the swelling is left, and setting the scale after the loop makes it exact.
    for (float weight = 0; weight < 1; weight += 0.2f) {
        myButt->setScale(lerp(myButt->scale(), ogScale, weight));
        co_await wait(tick);
    }
    myButt->setScale(ogScale);
    // One load costs one threshold and the rest carries over. A fruit eaten at 1 makes 21, enough
    // for seven loads in a row; a squeeze at 2 ends at 0.
    buttScaleMultiplier = std::clamp(buttScaleMultiplier - buttPoopThreshold, 0.f, 100.f);
    // Cleared before checkForPoop, whose new expulsion would otherwise quit at once.
    expelling = false;
    show(Face::Calm);
    checkForPoop();
}

void cowScript::dropPoop(float hitForce) const {
    get<SoundSource>()->playOnce(sfxpoop);
    const Ref<poopScript> poop = spawn<poopScript>(prepoop, myanus->position());
    poop->destroyObjectAfter(5);
    if (mydirection == 1) poop->object()->mirror();
    ignoreContacts(poop->get<Collider>(), myplatform);
    ignoreContacts(poop->get<Collider>(), myButt->getInChildren<Collider>());
    // Sizes run from 1 to 2.4: a full swelling of 3 gives 2.4, and an early squeeze at 0.5 still
    // gives 1.
    poop->setSize(std::clamp(buttScaleMultiplier, 1.f, 0.8f * buttPoopThreshold));
    poop->get<Body>()->addImpulse(poopDirVector * hitForce);
}

Routine cowScript::flyingCo() {
    const Ref<Body> rb = get<Body>();
    rb->kinematic = false;
    for (const float cruisingHeight = position().y;;) {
        if (position().y < cruisingHeight) {
            get<SoundSource>()->playOnce(sfxWing);
            bounce(Bounce::Tall);
            wingsAnim->playAnim();
            // The sideways push is left out once the cow is fast enough. With a flyForce of 6 and
            // a mass of 2, it stops at 3 units per second.
            const bool isSlow = std::abs(rb->velocity().x) < flyForce / rb->mass;
            rb->addImpulse({isSlow ? flyForce / 2 * static_cast<float>(mydirection) : 0, flyForce});
            co_await wait(0.1f);
        }
        co_await wait(tick);
    }
}

void cowScript::onCollisionBegin(const Contact& contact) {
    if (contact.object->hasTag("fruit")) {
        // A fruit can report more than one contact before it is gone, and must feed the cow once.
        if (contact.object->isBeingRemoved()) return;
        contact.object->destroy();
        GMscript::mainInstance()->spawnOnomatopeia(position(), ComicWord::Gulp, {0, 1, 0});
        // Negative when the fruit lies behind: 2 units to the right of a cow facing left gives 2 *
        // -1, so it turns round.
        if ((contact.object->position().x - position().x) * static_cast<float>(mydirection) < 0) flip();
        start(&cowScript::eatFruit);
    } else if (const Ref<dblockscript> box = contact.object->get<dblockscript>();
               box && contact.object->hasTag("fruitbox")) {
        bounce(Bounce::Tall);
        box->hurt({.damage = 5});
    } else if (flying && gameTime() >= mayTurnAt && mylayermask.contains(contact.object->layer())) {
        bounce(Bounce::Tall);
        flip();
    }
}

Routine cowScript::eatFruit() {
    bounce(Bounce::TallThenWide);
    show(Face::Eating);
    bodyAsource->play();
    co_await wait(0.2f);
    buttScaleMultiplier += 20;
    show(expelling ? Face::Straining : Face::Calm);
}

}  // namespace game
