// The critters that wander the run and hide in its boxes: the director sends a group ahead of the hero now and then,
// and each critter looks after itself.

#include "game/match/director.h"
#include "game/player/hit_receiver.h"
#include "game/runner/critter.h"
#include "game/runner/runner_director.h"

namespace game {

namespace {

constexpr float critterAhead = 30;
constexpr float critterSpacing = 10;
constexpr float critterSpread = 0.5f;
constexpr float critterMinY = -8;
constexpr float critterMaxY = 5;
constexpr float secondLevelMaxY = 0;
/// A group is a parent and up to three babies in a row behind it.
constexpr int mostBabies = 3;
constexpr float babySpacing = 2;
/// Seconds between groups, twice as long in Crystal Forest.
constexpr int groupWaitMin = 10;
constexpr int groupWaitMax = 14;

constexpr float restingSpeed = 0.3f;
constexpr float colliderDelay = 0.5f;
constexpr float hoverPush = 5;
constexpr float hoverStep = 0.02f;
constexpr float hoverPause = 0.1f;
constexpr float panicSeconds = 4;
constexpr float tumbleSeconds = 3;
constexpr float knockBack = 50;
constexpr float knockUpMin = 30;
constexpr float knockUpMax = 100;
constexpr float tumbleTorque = 60000;
/// The slot of the hero, whose hitboxes all carry it.
constexpr int heroSlot = 0;

}  // namespace

REGISTER_COMPONENT(bgCreature);
REGISTER_COMPONENT(bgCreatureScanZone);

// The director's side

void SGmanagerScript::describeCritters(Fields& fields) {
    OPTIONAL_FIELDS(fields, tutorialDontAttackpreObj);
    fields.required("preCritters", preCritters, forEachWorld);
}

bool SGmanagerScript::checkIfOkSpawnCritters() const { return !dontSpawnCritters; }

// Runs until `levelOver`, which is looked at only between groups. Without a hero it waits frame by
// frame, since the place of a group is measured from the hero. The upper bound of `randomInt` is
// not drawn itself, hence each `+ 1` below.
Routine SGmanagerScript::critterSpawning() {
    const int level = runState().selectedSubLevel;
    const float maxy = level == secondLevel ? secondLevelMaxY : critterMaxY;
    const int waitTimeFactor = runState().theLevel == code(RunnerWorld::CrystalForest) ? 2 : 1;
    while (!levelOver) {
        while (!theHeroTransform) co_await nextFrame();
        // With the hero at x 100 the parent appears between 135 and 145: 30 ahead, plus 5 to 15
        // from the spacing and its spread.
        const Vec2 point{theHeroTransform->position().x + critterAhead +
                             randomFloat(critterSpacing * (1 - critterSpread), critterSpacing * (1 + critterSpread)),
                         randomFloat(critterMinY, maxy)};
        spawnCritter(point, false);
        const int babies = randomInt(0, mostBabies + 1);
        for (int i = 0; i < babies; ++i)
            spawnCritter(point + Vec2{babySpacing + babySpacing * static_cast<float>(i), 0}, true);
        // 10 to 14 seconds as a rule; the factor of 2 makes that 20 to 28.
        co_await wait(static_cast<float>(randomInt(groupWaitMin, groupWaitMax + 1) * waitTimeFactor));
        co_await nextFrame();
    }
}

void SGmanagerScript::spawnCritter(Vec2 spawnPos, bool isBaby) {
    // Tested for each critter and not as a condition of the loop, so spawning can be switched off
    // and on again during a run.
    if (dontSpawnCritters) return;
    const int world = runState().theLevel;
    const Ref<Object> critter = spawnPooled(preCritters[world], spawnPos);
    if (!critter) return;
    if (isBaby)
        if (const Ref<bgCreature> creature = critter->get<bgCreature>()) creature->setIsBaby();
    // In the level that first has critters, a pointer warns the player off the newest one.
    if (runState().selectedSubLevel == secondLevel && !tutorialDontAttackMyObj && tutorialDontAttackpreObj) {
        // While a pointer exists no second one is made, and later critters leave both fields
        // alone.
        tutorialDontAttackMyObj =
            spawn(tutorialDontAttackpreObj, critter->position(), 0, canvasIndicatorPositionParent);
        tutorialDontAttackFollowObj = critter;
    }
}

// The critter's side

void bgCreature::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, stroller, flyer, swimmer, strollSpeed, jumpforce, myAnim, animateAccessories,
                    accessoriesList, myspriteTransform, sfxScream, sfxBounce);
}

