/*
 * Contacts do not squash the plant directly: they gather load in pressuretoadd, copressure moves
 * that into pressure once a tick, and resetPressure draws the result, drains it and watches for
 * the limit. Passing the limit starts burst and rebuild together, one to take the platform away
 * and the other to bring it back. The growing flag shuts out new load in between. The blast is a
 * separate short-lived object that throws the fighters it touches.
 */
#include "game/stages/forest/burst_plant.h"

#include "game/effects/effect.h"
#include "game/player/fighter.h"
#include "game/stages/hazard_helpers.h"

namespace game {

void burstPlantScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, burstpoint, preburstspot, asource, myeffectScript);
    // Zero must be refused because resetPressure divides by burstpoint.
    fields.check(burstpoint > 0 && burstpoint < flatPressure, "burstpoint lies between 1 and 99");
}

void burstPlantScript::onFirstFrame() {
    mysprite = get<Sprite>();
    mybox = get<BoxCollider>();
    start(&burstPlantScript::copressure);
    start(&burstPlantScript::resetPressure);
}

void burstPlantScript::onCollisionBegin(const Contact& contact) {
    if (!isLoadedBy(contact)) return;
    pressuretoadd += loadPerStep;
    // A landing adds its fall force to pressure at once, past the per-tick gathering, so a hard
    // one can burst the plant by itself.
    if (const auto fighter = contact.bodyObject->get<playerscript>())
        pressure += static_cast<float>(fighter->getFallForce());
}

void burstPlantScript::onCollisionStay(const Contact& contact) {
    if (isLoadedBy(contact)) pressuretoadd += loadPerStep;
}

bool burstPlantScript::isLoadedBy(const Contact& contact) const {
    return !growing && contact.bodyObject->layer() == Layer::Player;
}

void burstPlantScript::show(float height, float green) {
    setScale({1, height});
    mysprite->color = {1, green, 0, 1};
}

Routine burstPlantScript::copressure() {
    // Discards load left from before a burst, since rebuild starts this routine anew and the
    // regrown plant should begin unloaded.
    pressuretoadd = 0;
    while (true) {
        pressure += std::exchange(pressuretoadd, 0);
        co_await wait(tick);
    }
}

Routine burstPlantScript::resetPressure() {
    const auto limit = static_cast<float>(burstpoint);
    while (true) {
        // Height is measured against 100 but colour against burstpoint, so the plant is fully red
        // just as it is about to burst: at pressure 30 with a burstpoint of 60 it stands at 0.7
        // height with green at 0.5.
        if (pressure > 0) show(1 - pressure / flatPressure, 1 - pressure / limit);
        if (pressure > limit) {
            start(&burstPlantScript::burst);
            start(&burstPlantScript::rebuild);
        } else if (pressure > 0) {
            // The drain goes through pressuretoadd too, so one contact per tick nets 8 - 1 = 7,
            // and a burstpoint of 50 is passed after about eight ticks. With nobody on it the
            // plant recovers by 1 a tick.
            pressuretoadd -= 1;
        }
        co_await wait(tick);
    }
}

Routine burstPlantScript::burst() {
    asource->play();
    spawn(preburstspot, position());
    growing = true;
    mysprite->setEnabled(false);
    // Back below the limit, or resetPressure would start another burst on its next tick.
    pressure = 0;
    myeffectScript->ResetEffect();
    co_await wait(0.2f);  // holds its fighters up until the spot has thrown them
    mybox->setEnabled(false);
}

Routine burstPlantScript::rebuild() {
    // Pressure stays at zero while this is stopped, so resetPressure neither draws over the growth
    // below nor drains anything.
    stop(&burstPlantScript::copressure);
    co_await wait(2);
    mysprite->setEnabled(true);
    // The box is solid again from the start of the growth; fighters can stand on it, but growing
    // keeps them from loading it.
    mybox->setEnabled(true);
    for (float growth = 0.25f; growth < 0.99f; growth += 0.01f) {
        show(growth, growth);
        co_await wait(tick);
    }
    growing = false;
    show(1, 1);
    start(&burstPlantScript::copressure);
}

/// The blast of a burst plant: throws each fighter in it once.
class burstSpotScript final : public Component {
public:
    void describe(Fields& fields) override { OPTIONAL_FIELDS(fields, burstforce, mydir); }

    // As long as burst keeps the platform's box in place.
    void onFirstFrame() override { destroyObjectAfter(0.2f); }

    void onTriggerBegin(const Contact& contact) override {
        // Ignoring contacts below covers just the one collider, so tempcheck also turns away
        // another collider of the fighter thrown last.
        if (contact.object->layer() != Layer::Player || contact.object == tempcheck) return;
        if (const auto fighter = fighterOf(contact)) launch(*fighter);
        ignoreContacts(get<BoxCollider>(), contact.collider);
        tempcheck = contact.object;
    }

private:
    enum class Direction { Up, Right, Left, Down };

    void launch(playerscript& fighter) const {
        switch (mydir) {
            case Direction::Up: return fighter.Setnewsy(burstforce);
            case Direction::Down: return fighter.Setnewsy(-burstforce);
            // Sideways throws are half as strong again: the default 30 becomes 45, and the last
            // argument gives the direction.
            case Direction::Right: return fighter.knockback2(1.5f * burstforce, 0.3f, 1);
            case Direction::Left: return fighter.knockback2(1.5f * burstforce, 0.3f, -1);
        }
    }

    float burstforce = 30;
    Direction mydir = Direction::Up;
    Ref<Object> tempcheck;  ///< the fighter thrown last
};

REGISTER_COMPONENT(burstPlantScript);
REGISTER_COMPONENT(burstSpotScript);

}  // namespace game
