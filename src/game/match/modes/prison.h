#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// A crystal that holds a baby or an exhausted co-op player until somebody breaks it.
class babyPrisonScript final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onFrame() override;
    void hurt(const Hit& hit) override;

    void setContent(Ref<playerscript> captive, int team);
    /// The captive's team.
    int getIDnumber() const { return contentIDnumber; }
    void setColliderActive(bool isit) { get<Collider>()->setEnabled(isit); }

private:
    void spawnPiece(Vec2 position) const;
    void breakprison();

    Sound sfxbreak;
    Template breakpiece;
    Template sfxobj;

    Ref<playerscript> mycontent;
    int contentIDnumber = noTeam;
    float myHP = 5;
};

/// Fills the prisons: with Babysitting's babies, and with co-op players who are out of lives.
/// It sits beside the director.
class Prisons final : public Component {
public:
    /// For each player; 0 outside Babysitting.
    static int getnumOfBabies();

    void describe(Fields& fields) override { fields.required("babyPrison", babyPrison); }
    void onCreate() override;

    void placeBabies();
    const List<Ref<Object>>& getBabiesList(int slot) const { return listOfBabiesList[slot]; }

    /// Each time takes longer.
    Routine respawnInPrison(int slot);
    bool isExhausted(int slot) const { return exhaustedPlayersCount[slot] > 0; }
    void imprison(int slot, Ref<playerscript> fighter);

private:
    void spawnBaby(int slot, Vec2 position);
    Ref<babyPrisonScript> enclose(int slot, Ref<playerscript> captive);
    Routine checkPrisonPlayerCollision(Ref<Collider> prison);
    Routine prisonMovement(Ref<babyPrisonScript> prison);
    Routine prisonControl(int slot, Ref<Body> prison);

    Template babyPrison;
    Ref<GMscript> director;
    PerSlot<List<Ref<Object>>> listOfBabiesList{};
    PerSlot<int> exhaustedPlayersCount{};
};

}  // namespace game
