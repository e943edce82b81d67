/*
 * Counts the fighters inside its trigger and moves the cover's opacity one step a frame, down
 * while the count is above zero and up once it is back at zero.
 */
#include "game/bosses/plant/hidden_area.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(scr_hiddenArea);

void scr_hiddenArea::describe(Fields& fields) {
    fields.required("mysprite", mysprite);
    fields.optional("myopacity", myopacity);
}

void scr_hiddenArea::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) ++revealed;
}

void scr_hiddenArea::onTriggerEnd(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) --revealed;
}

void scr_hiddenArea::onFrame() {
    if (revealed > 0 && myopacity > 0) {
        reveal();
    } else if (revealed == 0 && myopacity < 1) {
        hide();
    }
}

void scr_hiddenArea::reveal() {
    myopacity -= fadeStep;
    setOpacity();
}

void scr_hiddenArea::hide() {
    myopacity += fadeStep;
    setOpacity();
}

/// In whole tenths, so that ten steps go all the way.
void scr_hiddenArea::setOpacity() {
    // Rounding also removes float drift, so a fade ends on exactly 0 or 1 and onFrame stops
    // changing the colour.
    myopacity = std::round(myopacity / fadeStep) * fadeStep;
    col = mysprite->color.withAlpha(myopacity);
    mysprite->color = col;
}

}  // namespace game
