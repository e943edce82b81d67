// What the players' buttons and sticks do on character select, and where their cursors go.

#include "game/shared/match_settings.h"
#include "game/versus_ui/select/character_select.h"
#include "game/versus_ui/select/cursor.h"

namespace game {
namespace {

constexpr Action confirmButton = Action::Jump;
constexpr Action backButton = Action::Ability;
constexpr int boxesPerRow = 4;
constexpr int teamCount = 8;

// Subtracting the two tests gives -1, 0 or 1: an axis at 0.6 gives 1 - 0 = 1, one at -0.6 gives 0
// - 1 = -1, and anything from -0.1 to 0.1 gives 0.
int directionOf(float axis) {
    constexpr float deadZone = 0.1f;
    return (axis > deadZone) - (axis < -deadZone);
}

int teamStepOf(const InputPlayer& input) {
    if (input.pressed(Action::L) || input.pressed(Action::L2)) return -1;
    return input.pressed(Action::R) || input.pressed(Action::R2) ? 1 : 0;
}

}  // namespace

void pselectScript::onFrame() {
    if (!menuactive) return;
    for (int player = 0; player < slotCount; ++player) {
        const InputPlayer& input = inputPlayer(player);
        // The team buttons act on the box that the player pointed at when its turn began.
        const int pos = pCursorsPosList[player];
        if (input.pressed(confirmButton)) confirm(player);
        // Read again because confirm() can lead to startButton(). If the menu has closed by then,
        // neither this player's stick nor the players after it act any more in this frame.
        if (!menuactive) return;
        readStick(player);
        if (input.pressed(backButton) && !isDarkBox(player)) goBack(player);
        if (const int step = teamStepOf(input); step != 0) changeTeam(pos, step);
    }

    // Short cuts to a crowd.
    if (!isReady(boxesPerRow) && keyPressed("D")) fillWithComputers(boxesPerRow - 1, boxesPerRow - 1);
    if (!isReady(boxesPerRow) && keyPressed("C")) fillWithComputers(boxesPerRow, slotCount - 1);

    if (inputPlayer(0).pressed(Action::Start) && !settings().midmatch && settings().allowoptionsmenu) {
        rememberActivePlayers(true);
        stopSelecting();
        backtomenumanager(Exit::Options);
    }
}

// Confirm

void pselectScript::confirm(int player) {
    const int box = pCursorsPosList[player];
    if (box == startButtonPos) return startButton();
    if (isDarkBox(box) || isDarkBox(player)) return;
    if (box != player) return confirmComputer(player, box);

    // In the player's own box the first press joins as a human. Later presses first try
    // takeBoxBack(), which acts as well as answers: a press that sends a visitor home does not
    // also ready the box, and that takes one press more.
    if (!selectactive[box]) {
        asource->playOnce(sfxmenuOK);
        settings().playerisAI[box] = false;
        activateSelection(box);
    } else if (!takeBoxBack(player) && !isReady(box)) {
        readyup(box, true);
    }
}

/// A box's owner comes before any computer or cursor in it. Says whether there was one.
bool pselectScript::takeBoxBack(int player) {
    bool& isComputer = settings().playerisAI[player];
    bool wasTaken = false;
    for (int other = 0; other < slotCount; ++other) {
        if (other == player || pCursorsPosList[other] != player) continue;
        logDebug("pressing button but somebody is setting up AI");
        pSelectingAI[other] = false;
        resetCursor(other);
        wasTaken = true;
    }
    if (!wasTaken && isComputer && isReady(player)) {
        logDebug("was confirmed as AI, but want to take back contorl");
        wasTaken = true;
    }
    if (!wasTaken) return false;

    choosingAIdiff[player] = false;
    // The flag is cleared in either case, but readiness is withdrawn only from a computer. A human
    // who was already ready and merely had a visitor's cursor in the box stays ready.
    if (std::exchange(isComputer, false) && isReady(player)) readyup(player, false);
    adjustPlayerName(player);
    return true;
}

/// Three presses make a computer player: one joins the box, one fixes the creature and one the level.
void pselectScript::confirmComputer(int player, int box) {
    // Say player 0 points at the closed box 2. This press sets pSelectingAI[0] and playerisAI[2],
    // the second sets choosingAIdiff[2], and the third clears pSelectingAI[0] and
    // choosingAIdiff[2] and readies the box. An open box that no branch fits, such as one where a
    // human is choosing, ignores the press.
    if (!selectactive[box]) {
        asource->playOnce(sfxmenuOK);
        pSelectingAI[player] = settings().playerisAI[box] = true;
        activateSelection(box);
    } else if (isReady(box) && settings().playerisAI[box]) {
        readyup(box, false);
        pSelectingAI[player] = true;
    } else if (pSelectingAI[player] && !choosingAIdiff[box]) {
        asource->playOnce(sfxmenuOK);
        choosingAIdiff[box] = true;
        start(&pselectScript::sizingRect, box);
    } else if (pSelectingAI[player]) {
        choosingAIdiff[box] = pSelectingAI[player] = false;
        settings().playerisAI[box] = true;
        readyup(box, true);
    }
}

void pselectScript::fillWithComputers(int firstBox, int lastBox) {
    for (int box = firstBox; box <= lastBox; ++box) {
        for (int player = 0; player < slotCount; ++player) {
            // Both whoever was setting up this box, and a computer that this box's owner leaves half done.
            if (!pSelectingAI[player] || (player != box && pCursorsPosList[player] != box)) continue;
            // For a visitor in this box that is the box itself. For the box's own player it is the
            // box where their cursor stands: if player 4 is setting up box 6 when box 4 is filled,
            // box 6 is closed.
            deactivateSelection(pCursorsPosList[player]);
        }
        settings().playerisAI[box] = true;
        activateSelection(box);
        readyup(box, true);
    }
}

// Stick, back and teams

void pselectScript::readStick(int player) {
    const int across = directionOf(inputPlayer(player).horizontal());
    const int down = directionOf(inputPlayer(player).vertical());
    // A diagonal is taken as two steps, sideways first. The lock is read for each of them, so once
    // blockselection() has set it the second is dropped.
    for (const auto& [x, y] : {std::pair{across, 0}, std::pair{0, down}}) {
        if (selecting[player] || (x == 0 && y == 0)) continue;
        if (pCursors[player] && !pSelectingAI[player]) {
            moveCursor(player, x, y);
        } else {
            editBox(pCursorsPosList[player], x, y);
            // The lock paces a held stick to one change in 0.2 s, and it is started even when
            // editBox() refused the change.
            start(&pselectScript::blockselection, player);
        }
    }
}

void pselectScript::editBox(int box, int across, int down) {
    if (!isChoosing(box) || (across != 0 && cantSwitchCharacter)) return;
    asource->playOnce(sfxmenumove);
    if (choosingAIdiff[box]) {
        // One of the two is 0 here. Right gives 1, and up, where down is -1, gives 0 - (-1) = 1 as
        // well; left and down give -1.
        settings().changeAIdiff(box, across - down);
        adjustPlayerName(box);
    } else if (across != 0) {
        changeDisplayedPlayer(box, across);
    } else {
        changeDisplayedColor(box, down);
        checkUniqueColor(box, down);
    }
}

// The outcomes exclude each other, in this order: player 0, not yet ready, starts cancelingCo(); a
// ready player is unreadied; otherwise the box under the cursor is closed. In the middle of a
// match just the second can happen, since the others need canLeave. A player setting up a computer
// is kept out of the second, so Back closes the computer's box and leaves their own as it was.
void pselectScript::goBack(int player) {
    const int box = pCursorsPosList[player];
    const bool canLeave = !settings().midmatch;
    if (selectactive[player]) clearTeamError();

    if (player == 0 && !isReady(player) && canLeave && !canceling) {
        start(&pselectScript::cancelingCo, player);
    } else if (isReady(player) && !pSelectingAI[player]) {
        settings().playerisAI[player] = false;
        adjustPlayerName(player);
        readyup(player, false);
    } else if (canLeave && selectactive[box]) {
        settings().playerslist[box] = emptySlotValue;
        asource->playOnce(sfxmenucancel);
        deactivateSelection(box);
        checkStartButton();
        checkForCPUmsg();
    }
}

void pselectScript::changeTeam(int box, int step) {
    MatchSettings& rules = settings();
    if (box == startButtonPos || currentmode >= GameMode::FirstCoop || isDarkBox(darkBox)) return;
    if (rules.teamson && isChoosing(box) && !rules.midmatch) asource->playOnce(sfxmenumove);

    int& team = rules.Teams[box];
    if (currentmode != GameMode::Boss) {
        // teamCount is added first because % keeps the sign in C++: from team 0 a step of -1 gives
        // (0 - 1 + 8) % 8 = 7, and from 7 a step of 1 gives 0.
        team = (team + step + teamCount) % teamCount;
    } else if (team == 0 || team == bossTeam) {
        team = bossTeam - team;
    }
    adjustTeamIcon(box);
    checkStartButton();
}

// Cursors

Vec2 pselectScript::cursorPosition(int pos) const {
    return (pos == startButtonPos ? rdyStartButton : pselectboxes[pos])->position();
}

void pselectScript::spawnCursor(int player) {
    if (settings().playerisAI[player]) return;
    const Ref<cursorScript> cursor = spawn<cursorScript>(preCursor, cursorPosition(player), 0.f, pselectHUD);
    cursor->setColor(colorOf(player));
    cursor->setPlayer(player);
    pCursors[player] = cursor->object();
}

void pselectScript::removeCursor(int player) {
    // The position goes home together with the cursor, so that the searches by position no longer
    // find this player in another's box.
    destroy(std::exchange(pCursors[player], nullptr));
    pCursorsPosList[player] = player;
}

/// The boxes lie in two rows, with the start button above them. Sideways, the first row runs on into the second.
void pselectScript::moveCursor(int player, int across, int down) {
    const int from = pCursorsPosList[player];
    int to = from;
    if (from == startButtonPos) {
        if (down >= 0) to = player;
    } else if (across != 0) {
        // From box 3 a step right gives 4, the first of the second row. At either end the clamp
        // leaves the position as it is, and then nothing is sent.
        to = std::clamp(from + across, 0, slotCount - 1);
    } else if (from < boxesPerRow) {
        to = down > 0 ? from + boxesPerRow : startButtonPos;
    } else if (down < 0) {
        to = from - boxesPerRow;
    }
    if (to != from) sendCursorTo(player, to);
}

void pselectScript::resetCursor(int player) { sendCursorTo(player, player); }

void pselectScript::sendCursorTo(int player, int pos) {
    // Written before the glide starts, because moveCursorCo() reads its goal here. The position
    // thus changes at once and the picture follows, so a button pressed during the glide acts on
    // the new box.
    pCursorsPosList[player] = pos;
    start(&pselectScript::blockselection, player);
    start(&pselectScript::moveCursorCo, player);
    checkForCPUmsg();
}

Routine pselectScript::moveCursorCo(int player) {
    asource->playOnce(sfxmenumove);
    const Ref<Object> cursor = pCursors[player];
    // The goal is looked up anew in each pass, so a glide bends towards a later move. The weight
    // grows from 0.1 to about 0.95 in some 18 ticks, which leaves next to nothing of the way. A
    // cursor that is removed meanwhile ends the loop.
    for (float weight = 0.1f; weight < 1 && cursor; weight += 0.05f) {
        cursor->setPosition(lerp(cursor->position(), cursorPosition(pCursorsPosList[player]), weight));
        co_await wait(tick);
    }
}

Routine pselectScript::blockselection(int player) {
    selecting[player] = true;
    co_await wait(0.2f);
    selecting[player] = false;
}

}  // namespace game
