// Components for trying a new object out in a scene.

#include "game/shared/prelude.h"

namespace game {

/// Stretches and turns an object to and fro, to show how its parts follow.
class testScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("myparent", myparent); }
    void onFirstFrame() override { start(&testScript::moving); }

private:
    Routine moving() {
        for (float direction = 1;; direction = -direction) {
            for (int step = 0; step < 30; ++step) {
                myparent->setScale(myparent->scale() + Vec2{0, 0.1f * direction});
                myparent->rotate(direction);
                co_await wait(tick);
            }
        }
    }

    Ref<Object> myparent;
};

/// Spawns a template at intervals.
class testSpawnerScript final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("objectToSpawn", objectToSpawn);
        fields.optional("spawntimeinterval", spawntimeinterval);
    }

    void onFirstFrame() override { start(&testSpawnerScript::starttest); }

private:
    Routine starttest() {
        while (true) {
            co_await wait(spawntimeinterval);
            spawn(objectToSpawn, position());
        }
    }

    Template objectToSpawn;
    float spawntimeinterval = 0;  ///< seconds
};

REGISTER_COMPONENT(testScript);
REGISTER_COMPONENT(testSpawnerScript);

}  // namespace game
