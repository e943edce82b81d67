#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The results screen: counts a round's points into the totals, presents the winner, and goes on to the next round,
/// to sudden death or back to the menu. Each group below has a source file of its own.
class winscreenScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onFrame() override;

    /// The defeated figures; those that have burst read as empty.
    const List<Ref<Object>>& getlistOfCorpses() const { return listOfCorpses; }

    // What the winners' figures burst the others with.
    Template predmgstars;
    Template prepiece;
    Template prebit;
    Template poopexplodefx;
    Sound sfxPlayerPow;
    Sound sfx_poop;

private:
    // The flow: results_screen.cpp

    /// What the first player's next press does.
    enum class Next { Nothing, DecideMatch, EndMatch, SuddenDeath, TeamPoints, RoundPoints };
    enum class Fade { In, NextRound, EndOfMatch, SuddenDeath };

    /// One of the four modes that are played in rounds, and not a challenge or a co-op fight.
    bool isVersus() const { return thegamemode <= GameMode::CaptureTheFrog; }
    void setUpLines();
    void offer(Next next);
    void determineWinner();
    Routine fadeout(Fade fadetype);
    void leave(Fade fadetype) const;

    Ref<Object> thetitle;
    Ref<Text> announceTxt;
    Ref<Picture> fadeoutimg;
    Ref<SoundSource> asource;
    Sound sfx_menuok;
    GameMode thegamemode = GameMode::Deathmatch;
    bool teamson = false;
    Next oktocontinue = Next::Nothing;

    // Counting the points: results_points.cpp

    Routine displayRoundScore();
    void changeAnnounceText();
    void determineHiLoPointsPlayers();
    Routine slidepoints(int slot);
    Routine displayTeamRoundScore();
    Routine slidepointsTeam(int slot);
    /// Moves `count` points from one number to another, a crown for each.
    Routine sendCrowns(int count, Ref<Text> from, Ref<Object> icon, Ref<Text> to);
    void popUp(Ref<Object> shown);
    /// The teams that have a player, in order.
    static List<int> activeteams();

    PerSlot<Ref<Object>> txtlist{};
    PerSlot<Ref<Text>> txtpointslist{};
    PerSlot<Ref<Text>> curscoretxtlist{};
    PerSlot<Ref<Object>> pointsiconlist{};
    PerSlot<Ref<Picture>> TeamIconlist{};
    PerSlot<Ref<Picture>> portraits{};
    PerSlot<Image> teamspriteslist{};
    PerSlot<Ref<Object>> teamtxtlist{};
    PerSlot<Ref<Text>> teamtxtpointslist{};
    PerSlot<Ref<Object>> teampointsiconlist{};
    Template precrown;
    Ref<Object> mycanvas;
    Sound sfx_menuwincount;
    int highestpointsplayer = noSlot;
    int lowestpointsplayer = noSlot;

    // Award titles: results_awards.cpp

    void showTitles(int slot);
    void hideTitles();

    PerSlot<Ref<Text>> playerTitleList{};

    // The winner's presentation: results_show.cpp

    /// `pnum` is a slot, with teams a team, or `noSlot`.
    Routine displaywinner(int pnum);
    Routine presentPlayer(int pnum);
    Routine presentTeam(int pnum);
    Routine rankTeamLines(int pnum);
    Routine moveLoserTeam(int team, int place);
    Routine moveToWinnerSpot(Ref<Object> line);
    void playJingle(int pnum);
    Routine winmusic(bool winning);
    Ref<Object> makeBanner();
    void showBanner(const std::string& words, const List<int>& letterColors = {}, Image symbol = {});
    Routine gotoSD();

    Ref<Object> winnerspot;
    Ref<Object> winbanPos;
    Template preUIrotatingletters;
    Ref<Object> winnerbanner;
    Sound victoryjingle;
    Sound failurejingle;

    // The figures that drop in: results_figures.cpp

    Routine dropLosers(List<int> slots);
    Routine dropWinner(int slot);
    Routine dropWinners(List<int> slots);
    Routine dropPictures();
    Ref<Object> spawnCharacter(bool iswinner, int slot, Vec2 position, bool isBaby);
    void makeWinner(playerscript& figure, int slot, bool isBaby);
    void makeDefeated(playerscript& figure);
    Routine checkBoxBorders();
    Routine destroyOutOfBounds(Ref<Object> figure);
    Routine spawnFireworks(Creature type, Color color);

    List<Template> creatureArray;
    Template playerwinner;
    List<Image> playersprites;  ///< by player value
    List<Image> poopSprites;
    Ref<Collider> boxcoll1;  ///< the walls that keep the defeated in one heap
    Ref<Collider> boxcoll2;
    Template prefirework;
    Ref<Object> fireworksSpawn;  ///< its scale is the size of the area
    List<Ref<Object>> listOfCorpses;
};

}  // namespace game
