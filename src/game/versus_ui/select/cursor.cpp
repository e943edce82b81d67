/*
 * Draws a cursor as a ring of sixteen stars that swell, shrink and turn, with the player's label
 * placed inside it. setColor stores the colour and paints the label, and onFirstFrame hands the
 * stored colour to the stars as it spawns them, so a later change reaches the label alone. Each
 * star then runs its own starsSize routine.
 */
#include "game/versus_ui/select/cursor.h"

#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

constexpr int maxStars = 16;
constexpr float sizeStep = 2.f / maxStars;
constexpr float degreesPerStar = 22;
// In world units.
constexpr float ringRadius = 2;
constexpr float labelRadius = 1.25f;

}  // namespace

REGISTER_COMPONENT(cursorScript);
REGISTER_COMPONENT(changeTxtScript);

void cursorScript::describe(Fields& fields) { REQUIRED_FIELDS(fields, precursorstar, myPTEXT); }

void cursorScript::setColor(Color color) {
    myColor = myPTEXT->color = color;
    myPTEXT->outlineColor = outlineFor(color);
}

void cursorScript::setPlayer(int slot) {
    // Slot 0 lies at 90 degrees and the others follow in equal parts of the circle, each at a
    // smaller angle.
    const float bearing = 90 - static_cast<float>(slot) * 360 / slotCount;
    myPTEXT->setPosition(position() + directionAt(bearing) * labelRadius);
    myPTEXT->text = fmt::format("P{}", slot + 1);
}

void cursorScript::onFirstFrame() {
    for (int index = 0; index < maxStars; ++index) {
        const auto place = static_cast<float>(index);
        const Vec2 spot = position() + directionAt(place * 360 / maxStars) * ringRadius;
        const Ref<Object> star = spawn(precursorstar, spot, place * degreesPerStar, object());
        star->get<Picture>()->color = myColor;
        start(&cursorScript::starsSize, star, index);
    }
}

/// The stars begin at different sizes, so that a wave runs round the ring.
Routine cursorScript::starsSize(Ref<Object> star, int index) {
    constexpr int half = maxStars / 2;
    // With a sizeStep of 0.125, star 0 begins at 0, star 8 at 1 and star 12 at 0.5.
    float size = sizeStep * static_cast<float>(index <= half ? index : maxStars - index);
    const auto change = [&size, star](float step, float turn) {
        size += step;
        star->setScale(size);
        star->rotate(turn);
        return wait(tick);
    };

    // Stars past the half first grow to full size: stars 4 and 12 both begin at 0.5, but one
    // shrinks while the other grows.
    star->setScale(size);
    while (index > half && size < 1) co_await change(sizeStep, -25);
    for (;;) {
        while (size > 0) co_await change(-sizeStep, -40);
        while (size < 1) co_await change(sizeStep, -40);
        co_await nextFrame();
    }
}

}  // namespace game
