#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The entrance, repel wave and death scene of Boss Mode's boss. It sits beside the director.
class BossShow final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;

    Routine showAppearingBoss();
    /// When the match starts.
    void release();
    Routine startBossDeathAnimation();

private:
    Ref<playerscript> boss() const;
    void addSparks(Ref<Object> to, std::optional<Color> color) const;
    Routine bossRepelWaveCo();
    void shatter(Ref<playerscript> body) const;

    Template prebossAppearFX;
    Template bossDarkSparksFX;
    Template preboomfx;
    Template preBossExplodeRay;
    Template preBossRepelWave;
    Ref<GMscript> director;
};

}  // namespace game
