/*
 * Plays the title's reveal, its explosion and the menu's parade as routines that move things a
 * step per tick. titleAnimation turns two masks aside under sparks and then calls explodeLogo;
 * skipFirstIntroSeq gets there at once. explodeLogo starts the burst's tint and growth and hands
 * over to the menu manager through doStart. setClassicLogo cuts those two routines short and sets
 * the finished logo. charactersAnimation gathers figures, bits and the explosion in one list of
 * flights and eases them towards their goals.
 */
#include "game/versus_ui/menus/title_screen.h"

#include "game/versus_ui/menus/menu_manager.h"

namespace game {

REGISTER_COMPONENT(titleScreenScript);

namespace {
constexpr int sparksEachTick = 3;
constexpr int bitCount = 31;
}  // namespace

void titleScreenScript::Figure::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, sprite, skins, target);
    fields.optional("facing", facing);
}

void titleScreenScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, sfxrainbow, sfxexplode, titlemask1, titlemask2, rainbowSparkSpot, partySparkSpot, preSpark,
                    prePartySpark, SR_boom, SR_explosion, titleBG, titleBackgrounds, characters, preStarSpriteObj);
}

Routine titleScreenScript::titleAnimation() {
    constexpr float sweep = 8;
    co_await wait(1);
    get<SoundSource>()->playOnce(sfxrainbow);
    start(&titleScreenScript::rainbowSparks);
    for (float turn = 0; turn > -180; turn -= sweep) {
        titlemask1->setAngle(turn);
        co_await wait(tick);
    }
    titlemask1->setActive(false);
    stop(&titleScreenScript::rainbowSparks);

    for (float turn = 180; turn > 0; turn -= sweep) {
        titlemask2->setAngle(turn);
        // The sparks run from the third step (180, 172, 164) to the 21st (180 - 20 * 8 = 20). The
        // comparison is exact, so a new sweep must still land on 164 and 20, or partySparks isn't
        // started or isn't stopped.
        if (turn == 164) start(&titleScreenScript::partySparks);
        if (turn == 20) stop(&titleScreenScript::partySparks);
        co_await wait(tick);
    }
    titlemask2->setActive(false);
    co_await wait(1.5f);
    explodeLogo();
}

Routine titleScreenScript::rainbowSparks() {
    while (true) {
        for (int made = 0; made < sparksEachTick; ++made)
            spawn(preSpark, rainbowSparkSpot->position(), 0)->destroyAfter(0.5f);
        co_await wait(tick);
    }
}

Routine titleScreenScript::partySparks() {
    while (true) {
        for (int made = 0; made < sparksEachTick; ++made) {
            const Ref<Body> spark = spawn<Body>(prePartySpark, partySparkSpot->position());
            spark->addImpulse({randomFloat(-2, 2), randomFloat(2, 4)});
            spark->destroyObjectAfter(1);
        }
        co_await wait(tick);
    }
}

void titleScreenScript::skipFirstIntroSeq() {
    // Otherwise titleAnimation would go on and explode the logo a second time.
    stopAllRoutines();
    explodeLogo();
}

void titleScreenScript::explodeLogo() {
    SR_boom->object()->setActive(true);
    SR_explosion->object()->setActive(true);
    get<SoundSource>()->playOnce(sfxexplode);
    // The handle is kept because brighten also runs on titleBG, and setClassicLogo has to stop
    // this run alone.
    boomTintCo = start(&titleScreenScript::brighten, SR_boom);
    start(&titleScreenScript::boomSizeCo);
    find<menuManagerScript>()->doStart();
}

void titleScreenScript::setClassicLogo() {
    stop(boomTintCo);
    stop(&titleScreenScript::boomSizeCo);
    SR_boom->setScale(1);
    SR_boom->object()->setActive(true);
    SR_explosion->object()->setActive(true);
    titlemask1->setActive(false);
    titlemask2->setActive(false);
}

