#pragma once

#include "game/player/items/explosion.h"

namespace game {

class scanzoneScript;

/// A thrown bomb. It goes off on the ground, on an enemy or an enemy's attack, or after three seconds. A mine
/// anchors on the ground instead, and waits.
class bombItemScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    void setPlayer(int slot, int team, Color color);
    void explode();

private:
    bool isEnemy(const Object& other) const;
    void anchor();
    Routine explodedelay();

    BombKind mytype{};
    Template myexplosion;
    Ref<scanzoneScript> myscanzone;

    int myplayer = noSlot;
    int myteam = noTeam;
    Color mycolor = Color::black;
    bool activatedProx = false;
};

/// The area in which an enemy sets an anchored mine off. Its object is inactive until then.
class scanzoneScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onTriggerBegin(const Contact& contact) override;

    void setteam(int team) { myteam = team; }
    void expand();

private:
    Routine expandco();

    Ref<bombItemScript> mybomb;
    int myteam = noTeam;
};

}  // namespace game
