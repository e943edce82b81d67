// The story scene. The opening: a stroll, a cry, the babies' empty nest, and the Unicorn's rush after them. The
// ending: the babies home and asleep. Either one leaves for the runner menu behind the rainbow cover.

#include "game/runner_ui/intro_story.h"

#include "game/creatures/unicorn/unicorn.h"
#include "game/effects/effect.h"
#include "game/effects/rainbow.h"
#include "game/match/director.h"
#include "game/match/sound_player.h"
#include "game/player/fighter.h"

namespace game {
namespace {

// A line of 9 characters, such as "Oh, no!!!", takes 9 x 0.03 = 0.27 s to type.
constexpr float letterDelay = 0.03f;
constexpr float cloudDelay = 0.1f;
constexpr float fadeStep = 0.02f;
/// The walking hero stops here, in the middle of the picture.
constexpr float stopX = -7;
constexpr int surpriseEmote = 5;
constexpr float coverSeconds = 1.5f;

// An absent hero gives an empty reference, so callers can test both cases at once.
Ref<UnicornCTRL> unicornOf(const Ref<Object>& hero) { return hero ? hero->get<UnicornCTRL>() : Ref<UnicornCTRL>(); }

}  // namespace

REGISTER_COMPONENT(ManScript_Intro);

void ManScript_Intro::describe(Fields& fields) {
    fields.handler("buttonpress_skipIntro", &ManScript_Intro::buttonpress_skipIntro);
    REQUIRED_FIELDS(fields, theGMscript, txt_narration);
    OPTIONAL_FIELDS(fields, theHero, skipButton, babiesPictureOff, babiesPictureOn, babiesPictureEnding,
                    myRainbowFadeFX, cloudBubbleFXList, ost_intro, ost_panic, ost_ending, sfx_exclamation,
                    sfx_letterSqueak);
}

// The sound source is fetched before either story starts, because both begin by playing music on
// it. A `cutscene` of 1 tells the ending; any other value tells the opening, which alone runs the
// clouds beside it.
void ManScript_Intro::onFirstFrame() {
    theGMscript->playingCutscene = true;
    asource = get<SoundSource>();
    if (storyState().cutscene == 1) {
        start(&ManScript_Intro::endingCo);
    } else {
        start(&ManScript_Intro::introCo);
        start(&ManScript_Intro::cloudDelaysCo);
    }
}

// `type` is cast straight to a motion, so it must be the code of one. Without the effect object
// nothing is shown, and `goToTitle` still waits and changes the scene.
void ManScript_Intro::rainbowFade(int type) {
    if (!myRainbowFadeFX) return;
    myRainbowFadeFX->setActive(true);
    myRainbowFadeFX->get<rainbowFadeFXscript>()->activateFX(static_cast<rainbowFadeFXscript::Motion>(type));
}

void ManScript_Intro::narrate(std::string line) {
    narrationString = std::move(line);
    // Two typing routines would mix their letters in the same text, so the earlier one ends before
    // the next starts.
    stop(typing_);
    typing_ = start(&ManScript_Intro::slowTextCo);
}

Routine ManScript_Intro::slowTextCo() {
    txt_narration->text.clear();
    // The loop works on its own copy, so a change of `narrationString` during a wait cannot upset
    // the index.
    const std::string line = narrationString;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Even positions squeak, so a 9-character line squeaks 5 times, 0.06 s apart.
        if (i % 2 == 0) mainSoundPlayerScript::playAtRandomPitch(sfx_letterSqueak, 0.5f, 1.5f);
        // Text grows by one `char` at a time, which suits the plain ASCII lines here; a character
        // of several bytes would appear in pieces.
        txt_narration->text += line[i];
        co_await wait(letterDelay);
    }
}

Routine ManScript_Intro::cloudDelaysCo() {
    for (const Ref<effectsScript>& cloud : cloudBubbleFXList) {
        if (cloud) cloud->ResetEffect();
        // An empty entry still takes its 0.1 s, so the clouds after it keep their timing.
        co_await wait(cloudDelay);
    }
}

namespace {

void playLooped(const Ref<SoundSource>& source, Sound music) {
    if (!source) return;
    source->stop();
    source->clip = music;
    source->loop = true;
    source->play();
}

}  // namespace

