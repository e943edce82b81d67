#include "game/shared/prelude.h"

namespace game {

/// Lines a block's sides with strips of another material, so that fighters slide down them and do not cling.
class tileWallGenerationScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("theMaterial", theMaterial); }

    void onFirstFrame() override {
        const auto mymainbox = get<BoxCollider>();
        const auto mysprite = get<Sprite>();
        const bool tiled = mysprite && mysprite->mode == DrawMode::Tiled && mysprite->size == mymainbox->size();
        // The strips end short of the top, where feet would catch on them.
        const float share = mymainbox->bounds().size().y > 2.5f ? 0.98f : tiled ? 0.9f : 0.8f;
        for (const float side : {-0.5f, 0.5f}) {
            const auto wall = object()->add<BoxCollider>();
            wall->material = theMaterial;
            wall->setSize({0.1f, share * mymainbox->size().y});
            wall->setOffset(mymainbox->offset() + Vec2{side * mymainbox->size().x, 0});
        }
    }

private:
    Material theMaterial;
};

REGISTER_COMPONENT(tileWallGenerationScript);

}  // namespace game
