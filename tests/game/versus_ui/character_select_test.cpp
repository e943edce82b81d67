/*
 * Plays the character select screen through simulated sticks, buttons and keys, then reads the
 * outcome from the match settings, the SelectChoices state, the texts and the figures in the
 * boxes. A test calls open or openWith first, since the helpers look up objects that exist only
 * with the menu scene. Player n owns box n, counted from 0. One confirm joins, the next makes the
 * player ready and hands over a cursor, with which computers are set up in free boxes and the
 * start button is reached. Later steps in a test rely on where the cursor was left.
 */
#include "game/versus_ui/select/character_select.h"

#include "engine/input/bindings.h"
#include "engine/input/controls.h"
#include "engine/ui/font.h"
#include "game/creatures/dragon/fireball.h"
#include "game/player/fighter.h"
#include "game/player/hitbox.h"
#include "game/shared/match_settings.h"
#include "game/versus_ui/select/cursor.h"
#include "game/versus_ui/select/demonstration.h"
#include "game/versus_ui/text_effects.h"
#include "support/world_test.h"

namespace game {
namespace {

// Stick directions, where up is negative y. World positions in these tests have y growing upwards
// instead.
constexpr Vec2 left{-1, 0}, right{1, 0}, up{0, -1}, down{0, 1};

class CharacterSelect : public WorldTest {
public:
    /// From the app's start, by way of the main menu's first row.
    void open() {
        world->openScene("MainMenu");
        for (int tries = 0; tries < 60 && !isOpen(); ++tries) {
            run(0.5f);
            confirm(0);
        }
        ASSERT_TRUE(isOpen());
        // Outlasts the half second after opening in which the screen ignores input; without it a
        // test's first confirm would be lost.
        run(0.6f);
    }
    /// With other rules than the main menu's.
    void openWith(const std::function<void(MatchSettings&)>& change) {
        open();
        change(settings());
        // Makes the open screen take up the changed rules. Tests press buttons right after this,
        // without another wait.
        screen()->startSelecting();
    }

    static Ref<pselectScript> screen() { return find<pselectScript>(); }
    // Needs the menu scene to be loaded, because the result of screen() is used unchecked.
    static bool isOpen() { return screen()->object()->findChild("hud")->isActive(); }
    static bool isReady(int box) { return appState<SelectChoices>().readylist[box]; }
    static int valueOf(int box) { return appState<SelectChoices>().selectedplayers[box]; }
    static int figures() { return findAll<playerscript>().count(); }

