/*
 * Sets a fighter up, from creation to its entry into the match. Creation caches the components,
 * startup then gives it its identity, mode and gauges, and the first frame starts its routines and
 * joins the match. Babies and display figures branch off at each stage, so their flags must be set
 * before the stage that reads them.
 */
#include "game/player/fighter.h"

#include "game/ai/computer_player.h"
#include "game/creatures/creature_controller.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/player/items/item_bubble.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/select/demonstration.h"

namespace game {

namespace {

constexpr float babyHealth = 5;
constexpr float babyScale = 0.5f;

}  // namespace

// It updates after its controller, so that a jump leaves the ground in the frame of the press.
REGISTER_COMPONENT(playerscript, .frame = 1);

void playerscript::describe(Fields& fields) {
    REQUIRED_FIELDS(fields, coll1, coll3, mysprite, anim, myitem, frogspot, mouthPos, bouncyMaterial,
                    obstaclesLayerMask, preultsparks);

    REQUIRED_FIELDS(fields, hurtsound, knockbackSound, freezesound, ultsound, healsound, upgcryssound, powerupsound,
                    throwsound, itemgetsound, boostsound);
}

// Material and gravity are banked here, before play can change them. The controller must sit on
// the same object, since the creature is read from it at once.
void playerscript::onCreate() {
    rb = get<Body>();
    ogMaterial = rb->material;
    oggravity = rb->gravityScale;
    asource = get<SoundSource>();
    controller = get<CreatureController>();
    ai = get<ComputerPlayer>();
    creaturetype = controller->creature();
}

// Reads isBaby and isDisplayOnly, so both must be set before the call. A baby gets fixed health
// and the Babysitting mode whatever themode says; neither it nor a display figure receives bars or
// an item set-up.
void playerscript::startup(int pnum, int pteam, Color pcolor, GameMode themode, const FighterBars& newBars) {
    playernumber = pnum;
    myteam = pteam;
    playerColor = pcolor;
    theGMscript = GMscript::mainInstance();
    // Without a director the effect templates stay as they were. With one, a pufx given earlier
    // through setpufxObj is overwritten.
    if (theGMscript) {
        pufx = theGMscript->getpufx();
        predmgstars = theGMscript->getdmgstar();
        preboostFX = theGMscript->getBoostFX();
        prewhamFX = theGMscript->getWhamFX();
    }

    thegamemode = isBaby ? GameMode::Babysitting : themode;
    if (isBaby) {
        myHP = maxHP = babyHealth;
    } else if (!isDisplayOnly) {
        bars = newBars;
        setUpGauges();
        myitem->setplayer(pnum, pteam, pcolor);
        if (theGMscript) myitem->setvalues(theGMscript->getitemsprites(), theGMscript->getitemlist());
    }
    controller->setabilitylock(abilitylocked);
}

// One gauge serves two goals. With Ultra States on and ultlock at 5 it fills at 5 points; with
// them off and abilitylock at 4 it fills at 4, and with abilities disabled its maximum is 1.
void playerscript::setUpGauges() {
    const MatchSettings& rules = settings();
    ultlocked = rules.ultlock <= MatchSettings::ultraDisabled;
    abilitylocked = rules.abilitylock > 0;
    // Without Ultra States the gauge counts the points that unlock the ability.
    if (!ultlocked) {
        maxupgcrys = rules.ultlock;
    } else {
        maxupgcrys = rules.abilitylock == MatchSettings::abilitiesDisabled ? 1 : rules.abilitylock;
    }

    setMaxHP(static_cast<float>(rules.maxhealth));
    if (bars.mympslider) bars.mympslider->setMaximum(maxMANA);
    // This is a change, not a value: from 0, adding 100 fills the gauge.
    changeMANA(maxMANA);
    if (bars.myultslider) {
        bars.myultslider->setMaximum(static_cast<float>(maxupgcrys));
        bars.myultslider->setValue(0);
    }
}

void playerscript::setDisplayOnly(Ref<pselectScript> thepselect) {
    typeofctrl = ControlType::Display;
    isDisplayOnly = true;
    // The controller is told directly, because settypeofctrl returns early for Display. A boss
    // figure skips the demonstration, so setPSELECTboss must be called first.
    controller->subsettypeofctrl(typeofctrl);
    if (!thepselect) return;
    start(&playerscript::changeDisplaySortingOrder);
    if (!isPSELECTboss) object()->add<Demonstration>()->start(&Demonstration::pselectScreenBehavior, thepselect);
}

void playerscript::settypeofctrl(ControlType newtype, int newdiff) {
    typeofctrl = newtype;
    if (newtype == ControlType::Human || newtype == ControlType::Display) return;
    controller->subsettypeofctrl(newtype);
    if (newtype == ControlType::Scripted) return;

    AI_diff = newdiff;
    if (newtype == ControlType::Baby) {
        enterPrison();
        setScale(scale() * babyScale);
        controller->setIsBaby(babyScale);
    } else {
        logDebug("ai diff is {}", newdiff);
    }
    ai->start(&ComputerPlayer::AIbehaviorCo);
}

void playerscript::onFirstFrame() {
    ignoreContacts(coll1, coll3);
    mydirection = 1;
    canmove = true;
    ogPitch = asource->pitch;
    Spritechildren = getAllInChildren<Sprite>();
    start(&playerscript::bankColorsCo);

    if (!isDisplayOnly && thegamemode != GameMode::ScriptedScene) joinMatch();

    // Babies carry the Babysitting mode too, so the mode alone does not tell a parent.
    const bool isParent = thegamemode == GameMode::Babysitting && !isBaby;
    if (isParent && theGMscript) controller->setBabyList(theGMscript->getBabiesList(playernumber));
    // This assigns outright, so a takeNoDamage set before the first frame is lost.
    takeNoDamage = isParent || thegamemode == GameMode::RainbowRace || thegamemode == GameMode::Vuzezozevavi;
    if (thegamemode == GameMode::Vuzezozevavi && bars.myhpslider) {
        start(&playerscript::poopThresholdDelay);
        start(&playerscript::hpSliderPoopColor);
    }

    start(&playerscript::initialStateUnlock);
    start(&playerscript::walkBounceCo);
}

void playerscript::joinMatch() {
    if (const Ref<camerascript> thecam = find<camerascript>()) thecam->AddPlayer(object());
    // The camera follows a baby as well, but the baby gets no opening invincibility or mana
    // regeneration, and spawned is not set for it here.
    if (isBaby) return;
    beinvincible(0);
    start(&playerscript::regenmana);
    start(&playerscript::spawnedBoolDelay);
}

/// Gives the feet time to find the ground, so that a new figure does not begin by falling.
Routine playerscript::initialStateUnlock() {
    lockstate = true;
    co_await wait(0.05f);
    lockstate = false;
}

Routine playerscript::spawnedBoolDelay() {
    co_await wait(0.08f);
    spawned = true;
}

}  // namespace game
