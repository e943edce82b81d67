/*
 * Runs what a match mode is played for: eggs that appear from left to right, a frog that scores
 * for its holder, and a crown on the score leader. Control enters at begin, which launches what
 * the mode calls for. The egg and crown routines wait until the match is on and end with it, while
 * the frog's scoring is switched from holder to holder by changefrogholder. Slots, scores and
 * stage bounds come from the director, which onCreate looks up before anything else can run.
 */
#include "game/match/modes/objectives.h"

#include "game/match/camera.h"
#include "game/match/director.h"
#include "game/match/follow_target.h"
#include "game/match/modes/egg.h"
#include "game/match/modes/frog.h"

namespace game {
namespace {

/// Eggs appear in vertical strips of the stage, from left to right.
constexpr int sectorCount = 8;
constexpr int triesPerSector = 100;

}  // namespace

REGISTER_COMPONENT(Objectives);

void Objectives::describe(Fields& fields) { REQUIRED_FIELDS(fields, preegg, prefrog, prewinnerCrown); }

void Objectives::onCreate() { director = get<GMscript>(); }

void Objectives::begin() {
    const GameMode mode = director->thegamemode;
    if (mode == GameMode::EggHunt) start(&Objectives::eggspawning);
    if (mode == GameMode::CaptureTheFrog) Spawnfrog();
    if (mode == GameMode::Score || mode == GameMode::EggHunt || mode == GameMode::BiggestOne)
        start(&Objectives::markLeader, prewinnerCrown,
              Contest{[this] { return director->findScoreWinner(); },
                      [this](int slot) { return director->getPlayer(slot); },
                      {}});
}

Routine Objectives::markLeader(Template marker, Contest contest) {
    // A tie must last five seconds before the last leader loses the marker.
    constexpr int mostPatience = 250;
    co_await director->untilMatchOn();
    Ref<followTargetScript> shown;
    int previous = noSlot;
    int patience = 0;
    while (director->matchon) {
        const int leader = contest.leader();
        const Ref<Object> anchor = leader == noSlot ? nullptr : contest.anchorOf(leader);
        if (anchor) {
            // The marker is made on the first pass that has something to follow, and made anew
            // after the branch below has destroyed it.
            if (!shown) shown = spawn<followTargetScript>(marker, anchor->position());
            if (shown->gettarget() != anchor) shown->settarget(anchor);
            if (std::exchange(previous, leader) != leader) {
                patience = 0;
                // The callback may be empty, as it is in begin, and calling an empty std::function
                // throws.
                if (contest.onNewLeader) contest.onNewLeader(anchor);
            }
        } else if (leader != noSlot || ++patience > mostPatience) {
            // A leader with nothing to follow loses the marker at once, while a tie must first
            // outlast the patience. Only the tie forgets the previous leader, so a leader whose
            // anchor comes back is not announced as new.
            if (shown) shown->destroyObject();
            if (leader == noSlot) previous = noSlot;
            patience = 0;
        }
        co_await wait(tick);
    }
}

Routine Objectives::eggspawning() {
    co_await director->untilMatchOn();
    co_await wait(2);
    // Every player's colour comes up once before any repeats. A new round of sectors or colours skips one turn.
    List<int> colorsLeft = GMscript::usedSlots();
    // With two players and room in every strip, the turns run: sectors 0 and 1, new colours,
    // sectors 2 and 3, new colours. The sector advances even when no spot is found, so a crowded
    // strip costs one turn and cannot hold up the rest.
    for (int sector = 0; director->matchon;) {
        if (sector == sectorCount) {
            sector = 0;
        } else if (colorsLeft.empty()) {
            colorsLeft = GMscript::usedSlots();
        } else if (const std::optional<Vec2> spot = findEggSpot(sector++)) {
            const int color = randomOf(colorsLeft);
            std::erase(colorsLeft, color);
            spawnegg(*spot, color, 0);
        }
        co_await wait(3);
    }
}

std::optional<Vec2> Objectives::findEggSpot(int sector) const {
    const Bounds stage = director->stageBounds();
    const Vec2 room{0.5f, 0.5f};
    for (int tries = 0; tries < triesPerSector; ++tries) {
        const float across = (static_cast<float>(sector) + randomFloat(0, 1)) / sectorCount;
        // One end of the range is fixed at 1, so heights gather near a quarter of the stage. A
        // drawn 3, for example, gives 0.25 to 0.75.
        const float up = randomFloat(1, static_cast<float>(randomInt(0, 5))) / 4;
        const Vec2 spot = stage.min + stage.size() * Vec2{across, up};
        if (!lineCast(spot - room, spot + room, {Layer::Ground, Layer::Player})) return spot;
    }
    return std::nullopt;
}

void Objectives::spawnegg(Vec2 position, int color, int bannedcolor) {
    // For noSlot the colour is drawn from the slots in use except bannedcolor, or is 0 if none
    // remain. With a given colour, bannedcolor has no effect.
    if (color == noSlot) {
        List<int> others = GMscript::usedSlots();
        std::erase(others, bannedcolor);
        color = others.empty() ? 0 : randomOf(others);
    }
    const Ref<eggScript> egg = spawn<eggScript>(preegg, position);
    egg->setcolor(color);
    const Bounds shell = egg->get<Collider>()->bounds();
    if (lineCast(shell.min, shell.max, Layer::Ground)) egg->setPosition(director->getmiddle());
    director->start(&GMscript::bugPrevCheckOutOfBounds, egg->object());
}

void Objectives::Spawnfrog() {
    const Ref<frogScript> frog = spawn<frogScript>(prefrog, director->bossSpawnPosTransform->position());
    frog->startup(director->stageBounds());
    director->getcamscript()->AddPlayer(frog->object());
    if (director->customGravity != 0) frog->get<Body>()->gravityScale *= director->customGravity;
    director->start(&GMscript::bugPrevCheckOutOfBounds, frog->object());
}

void Objectives::changefrogholder(int slot) {
    // Stopping first keeps two holders from scoring at the same time; noSlot then leaves nobody
    // scoring.
    stop(&Objectives::frogpoints);
    if (slot != noSlot) start(&Objectives::frogpoints, slot);
}

Routine Objectives::frogpoints(int holder) {
    for (;;) {
        director->modScore(holder, 1);
        co_await wait(1);
    }
}

}  // namespace game
