#include "game/runner/enemies/scripted.h"

#include "game/creatures/manticore/manticore.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/match/modes/enemy_base.h"
#include "game/player/fighter.h"
#include "game/runner/runner_director.h"

namespace game {

REGISTER_COMPONENT(enemyBehaviorScript);

void enemyBehaviorScript::describe(Fields& fields) {
    fields.required("enemyType", enemyType);
    OPTIONAL_FIELDS(fields, sfx, objectsList, anim);
    fields.check(enemyType != spider || (!sfx.empty() && !objectsList.empty()),
                 "a spider needs its drop sound and what it drops");
    fields.check(enemyType != rattleSnake || !sfx.empty(), "a rattlesnake needs its leap sound");
}

void enemyBehaviorScript::onFirstFrame() {
    asource = get<SoundSource>();
    rb = get<Body>();
    start(&enemyBehaviorScript::waitForMatchToStart);
}

Routine enemyBehaviorScript::waitForMatchToStart() {
    for (;;) {
        const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance();
        if (run && run->getMatchOn()) break;
        co_await wait(0.1f);
    }
    switch (enemyType) {
        case spider: start(&enemyBehaviorScript::spiderBehavior); break;
        case rattleSnake: start(&enemyBehaviorScript::rattleSnakeBehavior); break;
        case rivalUnicorn: start(&enemyBehaviorScript::rivalUnicornBehavior); break;
        case sawsectBoss: start(&enemyBehaviorScript::sawsectBossBehavior); break;
        case manticoreBoss: start(&enemyBehaviorScript::manticoreBossBehavior); break;
        default: break;
    }
}

void enemyBehaviorScript::setPose(EnemyState state) const { setPose(code(state)); }

void enemyBehaviorScript::setPose(int state) const {
    if (anim) anim->setState(state);
}

Routine enemyBehaviorScript::waitWhilePaused() {
    while (pauseBehavior) co_await wait(tick);
}

bool enemyBehaviorScript::findHero() {
    if (playerTransform) return true;
    if (const Ref<SGmanagerScript> run = SGmanagerScript::mainInstance()) playerTransform = run->tryGetHeroTransform();
    return static_cast<bool>(playerTransform);
}

/// Once a second, while it can be seen, the spider lets something drop on its thread.
Routine enemyBehaviorScript::spiderBehavior() {
    const Ref<enemyscript> base = get<enemyscript>();
    const Ref<Sprite> sprite = getInChildren<Sprite>();
    for (;;) {
        co_await wait(1);
        if (!base || base->GetState() == EnemyState::Dead) co_return;
        if (!sprite || !sprite->isOnScreen()) continue;
        playOn(asource, sfx[0]);
        spawn(objectsList[0], position())->destroyAfter(5);
    }
}

/// Two hops and a leap, to the left, for ever.
Routine enemyBehaviorScript::rattleSnakeBehavior() {
    constexpr int hops = 2;
    constexpr int leapPose = 1;
    const Ref<effectsScript> bounce = getInChildren<effectsScript>();
    for (;;) {
        for (int hop = 0; hop < hops; ++hop) {
            co_await waitWhilePaused();
            if (bounce) bounce->ResetEffect();
            if (!pauseBehavior) setPose(EnemyState::Idle);
            rb->addImpulse({-25, 0});
            co_await wait(0.5f);
        }
        co_await waitWhilePaused();
        playOn(asource, sfx[0]);
        setPose(leapPose);
        rb->addImpulse({-15, 50});
        co_await wait(0.5f);
    }
}

namespace {
namespace rival {

enum Mode { start, chase, slowAhead, catchUp };
constexpr std::array<float, 4> speedOf{15, 20, 5, 40};

/// The rival's mode once it has looked where it is, at `x`, beside the hero at `hx`. Worked out here, outside its
/// routine, as plain steps: the compiler of the sanitizer build has crashed on helper lambdas inside routines.
int nextMode(int mode, float x, float hx) {
    bool settled = false;
    if (mode == start && x > hx - 3) {
        mode = chase;
    } else if ((mode == slowAhead || mode == catchUp) && x > hx - 15 && x < hx - 5) {
        mode = chase;
        settled = true;
    }
    if (!settled) {
        if ((mode == chase || mode == catchUp) && x > hx + 5) mode = slowAhead;
        if (mode != catchUp && x < hx - 15) mode = catchUp;
    }
    return mode;
}

}  // namespace rival
}  // namespace

/// The rival keeps near the hero by switching between fixed rush speeds, and jumps to stay at its height.
Routine enemyBehaviorScript::rivalUnicornBehavior() {
    const Ref<UnicornCTRL> controller = get<UnicornCTRL>();
    const Ref<playerscript> fighter = get<playerscript>();
    int mode = rival::start;
    if (controller) controller->setChargeSpeed(rival::speedOf[rival::start]);
    for (;;) {
        while (!controller || !fighter || !findHero()) co_await nextFrame();
        if (code(fighter->Getstate()) <= code(FighterState::Fall)) {
            controller->changeHspeed(1);
            controller->startCharge();
            controller->AIpressatk1 = true;
        }
        const float x = position().x;
        const float hx = playerTransform->position().x;
        if (const int next = rival::nextMode(mode, x, hx); next != mode) {
            mode = next;
            controller->setChargeSpeed(rival::speedOf[next]);
        }

        const float y = position().y;
        const float hy = playerTransform->position().y;
        const bool wantsJump =
            mode == rival::slowAhead ? (std::abs(y - hy) < 3 && x - hx < 4) || y < floorY : y < hy - 3 || y < floorY;
        if (wantsJump && rb->velocity().y < 3 && controller->getCanJump()) {
            controller->jump();
            co_await wait(0.3f);
        }
        co_await wait(0.25f);
    }
}

/// The sawsect flies at the hero's speed, overtakes it by 10 once passed, and falls back once well ahead; it climbs
/// and dives to keep near the hero's height. A hero that was revived is a new body, which it looks for again.
Routine enemyBehaviorScript::sawsectBossBehavior() {
    enum Mode { matching, overtaking, fallingBack };
    constexpr float lead = 10;
    int mode = matching;
    Ref<Body> heroBody;
    for (;;) {
        while (!findHero() || !heroBody) {
            if (findHero()) heroBody = playerTransform->get<Body>();
            if (heroBody) break;
            co_await nextFrame();
        }
        const float x = position().x;
        const float hx = playerTransform->position().x;
        const float hvx = heroBody->velocity().x;
        float vx = hvx;
        if (mode == overtaking) {
            if (x > hx + lead) {
                mode = fallingBack;
                vx = hvx - lead;
            } else {
                vx = hvx + lead;
            }
        } else if (x < hx) {
            mode = overtaking;
            vx = hvx + lead;
        } else if (mode == fallingBack || x > hx + lead) {
            mode = fallingBack;
            vx = hvx - lead;
        }
        const float y = position().y;
        const float hy = playerTransform->position().y;
        float vy = rb->velocity().y;
        if (y < floorY + 3 || y < hy - 5) {
            vy = std::abs(y - hy);
        } else if (y > floorY + 25 || y > hy + 10) {
            vy = -std::abs(y - hy);
        } else {
            vy *= 0.5f;
        }
        rb->setVelocity({vx, vy});
        co_await wait(0.5f);
    }
}

Routine enemyBehaviorScript::stingTimer() {
    for (;;) {
        co_await wait(3);
        timeToAttack = true;
    }
}

/// The manticore flies facing left ahead of the hero, flapping to keep at its height, and stings every 3 s.
Routine enemyBehaviorScript::manticoreBossBehavior() {
    enum Mode { opening, chase, slow, catchUp, waiting };
    const Ref<manticoreCTRL> controller = get<manticoreCTRL>();
    const Ref<playerscript> fighter = get<playerscript>();
    if (!controller || !fighter) co_return;
    fighter->flip();
    fighter->SetFreezeDir(true);
    controller->changeHspeed(1);
    int mode = opening;
    start(&enemyBehaviorScript::stingTimer);
    for (;;) {
        while (!findHero()) co_await nextFrame();
        const float x = position().x;
        const float y = position().y;
        const float hx = playerTransform->position().x;
        const float hy = playerTransform->position().y;
        bool flap = y < floorY + 2 || y < hy - 2;
        if (!flap && mode == chase) flap = y < hy;
        if (!flap && mode == slow) flap = std::abs(y - hy) < 3 && randomInt(0, 6) == 0;
        if (flap) controller->fly();
        if (timeToAttack) {
            controller->changeHspeed(-1);
            controller->usestinger();
            controller->changeHspeed(1);
            timeToAttack = false;
        }
        // A mode's flight speed is set once, as the boss enters it. Written without a helper lambda: the compiler
        // of the sanitizer build fails on one inside this routine.
        int next = mode;
        float speed = 0;
        if (x > hx - 15 && x < hx - 1) {
            next = chase;
            speed = 20;
        } else if (x > hx + 6 && x < hx + 20) {
            next = slow;
            speed = 4;
        } else if (x < hx - 15) {
            next = catchUp;
            speed = 40;
        } else if (x > hx + 20) {
            next = waiting;
        }
        if (next != mode) {
            mode = next;
            controller->changeFlightSpeed(speed);
        }
        co_await wait(0.2f);
    }
}

}  // namespace game
