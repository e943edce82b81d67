// The last level of each world: a title board names the boss, the boss fights with its bar on the display until it
// is gone, and then a baby unicorn walks in to the hero, and both jump for joy.

#include "game/creatures/manticore/manticore.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/modes/enemy_base.h"
#include "game/match/music_player.h"
#include "game/player/fighter.h"
#include "game/runner/enemies/scripted.h"
#include "game/runner/runner_director.h"
#include "game/runner_shared/window_animation.h"
#include "game/versus_ui/text_effects.h"

namespace game {
namespace {

struct BossEntry {
    const char* name;
    const char* epithet;
    float barMaximum;
    /// A fighter's slot and colour; slot 0 for a boss that is a runner enemy.
    int slot;
    Color color;
};

constexpr std::array<BossEntry, 3> bossTable{{
    {"HORNY", "RIVAL UNICORN", 14, 1, Color{1, 0, 0}},
    {"MOTHER SLIVERFLY", "TROUBLE MAMA", 20, 0, Color{1, 0, 0}},
    {"MANTICORE", "CORRUPTED GUARDIAN", 16, 2, Color{0, 0, 0}},
}};

constexpr int manticoreBossLook = 3;
/// The babies' looks by world: green, cyan and dark.
constexpr std::array<int, runnerWorldCount> babyLooks{6, 7, 8};
constexpr float bossCheckSeconds = 0.5f;
/// A baby that has not reached the hero by then, held up by whatever, is taken as arrived.
constexpr float babyWalkLimit = 10;
constexpr float babyArrivedWithin = 6;
constexpr float babyJumpSpeed = 5;
constexpr int happyEmote = 4;

/// What shows and hides the boss's bar: the frame that holds the slider, or the slider itself where it has none.
Ref<Object> barOf(const Ref<Slider>& slider) {
    if (!slider) return {};
    return slider->parent() ? slider->parent() : slider->object();
}

}  // namespace

void SGmanagerScript::describeBoss(Fields& fields) {
    OPTIONAL_FIELDS(fields, preBaby, bossTitleTexts);
    fields.required("preBosses", preBosses, forEachWorld);
}

Routine SGmanagerScript::bossPhaseCo() {
    bossPhase = true;
    const int world = std::clamp(runState().theLevel, 0, static_cast<int>(bossTable.size()) - 1);
    const BossEntry& entry = bossTable[world];
    co_await wait(2);
    theGMscript->start(&GMscript::fadeoutmusic);
    co_await wait(3);
    theGMscript->playMusic(deathMusicOn ? Theme::DeathWaveBoss : Theme::Boss);
    if (levelAnnouncementObj) levelAnnouncementObj->setActive(true);
    for (int line = 0; line < bossTitleTexts.count(); ++line) {
        if (!bossTitleTexts[line]) continue;
        bossTitleTexts[line]->text = line == 1 ? entry.epithet : entry.name;
    }
    co_await wait(1);
    while (mainMenuState != RunWindow::Playing || !runState().theHero) co_await nextFrame();

    if (theHeroTransform) {
        const Vec2 hero = theHeroTransform->position();
        const Vec2 at = world == code(RunnerWorld::SkyTerrace) ? Vec2{hero.x - 8, floorY + 2} : Vec2{hero.x + 25, 0};
        theBoss = spawn(preBosses[world], at, 0.f);
        const Ref<enemyBehaviorScript> behaviour = theBoss->get<enemyBehaviorScript>();
        if (behaviour) behaviour->setPlayerTransform(theHeroTransform);
        if (const Ref<playerscript> fighter = theBoss->get<playerscript>(); fighter && entry.slot > 0) {
            fighter->setDisplayOnly({});
            fighter->setpvalues(entry.slot, -1, entry.color);
            fighter->setMaxHP(entry.barMaximum);
            if (const Ref<manticoreCTRL> manticore = theBoss->get<manticoreCTRL>())
                manticore->setACTRL(manticoreBossLook);
            theGMscript->setPlayerInList(entry.slot, theBoss);
        }
        if (behaviour) behaviour->setFloorY(floorY);
    }
    if (bossHPslider) {
        bossHPslider->setMaximum(entry.barMaximum);
        bossHPslider->setValue(entry.barMaximum);
        barOf(bossHPslider)->setActive(true);
    }

    co_await wait(1);
    co_await closeBossTitleBoard();

    while (theBoss) co_await wait(bossCheckSeconds);

    if (const Ref<Object> bar = barOf(bossHPslider)) bar->setActive(false);
    thecamScript->levelEnded = true;
}

bool SGmanagerScript::bossBeaten() const {
    if (!bossPhase) return false;
    if (theBoss) {
        if (const Ref<playerscript> fighter = theBoss->get<playerscript>()) return fighter->isDead();
        if (const Ref<enemyscript> enemy = theBoss->get<enemyscript>()) return enemy->GetState() == EnemyState::Dead;
    }
    // Gone, or going: its bar, shown while it fights, is empty.
    const Ref<Object> bar = barOf(bossHPslider);
    return bar && bar->isActive() && bossHPslider->value() <= 0;
}

Routine SGmanagerScript::closeBossTitleBoard() {
    // The board goes as every runner window goes, in the same 0.3 real seconds.
    const Ref<Object> board = levelAnnouncementObj;
    co_await closeWindow(board, asource, sfxWindowClose);
}

Routine SGmanagerScript::babyRescueCo() {
    const int world = std::clamp(runState().theLevel, 0, static_cast<int>(babyLooks.size()) - 1);
    // Let the hero drop through the thin platforms under it, to the ground line.
    const auto dropToGround = [this] {
        if (!theHeroTransform || !theHeroPscript) return;
        const Vec2 from = theHeroTransform->position();
        for (const CastHit& hit : lineCastAll(from, from + Vec2{0, -30}, Layer::Ground))
            if (hit.object && hit.object->hasTag(Tag::secondaryPlatform)) theHeroPscript->IgnoreColl(hit.collider);
    };

    if (theHeroPscript) {
        theHeroPscript->toggleinvincible(true);
        // In the dunes the hero is carried past the quicksand ahead, so that the baby has firm ground to walk.
        if (world == code(RunnerWorld::EmeraldDunes) && theHeroTransform) {
            const float x = theHeroTransform->position().x;
            for (const CastHit& hit : lineCastAll({x, floorY - 2}, {x + 30, floorY - 4}, Layer::Hazard)) {
                if (!theHeroTransform || !hit.collider) break;
                const Vec2 start = theHeroTransform->position();
                const Vec2 target{hit.collider->bounds().max.x + 3, floorY + 2};
                for (float t = 0; t <= 1; t += 0.1f) {
                    if (!theHeroTransform) break;
                    theHeroTransform->setPosition(start + (target - start) * t);
                    co_await wait(0.02f);
                }
            }
        }
        dropToGround();
    }
    co_await wait(1);
    dropToGround();

    Ref<playerscript> baby;
    Ref<UnicornCTRL> babyCtrl;
    if (preBaby && theHeroTransform) {
        const Ref<Object> babyObj = spawn(preBaby, {theHeroTransform->position().x + 30, floorY + 2}, 0.f);
        baby = babyObj->get<playerscript>();
        babyCtrl = babyObj->get<UnicornCTRL>();
        if (baby) {
            baby->setDisplayOnly({});
            baby->setpvalues(1, -1, Color{1, 0, 0});
            baby->toggleinvincible(true);
        }
        if (babyCtrl) {
            babyCtrl->setACTRL(babyLooks[world]);
            babyCtrl->changeHspeed(-1);
        }
        babyObj->setScale(babyObj->scale() * 0.5f);
        theGMscript->setPlayerInList(2, babyObj);
        // The baby walks through boxes and over hazards: only the ground holds it.
        for (const Ref<Object>& piece : listOfObjects) {
            if (!piece || !piece->isActive()) continue;
            for (const Ref<Collider>& collider : piece->getAllInChildren<Collider>())
                if (collider && collider->object()->layer() != Layer::Ground && baby) baby->IgnoreColl(collider);
        }
    }

    co_await wait(0.15f);
    if (baby) {
        baby->setstate(FighterState::Walk);
        baby->setlockstate(true);
    }
    if (theHeroPscript) {
        theHeroPscript->setgrounded(true);
        theHeroPscript->setstate(FighterState::Idle);
    }
    co_await wait(0.5f);
    thecamScript->setCameraMode(CameraMode::Off);

    for (float walked = 0; baby && theHeroTransform && walked < babyWalkLimit &&
                           baby->position().x > theHeroTransform->position().x + babyArrivedWithin;) {
        if (baby->getquicksand() && babyCtrl) {
            babyCtrl->jump();
            co_await wait(0.1f);
            walked += 0.1f;
        }
        co_await nextFrame();
        walked += deltaTime();
    }

    if (baby) baby->setlockstate(false);
    playOn(asource, sfxUnlock);
    levelClearedRTB->setvalues("YOU FOUND A BABY!", getCanvasRealWidth() / 30, 0.5f, 0.05f);
    levelClearedRTB->activate();
    if (babyCtrl) babyCtrl->changeHspeed(0);
    start(&SGmanagerScript::happyBabyCo, baby ? baby->object() : Ref<Object>{});
    co_await wait(2);
    start(&SGmanagerScript::stopGame, 1);
}

Routine SGmanagerScript::happyBabyCo(Ref<Object> baby) {
    const Ref<UnicornCTRL> babyCtrl = baby ? baby->get<UnicornCTRL>() : Ref<UnicornCTRL>{};
    if (theHeroScript) theHeroScript->changeJumpHeight(babyJumpSpeed);
    if (babyCtrl) babyCtrl->changeJumpHeight(babyJumpSpeed);
    while (mainMenuState < RunWindow::ResultsCounting) {
        if (theHeroPscript && theHeroScript) {
            theHeroPscript->babySpawnEmote(happyEmote);
            theHeroScript->jump();
        }
        co_await wait(0.5f);
        if (babyCtrl && baby) {
            if (const Ref<playerscript> fighter = baby->get<playerscript>()) fighter->babySpawnEmote(happyEmote);
            babyCtrl->jump();
        }
        co_await wait(0.5f);
    }
}

}  // namespace game
