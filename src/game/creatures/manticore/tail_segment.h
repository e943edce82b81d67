#pragma once

#include "game/shared/prelude.h"

namespace game {

class manticoreCTRL;

/// One of the nine sibling segments of the Manticore's tail. The last is the stinger; the others string themselves
/// out behind it.
class tailMidScript final : public Component {
public:
    enum class Motion { Sting, Return };

    void describe(Fields& fields) override;
    void onCreate() override;

    void startMoving(Motion motion);
    /// Sends the stinger after a target, which may move meanwhile.
    void stingerTarget(Ref<Object> target);
    /// The stinger has hit something, and turns back at its next step.
    void stopStingerExternal() { reacheddest = true; }

private:
    Routine stinging();
    Routine stingersting(Ref<Object> target);
    Routine goback();
    void modifySegmentScale();
    bool isHome() const { return localPosition() == ogpos; }

    Ref<Object> prevnode;  ///< towards the body
    Ref<Object> nextnode;
    Ref<manticoreCTRL> myManticore;
    bool isStinger = false;

    // The rest pose, relative to the tail's root.
    Vec2 ogpos{0, 0};
    float ogrot = 0;
    float ogscaley = 1;
    bool reacheddest = false;
};

}  // namespace game
