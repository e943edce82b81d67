/*
 * Holds the plant boss and the gate that wakes it. The gate keeps the plant inactive until the
 * fighters in its zone match the match's player count, then shuts and activates it. Awake, the
 * plant counts frames to grow bulbs, send its root and play its squish. Touching it swallows a
 * fighter, and hits on it work towards spitting the swallowed out; its own health falls only
 * through bossdmg.
 */
#include <cmath>

#include "game/bosses/plant/plant_arena.h"
#include "game/bosses/plant/root.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"

namespace game {

// The gate runs first, so that the plant it hides starts its clocks only when it wakes.
REGISTER_COMPONENT(bossgateScript, .firstFrame = -1);
REGISTER_COMPONENT(bossplantScript);

// Fractions round to whole points but a real hit costs at least one: 0.3 becomes 1 and 2.5 becomes
// 3, while zero or less does nothing.
void WholePointHurtable::hurt(const Hit& hit) {
    if (hit.damage <= 0) return;
    hurt(std::max(1, static_cast<int>(std::lround(hit.damage))));
}

void headFor(Body& body, Vec2 from, Vec2 goal, float speed) {
    // The speed that would cover the remaining way in exactly one frame. Capping at it prevents
    // overshooting: with frames of 0.02 seconds and 0.1 left to go, a speed of 7 drops to 5.
    const float reach = distance(from, goal) / frameSeconds;
    body.setVelocity(normalized(goal - from) * std::min(speed, reach));
}

// The gate

void bossgateScript::describe(Fields& fields) {
    fields.required("mygate", mygate);
    fields.optional("theGM", theGM);
    fields.required("myboss", myboss);
    OPTIONAL_FIELDS(fields, mysprite, closesound, prewakefx);
}

void bossgateScript::onFirstFrame() {
    if (!theGM) theGM = GMscript::mainInstance();
    if (!mysprite) mysprite = getInChildren<Sprite>();
    myboss->setActive(false);
}

void bossgateScript::onTriggerBegin(const Contact& contact) {
    // Switched off, it has done its work; contacts still reach a component that is off.
    if (!isEnabled() || contact.object->layer() != Layer::Player) return;
    ++playersinzone;
    if (playersinzone > 0 && theGM && playersinzone == theGM->getnumplayer()) closeGate();
}

void bossgateScript::onTriggerEnd(const Contact& contact) {
    if (!isEnabled() || contact.object->layer() != Layer::Player) return;
    --playersinzone;
}

void bossgateScript::closeGate() {
    mygate->setPosition({position().x - gateOffset, mygate->position().y});
    if (mysprite) mysprite->setEnabled(false);
    if (const Ref<SoundSource> source = mygate->get<SoundSource>(); source && closesound) source->playOnce(closesound);
    // From here on both trigger methods return early, so the gate cannot close a second time.
    setEnabled(false);
    myboss->setActive(true);
    constexpr float burstSeconds = 3;
    constexpr float slamShake = 1;
    if (prewakefx) spawn(prewakefx, myboss->position())->destroyAfter(burstSeconds);
    if (theGM) theGM->shakeScreen(slamShake);
}

// The plant

void bossplantScript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, sapbulb, sporebulb);
    for (int spot = 0; spot < spotCount; ++spot) fields.required(fmt::format("spawnloc{}", spot), spawnloclist[spot]);
    fields.optional("maxbulbspawnCD", maxbulbspawnCD);
    fields.required("myroot", myroot);
    OPTIONAL_FIELDS(fields, maxrootspawnCD, mycam, insideyoffset, maxspitHP);
    fields.required("myspitloc", myspitloc);
    OPTIONAL_FIELDS(fields, spitspeed, spitdragtime, maxHP, maxsquishCD, squishcoeff, swallowsound, spitsound,
                    hurtsound, mysprite);
    fields.check(maxbulbspawnCD > 0 && maxsquishCD > 0, "the bulbs' period and the squash last at least a frame");
}

void bossplantScript::onFirstFrame() {
    myHP = maxHP;
    bulblist.fill({});
    templist.fill(0);
    swallowedlist.fill({});
    bulbspawnCD = maxbulbspawnCD;
    rootspawnCD = maxrootspawnCD;
    myroot->object()->setActive(false);
    if (!mycam) mycam = find<camerascript>();
    asource = get<SoundSource>();

    // The resting shape, which hurt and squish restore; it has to be read before the first squish
    // changes the scale.
    theScale = scale();
    ogscalex = theScale.x;
    ogscaley = theScale.y;

    // Translucent, so that the fighters it has swallowed show through.
    if (!mysprite) mysprite = get<Sprite>();
    constexpr float alpha = 0.7f;
    if (mysprite) {
        col = mysprite->color.withAlpha(alpha);
        mysprite->color = col;
    }
}

void bossplantScript::onFrame() {
    if (!arenaClockRuns()) return;
    const int bulbWas = bulbspawnCD--;
    // Only growBulb resets this countdown, and only when it finds a free spot. Otherwise it runs
    // on below zero and the test holds again in the next frame.
    if (bulbWas <= 1) growBulb();
    // Stops at zero, so each charge sends the root once; bossdmg sets the next charge.
    if (rootspawnCD > 0 && --rootspawnCD == 0) sendRoot();
    if (squishCD > 0) squish();
}

