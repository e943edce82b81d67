// Loads every shipped scene and template, and holds them to the rules that the code assumes.

#include <stb_image.h>

#include "engine/content/library.h"
#include "engine/content/prototype.h"
#include "engine/render/sheets.h"
#include "engine/render/sprite.h"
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
    {"announcerTextScript", "a sliding announcement for a scene of one's own; the director announces otherwise"},
    {"burstFXscript", "the Dragon's burst takes its width from the fireball, which a growth would undo"},
    {"WSwinnerScript", "the results screen adds it to a winner's figure"},
    {"blowIntoPiecesScript", "for the runner's obstacles"},
    {"coinOrbScript", "for the runner's coins"},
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

/// The longest stretch of rows, in texture pixels, in which the last column of a picture does not run on into its
/// first as its neighbouring columns run into each other: a seam where the picture is tiled side by side.
int longestSeam(const ImageData& image) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(image.page->file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!pixels) throw ContentError(image.page->file.string() + ": is not a picture");
    using Pixel = std::array<int, 4>;
    const auto at = [&](int x, int y) {
        const stbi_uc* bytes = pixels.get() + 4 * (static_cast<std::ptrdiff_t>(y) * width + x);
        return Pixel{bytes[0] * bytes[3] / 255, bytes[1] * bytes[3] / 255, bytes[2] * bytes[3] / 255, bytes[3]};
    };
    const auto difference = [](const Pixel& a, const Pixel& b) {
        int most = 0;
        for (std::size_t channel = 0; channel < 4; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
        return most;
    };
    const int left = static_cast<int>(std::lround(image.texture.min.x * static_cast<float>(width)));
    const int right = static_cast<int>(std::lround(image.texture.max.x * static_cast<float>(width))) - 1;
    const int top = static_cast<int>(std::lround(image.texture.max.y * static_cast<float>(height)));
    const int bottom = static_cast<int>(std::lround(image.texture.min.y * static_cast<float>(height)));
    // An edge that slants across the columns moves by a row or so from one column to the next.
    const auto step = [&](int from, int to, int y) {
        int least = 255;
        for (int row = std::max(top, y - 1); row <= std::min(bottom - 1, y + 1); ++row)
            least = std::min(least, difference(at(from, row), at(to, y)));
        return least;
    };
    constexpr int unseen = 3;
    int longest = 0;
    int run = 0;
    for (int y = top; y < bottom; ++y) {
        const int beside = std::max(step(right - 1, right, y), step(left, left + 1, y));
        run = step(right, left, y) > beside + unseen ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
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

// Scenery that is tiled repeats side by side, so a shape that crosses one edge of its picture must go on at the
// other. A kelp that stops short at the edge, or is drawn under its neighbour there, shows as a line down the view.
TEST_F(ShippedContentTest, TiledSceneryMeetsItselfWithoutASeam) {
    constexpr int sceneryOrders = -101;
    constexpr int mostRows = 8;  ///< where an edge of a shape happens to run down the seam
    std::set<const ImageData*> seen;
    for (const auto& [name, node] : nodes) {
        const auto* sprite = sampleOf<Sprite>(*node);
        if (!sprite || !sprite->image || sprite->mode != DrawMode::Tiled || sprite->order > sceneryOrders) continue;
        // The menus' wallpaper is a chequer, whose squares change colour at the edge on purpose.
        if (name.starts_with("MainMenu") || name.starts_with("menus/")) continue;
        const ImageData& image = *sprite->image.data();
        // One that the ink does not fill from side to side has clear edges, which always meet.
        const bool isFull = image.inked.min.x <= image.stretch.min.x && image.inked.max.x >= image.stretch.max.x;
        if (!isFull || !seen.insert(&image).second) continue;
        EXPECT_LE(longestSeam(image), mostRows) << name;
    }
    EXPECT_GE(seen.size(), 18u);
}

// The money that buys unicorns and revives is gems on every screen, whatever the code calls it.
TEST_F(ShippedContentTest, EveryTextCallsTheMoneyGems) {
    for (const auto& [name, node] : nodes) {
        const auto* text = sampleOf<Text>(*node);
        if (!text) continue;
        std::string words = text->text;
        std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(words.find("coin"), std::string::npos) << name << ": " << text->text;
    }
}

}  // namespace
