#pragma once

#include "game/bosses/plant/plant_arena.h"

namespace game {

/// A nest that, once its scout has seen a fighter, shuts two gates and hatches enemies, keeping as many alive as it
/// has room for. Broken, it takes its gates with it.
class scr_enemynest final : public Component, public WholePointHurtable {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    void activatenest();
    void hurt(int dmg) override;

    bool isactivated() const { return activated; }
    int getHP() const { return myHP; }
    /// The enemies it has hatched that still live; empty where one has gone.
    const List<Ref<Object>>& enemies() const { return myenemylist; }

private:
    void hatch();

    Template enemytype;
    int maxenemies = 1;
    Ref<Object> leftgate;
    Ref<Object> rightgate;
    bool activated = false;
    int spawncd = 0;
    int maxspawncd = 150;
    Vec2 myposition{0, 0};
    List<Ref<Object>> myenemylist;
    int myHP = 4;
    Ref<SoundSource> asource;
    Sound hatchsound;
    Sound gatesound;
    Sound hurtsound;
    Template prebreakfx;  ///< what is left when it breaks
};

/// The trigger that wakes a nest when a fighter walks in, once.
class scr_nestscout final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mynest", mynest); }
    void onTriggerBegin(const Contact& contact) override;

private:
    Ref<scr_enemynest> mynest;
};

/// Marks a nest's gate.
class scr_nestgate final : public Component {};

}  // namespace game
