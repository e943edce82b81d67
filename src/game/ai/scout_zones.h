#pragma once

// What a computer player senses with: two triggers that ride along as children of its fighter.

#include "game/shared/prelude.h"

namespace game {

/// Lists the dangers, enemies and objectives that are near.
class AIscoutzone final : public Component {
public:
    enum class Sighting { Danger, Enemy, Objective };

    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    void setplayerAndteam(int team) { myteam = team; }
    /// Only what still exists.
    List<Ref<Object>> getListOfObjects(Sighting kind) const;
    /// Forgets a dead fighter for good, and the hitbox that it carries, if any.
    void enemyDeath(Ref<Collider> deadEnemy, Ref<Collider> junctionedPProj);
    void dangerDeath(Ref<Object> theObj) { tryRemoveFromList(Sighting::Danger, theObj); }

private:
    std::optional<Sighting> classify(Ref<Object> other) const;
    void tryAddToList(Sighting kind, Ref<Object> theObj);
    void tryRemoveFromList(Sighting kind, Ref<Object> theObj);

    int myteam = noTeam;
    Array<List<Ref<Object>>, 3> sightings{};  ///< an empty entry is a free place
};

/// Lists the platforms that are near.
class AIplatformScoutZone final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerStay(const Contact& contact) override;

    /// Those touched in the last finished twentieth of a second.
    const List<Ref<Collider>>& getList() const { return platformList; }
    /// The nearest ground straight below, within the zone.
    CastHit getBelowPos() const;

private:
    Routine listManagerCo();

    LayerMask platformLayerMask;
    Material wallMaterial;  ///< what has it is no platform
    List<Ref<Collider>> addAfterThisFrame;
    List<Ref<Collider>> platformList;
};

}  // namespace game
