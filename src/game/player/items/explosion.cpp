/*
 * Plays out a bomb's blast. startUp sets the owner, tint and hitbox effect for the bomb's kind,
 * and has to run before the first frame, which picks the routines by that kind. From there sizeup
 * drives the size and ends by destroying the object, while the fire, ice or time routine adds the
 * visuals beside it.
 */
#include "game/player/items/explosion.h"

#include <numeric>

#include "game/effects/effect.h"
#include "game/player/hitbox.h"

namespace game {

REGISTER_COMPONENT(itemExplosionScript);

void itemExplosionScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, myclips, fireBoomClip, bombFXList, darkBombFX);
}

void itemExplosionScript::startUp(BombKind kind, int slot, int team, Color color) {
    mytype = kind;
    const Ref<PPROJscript> hitbox = get<PPROJscript>();
    hitbox->setPlayerbynum(slot, team, color);
    // A reference, so each case below tints the sprite itself.
    Color& tint = get<Sprite>()->color;
    switch (kind) {
        case BombKind::Fire:
            tint = {0.9f, 0.1f, 0, 0.7f};
            hitbox->setdmg(1);
            hitbox->isFire = true;
            break;
        case BombKind::Ice:
            tint = {0, 0.6f, 0.9f, 0.5f};
            hitbox->isFreezeStun = true;
            break;
        case BombKind::Time:
            tint = {1, 1, 0, 0.5f};
            hitbox->isTimeSlow = true;
            break;
        // Only the tint is set here; the rest of a dark blast is darkBombFX, spawned on the first
        // frame.
        case BombKind::Dark: tint = {0, 0, 0, 0.9f}; break;
        default: break;
    }
}

void itemExplosionScript::onFirstFrame() {
    // Comes before the routines start, since sizeup and firebombFX play through it.
    asource = get<SoundSource>();
    start(&itemExplosionScript::sizeup);
    switch (mytype) {
        case BombKind::Fire: start(&itemExplosionScript::firebombFX); break;
        case BombKind::Ice: start(&itemExplosionScript::icebombFX); break;
        case BombKind::Time: start(&itemExplosionScript::timebombFX); break;
        case BombKind::Dark: spawn(darkBombFX, position(), 0, object()); break;
        default: break;
    }
}

Routine itemExplosionScript::sizeup() {
    constexpr float fullSize = 5;
    // The kind's number is the index, so a Time bomb needs at least 7 entries here and in
    // bombFXList.
    asource->playOnce(myclips[code(mytype)]);
    // Ten ticks, from 0.25 to 4.75. The shrinking below starts at 5 and takes 40 ticks, a quarter
    // of the speed.
    for (float size = 0.25f; size < fullSize; size += 0.5f) {
        setScale(size);
        co_await wait(tick);
    }
    co_await wait(1.8f);
    // Its last particles have time to fade before it goes.
    get<effectsScript>()->StopEffects();
    co_await wait(1.2f);
    for (float size = fullSize; size > 0; size -= 0.125f) {
        setScale(size);
        co_await wait(tick);
    }
    destroyObject();
}

/// Bursts go off all over the blast, in each sector of a grid once before any has a second.
Routine itemExplosionScript::firebombFX() {
    constexpr int side = 4;
    List<int> unused;
    while (true) {
        if (unused.empty()) {
            unused.resize(static_cast<std::size_t>(side) * side);
            std::iota(unused.begin(), unused.end(), 0);
        }
        const int sector = randomOf(unused);
        // Taken out until the list is refilled. At 0.125 seconds a burst, the 16 sectors last
        // about two seconds.
        std::erase(unused, sector);

        asource->pitch = randomFloat(0.8f, 1.2f);
        asource->playOnce(fireBoomClip);
        // Read anew for each burst, because sizeup keeps changing the blast's size.
        const Bounds area = get<Collider>()->bounds();
        const Vec2 cell(sector % side, sector / side);
        // The middle of the cell: sector 6 is column 2, row 1, so in an area 8 wide and 8 high the
        // burst is 5 from the left and 3 from the bottom.
        const Vec2 where = area.min + (cell + 0.5f) * area.size() / static_cast<float>(side);
        spawn(piece(), where, 0, object())->setUp(where - position());
        co_await wait(0.125f);
    }
}

Routine itemExplosionScript::icebombFX() {
    constexpr float rings = 5;
    for (float ring = 1; ring <= rings; ++ring) {
        // Count and radius grow together, which keeps the spacing even: ring 1 has 6 pieces at
        // distance 2, ring 5 has 30 at distance 10.
        const float count = 6 * ring;
        for (float index = 0; index < count; ++index)
            spawn(piece(), position() + directionAt(360 * index / count) * (2 * ring))
                ->setScale(piece().scale() * ring);
        co_await wait(0.05f);
    }
}

/// A clock's hands race for a second, then crawl.
Routine itemExplosionScript::timebombFX() {
    const Ref<Body> smallHand = spawn<Body>(piece(), position(), 0.f, object());
    const Ref<Body> bigHand = spawn<Body>(piece(), position(), 0.f, object());
    smallHand->setScale(piece().scale() / 2.f);
    smallHand->addSpinImpulse(-7);
    bigHand->addSpinImpulse(-15);
    co_await wait(1);
    // The physics spin ends here, and the loop below turns the hands by fixed steps, the big one
    // twice as fast.
    smallHand->setSpin(0);
    bigHand->setSpin(0);
    while (true) {
        smallHand->object()->rotate(-1);
        bigHand->object()->rotate(-2);
        co_await wait(tick);
    }
}

}  // namespace game
