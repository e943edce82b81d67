/*
 * Checks how objects and components are created, removed, copied and posed, and how random ranges
 * treat their bounds. A Diarist appends its life steps and pokes to one event list in the app
 * state, and takeEvents empties that list, so each comparison covers just what happened since the
 * one before. Frames advance through step, by 0.02 seconds each.
 */
#include "support/world_test.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

struct Pokeable {
    virtual ~Pokeable() = default;
    virtual void poke(int times) = 0;
};

/// Writes its life into a shared diary.
class Diarist final : public Component, public Pokeable {
public:
    void describe(Fields& fields) override { OPTIONAL_FIELDS(fields, partner, heir); }
    void onCreate() override { note("create"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onDestroy() override {
        note("destroy");
        if (heir) spawn(heir);
    }
    void poke(int times) override { note(std::to_string(times)); }

    Ref<Diarist> partner;
    Template heir;

private:
    void note(const std::string& event) const { appState<Events>().push_back(object()->name() + " " + event); }
};
REGISTER_COMPONENT(Diarist);

Events takeEvents() { return std::exchange(appState<Events>(), {}); }

using ObjectTest = WorldTest;

TEST_F(ObjectTest, CreationRunsAtOnceAndTheFirstFrameWaitsForActivation) {
    const Ref<Object> root =
        make("{name: a, components: {Diarist: {}}, children: {b: {active: false, components: {Diarist: {}}}}}");
    EXPECT_EQ(takeEvents(), (Events{"a create"}));
    step();
    EXPECT_EQ(takeEvents(), (Events{"a first", "a frame"}));

    root->get<Diarist>()->setEnabled(false);
    root->child(0)->setActive(true);
    // A disabled component gets no frames, but the poke still reaches it. The call goes to the
    // object's own components and not to its children, so b writes no poke.
    root->send(&Pokeable::poke, 3);
    step();
    EXPECT_EQ(takeEvents(), (Events{"b create", "a 3", "b first", "b frame"}));
}

TEST_F(ObjectTest, RemovalWaitsForTheEndOfTheFrameAndTheEarliestHolds) {
    const Ref<Object> root = make("children: {leaf: {}}");
    const Ref<Object> leaf = root->child(0);
    root->destroyAfter(1);
    // The shorter delay wins although it is set later: 0.1 seconds are five frames of 0.02, so
    // root and leaf outlive step(4) and go in the fifth.
    root->destroyAfter(0.1f);
    step(4);
    EXPECT_TRUE(leaf);
    step();
    EXPECT_FALSE(leaf);

    // The slot of the dead is used again, and the old handle must not follow it.
    const Ref<Object> next = createObject("next");
    next->destroy();
    EXPECT_TRUE(next->isBeingRemoved());
    EXPECT_FALSE(root || leaf);
    EXPECT_THROW(leaf->name(), Fault);
}

TEST_F(ObjectTest, ACopyRefersToItsOwnParts) {
    const std::string twins =
        "{components: {Diarist: {partner: twin}}, children: {twin: {components: {Diarist: {partner: ..}}}}}";
    make(twins);
    // The partners are given as paths, so the second copy must resolve them among its own objects
    // and not those of the first.
    const Ref<Object> second = spawn(Template::named("inline1/made"));
    EXPECT_EQ(second->get<Diarist>()->partner->object(), second->child(0));
    EXPECT_EQ(second->child(0)->get<Diarist>()->partner->object(), second);
}

TEST_F(ObjectTest, WhatADestroyStepMakesDoesNotOutliveItsScene) {
    // Made first, so that inline1/made names this ghost, which the next object takes as its heir.
    make("{name: ghost, components: {Diarist: {}}}");
    make("components: {Diarist: {heir: inline1/made}}");
    setTimeScale(0.5f);
    loadScene("Playground");
    step();
    EXPECT_FALSE(find<Diarist>());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(ObjectTest, PosesSurviveMirrorsReparentingAndZeroScale) {
    const Ref<Object> parent = make("{position: [3, 1], angle: 30, scale: [-2, 2]}");
    const Ref<Object> child = createObject("child", {5, 5});
    child->setAngle(70);
    child->setParent(parent);
    EXPECT_NEAR(distance(child->position(), {5, 5}), 0, 1e-4);
    EXPECT_NEAR(child->angle(), 70, 1e-3);
    EXPECT_EQ(child->worldScale(), Vec2(1, 1));

    child->setAngle(-10);
    EXPECT_NEAR(child->angle(), 350, 1e-3);

    parent->setScale(0);
    // A parent of scale zero puts its children on its own position whatever is asked for, so the
    // child reads {3, 1} and keeps that when detached.
    child->setPosition({9, 9});
    child->setParent({});
    EXPECT_EQ(child->position(), Vec2(3, 1));
    EXPECT_THROW(child->setPosition({NAN, 0}), Fault);
}

TEST_F(ObjectTest, RandomRangesMayBeEmptyOrReversed) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The second bound is left out in either direction: from 2 down to -1 the draws are 2, 1
        // and 0.
        seen.insert(randomInt(2, -1));
        EXPECT_EQ(randomInt(4, 4), 4);
        EXPECT_NEAR(randomFloat(1, -1), 0, 1);
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2}));
}

}  // namespace