void bgCreature::onFirstFrame() {
    asource = get<SoundSource>();
    // The animator's object wins over a `myspriteTransform` set in content, and the critter's own
    // object is the last resort. `ogScale` has to be read before the first bounce, because each
    // bounce returns to it.
    if (myAnim) myspriteTransform = myAnim->object();
    if (!myspriteTransform) myspriteTransform = object();
    ogScale = myspriteTransform->scale();
    rb = get<Body>();
    ogPos = position();
    if (stroller) start(&bgCreature::strollAround);
    if (flyer) start(&bgCreature::flyAround);
    start(&bgCreature::colliderDelayCo);
}

void bgCreature::onPhysicsStep() {
    if (!rb) return;
    // `speedx` is an impulse given at every step, not a velocity. A tumbling critter gets none, so
    // that its drive does not work against the knock-back.
    if (mystate != Tumbling) rb->addImpulse({speedx, 0});
    const float vx = rb->velocity().x;
    // Facing follows the real movement, so a critter that is pushed backwards turns round as well.
    if ((mydirection == 1 && vx < 0) || (mydirection == -1 && vx > 0)) flip();
    // Only Idle and Moving are swapped here. Panicking and Tumbling last until their own routines
    // end them.
    if (mystate == Moving && std::abs(vx) < restingSpeed)
        setstate(Idle);
    else if (mystate == Idle && std::abs(vx) > restingSpeed)
        setstate(Moving);
}

void bgCreature::setstate(int newstate) {
    mystate = newstate;
    // The animators get the enum's number as it is, so the order of `State` has to match their
    // states.
    if (myAnim) myAnim->setState(newstate);
    if (animateAccessories)
        for (const Ref<Animator>& part : accessoriesList)
            if (part) part->setState(newstate);
}

void bgCreature::flip() {
    setScale({-scale().x, scale().y});
    // Has to change together with the scale, or `onPhysicsStep` would flip the critter again at
    // each step.
    mydirection = -mydirection;
}

void bgCreature::setIsBaby() {
    isBaby = true;
    setScale({scale().x * 0.5f, scale().y * 0.5f});
}

Routine bgCreature::strollAround() {
    while (true) {
        co_await wait(randomFloat(0.5f, 3));
        // A panicking critter keeps the speed `panicCo` gave it, as no new one is drawn until it
        // is calm.
        if (mystate != Idle && mystate != Moving) continue;
        // The last factor is 0 or 1, so about half of the draws make the critter stand still.
        speedx = randomFloat(-strollSpeed, strollSpeed) * static_cast<float>(randomInt(0, 2));
        if (std::abs(speedx) > strollSpeed / 3) bounceSprite(2, 0.3f);
        if (swimmer && rb) {
            speedy = randomFloat(-jumpforce, jumpforce);
            rb->addImpulse({0, speedy});
            // A swimmer squashes for its vertical push only when the sideways one was too weak to
            // do so above.
            if (std::abs(speedy) > jumpforce / 10 && std::abs(speedx) < strollSpeed / 3) bounceSprite(3, 0.3f);
        }
    }
}

Routine bgCreature::flyAround() {
    while (true) {
        // Hovering is a series of small pushes, given whenever the critter has sunk below `ogPos`.
        // Both branches wait, without which the loop would never give control back.
        if ((mystate == Idle || mystate == Moving) && rb && position().y < ogPos.y) {
            rb->addImpulse({0, hoverPush});
            bounceSprite(3, 0.3f);
            co_await wait(hoverPause);
        } else {
            co_await wait(hoverStep);
        }
    }
}

