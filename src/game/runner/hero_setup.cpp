// The hero's set-up: the runner director takes the spawned Unicorn over, and keeps track of the look that the powers
// change and restore.

#include "game/creatures/unicorn/unicorn.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr Color darkRedWings{0.5f, 0.1f, 0.1f};
constexpr int whiteWings = 0;
constexpr int darkWings = 1;
/// The look whose colour index the Death Wave borrows; it is never remembered as the one to return to.
constexpr int deathColorIndex = 2;
constexpr float wingFlapSeconds = 0.35f;

void tintWings(Ref<Object> wings, Color color) {
    if (!wings) return;
    for (const Ref<Sprite>& sprite : wings->getAllInChildren<Sprite>(Search::IncludeInactive))
        sprite->color = color.withAlpha(sprite->color.a);
}

}  // namespace

void SGmanagerScript::describeHero(Fields& /*fields*/) {}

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
    if (unicornColorIndex == deathColorIndex) {
        changeACTRL(HeroLook::deathWave);
        checkColorOfSprites();
    }

    // Each variant's perks are applied here, on every new hero: the plain Unicorn has none.
    switch (static_cast<UnicornType>(currentUnicorn)) {
        case UnicornType::Plain:
        default: break;
    }

    if (powersList[code(RunnerPower::Wings)]) setUnicornWings();
    theHeroScript->setSGmode();
}

void SGmanagerScript::setUnicornWings() {
    if (theHeroPscript && !theHeroPscript->getHasWings()) theHeroPscript->unicornGetWings();
    checkColorOfSprites();
}

void SGmanagerScript::checkColorOfSprites() {
    if (!powersList[code(RunnerPower::Wings)] || !theHeroPscript) return;
    if (wingsColorIndex == darkWings) tintWings(theHeroPscript->mywings, darkRedWings);
    if (wingsColorIndex == whiteWings) tintWings(theHeroPscript->mywings, Color::white);
}

void SGmanagerScript::changeACTRL(int newIndex) {
    if (theHeroScript) theHeroScript->setACTRL(newIndex);
    if (newIndex != HeroLook::deathWave) previousACTRLindex = newIndex;
}

void SGmanagerScript::setColorIndex(int newIndex) {
    unicornColorIndex = newIndex;
    if (newIndex != deathColorIndex) previousColorindex = newIndex;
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
    if (theHeroPscript) theHeroPscript->changeWingsAnim(1);
    co_await wait(wingFlapSeconds);
    if (theHeroPscript) theHeroPscript->changeWingsAnim(0);
}

}  // namespace game
