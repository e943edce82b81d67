/*
 * Carries a death through to its consequences. death() charges a life or some score, then either
 * schedules a respawn or calls eliminate(), which chooses by mode between a knock-out, the boss
 * rules and the prison. Lives must be charged first, because the later checks decide from
 * playerlives who is still in. The body's explosion runs as a routine of its own beside all this.
 */
#include "game/creatures/creature_controller.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/modes/boss_show.h"
#include "game/match/modes/prison.h"
#include "game/match/respawn.h"
#include "game/player/fighter.h"
#include "game/player/remains.h"
#include "game/save/save_record.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/shared/runner_director.h"

namespace game {
namespace {

constexpr int deathPenalty = 3;

}  // namespace

void GMscript::death(Ref<Object> fighter, int slot) {
    ++deathCount[slot];
    markDeath(fighter->position());
    if (!isBossSlot(slot)) start(&GMscript::playerExplode, fighter->get<playerscript>(), slot);
    if (modewithlives) {
        modPlayerLives(slot, -1);
    } else if (thegamemode == GameMode::Score) {
        modScore(slot, -deathPenalty);
    }

    // Reads the lives left after the charge above: with 2 lives the first death leaves 1 and the
    // fighter returns, the second leaves 0 and it is out. A timed mode ignores lives here, and
    // noRespawn overrules both.
    const bool comesBack = !noRespawn && (modewithtimer || (modewithlives && playerlives[slot] >= 1));
    if (comesBack) {
        start(&GMscript::respawntime, slot);
    } else {
        eliminate(slot);
    }
}

void GMscript::markDeath(Vec2 position) {
    const Ref<SoundSource> icon = spawn<SoundSource>(predeathIcon, position);
    if (thegamemode == GameMode::Vuzezozevavi) {
        icon->clip = sfxPoop;
        icon->pitch = 0.4f;
        // Blanks the whole icon before one sprite gets the new picture; the other way round, the
        // new picture would be wiped too.
        for (const Ref<Sprite>& part : icon->getAllInChildren<Sprite>()) part->image = {};
        icon->getInChildren<Sprite>()->image = poopSprite;
    }
    icon->play();
}

void GMscript::eliminate(int slot) {
    using enum GameMode;
    // These modes keep lives only to mark who is still in.
    if (thegamemode == Vuzezozevavi || thegamemode == MergedPair) playerlives[slot] = 0;
    // The pair's second half goes down with its first, and takes the same place.
    if (slot == 0 && isMergedPair()) {
        // Once the shared body is destroyed, isMergedPair no longer holds, so the second slot
        // needs a zero of its own to stay out of the count of survivors.
        playerlives[1] = 0;
        // Must be read before knockOut raises the counter: at 1, both halves get 1 and the counter
        // moves on to 2.
        outcome().pointstoaward[1] = pointsforplayer;
    }
    if (thegamemode == Deathmatch || thegamemode == Vuzezozevavi || thegamemode == MergedPair) knockOut(slot);
    // A parent's lives are shared with its babies: whichever of them loses the last one puts the parent out, once.
    if (thegamemode == Babysitting && playerlives[slot] == 0) knockOut(slot);
    if (thegamemode == Boss) eliminateInBossMode(slot);
    // Relies on the order of GameMode: whatever is listed from FirstCoop onward follows these
    // rules.
    if (thegamemode >= FirstCoop) eliminateInCoop(slot);
}

// Later falls earn more: from 0, the first out gets 0, the second 1. After matchenddelay has
// cleared matchon, a fall still earns points but does not start the ending again.
void GMscript::knockOut(int slot) {
    outcome().pointstoaward[slot] = pointsforplayer++;
    if (matchon && !checkForRemainingPlayers()) start(&GMscript::matchenddelay);
}

void GMscript::eliminateInBossMode(int slot) {
    if (slot == theboss) {
        // Cancels an ending that the last challenger's fall had begun. bossWins keeps its value,
        // so a boss that outlived them still wins, with its points halved in settleBossMode if
        // there are at least 2.
        stop(&GMscript::matchenddelay);
        if (const Creature dark = settings().AIbossChallengeType; dark != Creature::None)
            savedParametersScript2::setchallCOOPcleared(code(dark), settings().difflvl);
        bossShow->start(&BossShow::startBossDeathAnimation);
        return;
    }
    // Once the boss is down for good, the challengers have won, whoever falls while it blows up.
    if (playerlives[theboss] < 1) return;
    bossWins =
        std::ranges::none_of(usedSlots(), [&](int other) { return other != theboss && playerlives[other] >= 1; });
    if (bossWins && playerlives[theboss] >= 1) start(&GMscript::matchenddelay);
}

// With lives 0 and 1, the first slot goes to a prison; when the second reaches 0 as well, nobody
// is left and the match is lost.
void GMscript::eliminateInCoop(int slot) {
    if (std::ranges::any_of(usedSlots(), [&](int other) { return playerlives[other] >= 1; })) {
        prisons->start(&Prisons::respawnInPrison, slot);
        return;
    }
    outcome().challengeWon = false;
    outcome().thewinner = noSlot;
    start(&GMscript::matchenddelay);
}

bool GMscript::isMergedPair() const {
    // Two empty slots would also compare equal, hence the test that slot 1 is filled.
    return thegamemode == GameMode::MergedPair && listofplayers[1] && listofplayers[1] == listofplayers[0];
}

bool GMscript::checkForRemainingPlayers() const {
    List<int> alive = usedSlots();
    // A merged pair is one figure, and counts once.
    std::erase_if(alive, [&](int slot) { return playerlives[slot] < 1 || (slot == 1 && isMergedPair()); });
    // The count is tested first, so alive[0] exists when teams are compared. Survivors on teams 0,
    // 0, 1 play on; without the last one the match is decided.
    return alive.count() >= 2 &&
           (!teamson || std::ranges::any_of(alive, [&](int slot) { return teams[slot] != teams[alive[0]]; }));
}

void GMscript::babydeath(Ref<Object> baby, int parentSlot) {
    spawn(predeathIcon, baby->position());
    modPlayerLives(parentSlot, -1);
    if (playerlives[parentSlot] == 0) knockOut(parentSlot);
    if (const Ref<playerscript> parent = getFighter(parentSlot)) parent->controller->babyDeath(baby);
}

Routine GMscript::playerExplode(Ref<playerscript> body, int slot) {
    co_await wait(1);
    if (!body) co_return;
    const Remains remains(*body);
    // Settled before the next wait, since respawntime may by then have put a new fighter into the
    // slot.
    const bool isFirstSlot = body->object() == listofplayers[0];
    if (isFirstSlot) body->bounceSprite(Bounce::WideThenTall);
    if (isFirstSlot && runner()) runner()->shakeBlobProj();

    co_await wait(0.5f);
    if (!body) co_return;
    const Vec2 place = body->position();
    playSound(sfxExplode);
    doOno(place, ComicWord::Boom);
    if (isFirstSlot && runner()) {
        runner()->deathSound();
        runner()->destroyBlobProj();
    }

    if (thegamemode == GameMode::Vuzezozevavi) {
        spawn(poopExplodeFX, place);
    } else {
        remains.scatter(place, settings().getTypeOfCharacter(slot), preBossPiece, preVisualPieceObj);
    }
    // The camera lets go of the body while its object still exists.
    theCam->RemovePlayer(body->object());
    body->destroyObject();
}

Routine GMscript::respawntime(int slot) {
    co_await wait(1);
    myspawnman->getPlayer(slot);
}

}  // namespace game