Routine bgCreature::colliderDelayCo() {
    const Ref<Collider> collider = get<Collider>();
    if (!collider) co_return;
    collider->setEnabled(false);
    co_await wait(colliderDelay);
    // Tested again because the collider may have gone during the wait.
    if (collider) collider->setEnabled(true);
}

void bgCreature::onCollisionBegin(const Contact& contact) {
    if (!rb || !contact.collider) return;
    if (mystate == Tumbling) {
        if (contact.collider->isTrigger()) return;
        playOn(asource, sfxBounce);
        bounceSprite(3, 0.5f);
        return;
    }
    // Points from the critter to the nearest point of what it touched. (0.5, -0.2) means something
    // at its side, (0, -0.5) something beneath it.
    const Vec2 d = contact.collider->bounds().closestPoint(position()) - position();
    if (std::abs(d.x) > std::abs(d.y)) {
        const LayerId layer = contact.object->layer();
        // Flyers turn back from anything at their side. Others hop at ground and props with
        // `speedx` unchanged, to get over them, and turn back from the rest.
        if (flyer || (layer != Layer::Ground && layer != Layer::Prop)) {
            speedx = -speedx;
        } else {
            rb->addImpulse({0, jumpforce});
        }
        bounceSprite(3, 0.3f);
    } else if (d.y < 0 && flyer) {
        rb->addImpulse({0, hoverPush});
        bounceSprite(2, 0.3f);
    }
}

void bgCreature::panick(Vec2 newpanicsource) {
    // `panicDelay` lasts as long as the panic, so further threats neither prolong it nor change
    // its direction.
    if (panicDelay || mystate == Tumbling) return;
    if (asource && !asource->isPlaying()) {
        asource->volume = runState().volumeModifer;
        asource->pitch = isBaby ? randomFloat(1.5f, 1.7f) : randomFloat(0.6f, 1.2f);
        asource->playOnce(sfxScream);
    }
    // Set before the restart, because `panicCo` takes its direction from it.
    panicsource = newpanicsource;
    restart(&bgCreature::panicCo);
}

Routine bgCreature::panicCo() {
    panicDelay = true;
    setstate(Panicking);
    bounceSprite(3, 0.3f);
    // Twice the strolling speed, away from the threat: with a `strollSpeed` of 1, a threat at x 2
    // and the critter at x 5, `speedx` becomes 2. A threat from below also makes it jump.
    speedx = 2 * strollSpeed * (panicsource.x < position().x ? 1.f : -1.f);
    if (rb && panicsource.y < position().y) rb->addImpulse({0, jumpforce});
    co_await wait(panicSeconds);
    panicDelay = false;
    // A blow during the wait may have made it tumble, and then the state belongs to `flyingDelay`.
    // After a panic that ran its course, the height reached becomes the new hovering height.
    if (mystate == Panicking) {
        setstate(Idle);
        ogPos = position();
    }
}

void bgCreature::hurt(const Hit& hit) {
    // Set for the length of a tumble, so one knock-down costs points only once.
    if (invincible) return;
    // Without a receiver the attacker is unknown, and the hit counts as the hero's.
    const Ref<dmgPPROJscript> receiver = getInChildren<dmgPPROJscript>();
    // Only the hero's own blows cost the player: a boss that runs a critter down knocks it over all the same.
    if (!receiver || receiver->getLastAttacker() == heroSlot) {
        if (const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance()) run->hitCritter();
        GMscript::SGscoreModstatic(ScoreCategory::CritterHit);
    }
    if (asource) {
        // Cuts off a panic scream that is still playing, so the two do not overlap.
        asource->stop();
        asource->pitch = randomFloat(1.2f, 1.6f);
        asource->playOnce(sfxScream);
    }
    const Vec2 p = receiver ? receiver->getlasthitpos() : position();
    if (rb) {
        const Vec2 v = normalized(position() - p) * knockBack;
        // The clamp sends it upwards whatever the direction of the blow. Hit from the left at its
        // own height, the knock-back (50, 0) becomes (50, 30); hit from straight above, (0, -50)
        // becomes (0, 30).
        rb->addImpulse({v.x, std::clamp(v.y, knockUpMin, knockUpMax)});
        // A hit without a side gives 0 and so no spin.
        rb->addTorque(tick * tumbleTorque * static_cast<float>(-hit.hitterSide.value_or(0)));
    }
    GMscript::staticSpawnWhamFX(p);
    GMscript::doOno(p, ComicWord::Hit);
    setstate(Tumbling);
    restart(&bgCreature::flyingDelay);
}

