/*
 * Breaks bodies into masked pictures and throws bones. Shards and wedges both draw a whole image
 * and rely on a mask limited to a narrow band of drawing orders, so each order they take also sets
 * what their mask affects. Shards draw their numbers from a counter in the application state,
 * wedges from the match director. Thrown bones read their settings once, on their first frame.
 */
#include "game/effects/pieces.h"

#include "game/match/director.h"

namespace game {

REGISTER_COMPONENT(blowIntoPiecesScript);
REGISTER_COMPONENT(deadBossPieceScript);
REGISTER_COMPONENT(scr_bonepiece);

namespace {
constexpr int lowestPieceOrder = 500;

/// Gives each shard a drawing order of its own, so that its mask shows no other.
struct ShardOrders {
    static constexpr int highest = 400;
    int sequentialNum = 0;

    int next() {
        // Runs from 1 to 400, then on to 0, which gives 401 orders from 500 to 900 before one
        // repeats.
        sequentialNum = sequentialNum < highest ? sequentialNum + 1 : 0;
        return lowestPieceOrder + sequentialNum;
    }
};

// The mask's band reaches from one below the sprite's order up to it, so 501 gives 500 to 501.
// Sprite and mask must change together, or the cut is lost.
void pairUp(Sprite& sprite, SpriteMask& mask, int order) {
    sprite.order = mask.frontOrder = order;
    mask.backOrder = order - 1;
}

// Collider offsets for six wedges, counter-clockwise from the bottom in steps of about 60 degrees.
constexpr Array<Vec2, 6> collPosList{Vec2{0, -0.1f}, Vec2{0.08f, -0.05f}, Vec2{0.08f, 0.05f},
                                     Vec2{0, 0.1f},  Vec2{-0.08f, 0.05f}, Vec2{-0.08f, -0.05f}};
// Indexed by creature code, so the entries have to stay in that order.
constexpr Array<Vec2, creatureCount> cutCenters{
    Vec2{0, 0},           Vec2{-0.072f, -0.121f}, Vec2{0.089f, -0.105f}, Vec2{0.024f, -0.153f},
    Vec2{0.144f, 0.048f}, Vec2{0.1f, -0.129f}};
}  // namespace

void blowIntoPiecesScript::describe(Fields& fields) { fields.required("preBlowPiece", preBlowPiece); }

// Image and scale are taken here, so later changes to them do not reach the shards. The probe
// piece exists only to have its collider measured.
void blowIntoPiecesScript::onCreate() {
    mySprite = get<Sprite>();
    objSprite = mySprite->image;
    finalScale = object()->worldScale();
    const Ref<Object> probe = spawn(preBlowPiece, position());
    colliderSize = probe->get<Collider>()->bounds().size() * 0.9f;
    probe->destroy();
}

void blowIntoPiecesScript::blowUp(Vec2 collisionPoint) {
    const Bounds area = mySprite->bounds();
    // Rounded to whole cells below: a sprite of 2 by 1 with cells of 0.45 gives 4.4 by 2.2, hence
    // 4 columns and 2 rows. Less than half a cell along either axis gives no pieces at all.
    const Vec2 cells = area.size() / colliderSize;
    for (float row = 0; row < std::round(cells.y); ++row) {
        for (float column = 0; column < std::round(cells.x); ++column) {
            const Vec2 cell = area.min + colliderSize * Vec2{column + 0.5f, row + 0.5f};
            const Ref<Object> piece = spawnPiece(cell, collisionPoint);
            // The grid is laid out upright, then each piece is swung about the object's centre and
            // turned by the same angle. This brings the picture inside it back onto the object's
            // own position.
            piece->setPosition(position() + rotated(cell - position(), angle()));
            piece->rotate(angle());
        }
    }
}

Ref<Object> blowIntoPiecesScript::spawnPiece(Vec2 where, Vec2 collisionPoint) const {
    const Ref<Object> piece = spawn(preBlowPiece, where);
    const Ref<Sprite> sprite = piece->getInChildren<Sprite>();
    sprite->image = objSprite;
    // The picture goes to the object's centre while the piece sits on its cell, so the mask
    // uncovers just that part of it.
    sprite->setPosition(position());
    sprite->setScale(finalScale);
    pairUp(*sprite, *piece->getInChildren<SpriteMask>(), appState<ShardOrders>().next());
    piece->get<Body>()->addImpulse(normalized(where - collisionPoint) * 1.5f);
    piece->destroyAfter(3);
    return piece;
}

void deadBossPieceScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mymask, mysprite, mycollider);
    fields.optional("maxAngles", maxAngles);
    fields.check(maxAngles >= collPosList.count(), "maxAngles must be at least 6");
}

void deadBossPieceScript::setPiece(int theangle, Image newsprite, Creature ctype) {
    // A code outside the table leaves the mask where the template put it.
    if (code(ctype) >= 0 && code(ctype) < creatureCount) mymask->setLocalPosition(cutCenters[code(ctype)]);
    show(theangle, newsprite);
}

void deadBossPieceScript::setPiece(int theangle, Image newsprite, Vec2 theScale) {
    setScale(theScale);
    show(theangle, newsprite);
}

void deadBossPieceScript::show(int theangle, Image newsprite) {
    mysprite->image = newsprite;
    // Whole degrees: 6 wedges give 60 each, while 7 give 51 and leave 3 uncovered. The check on
    // maxAngles also keeps this from dividing by 0.
    const int wedgeDegrees = 360 / maxAngles;
    mymask->setAngle(static_cast<float>(theangle * wedgeDegrees));
    mycollider->setOffset(theangle < collPosList.count() ? collPosList[theangle] : Vec2{0, 0});
    pairUp(*mysprite, *mymask, lowestPieceOrder + 1 + theangle + GMscript::getNextSequentialNum());
}

void scr_bonepiece::describe(Fields& fields) {
    fields.required("flyforce", flyforce);
    OPTIONAL_FIELDS(fields, baseTorque, dontDestroyAuto);
}

void scr_bonepiece::setValues(float newflyforce, float newTorque) {
    flyforce = newflyforce;
    baseTorque = newTorque;
}

void scr_bonepiece::onFirstFrame() {
    constexpr int widestLean = 65;
    if (baseTorque == 0) baseTorque = 50;
    if (speedx == 0) speedx = randomInt(0, 2) * 2 - 1;
    const float side = sign(static_cast<float>(speedx));
    // 90 points straight up. A lean of 30 gives 60 to the right and 120 to the left.
    const Vec2 heading = directionAt(90 - side * static_cast<float>(randomInt(0, widestLean)));

    const Ref<Body> body = get<Body>();
    body->addImpulse(heading * flyforce * randomFloat(0.25f, 0.5f));
    // The sign follows the side, so a torque of 50 becomes -50 to the right and +50 to the left.
    body->addSpinImpulse(-baseTorque * side);
    if (!dontDestroyAuto) destroyObjectAfter(1);
}

}  // namespace game
