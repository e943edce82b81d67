/*
 * Lets a returning player choose where to land by steering an arrow. getPlayer drops the arrow in
 * from above, appeararrow glides it into place and hands over control, and startSpawn swaps it for
 * the fighter on a button press, on a timeout, or at once for an AI. selectingPlayers marks the
 * slots whose arrow in sarrowlist can be steered, and setInitialArrowPos has to run before the
 * first arrow.
 */
#include "game/match/respawn.h"

#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/shared/match_settings.h"

namespace game {
namespace {

constexpr float arrowSpeed = 10;
constexpr float arrivalHeight = 39;
/// The arrow turns solid this close to its place, when it is past the ceiling.
constexpr float solidHeight = 5;
constexpr Vec2 iconOffset{0, 1};
constexpr Vec2 belowArrow{0, -2};

// A tilt beyond 0.1 becomes full speed, so 0.3 counts as 1; a smaller one passes unchanged, so
// 0.05 moves the arrow at 0.5.
float steering(float axis) { return std::abs(axis) > 0.1f ? sign(axis) : axis; }

/// Makes the respawn arrow stretch downwards again and again.
class spawnarrowScript final : public Component {
public:
    void onFirstFrame() override { start(&spawnarrowScript::sizing); }

private:
    Routine sizing() {
        constexpr int steps = 30;
        // Step 0 occurs only once. After that the steps run from 1 to 29 and jump back to 1, so
        // the arrow stretches to nearly double and snaps back.
        for (int step = 0;; step = step % (steps - 1) + 1) {
            setScale({1, 1 + static_cast<float>(step) / steps});
            co_await wait(0.01f);
        }
    }
};

/// Counts the last three seconds of an arrow down.
class spawncounterScript final : public Component {
public:
    void describe(Fields& fields) override { REQUIRED_FIELDS(fields, second2, second1); }
    void onFirstFrame() override { start(&spawncounterScript::countdown); }

private:
    Routine countdown() {
        // The sprite's own image stands for the first of the three seconds.
        co_await wait(1);
        get<Sprite>()->image = second2;
        co_await wait(1);
        get<Sprite>()->image = second1;
    }

    Image second2;
    Image second1;
};

}  // namespace

REGISTER_COMPONENT(spawnManagerScript);
REGISTER_COMPONENT(spawnarrowScript);
REGISTER_COMPONENT(spawncounterScript);

void spawnManagerScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, spawnlist, picons, spawnarrow, prespawncount);
}

void spawnManagerScript::setInitialArrowPos() {
    // The middle of a co-op arena belongs to its boss.
    initialArrowPos = settings().gamemode > GameMode::FirstCoop ? getspawn(0) : GMscript::mainInstance()->getmiddle();
}

void spawnManagerScript::disablePortals() {
    for (const Ref<Object>& point : spawnlist) point->setActive(false);
}

Ref<Object> spawnManagerScript::spawnIcon(int slot, Vec2 position) const {
    const Ref<Object> icon = spawn(picons[slot], position);
    icon->get<Sprite>()->color = GMscript::getSkinColor(slot);
    return icon;
}

void spawnManagerScript::getPlayer(int slot) {
    const Ref<Object> arrow = spawn(spawnarrow, initialArrowPos + Vec2{0, arrivalHeight});
    sarrowlist[slot] = arrow->get<Body>();
    arrow->getInChildren<Sprite>()->color = GMscript::getSkinColor(slot);
    spawnIcon(slot, arrow->position() + iconOffset)->setParent(arrow);
    // The camera keeps the arrow in view until startSpawn takes it out again.
    camerascript::currentInstance()->AddPlayer(arrow);
    start(&spawnManagerScript::appeararrow, slot);
}

Routine spawnManagerScript::appeararrow(int slot) {
    const Ref<Body> arrow = sarrowlist[slot];
    // Each step takes a growing share of the distance left: the first brings the arrow from 39
    // above its place to 31.2.
    for (float glide = 0.2f; glide < 1; glide += 0.02f) {
        arrow->setPosition(lerp(arrow->position(), initialArrowPos, glide));
        if (arrow->position().y < initialArrowPos.y + solidHeight) arrow->get<Collider>()->setEnabled(true);
        co_await wait(tick);
    }
    // Until now the stick and the button have no effect on the arrow.
    selectingPlayers[slot] = true;
    if (GMscript::mainInstance()->getIsAI(slot)) {
        startSpawn(slot);
    } else {
        start(&spawnManagerScript::maxspawndelay, slot, arrow);
    }
}

Routine spawnManagerScript::maxspawndelay(int slot, Ref<Body> arrow) {
    co_await wait(2);
    if (!arrow) co_return;
    spawn(prespawncount, arrow->position() + belowArrow)->setParent(arrow->object());
    co_await wait(3);
    // The routine holds its own arrow, not just the slot. If the player has landed early, that
    // arrow is gone and the timer does nothing, even if the slot has a new one. Otherwise the
    // fighter lands after 2 + 3 = 5 seconds.
    if (arrow && selectingPlayers[slot]) startSpawn(slot);
}

void spawnManagerScript::onPhysicsStep() {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!selectingPlayers[slot]) continue;
        const InputPlayer& player = inputPlayer(slot);
        // The velocity is set anew on each physics step, so the arrow stops when the stick is
        // released.
        sarrowlist[slot]->setVelocity(Vec2{steering(player.horizontal()), -steering(player.vertical())} * arrowSpeed);
    }
}

void spawnManagerScript::onFrame() {
    // The same button confirms in the pause menu.
    if (GMscript::mainInstance()->gamePaused) return;
    for (int slot = 0; slot < slotCount; ++slot)
        if (selectingPlayers[slot] && inputPlayer(slot).pressed(Action::Jump)) startSpawn(slot);
}

void spawnManagerScript::startSpawn(int slot) {
    const Ref<Object> arrow = sarrowlist[slot]->object();
    // The arrow's position is needed here, so it is destroyed only afterwards. Clearing the flag
    // then keeps onPhysicsStep and onFrame away from the destroyed arrow.
    GMscript::mainInstance()->spawnPlayer(slot, arrow->position() + belowArrow);
    camerascript::currentInstance()->RemovePlayer(arrow);
    arrow->destroy();
    selectingPlayers[slot] = false;
}

}  // namespace game
