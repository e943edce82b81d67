#include "player.h"

#include "engine/input/controls.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/match/follow_target.h"
#include "game/match/modes/enemy_base.h"
#include "game/player/fighter.h"
#include "game/player/pickup.h"
#include "game/runner/critter.h"
#include "game/runner/runner_director.h"
#include "game/stages/desert/quicksand.h"

namespace drive {
using namespace engine;
using namespace game;
namespace {

/// How far ahead the player looks for trouble underfoot, in seconds of running.
constexpr float lookAheadSeconds = 0.55f;
constexpr float nearestLookSeconds = 0.15f;
constexpr float lookStepSeconds = 0.05f;
/// Running speed below which the player still looks as far as at this one.
constexpr float slowestRun = 10;
/// A hero this high above the floor runs on a ledge.
constexpr float ledgeHeight = 2.5f;
/// A hero running slower than this is held up.
constexpr float stuckSpeed = 2;
/// Frames between two taps: a person does not tap every frame.
constexpr int tapPause = 10;
/// Frames between two aims of the Rainbow Beam.
constexpr int aimPause = 20;

/// Slides, in world units: well past the length that a slide must exceed.
constexpr float slideLength = SGmanagerScript::baseSwipeDistanceRequired + 3;
constexpr int slideFrames = 3;

/// Where the finger goes when the place does not matter: the middle of the screen, clear of the display's buttons.
constexpr Vec2 restPixel{640, 360};
/// The part of the screen that the player touches: not the bars and buttons along the top and bottom edges.
constexpr float lowestTouch = 120;
constexpr float highestTouch = 600;
constexpr float rightmostTouch = 1150;

constexpr float dashReach = 18;
constexpr float waveReach = 25;
constexpr float blobReach = 15;
constexpr float zapReach = 24;
/// How long before something from behind would reach the hero the player jumps out of its way.
constexpr float dodgeSeconds = 0.35f;
/// How near a boss in the air ahead must be for the hero to leap to meet it.
constexpr float meetReach = 3;
/// Height difference within which a dash, a wave or the blob reaches an enemy.
constexpr float levelWith = 3;
/// The Zap Cloud strikes below itself: it is drawn this far above the enemy.
constexpr float zapAbove = 3;

/// Where a jump that leaves now comes down, very roughly.
constexpr float landingSeconds = 0.4f;
/// How high above the hero a box is still worth jumps: three of them reach about this high.
constexpr float boxReach = 14;
/// How far ahead, in seconds of running, a box below is worth dropping to.
constexpr float dropSeconds = 0.8f;
/// How near a planned jump must bring the hero's middle to a box's.
constexpr float boxMargin = 1;
/// What the player learns from each frame that it watches the hero fly.
constexpr float learning = 0.1f;
constexpr float maxGravity = 200;

enum class Footing { firm, hazard, none };

/// What a person sees under a point: firm ground or a ledge, something that hurts, or nothing.
Footing footingAt(Vec2 from) {
    const LayerMask seen{Layer::Ground, Layer::Hazard};
    for (const CastHit& hit : lineCastAll(from, {from.x, SGmanagerScript::floorY - 6}, seen)) {
        if (!hit.object || !hit.collider) continue;
        if (hit.object->layer() == Layer::Hazard) return Footing::hazard;
        if (hit.object->get<quicksandScript>()) return Footing::hazard;
        if (hit.collider->isTrigger()) continue;
        return Footing::firm;
    }
    return Footing::none;
}

/// Something that hurts straight ahead, at the height of the hero's body.
bool hazardInPath(Vec2 hero, float reach) {
    for (const float height : {-0.5f, 0.5f, 1.2f})
        for (const CastHit& hit : lineCastAll(hero + Vec2{0.5f, height}, hero + Vec2{reach, height}, Layer::Hazard))
            if (hit.object) return true;
    return false;
}

/// The end of the ledge that the hero runs on, with the ground far below: a jump carries it on to the next ledge,
/// up where the boxes are.
bool ledgeEnds(Vec2 hero, float speed) {
    if (hero.y < SGmanagerScript::floorY + ledgeHeight) return false;
    const float x = hero.x + speed * nearestLookSeconds;
    return !lineCast({x, hero.y + 0.5f}, {x, hero.y - ledgeHeight}, Layer::Ground);
}

/// A ledge that a jump now would land on.
bool ledgeAhead(Vec2 hero, float speed) {
    const float x = hero.x + speed * landingSeconds;
    const CastHit hit = lineCast({x, hero.y + 5.5f}, {x, hero.y + 1.5f}, Layer::Ground);
    return hit && hit.object && hit.object->hasTag(Tag::secondaryPlatform);
}

/// The nearest box ahead in view, above the hero's feet: every box holds a rainbow.
std::optional<Vec2> boxAhead(const Bounds& view, Vec2 hero) {
    const Vec2 from{hero.x + 1, hero.y + 1};
    const Vec2 to{view.max.x, std::min(view.max.y, hero.y + boxReach)};
    // The boxes in a band ahead, read as a person scans the screen: in columns, one unit apart.
    for (float x = from.x; x <= to.x; x += 1) {
        for (const CastHit& hit : lineCastAll({x, to.y}, {x, from.y}, Layer::Hurtable))
            if (hit.object && hit.object->hasTag(Tag::breakable)) return hit.object->position();
    }
    return std::nullopt;
}

/// A box ahead below the ledge that the hero runs on, which it reaches by dropping off the end.
bool boxBelow(Vec2 hero, float speed) {
    for (float x = hero.x + 1; x <= hero.x + speed * dropSeconds; x += 1)
        for (const CastHit& hit : lineCastAll({x, hero.y - 1}, {x, SGmanagerScript::floorY}, Layer::Hurtable))
            if (hit.object && hit.object->hasTag(Tag::breakable)) return true;
    return false;
}

/// The hero's height `t` seconds from now, rising at `rise` under `gravity`.
float heightAfter(float y, float rise, float gravity, float t) { return y + rise * t - gravity * t * t / 2; }

/// A rainbow, a coin or a power lying in view and not yet on its way to the hero: a touch sends it there.
std::optional<Vec2> pickUpInView(const Bounds& view, Vec2 hero) {
    std::optional<Vec2> nearest;
    forEachLive<collCryAppearScript>([&](collCryAppearScript& item) {
        const Vec2 at = item.position();
        if (!view.contains(at) || at.x < hero.x - 1) return;
        if (const Ref<followTargetScript> follow = item.get<followTargetScript>(); follow && follow->gettarget())
            return;
        if (!nearest || at.x < nearest->x) nearest = at;
    });
    return nearest;
}

/// The enemies in view that still fight, the boss among them, and how each is moving.
struct Seen {
    std::vector<Vec2> at;
    std::vector<Vec2> moving;
};

Seen enemiesInView(const SGmanagerScript& director, const Bounds& view) {
    Seen seen;
    const auto add = [&](const Object& enemy) {
        const Ref<Body> body = enemy.getInParents<Body>();
        seen.at.push_back(enemy.position());
        seen.moving.push_back(body ? body->velocity() : Vec2{0, 0});
    };
    forEachLive<enemyscript>([&](enemyscript& enemy) {
        if (enemy.GetState() != EnemyState::Dead && view.contains(enemy.position())) add(*enemy.object());
    });
    if (director.theBoss && !director.theBoss->get<enemyscript>() && view.contains(director.theBoss->position()))
        add(*director.theBoss);
    return seen;
}

/// An enemy just ahead that the hero would meet face to face. One that runs ahead the same way, slower, the hero's horn
/// takes from behind.
bool inTheWay(const Seen& seen, Vec2 hero, float reach) {
    for (std::size_t i = 0; i < seen.at.size(); ++i) {
        const Vec2 enemy = seen.at[i];
        const float ahead = enemy.x - hero.x;
        if (ahead < 0.5f || ahead > reach || std::abs(enemy.y - hero.y) > levelWith) continue;
        if (seen.moving[i].x <= 1) return true;
    }
    return false;
}

/// A critter just ahead on the hero's way: the lesson says to leave them be, and a hit costs points.
bool critterInTheWay(const Bounds& view, Vec2 hero, float reach) {
    bool found = false;
    forEachLive<bgCreature>([&](bgCreature& critter) {
        const Vec2 at = critter.position();
        const float ahead = at.x - hero.x;
        if (view.contains(at) && ahead > 0.5f && ahead < reach && std::abs(at.y - hero.y) < levelWith) found = true;
    });
    return found;
}

/// Something behind that runs faster than the hero, and would run into it within the moment a jump takes.
bool overtakenBy(const Seen& seen, Vec2 hero, Vec2 velocity) {
    for (std::size_t i = 0; i < seen.at.size(); ++i) {
        const Vec2 enemy = seen.at[i];
        const float behind = hero.x - enemy.x;
        const float closing = seen.moving[i].x - velocity.x;
        if (behind < -0.5f || std::abs(enemy.y - hero.y) > levelWith || closing < 2) continue;
        if (behind < closing * dodgeSeconds + 1) return true;
    }
    return false;
}

/// The nearest enemy ahead within `reach`, optionally only one at about the hero's height.
std::optional<Vec2> targetAhead(const std::vector<Vec2>& enemies, Vec2 hero, float reach, bool level) {
    std::optional<Vec2> nearest;
    for (const Vec2 enemy : enemies) {
        const float ahead = enemy.x - hero.x;
        if (ahead < 0.5f || ahead > reach || (level && std::abs(enemy.y - hero.y) > levelWith)) continue;
        if (!nearest || ahead < nearest->x - hero.x) nearest = enemy;
    }
    return nearest;
}

/// The nearest enemy in view, ahead or behind, within `reach`.
std::optional<Vec2> nearestInView(const std::vector<Vec2>& enemies, Vec2 hero, float reach) {
    std::optional<Vec2> nearest;
    for (const Vec2 enemy : enemies) {
        if (distance(enemy, hero) > reach || distance(enemy, hero) < 1) continue;
        if (!nearest || distance(enemy, hero) < distance(*nearest, hero)) nearest = enemy;
    }
    return nearest;
}

/// A power that the display shows in its slot with a full gauge.
bool isCharged(const SGmanagerScript& director, RunnerPower power) {
    const int slot = code(power);
    if (slot >= director.powersIconsList.count() || slot >= director.powersSlidersList.count()) return false;
    const Ref<Object>& icon = director.powersIconsList[slot];
    const Ref<Slider>& gauge = director.powersSlidersList[slot];
    return icon && icon->isActive() && gauge && gauge->value() >= gauge->maximum();
}

Vec2 clampToTouchable(Vec2 pixel) {
    return {std::clamp(pixel.x, 0.f, rightmostTouch),
            std::clamp(pixel.y, screenPixels.y - highestTouch, screenPixels.y - lowestTouch)};
}

}  // namespace

void Player::play(const SGmanagerScript& director) {
    ++framesSinceTap_;
    ++framesSinceAim_;
    if (gesture_.empty()) decide(director);
    if (gesture_.empty()) return;
    const Finger finger = gesture_.front();
    gesture_.pop_front();
    auto& controls = service<Controls>();
    if (finger.down) {
        controls.setTouch(0, finger.at, true);
    } else {
        controls.liftTouch(0);
    }
}

void Player::letGo() {
    gesture_.clear();
    service<Controls>().liftTouch(0);
}

void Player::tap(Vec2 at) {
    const Vec2 pixel = clampToTouchable(at);
    gesture_.push_back({pixel, true});
    gesture_.push_back({pixel, false});
    framesSinceTap_ = 0;
}

void Player::slide(Vec2 from, Vec2 to, int frames) {
    from = clampToTouchable(from);
    to = clampToTouchable(to);
    for (int frame = 0; frame <= frames; ++frame)
        gesture_.push_back({from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)), true});
    gesture_.push_back({to, false});
}

