/*
 * Flies a fireball from its first frame to its burst. The thrower sets target and power after the
 * spawn, and onFirstFrame() turns them into a velocity and starts fadeSize(), which wears down
 * size and damage. Ground, a hazard, the end of the fade or the life limit destroys it, and
 * onDestroy() then leaves the burst and, for an Ultra fireball, the fragments. A sudden death
 * fireball skips the aiming, the fade and the collision check.
 */
#include "game/creatures/dragon/fireball.h"

#include "game/effects/effect.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(s_fireball);

namespace {

constexpr float myspeed = 20;  ///< at power 1
constexpr float longestLife = 10;
constexpr int shrinkSteps = 20;
constexpr float shrinkPerStep = 1.f / 40;
constexpr int lastKnockbackStep = 5;

}  // namespace

void s_fireball::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, myspark, preburst);
    OPTIONAL_FIELDS(fields, prefireball, suddendeathfb);
}

void s_fireball::onCreate() {
    rb = get<Body>();
    myprojscript = get<PPROJscript>();
}

void s_fireball::setpower(float newPower, bool isulting) {
    // This multiplies the present scale, so a size given at the spawn is kept, but a second call
    // would enlarge the fireball again.
    setScale(scale() * newPower);
    power = newPower;
    ultfireball = isulting;
}

void s_fireball::onFirstFrame() {
    start(&s_fireball::startDripping);
    if (suddendeathfb) {
        start(&s_fireball::sdFireballRotationDelay);
    } else {
        // Power 1 flies at 20, power 2 at 10 and power 5 at 4. The velocity must be set before
        // changePProjRotation() below, which points the object along it.
        rb->setVelocity(normalized(mytarget - position()) * myspeed / power);
        start(&s_fireball::fadeSize);
    }
    destroyObjectAfter(longestLife);
    changePProjRotation();
}

void s_fireball::changePProjRotation() { object()->setUp(rb->velocity()); }

void s_fireball::touch(const Contact& contact) {
    const LayerId layer = contact.object->layer();
    if (!suddendeathfb && (layer == Layer::Ground || layer == Layer::Hazard)) destroyObject();
}

Routine s_fireball::startDripping() {
    for (;;) {
        spawnSpark(object(), myspark, position(), 0.3f);
        co_await wait(randomFloat(0.03f, 0.6f));
    }
}

Routine s_fireball::fadeSize() {
    const Vec2 ogscale = scale();
    const float ogdmg = myprojscript->getdmg();
    for (int step = 0; step < shrinkSteps; ++step) {
        // The factor falls from 1 to 0.525 over 20 steps, or about 2 s. The scale already contains
        // the power, but the damage does not, so it is multiplied in here: a base of 10 at power 2
        // goes from 20 to 10.5. Knockback stops at step 6, after about 0.6 s.
        const float left = 1 - shrinkPerStep * static_cast<float>(step);
        setScale(ogscale * left);
        myprojscript->setdmg(ogdmg * power * left);
        if (step > lastKnockbackStep) myprojscript->setkb(false);
        co_await wait(0.1f);
    }
    destroyObject();
}

Routine s_fireball::sdFireballRotationDelay() {
    co_await wait(0.1f);
    changePProjRotation();
}

void s_fireball::onDestroy() {
    // Nothing may be spawned into a scene that is being torn down.
    if (sceneIsUnloading()) return;
    if (ultfireball) scatterFragments();

    const Ref<Object> burst = spawn(preburst, position());
    burst->get<PPROJscript>()->setPlayerbynum(myprojscript->getPlayer(), myprojscript->getTeam(), Color::clear);
    burst->get<Sprite>()->color = myprojscript->getColor();
    drawInBoxOf(object(), burst);
    burst->setScale({scale().y * power, burst->scale().y});
}

void s_fireball::scatterFragments() {
    constexpr std::array<Vec2, 8> compass{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    for (const Vec2 direction : compass) {
        // Fragments get no setpower() call, so they keep power 1 and do not scatter in turn. They
        // start at the fireball's present, shrunken size, and diagonal ones fly no faster because
        // the direction is normalized.
        const Ref<s_fireball> fragment = spawn<s_fireball>(prefireball, position());
        fragment->setScale(scale());
        fragment->settarget(position() + direction * 60.f);
        fragment->myprojscript->setPlayerbynum(myprojscript->getPlayer(), myprojscript->getTeam(),
                                               myprojscript->getColor());
    }
}

}  // namespace game
