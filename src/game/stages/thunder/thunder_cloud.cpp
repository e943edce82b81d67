/*
 * Times the storms and carries them out. The manager picks a cloud after each interval; a stage
 * cloud then darkens, strikes in periodicalthunder and fades back in unthunderize, while a race
 * cloud enters raceThunder and stays there. The flag isthunder gates both ends: thunderize starts
 * nothing while it is true, and spawnthunder makes no bolt while it is false.
 */
#include "game/stages/thunder/thunder_cloud.h"

#include "game/effects/bounce.h"
#include "game/effects/effect.h"
#include "game/player/hitbox.h"
#include "game/stages/hazard_helpers.h"
#include "game/stages/thunder/cloud_sprite.h"
#include "game/stages/thunder/lightning.h"

namespace game {

namespace {

constexpr int strikesPerStorm = 5;
constexpr float secondsBetweenStrikes = 2;
constexpr float warningSeconds = 0.5f;
constexpr float reachWithoutGround = 30;

// Gives the height above the ground: from y 12 with ground at 2 it is 10. The cast reaches 40
// down, so a real distance can exceed the 30 used when nothing is found.
float dropToGround(Vec2 from) {
    const CastHit ground = lineCast(from, from - Vec2{0, 40}, Layer::Ground);
    return ground ? from.y - ground.point.y : reachWithoutGround;
}

}  // namespace

/// Sets one of the stage's four clouds off every 20 seconds of the match.
class thunderManScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("cloudlist", cloudlist);
        fields.optional("interval", interval);
    }
    void onFirstFrame() override { start(&thunderManScript::manageThunder); }

private:
    Routine manageThunder() {
        co_await untilMatchIsOn();
        while (true) {
            co_await wait(interval);
            // The pick may fall on the same cloud again. Five strikes of 2.5 seconds take 12.5, so
            // at the default interval the strikes are over by then; with a much shorter one the
            // call can be ignored.
            randomOf(cloudlist)->thunderize();
        }
    }

    Array<Ref<thundercloudScript>, 4> cloudlist{};
    float interval = 20;  ///< seconds between storms
};

REGISTER_COMPONENT(thunderManScript);
REGISTER_COMPONENT(thundercloudScript);

void thundercloudScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, prethunder, mysprite1, mysprite2);
    OPTIONAL_FIELDS(fields, prethunwarn, thundersound, framedelay, SGcloud, raceModeCloud);
    // Only periodicalthunder spawns the marker, and neither of the other two kinds of cloud gets
    // that far.
    fields.check(SGcloud || raceModeCloud || prethunwarn, "a stage's cloud needs prethunwarn");
}

void thundercloudScript::onFirstFrame() {
    // Kept before any darkening, since the dark shade is worked out from it and the storm's end
    // blends back to it.
    calmColor = mysprite1->color;
    if (raceModeCloud) {
        thunderize();
    } else if (SGcloud) {
        // Without this spawnthunder would refuse the strike. Nothing resets it on this cloud, so a
        // later thunderize has no effect.
        isthunder = true;
        if (const auto bounce = getInChildren<bounceFXscript>()) bounce->bounceSprite(Bounce::WideThenTall, 0);
        spawnthunder(position(), dropToGround(position()));
    }
}

void thundercloudScript::thunderize() {
    if (!isthunder) start(&thundercloudScript::getthunderized);
}

void thundercloudScript::tint(Color color) { mysprite1->color = mysprite2->color = color; }

Routine thundercloudScript::blendTo(Color target) {
    const Color from = mysprite1->color;
    for (int tenths = 0; tenths < 10; ++tenths) {
        tint(lerp(from, target, static_cast<float>(tenths) / 10));
        co_await wait(framedelay);
    }
}

