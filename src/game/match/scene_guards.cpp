// Small components that tie an object to the start and the end of a match.

#include "game/match/director.h"
#include "game/shared/match_outcome.h"

namespace game {
namespace {

/// Holds its body still until the match is on.
class kineTillMatchStart final : public Component {
public:
    void onFirstFrame() override { start(&kineTillMatchStart::waitmatchstart); }

private:
    Routine waitmatchstart() {
        get<Body>()->kinematic = true;
        while (!GMscript::mainInstance()->getmatchon()) co_await wait(1);
        get<Body>()->kinematic = false;
    }
};

/// Its object is not made while the scene is fading out.
class destroyOnLevelLoad final : public Component {
public:
    void onCreate() override {
        if (outcome().quittingScene) destroyObject();
    }
};

}  // namespace

REGISTER_COMPONENT(kineTillMatchStart);
REGISTER_COMPONENT(destroyOnLevelLoad);

}  // namespace game
