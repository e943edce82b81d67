#include "game/bosses/plant/plant_arena.h"
#include "game/match/camera.h"

namespace game {

namespace {

/// Only the first places of the camera's list are looked at, one for each slot.
constexpr int fighterPlaces = slotCount;

}  // namespace

Ref<Object> FollowedPlayerPick::choose() {
    if (!mycam) return mytarg;
    if (mycam->Getnbplayers() != numplayers) {
        numplayers = mycam->Getnbplayers();
        const auto& followed = mycam->Getplayersarray();
        playersarray.assign(followed.begin(), followed.end());
    }
    if (numplayers <= 0) return mytarg;

    // A place whose object has gone since the copy is skipped, so a late draw can find nobody.
    rdmplayer = randomInt(0, numplayers);
    rdmchk = 0;
    for (int place = 0; place < std::min(fighterPlaces, playersarray.count()); ++place) {
        if (!playersarray[place]) continue;
        if (rdmchk++ == rdmplayer) return mytarg = playersarray[place];
    }
    return mytarg;
}

}  // namespace game