Routine thundercloudScript::getthunderized() {
    if (raceModeCloud) {
        // The random delay keeps race clouds that start together from striking in step.
        co_await wait(randomFloat(0, 1.5f));
    } else {
        get<SoundSource>()->playOnce(thundersound);
        // Undone by unframeHazard in unthunderize; race clouds reach neither call.
        frameHazard(object());
    }
    const Color dark{calmColor.r - 0.3f, calmColor.g - 0.3f, calmColor.b - 0.3f, 1};
    co_await blendTo(dark);
    isthunder = true;
    start(raceModeCloud ? &thundercloudScript::raceThunder : &thundercloudScript::periodicalthunder);
}

Vec2 thundercloudScript::pickStrikeStart() const {
    constexpr float rim = 2;
    const Bounds cloud = mysprite1->bounds();
    // Keeps 2 units clear of each side, so a cloud spanning -5 to 5 strikes between -3 and 3. The
    // sprite must be more than 4 wide for the range to stay in order.
    return {randomFloat(cloud.min.x + rim, cloud.max.x - rim), position().y - 1};
}

Routine thundercloudScript::periodicalthunder() {
    for (int strike = 0; strike < strikesPerStorm; ++strike) {
        co_await wait(secondsBetweenStrikes);
        const Vec2 thunspawn = pickStrikeStart();
        const float thundist = dropToGround(thunspawn);
        // The place and distance are fixed here and used again for the bolt, so it lands on the
        // marker even if the cloud has moved in the half second between.
        start(&thundercloudScript::thunwarnsize, spawn(prethunwarn, thunspawn - Vec2{0, thundist}, 0));
        co_await wait(warningSeconds);
        spawnthunder(thunspawn, thundist);
    }
    start(&thundercloudScript::unthunderize);
}

Routine thundercloudScript::raceThunder() {
    while (true) {
        co_await wait(secondsBetweenStrikes);
        const Vec2 thunspawn = pickStrikeStart();
        // The rhythm runs on out of view and only the bolt is left out. The ground is not
        // measured, so the length is the fixed 30.
        if (mysprite1->isOnScreen()) spawnthunder(thunspawn, reachWithoutGround);
    }
}

Routine thundercloudScript::thunwarnsize(Ref<Object> marker) {
    static constexpr auto flare = arrayOf<Vec2>({{1, 7},
                                                 {2, 10},
                                                 {3, 13},
                                                 {4, 16},
                                                 {5, 19},
                                                 {6, 22},
                                                 {4, 25},
                                                 {3, 28},
                                                 {2, 31},
                                                 {1, 34},
                                                 {1, 24},
                                                 {1, 14},
                                                 {1, 4}});
    // Ten steps of growth, then three of collapse. The routine owns the marker and destroys it at
    // the end.
    for (const Vec2 size : flare) {
        marker->setScale(size);
        co_await wait(framedelay);
    }
    marker->destroy();
}

Routine thundercloudScript::unthunderize() {
    isthunder = false;
    co_await blendTo(calmColor);
    // Makes up the tenth that blendTo leaves out.
    tint(calmColor);
    unframeHazard(object());
}

void thundercloudScript::spawnthunder(Vec2 spawnloc, float maxdist) {
    logDebug("spawning Thunder");
    if (!isthunder) return;
    const Ref<Object> bolt = spawn(prethunder, spawnloc, 0);
    // A drop of 15 gives a scale of 11. This must be set before the bolt's first frame, which
    // fixes its length.
    bolt->get<lightningScript>()->setmaxsize(maxdist * 11 / 15);  // its picture is 15/11 units long
    if (SGcloud) bolt->getInChildren<PPROJscript>()->setPlayerbynum(0, 0, Color::black);
    if (raceModeCloud) start(&thundercloudScript::raceModeCloudBonusCo);
}

/// A race cloud recoils from its strike, and stops drifting for a second.
Routine thundercloudScript::raceModeCloudBonusCo() {
    // A race cloud needs a cloudSpriteScript on the same object, whereas the drifting effects may
    // be absent.
    get<cloudSpriteScript>()->thunderBounce();
    const auto drift = get<effectsScript>();
    if (!drift) co_return;
    drift->pauseEffects(true);
    co_await wait(1);
    drift->pauseEffects(false);
}

}  // namespace game
