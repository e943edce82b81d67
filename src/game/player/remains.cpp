/*
 * Takes a snapshot of a fighter's look and later spawns it as flying pieces. The constructor
 * stores the pictures, colours and scales themselves and no link to the fighter's sprites, so
 * `scatter` does not need the fighter. Being const, it can also run more than once.
 */
#include "game/player/remains.h"

#include "game/effects/pieces.h"
#include "game/player/fighter.h"
#include "game/player/items/item_bubble.h"

namespace game {

Remains::Remains(const playerscript& body) : picture(body.getPSprite()) {
    for (const Ref<Sprite>& sprite : body.getAllInChildren<Sprite>()) {
        // A sprite showing the body's own picture is left out, as the wedges already stand for it;
        // hidden and empty sprites are too.
        const bool isPart = sprite->image && sprite->image != picture && sprite->isEnabled();
        const bool isBubble = sprite->object()->has<itemCarryScript>();
        if (isPart && !isBubble && sprite->color != Color::black && !sprite->object()->hasTag(Tag::ignore))
            parts.push_back({sprite->image, sprite->color, sprite->object()->worldScale()});
    }
}

void Remains::scatter(Vec2 place, Creature cut, Template wedgeSource, Template partSource) const {
    constexpr int wedgeCount = 6;
    constexpr float wedgeScale = 4;
    constexpr float pieceSeconds = 2;
    for (int wedge = 0; wedge < wedgeCount; ++wedge) {
        const Ref<deadBossPieceScript> piece = spawn<deadBossPieceScript>(wedgeSource, place);
        piece->setScale(wedgeScale);
        piece->setPiece(wedge, picture, cut);
        piece->destroyObjectAfter(pieceSeconds);
    }
    for (const LoosePart& part : parts) {
        const Ref<Sprite> piece = spawn<Sprite>(partSource, place);
        piece->image = part.image;
        piece->color = part.color;
        // World scale was stored because the piece has no fighter as its parent to scale it.
        piece->setScale(part.scale);
        piece->destroyObjectAfter(pieceSeconds);
    }
}

}  // namespace game