void Player::watch(Vec2 velocity, bool grounded) {
    const float change = (velocity.y - lastVelocity_.y) / frameSeconds;
    if (!grounded && !wasGrounded_ && framesSinceTap_ > 2 && change < 0 && change > -maxGravity)
        gravity_ += (-change - gravity_) * learning;
    if (framesSinceTap_ == 1 && velocity.y > lastVelocity_.y + 1) jumpSpeed_ += (velocity.y - jumpSpeed_) * learning;
    lastVelocity_ = velocity;
    wasGrounded_ = grounded;
}

bool Player::climbsToward(Vec2 box, Vec2 hero, Vec2 velocity, float speed) const {
    const float ahead = box.x - hero.x;
    if (ahead < 0.5f || box.y < hero.y + 1) return false;
    const float t = ahead / speed;
    const auto passes = [&](float rise) {
        return std::abs(heightAfter(hero.y, rise, gravity_, t) - box.y) < boxMargin;
    };
    // Already on its way into the box: no need to jump.
    if (passes(velocity.y)) return false;
    if (passes(jumpSpeed_)) return true;
    // Too high to reach with this jump alone: jump as this one's rise runs out, and again at the next.
    const float apex = jumpSpeed_ / gravity_;
    return velocity.y < 1 && heightAfter(hero.y, jumpSpeed_, gravity_, apex) < box.y && t > apex;
}

