/*
 * Sets the match director up and answers questions about slots. onCreate publishes the object
 * through mainInstance, gathers the components beside it and looks up the scene's challenge and
 * camera. The lookups then draw on two sources: the settings say which character a slot has
 * chosen, while listofplayers holds the object that now stands for it. A used slot can therefore
 * have no fighter.
 */
#include "game/match/director.h"

#include "game/match/camera.h"
#include "game/match/heads_up.h"
#include "game/match/modes/boss_show.h"
#include "game/match/modes/objectives.h"
#include "game/match/modes/prison.h"
#include "game/match/music_player.h"
#include "game/match/pause_menu.h"
#include "game/match/player_signals.h"
#include "game/match/respawn.h"
#include "game/player/fighter.h"
#include "game/shared/match_outcome.h"
#include "game/shared/match_settings.h"
#include "game/shared/pointer.h"

namespace game {

// After the music player has set its volume, and before whatever asks about the match in its own first frame.
REGISTER_COMPONENT(GMscript, .firstFrame = -10);

void GMscript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, mycanref, myspawnman, mymusicplayer);
    fields.optional("boxSpawner", boxSpawner);
    REQUIRED_FIELDS(fields, transfmin, transfmax, bossSpawnPosTransform);
    OPTIONAL_FIELDS(fields, customGravity, waterLevel);

    fields.optional("testgamemode", testgamemode);
    fields.required("testptype", testptype);
    OPTIONAL_FIELDS(fields, testpcolors, testWhoIsAI, testAIdiff, diflevel);

    REQUIRED_FIELDS(fields, creaturesArray, pufx, pre_dmgstar, pre_whamFX, preonfirefx, fxIconsList);
    OPTIONAL_FIELDS(fields, pre_boostFX, shielditem, wingsItem, itemlist, itemspritelist);
    REQUIRED_FIELDS(fields, preColorTrail, preChimeraMask, preonomatopeia, preSDfireball, predeathIcon, preBossPiece,
                    preVisualPieceObj, teamindicators, menumove, sfxExplode);
    OPTIONAL_FIELDS(fields, poopExplodeFX, poopSprite, sfxPoop);
    describeRunner(fields);
}

void GMscript::onCreate() {
    mainInstance() = this;
    asource = get<SoundSource>();
    asource->ignoresListenerPause = true;
    pauseMenu = get<PauseMenu>();
    signals = get<PlayerSignals>();
    objectives = get<Objectives>();
    prisons = get<Prisons>();
    bossShow = get<BossShow>();
    challenge = find<Challenge>();
    theCam = find<camerascript>();
    musicSource = mymusicplayer->get<SoundSource>();
    setUpRunnerDelays();
    // While nottesting is false, the scene's own diflevel replaces the difficulty in the settings,
    // which settleBossMode later turns into points.
    if (!settings().nottesting) settings().difflvl = diflevel;
    // The outcome outlives a scene, so points left from an earlier match must go before knockOut
    // writes new ones.
    outcome().pointstoaward = {};
    start(cursorRemovalCheck());
}

Color GMscript::getColor(int slot) { return colorlist[colorNumberOf(settings().playerslist[slot])]; }
Color GMscript::getSkinColor(int slot) { return skinColors[colorNumberOf(settings().playerslist[slot])]; }

// Increments before it returns, so the first call gives 1 and the next 2.
int GMscript::getNextSequentialNum() {
    struct Counter {
        int sequentialNum = 0;
    };
    return ++appState<Counter>().sequentialNum;
}

bool GMscript::isUsed(int slot) { return settings().playerslist[slot] != emptySlotValue; }

// Slots come in ascending order, on which settleByLastStanding relies to break ties.
List<int> GMscript::usedSlots() {
    List<int> used;
    for (int slot = 0; slot < slotCount; ++slot)
        if (isUsed(slot)) used.push_back(slot);
    return used;
}

// An empty slot has no object to ask for a component, so it yields an empty reference.
Ref<playerscript> GMscript::getFighter(int slot) const {
    return listofplayers[slot] ? listofplayers[slot]->get<playerscript>() : nullptr;
}

// Compares team numbers, so a fighter that passes its own team never finds itself. With teams 0,
// 0, 1 and a call for team 0, only slot 2 can be returned.
List<Ref<Object>> GMscript::getEnemyPlayers(int selfTeamNum) const {
    List<Ref<Object>> enemies;
    for (int slot = 0; slot < slotCount; ++slot)
        if (const Ref<playerscript> fighter = getFighter(slot);
            fighter && teams[slot] != selfTeamNum && !fighter->isDead())
            enemies.push_back(listofplayers[slot]);
    return enemies;
}

void GMscript::shakeScreen(float shakestrength) {
    if (!theCam->levelEnded) theCam->shakescreen(shakestrength);
}

void GMscript::itemBoost(Ref<Object> fighter) {
    if (challenge) challenge->itemBoost(fighter);
}

}  // namespace game
