#include "game/shared/prelude.h"

namespace game {

/// A platform that tips over under fighters, and slowly rights itself when they are gone.
class weighplatformScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("mysprite", mysprite);
        fields.optional("reverse", reverse);
    }

    void onCollisionBegin(const Contact& contact) override {
        if (!isFoot(contact)) return;
        ++weight;
        weighted = true;
    }

    void onCollisionEnd(const Contact& contact) override {
        if (isFoot(contact) && --weight <= 0) weightCD = graceFrames;
    }

    void onFrame() override {
        if (timeScale() == 0) return;  // it would tip its fighters off during a pause
        if (weightCD > 0 && --weightCD == 0 && weight <= 0) weighted = false;
        const float tipping = reverse ? 1.f : -1.f;
        const float tilt = tiltOf(angle()) * tipping;
        if (weighted && tilt < steepest) mysprite->object()->rotate(tipping);
        if (!weighted && tilt > 0) mysprite->object()->rotate(-tipping / 4);
    }

private:
    static constexpr int graceFrames = 20;   ///< a hop does not unload it
    static constexpr float steepest = 0.6f;  ///< about 74 degrees

    static bool isFoot(const Contact& contact) { return contact.object->name() == "grndchk"; }

    Ref<Sprite> mysprite;  ///< on the platform's own object
    bool reverse = false;  ///< tips counter-clockwise
    int weight = 0;        ///< feet on it
    int weightCD = 0;
    bool weighted = false;
};

REGISTER_COMPONENT(weighplatformScript);

}  // namespace game
