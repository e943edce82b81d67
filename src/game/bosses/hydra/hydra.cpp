/*
 * Sets up one head of the Hydra and starts the routines that run it. `setupHydra` must come before
 * the first frame, because `onFirstFrame` dresses the head by the type stored there and then
 * starts the body, eye, player search and behaviour routines side by side. Those share the head's
 * fields, such as its state and facing.
 */
#include "game/bosses/hydra/hydra.h"

#include "game/effects/contact_reaction.h"
#include "game/match/director.h"

namespace game {

REGISTER_COMPONENT(enemy_BOSS_Hydra);

namespace {

/// The drawing orders that one head and its neck take up.
constexpr int ordersPerHead = 30;

/// The two colours between which the head orb pulses, by type.
constexpr Array<std::pair<Color, Color>, hydraTypeCount> orbColors{
    std::pair{Color{1, 0, 0}, Color{1, 0.5f, 0}},
    std::pair{Color{0, 0, 1}, Color{0, 0.5f, 1}},
    std::pair{Color{1, 0, 1}, Color{1, 0.5f, 1}},
};

}  // namespace

void HydraLook::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, headSprites, neckSprites, bodySprites, jaw, crest, chest, trunk);
}

void enemy_BOSS_Hydra::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, looks, bodySegments, trunk, specialPoint4, midneck2, extraChestPart, myhead, mysprite,
                    crest, myjaw, myorb, mytongue, myGutOrb, myIris, myEyeball, breathSpot, jawGrabCollider,
                    biteHoldPoint);

    REQUIRED_FIELDS(fields, soundWaveProj, fireproj, flameBreathProj, iceproj, frostbubbleShield, frostmistcloud,
                    purpleTornado, purpleLavaProj, deathBOOMfx, brokenOrbPiece);

    REQUIRED_FIELDS(fields, sfxGrowl1, sfxGrowl2, sfxChomp, sfxRoar1, sfxWind, sfxFireball, sfxFirebreath, sfxIcebreath,
                    sfxTornadoBreath, sfxhurtCrack, sfxhurtBreak, sfxhurtRoar, sfxhurtHit, sfxlastExplosion);
    fields.optional("testAttack", testAttack);
}

void enemy_BOSS_Hydra::onCreate() {
    headrb = myhead->get<Body>();
    theGMscript = find<GMscript>();
    myhead->get<specialCollisionFXScript>()->setgmscript(theGMscript);
    asource = get<SoundSource>();
}

void enemy_BOSS_Hydra::setupHydra(Vec2 newpos, Ref<bossManagerScript> newhydraman, int newdirection, HydraType newtype,
                                  int newhydraNum, int newNbP, int newdiff) {
    initPosition = coHeadMovePos = newpos;
    hydraMan = newhydraman;
    difficulty = newdiff;
    mytype = newtype;
    // Shifts all the sprites by the same amount, which keeps their order within the head: slot 2
    // moves them back by 60.
    for (const Ref<Sprite>& sprite : getAllInChildren<Sprite>()) sprite->order -= ordersPerHead * newhydraNum;

    // Difficulty 1 still gives 2 and difficulty 7 only 5, whereas `mainHP` below has no upper
    // limit: difficulty 4 with `newNbP` 2 gives 3 * 4 + 2 * 2 = 16.
    smallHP = maxsmallHP = static_cast<float>(std::clamp(difficulty, 2, 5));
    midHP = maxmidHP = difficulty > 3 ? 3 : 2;
    mainHP = static_cast<float>(3 * difficulty + 2 * newNbP);
    logDebug("maxsmallHP {} maxmidHP {} maxmainhp {}", maxsmallHP, maxmidHP, mainHP);

    // `flip` negates the direction, so this relies on both values being 1 or -1.
    if (newdirection != mydirection) flip();
    myhead->setPosition({0, myhead->position().y});
}

void enemy_BOSS_Hydra::onFirstFrame() {
    orbInitLocalPosition = myorb->localPosition();
    dress();
    start(&enemy_BOSS_Hydra::constantGutOrbColorFlash);
    // From the top down, since each segment hangs from the one above.
    for (int segIndex = bodySegments.count() - 1; segIndex > 0; --segIndex)
        start(&enemy_BOSS_Hydra::bodySegmentCo, segIndex);
    // The loop above stops before index 0, so the lowest segment gets no `bodySegmentCo`.
    start(&enemy_BOSS_Hydra::botBodyCo);
    start(&enemy_BOSS_Hydra::animateEye);
    start(&enemy_BOSS_Hydra::getListOfPlayers);
    start(&enemy_BOSS_Hydra::enemyBehavior);
}

void enemy_BOSS_Hydra::dress() {
    // Indexed by type, so `orbColors` must follow the order of `HydraType`, as must `looks`.
    std::tie(headOrbColor, headOrbColor2) = orbColors[code(mytype)];
    myorb->color = headOrbColor;
    myjaw->image = look().jaw;
    crest->image = look().crest;
    extraChestPart->image = look().chest;
    trunk->image = look().trunk;
    start(&enemy_BOSS_Hydra::rotateBody, ogangle);
}

void enemy_BOSS_Hydra::flip() {
    // Mirroring the whole object would carry the head to the other side, so its position is saved
    // and put back.
    const Vec2 headPosition = myhead->position();
    object()->mirror();
    myhead->setPosition(headPosition);
    mydirection = -mydirection;
}

void enemy_BOSS_Hydra::setHeadCollidersEnabled(bool isit) {
    // Each of these three parts must have a collider of its own.
    for (const Ref<Sprite>& part : {mysprite, myjaw, myorb}) part->get<Collider>()->setEnabled(isit);
}

void enemy_BOSS_Hydra::shakeScreen(float strength) {
    // The director is looked up once in `onCreate`, and without one the shake is skipped.
    if (theGMscript) theGMscript->shakeScreen(strength);
}

}  // namespace game
