#include "game/shared/prelude.h"

namespace game {

/// Lets a leaf, a flake or a bubble loose every second, somewhere along a line.
class bgleavesManScript final : public Component {
public:
    void describe(Fields& fields) override {
        REQUIRED_FIELDS(fields, preleaves, minx, maxx, ylimit, ylimit2);
        OPTIONAL_FIELDS(fields, objecttype, cameraRelative, theCam);
    }

    void onFirstFrame() override {
        // A few are already on their way when the scene opens.
        for (int fifths = 1; fifths <= 4; ++fifths) {
            const Ref<Object> leaf = releaseLeaf();
            const float share = static_cast<float>(fifths) / 5;
            leaf->setPosition({leaf->position().x, lerp(std::min(ylimit, ylimit2), std::max(ylimit, ylimit2), share)});
        }
        start(&bgleavesManScript::spawnleaves);
    }

private:
    enum class Kind { Windblown, Undisturbed };

    Ref<Object> releaseLeaf() const {
        const Vec2 origin = cameraRelative ? theCam->position() : Vec2{0, 0};
        const Ref<Object> leaf = spawn(preleaves, origin + Vec2{randomFloat(minx, maxx), ylimit}, -20);
        if (objecttype == Kind::Windblown) leaf->get<Body>()->addImpulse({randomFloat(-1, 1), 0});
        return leaf;
    }

    Routine spawnleaves() {
        while (true) {
            releaseLeaf();
            co_await wait(1);
        }
    }

    Template preleaves;
    float minx = 0;
    float maxx = 0;
    float ylimit = 0;   ///< where they start
    float ylimit2 = 0;  ///< the far end of their way
    Kind objecttype = Kind::Windblown;
    bool cameraRelative = false;
    Ref<Object> theCam;
};

/// A leaf that somersaults one way, then the other, for ten seconds.
class bgleavesScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mysprite", mysprite); }

    void onFirstFrame() override {
        destroyObjectAfter(10);
        start(&bgleavesScript::tumble);
    }

private:
    Routine somersault(int from, int step) {
        for (int i = 0; i < 40; ++i) {
            mysprite->setAngle(static_cast<float>(from + i * step));
            co_await wait(tick);
        }
    }

    Routine tumble() {
        while (true) {
            co_await somersault(-20, 10);
            co_await wait(1);
            co_await somersault(380, -10);
            co_await wait(0.3f);
        }
    }

    Ref<Object> mysprite;
};

REGISTER_COMPONENT(bgleavesManScript);
REGISTER_COMPONENT(bgleavesScript);

}  // namespace game