// The opening runs as one timed sequence, while typing runs beside it: `narrate` returns at once,
// and the waits after it set how long a line stays before the next replaces it.
Routine ManScript_Intro::introCo() {
    playLooped(asource, ost_intro);
    co_await wait(2);
    narrate("On a sunny day, the Unicorn came back from a stroll.");
    co_await wait(1);

    // The player may not have been created yet, so it is asked for every 0.1 s until it has a
    // `UnicornCTRL`. The second test avoids a needless wait once it is found.
    while (!unicornOf(theHero)) {
        if (!theHero) theHero = theGMscript->getPlayer(0);
        if (!unicornOf(theHero)) co_await wait(0.1f);
    }
    unicornOf(theHero)->changeHspeed(1);
    while (theHero && theHero->position().x < stopX) co_await nextFrame();
    // Reached when the hero arrives at `stopX` or ceases to exist, which is why the hero is tested
    // again below. The opening offers no skip before this point.
    show(skipButton, true);
    txt_narration->text.clear();
    if (const Ref<UnicornCTRL> unicorn = unicornOf(theHero)) unicorn->changeHspeed(0);
    co_await wait(1);

    playOn(asource, sfx_exclamation);
    if (const Ref<playerscript> fighter = theHero ? theHero->get<playerscript>() : Ref<playerscript>())
        fighter->babySpawnEmote(surpriseEmote);
    co_await wait(1.5f);

    // Set before typing starts, so the first letter already appears in the new place.
    txt_narration->anchor = Text::Anchor::UpperCenter;
    narrate("Oh, no!!!");
    co_await wait(1);

    show(babiesPictureOff, true);
    show(babiesPictureOn, true);
    // The nest and the babies in it fade together.
    const List<Ref<Drawable>> nest =
        babiesPictureOn ? babiesPictureOn->getAllInChildren<Drawable>() : List<Ref<Drawable>>();
    co_await wait(1);
    // About 20 steps of 0.02 s, so the fade lasts some 0.4 s. Alpha 0 itself is not set by the
    // loop, and hiding the picture afterwards finishes the job. `babiesPictureOff` stays up
    // meanwhile.
    for (float alpha = 1; alpha > 0; alpha -= 0.05f) {
        for (const Ref<Drawable>& part : nest)
            if (part) part->setAlpha(alpha);
        co_await wait(fadeStep);
    }
    show(babiesPictureOn, false);
    playLooped(asource, ost_panic);
    narrate("The babies are gone!!!");
    co_await wait(3);

    show(babiesPictureOff, false);
    txt_narration->anchor = Text::Anchor::UpperLeft;
    narrate("The Unicorn Surges to save them from their kidnappers!");
    if (const Ref<UnicornCTRL> unicorn = unicornOf(theHero)) {
        unicorn->AIpressatk1 = true;
        unicorn->changeHspeed(1);
        unicorn->startCharge();
    }
    co_await wait(5);

    narrate("Can the Unicorn save all the babies before it's too late?");
    if (asource) {
        // From full volume this takes about 50 steps, or 1 s. The source keeps its last,
        // near-silent volume, and `playLooped` does not raise it again.
        for (float volume = asource->volume; volume > 0; volume -= 0.02f) {
            asource->volume = volume;
            co_await wait(fadeStep);
        }
        asource->stop();
    }
    co_await wait(3);
    // `goToTitle` sets the flag, so a departure already under way is not started twice.
    if (!skippedIntro) start(&ManScript_Intro::goToTitle);
}

Routine ManScript_Intro::endingCo() {
    playLooped(asource, ost_ending);
    show(babiesPictureEnding, true);
    co_await wait(4);
    txt_narration->anchor = Text::Anchor::UpperCenter;
    narrate("Thanks to you, the babies are all back!");
    show(skipButton, true);
    co_await wait(4);
    narrate("They are sleeping peacefully again.");
    co_await wait(4);
    narrate("With your help, the Unicorn can keep them safe forever!");
    co_await wait(4);
    narrate("Thank you!");
    co_await wait(8);
    // The skip button does not stop this routine, so it can still be running after a skip; the
    // flag keeps it from leaving a second time.
    if (!skippedIntro) start(&ManScript_Intro::goToTitle);
}

void ManScript_Intro::buttonpress_skipIntro() {
    logDebug("press to skip intro");
    // Ends the opening's sequence so that it changes neither music nor pictures behind the cover.
    // During the ending there is no such routine running.
    stop(&ManScript_Intro::introCo);
    if (!skippedIntro) start(&ManScript_Intro::goToTitle);
}

Routine ManScript_Intro::goToTitle() {
    // Resets the choice in app state, so the next story scene tells the opening unless something
    // asks for the ending again.
    storyState().cutscene = 0;
    // Set before the first wait, so that presses and story routines during the cover's 1.5 s find
    // it true.
    skippedIntro = true;
    rainbowFade(code(Cover::Close));
    // The scene changes after this wait, which gives the cover time to close over the picture.
    co_await wait(coverSeconds);
    loadScene("SGmainMenuScene");
}

}  // namespace game
