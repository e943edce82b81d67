/*
 * Decides for a computer player how a spiderCTRL climbs, dashes and spins threads. Steering calls
 * AIjump while the goal is above and a jump is allowed, and AIreleaseJump otherwise, so a web is
 * let go once the climb ends. Attacks build up over repeated calls: one starts a charge or a
 * thread, and later ones release the dash or check that the thread still has a way to the target.
 * Progress is read from the controller's flags, as nothing is remembered here.
 */
#include "game/ai/tactics/tactics.h"
#include "game/creatures/arachne/arachne.h"
#include "game/creatures/arachne/web.h"
#include "game/player/hitbox.h"

namespace game {

namespace {

/// Climbs by web, spins frost threads at what is near, and lunges at what is caught or about to be.
class ArachneTactics final : public Tactics {
public:
    using Tactics::Tactics;

    // Hanging on a web counts as free to move, so neither ability is closed by it.
    bool AIcheckCanMove() const override { return fighter.canmove || spider.webbed; }

    void AIjump(Vec2 target) override {
        const Compass way = getCardinalAngle(here(), target);
        if (spider.getCanHop()) {
            spider.jump();
            ai.holdBackJumps();
        } else if (spider.webbed) {
            // A web that leads the goal's way is climbed, -1 being up on the stick; one that leads
            // elsewhere is cancelled, so that a later call can throw another.
            if (way == getCardinalAngle(here(), spider.getWebPos())) {
                ai.changeSubVspeed(-1);
            } else {
                spider.cancelWeb();
            }
        } else if (!spider.throwingWeb && (stepOf(way).y != 0 || hasWallWithinWebReach(stepOf(way)))) {
            // Aimed first, so that the jump starts with the stick already towards the goal.
            aimCardinal(here(), target);
            spider.jump();
        }
    }

    void AIreleaseJump() override {
        if (spider.webbed) spider.cancelWeb();
    }

    bool checkAbility1() const override { return AIcheckCanMove() && !spider.cantdash; }

    bool isReachable(Ref<Object> target) const override {
        const float gap = distanceTo(target->position());
        if (gap < pointBlank || (gap <= spider.getEstimatedAtk1Dist() + chargeApproach && hasClearLineTo(target)))
            return true;
        // Prey that is stunned or about to be caught counts at any distance, even behind cover.
        const Ref<playerscript> prey = target->get<playerscript>();
        return prey && (prey->mystate == FighterState::Stunned || isHeadingIntoWeb(*prey));
    }

    bool AIdoAtk1(Ref<Object> target) override {
        if (!isPossibleTarget(target)) return false;
        const bool inRange = distanceTo(target->position()) < pointBlank ||
                             checkLinecastCardinal(target, spider.getEstimatedAtk1Dist(), Cover::Solids);
        // With the target already in range, charge and dash both happen in this call. Otherwise
        // the flag stays raised for a later call to drop, so true may mean no more than charging.
        if (!spider.chargingDash) {
            spider.AIpressatk1 = true;
            spider.start(&spiderCTRL::chargedash);
        }
        if (inRange) {
            AIAimAtTarget(target->position());
            spider.AIpressatk1 = false;
            spider.dodash();
        }
        return true;
    }

    bool checkAbility2() const override { return AIcheckCanMove(); }

    bool AIuseAbilityOff(Ref<Object> target) override {
        // Reach is measured from the growing edge: with the target 15 units off and the edge 6
        // units along the way, 9 remain and the thread goes on, though a new one could not start.
        const Vec2 from = spider.growingicethread ? spider.getIceThreadEdge() : here();
        if (distance(from, target->position()) > webReach || ai.firstObstacle(from, target->position())) return false;
        if (!spider.growingicethread) {
            aimCardinal(here(), target->position());
            spider.AIpressatk2 = true;
            spider.startIceThread();
        }
        return true;
    }

private:
    static constexpr float webReach = 10;
    /// Units beyond a dash's reach at which it begins to charge, while closing in.
    static constexpr float chargeApproach = 8;
    /// A web counts as in the way of a fighter that would run into it within this many seconds.
    static constexpr float webLookAhead = 2;

    bool hasWallWithinWebReach(Vec2 way) const {
        const CastHit hit = rayCast(here(), way, webReach, Layer::Ground);
        return hit && !hit.collider->isTrigger();
    }

    static bool isHeadingIntoWeb(const playerscript& prey) {
        const Vec2 velocity = prey.rb->velocity();
        // Prey at rest has no path to search; at 5 units a second the search covers 10 units.
        if (velocity == Vec2{0, 0}) return false;
        const List<CastHit> ahead =
            lineCastAll(prey.position(), prey.position() + velocity * webLookAhead, Layer::Hitbox);
        return std::ranges::any_of(ahead, [&](const CastHit& hit) {
            const Ref<PPROJscript> hitbox = hit.object->get<PPROJscript>();
            return hit.object->has<setIceWebScript>() && hitbox->isFreezeStun && hitbox->getTeam() != prey.getteam();
        });
    }

    void AIAimAtTarget(Vec2 target) {
        const Vec2 offset = target - here();
        // Straight up or down, the stick has no sideways part to turn the fighter. Facing 1 with
        // the target at x offset -1, the product is -1, so it is turned by hand.
        if (stepOf(getCardinalAngle(here(), target)).x == 0 && offset.x * static_cast<float>(fighter.mydirection) < 0)
            fighter.setDirection(-fighter.mydirection);
        // With the stick at rest it bites on the spot and does not overshoot.
        if (length(offset) < pointBlank && offset.y >= 0 && isMoreAcrossThanUp(offset)) {
            ai.AIstopMoving();
        } else {
            aimCardinal(here(), target);
        }
    }

    spiderCTRL& spider = static_cast<spiderCTRL&>(controller);
};

}  // namespace

std::shared_ptr<Tactics> makeArachneTactics(ComputerPlayer& owner) { return std::make_shared<ArachneTactics>(owner); }

}  // namespace game
