#pragma once

#include "game/shared/prelude.h"

namespace game {

class AIscoutzone;

/// The match director: sets a match up, keeps its lives, scores and clock, and hands the outcome to the results.
/// Each group below has a source file of its own.
class GMscript final : public Component {
public:
    /// Empty in a scene without a match.
    static Ref<GMscript>& mainInstance() { return appState<Ref<GMscript>>(); }
    /// The colour of a slot's skin.
    static Color getColor(int slot);
    /// Counts up for the whole run of the app, so that later things can be drawn above earlier ones.
    static int getNextSequentialNum();

    // Lookups: director.cpp

    void describe(Fields& fields) override;
    void onCreate() override;
    bool getmatchon() const { return matchon; }
    int getnumplayer() const { return numofplayers; }
    Ref<Object> getPlayer(int slot) const { return listofplayers[slot]; }
    const PerSlot<Ref<Object>>& getPlayersList() const { return listofplayers; }
    /// The living fighters of other teams.
    List<Ref<Object>> getEnemyPlayers(int selfTeamNum) const;
    bool getIsAI(int slot) const { return playerIsAI[slot]; }
    const List<Ref<AIscoutzone>>& getAIscoutzones() const { return AIscoutzonesList; }
    Ref<Object> gettransfmin() const { return transfmin; }
    Ref<Object> gettransfmax() const { return transfmax; }
    Vec2 getmiddle() const;
    Ref<camerascript> getcamscript() const { return theCam; }
    void shakeScreen(float shakestrength);

    // Templates that fighters take from the director.
    Template getpufx() const { return pufx; }
    Template getdmgstar() const { return pre_dmgstar; }
    Template getBoostFX() const { return pre_boostFX; }
    Template getWhamFX() const { return pre_whamFX; }
    Template getOnFireFX() const { return preonfirefx; }
    Template getfxicon(int fxnum) const { return fxIconsList[fxnum]; }
    Template getshielditem() const { return shielditem; }
    Template getwingsitem() const { return wingsItem; }
    const List<Template>& getitemlist() const { return itemlist; }
    const List<Image>& getitemsprites() const { return itemspritelist; }

    GameMode thegamemode = GameMode::Deathmatch;
    bool matchon = false;  ///< from the start word to the end of the match
    int numofplayers = 0;
    PerSlot<Ref<Object>> listofplayers{};
    PerSlot<int> teams{};
    PerSlot<int> playerlives{};
    PerSlot<int> playerscore{};
    PerSlot<bool> playerIsAI{};

    // Set-up and spawning: director_setup.cpp

    void onFirstFrame() override;
    void spawnPlayer(int slot, Vec2 position);

    // The running match: director_loop.cpp

    void onFrame() override;
    /// With a duration, in real seconds, the scale then returns to 1.
    void changeTimeScale(float scale, float duration);
    Ref<Object> babyEmote(Ref<Object> over, int emoteType);
    /// Only every second request shows a word. A clear colour picks a random one.
    void spawnOnomatopeia(Vec2 position, ComicWord kind, Color color);

    // Scores and titles: director_scoring.cpp

    int getScore(int slot) const { return playerscore[slot]; }
    void modScore(int slot, int amount);
    void takeDamage(int slot, int attackerSlot);
    void addVictimCount(int slot);
    void addStrategistCount(int slot);
    void addDestroyerCount(int slot);

    // Deaths and the end: director_deaths.cpp, director_end.cpp

    void death(Ref<Object> fighter, int slot);
    Routine matchenddelay();

private:
    Ref<camerascript> theCam;
    Ref<Object> transfmin;
    Ref<Object> transfmax;
    List<Ref<AIscoutzone>> AIscoutzonesList;

    Template pufx;
    Template pre_dmgstar;
    Template pre_boostFX;
    Template pre_whamFX;
    Template preonfirefx;
    Template shielditem;
    Template wingsItem;
    List<Template> fxIconsList;
    List<Template> itemlist;
    List<Image> itemspritelist;
};

}  // namespace game
