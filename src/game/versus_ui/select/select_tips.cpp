// The hints at the foot of character select.

#include <span>

#include "game/shared/match_settings.h"
#include "game/versus_ui/select/character_select.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

// Counted from one restartText() to the next, so the slide in, 33 steps of 0.02 s after the text's
// initialwait, takes its share of it.
constexpr float secondsPerTip = 6;

// The views point at string literals, which live as long as the program, so these lists can be
// copied about as views.
constexpr auto versusTips = arrayOf<std::string_view>({
    "Try holding an action button; some actions get a different or enhanced effect!",
    "If you get frozen, shake left and right or press buttons to break free faster!",
    "Characters who can't fly can jump twice! Or cast a web...",
    "Some characters can hop around while using their special move!",
    "The Dragon's Tornado reflects enemy projectiles back at the caster!",
    "Some abilities, like Rainbow Beam and Icicle Fang, block enemy projectiles!",
    "The Manticore can ride the miasma bubble and be invulnerable if you hold the button!",
    "The Dragon can charge its fireball to be bigger. Getting more Powerups lets it charge more!",
    "The Unicorn is briefly invincible at the start of its Horn Charge. More Powerups extends the duration!",
    "The Ninetails can attack again quicker with more Powerups!",
    "With more Powerups, the Phoenix breathes more flames, and they last longer!",
    "The Arachne's Icicle Fang can grow larger with more Powerups!",
    "The Manticore can use its Stinger farther and more frequently with more Powerups!",
    "Break environment containers to get health, magic, or ultra pickups, or even Powerups and items!",
    "The Dragon's fireballs are stronger from up close! They also lose the knockback after a distance.",
    "The Phoenix's flames are stronger the farther they travel! They also gain a knockback after a distance.",
    "After aiming the Manticore's Stinger in a direction, you can still adjust its aim a little!",
    "Get enough Ultra points (yellow) to trigger Ultra State and become stronger for a small period!",
});

constexpr auto bossTips = arrayOf<std::string_view>({
    "With a higher difficulty, the Boss has more health, while the others have less health and lives!",
    "The Boss doesn't get hurt by hazards, only slowed. Stuns and knockbacks also have less impact!",
    "The Boss doesn't do more damage, but his attacks are much bigger!",
    "If the Boss is surrounded with players, it will generate a knockback wave! It doesn't hurt, though.",
});

constexpr auto raceTips = arrayOf<std::string_view>({
    "Run on rainbows to go faster!",
    "If you fall, you'll get put back on track, but you'll lose time and momentum.",
    "Don't get caught by the miasma behind you, or it's over!",
    "Get the WINGS powerup to temporarily change your jump into a graceful flight!",
    "Get the BOOST powerup to get a burst of speed!",
    "Get the RAINBOW powerup to activate an automatic beam from your horn!",
    "Get the SHIELD powerup to be temporarily invincible!",
    "Watch out for the hazards, like tornadoes and lightning!",
    "Ready your charge during the beginning countdown to start fast when the barrier disappears!",
});

constexpr auto biggestOneTips = arrayOf<std::string_view>({
    "Points are earned faster as time ticks!",
    "You don't need to hold the ability button. The beam is cast automatically!",
    "Avoid the blue balls. They'll cut your beam shorter!",
    "Destroy the Cube Chickens!",
    "Rainbows will randomly appear. Don't get caught under them!",
    "if two beams intersect, the longest one will get smaller!",
});

constexpr auto babysittingTips = arrayOf<std::string_view>({
    "Break your baby's prison to save them, or break enemy baby prisons to attack them faster!",
    "If your baby is panicking, get close to calm them and get them to follow you!",
    "Your babies will hide behind you. Block damage from them. Parents have infinite health!",
    "Babies are light and can jump or fly infinitely, so don't worry about them following you up high!",
    "Defensive abilities, like Unicorn's dash shield or Phoenix's egg, will also trigger on babies!",
});

