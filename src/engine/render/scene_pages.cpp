/*
 * Walks the objects of the current world and sorts the texture pages they can need into two lists
 * without repeats. Pages that active objects show go in the first; those reached through inactive
 * objects, component fields or spawnable templates go in the second. One flag, saved and restored
 * around each nested step, says which list a page joins. The last step settles the font and drops
 * from the second list what the first already holds.
 */
#include "engine/render/scene_pages.h"

#include <unordered_set>

#include "engine/content/fields.h"
#include "engine/content/prototype.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

/// A skin whose file is smaller than this costs too little to leave out, even if only one of its looks is shown.
constexpr std::uintmax_t smallSkin = 64 << 10;

bool isSmall(const Page& page) {
    // With an error code, a file that cannot be measured does not throw; it counts as not small,
    // so a skin named only by a field is then left out.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(page.file, missing);
    return !missing && size < smallSkin;
}

class PageWalk final : public AssetWalk {
public:
    void image(const Image& image) override {
        if (image) add(*image.data()->page, false);
    }
    void animation(const AnimationSet& set) override {
        set.forEachImage([&](const Image& frame) { image(frame); });
    }
    void spawnable(const Template& spawnable) override {
        // The prototype is marked before its parts are walked, so templates that spawn each other,
        // A to B to A, end at the second visit to A.
        if (!spawnable || !prototypes_.insert(&spawnable.prototype()).second) return;
        const bool wasInTemplate = std::exchange(isInTemplate_, true);
        for (const Prototype::Node& node : spawnable.prototype().nodes()) {
            for (const Prototype::Part& part : node.parts) {
                component(*part.sample);
                noteLettering(*part.sample, false);
            }
        }
        isInTemplate_ = wasInTemplate;
    }

    /// What its fields name is read, to be made a texture once something shows it.
    void component(Component& component) {
        Fields fields(*this);
        const bool wasInTemplate = std::exchange(isInTemplate_, true);
        component.describe(fields);
        // Describing the fields offers these images as merely named, which drops large skins. This
        // second pass offers them as shown, so they stay; repeats are harmless.
        if (const auto* note = componentAs<MayShow>(&component)) {
            const auto named = [&](const Image& image) {
                if (image) add(*image.data()->page, true);
            };
            for (const AnimationSet& set : note->sets) set.forEachImage(named);
            for (const Image& image : note->images) named(image);
        }
        isInTemplate_ = wasInTemplate;
    }
    /// What an active object shows now is held, skin or not; an inactive one's is read.
    void shown(const Image& image, bool isActive) {
        if (!image) return;
        const bool wasInTemplate = std::exchange(isInTemplate_, !isActive);
        add(*image.data()->page, true);
        isInTemplate_ = wasInTemplate;
    }

    void noteLettering(Component& component, bool isActive) {
        if (componentAs<Text>(&component)) showsLettering_[isActive ? 0 : 1] = true;
    }

    // Call it once, after the walk, since it moves the lists out.
    ScenePages finish() {
        const Page& font = appState<Font>().page();
        if (showsLettering_[0]) {
            pages_.onObjects.push_back(&font);
        } else if (showsLettering_[1]) {
            pages_.inTemplates.push_back(&font);
        }
        // One that objects show is theirs, whatever the templates name.
        std::erase_if(pages_.inTemplates, [&](const Page* page) { return onObjects_.contains(page); });
        return std::move(pages_);
    }

private:
    void add(const Page& page, bool isShown) {
        // A skin of 65,535 bytes passes on size alone; one of 65,536 must be shown or named by a
        // `MayShow`.
        if (page.isSkin && !isShown && !isSmall(page)) return;
        if (!isInTemplate_) {
            if (onObjects_.insert(&page).second) pages_.onObjects.push_back(&page);
        } else if (inTemplates_.insert(&page).second) {
            pages_.inTemplates.push_back(&page);
        }
    }

    ScenePages pages_;
    std::unordered_set<const Page*> onObjects_;
    std::unordered_set<const Page*> inTemplates_;
    std::unordered_set<const Prototype*> prototypes_;
    bool isInTemplate_ = false;
    // Slot 0 is for active objects, slot 1 for inactive ones and templates.
    std::array<bool, 2> showsLettering_{};
};

}  // namespace

REGISTER_COMPONENT(MayShow);

void MayShow::describe(Fields& fields) { OPTIONAL_FIELDS(fields, sets, images); }

ScenePages pagesOfScene() {
    PageWalk walk;
    for (const std::unique_ptr<Object>& object : World::current().objects()) {
        const bool isActive = object->isActive();
        for (const std::unique_ptr<Component>& component : object->components()) {
            walk.component(*component);
            walk.noteLettering(*component, isActive);
            if (const auto* drawable = componentAs<ImageDrawable>(component.get()))
                walk.shown(drawable->image, isActive);
            // Every frame of the set counts as shown, not just the current one, so playback stays
            // within the listed pages.
            if (const auto* animator = componentAs<Animator>(component.get()))
                animator->set().forEachImage([&](const Image& frame) { walk.shown(frame, isActive); });
        }
    }
    return walk.finish();
}

}  // namespace engine
