// The hero's set-up: the runner director takes the spawned Unicorn over, gives it the perks and the look of the
// unicorn that the player chose, and keeps track of the look that the powers change and restore. The Dragorn's
// flames and the Butt Unicorn's fart, which come with every jump of theirs, are here too.

#include "game/creatures/unicorn/unicorn.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/runner/runner_director.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr Color darkRedWings{0.5f, 0.1f, 0.1f};
constexpr Color royalRedWings{1, 0, 0};

/// Where each add-on sits on the anchor of the hero's sprite, in the sprite's units.
constexpr Vec2 crownOffset{0.058f, -0.022f};
constexpr Vec2 hornsOffset{0.029f, 0.011f};
constexpr Vec2 buttOffset{-0.035f, -0.134f};
/// The Royal Unicorn's gauge drains this much more slowly, again after every revive.
constexpr float royalDrainFactor = 1.5f;

constexpr float wingFlapSeconds = 0.35f;

constexpr int dragonFlames = 4;
constexpr float flameSeconds = 0.06f;
constexpr float flameAngle = 90;
constexpr float flameSpeed = 30;
/// Each flame follows the hero's new heading only a little, so that the four fan out along its path.
constexpr float flameTurn = 0.05f;
constexpr float flameMinPitch = 0.8f;
constexpr float flameMaxPitch = 1.2f;

constexpr float fartMinPitch = 0.7f;
constexpr float fartMaxPitch = 1.3f;
constexpr Color fartColor{0.5f, 0.3f, 0};

void tintWings(Ref<Object> wings, Color color) {
    if (!wings) return;
    for (const Ref<Sprite>& sprite : wings->getAllInChildren<Sprite>(Search::IncludeInactive))
        sprite->color = color.withAlpha(sprite->color.a);
}

/// The index tint touches the wings' own picture only, and an index that is no `WingsTint` leaves it.
void tintWingsByIndex(Ref<Object> wings, int index) {
    if (!wings || (index != code(WingsTint::White) && index != code(WingsTint::DarkRed))) return;
    if (const Ref<Sprite> sprite = wings->get<Sprite>())
        sprite->color = (index == code(WingsTint::DarkRed) ? darkRedWings : Color::white).withAlpha(sprite->color.a);
}

}  // namespace

void SGmanagerScript::describeHero(Fields& fields) {
    OPTIONAL_FIELDS(fields, goldSparkleFX, VAOcrown, VAOhorns, VAObutt, sfxFart, dragUniFlame, fartCloud,
                    randomFXasource, sfxDragonFlame);
}

void SGmanagerScript::setUnicornData() {
    const Ref<Object> hero = runState().theHero;
    theHeroTransform = hero;
    ogHeroScale = hero->scale();
    theHeroScript = hero->get<UnicornCTRL>();
    theHeroHornTransform = theHeroScript->getHornTransform();
    theHeroPscript = hero->get<playerscript>();
    theHeroRB = theHeroPscript->rb;
    theHeroSR = theHeroPscript->mysprite;
    ogHeroSpriteScale = theHeroSR->scale();
    thecamScript->setHeroVariables(theHeroTransform, theHeroRB);

    floorX = hero->position().x - 5;
    theHeroScript->changeSpriteVisualsPos(poseOf(FighterState::Idle));
    if (unicornColorIndex == code(HeroColour::Dark)) {
        changeACTRL(HeroLook::deathWave);
        checkColorOfSprites();
    }

    // Every new hero gets its perks again, also after a revive.
    const auto unicorn = static_cast<UnicornType>(currentUnicorn);
    const auto is = [unicorn](std::initializer_list<UnicornType> kinds) {
        return std::ranges::find(kinds, unicorn) != kinds.end();
    };
    if (is({UnicornType::Pegasus, UnicornType::Lucky, UnicornType::Death, UnicornType::Dragorn}))
        activatePower(code(RunnerPower::Wings), true);
    if (is({UnicornType::Gold, UnicornType::Lucky})) {
        if (goldSparkleFX) spawn(goldSparkleFX, hero->position(), 0, hero);
        changeACTRL(HeroLook::gold);
        theHeroPscript->toggleinvincible(true);
        unicornColorIndex = previousColorindex = code(HeroColour::Gold);
    }
    if (is({UnicornType::Dark, UnicornType::Death})) {
        activatePower(code(RunnerPower::DeathWave), true);
        unicornColorIndex = code(HeroColour::Dark);
        wingsColorIndex = code(WingsTint::DarkRed);
    }
    if (unicorn == UnicornType::Royal) {
        addVisualAddon(VAOcrown, crownOffset, true);
        changeACTRL(HeroLook::royal);
        // Meant: each revive slows the drain once more, so a Royal Unicorn that is revived often lasts longer.
        theGMscript->rbGaugeDelay *= royalDrainFactor;
        unicornColorIndex = previousColorindex = code(HeroColour::Royal);
    }
    if (unicorn == UnicornType::Dragorn) {
        addVisualAddon(VAOhorns, hornsOffset, false);
        changeACTRL(HeroLook::dragorn);
        previousColorindex = unicornColorIndex = code(HeroColour::Dragorn);
        previousWingsColorIndex = wingsColorIndex = code(WingsTint::DarkRed);
    }
    if (unicorn == UnicornType::Fat) activatePower(code(RunnerPower::Blob), true);
    if (unicorn == UnicornType::Butt) {
        buttVAO = addVisualAddon(VAObutt, buttOffset, true);
        if (const Ref<PPROJscript> horn = hero->getInChildren<PPROJscript>(Search::IncludeInactive))
            horn->hitsound = sfxFart;
        theHeroPscript->setHurtSound(sfxFart2);
        sfxNeigh = sfxFart2;
        previousColorindex = unicornColorIndex = code(HeroColour::Butt);
    }

    if (powersList[code(RunnerPower::Wings)]) setUnicornWings();
    theHeroScript->setSGmode();
}

