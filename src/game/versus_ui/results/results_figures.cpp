// The defeated fall into a heap, and the winners drop onto it under fireworks.

#include "game/creatures/creature_controller.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/modes/prison.h"
#include "game/player/fighter.h"
#include "game/player/hit_receiver.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/results/decorations.h"
#include "game/versus_ui/results/results_screen.h"
#include "game/versus_ui/results/winner_figure.h"

namespace game {
namespace {

constexpr float dropHeight = 7;
constexpr float secondsPerFigure = 0.25f;
constexpr float winnerSpacing = 1.5f;
// Places by order of arrival, spreading outwards from the centre: the third winner stands at 1.5,
// the fourth at -3.
constexpr PerSlot<float> winnersRow{0, -1.5f, 1.5f, -3, 3, -4.5f, 4.5f, -6};

Vec2 aboveTheHeap() { return {randomFloat(-1, 1), dropHeight}; }

/// Figures in a row stand closer than they are wide.
void joinRow(List<Ref<Collider>>& row, Ref<Object> figure) {
    const Ref<Collider> own = figure->get<CircleCollider>();
    // The newcomer is paired with each one before it, which covers every pair in the row once.
    for (const Ref<Collider>& other : row) ignoreContacts(own, other);
    row.push_back(own);
}

}  // namespace

/// Every slot takes its turn, used or not, so the winner's entrance always comes at the same point of the jingle.
Routine winscreenScript::dropLosers(List<int> slots) {
    // Taking the list by value matters in a routine: a reference could dangle after the first
    // wait. Eight slots at 0.25 seconds take two seconds; each baby of a loser adds another
    // quarter.
    for (int slot = 0; slot < slotCount; ++slot) {
        const bool hasLost = std::ranges::count(slots, slot) > 0;
        if (hasLost) spawnCharacter(false, slot, aboveTheHeap(), false);
        co_await wait(secondsPerFigure);
        for (int baby = 0; hasLost && !teamson && baby < Prisons::getnumOfBabies(); ++baby) {
            spawnCharacter(false, slot, aboveTheHeap(), true);
            co_await wait(secondsPerFigure);
        }
    }
}

Routine winscreenScript::dropWinner(int slot) {
    spawnCharacter(true, slot, {0, dropHeight}, false);
    // Babies line up to the winner's left, the second at x = -3, and fall from one unit higher.
    for (int baby = 1; baby <= Prisons::getnumOfBabies(); ++baby) {
        co_await wait(secondsPerFigure);
        spawnCharacter(true, slot, {-winnerSpacing * static_cast<float>(baby), dropHeight + 1}, true);
    }
    start(&winscreenScript::checkBoxBorders);
}

Routine winscreenScript::dropWinners(List<int> slots) {
    List<Ref<Collider>> row;
    for (const int slot : slots) {
        joinRow(row, spawnCharacter(true, slot, {winnersRow[row.count()], dropHeight}, false));
        co_await wait(tick);
    }
    // With no winners the walls stay up.
    if (!row.empty()) start(&winscreenScript::checkBoxBorders);
}

Routine winscreenScript::dropPictures() {
    List<Ref<Collider>> row;
    // Pictures of all used slots stand in for fighters here, and the walls stay.
    for (const int slot : GMscript::usedSlots()) {
        const Ref<Object> picture = spawn(playerwinner, {winnersRow[row.count()], dropHeight});
        picture->get<Sprite>()->image = playersprites[settings().playerslist[slot]];
        joinRow(row, picture);
        co_await wait(tick);
    }
}

Ref<Object> winscreenScript::spawnCharacter(bool iswinner, int slot, Vec2 position, bool isBaby) {
    // One number holds both the creature and its colour; creatureOf and colorNumberOf take them
    // apart.
    const int value = settings().playerslist[slot];
    const bool isBoss = thegamemode == GameMode::Boss && slot == settings().theboss;
    const Ref<playerscript> figure = spawn<playerscript>(creatureArray[code(creatureOf(value))], position, 0.f);
    figure->setDisplayOnly({});
    figure->setpvalues(slot, 0, Color::clear);
    figure->controller->setACTRL(isBoss ? darkColorNumber : colorNumberOf(value));
    // The scale is settled before makeDefeated, which copies it to what it attaches.
    if (isBaby) figure->setScale(figure->scale() / 2.f);
    if (isBoss) figure->setScale(figure->scale() * 2.f);

    if (iswinner) {
        makeWinner(*figure, slot, isBaby);
    } else {
        if (isBoss) boxcoll1->parent()->setScale(boxcoll1->parent()->scale() * Vec2{2, 1});
        makeDefeated(*figure);
    }
    // Comes after makeWinner, whose radius of 0.3 this replaces for a boss.
    if (isBoss) {
        figure->coll1->setRadius(0.2f);
        figure->coll1->setOffset({0, 0});
    }
    figure->setlockstate(true);
    figure->get<dmgPPROJscript>()->remove();
    figure->coll3->destroyObject();
    return figure->object();
}

void winscreenScript::makeWinner(playerscript& figure, int slot, bool isBaby) {
    figure.setstate(FighterState::Jump);
    const Ref<WSwinnerScript> winner = figure.object()->add<WSwinnerScript>();
    winner->setIsBaby(isBaby);
    winner->setWSscript(this);
    figure.object()->setLayer(Layer::Default);
    // Nothing in the heap can turn it from its place.
    figure.rb->mass = 1000;
    figure.coll1->setRadius(0.3f);
    figure.coll1->setOffset({0, 0});
    // Runs for each baby too, so a winner with two babies has three series of rockets.
    start(&winscreenScript::spawnFireworks, figure.getcreaturetype(), GMscript::getSkinColor(slot));
}

void winscreenScript::makeDefeated(playerscript& figure) {
    figure.setstate(FighterState::Dead);
    figure.setCorpsecolliders();
    start(&winscreenScript::destroyOutOfBounds, figure.object());
    listOfCorpses.push_back(figure.object());
    // The rest is for this one mode; in the others the figure is done.
    if (thegamemode != GameMode::Vuzezozevavi) return;

    const Ref<Object> poop = createObject("poop", figure.position());
    poop->setScale(figure.scale());
    poop->setTag(Tag::poop);
    poop->add<followTargetScript>()->settarget(figure.object(), true);
    const Ref<Sprite> look = poop->add<Sprite>();
    look->image = poopSprites[settings().realPoop ? 1 : 0];
    look->order = 100;
}

/// The walls go just before the winners land, and the heap can spread.
Routine winscreenScript::checkBoxBorders() {
    co_await wait(0.5f);
    boxcoll1->setEnabled(false);
    boxcoll2->setEnabled(false);
}

Routine winscreenScript::destroyOutOfBounds(Ref<Object> figure) {
    // The watch also ends when something else has destroyed the figure, since the reference is
    // tested before each look at its position.
    constexpr float lowest = -20;
    while (figure && figure->position().y >= lowest) co_await wait(tick);
    destroy(figure);
}

Routine winscreenScript::spawnFireworks(Creature type, Color color) {
    // The marker's scale is the size of the area, halved here to reach from its centre to its
    // edges.
    const Bounds area = Bounds::around(fireworksSpawn->position(), fireworksSpawn->worldScale() / 2.f);
    // Endless, with alternating sides: in an area from x = -8 to 8 the first rocket peaks between
    // -8 and 0 and the next between 0 and 8. Peaks lie in the upper half, and each rocket starts
    // at the bottom, straight below its own.
    for (bool isLeft = true;; isLeft = !isLeft) {
        const float x = randomFloat(area.center().x, isLeft ? area.min.x : area.max.x);
        const Vec2 peak{x, randomFloat(area.center().y, area.max.y)};
        spawn<fireworkScript>(prefirework, Vec2{x, area.min.y})->settarget(peak, type, color);
        co_await wait(randomFloat(1, 1.5f));
    }
}

}  // namespace game
