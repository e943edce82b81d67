#pragma once

#include <functional>

#include "game/shared/prelude.h"

namespace game {

/// What the timed modes are played for: eggs, the frog, and the leader's crown. It sits beside the director.
class Objectives final : public Component {
public:
    /// Who leads, and what a marker should follow for that slot (empty while there is nothing to follow).
    struct Contest {
        std::function<int()> leader;
        std::function<Ref<Object>(int)> anchorOf;
        std::function<void(Ref<Object>)> onNewLeader;
    };

    void describe(Fields& fields) override;
    void onCreate() override;

    /// Starts what the match's mode needs.
    void begin();
    void spawnegg(Vec2 position, int color, int bannedcolor);
    void changefrogholder(int slot);
    /// Keeps a copy of `marker` on the leader for as long as the match is on.
    Routine markLeader(Template marker, Contest contest);

private:
    Routine eggspawning();
    std::optional<Vec2> findEggSpot(int sector) const;
    void Spawnfrog();
    Routine frogpoints(int holder);

    Template preegg;
    Template prefrog;
    Template prewinnerCrown;
    Ref<GMscript> director;
};

}  // namespace game
