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
    fields.required("mycanref", mycanref);
    fields.required("myspawnman", myspawnman);
    fields.required("mymusicplayer", mymusicplayer);
    fields.optional("boxSpawner", boxSpawner);
    fields.required("transfmin", transfmin);
    fields.required("transfmax", transfmax);
    fields.required("bossSpawnPosTransform", bossSpawnPosTransform);
    fields.optional("customGravity", customGravity);
    fields.optional("waterLevel", waterLevel);

    fields.optional("testgamemode", testgamemode);
    fields.required("testptype", testptype);
    fields.optional("testpcolors", testpcolors);
    fields.optional("testWhoIsAI", testWhoIsAI);
    fields.optional("testAIdiff", testAIdiff);
    fields.optional("diflevel", diflevel);

    fields.required("creaturesArray", creaturesArray);
    fields.required("pufx", pufx);
    fields.required("pre_dmgstar", pre_dmgstar);
    fields.required("pre_whamFX", pre_whamFX);
    fields.required("preonfirefx", preonfirefx);
    fields.required("fxIconsList", fxIconsList);
    fields.optional("pre_boostFX", pre_boostFX);
    fields.optional("shielditem", shielditem);
    fields.optional("wingsItem", wingsItem);
    fields.optional("itemlist", itemlist);
    fields.optional("itemspritelist", itemspritelist);
    fields.required("preColorTrail", preColorTrail);
    fields.required("preChimeraMask", preChimeraMask);
    fields.required("preonomatopeia", preonomatopeia);
    fields.required("preSDfireball", preSDfireball);
    fields.required("predeathIcon", predeathIcon);
    fields.required("preBossPiece", preBossPiece);
    fields.required("preVisualPieceObj", preVisualPieceObj);
    fields.required("teamindicators", teamindicators);
    fields.required("menumove", menumove);
    fields.required("sfxExplode", sfxExplode);
    fields.optional("poopExplodeFX", poopExplodeFX);
    fields.optional("poopSprite", poopSprite);
    fields.optional("sfxPoop", sfxPoop);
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
    if (!settings().nottesting) settings().difflvl = diflevel;
    outcome().pointstoaward = {};
    start(cursorRemovalCheck());
}

Color GMscript::getColor(int slot) { return colorlist[colorNumberOf(settings().playerslist[slot])]; }
Color GMscript::getSkinColor(int slot) { return skinColors[colorNumberOf(settings().playerslist[slot])]; }

int GMscript::getNextSequentialNum() {
    struct Counter {
        int sequentialNum = 0;
    };
    return ++appState<Counter>().sequentialNum;
}

bool GMscript::isUsed(int slot) { return settings().playerslist[slot] != emptySlotValue; }

List<int> GMscript::usedSlots() {
    List<int> used;
    for (int slot = 0; slot < slotCount; ++slot)
        if (isUsed(slot)) used.push_back(slot);
    return used;
}

Ref<playerscript> GMscript::getFighter(int slot) const {
    return listofplayers[slot] ? listofplayers[slot]->get<playerscript>() : nullptr;
}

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