// At least 1, because growBulb divides by it. With three followed fighters a period of 300 becomes
// 100.
int bossplantScript::followedCount() const { return mycam ? std::max(1, mycam->Getnbplayers()) : 1; }

/// In a free spot, chosen at random. With none free it looks again in the next frame.
void bossplantScript::growBulb() {
    int free = 0;
    for (int spot = 0; spot < spotCount; ++spot)
        if (!bulblist[spot]) templist[free++] = spot;
    if (free == 0) return;

    // Drawing from the packed list gives each free spot the same chance: if only spots 1 and 3 are
    // free, the draw is between entries 0 and 1.
    myrdm = templist[randomInt(0, free)];
    // A kind of bulb that this plant lacks leaves its spot bare.
    const Template& kind = myrdm < sapSpots ? sapbulb : sporebulb;
    if (kind) bulblist[myrdm] = spawn(kind, spawnloclist[myrdm]->position(), 0);
    bulbspawnCD = maxbulbspawnCD / followedCount();
}

/// From the right, from below or from the left, somewhere along that side of the arena.
void bossplantScript::sendRoot() {
    constexpr float sideDistance = 25;
    constexpr float depth = 9;
    const Vec2 here = position();
    myroot->object()->setActive(true);
    rdmspwn = randomInt(0, 3);
    switch (static_cast<rootScript::Side>(rdmspwn)) {
        case rootScript::Side::Right:
            rdmloc = randomFloat(-7, 10);
            myroot->setPosition({here.x + sideDistance, here.y + rdmloc});
            break;
        case rootScript::Side::Below:
            rdmloc = randomFloat(-10, 10);
            // The sideways offset is doubled, so a draw of 4 puts the root 8 to the right, and the
            // range is 20 either way.
            myroot->setPosition({here.x + 2 * rdmloc, here.y - depth});
            break;
        case rootScript::Side::Left:
            rdmloc = randomFloat(-7, 10);
            myroot->setPosition({here.x - sideDistance, here.y + rdmloc});
            break;
    }
    myroot->activateRoot(rdmspwn);
}

// Leaves myHP alone. The damage counts against spitHP, which is above zero only after a swallow,
// and using it up frees everyone inside.
void bossplantScript::hurt(int dmg) {
    squishCD = maxsquishCD;
    squishcount = 0;
    // A hit during a squish starts from the resting shape again, or the distortions would add up.
    theScale = {ogscalex, ogscaley};
    setScale(theScale);
    if (asource && hurtsound) asource->playOnce(hurtsound);
    if (spitHP <= 0) return;
    spitHP -= dmg;
    if (spitHP <= 0) spitout();
}

/// Narrower and taller for the first half, then back through its resting shape, and at the end exactly that.
void bossplantScript::squish() {
    // With maxsquishCD at 10, half is 5: counts 9 to 6 narrow x by 0, 1, 2 and 3 times
    // squishcoeff, and 5 holds. Counts 4 to 1 then add -1, 0, 1 and 2, which leaves x still 4
    // steps narrow, so the last frame has to set the resting shape outright.
    const int half = maxsquishCD / 2;
    --squishCD;
    if (squishCD > half) {
        theScale.x -= squishcount * squishcoeff;
        theScale.y += squishcount * squishcoeff;
        ++squishcount;
    } else if (squishCD < half && squishCD > 0) {
        theScale.x += squishcoeff * (squishcount - static_cast<float>(half));
        theScale.y -= squishcoeff * (squishcount - static_cast<float>(half));
        ++squishcount;
    } else if (squishCD == 0) {
        theScale = {ogscalex, ogscaley};
    }
    setScale(theScale);
}

void bossplantScript::bossdmg() {
    --myHP;
    // The root comes again only while the plant has health left; the last blow sets no new charge.
    if (myHP > 0) rootspawnCD = maxrootspawnCD;
}

void bossplantScript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::EnemyProjectile) {
        contact.object->destroy();
        return;
    }
    if (contact.object->layer() != Layer::Player) return;
    const Ref<playerscript> fighter = contact.object->get<playerscript>();
    if (!fighter || fighter->GetInvincible() || fighter->isdragged() || checkswallowed(contact.object)) return;

    if (asource && swallowsound) asource->playOnce(swallowsound);
    fighter->SetUnstunned();
    fighter->setPosition(position() + Vec2{0, insideyoffset});
    // Only a spent count is refilled, so swallowing a second fighter does not undo the hits
    // already made to free the first.
    if (spitHP <= 0) spitHP = maxspitHP;
    // A ninth is only moved.
    for (Ref<Object>& slot : swallowedlist) {
        if (slot) continue;
        slot = contact.object;
        return;
    }
}

bool bossplantScript::checkswallowed(Ref<Object> player) const {
    // An empty reference would otherwise match any free slot.
    if (!player) return false;
    for (const Ref<Object>& slot : swallowedlist)
        if (slot == player) return true;
    return false;
}

void bossplantScript::spitout() {
    if (asource && spitsound) asource->playOnce(spitsound);
    for (Ref<Object>& slot : swallowedlist) {
        if (const Ref<playerscript> fighter = slot ? slot->get<playerscript>() : Ref<playerscript>())
            fighter->SetStun(true, true, myspitloc, spitspeed, spitdragtime, 0);
        // Emptied even if the fighter is gone, since checkswallowed would keep a listed fighter
        // from being swallowed again.
        slot = nullptr;
    }
}

}  // namespace game
