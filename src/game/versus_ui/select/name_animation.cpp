/*
 * Plays a short effect over a creature's name. nameAnim places the pieces as children of the name,
 * in a number, place and rhythm that depend on the creature, and each piece then moves by itself
 * in its UIanimationScript. A piece picks its behaviour from its own animtype and not from the
 * creature, so the template passed in has to suit the creature. Fireballs, flames and bubbles get
 * their sound from nameAnim, while the other kinds play it themselves.
 */
#include "game/versus_ui/select/name_animation.h"

namespace game {
namespace {

/// Places along a name that look scattered. Like all positions here they are in the name's own units.
constexpr Array<float, 10> scatteredX{-5, 3, 17, -28, 12, -16, -21, 25, 2, -6};
// Shared by nameAnim, which places a flame here, and blowAcross, which counts its path from here,
// so the flame doesn't jump at its first step.
constexpr Vec2 flameStart{-40, -6};

Ref<Object> place(Template piece, Ref<Object> name, Vec2 spot) {
    const Ref<Object> made = spawnChild(piece, name);
    made->setLocalPosition(spot);
    return made;
}

void sound(Ref<Object> piece) { piece->get<UIanimationScript>()->playSound(); }

}  // namespace

Routine nameAnim(Creature creature, Template piece, Ref<Object> name) {
    switch (creature) {
        case Creature::Dragon:
            // One fireball a tick, five units apart from x = -25 to x = 20, with a sound for the
            // first alone.
            for (int index = 0; index < 10; ++index) {
                const Ref<Object> fireball = place(piece, name, {-25 + 5 * index, -4});
                if (index == 0) sound(fireball);
                co_await wait(tick);
            }
            break;
        case Creature::Unicorn: place(piece, name, {-50, -3}); break;
        case Creature::NineTails: place(piece, name, {0, -20}); break;
        case Creature::Phoenix:
            for (int index = 0; index < 6; ++index) {
                const Ref<Object> flame = place(piece, name, flameStart);
                // The first and the fourth flame sound, about 0.3 seconds apart. All six take the
                // same path, one behind the other.
                if (index % 3 == 0) sound(flame);
                co_await wait(0.1f);
            }
            break;
        case Creature::Arachne: place(piece, name, {-36, -1})->setLocalAngle(-90); break;
        case Creature::Manticore:
            for (const float x : scatteredX) {
                sound(place(piece, name, {x, -13}));
                co_await wait(0.1f);
            }
            break;
        case Creature::None: break;
    }
}

REGISTER_COMPONENT(UIanimationScript);

void UIanimationScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, animtype, sound0);
    fields.optional("preicespark", preicespark);
    // Only freezeOver spawns sparks, so the template may be left out for the other kinds.
    fields.check(animtype != Kind::IceWeb || preicespark, "an ice web needs preicespark");
}

void UIanimationScript::onFirstFrame() {
    switch (animtype) {
        case Kind::Fireball: start(&UIanimationScript::flareUp); break;
        case Kind::Ray: start(&UIanimationScript::sweep); break;
        case Kind::Lightning:
            playSound();
            destroyObjectAfter(0.6f);
            break;
        case Kind::Flame: start(&UIanimationScript::blowAcross); break;
        case Kind::IceWeb: start(&UIanimationScript::freezeOver); break;
        case Kind::Bubble: break;  // its template makes it rise and fade
    }
}

Routine UIanimationScript::flareUp() {
    constexpr float largest = 1.3f;
    // Shows the sizes 1, 1.08, 1.16 and 1.24; the next would pass the limit, and the shrinking
    // begins at 1.3 itself.
    for (float size = 1; size < largest; size += 0.08f) {
        setScale(size);
        co_await wait(tick);
    }
    for (float size = largest; size > 0.4f; size -= 0.05f) {
        setScale(size);
        co_await wait(tick);
    }
    destroyObject();
}

Routine UIanimationScript::sweep() {
    playSound();
    for (int degrees = -110; degrees < -50; ++degrees) {
        setAngle(static_cast<float>(degrees));
        co_await wait(tick);
    }
    destroyObject();
}

Routine UIanimationScript::blowAcross() {
    for (int step = 0; step < 20; ++step) {
        // The place is worked out from the step, from x = -40 to x = 36, while the scale adds up
        // from the template's own and ends 1.5 larger.
        setLocalPosition(flameStart + Vec2{4 * step, 0});
        setScale(scale() + 0.075f);
        co_await wait(tick);
    }
    destroyObject();
}

Routine UIanimationScript::freezeOver() {
    playSound();
    for (float reach = 0.1f; reach < 1; reach += 0.05f) {
        setScale({1, reach});
        co_await wait(tick);
    }
    for (const float x : scatteredX) {
        // The sparks become children of the name and not of the web, so their places are in the
        // name's units and the web's stretching doesn't touch them.
        place(preicespark, parent(), {x, -1})->destroyAfter(3);
        co_await wait(tick);
    }
    destroyObjectAfter(0.5f);
}

}  // namespace game
