/*
 * Turns one spawned object into pieces of shell within a single call, so isDemoFX has to be set
 * before explode() reads it.
 */
#include "game/creatures/phoenix/egg_shell.h"

#include "game/effects/destroy_on_ground.h"
#include "game/effects/effect.h"
namespace game {

REGISTER_COMPONENT(eggpiecespawnScript);

void eggpiecespawnScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, piecessprites, eggpiece); }

void eggpiecespawnScript::explode(int colorNumber) {
    for (int i = 0; i < pieceCount; ++i) {
        const Ref<Object> piece = spawn(eggpiece, position());
        drawInBoxOf(object(), piece);
        // Colour 3 takes entries 8 to 11, from 4 * (3 - 1) + i.
        piece->getInChildren<Sprite>()->image = piecessprites[pieceCount * (colorNumber - 1) + i];
        piece->setScale(piece->scale() * scale().x);
        if (isDemoFX) piece->add<DestroyOnGroundScript>();
    }
    destroyObject();
}

}  // namespace game
