// Small components for chains, jointed parts and falling decor.

#include "game/shared/prelude.h"

namespace game {

/// Ties a hinged pair together anew in each frame, so that the hinge takes its anchor from wherever they were put.
class movingJointScript final : public Component {
public:
    void onFirstFrame() override {
        myjoint = get<HingeJoint>();
        thejoint = myjoint->connected()->get<Joint>();
    }

    void onFrame() override {
        if (!thejoint) return;
        const auto rb = get<Body>();
        myjoint->connect({});
        thejoint->connect({});
        thejoint->connect(rb);
        myjoint->connect(thejoint->get<Body>());
        rb->kinematic = false;
    }

private:
    Ref<HingeJoint> myjoint;
    Ref<Joint> thejoint;  ///< on the body at the hinge's other end
};

/// Points a link of a chain at the next.
class rigidChainScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("nextnode", nextnode); }

    void onFrame() override {
        if (nextnode) object()->setUp(nextnode->position() - position());
    }

private:
    Ref<Object> nextnode;
};

/// Lets an object without a body fall steadily along its own down axis.
class kineGravityScript final : public Component {
public:
    void onFrame() override { object()->translate(-unitsPerFrame * object()->up()); }

private:
    static constexpr float unitsPerFrame = 0.2f;
};

REGISTER_COMPONENT(movingJointScript);
REGISTER_COMPONENT(rigidChainScript);
REGISTER_COMPONENT(kineGravityScript);

}  // namespace game