    // Holds the button for the given time, one tick unless told otherwise. The extra step after
    // letting go lets the release be noticed, so that the next press counts as a new one.
    void press(int player, Action button, float seconds = tick) {
        service<Controls>().setButton(player, button, true);
        run(seconds);
        service<Controls>().setButton(player, button, false);
        step();
    }
    void confirm(int player, int times = 1) {
        while (times-- > 0) press(player, Action::Jump);
    }
    // The stick is out for a single step, so each push moves the selection once, and the pause
    // separates it from the next push.
    void push(int player, Vec2 direction, int times = 1) {
        while (times-- > 0) {
            service<Controls>().setStick(player, direction);
            step();
            service<Controls>().setStick(player, {0, 0});
            run(0.22f);
        }
    }
    // Works for player 0 while its cursor is in the first row or already on the start button. From
    // the second row, up would only reach the first row and the confirm would land on a box.
    void pressStart() {
        push(0, up);
        confirm(0);
    }
    static Ref<Object> seat(int box) {
        return screen()->object()->findChild("hud")->findChild(fmt::format("seat{}", box));
    }
    /// The box under a player's cursor once it has come to rest, or 8 for the start button.
    static int cursorBox() {
        const Vec2 at = find<cursorScript>()->position();
        const auto isNear = [&](const Ref<Object>& place) { return glm::distance(at, place->position()) < 0.05f; };
        for (int box = 0; box < slotCount; ++box)
            if (isNear(seat(box)->findChild("box"))) return box;
        // The result is -1 while the cursor is still gliding between two places.
        return isNear(screen()->object()->findChild("hud")->findChild("start")) ? slotCount : -1;
    }
    void pressKey(std::string_view name) {
        service<Controls>().setKey(*keyNamed(name), true);
        step();
        service<Controls>().setKey(*keyNamed(name), false);
        step();
    }
};

using Words = std::vector<std::string>;

/// What the hint bar at the foot of the screen says, entry by entry.
Words shown() {
    Words words;
    for (const Ref<Text>& text :
         CharacterSelect::screen()->object()->findChild("hud")->findChild("hints")->getAllInChildren<Text>())
        words.push_back(text->text);
    return words;
}

TEST_F(CharacterSelect, TheHintBarSaysWhatEachKeyDoesForWhoeverActedLast) {
    open();
    EXPECT_EQ(shown(), (Words{"P1: join (Space)", "C, D: add computers"}));
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Creature (arrows)", "Color", "Ready (Space)", "Back, hold to leave (Backspace)"}));
    confirm(1);
    EXPECT_EQ(shown(), (Words{"Creature (T F G H)", "Color", "Ready (A)", "Back (S)"}));
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Cursor, up: START (arrows)", "3x on a free box: computer (Space)",
                              "Not ready (Backspace)", "C, D: add computers"}));
    // Box 1 belongs to player 2, so two steps are needed to reach a free box.
    push(0, right, 2);
    confirm(0);
    EXPECT_EQ(shown(),
              (Words{"Its creature (arrows)", "Its color", "Next: its level (Space)", "Take it out (Backspace)"}));
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Its level (arrows)", "Done (Space)", "Take it out (Backspace)"}));
    confirm(0);
    // Readies player 2, the last one still choosing, before the cursor goes to the start button.
    confirm(1);
    push(0, up);
    EXPECT_EQ(shown(), (Words{"Start the match (Space)", "Down: back to the boxes", "Not ready (Backspace)"}));
    // Player 4 has not joined, yet moving its stick turns the bar to it. Its entries name no keys,
    // unlike those of players 1 and 2.
    push(3, left);
    EXPECT_EQ(shown(), (Words{"P4: join", "C, D: add computers"}));
    confirm(3);
    EXPECT_EQ(shown(), (Words{"Creature", "Color", "Ready", "Back"}));
}

