/*
 * Lets hitboxes touch an object that carries `specialCollisionFXScript` and checks how it reacts.
 * `reactor` builds that object from a few fields and `hitbox` places an overlapping trigger beside
 * it, so contact comes with the next step. Tests that go through several cases restart the world
 * each time, which keeps earlier objects out of the counts and contacts.
 */
#include "game/effects/contact_reaction.h"

#include "game/player/hitbox.h"
#include "support/world_test.h"

namespace game {
namespace {

class ContactReactionTest : public WorldTest {
public:
    /// A weightless ball at the origin with a reaction of these fields.
    Ref<Object> reactor(std::string_view fields, std::string_view more = "") {
        // Doubled braces are literal ones for `fmt`. `fields` lands inside the reaction component,
        // while `more` becomes a sibling of `components`, which is where `children` belongs.
        return make(
            fmt::format("{{components: {{Body: {{gravityScale: 0}}, CircleCollider: {{radius: 0.5}}, "
                        "specialCollisionFXScript: {{{}}}}}, {}}}",
                        fields, more));
    }
    /// A hitbox that overlaps it from the left.
    Ref<Object> hitbox(int owner = 0) {
        // The centres are 0.8 apart and the radii add up to 1, so the two overlap from the start.
        const Ref<Object> made = make(
            "{layer: PProj, position: [-0.8, 0], components: {Body: {kinematic: true}, CircleCollider: {radius: 0.5, "
            "trigger: true},"
            " PPROJscript: {}}}");
        made->get<PPROJscript>()->setPlayerbynum(owner, owner, Color::clear);
        return made;
    }
    int count(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count(world->objects(), name, [](const auto& object) { return object->name(); }));
    }
};

TEST_F(ContactReactionTest, TheGateAdmitsOnlyWhatItsFieldsAllow) {
    const auto cases = std::to_array<std::pair<const char*, bool>>({
        {"colliderType: 0", true},
        {"colliderType: 1", false},
        {"colliderType: 2", true},
        {"enterStayType: 1", false},
        {"enterStayType: 2", true},
        {"collideablelayers: [9]", false},
        {"collideablelayers: [11]", true},
        {"ignoreSameTag: true", false},
    });
    for (const auto& [fields, reacts] : cases) {
        restart();
        // Type 12 moves the other object to the height in `float1`, so a y of 7 shows that the
        // gate let the hitbox through and 0 that it did not.
        reactor(fmt::format("FXtype: 12, float1: 7, {}", fields));
        const Ref<Object> other = hitbox();
        step(2);
        EXPECT_EQ(other->position().y, reacts ? 7 : 0) << fields;
    }
}

TEST_F(ContactReactionTest, PushesComeFromTheHitter) {
    struct Case {
        int type;
        float hitterSpeed;
        float speed;
    };
    // With a hitter moving at 3, type 0 sends the ball off at 3 and type 8 at 6. A hitter at rest
    // still pushes, at 0.8 and 15.
    for (const Case push : {Case{0, 0, 0.8f}, Case{0, 3, 3}, Case{8, 0, 15}, Case{8, 3, 6}}) {
        restart();
        const Ref<Object> ball = reactor(fmt::format("FXtype: {}", push.type));
        hitbox()->get<Body>()->setVelocity({push.hitterSpeed, 0});
        step();
        EXPECT_NEAR(ball->get<Body>()->velocity().x, push.speed, 0.01f) << push.type;
    }
}

TEST_F(ContactReactionTest, TwoHitsAtOnceMakeOneBurst) {
    for (const int type : {5, 13}) {
        restart();
        const Ref<Object> ball = reactor(
            fmt::format("FXtype: {}, type5nbObj: 4, preobjects: [stages/forest/petal, ~, stages/forest/fern]", type));
        // Both hitboxes touch in the same step. If each set off a burst, there would be 8 petals
        // and 2 ferns. The `~` in the list is an empty entry that must be skipped.
        hitbox();
        hitbox();
        step(2);
        EXPECT_FALSE(ball);
        EXPECT_EQ(count("petal"), 4);
        EXPECT_EQ(count("fern"), 1);
    }
}

TEST_F(ContactReactionTest, ASpinningBoxShrinksIntoOnePrize) {
    const Ref<Object> box = reactor("FXtype: 2, preobjects: [stages/forest/fern]");
    hitbox();
    run(0.2f);
    // Strikes while the box is already shrinking, which must not earn a second fern.
    hitbox();
    EXPECT_NEAR(box->scale().x, 0.5f, 0.1f);
    run(1);
    EXPECT_FALSE(box);
    EXPECT_EQ(count("fern"), 1);
}

TEST_F(ContactReactionTest, ACarrierIgnoresOwnerlessHitsAndReleasesOnlyItsFirstChild) {
    const Ref<Object> carrier =
        reactor("FXtype: 15", "children: {load: {components: {Body: {kinematic: true}}}, string: {}}");
    // Taken now because the carrier, and with it the way to its children, is gone by the time the
    // load is checked.
    const Ref<Object> load = carrier->child(0);
    hitbox(noSlot);
    step(2);
    ASSERT_TRUE(carrier);
    hitbox();
    hitbox();
    step(2);
    EXPECT_FALSE(carrier);
    EXPECT_FALSE(load->get<Body>()->kinematic);
    EXPECT_EQ(count("string"), 0);
}

}  // namespace
}  // namespace game
