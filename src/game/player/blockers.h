#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Stops other teams' projectiles, or sends them back as its own. It takes its owner from the hitbox data at or
/// above it.
class blockEProjScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    int getPlayer() const { return myplayer; }
    int getTeam() const { return myteam; }

private:
    void addStingerStop(Sound hitsound);

    bool Reflect = false;
    int myplayer = 0;
    int myteam = 0;
    Color mycolor = Color::clear;
    Ref<SoundSource> asource;
};

/// Cuts another team's Rainbow Beam short, like a wall.
class rayblockscript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    int getTeam() const { return myteam; }

private:
    Ref<PPROJscript> myproj;
    int myteam = 0;
};

}  // namespace game
