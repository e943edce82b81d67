/*
 * Puts comic words and impact effects where something happened. doOno goes through the director,
 * if there is one, to spawnOnomatopeia, which picks the word and its colour and starts a routine
 * that holds the word in place for as long as it exists.
 */
#include "game/effects/effect.h"
#include "game/match/director.h"
#include "game/match/heads_up.h"

namespace game {
namespace {

constexpr Array<const char*, 7> ono_dmg{"BANG", "POW", "SMASH", "KAPOW", "ZING", "OOF", "WOW"};
constexpr Array<const char*, 6> ono_bounce{"BANG", "BOING", "CRASH", "BUMP", "OOPS", "PUNT"};
constexpr Array<const char*, 5> ono_poop{"POOP", "SPLURT", "SPLASH", "FART", "MOO"};

const char* wordFor(ComicWord kind) {
    switch (kind) {
        case ComicWord::Hit: return randomOf(ono_dmg);
        case ComicWord::Bounce: return randomOf(ono_bounce);
        case ComicWord::Poop: return randomOf(ono_poop);
        case ComicWord::Gulp: return "GULP";
        // Leaves the switch for the last return, which also gives a word to a value that no case
        // names.
        case ComicWord::Boom: break;
    }
    return "BOOM";
}

}  // namespace

void GMscript::spawnOnomatopeia(Vec2 position, ComicWord kind, Color color) {
    // exchange returns the old flag and stores its opposite, so every second call shows a word and
    // the others end here.
    if (!std::exchange(showsNextWord, !showsNextWord)) return;
    constexpr float tilt = -30;
    const Ref<Object> word = spawn(preonomatopeia, position, tilt, mycanref->comicWords);
    start(&GMscript::onomatopeiaPosition, word, position);
    word->child(0)->get<effectsScript>()->reverseTempo = randomInt(0, 2) == 0;

    const Ref<Text> text = word->getInChildren<Text>();
    // Color::clear means that the caller has no colour in mind; the random one has no blue, which
    // keeps it between red, yellow and green.
    text->color = color == Color::clear ? Color{randomFloat(0.5f, 1), randomFloat(0, 1), 0} : color;
    text->text = wordFor(kind);
}

/// The word is on the canvas, which moves with the camera, but belongs where it happened.
Routine GMscript::onomatopeiaPosition(Ref<Object> word, Vec2 position) {
    // The reference turns false when the word is destroyed, and that ends the routine.
    while (word) {
        word->setPosition(position);
        co_await endOfFrame();
    }
}

void GMscript::doOno(Vec2 position, ComicWord kind) {
    if (mainInstance()) mainInstance()->spawnOnomatopeia(position, kind, Color::clear);
}

void GMscript::staticSpawnWhamFX(Vec2 position) {
    if (mainInstance()) spawn(mainInstance()->pre_whamFX, position, static_cast<float>(randomInt(-50, 50)));
}

}  // namespace game
