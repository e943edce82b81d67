/*
 * Head and stem share the work: a hit arrives at the head, which passes the damage to the stem and
 * then reels, while the stem keeps the health and spawns the drops when it runs out. The head's
 * breakable flag gates both damage and reeling. It is first set when growup ends, then cleared by
 * each bounce until bounceCD sets it again. A plant on a star skips growup, so its flag has to be
 * set through setbreakable from outside.
 */
#include "game/stages/forest/bust_plant.h"

#include "game/shared/match_settings.h"

namespace game {

REGISTER_COMPONENT(bustplantParentScript);
REGISTER_COMPONENT(bustplantScript);

namespace {

constexpr float usualHP = 5;
constexpr float seedlingSize = 0.2f;
constexpr int fullLean = 25;  ///< degrees

}  // namespace

void bustplantParentScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mydrops, mychild, presfxpop);
    OPTIONAL_FIELDS(fields, myburstspot, maxHP, isStar);
}

void bustplantParentScript::onFirstFrame() {
    // Zero means that nobody has set the health.
    if (maxHP == 0) maxHP = usualHP;
    myHP = maxHP;
    itemsoff = !settings().itemson;
    if (isStar) {
        myburstspot = object();
        return;
    }
    // The usual 5 health adds 0.5 to the scale, and 10 would add 1.
    const Vec2 fullSize = scale() + myHP / 10;
    setScale(fullSize * seedlingSize);
    start(&bustplantParentScript::growup, fullSize);
}

Routine bustplantParentScript::growup(Vec2 fullSize) {
    for (int step = 1; step <= 40; ++step) {
        // Runs from 0.2 + 1/50 = 0.22 up to 0.2 + 40/50 = 1 of full size, in about four seconds.
        setScale(fullSize * (seedlingSize + static_cast<float>(step) / 50));
        co_await wait(0.1f);
    }
    mychild->setbreakable();
}

void bustplantParentScript::hurtparent(float dmg) {
    // A plant that is already dead must not die again and pay out twice.
    if (myHP <= 0) return;
    myHP -= dmg;
    if (myHP <= 0) die();
}

void bustplantParentScript::die() {
    spawn(presfxpop, position(), 0);
    // Slots 0 to 9 of mydrops hold the rewards and 10 to 15 the items, so with items on a plant
    // gives one of each.
    spawn(mydrops[randomInt(0, rewardCount)], myburstspot->position());
    if (!itemsoff) spawn(mydrops[randomInt(rewardCount, dropCount)], myburstspot->position());
    destroyObject();
}

void bustplantScript::describe(Fields& fields) { fields.required("myparent", myparent); }

void bustplantScript::onFirstFrame() {
    ogscaley = scale().y;
    ogrot = angle();
}

void bustplantScript::hurt(const Hit& hit) {
    if (!breakable || hit.damage <= 0) return;
    myparent->hurtparent(hit.damage);
    // A hit without a side gives 0: the head does not lean, but the sound and the cooldown still
    // follow.
    bounce(hit.hitterSide.value_or(0));
}

void bustplantScript::bounce(int bdir) {
    if (!breakable) return;
    if (myparent->isStar) ogrot = angle();  // the star may have rolled
    bouncevalue = fullLean * bdir;
    lean();
    // Replaces a countdown still under way, so that two never work on bouncevalue at once.
    restart(&bustplantScript::unbounce);
    start(&bustplantScript::bounceCD);
    get<SoundSource>()->play();
    breakable = false;
}

void bustplantScript::lean() {
    const auto degrees = static_cast<float>(bouncevalue);
    setAngle(ogrot + degrees);
    // Worked out from the stored height, so repeated blows do not add up: a full lean of 25
    // degrees stretches the head to 1.3 times, 10 degrees to 1.12.
    setScale({scale().x, ogscaley * (1 + 0.3f * std::abs(degrees) / fullLean)});
}

Routine bustplantScript::unbounce() {
    while (bouncevalue != 0) {
        bouncevalue += bouncevalue > 0 ? -1 : 1;
        lean();
        co_await wait(0.005f);
    }
}

Routine bustplantScript::bounceCD() {
    co_await wait(0.19f);
    breakable = true;
}

}  // namespace game
