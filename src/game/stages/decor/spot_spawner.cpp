/*
 * Collects the spots once on the first frame, then runs an endless routine that picks spots at
 * random and plants a copy of the template where nothing stands. The two lists run in parallel: an
 * entry of one holds what grows on the same entry of the other.
 */
#include "game/effects/effect.h"
#include "game/match/follow_target.h"

namespace game {

/// Keeps something growing at each of its descendants, filling the bare spots one at a time.
class bgObjManager final : public Component {
public:
    void describe(Fields& fields) override {
        fields.required("preobj", preobj);
        OPTIONAL_FIELDS(fields, angleRange, makeChildOfSelf);
    }

    void onFirstFrame() override {
        spawnSpots = object()->subtree();
        // The subtree starts with this object itself, which is not a spot.
        spawnSpots.erase(spawnSpots.begin());
        objList.resize(spawnSpots.size());
        // Without spots there would be no index to draw.
        if (!spawnSpots.empty()) start(&bgObjManager::spawnObjectsCo);
    }

private:
    Routine spawnObjectsCo() {
        while (true) {
            const int spot = randomInt(0, spawnSpots.count());
            if (!objList[spot]) {
                // An occupied pick costs one second and a bare one six, so plantings are at least
                // six seconds apart.
                co_await wait(5);
                objList[spot] = plantAt(spawnSpots[spot]);
            }
            co_await wait(1);
        }
    }

    Ref<Object> plantAt(Ref<Object> spot) const {
        const Ref<Object> planted = spawn(preobj, spot->position(), 0);
        if (const auto growth = planted->get<effectsScript>()) growth->maxsize = randomFloat(5, 8);
        if (makeChildOfSelf) planted->add<followTargetScript>()->settarget(spot);
        // The upper angle is exclusive; with fewer than two entries the plant is not turned.
        if (angleRange.count() >= 2) planted->rotate(static_cast<float>(randomInt(angleRange[0], angleRange[1])));
        return planted;
    }

    Template preobj;
    List<int> angleRange;
    bool makeChildOfSelf = false;  ///< what it plants follows its spot

    List<Ref<Object>> spawnSpots;
    List<Ref<Object>> objList;
};

REGISTER_COMPONENT(bgObjManager);

}  // namespace game
