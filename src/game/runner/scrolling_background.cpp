// The run's background scrolls with the hero's speed, slower than the ground, by leap-frogging pairs of tiles. The
// tiles hang from the camera, so what they move is their drift against the view.

#include "game/runner/runner_director.h"
#include "game/runner/tile_pair.h"

namespace game {

namespace {

/// Each step moves the nearest layer by this fraction of the hero's speed.
constexpr float scrollPerSpeed = 0.01f;
/// Each further layer of Crystal Forest is this much slower than the one before.
constexpr float parallaxSlowdown = 0.075f;
/// A tile is moved on once it lies this many half-views behind the camera.
constexpr float recycleHalfViews = 3;
constexpr float parallaxRecycleHalfViews = 1.5f;
constexpr int parallaxWorld = code(RunnerWorld::CrystalForest);

}  // namespace

void SGmanagerScript::describeBackground(Fields& fields) {
    fields.optional("levelBGsScrollable", levelBGsScrollable, forEachWorldOrNone);
    fields.optional("levelBGsScrollable2", levelBGsScrollable2, forEachWorldOrNone);
    OPTIONAL_FIELDS(fields, levelBGsW2Scrollable, levelBGsW2Scrollable2);
    fields.check(levelBGsW2Scrollable.count() == levelBGsW2Scrollable2.count(), "the tiles of a layer come in twos");
}

Routine SGmanagerScript::scrollingBGco() {
    const Ref<Camera> view = thecam ? thecam->get<Camera>() : Ref<Camera>();
    if (!view) co_return;
    const float halfWidth = view->size() * Camera::aspect;
    logDebug("cam demi width {}", halfWidth);

    const int world = runState().theLevel;
    List<TilePair> layers;
    float recycle = recycleHalfViews;
    if (world == parallaxWorld) {
        for (int i = 0; i < levelBGsW2Scrollable.count(); ++i)
            layers.emplace_back(levelBGsW2Scrollable[i], levelBGsW2Scrollable2[i]);
        recycle = parallaxRecycleHalfViews;
    } else {
        layers.emplace_back(levelBGsScrollable[world], levelBGsScrollable2[world]);
    }

    float lastCameraX = thecam->position().x;
    while (thecam) {
        const float cameraX = thecam->position().x;
        if (theHeroRB && cameraX != lastCameraX) {
            const float speed = theHeroRB->velocity().x;
            for (int i = 0; i < layers.count(); ++i) {
                if (!layers[i].isComplete()) continue;
                layers[i].shift(-scrollPerSpeed * speed * (1 - parallaxSlowdown * static_cast<float>(i)));
                layers[i].leapFrog(cameraX - recycle * halfWidth);
            }
            lastCameraX = cameraX;
        }
        co_await wait(tick);
    }
}

}  // namespace game
