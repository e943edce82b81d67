#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class bustplantScript;

/// The stem of a bust plant, the big box: it grows, takes the hits on its head, and pops into a reward.
class bustplantParentScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// Only before its first frame. A tougher plant grows larger.
    void setHP(float newhp) { maxHP = newhp; }
    void hurtparent(float dmg);
    void die();

    bool isStar = false;  ///< rides a shooting star: full-grown, and unbreakable until it lands

private:
    static constexpr int rewardCount = 10;
    static constexpr int dropCount = 16;

    Routine growup(Vec2 fullSize);

    Array<Template, dropCount> mydrops{};  ///< the rewards, then the items
    Ref<Object> myburstspot;
    Ref<bustplantScript> mychild;
    Template presfxpop;
    float maxHP = 0;
    float myHP = 0;
    bool itemsoff = false;
};

/// The head of a bust plant, which reels from each hit.
class bustplantScript final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    void setbreakable() { breakable = true; }
    void hurt(const Hit& hit) override;
    /// `bdir` is -1 for a hitter on the left.
    void bounce(int bdir);

private:
    void lean();
    Routine unbounce();
    Routine bounceCD();

    Ref<bustplantParentScript> myparent;
    int bouncevalue = 0;  ///< degrees
    float ogscaley = 1;
    float ogrot = 0;
    bool breakable = false;
};

}  // namespace game