/// It ends a step short of white.
Routine titleScreenScript::brighten(Ref<Sprite> sprite) {
    for (float grey = 0; grey < 1; grey += 0.125f) {
        sprite->color = {grey, grey, grey};
        co_await wait(tick);
    }
}

Routine titleScreenScript::boomSizeCo() {
    constexpr float overshoot = 1.25f;
    for (float size = 0.25f; size < overshoot; size += 0.1f) {
        SR_boom->setScale(size);
        co_await wait(tick);
    }
    for (float size = overshoot; size > 1; size -= 0.05f) {
        SR_boom->setScale(size);
        co_await wait(tick);
    }
}

Routine titleScreenScript::charactersAnimation() {
    constexpr int steps = 500;
    constexpr int fastSteps = 9;
    titleBG->object()->setActive(true);
    titleBG->image = randomOf(titleBackgrounds);
    titleBG->size = Camera::main()->view().size();
    start(&titleScreenScript::brighten, titleBG);

    List<Flight> flights;
    launchBits(flights);
    launchFigures(flights);
    SR_explosion->setScale(0.5f);
    flights.push_back({SR_explosion->object(), SR_explosion->position(), {3, 3}});

    // They shoot out, then drift.
    float factor = 0.1f;
    for (int step = 0; step < steps; ++step) {
        for (const Flight& flight : flights) {
            // Each step covers a share of what is left, so the flights slow down as they near
            // their goals: ten steps at 0.1 leave 0.9^10, about 35%, of the way.
            flight.object->setPosition(lerp(flight.object->position(), flight.position, factor));
            flight.object->setScale(lerp(flight.object->scale(), flight.scale, factor));
        }
        // Steps 0 to 9 use 0.1, then come 0.08, 0.06 and 0.04, and from step 13 on 0.02. The bound
        // of 0.03 keeps the factor from reaching zero or turning negative, which would drive
        // things away from their goals.
        if (step >= fastSteps && factor > 0.03f) factor -= 0.02f;
        co_await wait(tick);
    }
}

void titleScreenScript::launchFigures(List<Flight>& flights) {
    List<int> unusedColors{0, 1, 2, 3, 4, 5, 6, 7};
    for (const Figure& figure : characters) {
        const int color = randomOf(unusedColors);
        // A colour number is used up once drawn, so no two figures share one; the eight numbers
        // suffice for up to eight figures.
        std::erase(unusedColors, color);
        const Vec2 facing{figure.facing, 1};
        figure.sprite->image = figure.skins[color];
        figure.sprite->setPosition({0, 0});
        // Start and goal carry the same sign, so a figure facing -1 grows from {-0.01, 0.01} to
        // {-0.15, 0.15}, mirrored throughout.
        figure.sprite->setScale(facing * 0.01f);
        flights.push_back({figure.sprite->object(), figure.target, facing * 0.15f});
    }
}

void titleScreenScript::launchBits(List<Flight>& flights) {
    const Vec2 origin = SR_boom->position();
    if (!explosionBitsArray.empty()) {
        // The logo explodes again, more quietly.
        get<SoundSource>()->volume = 0.4f;
        get<SoundSource>()->playOnce(sfxexplode);
    }
    while (explosionBitsArray.count() < bitCount)
        explosionBitsArray.push_back(spawn(preStarSpriteObj, origin, static_cast<float>(randomInt(0, 359)), object()));

    for (int index = 0; index < bitCount; ++index) {
        const Ref<Object> bit = explosionBitsArray[index];
        bit->setPosition(origin);
        bit->setScale(0.5f);
        // Whole division gives 11 degrees a bit, from 0 to 330.
        const int degrees = index * (360 / bitCount);
        const Vec2 goal = position() + directionAt(static_cast<float>(degrees)) * randomFloat(5, 15);
        // A bit that flies farther ends larger: 10 units away gives 0.5 + 10 / 20 = 1.
        flights.push_back({bit, goal, Vec2(0.5f + distance(origin, goal) / 20)});
    }
}

}  // namespace game