Ref<Object> SGmanagerScript::addVisualAddon(const Template& addon, Vec2 offset, bool keepsRotation) {
    if (!addon || !theHeroSR || theHeroSR->object()->childCount() == 0) return {};
    const Ref<Object> anchor = theHeroSR->object()->child(0);
    const Ref<Object> added = spawnChild(addon, anchor);
    added->setLocalPosition(offset);
    if (!keepsRotation) added->setLocalAngle(0);
    return added;
}

void SGmanagerScript::setUnicornWings() {
    if (theHeroPscript && !theHeroPscript->getHasWings()) {
        theHeroPscript->unicornGetWings();
        if (currentUnicorn == code(UnicornType::Dark)) tintWings(theHeroPscript->mywings, darkRedWings);
        if (currentUnicorn == code(UnicornType::Royal)) tintWings(theHeroPscript->mywings, royalRedWings);
    }
    checkColorOfSprites();
}

void SGmanagerScript::checkColorOfSprites() {
    // The blob ball shows the look's colour, and its wings only while the Wings power is on.
    colourBlobProj();
    if (blobProj && powersList[code(RunnerPower::Wings)])
        tintWingsByIndex(blobProj->findChild("wings"), wingsColorIndex);
    if (!powersList[code(RunnerPower::Wings)] || !theHeroPscript) return;
    tintWingsByIndex(theHeroPscript->mywings, wingsColorIndex);
}

void SGmanagerScript::changeACTRL(int newIndex) {
    if (theHeroScript) theHeroScript->setACTRL(newIndex);
    if (newIndex != HeroLook::deathWave) previousACTRLindex = newIndex;
}

void SGmanagerScript::setColorIndex(int newIndex) {
    unicornColorIndex = newIndex;
    if (newIndex != code(HeroColour::Dark)) previousColorindex = newIndex;
}

void SGmanagerScript::setWingsColorIndex(int newIndex, bool isDeath) {
    wingsColorIndex = newIndex;
    if (!isDeath) previousWingsColorIndex = newIndex;
}

void SGmanagerScript::resetUnicornColors() {
    changeACTRL(previousACTRLindex);
    unicornColorIndex = previousColorindex;
    wingsColorIndex = previousWingsColorIndex;
    checkColorOfSprites();
}

Routine SGmanagerScript::wingsAnimCo() {
    if (theHeroPscript) theHeroPscript->changeWingsAnim(WingPose::Flap);
    co_await wait(wingFlapSeconds);
    if (theHeroPscript) theHeroPscript->changeWingsAnim(WingPose::Glide);
}

// The unicorns' extras to a jump

/// Four flames from the mouth, 0.06 s apart, each thrown along the hero's path as it was a moment before.
Routine SGmanagerScript::dragonFireCo() {
    if (mainMenuState != RunWindow::Playing || !theHeroPscript || !theHeroRB || !dragUniFlame) co_return;
    if (!theHeroPscript->mouthPos) co_return;
    // All four leave from where the mouth was at the jump.
    const Vec2 mouth = theHeroPscript->mouthPos->position();
    Vec2 heading = theHeroRB->velocity();
    for (int flame = 0; flame < dragonFlames; ++flame) {
        if (!theHeroRB) co_return;
        if (randomFXasource) {
            randomFXasource->stop();
            randomFXasource->pitch = randomFloat(flameMinPitch, flameMaxPitch);
            randomFXasource->playOnce(sfxDragonFlame);
        }
        const Ref<Object> fire = spawn(dragUniFlame, mouth, flameAngle);
        if (const Ref<PPROJscript> hitbox = fire->getInChildren<PPROJscript>())
            hitbox->setPlayerbynum(0, 0, Color::black);
        const Vec2 push =
            lerp(normalized(heading) * flameSpeed, normalized(theHeroRB->velocity()) * flameSpeed, flameTurn);
        if (const Ref<Body> body = fire->get<Body>()) body->addImpulse(push);
        heading = push;
        co_await wait(flameSeconds);
    }
}

void SGmanagerScript::fart() {
    if (!buttVAO) return;
    mainSoundPlayerScript::playAtRandomPitch(sfxFart2, fartMinPitch, fartMaxPitch);
    if (fartCloud) {
        const Ref<Object> cloud = spawn(fartCloud, buttVAO->position(), 0);
        if (const Ref<PPROJscript> hitbox = cloud->getInChildren<PPROJscript>())
            hitbox->setPlayerbynum(0, 0, fartColor);
    }
    GMscript::doOno(buttVAO->position(), ComicWord::Poop);
}

}  // namespace game
