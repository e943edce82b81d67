/*
 * On the first frame, lays the rows one after another with the main camera's object as parent, so
 * that the clouds travel with the view.
 */
#include "game/stages/thunder/cloud_sprite.h"

namespace game {

/// Hangs a bank of clouds on the camera: ten rows, each lower, further back and flatter than the one before.
class BGgenerator final : public Component {
public:
    void describe(Fields& fields) override { fields.required("prebgcloud", prebgcloud); }

    void onFirstFrame() override {
        const auto camera = Camera::main();
        for (int row = 0; row < 10; ++row) layRow(*camera, row);
    }

private:
    void layRow(const Camera& camera, int row) const {
        const int perSide = 5 + row;
        const auto depth = static_cast<float>(row);
        // Each row spreads over the same width, 0.75 * size * aspect, and shares it among more
        // clouds: 10 in row 0, 12 in row 1.
        const float spacing = 0.75f * camera.size() * Camera::aspect / static_cast<float>(2 * perSide);
        for (int column = -perSide; column < perSide; ++column) {
            const Vec2 offset{spacing * static_cast<float>(column), camera.size() / 2 - depth};
            const Ref<Object> cloud = spawn(prebgcloud, camera.position() + offset, 0, camera.object());
            cloud->get<cloudSpriteScript>()->changeSpriteOrder(-100 - row);
            // Multiplies the template's own scale; row 5 gets 2.67 across and 0.4 up.
            cloud->setScale(cloud->scale() * Vec2{(15 - depth) * 4 / 15, (9 - depth) / 10});
        }
    }

    Template prebgcloud;
};

REGISTER_COMPONENT(BGgenerator);

}  // namespace game
