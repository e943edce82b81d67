// What the run drops: the powers and coins that a kill in a combo leaves, the rainbows and powers that boxes hold,
// the bones and guts of a gory death, and what the director notes of the rainbows taken and to be taken.

#include "game/runner/runner_director.h"
#include "game/save/save_record.h"

namespace game {

namespace {

/// A minor power for every 5 of a spree, a major one for every 12.
constexpr int minorPowerSpree = 5;
constexpr int majorPowerSpree = 12;
constexpr int coinsFromSpree = 5;
constexpr int mostExtraCoins = 4;

/// A burst's coins stand in a row this far apart, twice as far during a Zoom Dash.
constexpr float coinSpacing = 2;
constexpr float dashCoinSpacing = 4;
constexpr float coinRowLift = 3;
constexpr float coinRowAhead = 7;
constexpr float coinRowShift = 4;
constexpr float coinFlightStep = 0.1f;

constexpr Vec2 explosionPush{40, 0};
constexpr float goreSeconds = 3;
constexpr float goreScale = 2;

/// Rainbow points per particle that flies from the horn to the gauge.
constexpr int pointsPerParticle = 10;
constexpr float particleSpin = 5;

}  // namespace

void SGmanagerScript::describeDrops(Fields& fields) {
    fields.required("powersPickupsList", powersPickupsList, forEachPower);
    OPTIONAL_FIELDS(fields, boneObject, gutsObject, bonesSprites, gutsSprites, preRBparticle, numbersHUDParent,
                    tutorialGrabRBpreObj);
}

int SGmanagerScript::coinsForSpree(int spree) {
    if (spree < coinsFromSpree) return 0;
    const int base = spree % coinsFromSpree == 0 ? 2 : 1;
    return base + std::clamp(spree / 10, 0, mostExtraCoins);
}

void SGmanagerScript::trySpawnPower(Vec2 pupSpawnPos) {
    growRainbowBeam();
    const int s = currentComboSpree;
    const std::vector<bool>& unlocked = savedParametersScript2::current().unlockedPowers;
    const auto isUnlocked = [&](int power) { return power < static_cast<int>(unlocked.size()) && unlocked[power]; };

    const bool minorDue =
        (bossLevel && bossLevelItemSpawn < bossLevelItemSpawnMax) ||
        (s >= minorPowerSpree && s % minorPowerSpree == 0 && currentMinorPowersSpawned < s / minorPowerSpree);
    const bool majorDue =
        (bossLevel && bossLevelItemSpawn >= bossLevelItemSpawnMax) ||
        (s >= majorPowerSpree && s % majorPowerSpree == 0 && currentMajorPowersSpawned < s / majorPowerSpree);
    if (minorDue) {
        // A locked Wings power drops nothing here, and leaves the major power untried as well.
        if (isUnlocked(code(RunnerPower::Wings))) {
            const int power = isUnlocked(code(RunnerPower::ZoomDash)) ? randomInt(0, 2) : 0;
            spawnPower(power, pupSpawnPos);
            ++currentMinorPowersSpawned;
        }
    } else if (majorDue && !availableMajorPowers.empty()) {
        const int m = availableMajorPowers[randomInt(0, availableMajorPowers.count())];
        if (m >= 1) {
            spawnPower(randomInt(code(RunnerPower::DeathWave), m + 1), pupSpawnPos);
            ++currentMajorPowersSpawned;
        }
    }
    if (const int coins = coinsForSpree(s); coins > 0) spawnCoins(pupSpawnPos, coins);
}

void SGmanagerScript::spawnPower(int thePower, Vec2 pupSpawnPos) {
    if (thePower < 0 || thePower >= runnerPowerCount) return;
    spawnPooled(powersPickupsList[thePower], pupSpawnPos);
}

void SGmanagerScript::spawnCoins(Vec2 initialPos, int nbCoins) {
    const List<Template>& list = enemiesOfWorld();
    if (!theHeroRB || nbCoins < 1) return;
    const float m = doingDashAttack ? dashCoinSpacing : coinSpacing;
    const Vec2 away = normalized(initialPos - theHeroRB->velocity());
    const Vec2 base = initialPos + Vec2{coinRowAhead * m, coinRowLift} + away * coinRowShift;
    for (int i = 0; i < nbCoins; ++i) {
        const int slot = takeObjectSlot();
        if (slot < 0) return;
        listOfObjects[slot] = spawn(list[coinEntry], initialPos, 0);
        start(&SGmanagerScript::coinMovement, slot, base + Vec2{m * static_cast<float>(i), 0});
    }
}

Routine SGmanagerScript::coinMovement(int slot, Vec2 target) {
    const Ref<Object> coin = listOfObjects[slot];
    if (!coin) co_return;
    const Vec2 from = coin->position();
    const Ref<Collider> collider = coin->getInChildren<Collider>();
    if (collider) collider->setEnabled(false);
    for (float t = 0; t < 1; t += coinFlightStep) {
        if (!coin) co_return;
        coin->setPosition(lerp(from, target, t));
        co_await wait(tick);
    }
    // Taken or cleared away during the flight, the coin has nothing left to enable.
    if (coin && collider) collider->setEnabled(true);
}

bool SGmanagerScript::bossLevelCheckSpawnRBpup(Vec2 position) {
    if (!bossLevel) return true;
    // A boss level's boxes run in a cycle: the middle one of each keeps its rainbow, the others give powers.
    const int broken = bossLevelItemSpawn++;
    if (broken != 0 && bossLevelItemSpawn < bossLevelItemSpawnMax) return true;
    trySpawnPower(position);
    if (bossLevelItemSpawn >= bossLevelItemSpawnMax) bossLevelItemSpawn = 0;
    return false;
}

void SGmanagerScript::explosionForce(Ref<Object> /*explosionSource*/) {
    // The blow always pushes to the right, toward where the run goes, and a hero inside the blob with its ball. The
    // hero removed after its death, as a wave that lingers may still set off a bomb bird then, takes no push.
    if (const Ref<Body> pushed = blobProj && blobProjRB ? blobProjRB : theHeroRB) pushed->addImpulse(explosionPush);
}

void SGmanagerScript::spawnBones(Vec2 spawnPos, int nbOfBones, int nbOfGuts) {
    const auto scatter = [&](const Template& what, const List<Image>& looks, int count) {
        if (!what) return;
        for (int i = 0; i < count; ++i) {
            const Ref<Object> piece = spawn(what, spawnPos, static_cast<float>(randomInt(0, 360)));
            if (const Ref<Sprite> sprite = piece->getInChildren<Sprite>(); sprite && !looks.empty())
                sprite->image = looks[randomInt(0, looks.count())];
            piece->setScale(goreScale);
            piece->destroyAfter(goreSeconds);
        }
    };
    scatter(boneObject, bonesSprites, nbOfBones);
    scatter(gutsObject, gutsSprites, nbOfGuts);
}

void SGmanagerScript::noteSpawnedRBpickup(Ref<Object> pickup) {
    if (runState().selectedSubLevel != firstLevel || gainedRB || !tutorialGrabRBpreObj || !pickup) return;
    if (!tutorialGrabRBMyObj) {
        tutorialGrabFollowObj = pickup;
        tutorialGrabRBMyObj = spawn(tutorialGrabRBpreObj, pickup->position(), 0, canvasIndicatorPositionParent);
        return;
    }
    const Ref<Object> hero = runState().theHero;
    if (hero && tutorialGrabRBMyObj->position().x < hero->position().x) tutorialGrabFollowObj = pickup;
}

void SGmanagerScript::noteGainedRB(int amount) {
    gainedRB = true;
    if (!preRBparticle || !theHeroHornTransform) return;
    const Ref<Object> parent = numbersHUDParent ? numbersHUDParent : thecanvas;
    for (int k = 0; pointsPerParticle * k < amount || k == 0; ++k) {
        const Ref<Object> particle = spawn(preRBparticle, theHeroHornTransform->position(), 0, parent);
        // Seven particles for a rainbow of 70, each thrown a further 10/7 of a turn round the horn.
        const float a =
            2 * pi / static_cast<float>(std::max(amount, 1)) * static_cast<float>(pointsPerParticle * k * 10);
        if (const Ref<Body> body = particle->get<Body>())
            body->addImpulse({randomFloat(2.5f, 7.5f) + particleSpin * std::cos(a), particleSpin * std::sin(a)});
        start(&SGmanagerScript::rbParticleCo, particle);
    }
}

}  // namespace game
