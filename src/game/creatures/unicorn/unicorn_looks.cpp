// The Unicorn's rainbow hair, the place of its horn, and the sparkles of its charges.

#include "game/creatures/hair_segment.h"
#include "game/creatures/unicorn/unicorn.h"
#include "game/player/fighter.h"

namespace game {

namespace {

/// At full brightness.
constexpr Array<Color, 14> colorWheel{{{{1, 0, 0},
                                        {1, 0.25f, 0},
                                        {1, 0.5f, 0},
                                        {1, 0.75f, 0},
                                        {1, 1, 0},
                                        {0.5f, 1, 0},
                                        {0, 1, 0},
                                        {0, 1, 0.5f},
                                        {0, 1, 1},
                                        {0, 0.5f, 1},
                                        {0, 0, 1},
                                        {0.5f, 0, 1},
                                        {1, 0, 1},
                                        {1, 0, 0.5f}}}};
// Seven strands at two places each go once round the wheel of 14, from index 0 to 12.
constexpr int tailStrandCount = 7;
constexpr float colorStep = 0.1f;

/// Where the first spots of the mane and of the tail sit on a picture.
struct HairPose {
    float maneX, maneY, maneAngle;
    float tailX, tailY, tailAngle;
};

/// By animation value, and then for the three pictures of the crouch.
constexpr Array<HairPose, 14> hairPoses{{{
    {0.135f, 0.18f, 0, -0.135f, 0.04f, 0},
    {0.135f, 0.18f, 0, -0.135f, 0.04f, 0},
    {-0.02f, 0.32f, 45, -0.12f, 0.035f, 45},
    {-0.02f, 0.32f, 45, -0.12f, 0.035f, 0},
    {0.22f, 0.12f, -52, -0.125f, 0.05f, 0},
    {0.03f, 0.265f, 33, -0.165f, 0.035f, 0},
    {0.03f, 0.265f, 33, -0.165f, 0.035f, 0},
    {0.23f, 0.15f, -20, -0.075f, 0.045f, 0},
    {},
    {},
    {-0.235f, -0.175f, 105, 0.145f, -0.165f, 180},
    {0.085f, 0.18f, 0, -0.165f, 0.04f, 0},
    {0.065f, 0.17f, 0, -0.185f, 0.03f, 0},
    {0.055f, 0.14f, 0, -0.195f, 0, 0},
}}};
// Rows 11 to 13 belong to the crouch, and the rows before them are reached by the pose's animation
// value. A new row in between would shift both.
constexpr int firstCrouchRow = 11;
// The skid has no row of its own and borrows the one for the crouch's second picture.
constexpr int skidRow = 12;

constexpr Vec2 hornAtRest{0.33f, 0.18f};
constexpr float hornStep = 0.1f;

// An empty answer means the pose has no known tip, and aimHorn then leaves the horn where it is.
std::optional<Vec2> hornTipIn(Pose pose) {
    switch (pose) {
        case Pose::Idle:
        case Pose::Walk: return Vec2{0.25f, 0.235f};
        case Pose::Jump:
        case Pose::Fall: return Vec2{0.015f, 0.415f};
        case Pose::Attack: return Vec2{0.33f, 0.11f};
        case Pose::Hurt:
        case Pose::Stunned: return Vec2{-0.02f, 0.35f};
        case Pose::Crouch: return Vec2{0.15f, 0.2f};
        default: return std::nullopt;
    }
}

void dye(const Object& strand, Color color) {
    for (const Ref<Sprite>& sprite : strand.getAllInChildren<Sprite>()) sprite->color = color;
}

/// One step round the wheel whose channels run from 0 to `top`. The way from red to yellow has a step of its own.
Color nextHue(Color color, float top, float stepToYellow) {
    // Each branch is one side of the wheel, on which a single channel moves: green up, red down,
    // blue up, green down, red up, blue down. With a top of 0.8 and a stepToYellow of 0.05, (0.8,
    // 0, 0) becomes (0.8, 0.05, 0).
    auto& [r, g, b, alpha] = color;
    if (r >= top && b <= 0 && g < top) {
        g += stepToYellow;
    } else if (r > 0 && b <= 0 && g >= top) {
        r -= colorStep;
    } else if (r < top && g <= 0 && b >= top) {
        r += colorStep;
    } else if (r <= 0 && g >= top && b < top) {
        b += colorStep;
    } else if (r <= 0 && g > 0 && b >= top) {
        g -= colorStep;
    } else if (r >= top && g <= 0 && b > 0) {
        b -= colorStep;
    }
    // A step may overshoot a corner: 0.05 less 0.1 gives -0.05. The clamp puts the channel exactly
    // on 0 or top, so the colour stays in range and enters the next side cleanly.
    return {std::clamp(r, 0.f, top), std::clamp(g, 0.f, top), std::clamp(b, 0.f, top), 1};
}

// The next hue is worked out from one sprite of the strand and given to all of them, which works
// because dye keeps a strand in a single colour.
void shiftHues(const List<Ref<Object>>& strands, float top, float stepToYellow) {
    for (const Ref<Object>& strand : strands)
        dye(*strand, nextHue(strand->getInChildren<Sprite>()->color, top, stepToYellow));
}

}  // namespace

void UnicornCTRL::setHair() {
    for (int i = 0; i < HairSpots.count(); ++i) {
        // Multiplying before dividing spreads the strands over the whole wheel: four spots get the
        // indices 0, 3, 7 and 10. Dividing first would give 0 for each of them.
        myhairstrands.push_back(growStrand(preHairStrand, HairSpots[i], 0, colorWheel.count() * i / HairSpots.count()));
        myhairstrands.back()->setLocalPosition({0.01f, 0});
    }
    for (int i = 0; i < tailStrandCount; ++i) {
        // The strands are dealt to the spots in turn, so spots may hold several. TailHairSpots
        // must not be empty, or the remainder divides by zero. The angles fan out from -30 to 30
        // degrees.
        const Ref<Object> spot = TailHairSpots[i % TailHairSpots.count()];
        mytailhairstrands.push_back(growStrand(preTailHairStrand, spot, static_cast<float>(10 * i - 30), 2 * i));
    }
}

Ref<Object> UnicornCTRL::growStrand(Template source, Ref<Object> spot, float angle, int wheelIndex) {
    const Ref<Object> strand = spawn(source, spot->position(), angle, spot);
    const Color hue = colorWheel[wheelIndex];
    // The strands begin with cv as their brightest channel value, and rainbowHairFX has to pass
    // the same cv as top. A red of 0.8 measured against a top of 1 would match no branch of
    // nextHue and never change.
    dye(*strand, {hue.r * cv, hue.g * cv, hue.b * cv});
    for (const auto& segment : strand->getAllInChildren<visualAddonsScript>()) segment->setattachSpotTransform(spot);
    return strand;
}

void UnicornCTRL::changeSpriteVisualsPos(Pose pose) {
    // The crouch is drawn in several pictures, so its first row is set here and a routine follows
    // the rest. For the other poses the code is the row, and a pose the animator already shows is
    // skipped.
    if (pose == Pose::Crouch) {
        poseHair(firstCrouchRow);
        restart(&UnicornCTRL::specialSpriteVisualsco1);
    } else if (pose == Pose::Skid) {
        poseHair(skidRow);
    } else if (pose <= Pose::DeadParts && code(pose) != myanim->state()) {
        poseHair(code(pose));
    }
}

void UnicornCTRL::poseHair(int row) {
    const HairPose& pose = hairPoses[row];
    // Moving the first spot carries the whole mane or tail along, as the later spots are its
    // children.
    HairSpots[0]->setLocalPosition({pose.maneX, pose.maneY});
    HairSpots[0]->setLocalAngle(pose.maneAngle);
    TailHairSpots[0]->setLocalPosition({pose.tailX, pose.tailY});
    TailHairSpots[0]->setLocalAngle(pose.tailAngle);
}

/// The hair sinks with each picture of the crouch.
Routine UnicornCTRL::specialSpriteVisualsco1() {
    Image shown = mysprite->image;
    for (int row = firstCrouchRow; row < hairPoses.count();) {
        // Waits before testing the state, so that an animator that has not yet taken up the crouch
        // does not end the routine at once.
        co_await nextFrame();
        if (myanim->state() != code(Pose::Crouch)) co_return;
        // The exchange stores the present image while comparing it with the last one, so a row is
        // used up per change of picture and not per frame. The first change sets row 11 again, and
        // after row 13 the routine ends.
        if (std::exchange(shown, mysprite->image) != mysprite->image) poseHair(row++);
    }
}

void UnicornCTRL::waveHair(bool waving, Vec2 offset) {
    for (const Ref<Object>& spot : {HairSpots[0], TailHairSpots[0]})
        for (const auto& segment : spot->getAllInChildren<visualAddonsScript>())
            segment->setAnimation(waving, offset, HairAnimation::Wave);
}

/// The colours stay where a beam leaves them.
Routine UnicornCTRL::rainbowHairFX() {
    // Taken once, so that the wave is switched off with the same offset it was started with.
    const Vec2 backwards{-15 * myplayer->Getfacing(), 0};
    waveHair(true, backwards);
    while (mystate == FighterState::Ability) {
        // The mane goes from red to yellow at half the tail's pace; on the other sides of the
        // wheel both move alike.
        shiftHues(myhairstrands, cv, colorStep / 2);
        shiftHues(mytailhairstrands, cv, colorStep);
        co_await wait(tick);
    }
    waveHair(false, backwards);
}

void UnicornCTRL::setHornPos(FighterState state) { aimHorn(poseOf(state)); }

/// The horn's object leaves its place only to keep a power-up's ray on the tip of the drawn horn.
void UnicornCTRL::aimHorn(Pose pose) {
    // Callers need not ask whether a power-up's ray is out: without one, the horn's object stays
    // at rest.
    if (!pupray || !myhorn) return;
    newhornpos = hornTipIn(pose).value_or(myhorn->localPosition());
    restart(&UnicornCTRL::movehornpos);
}

void UnicornCTRL::restHorn() {
    // Stopped first, or a step still to come could pull the horn away from its resting place
    // again.
    stop(&UnicornCTRL::movehornpos);
    myhorn->setLocalPosition(hornAtRest);
}

Routine UnicornCTRL::movehornpos() {
    while (pupray && myhorn) {
        // From rest to the tip of the jump the way is about 0.39, which takes four ticks. The loop
        // goes on after arriving and holds the horn there until the ray is gone.
        myhorn->setLocalPosition(moveTowards(myhorn->localPosition(), newhornpos, hornStep));
        co_await wait(tick);
    }
}

Routine UnicornCTRL::chargeParticlesCo() {
    for (;;) {
        // The sparkles stop as soon as the charge is full, which shows the player that holding on
        // gains nothing more.
        const bool gathersJump = chargingjump && jumpcharge < maxjumpcharge;
        // hornactive is false again during the skid, which is also an Attack, so without the test
        // of skidding the wind-up's sparkles would return there.
        const bool windsUp = mystate == FighterState::Attack && !hornactive && !skidding;
        if (gathersJump || windsUp)
            for (int i = 0; i < 2; ++i) spawnChargeParticle(prechargeparticle, 1, 1, gathersJump ? object() : myhorn);
        co_await wait(tick);
    }
}

}  // namespace game
