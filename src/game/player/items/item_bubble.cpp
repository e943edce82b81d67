#include "game/player/items/item_bubble.h"

#include "game/player/items/bomb.h"

namespace game {

namespace {

/// A thrown item flies forwards and a little up, spinning away from the thrower.
constexpr Vec2 throwImpulse{20, 10};
constexpr float throwTorque = -200;

}  // namespace

REGISTER_COMPONENT(itemCarryScript);

void itemCarryScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, mysprite, bubblespriter); }

void itemCarryScript::setplayer(int slot, int team, Color color) {
    myplayer = slot;
    myteam = team;
    mycolor = color;
}

void itemCarryScript::setvalues(const List<Image>& sprites, const List<Template>& items) {
    itemspritelist = sprites;
    itemlist = items;
}

void itemCarryScript::setSprite(int item) {
    bubblespriter->setEnabled(item != noItem);
    mysprite->image = item != noItem ? itemspritelist[item] : Image();
    // These two have pictures of their own at the bubble's size.
    const bool fitsAsDrawn = item == code(BombKind::Fire) || item == code(BombKind::Ice);
    mysprite->setScale(fitsAsDrawn ? 1 : 0.5f);
}

Ref<Object> itemCarryScript::throwItem(int item, int direction) {
    setSprite(noItem);
    const Ref<Object> thrown = spawn(itemlist[item], position());
    if (const Ref<bombItemScript> bomb = thrown->get<bombItemScript>()) bomb->setPlayer(myplayer, myteam, mycolor);
    const auto side = static_cast<float>(direction);
    const Ref<Body> body = thrown->get<Body>();
    body->addImpulse({throwImpulse.x * side, throwImpulse.y});
    body->addTorque(throwTorque * side);
    return thrown;
}

}  // namespace game
