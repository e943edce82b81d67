/*
 * Colours a cloud's two sprites on creation and starts at most one rainbow routine. A race cloud
 * that also has a thundercloudScript gets the storm tint and nothing more; otherwise isSecondCloud
 * is tested before rainbowCloud. The two routines meet only through scene objects: one turns the
 * mask and destroys it, the other waits on rainbowPoint.
 */
#include "game/stages/thunder/cloud_sprite.h"

#include "game/match/follow_target.h"
#include "game/stages/thunder/thunder_cloud.h"

namespace game {

REGISTER_COMPONENT(cloudSpriteScript);

namespace {

constexpr Color stormBlue{0, 0, 0.8f, 1};
constexpr Color magenta{1, 0, 1, 1};

Color randomPureColor() {
    const auto channel = [] { return static_cast<float>(randomInt(0, 2)); };
    const Color color{channel(), channel(), channel(), 1};
    // Black and white draws turn into magenta too, which therefore comes up more often than the
    // other colours.
    return color == Color::black || color == Color::white ? magenta : color;
}

}  // namespace

void cloudSpriteScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mysprite1, mysprite2);
    OPTIONAL_FIELDS(fields, framedelay, raceCloud, rainbowCloud, isSecondCloud, HighPlatform, rainbowPoint, myrainbow,
                    myrainbowmask, maskRadius);
}

void cloudSpriteScript::onCreate() {
    if (raceCloud) dressForRace();
    // This has to follow the dressing, because tint writes the whole colour with an alpha of 1.
    if (HighPlatform) mysprite1->color.a = mysprite2->color.a = 0.9f;
}

void cloudSpriteScript::dressForRace() {
    if (get<thundercloudScript>()) return tint(stormBlue);
    tint(randomPureColor());
    if (isSecondCloud) {
        --mysprite1->order;
        --mysprite2->order;
        start(&cloudSpriteScript::secondCloudCo);
    } else if (rainbowCloud) {
        start(&cloudSpriteScript::rainbowSetup);
    }
}

void cloudSpriteScript::tint(Color color) { mysprite1->color = mysprite2->color = color; }

void cloudSpriteScript::changeSpriteOrder(int neworder) { mysprite1->order = mysprite2->order = neworder; }

Routine cloudSpriteScript::bouncing() {
    /// It widens by as much as it flattens, in ever smaller swings.
    struct Swing {
        float from, direction, reach;
    };
    // Each swing starts where the one before ends: up to 0.1, down by 0.13 to -0.03, up by 0.04 to
    // 0.01, then back to 0.
    static constexpr auto swings =
        arrayOf<Swing>({{0, 1, 0.1f}, {0.1f, -1, 0.13f}, {-0.03f, 1, 0.04f}, {0.01f, -1, 0.01f}});
    const auto squash = [this](float amount) {
        for (const auto& sprite : {mysprite1, mysprite2}) sprite->setScale({1 + amount, 1 - amount});
    };
    for (const Swing swing : swings) {
        for (float done = 0; done < swing.reach; done += 0.02f) {
            squash(swing.from + swing.direction * done);
            co_await wait(framedelay);
        }
    }
    // The last swing takes a single step, at 0.01, so without this the cloud would stay slightly
    // widened.
    squash(0);
}

Routine cloudSpriteScript::rainbowSetup() {
    while (!mysprite1->isOnScreen()) co_await wait(0.05f);
    get<SoundSource>()->play();
    for (float turn = 70; turn > -70; turn -= 2) {
        maskRadius->setAngle(turn);
        co_await wait(tick);
    }
    const auto arcs = myrainbow->getAllInChildren<Sprite>();
    // At most two arcs are released from masking, and before the mask itself goes.
    for (int i = 0; i < std::min(arcs.count(), 2); ++i) arcs[i]->masking = Masking::None;
    destroy(myrainbowmask);
}

Routine cloudSpriteScript::secondCloudCo() {
    const float footHeight = myrainbow->position().y;
    while (rainbowPoint && rainbowPoint->position().y < position().y) co_await nextFrame();
    const auto follower = parent()->get<followTargetScript>();
    follower->settarget(rainbowPoint);
    // The point goes with the mask once the rainbow is whole.
    while (rainbowPoint && position().y > footHeight) co_await nextFrame();
    // The wait can end with the cloud past the foot or, if the point vanished, short of it; either
    // way it is set exactly there.
    setPosition({position().x, footHeight});
    follower->setEnabled(false);
}

}  // namespace game
