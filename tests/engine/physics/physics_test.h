/*
 * Provides what the physics tests share: a component that records the contacts reaching its
 * object, and a fixture that builds objects, a floor and a jointed figure from content text. Solid
 * and trigger contacts end in the same counters, so a test reads one log for either kind.
 */
#pragma once

#include <functional>

#include "support/world_test.h"

/// Counts the contacts that reach its object.
class ContactLog final : public engine::Component {
public:
    void onCollisionBegin(const engine::Contact& contact) override { onTriggerBegin(contact); }
    void onCollisionStay(const engine::Contact& contact) override { onTriggerStay(contact); }
    void onCollisionEnd(const engine::Contact& contact) override { onTriggerEnd(contact); }
    void onTriggerBegin(const engine::Contact& contact) override {
        // Counted before the handler runs, since the handler may destroy or switch off what is
        // touching.
        ++begins;
        if (atBegin) atBegin(contact);
    }
    void onTriggerStay(const engine::Contact& /*contact*/) override { ++stays; }
    void onTriggerEnd(const engine::Contact& contact) override {
        ++ends;
        lastEnd = contact;
        // Copied now, because the object may be gone by the time a test looks.
        lastEndName = contact.object->name();
    }

    std::function<void(const engine::Contact&)> atBegin;
    int begins = 0;
    int stays = 0;
    int ends = 0;
    engine::Contact lastEnd;
    std::string lastEndName;
};

class PhysicsTest : public WorldTest {
public:
    /// An object with a `ContactLog` and the given components.
    engine::Ref<engine::Object> thing(const std::string& components, engine::Vec2 position = {0, 0}) {
        // The text is spliced into a mapping, so it must be a list of `Name: {...}` entries
        // without outer braces.
        const auto object = make("components: {ContactLog: {}, " + components + "}");
        object->setPosition(position);
        return object;
    }

    /// Its top is at y = 0.
    engine::Ref<engine::Object> floor(bool oneWay = false) {
        // The box is 0.5 high about y = -0.25, and so reaches up to 0.
        return make(fmt::format("layer: Ground\nposition: [0, -0.25]\ncomponents: {{{} BoxCollider: {}}}",
                                oneWay ? "OneWayPlatform: {}," : "", "{size: [200, 0.5], material: ground}"));
    }

    /// Built like a fighter, with its feet at `feet`.
    engine::Ref<engine::Body> figure(engine::Vec2 feet) {
        const auto object = make(R"(layer: Player
scale: 4
components:
  Body: {gravityScale: 3.5, linearDrag: 1.5, freezeRotation: true, continuous: true}
  CircleCollider: {radius: 0.18, material: frictionless}
children:
  feet:
    layer: Feet
    position: [0, -0.12]
    components: {CircleCollider: {radius: 0.08, material: feet}, ContactLog: {}})");
        object->setPosition(feet + engine::Vec2{0, legLength});
        return object->get<engine::Body>();
    }

    // The feet reach 0.12 + 0.08 = 0.2 below the body's middle, times the scale of 4. The body's
    // own circle reaches 0.18 * 4 = 0.72, so the figure stands on its feet.
    static constexpr float legLength = 0.8f;
};
