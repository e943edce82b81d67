/*
 * Creates copies of template objects in patterns, on a timer or in one go. blowparticles runs the
 * bursts: for each index it asks spawnParticle for a copy, which picks the helper for the chosen
 * pattern, and then applies box, colour and lifetime to whatever comes back. The helpers place the
 * copy through spawnCopy and set it moving through launch. An empty reference means that no copy
 * was made, and callers must allow for it. spawnChildren instead keeps a fixed set of copies
 * alive, and the other spawners cover an area, a shape or the object's parts.
 */
#include "game/effects/effect.h"
#include "game/stages/props/rotating_saw.h"

namespace game {

namespace {
void launch(Ref<Object> particle, Vec2 heading, float speed) {
    // Only the direction of heading counts, as its length is normalized away. At speed 0 or below,
    // the velocity the copy already has is left alone.
    if (const Ref<Body> body = particle->get<Body>(); body && speed > 0) body->setVelocity(normalized(heading) * speed);
}

}  // namespace

void effectsScript::describeSpawning(Fields& fields) {
    OPTIONAL_FIELDS(fields, preparticle, particleFXtype, nbparticles, particlesRandomFactor, particleSpeed,
                    particleLife, particlePosSpawnOffset, particlesInitDelay, delayBetweenParticles, loopparticles,
                    looptimeparticles, maxLoops, particlesColor, particlestakeParentColor, myparent,
                    particlesMakeChildOfSelf, particlesMinAngle, particlesMaxAngle, addSelfAngle,
                    dontChangeParticleRotation, T3YAxisInstead, otherAxisRandomFactor, initialParticleForce,
                    T4baseTransform, T4headTransform, PARTICLESdestroySelfAfter, soundToPlay, spawnedChildrenList,
                    childrenAnglesList, spawnDelay);
    // blowparticles varies the ring's divisor by up to particlesRandomFactor either way. With 8
    // particles and a factor of 3 it lies between 5 and 11; a factor of 8 could make it 0.
    fields.check(particleFXtype != Pattern::Ring || nbparticles == 0 || particlesRandomFactor < nbparticles,
                 "a ring needs particlesRandomFactor below nbparticles");
}

/// A copy that becomes a child keeps the size that its template gives it in the world.
Ref<Object> effectsScript::spawnCopy(Vec2 where, bool mayBeChild) {
    const Ref<Object> copy = spawn(preparticle, where, 0);
    if (mayBeChild && particlesMakeChildOfSelf) copy->setParent(object());
    return copy;
}

Routine effectsScript::blowparticles() {
    constexpr float lingerSeconds = 10;
    if (soundToPlay && !asource) {
        asource = object()->add<SoundSource>();
        asource->clip = soundToPlay;
    }
    if (particlesInitDelay > 0) co_await wait(particlesInitDelay);

    while (true) {
        // Drawn once per burst so that all its particles share one spacing; the number spawned
        // remains nbparticles. Eight particles on a ring of 10 stand 36 degrees apart and leave it
        // open after 252, while on a ring of 6 the last two repeat the first two directions.
        const int ringCount = nbparticles + randomInt(-particlesRandomFactor, particlesRandomFactor);
        for (int index = 0; index < nbparticles; ++index) {
            // The sound plays for each index, even where the pattern yields no particle.
            if (asource) asource->play();
            if (const Ref<Object> particle = spawnParticle(index, ringCount)) {
                drawInBoxOf(object(), particle);
                changeParticleColor(particle);
                if (particleLife > 0) particle->destroyAfter(particleLife);
            }
            if (delayBetweenParticles > 0) co_await pause(delayBetweenParticles);
        }
        if (!loopparticles) break;
        // maxLoops counts the bursts that are followed by another. With 2, the second burst clears
        // loopparticles, and a third still plays before the loop ends. A starting value of 0 sets
        // no limit. Both fields are changed, so a later run does not start from the configured
        // values.
        if (maxLoops > 0 && --maxLoops == 0) loopparticles = false;
        co_await pause(looptimeparticles);
    }

    if (!PARTICLESdestroySelfAfter) co_return;
    co_await nextFrame();
    co_await wait(lingerSeconds);
    destroyObject();
}

Ref<Object> effectsScript::spawnParticle(int index, int ringCount) {
    if (!preparticle) return {};
    // Outside the ring, particlesRandomFactor acts as a mere switch: at 0 the three random
    // patterns produce nothing, and any other value turns them on.
    const bool isRandom = particlesRandomFactor != 0;
    switch (particleFXtype) {
        case Pattern::Ring: return spawnInRing(index, ringCount);
        case Pattern::RandomAngle:
            if (!isRandom) return {};
            return spawnAtAngle(randomInt(particlesMinAngle, particlesMaxAngle), !dontChangeParticleRotation);
        case Pattern::Fan:
            // Divided by the count and not by the gaps, so the maximum angle itself is not used: 0
            // to 180 with 4 particles gives 0, 45, 90 and 135.
            return spawnAtAngle(particlesMinAngle + (particlesMaxAngle - particlesMinAngle) / nbparticles * index,
                                true);
        case Pattern::SpriteEdge: return isRandom ? spawnOnSpriteEdge() : nullptr;
        case Pattern::BetweenObjects: return isRandom ? spawnBetweenObjects() : nullptr;
    }
    return {};
}

Ref<Object> effectsScript::spawnInRing(int index, int ringCount) {
    const Vec2 outward = directionAt(360.f / static_cast<float>(ringCount) * static_cast<float>(index));
    const Ref<Object> particle = spawnCopy(position() + outward * particlePosSpawnOffset);
    launch(particle, outward, particleSpeed);
    return particle;
}

Ref<Object> effectsScript::spawnAtAngle(int degrees, bool turn) {
    // The object's angle is cut to whole degrees before it is added.
    if (addSelfAngle) degrees += static_cast<int>(angle());
    const Vec2 heading = directionAt(static_cast<float>(degrees));
    const Ref<Object> particle = spawnCopy(position());
    launch(particle, heading, particleSpeed);
    if (turn) particle->setUp(heading);
    return particle;
}

Vec2 effectsScript::randomLineHeading() const {
    // The main axis gets particleSpeed with its sign, and the other a random drift to either side.
    // T3YAxisInstead makes x the main axis.
    const float aside = randomFloat(-otherAxisRandomFactor, otherAxisRandomFactor);
    return T3YAxisInstead ? Vec2{particleSpeed, aside} : Vec2{aside, particleSpeed};
}

Ref<Object> effectsScript::spawnOnSpriteEdge() {
    const Ref<Sprite> sprite = get<Sprite>();
    if (!sprite) return {};
    // Copies start on a line: one coordinate is random within the sprite's bounds, the other is
    // pinned to the object's position plus the offset. The pinned axis is also the main axis of
    // randomLineHeading, so they travel away from that line.
    const int fixedAxis = T3YAxisInstead ? 0 : 1;
    Vec2 where = randomPointIn(sprite->bounds());
    where[fixedAxis] = position()[fixedAxis] + particlePosSpawnOffset;

    const Ref<Object> particle = spawnCopy(where, false);
    const Vec2 heading = randomLineHeading() + initialParticleForce;
    // The sign of particleSpeed is already in the heading, and launch ignores negative speeds, so
    // the bare amount is passed.
    launch(particle, heading, std::abs(particleSpeed));
    particle->setUp(where + heading - position());
    return particle;
}

Ref<Object> effectsScript::spawnBetweenObjects() {
    if (!T4baseTransform || !T4headTransform) return {};
    const Vec2 where = lerp(T4baseTransform->position(), T4headTransform->position(), randomFloat(0, 1));
    const Ref<Object> particle = spawnCopy(where, false);
    const Vec2 heading = randomLineHeading();
    launch(particle, heading, particleSpeed);
    // Must follow launch, which replaces the velocity and would wipe out the impulse.
    if (const Ref<Body> body = particle->get<Body>()) body->addImpulse(initialParticleForce);
    particle->setUp(where + heading - position());
    return particle;
}

void effectsScript::changeParticleColor(Ref<Object> newparticle) const {
    const Ref<Sprite> sprite = newparticle->get<Sprite>();
    if (!sprite) return;
    // An alpha of 0 marks particlesColor as unset. An explicit colour wins over an inherited one,
    // and with neither the copy keeps its template's colour.
    if (particlesColor.a != 0) {
        sprite->color = particlesColor;
    } else if (particlestakeParentColor) {
        if (const Ref<Sprite> source = myparent ? myparent : get<Sprite>()) sprite->color = source->color;
    }
}

Routine effectsScript::spawnChildren() {
    constexpr float watchSeconds = 0.5f;
    if (!preparticle) co_return;
    // Each angle in the list owns one slot, and a slot whose copy has been destroyed tests as
    // empty. That is how losses are noticed.
    keptCopies.resize(childrenAnglesList.size());
    const auto fill = [this](int slot) {
        keptCopies[slot] = spawn(preparticle, position(), static_cast<float>(childrenAnglesList[slot]));
    };

    if (hasMinimumDelay()) co_await wait(randomValue());
    for (int slot = 0; slot < keptCopies.count(); ++slot)
        if (!keptCopies[slot]) fill(slot);
    while (true) {
        for (int slot = 0; slot < keptCopies.count(); ++slot) {
            if (keptCopies[slot]) continue;
            const float delay = hasMinimumDelay() ? randomValue() : watchSeconds;
            // Slots are refilled one at a time, so two copies lost together return one after the
            // other, each after its own delay.
            co_await wait(delay);
            fill(slot);
        }
        // Keeps the loop yielding while every slot is filled.
        co_await wait(watchSeconds);
    }
}

/// The object is a probe that hops about its parent's box, and leaves a sparkle wherever it lands on the shape.
Routine effectsScript::spawnObjectWithinBounds() {
    constexpr int orderWithoutSprite = 30;
    const Ref<Sprite> below = getInParents<Sprite>();
    const int order = below ? below->order + 1 : orderWithoutSprite;
    const Ref<Collider> area = parent() ? parent()->get<Collider>() : nullptr;
    const Ref<Collider> probe = get<Collider>();
    // Also protects against a loop without a real pause, since an unset delay becomes 1.
    if (spawnDelay == 0) spawnDelay = 1;

    while (area && probe && preparticle) {
        const Vec2 where = randomPointIn(area->bounds());
        setPosition(where);
        // The touch test has to wait a frame for the probe's move to take effect. The parent may
        // be gone by then, so area is checked again.
        co_await nextFrame();
        const bool isOnShape = area && area->isTouching(probe);
        if (isOnShape)
            if (const Ref<Sprite> sparkle = spawnCopy(where)->getInChildren<Sprite>()) sparkle->order = order;
        // A miss is retried on the next tick; only a hit costs the full spawnDelay.
        co_await wait(isOnShape ? spawnDelay : tick);
    }
}

Routine effectsScript::spawnChildWhenInCameraView() {
    constexpr float shrinkSteps = 20;
    const Ref<Sprite> sprite = get<Sprite>();
    if (!sprite || spawnedChildrenList.empty()) co_return;
    while (!sprite->isOnScreen()) co_await wait(0.05f);
    co_await wait(1);

    if (const Ref<rotatingsawScript> saw = get<rotatingsawScript>()) saw->spinAway();
    const float fullSize = scale().x;
    // The shrink takes about 20 ticks whatever the starting width, because the step is a share of
    // it. Height is set to the same value as width.
    for (float size = fullSize; size > 0; size -= fullSize / shrinkSteps) {
        setScale(size);
        co_await wait(tick);
    }
    // The replacement is created first, while the object's position can still be read.
    spawn(randomOf(spawnedChildrenList), position(), 0);
    destroyObject();
}

void effectsScript::spawnWithinBounds() {
    const Ref<Sprite> sprite = get<Sprite>();
    if (!sprite || !preparticle) return;
    const Bounds area = sprite->bounds();
    for (float column = 0; column < maxsizeDiff.x; ++column) {
        for (float row = 0; row < maxsizeDiff.y; ++row) {
            const Vec2 jitter{randomValue(), randomValue()};
            // maxsizeDiff holds the numbers of columns and rows here. An area 6 wide with 3
            // columns places copies at 0, 2 and 4 from its lower corner, before jitter.
            const Ref<Object> copy = spawnCopy(area.min + Vec2{column, row} * area.size() / maxsizeDiff + jitter);
            if (otherAxisRandomFactor > 0)
                copy->setScale(copy->scale() * randomFloat(1 - otherAxisRandomFactor, 1 + otherAxisRandomFactor));
        }
    }
}

void effectsScript::spawnOnChildren() {
    if (!preparticle || maxvalue == 0) return;
    // Listed before anything is spawned, so copies that become children are not themselves
    // visited.
    const List<Ref<Object>> parts = object()->subtree();
    const float spread = static_cast<float>(particlesRandomFactor) * 0.1f;
    for (int index = 1; index < parts.count(); ++index) {
        // maxvalue is the interval between chosen parts: 3 picks indices 3, 6, 9 and so on. An
        // ignored part is passed over without moving the choice to its neighbour.
        if (std::fmod(static_cast<float>(index), maxvalue) != 0 || parts[index]->hasTag(Tag::ignore)) continue;
        const Ref<Object> copy = spawnCopy(parts[index]->position());
        const Vec2 size = copy->scale();
        if (spread != 0) copy->setScale(size * randomFloat(size.x - spread, size.x + spread));
    }
}

}  // namespace game
