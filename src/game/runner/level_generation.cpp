// A runner level has no layout of its own: it is made just ahead of the running hero from the world's templates, and
// everything that is made is tracked in one pool of world objects, from which what falls far behind is removed.

#include "game/runner/runner_director.h"

namespace game {

namespace {

/// The ground is made this far ahead of the hero (of the camera while there is no hero).
constexpr float groundAhead = 150;
/// The probe for ground runs this far above and below the floor's height.
constexpr float groundProbeReach = 1;
/// The run's first segment lies this far behind the start of the ground, so the hero never lands at its end.
constexpr float firstSegmentBack = 30;
/// Consecutive segments overlap by this much, so the ground has no seams to catch a foot.
constexpr float segmentOverlap = 0.5f;
constexpr float groundStep = 0.05f;

constexpr float highPlatformStep = 0.1f;
/// A high platform comes for every 10 units that the hero runs, 50 to 65 units ahead of it.
constexpr float heroRunPerPlatform = 10;
constexpr float platformsOffsetXDistance = 50;
constexpr float platformsAveragexDistance = 10;
constexpr float platformsxRandomFactor = 0.5f;
constexpr float highPlatformMinY = -8;
constexpr float highPlatformMaxY = 5;
/// The first two levels of the game keep their platforms within an easy jump, while a new player learns to jump.
constexpr float firstLevelsMaxY = -2;
/// No platform is more than this above the one before it.
constexpr float platformClimb = 5;

/// Objects this far behind the camera are gone for good.
constexpr float removalDistance = 80;
constexpr float cleanUpStep = 0.5f;

/// Every ground segment carries one of its world's decor items, and one of its boxes comes every few seconds: a world
/// with none would go bare, or, as the boxes hold its rainbows, run its gauge dry with no way to win.
constexpr SomeEntries decorToDraw{"the decor that each ground segment carries"};
constexpr SomeEntries boxesToDraw{"the boxes that hold the world's rainbows"};

/// Sky Terrace's items stand at these heights above their platform's pivot, by index.
constexpr Array<float, 5> skyTerraceLift{0, 1, 1.25f, 0, 1};
constexpr float otherWorldsLift = 0.5f;
/// Item 0 of Sky Terrace's lists lies at any tilt and brings a tuft of decor item 0 with it.
constexpr int clusterItem = 0;
constexpr int clusterTilt = 50;
constexpr int itemTilt = 5;

/// Of a platform, a box or a hazard: its first collider's, or a point at its pivot.
Bounds colliderBounds(const Ref<Object>& object) {
    if (const auto collider = object->getInChildren<Collider>()) return collider->bounds();
    return Bounds::around(object->position(), {0, 0});
}

Bounds spriteBounds(const Ref<Object>& object) {
    if (const auto sprite = object->getInChildren<Sprite>()) return sprite->bounds();
    return Bounds::around(object->position(), {0, 0});
}

float tiltOf(int range) { return static_cast<float>(randomInt(-range, range)); }

}  // namespace

void SGmanagerScript::describeLevelGeneration(Fields& fields) {
    fields.required("prePlatforms", prePlatforms, forEachWorld);
    fields.required("preHighPlatforms", preHighPlatforms, forEachWorld);
    fields.required("listOfHazards", listOfHazards, forEachWorld);
    fields.required("listOfDecor", listOfDecor, decorToDraw);
    fields.required("listOfDecor1", listOfDecor1, decorToDraw);
    fields.required("listOfDecor2", listOfDecor2, decorToDraw);
    fields.required("listOfBoxes", listOfBoxes, boxesToDraw);
    fields.required("listOfBoxes1", listOfBoxes1, boxesToDraw);
    fields.required("listOfBoxes2", listOfBoxes2, boxesToDraw);
    OPTIONAL_FIELDS(fields, myLayerMask, canvasIndicatorPositionParent, tutorialBreakPreObj, tutorialRidePreObj);
}

void SGmanagerScript::toggleObjectsSpawning(bool thetoggle) {
    if (thetoggle) {
        start(&SGmanagerScript::autoPlatformSpawning);
        start(&SGmanagerScript::highPlatformSpawning);
        start(&SGmanagerScript::boxSpawnTimer);
        if (!dontSpawnHazards) start(&SGmanagerScript::hazardSpawnTimer);
        start(&SGmanagerScript::enemySpawning);
        if (!dontSpawnCritters) start(&SGmanagerScript::critterSpawning);
    } else {
        stop(&SGmanagerScript::autoPlatformSpawning);
        stop(&SGmanagerScript::highPlatformSpawning);
        stop(&SGmanagerScript::boxSpawnTimer);
        stop(&SGmanagerScript::hazardSpawnTimer);
        stop(&SGmanagerScript::enemySpawning);
        stop(&SGmanagerScript::critterSpawning);
    }
}

int SGmanagerScript::getFreeObjectIndex(bool forcePush) {
    // An object that goes at the end of this frame frees its slot already.
    for (int i = 0; i < listOfObjects.count(); ++i)
        if (!listOfObjects[i] || listOfObjects[i]->isBeingRemoved()) return i;
    if (!forcePush) return -1;
    // The ground is never given up, or the hero would fall through the level.
    for (int i = 0; i < listOfObjects.count(); ++i) {
        if (listOfObjects[i]->layer() != Layer::Ground) {
            listOfObjects[i]->destroy();
            return i;
        }
    }
    return -1;
}

int SGmanagerScript::takeObjectSlot() {
    const int slot = getFreeObjectIndex(true);
    if (slot < 0) logDebug("can't spawn object, list full");
    return slot;
}

Ref<Object> SGmanagerScript::spawnPooled(const Template& what, Vec2 position) {
    if (!what) return {};
    const int slot = takeObjectSlot();
    if (slot < 0) return {};
    listOfObjects[slot] = spawn(what, position, 0);
    return listOfObjects[slot];
}

const List<Template>& SGmanagerScript::decorOfWorld() const {
    const int world = runState().theLevel;
    return world == code(RunnerWorld::SkyTerrace)      ? listOfDecor
           : world == code(RunnerWorld::CrystalForest) ? listOfDecor1
                                                       : listOfDecor2;
}

const List<Template>& SGmanagerScript::boxesOfWorld() const {
    const int world = runState().theLevel;
    return world == code(RunnerWorld::SkyTerrace)      ? listOfBoxes
           : world == code(RunnerWorld::CrystalForest) ? listOfBoxes1
                                                       : listOfBoxes2;
}

Routine SGmanagerScript::autoPlatformSpawning() {
    const auto probe = [this](float x) {
        if (!lineCast({x, floorY + groundProbeReach}, {x, floorY - groundProbeReach}, myLayerMask)) createPlatform();
    };
    while (!runState().theHero) {
        if (thecam) probe(thecam->position().x + groundAhead);
        co_await nextFrame();
    }
    while (!levelOver) {
        if (theHeroTransform) probe(theHeroTransform->position().x + groundAhead);
        co_await wait(groundStep);
    }
}

void SGmanagerScript::createPlatform() {
    const int world = runState().theLevel;
    // Emerald Dunes' quicksand takes the place of a ground segment.
    const bool hazardSegment = world == code(RunnerWorld::EmeraldDunes) && timeToSpawnHazard;
    const Template what = hazardSegment ? listOfHazards[world] : prePlatforms[world];
    const Ref<Object> segment = spawnPooled(what, {floorX, floorY});
    if (!segment) return;
    segment->setScale({segment->scale().x * randomFloat(0.4f, 1.2f), segment->scale().y});

    const float width = colliderBounds(segment).size().x;
    const float x =
        lastPlatform ? colliderBounds(lastPlatform).max.x + width / 2 - segmentOverlap : floorX - firstSegmentBack;
    segment->setPosition({x, floorY});
    lastPlatform = segment;
    floorX = colliderBounds(segment).max.x;

    if (hazardSegment) {
        timeToSpawnHazard = false;
        return;
    }
    spawnBox(segment, false, timeToSpawnBox);
    timeToSpawnBox = false;
}

Routine SGmanagerScript::highPlatformSpawning() {
    const int world = runState().theLevel;
    const int level = runState().selectedSubLevel;
    const float maxy = level == firstLevel || level == secondLevel ? firstLevelsMaxY : highPlatformMaxY;
    float lastHeroXthreshold = theHeroTransform ? theHeroTransform->position().x : 0;
    float lastPlatformYfactor = floorY + platformClimb;

    while (!levelOver) {
        if (theHeroTransform && theHeroTransform->position().x > lastHeroXthreshold + heroRunPerPlatform) {
            const Vec2 hero = theHeroTransform->position();
            // A hero that has dropped well below the last platform gets low ones again.
            if (hero.y < lastPlatformYfactor - platformClimb) {
                lastPlatformYfactor = floorY + platformClimb;
            } else if (lastHighPlatform) {
                lastPlatformYfactor = lastHighPlatform->position().y;
            }
            const float spread = platformsAveragexDistance * platformsxRandomFactor;
            const float x = hero.x + platformsOffsetXDistance +
                            randomFloat(platformsAveragexDistance - spread, platformsAveragexDistance + spread);
            const float y = std::clamp(randomFloat(highPlatformMinY, maxy), highPlatformMinY,
                                       std::max(highPlatformMinY, lastPlatformYfactor + platformClimb));

            // Sky Terrace's rainbow waits out a boss; Emerald Dunes' hazard is laid with the ground instead.
            const bool hazardHere = timeToSpawnHazard && ((world == code(RunnerWorld::SkyTerrace) && !bossPhase) ||
                                                          world == code(RunnerWorld::CrystalForest));
            if (hazardHere) {
                const float hazardY = world == code(RunnerWorld::SkyTerrace) ? lastPlatformYfactor : floorY;
                if (const Ref<Object> hazard = spawnPooled(listOfHazards[world], {x, hazardY})) {
                    timeToSpawnHazard = false;
                    if (level == secondLevel) pointRideTutorial(hazard);
                    lastHeroXthreshold = hero.x;
                }
            } else if (const Ref<Object> platform = spawnPooled(preHighPlatforms[world], {x, y})) {
                lastHighPlatform = platform;
                platform->setScale({platform->scale().x * randomFloat(0.2f, 0.5f), platform->scale().y});
                // The blob rolls through high platforms. A ball whose hero died in it has lost its collider, though
                // the ball stays a moment longer.
                if (blobProj && blobProjColl)
                    if (const auto collider = platform->getInChildren<Collider>())
                        ignoreContacts(blobProjColl, collider);
                if (timeToSpawnBox) {
                    spawnBox(platform, true, true);
                    timeToSpawnBox = false;
                }
                lastHeroXthreshold = hero.x;
            }
        }
        co_await wait(highPlatformStep);
    }
}

void SGmanagerScript::spawnBox(Ref<Object> thePlatform, bool highPlatform, bool isBox) {
    const List<Template>& choices = isBox ? boxesOfWorld() : decorOfWorld();
    if (choices.empty()) return;
    const int world = runState().theLevel;
    const int d = randomInt(0, choices.count());
    const float lift = world == code(RunnerWorld::SkyTerrace) ? skyTerraceLift.valueOr(d) : otherWorldsLift;
    const float reach = colliderBounds(thePlatform).size().x / 4;
    const Vec2 where = thePlatform->position() + Vec2{randomFloat(-reach, reach), lift};

    const Ref<Object> made = spawnPooled(choices[d], where);
    if (!made) return;
    made->setAngle(tiltOf(itemTilt));
    if (isBox) pointBoxTutorial(made);

    if (world != code(RunnerWorld::SkyTerrace) || d != clusterItem || listOfDecor.empty()) return;
    made->setAngle(tiltOf(clusterTilt));
    const int tuft = randomInt(3, 6);
    for (int i = 0; i < tuft; ++i) {
        const Vec2 offset = highPlatform ? Vec2{0, 0} : Vec2{static_cast<float>(2 * i + randomInt(0, 2)), 0};
        const Ref<Object> extra = spawnPooled(listOfDecor[clusterItem], where + offset);
        if (!extra) return;
        extra->setAngle(tiltOf(clusterTilt));
    }
}

/// In the first level, until a rainbow has been taken, a pointer shows the nearest box ahead of the hero.
void SGmanagerScript::pointBoxTutorial(Ref<Object> box) {
    if (runState().selectedSubLevel != firstLevel || gainedRB || !tutorialBreakPreObj) return;
    markForPointer(box, tutorialBreakPreObj, tutorialBreakMyObj, tutorialBreakFollowBox, "break pointer's box");
}

void SGmanagerScript::markForPointer(Ref<Object> target, const Template& pointerTemplate, Ref<Object>& pointer,
                                     Ref<Object>& followPoint, const char* markName) {
    const auto markTarget = [&] {
        // The mark goes with what it marks; a broken box or a killed enemy leaves the next one to be marked afresh.
        if (!followPoint) followPoint = createObject(markName);
        const auto collider = target->getInChildren<Collider>();
        followPoint->setParent(collider ? collider->object() : target);
        followPoint->setPosition(spriteBounds(target).center());
    };
    if (!pointer) {
        markTarget();
        pointer = spawn(pointerTemplate, target->position(), 0, canvasIndicatorPositionParent);
        return;
    }
    const Ref<Object> hero = runState().theHero;
    if (!hero) return;
    if (!followPoint) return markTarget();
    const float followX = followPoint->position().x;
    if (followX > target->position().x || followX < hero->position().x) markTarget();
}

/// In the second level the first rainbow to ride is pointed out at its near end.
void SGmanagerScript::pointRideTutorial(Ref<Object> hazard) {
    if (tutorialRideMyObj || !tutorialRidePreObj || hazard->childCount() == 0) return;
    const Ref<Object> outer = hazard->child(hazard->childCount() - 1);
    if (outer->childCount() < 2 || outer->child(1)->childCount() < 1) return;
    const Ref<Object> band = outer->child(1)->child(0);
    const Bounds look = spriteBounds(band);
    tutorialRideFollowObj = createObject("ride pointer's rainbow");
    tutorialRideFollowObj->setParent(band);
    tutorialRideFollowObj->setPosition({look.min.x, look.max.y});
    tutorialRideMyObj = spawn(tutorialRidePreObj, tutorialRideFollowObj->position(), 0, canvasIndicatorPositionParent);
    logDebug("follow obj is {}", tutorialRideFollowObj->name());
}

Routine SGmanagerScript::boxSpawnTimer() {
    while (true) {
        co_await wait(boxDelay);
        timeToSpawnBox = true;
    }
}

Routine SGmanagerScript::hazardSpawnTimer() {
    while (true) {
        co_await wait(hazardDelay);
        timeToSpawnHazard = true;
    }
}

Routine SGmanagerScript::objectDeletion() {
    while (true) {
        co_await wait(cleanUpStep);
        const float behind = thecam ? thecam->position().x - removalDistance : 0;
        for (const Ref<Object>& object : listOfObjects) {
            if (!object || object->isBeingRemoved()) continue;
            // The results keep the ground and clear everything else off it.
            const bool ground = object->layer() == Layer::Ground;
            const bool cleared = levelOver && (!ground || object->hasTag(Tag::ignore));
            if (cleared || (thecam && object->position().x < behind)) object->destroy();
        }
    }
}

}  // namespace game
