/*
 * Writes the match's state onto the canvas and animates its texts. The director calls
 * canvasRefManScript for panels, clock and announcements, and passes the bars from barsOf to a
 * fighter at its startup. The two small components below it run their own effects as routines.
 */
#include "game/match/heads_up.h"

#include "game/match/director.h"
#include "game/player/fighter.h"
#include "game/versus_ui/text_effects.h"

namespace game {

REGISTER_COMPONENT(canvasRefManScript);
REGISTER_COMPONENT(sizinUIScript);
REGISTER_COMPONENT(announcerTextScript);

void canvasRefManScript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, playertxticons, playertxtlives, playerLabels, HPsliders, MPsliders, ULTsliders, ultcolors,
                    ptilist, timertxt, fadeOutImage, announceTxt, comicWords);
}

void canvasRefManScript::showPanel(int slot, Image teamSymbol) {
    ptilist[slot]->image = teamSymbol;
    // An empty image, as passed in a match without teams, switches the symbol off.
    ptilist[slot]->object()->setActive(static_cast<bool>(teamSymbol));
    playertxticons[slot]->color = playerLabels[slot]->color = GMscript::getSkinColor(slot);
    playerLabels[slot]->outlineColor = outlineFor(playerLabels[slot]->color);
    playerLabels[slot]->text = fmt::format("P{}", slot + 1);
}

FighterBars canvasRefManScript::barsOf(int slot) const {
    return {HPsliders[slot], MPsliders[slot], ULTsliders[slot], ultcolors[slot]};
}

void canvasRefManScript::hideBars() {
    // The parent is switched off, so whatever else sits under it disappears with the bar.
    for (const Ref<Slider>& bar : HPsliders) bar->parent()->setActive(false);
}

void canvasRefManScript::showTime(int seconds) {
    // 125 seconds read "2 : 05".
    timertxt->text = fmt::format("{} : {:02}", seconds / 60, seconds % 60);
}

// Shrinks the clock from 60 to 30, one size a frame. The red set here stays after the routine
// ends.
Routine canvasRefManScript::timersize() {
    constexpr int largest = 60;
    constexpr int usual = 30;
    timertxt->color = {1, 0, 0};
    for (int size = largest; size >= usual; --size) {
        timertxt->fontSize = static_cast<float>(size);
        co_await nextFrame();
    }
}

void canvasRefManScript::announce(const std::string& words) {
    announceTxt->setActive(true);
    for (const Ref<Text>& text : announceTxt->getAllInChildren<Text>()) text->text = words;
    announceTxt->get<TextSlideInScript>()->restartText();
}

// The factor goes from 1 at step -10 to 2 at step 0 and back to 1 at step 10, so the object ends
// at ogscalex.
Routine sizinUIScript::sizin() {
    constexpr int steps = 10;
    for (int step = -steps; step <= steps; ++step) {
        setScale(ogscalex * (2 - static_cast<float>(std::abs(step)) / steps));
        co_await wait(0.01f);
    }
}

void announcerTextScript::onFirstFrame() {
    // Read before movetext starts, since its positions are all measured from here.
    ogposx = localPosition().x;
    start(&announcerTextScript::movetext);
}

Routine announcerTextScript::movetext() {
    for (int i = 0; i < restOffset - 100; i += 20) {
        placeAt(ogposx - static_cast<float>(i));
        co_await wait(tick);
    }
    // The last hundred units close by a tenth of what is left each step, and a unit more.
    for (int j = 100; j > 0; j -= j / 10 + 1) {
        // j runs 100, 89, 80, 71 and so on; the extra unit keeps it falling below 10, where j / 10
        // is 0.
        placeAt(ogposx - restOffset + static_cast<float>(j));
        co_await wait(tick);
    }
    co_await wait(holdSeconds);
    // k takes the values 0, 1, 12 and 133, and the next, 1464, ends the loop: a slow start, then a
    // rush away.
    for (int k = 0; k < 1000; k = k * 11 + 1) {
        placeAt(ogposx - restOffset - static_cast<float>(k));
        co_await wait(tick);
    }
    destroyObject();
}

}  // namespace game