Routine bgCreature::flyingDelay() {
    invincible = true;
    co_await wait(tumbleSeconds);
    // The tumble leaves the critter at any angle, so it is set upright and its spin stopped before
    // it strolls again. Its speed is left alone: if it still slides, `onPhysicsStep` turns Idle
    // into Moving.
    setAngle(0);
    if (rb) rb->setSpin(0);
    setstate(Idle);
    ogPos = position();
    invincible = false;
}

void bgCreature::bounceSprite(int bounceType, float bounceStrength) {
    stop(&bgCreature::spriteBounceCo);
    // The new bounce starts from the present scale, so one that was cut short has to be undone
    // first.
    if (myspriteTransform) myspriteTransform->setScale(ogScale);
    start(&bgCreature::spriteBounceCo, bounceType, bounceStrength);
}

Routine bgCreature::spriteBounceCo(int bounceType, float bounceStrength) {
    if (!myspriteTransform) co_return;
    enum Step { Wide, Tall, Rest };
    List<Step> steps;
    // Types 4 and 5 repeat until another `bounceSprite` stops them; the others play their steps
    // once.
    const bool endless = bounceType == 4 || bounceType == 5;
    switch (bounceType) {
        case 0: steps = {Wide, Rest}; break;
        case 1: steps = {Tall, Rest}; break;
        case 2: steps = {Wide, Tall, Rest}; break;
        case 3: steps = {Tall, Wide, Rest}; break;
        case 4: steps = {Wide, Tall}; break;
        case 5: steps = {Tall, Wide}; break;
        case -1: steps = {Rest}; break;
        default: steps = {Wide, Wide, Wide}; break;
    }
    float f = bounceStrength;
    Vec2 target = ogScale;
    while (true) {
        for (const Step step : steps) {
            const Vec2 from = myspriteTransform->scale();
            // Steps build on the previous target, not on `ogScale`. Type 2 at strength 0.3 goes
            // from (1, 1) to (1.3, 0.7), then with the strength halved to (1.105, 0.805), and then
            // back to rest.
            if (step == Wide) target = {target.x * (1 + f), target.y * (1 - f)};
            if (step == Tall) target = {target.x * (1 - f), target.y * (1 + f)};
            if (step == Rest) target = ogScale;
            for (int i = 1; i <= 4; ++i) {
                // The sprite's object can vanish during any of the waits, so it is tested before
                // each change.
                if (!myspriteTransform) co_return;
                myspriteTransform->setScale(lerp(from, target, static_cast<float>(i) / 4));
                co_await wait(tick);
            }
            if (!endless) f /= 2;
        }
        if (!endless) break;
    }
    // The default steps have no Rest among them, so the scale is put back here.
    if (myspriteTransform) myspriteTransform->setScale(ogScale);
}

void bgCreatureScanZone::describe(Fields& fields) { fields.required("myCreature", myCreature); }

void bgCreatureScanZone::onTriggerBegin(const Contact& contact) {
    if (!myCreature || !contact.object) return;
    // Hitboxes and things tagged scary count, unless they are tagged as an enemy's. Critters
    // therefore stay calm when enemies attack near them.
    const bool threat = contact.object->layer() == Layer::Hitbox || contact.object->hasTag(Tag::scary);
    if (!threat || contact.object->hasTag(Tag::enemy)) return;
    // The nearest point of a large threat tells better than its centre which side it comes from,
    // and that decides the direction of flight.
    const Vec2 point =
        contact.collider ? contact.collider->bounds().closestPoint(position()) : contact.object->position();
    myCreature->panick(point);
}

}  // namespace game