constexpr auto cowTips = arrayOf<std::string_view>({
    "Fire at the Flying Cows to trigger an explosion in that direction!",
    "If the poop hits the fan, stay away from tornadoes!",
    "Stay away from exploding players!",
    "Get fruit from the crystal trees and feed them to the cows, then get away!",
});

constexpr auto coopTips = arrayOf<std::string_view>({
    "Find the boss' weak point and attack it to hurt it!",
    "Work together! If your friend gets grabbed, attack the enemy to save them!",
    "If you lose all your lives, you'll come back as a low essence version. Get your friends to save you!",
});

/// Empty for the modes that the menus never open this screen in.
std::span<const std::string_view> tipsFor(GameMode mode) {
    switch (mode) {
        case GameMode::Deathmatch:
        case GameMode::Score:
        case GameMode::EggHunt:
        case GameMode::CaptureTheFrog: return versusTips;
        case GameMode::Boss: return bossTips;
        case GameMode::RainbowRace: return raceTips;
        case GameMode::BiggestOne: return biggestOneTips;
        case GameMode::Babysitting: return babysittingTips;
        case GameMode::Vuzezozevavi: return cowTips;
        // The comparison is strict: modes above FirstCoop share the co-op tips, and FirstCoop
        // itself gets the empty span.
        default: return mode > GameMode::FirstCoop ? coopTips : std::span<const std::string_view>{};
    }
}

}  // namespace

/// A mode without tips of its own keeps those of the last visit.
void pselectScript::initializeTipsList() {
    if (const std::span<const std::string_view> tips = tipsFor(currentmode); !tips.empty())
        tipslist.assign(tips.begin(), tips.end());
    // What is left of the last visit's round would otherwise be drawn first, though it may belong
    // to another mode. An empty tipsLeft makes getRdmTip() start a new round from tipslist.
    tipsLeft.clear();
}

/// Each tip comes once before any comes again.
std::string_view pselectScript::getRdmTip() {
    // A refill brings back the whole list, so the last tip of one round can also be the first of
    // the next. tipslist must hold something here, or there would be nothing to draw; tipsCo()
    // sees to that by ending early. With the 18 versus tips, one round lasts 18 * 6 = 108 s.
    if (tipsLeft.empty()) tipsLeft = tipslist;
    // Kept by value: erasing moves the entries that a reference would point into.
    const std::string_view tip = randomOf(tipsLeft);
    std::erase(tipsLeft, tip);
    return tip;
}

Routine pselectScript::tipsCo() {
    // With no tips both the title and the text's parent end up hidden, and the routine ends before
    // the loop.
    TIPSTitleText->setActive(!tipslist.empty());
    // Hidden for the first second, so that whatever the text held before does not show until the
    // first tip is set.
    tipsTextScript->parent()->setActive(false);
    if (tipslist.empty()) co_return;
    co_await wait(1);
    tipsTextScript->parent()->setActive(true);
    // Nothing in the loop ends it: it runs until the routine is stopped from outside.
    for (;;) {
        // The text is changed before the restart, so that the new tip slides in and not the old
        // one.
        tipsTextScript->setText(std::string(getRdmTip()));
        tipsTextScript->restartText();
        co_await wait(secondsPerTip);
    }
}

// The order of the tests matters. A player who sets up a computer can have a ready box of their
// own, and without the first test would be reported as Roam. The level step is looked up by the
// box under the cursor, since it belongs to the computer there. A computer in the player's own box
// counts as not joined. After joining, a player goes from Choose to Roam, or to OnStart while the
// cursor is on the start button.
pselectScript::Step pselectScript::stepOf(int player) const {
    const int box = pCursorsPosList[player];
    if (pSelectingAI[player]) return choosingAIdiff[box] ? Step::ComputerLevel : Step::ComputerCreature;
    if (!selectactive[player] || settings().playerisAI[player]) return Step::Join;
    if (!isReady(player)) return Step::Choose;
    return box == startButtonPos ? Step::OnStart : Step::Roam;
}

}  // namespace game