TEST_F(CharacterSelect, APersonSetsUpAComputerAndStartsAMatch) {
    open();
    confirm(0);
    // One step left of the Dragon, the first creature, goes round to the Manticore, the last.
    push(0, left);
    confirm(0);
    pressStart();
    EXPECT_TRUE(isOpen()) << "one player is not enough";

    // The failed start left the cursor on the start button; down brings it back to box 0, and
    // right to box 1.
    push(0, down);
    push(0, right);
    EXPECT_TRUE(isTextOnScreen("SET CPU"));
    confirm(0);
    EXPECT_TRUE(isTextOnScreen("C.P.U. - LVL 4"));
    push(0, right, 3);
    confirm(0);
    // Up raises the level, and three steps from 4 end on 1, so the levels go round past the
    // highest.
    push(0, up, 3);
    EXPECT_TRUE(isTextOnScreen("C.P.U. - LVL 1"));
    confirm(0);
    pressStart();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(figures(), 0);
    // The tens digit is the creature and the units digit the colour: 50 is the Manticore in colour
    // 0, and 31 is three creatures to the right of the Dragon in colour 1. Empty boxes hold -1.
    EXPECT_EQ(settings().playerslist, (PerSlot<int>{50, 31, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(settings().playerisAI[1]);
    run(1);
    EXPECT_EQ(sceneName(), "MainMenu") << "the same press must not choose a stage too";
    // This second press picks the stage, after which the match has 8 seconds to begin.
    confirm(0);
    EXPECT_TRUE(runUntil([] { return isTextOnScreen("SURGE!"); }, 8));
}

TEST_F(CharacterSelect, TheCursorCrossesTwoRowsAndTheStartButton) {
    open();
    confirm(0, 2);
    ASSERT_EQ(cursorBox(), 0);
    // Sideways the first row runs on into the second; up from the first row is the start button.
    const auto route = arrayOf<std::pair<Vec2, int>>(
        {{left, 0},  {right, 1}, {right, 2}, {right, 3}, {right, 4}, {right, 5}, {right, 6}, {right, 7},
         {right, 7}, {down, 7},  {up, 3},    {up, 8},    {up, 8},    {down, 0},  {down, 4},  {left, 3},
         {up, 8},    {left, 0},  {down, 4},  {up, 0},    {up, 8},    {right, 0}});
    int leg = 0;
    for (const auto& [direction, box] : route) {
        push(0, direction);
        // Together with the pause in push this gives the cursor time to come to rest, without
        // which cursorBox would return -1.
        run(0.2f);
        EXPECT_EQ(cursorBox(), box) << "leg " << leg++;
    }
}

TEST_F(CharacterSelect, InputWaitsHalfASecondAndCreaturesGoRound) {
    open();
    // Start leads away from the screen and Ability back to it, which begins the half second anew,
    // so the confirm that follows at once is dropped.
    press(0, Action::Start);
    run(1);
    press(0, Action::Ability);
    confirm(1);
    EXPECT_EQ(figures(), 0) << "the screen has only just opened again";
    run(0.5f);
    confirm(1);
    ASSERT_EQ(valueOf(1), playerValue(Creature::Dragon, 1));
    push(1, left);
    EXPECT_EQ(valueOf(1), playerValue(Creature::Manticore, 1));
    push(1, right);
    EXPECT_EQ(valueOf(1), playerValue(Creature::Dragon, 1));
}

TEST_F(CharacterSelect, TeamButtonsStepTeamsOrPickTheBossSide) {
    open();
    confirm(2);
    // Box 2 begins on team 2, so R steps it up to 3 and two presses of L2 take it down to 1.
    press(2, Action::R);
    EXPECT_EQ(settings().Teams[2], 3);
    EXPECT_FALSE(seat(2)->findChild("box")->findChild("teamIcon")->isActive()) << "teams are off";
    press(2, Action::L2, tick);
    press(2, Action::L2, tick);
    EXPECT_EQ(settings().Teams[2], 1);

    settings().gamemode = GameMode::Boss;
    settings().teamson = true;
    // Player 2 is put on team 5 beforehand to show that R, which added one to its team above,
    // leaves the number alone in this mode.
    settings().Teams = {0, 0, 5, 0, 0, 0, 0, 0};
    screen()->startSelecting();
    press(0, Action::R);
    EXPECT_EQ(settings().Teams[0], bossTeam);
    press(0, Action::L);
    EXPECT_EQ(settings().Teams[0], 0);
    press(2, Action::R);
    EXPECT_EQ(settings().Teams[2], 5) << "only the boss side and the others";
    EXPECT_TRUE(seat(2)->findChild("box")->findChild("teamIcon")->isActive());
}

TEST_F(CharacterSelect, KeysFillTheScreenWithReadyComputers) {
    open();
    confirm(0);
    pressKey("C");
    // The key fills the second row only; box 3 is free as well but stays empty.
    for (int box = 4; box < slotCount; ++box) {
        EXPECT_TRUE(isReady(box)) << box;
        EXPECT_TRUE(settings().playerisAI[box]) << box;
    }
    EXPECT_FALSE(isReady(3));
    confirm(0);
    pressStart();
    EXPECT_FALSE(isOpen());
    // A box nobody has changed holds the first creature in the colour of its own number, hence 4
    // to 7 for the computers.
    EXPECT_EQ(settings().playerslist, (PerSlot<int>{0, -1, -1, -1, 4, 5, 6, 7}));
}

TEST_F(CharacterSelect, NoTwoBoxesShareAColour) {
    open();
    confirm(0);
    // Moves player 0 from colour 0 to colour 1, the one that player 1 would otherwise start with.
    push(0, down);
    confirm(1);
    EXPECT_EQ(valueOf(1), 2) << "its own blue was taken";
    push(1, up);
    EXPECT_EQ(valueOf(1), 0) << "stepping down passes over blue";

    for (int player = 2; player < slotCount; ++player) confirm(player);
    // All eight boxes are taken by now, so this step has to pass over the colours that the others
    // hold.
    push(3, down);
    std::set<int> colors;
    // The creature is stripped from the value, so that two different creatures in one colour would
    // count as a clash.
    for (int box = 0; box < slotCount; ++box) colors.insert(colorNumberOf(valueOf(box)));
    EXPECT_EQ(colors.size(), 8u);
    EXPECT_EQ(figures(), 8);
}

TEST_F(CharacterSelect, AnOwnerTakesItsBoxBackFromAComputer) {
    open();
    confirm(0, 2);
    push(0, right);
    // The first press adds the computer, the second goes on from creature to level, and the third
    // makes it ready.
    confirm(0, 3);
    ASSERT_TRUE(isReady(1));
    confirm(1);
    EXPECT_FALSE(isReady(1));
    EXPECT_FALSE(settings().playerisAI[1]);

    // The cursor is home again, and is also set free when an owner throws out a half-made computer.
    run(0.3f);
    // Home is box 0, so two steps reach box 2. The single confirm leaves the computer there at the
    // choice of its creature, not yet ready.
    push(0, right, 2);
    confirm(0);
    EXPECT_EQ(figures(), 3);
    press(2, Action::Ability);
    // The cursor goes on from box 2 to box 3. Were it still tied to the computer that was thrown
    // out, box 3 would stay empty.
    push(0, right);
    confirm(0);
    EXPECT_TRUE(settings().playerisAI[3]);
}

TEST_F(CharacterSelect, OneTeamCannotStart) {
    openWith([](MatchSettings& rules) { rules.teamson = true; });
    confirm(0, 2);
    confirm(1);
    // Player 1 begins on team 1, and L takes it down to team 0, where player 0 is.
    press(1, Action::L);
    confirm(1);
    pressStart();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(isTextOnScreen("!!!Everyone is on the same team!!!"));

    // Down from team 0 goes round to team 7. A player who is ready can still change teams, and
    // player 0's cursor still rests on the start button, so one confirm starts the match.
    press(1, Action::L2);
    EXPECT_EQ(settings().Teams[1], 7);
    confirm(0);
    EXPECT_FALSE(isOpen());
}

TEST_F(CharacterSelect, BetweenRoundsOnlyPeopleReadyAgainAndNobodyLeaves) {
    open();
    confirm(0, 2);
    push(0, right);
    confirm(0, 3);
    pressStart();

    settings().midmatch = true;
    world->openScene("MainMenu");
    ASSERT_TRUE(runUntil(isOpen, 3));
    run(0.6f);
    // The computer in box 1 stays ready from the round before, while the person has to confirm
    // again.
    EXPECT_FALSE(isReady(0));
    EXPECT_TRUE(isReady(1));
    // Longer than the 0.8 seconds that leave the screen in OnlyALongHoldCancels, yet between
    // rounds both figures stay.
    press(0, Action::Ability, 1);
    EXPECT_EQ(figures(), 2);
    confirm(0);
    pressStart();
    EXPECT_FALSE(isOpen());
}

TEST_F(CharacterSelect, OnlyALongHoldCancels) {
    open();
    confirm(0);
    confirm(1, 2);
    // The time needed to leave lies between this hold and the next one of 0.8 seconds. Leaving
    // also undoes player 1's readiness and removes the cursor.
    press(0, Action::Ability, 0.5f);
    EXPECT_TRUE(isOpen());
    press(0, Action::Ability, 0.8f);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(isReady(1));
    EXPECT_FALSE(find<cursorScript>());
}

TEST_F(CharacterSelect, TheDarkCreatureCannotBeChangedAndHasItsOwnStage) {
    openWith([](MatchSettings& rules) {
        rules.gamemode = GameMode::Boss;
        rules.coopmode = true;
        rules.AIbossChallengeType = Creature::Phoenix;
    });
    EXPECT_TRUE(isTextOnScreen("Dark Phoenix"));
    const Ref<playerscript> dark = findAll<playerscript>()[0];
    EXPECT_EQ(dark->playernumber, 7);
    // The sign of the horizontal scale is ignored, since only the size matters here.
    EXPECT_FLOAT_EQ(std::abs(dark->scale().x), 4 * 1.75f) << "the dark creature stands out";
    // Player 7 owns the box of the dark creature and tries to join and then to back out; the 32
    // expected below shows that neither had an effect.
    confirm(7);
    press(7, Action::Ability);
    confirm(2, 2);
    push(2, up);
    confirm(2);
    // The dark creature, 32, already wears colour 2, so player 2 gets colour 3 instead of its own.
    EXPECT_EQ(settings().playerslist, (PerSlot<int>{-1, -1, 3, -1, -1, -1, -1, 32}));
    // No stage is chosen in between: the start alone leads to the scene.
    EXPECT_TRUE(runUntil([] { return sceneName() != "MainMenu"; }, 3));
    EXPECT_EQ(sceneName(), "Scene2");
}

TEST_F(CharacterSelect, TheRaceIsForUnicorns) {
    openWith([](MatchSettings& rules) { rules.gamemode = GameMode::RainbowRace; });
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Color (arrows)", "Ready (Space)", "Back, hold to leave (Backspace)"}));
    // Only the push down may count, from colour 0 to colour 1; the creature remains a Unicorn.
    push(0, right);
    push(0, down);
    EXPECT_EQ(valueOf(0), playerValue(Creature::Unicorn, 1));

    // A computer too: across changes nothing, so the hints offer the stick up and down alone.
    confirm(0);
    push(0, right, 2);
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Its color (arrows)", "Next: its level (Space)", "Take it out (Backspace)"}));
    confirm(0);
    EXPECT_EQ(shown(), (Words{"Its level (arrows)", "Done (Space)", "Take it out (Backspace)"}));
    push(0, right);
    EXPECT_TRUE(isTextOnScreen("C.P.U. - LVL 4"));
    push(0, up);
    EXPECT_TRUE(isTextOnScreen("C.P.U. - LVL 5"));
}

TEST_F(CharacterSelect, EveryTipComesOnceBeforeAnyRepeats) {
    open();
    std::set<std::string> tips;
    for (int shown = 0; shown < 18; ++shown) {
        // The first look comes after 3 seconds and the others 6 apart, so that each catches the
        // next tip. A text seen twice would leave the set short of 18.
        run(shown == 0 ? 3 : 6);
        tips.insert(screen()->getInChildren<TextSlideInScript>()->get<Text>()->text);
    }
    EXPECT_EQ(tips.size(), 18u);
}

TEST_F(CharacterSelect, TipsComeASecondAfterEveryOpeningAndOnlyInModesThatHaveThem) {
    // Inactive objects are searched too, because the box is hidden until its tip comes and would
    // not be found otherwise.
    const auto tipBox = [] { return screen()->getInChildren<TextSlideInScript>(Search::IncludeInactive)->parent(); };
    const auto heading = [] { return screen()->object()->findChild("hud")->findChild("tipHeading"); };
    const auto tip = [] {
        return screen()->getInChildren<TextSlideInScript>(Search::IncludeInactive)->get<Text>()->text;
    };

    // Opened in a mode that has no tips after a visit in Deathmatch, it goes on with Deathmatch's tips.
    openWith([](MatchSettings& rules) { rules.gamemode = GameMode::MergedPair; });
    EXPECT_TRUE(heading()->isActive());
    EXPECT_FALSE(tipBox()->isActive());
    run(1);
    EXPECT_TRUE(tipBox()->isActive());
    EXPECT_FALSE(tip().empty());

    // Opened in such a mode before any other, it shows no panel.
    restart();
    // Does without open, which would first show the screen under the main menu's rules and so
    // leave tips to go on with.
    world->openScene("MainMenu");
    step();
    settings().gamemode = GameMode::MergedPair;
    screen()->startSelecting();
    // Well past the one second after which a tip would have come.
    run(2);
    EXPECT_FALSE(heading()->isActive());
    EXPECT_FALSE(tipBox()->isActive());
}

TEST_F(CharacterSelect, ADragonShowsOneMoveAfterAnotherAndMeetsAGreyShotWithItsTornado) {
    open();
    confirm(0);
    const Ref<Object> box = screen()->object()->findChild("hud")->findChild("seat0")->findChild("box");
    // A move counts as lit when its picture is not white. The names are joined, so two lit at once
    // would give a text such as "jumpattack" and fail the comparison below.
    const auto lit = [&] {
        std::string moves;
        for (const char* move : {"jump", "attack", "ability"})
            if (box->findChild(move)->get<Picture>()->color != Color::white) moves += move;
        return moves;
    };
    const auto leftovers = [] {
        return std::ranges::count_if(findAll<PPROJscript>(), [](const Ref<PPROJscript>& hitbox) {
            // True for player 0, the dragon in the box, and for attackerOffset, the number its
            // grey attacker shoots under.
            return hitbox->getPlayer() % Demonstration::attackerOffset == 0;
        });
    };
    const Ref<playerscript> dragon = findAll<playerscript>()[0];

    // What is lit, and for how many seconds, over one cycle and into the next.
    std::vector<std::pair<std::string, float>> spans;
    bool shot = false;
    while (spans.size() < 8) {
        if (const std::string now = lit(); spans.empty() || spans.back().first != now) {
            spans.emplace_back(now, 0);
            if (spans.size() == 8) {
                // The eighth span is the first of the next cycle, so nothing from the last one may
                // be left when it begins.
                EXPECT_EQ(leftovers(), 0) << "the cycle ends with a clean box";
            }
        }
        // Each pass of the loop stands for one tick, so a span's length is its number of frames
        // times the tick.
        spans.back().second += tick;
        for (const Ref<PPROJscript>& hitbox : findAll<PPROJscript>()) {
            if (shot || hitbox->getPlayer() != Demonstration::attackerOffset) continue;
            shot = true;
            // The sixth span is the ability: spans[0] is the wait before the first jump, and
            // spans[5] matches expected[4].
            EXPECT_EQ(spans.size(), 6u) << "shot during the ability";
            EXPECT_EQ(hitbox->getTeam(), Demonstration::attackerOffset);
            EXPECT_EQ(hitbox->getColor(), (Color{0.5f, 0.5f, 0.5f}));
            EXPECT_NEAR(hitbox->position().x, dragon->position().x - 4.5f, 1);
        }
        // Ends the loop if the lights stop changing. With 6 spans seen, the current one may last
        // up to 60 - 12 = 48 seconds.
        ASSERT_LT(spans.size() * 2 + spans.back().second, 60) << "lit: " << lit();
        step();
    }
    EXPECT_TRUE(shot);
    const std::vector<std::pair<std::string, float>> expected{{"jump", 2.2f}, {"", 1},           {"attack", 7.73f},
                                                              {"", 1},        {"ability", 3.5f}, {"", 2.02f}};
    for (int span = 0; span < 6; ++span) {
        // Shifted by one because spans[0] began before the test was watching and has no fixed
        // length.
        EXPECT_EQ(spans[span + 1].first, expected[span].first) << span;
        EXPECT_NEAR(spans[span + 1].second, expected[span].second, 0.03f) << span;
    }
    EXPECT_EQ(spans[7].first, "jump");
}

TEST_F(CharacterSelect, AnotherCreatureStartsItsOwnCycleAndTheOldOnesShotsGo) {
    open();
    confirm(0);
    ASSERT_TRUE(runUntil(
        [] {
            return std::ranges::any_of(findAll<PPROJscript>(), [](const Ref<PPROJscript>& hitbox) {
                return hitbox->getPlayer() == Demonstration::attackerOffset;
            });
        },
        20));
    push(0, right);
    ASSERT_EQ(creatureOf(valueOf(0)), Creature::Unicorn);
    EXPECT_EQ(figures(), 1);
    EXPECT_TRUE(findAll<s_fireball>().empty()) << "its bursts may linger a moment";
    const Ref<Picture> jump =
        screen()->object()->findChild("hud")->findChild("seat0")->findChild("box")->findChild("jump")->get<Picture>();
    // The push has taken only a moment, so the new cycle is still in its opening wait and nothing
    // has lit up yet.
    EXPECT_EQ(jump->color, Color::white);
    run(1);
    EXPECT_NE(jump->color, Color::white);
}

TEST_F(CharacterSelect, TheNameOfAUnicornIsSweptByItsRayAndThatOfAManticoreBubbles) {
    open();
    confirm(0);
    const Ref<Object> name =
        screen()->object()->findChild("hud")->findChild("seat0")->findChild("box")->findChild("creature");
    // Unlike push it does not wait afterwards, so the effect can be watched from its first frame.
    // The callers wait themselves before turning again.
    const auto turn = [&](Vec2 direction) {
        service<Controls>().setStick(0, direction);
        step();
        service<Controls>().setStick(0, {0, 0});
    };

    turn(right);
    ASSERT_EQ(creatureOf(valueOf(0)), Creature::Unicorn);
    ASSERT_EQ(name->children().count(), 1);
    const Ref<Object> ray = name->children()[0];
    std::vector<float> angles;
    // The reference turns empty once the ray is destroyed, which ends the loop.
    while (ray) {
        angles.push_back(ray->angle());
        step();
    }
    ASSERT_EQ(angles.size(), 60u);
    EXPECT_NEAR(angles.front(), 360 - 110, 0.01f);
    // One degree per frame: 60 readings hold 59 steps, from -110 to -51, which are 250 and 309 as
    // angles from 0 to 360.
    EXPECT_NEAR(angles.back(), 360 - 51, 0.01f);

    run(0.3f);
    turn(left);
    run(0.3f);
    turn(left);  // past the Dragon
    run(0.3f);
    ASSERT_EQ(creatureOf(valueOf(0)), Creature::Manticore);
    std::vector<Ref<Object>> bubbles;
    std::vector<float> places;
    for (int frame = 0; frame < 60; ++frame) {
        for (const Ref<Object>& bubble : name->children()) {
            // Bubbles live for several frames, so those already noted are skipped and each place
            // is recorded once, at first sight.
            if (std::ranges::find(bubbles, bubble) != bubbles.end()) continue;
            bubbles.push_back(bubble);
            places.push_back(std::round(bubble->localPosition().x));
        }
        step();
    }
    // The exact order is compared, so the places have to come out the same on every run.
    EXPECT_EQ(places, (std::vector<float>{-5, 3, 17, -28, 12, -16, -21, 25, 2, -6}));
}

TEST_F(CharacterSelect, FiguresShowTheirMovesAndStayAliveInTheirBoxes) {
    open();
    std::set<const Sprite*> menu;
    // Taken before anyone joins, so that any sprite missing from this set must come from a figure
    // or its moves.
    for (const Ref<Sprite>& sprite : findAll<Sprite>()) menu.insert(&*sprite);
    for (int player = 0; player < creatureCount; ++player) {
        confirm(player);
        // Player n goes n creatures to the right of the Dragon, so that each creature is on show
        // in a box of its own.
        push(player, right, player);
    }
    std::set<std::pair<int, FighterState>> seen;
    for (int frame = 0; frame < 80 * 50; ++frame) {
        step();
        // What the figures and their moves give off, down to the last spark, is drawn inside the boxes.
        for (const Ref<Sprite>& sprite : findAll<Sprite>()) {
            if (!menu.contains(&*sprite)) {
                ASSERT_EQ(sprite->masking, Masking::Inside) << sprite->object()->name() << " in " << frame;
            }
        }
        for (const Ref<playerscript>& figure : findAll<playerscript>()) {
            const int box = figure->playernumber;
            // Four columns 12 apart in two rows: box 5 is in column 1 of the second row, at (-6,
            // -5.9).
            const Vec2 middle{-18 + 12 * (box % 4), box < 4 ? 3.6f : -5.9f};
            ASSERT_TRUE(Bounds::around(middle, {5.75f, 4.5f}).contains(figure->position())) << box << " in " << frame;
            ASSERT_FALSE(figure->isDead()) << box;
            // A set is enough, since it only matters that each figure jumped and attacked at least
            // once during the run.
            seen.emplace(box, figure->mystate);
        }
    }
    for (int box = 0; box < creatureCount; ++box) {
        EXPECT_TRUE(seen.contains({box, FighterState::Jump})) << box;
        EXPECT_TRUE(seen.contains({box, FighterState::Attack})) << box;
    }
}

}  // namespace
}  // namespace game