void Player::decide(const SGmanagerScript& director) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !director.theHeroTransform || !director.theHeroRB || !director.theHeroPscript) return;
    const Vec2 hero = director.theHeroTransform->position();
    const Vec2 velocity = director.theHeroRB->velocity();
    const float speed = std::max(velocity.x, slowestRun);
    const bool grounded = director.theHeroPscript->getGrounded();
    watch(velocity, grounded);
    const int jumpsLeft = director.jumpSlider ? static_cast<int>(std::lround(director.jumpSlider->value())) : 0;
    const Bounds view = camera->view();
    const Seen seen = enemiesInView(director, view);
    const std::vector<Vec2>& enemies = seen.at;
    const Vec2 rest{restPixel.x, screenPixels.y - restPixel.y};
    const float pixelsPerUnit = camera->worldToScreen(hero + Vec2{1, 0}).x - camera->worldToScreen(hero).x;
    const auto screenOf = [&](Vec2 point) { return camera->worldToScreen(point); };

    // Jumping, first: over hazards and gaps, onto an enemy in the way, and again in the air over what lies below.
    // Sinking in quicksand, or held up by something: a person taps to get out.
    bool mustJump = director.theHeroPscript->getquicksand() || velocity.x < stuckSpeed;
    if (grounded) {
        for (float t = nearestLookSeconds; t <= lookAheadSeconds && !mustJump; t += lookStepSeconds)
            mustJump = footingAt({hero.x + speed * t, hero.y + 0.5f}) != Footing::firm;
        mustJump = mustJump || hazardInPath(hero, speed * lookAheadSeconds) || inTheWay(seen, hero, speed * 0.4f) ||
                   critterInTheWay(view, hero, speed * 0.4f) || overtakenBy(seen, hero, velocity);
    } else if (velocity.y < 0) {
        const Footing below = footingAt({hero.x + speed * landingSeconds, hero.y});
        mustJump = below != Footing::firm || hazardInPath(hero, speed * nearestLookSeconds * 2) ||
                   inTheWay(seen, hero, speed * nearestLookSeconds * 2) || overtakenBy(seen, hero, velocity);
    }
    const bool wingsCanLift = isCharged(director, RunnerPower::Wings) ||
                              (director.powersIconsList.count() > 0 && director.powersIconsList[0] &&
                               director.powersIconsList[0]->isActive() && director.powersSlidersList[0] &&
                               director.powersSlidersList[0]->value() > director.maxSliderValue / 2 + 1);
    const bool canJump = grounded || jumpsLeft > 0 || wingsCanLift || director.theHeroPscript->getquicksand();
    // A boss that leaps over the hero is met in the air, horn first.
    if (director.theBoss && view.contains(director.theBoss->position()) && canJump && framesSinceTap_ > tapPause) {
        const Vec2 boss = director.theBoss->position();
        const float ahead = boss.x - hero.x;
        if (ahead > 0.5f && ahead < meetReach && boss.y > hero.y + 1 && velocity.y < 2) {
            tap(rest);
            return;
        }
    }
    if (mustJump && canJump && framesSinceTap_ > tapPause) {
        tap(rest);
        return;
    }

    // The powers, each once it is charged, toward an enemy that it reaches.
    const Vec2 left{-slideLength * pixelsPerUnit, 0};
    const Vec2 right{slideLength * pixelsPerUnit, 0};
    const Vec2 down{0, -slideLength * pixelsPerUnit};
    if (director.curseOfTheBlob) {
        if (isCharged(director, RunnerPower::Blob) && targetAhead(enemies, hero, blobReach, true)) {
            slide(rest, rest + right * 0.5f, slideFrames);
            return;
        }
    } else {
        if (isCharged(director, RunnerPower::DeathWave) && targetAhead(enemies, hero, waveReach, true)) {
            slide(rest - left * 0.5f, rest + left * 0.5f, slideFrames);
            return;
        }
        if (isCharged(director, RunnerPower::ZoomDash) && targetAhead(enemies, hero, dashReach, true)) {
            slide(rest + left * 0.5f, rest + right * 0.5f, slideFrames);
            return;
        }
        // The cloud comes where the finger lands, so it reaches an enemy that chases the hero from behind too.
        if (const std::optional<Vec2> target = nearestInView(enemies, hero, zapReach);
            target && isCharged(director, RunnerPower::ZapCloud)) {
            const Vec2 above = screenOf(*target + Vec2{0, zapAbove});
            slide(above, above + down, slideFrames);
            return;
        }
    }
    if (director.myRainbowBeam && framesSinceAim_ > aimPause) {
        if (const std::optional<Vec2> target = targetAhead(enemies, hero, view.max.x - hero.x, false)) {
            // The beam turns toward the last touch.
            tap(screenOf(*target));
            framesSinceAim_ = 0;
            return;
        }
    }

    // Rainbows and coins are touched, and fly to the hero; a touch is also a tap, which jumps.
    if (framesSinceTap_ > tapPause && canJump)
        if (const std::optional<Vec2> item = pickUpInView(view, hero)) {
            tap(screenOf(*item));
            return;
        }
    // Nothing in the way: up into a box, or onto a ledge, where the coins and rainbows are.
    const std::optional<Vec2> box = boxAhead(view, hero);
    if ((framesSinceTap_ > tapPause && canJump && box && climbsToward(*box, hero, velocity, speed)) ||
        (grounded && framesSinceTap_ > tapPause && ledgeEnds(hero, speed) && !boxBelow(hero, speed)) ||
        (grounded && framesSinceTap_ > tapPause * 3 && ledgeAhead(hero, speed)))
        tap(rest);
}

}  // namespace drive
