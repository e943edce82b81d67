/*
 * Carries a falling block or plant head from the sky to its landing. The first frame chooses the
 * sparks, pushes the object towards the middle and waits for it to sink to `ceilinglimit`, where
 * its collider comes on. The first touch of ground, player or hurtable then lands it, once:
 * hitbox, sparks and camera framing end, and the object becomes breakable. `setcam` has to come
 * before the first frame, the one place where the camera is told to frame it.
 */
#include "game/player/items/shooting_star.h"

#include "game/match/camera.h"
#include "game/player/hitbox.h"
#include "game/stages/forest/bust_plant.h"

namespace game {

REGISTER_COMPONENT(shootingStarScript);

namespace {

constexpr float bigStarCeiling = 23;

}  // namespace

void shootingStarScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, bigBox, mysprite);
    REQUIRED_FIELDS(fields, mysparks, subasource);
}

void shootingStarScript::onCreate() {
    // A big star is larger, so it falls a unit further before it turns solid, clear of the ceiling.
    if (bigBox) ceilinglimit = bigStarCeiling;
}

void shootingStarScript::onFirstFrame() {
    static constexpr Array<Color, blockContentCount> tints{Color{1, 1, 0}, Color{1, 0, 0}, Color{1, 0, 1}};
    if (thecam) thecam->AddPlayer(object());
    const BlockContent putype = bigBox ? BlockContent::Crystal : get<dblockscript>()->getputype();
    if (!bigBox) mysprite->color = tints[code(putype)];
    start(&shootingStarScript::startDripping, mysparks[code(putype)]);

    // At x 12 a draw of 3 gives -3: a push to the left, with a torque of 60.
    const float towardsMiddle = randomFloat(1, 5) * -sign(position().x);
    const Ref<Body> body = get<Body>();
    body->addImpulse({towardsMiddle, -1});
    body->addTorque(-20 * towardsMiddle);
    start(&shootingStarScript::ceilingactivate);
}

Routine shootingStarScript::startDripping(Template spark) {
    constexpr int sparksEachTick = 4;
    constexpr float scatter = 0.3f;
    while (true) {
        for (int made = 0; made < sparksEachTick; ++made) {
            const Vec2 offset{randomFloat(-scatter, scatter), randomFloat(-scatter, scatter)};
            spawn(spark, position() + offset)->destroyAfter(0.3f);
        }
        co_await wait(tick);
    }
}

Routine shootingStarScript::ceilingactivate() {
    while (position().y > ceilinglimit) co_await nextFrame();
    get<BoxCollider>()->setEnabled(true);
}

void shootingStarScript::onCollisionBegin(const Contact& contact) {
    subasource->stop();
    subasource->play();
    // Every contact restarts the sound, but `hitground` lets only the first one on these layers
    // land it.
    if (!hitground && LayerMask{Layer::Ground, Layer::Player, Layer::Hurtable}.contains(contact.object->layer()))
        land();
}

void shootingStarScript::land() {
    hitground = true;
    if (const Ref<PPROJscript> hitbox = getInChildren<PPROJscript>()) hitbox->destroyObject();
    if (thecam) thecam->RemovePlayer(object());
    if (bigBox) {
        get<bustplantScript>()->setbreakable();
    } else {
        get<dblockscript>()->setBreakable(true);
    }
    stop(&shootingStarScript::startDripping);
    start(&shootingStarScript::bounceoffCD);
}

Routine shootingStarScript::bounceoffCD() {
    // The body keeps its falling material for half a second after landing, then gets a default
    // one.
    co_await wait(0.5f);
    get<Body>()->material = {};
}

}  // namespace game
