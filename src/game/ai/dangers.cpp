// What a computer player is afraid of: hazards in its way and projectiles on a collision course.

#include "game/ai/scout_zones.h"
#include "game/ai/tactics/tactics.h"
#include "game/player/blockers.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

constexpr int mostDangers = 50;
constexpr float hazardLookAhead = 8;
constexpr float projectileLookAhead = 3;
constexpr float hazardBerth = 3;
/// The point beside a hazard may lie behind a wall, so the detour is given up in the end.
constexpr float longestDetourSeconds = 3;

// Cover is worth asking about only when this holds. A projectile that pierces ground or can't be
// destroyed is treated as reaching the fighter whatever stands between.
bool stopsAtCover(const PPROJscript& projectile) { return projectile.destructible && !projectile.pierceGround; }

bool isSolidGround(const CastHit& hit) { return hit.object->layer() == Layer::Ground && !hit.collider->isTrigger(); }

// A player or a blocker covers only against another team's projectile, since its own side's shots
// are taken to pass. A hitbox without a blocker gives no cover.
bool givesCover(const CastHit& hit, int projectileTeam) {
    const LayerId layer = hit.object->layer();
    if (layer == Layer::Player) return hit.object->get<playerscript>()->getteam() != projectileTeam;
    if (layer == Layer::Hitbox) {
        const Ref<blockEProjScript> blocker = hit.object->get<blockEProjScript>();
        return blocker && blocker->getTeam() != projectileTeam;
    }
    return layer == Layer::Hurtable || isSolidGround(hit);
}

}  // namespace

List<Vec2> ComputerPlayer::evaluateDanger(const AIscoutzone& myscoutzone) {
    List<Vec2> dangers;
    if (fighter->isfrogged) {
        for (const Ref<Object>& enemy : myscoutzone.getListOfObjects(AIscoutzone::Sighting::Enemy))
            if (enemy->has<playerscript>()) dangers.push_back(enemy->position());
    }
    // The look ahead comes first because it may replace `babyFearSource`, which is then added as a
    // danger.
    if (fighter->babyIsFleeing) {
        fearWhatIsAhead();
        dangers.push_back(fighter->babyFearSource);
    }
    // A fighter at rest has no direction to probe, so it skips hazards altogether. A moving one
    // probes along its course and straight up and down.
    if (const Vec2 velocity = fighter->rb->velocity(); velocity != Vec2{0, 0}) {
        for (const Vec2 way : {normalized(velocity), Vec2{0, 1}, Vec2{0, -1}})
            if (const std::optional<Vec2> hazard =
                    AIevaluateHazard(position() + way * hazardLookAhead, hazardLookAhead))
                dangers.push_back(*hazard);
    }
    for (const Ref<Object>& threat : myscoutzone.getListOfObjects(AIscoutzone::Sighting::Danger)) {
        // The cap is tested only here, so the dangers gathered above are kept in full.
        if (dangers.count() >= mostDangers) break;
        const Ref<PPROJscript> projectile = threat->get<PPROJscript>();
        if (isFlyingAtMe(projectile)) {
            // A projectile on its way counts from where it is now; one that the fighter would run
            // into counts from the meeting point.
            dangers.push_back(threat->position());
        } else if (const std::optional<Vec2> meeting = whereIRunInto(projectile)) {
            dangers.push_back(*meeting);
        }
    }
    return dangers;
}

/// A fleeing baby that comes to a wall flees from that instead.
void ComputerPlayer::fearWhatIsAhead() {
    const CastHit wall = firstObstacle(position(), position() + Vec2{3 * fighter->mydirection, 0});
    if (!wall) return;
    fighter->babyFearSource = wall.point;
    // The escape takes its height from the fear source, so that is lowered to 1 above solid
    // ground, provided the ground's top is below the sprite's bottom.
    const CastHit ground = firstObstacle(position(), position() - Vec2{0, 50});
    if (ground && !isOneWay(ground) && ground.collider->bounds().max.y < fighter->mysprite->bounds().min.y)
        fighter->babyFearSource.y = ground.point.y + 1;
}

bool ComputerPlayer::isFlyingAtMe(Ref<PPROJscript> projectile) const {
    const Ref<Body> body = projectile->get<Body>();
    // A projectile without a body, or whose body is at rest, is judged by its `relativeVelocity`.
    const Vec2 motion = body && body->velocity() != Vec2{0, 0} ? body->velocity() : projectile->relativeVelocity;
    if (motion == Vec2{0, 0}) return false;

    const Vec2 from = projectile->position();
    for (const CastHit& hit : lineCastAll(from, from + normalized(motion) * projectileLookAhead)) {
        // This test must precede the cover test: to a rival's projectile the fighter itself would
        // count as cover, and the loop would end without a danger.
        if (hit.object == object()) return true;
        if (stopsAtCover(*projectile) && givesCover(hit, projectile->getTeam())) break;
    }
    return false;
}

std::optional<Vec2> ComputerPlayer::whereIRunInto(Ref<PPROJscript> projectile) const {
    const Vec2 ahead = position() + normalized(fighter->rb->velocity()) * projectileLookAhead;
    for (const CastHit& hit : lineCastAll(position(), ahead, {Layer::Ground, projectile->object()->layer()})) {
        // Other objects on the projectile's layer are hit too, so the object itself is compared.
        if (hit.object == projectile->object()) return hit.point;
        if (stopsAtCover(*projectile) && isSolidGround(hit)) break;
    }
    return {};
}

std::optional<Vec2> ComputerPlayer::AIevaluateHazard(Vec2 hazardcheckdest, float estimatedDangerDistance) {
    if (fighter->isBoss) return {};
    if (distance(position(), hazardcheckdest) < 1) hazardcheckdest.x += 1;
    const CastHit hazard = lineCast(position(), hazardcheckdest, Layer::Hazard);
    if (!hazard) return {};

    // With a jump in hand it crosses to its target's side; without, it stays on its own.
    const Bounds box = hazard.collider->bounds();
    // For a box from x 4 to 6 and a target at x 10, a fighter that can jump aims for 6 + 3 = 9.
    // One at x 0 without a jump aims for 4 - 3 = 1. The point is refreshed even during a detour,
    // before the early return.
    const bool passesLeft = (AI_canJump ? AI_targetpos : position()).x <= box.center().x;
    AI_targetposTemporary = {passesLeft ? box.min.x - hazardBerth : box.max.x + hazardBerth, AI_targetpos.y};
    if (gonnaHitHazard) return {};

    if (hazard.distance > hazardBerth) {
        // The ray stops 1 short, so that what touches the hazard doesn't hide it: at distance 6
        // with a look-ahead of 8 it reaches 5. A hazard within 3 counts even behind an obstacle.
        const float reach = std::min(hazard.distance - 1, estimatedDangerDistance);
        if (rayCast(position(), hazard.point - position(), reach, fighter->obstaclesLayerMask)) return {};
    }
    restart(&ComputerPlayer::avoidHazardForAWhile);
    // A point closer than 1 gives hardly any direction to flee in, so the middle of the box stands
    // in for it.
    return hazard.distance < 1 ? box.center() : hazard.point;
}

Routine ComputerPlayer::avoidHazardForAWhile() {
    gonnaHitHazard = true;
    co_await wait(longestDetourSeconds);
    gonnaHitHazard = false;
}

}  // namespace game
