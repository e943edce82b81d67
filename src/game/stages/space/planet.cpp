#include "game/player/fighter.h"
#include "game/stages/hazard_helpers.h"

namespace game {

/// A planet's field of gravity. Fighters in it work out the pull themselves; other bodies are drawn in here.
class planetScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mygravity", mygravity); }

    void onTriggerBegin(const Contact& contact) override {
        if (!isFree(contact.body)) return;
        if (const auto fighter = fighterOf(contact))
            fighter->changePlanetAttracted(true, mygravity, object());
        else
            startGravity(contact.body);
    }

    void onTriggerEnd(const Contact& contact) override {
        if (!isFree(contact.body)) return;
        if (const auto fighter = fighterOf(contact))
            fighter->changePlanetAttracted(false, mygravity, {});
        else
            stopGravity(contact.body);
    }

    void onPhysicsStep() override {
        for (const Ref<Body>& body : attractedObjectsList) {
            if (!body) continue;
            const Vec2 outwards = body->position() - position();
            body->addForce(-normalized(outwards) * mygravity / pullDivisor);
            // Unlike a fighter, which stands on the planet, a body turns its top towards the middle.
            body->setAngle(lerpAngle(body->angle(), angleOf(outwards) + 90, tick * turnRate));
        }
    }

private:
    /// The pull is `mygravity` divided by this, as a fighter's is, though here it is a force and not an impulse.
    static constexpr float pullDivisor = 50;
    static constexpr float turnRate = 20;  ///< the share of the turn made each second

    static bool isFree(Ref<Body> body) { return body && !body->kinematic; }

    void startGravity(Ref<Body> body) {
        if (std::ranges::find(attractedObjectsList, body) != attractedObjectsList.end()) return;
        const auto slot = std::ranges::find(attractedObjectsList, Ref<Body>());
        if (slot == attractedObjectsList.end()) return;
        *slot = body;
        body->gravityScale = 0;
    }

    /// The body stays weightless: what has grazed a planet drifts through space from then on.
    void stopGravity(Ref<Body> body) { std::ranges::replace(attractedObjectsList, body, Ref<Body>()); }

    float mygravity = 0;
    Array<Ref<Body>, 50> attractedObjectsList{};
};

REGISTER_COMPONENT(planetScript);

}  // namespace game
