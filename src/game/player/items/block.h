#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

enum class BlockContent { Crystal, Health, Magic };
inline constexpr int blockContentCount = 3;

/// The small box: it grows, ripens to the colour of what it holds, and then breaks at the first hit.
class dblockscript final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void hurt(const Hit& hit) override;

    void setBreakable(bool isit) { breakable = isit; }
    BlockContent getputype() const { return putype; }

private:
    Routine growup();
    Color ripened(Color unripe) const;
    void PUdrop() const;

    Template mycrysdrop;
    Template prehpdrop;
    Template premanadrop;
    List<Template> customDrop;  ///< if there are any, it drops one of these and keeps its colour
    Template prebonepiece;
    Template burstsfx;
    bool isStar = false;  ///< rides a shooting star, which makes it breakable

    BlockContent putype = BlockContent::Crystal;
    bool breakable = false;
};

}  // namespace game
