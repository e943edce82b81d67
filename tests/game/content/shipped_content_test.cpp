// Loads every shipped scene and template, and holds them to the rules that the code assumes.

#include "engine/content/library.h"
#include "engine/content/prototype.h"
#include "game/match/modes/frog.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/player/pickup.h"
#include "support/world_test.h"

using namespace game;

namespace {

/// Classes that no shipped file carries, and why that is right.
const std::map<std::string_view, std::string_view> notInContent{
    {"Demonstration", "added by code"},
    {"DisplayBand", "added by code"},
    {"HitLog", "a test's own"},
    {"WSwinnerScript", "the results screen adds it to a winner's figure"},
    {"Button", "for the runner's touch menus"},
    {"blowIntoPiecesScript", "for the runner's obstacles"},
    {"coinOrbScript", "for the runner's coins"},
    {"rainbowFadeFXscript", "for the runner's windows"},
    {"webSurfaceInScript", "for a stage with something other than ground to swing from"},
    {"HingeJoint", "a building block"},
    {"dmgFXScript", "a building block"},
    {"kineGravityScript", "a building block"},
    {"movingJointScript", "a building block"},
    {"rigidChainScript", "a building block"},
    {"textboxScript", "a building block"},
    {"testScript", "for trying things out"},
    {"testSpawnerScript", "for trying things out"},
};

template <class T>
const T* sampleOf(const Prototype::Node& node) {
    for (const Prototype::Part& part : node.parts)
        if (const T* found = componentAs<T>(part.sample.get())) return found;
    return nullptr;
}

void collectBases(const Value& value, std::set<std::string>& bases) {
    if (value.key == "extends" && value.isScalar()) bases.insert(value.scalar);
    for (const Value& item : value.items) collectBases(item, bases);
}

class ShippedContentTest : public WorldTest {
public:
    ShippedContentTest() {
        Library& library = world->library();
        const Library shipped({world->options().contentFolders.front()});
        std::set<std::string> bases;
        for (const std::string& scene : shipped.fileNames("scenes", ".yaml")) {
            add(scene, library.loadScene(scene));
            collectBases(*library.document("scenes/" + scene + ".yaml"), bases);
        }
        std::vector<std::string> templates;
        for (const std::string& file : shipped.fileNames("templates", ".yaml")) {
            const Value& document = *library.document("templates/" + file + ".yaml");
            collectBases(document, bases);
            for (const Value& entry : document.entries()) templates.push_back(file + "/" + entry.key);
        }
        for (const std::string& name : templates) {
            try {
                add(name, Template::named(name).prototype());
            } catch (const ContentError& error) {
                // One that others extend may leave fields and references for them to fill.
                if (!bases.contains(name)) ADD_FAILURE() << error.what();
            }
        }
    }

    void add(const std::string& name, const Prototype& prototype) {
        for (const Prototype::Node& node : prototype.nodes()) nodes.emplace_back(name + ": " + node.key, &node);
    }

    std::vector<std::pair<std::string, const Prototype::Node*>> nodes;
};

TEST_F(ShippedContentTest, LayersAndHitboxesAreWhatTheCodeAssumes) {
    constexpr float lethal = 30;
    for (const auto& [name, node] : nodes) {
        SCOPED_TRACE(name);
        const LayerId layer = sampleOf<Collider>(*node) ? node->layer : Layer::Default;
        const auto* hitbox = sampleOf<PPROJscript>(*node);
        EXPECT_TRUE(hitbox || (layer != Layer::Hitbox && layer != Layer::Hazard));
        EXPECT_TRUE(sampleOf<playerscript>(*node) || layer != Layer::Player);
        EXPECT_TRUE(sampleOf<collCryAppearScript>(*node) || sampleOf<frogScript>(*node) || layer != Layer::Collectible);
        if (!hitbox) continue;
        // Its own damage would thaw the victim, or shake it off the hook.
        EXPECT_FALSE(hitbox->isFreezeStun && hitbox->damage > 0);
        EXPECT_FALSE(hitbox->isDrag && hitbox->damage > 0 && !hitbox->damageDragger);
        EXPECT_NE(hitbox->dragValue, 1);
        EXPECT_TRUE(hitbox->damage < lethal || node->layer == Layer::Hazard);
    }
}

TEST_F(ShippedContentTest, EveryComponentClassIsUsed) {
    std::set<std::string_view> carried;
    for (const auto& [name, node] : nodes)
        for (const Prototype::Part& part : node->parts) carried.insert(part.sample->componentClass().name);
    for (const ComponentClass* type : componentClasses())
        EXPECT_NE(carried.contains(type->name), notInContent.contains(type->name)) << type->name;
}

}  // namespace
