#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The runner's follows one hero with a lead, and only forward once the run is on.
enum class CameraMode { Runner = -10, Off = -1, FrameAll = 0, Race = 1 };

/// The match camera: keeps what it follows in view, closes in on an Ultra State or a boss, and shakes.
/// It thinks in a zoom value; the view's half height is 8 + zoom / 2.
class camerascript final : public Component {
public:
    static Ref<camerascript>& currentInstance() { return appState<Ref<camerascript>>(); }

    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// It frames at most twelve.
    void AddPlayer(Ref<Object> followed);
    void RemovePlayer(Ref<Object> followed);
    void setCameraMode(CameraMode mode) { cameraMode = mode; }
    void shakescreen(float shakestrength) {
        if (!levelEnded) start(&camerascript::shake, shakestrength);
    }
    void ulteffect(Ref<Object> ulter);
    void temporaryFocus(bool isit, Ref<Object> theFocus = {}, float zoom = 0);
    /// The runner's hero, whose first height the runner view measures its climbs from.
    void setHeroVariables(Ref<Object> newHeroTransform, Ref<Body> newHeroRB);

    /// How many it frames now, and which: the fighters, and whatever else asked to be framed.
    int Getnbplayers() const { return numberofplayers; }
    const Array<Ref<Object>, 12>& Getplayersarray() const { return playersarray; }

    /// Set when a runner level ends: no shake starts, and a running one stops.
    bool levelEnded = false;

private:
    void aim();
    /// False while there is no hero to follow.
    bool aimAtHero();
    Routine initialDelay();
    void tryNewCam();
    Routine newcampos(Vec2 target);
    Routine newcamsize(float size);
    Routine shake(float strength);
    Routine ulteffectco(Ref<Object> ulter);
    Routine closeIn(Ref<Object> ulter);

    CameraMode cameraMode = CameraMode::FrameAll;
    Ref<Camera> mycam;
    Array<Ref<Object>, 12> playersarray{};
    int numberofplayers = 0;

    Vec2 wanted{0, 0};
    Vec2 previous{0, 0};  ///< the centre of the last glide
    float newscale = 0;
    float prevscale = 1;
    bool doOneMove = false;  ///< glides even if nothing has changed

    Vec2 ogpos{0, 0};
    bool isFixed = false;
    bool pauseCam = false;
    bool cutsceneCam = false;
    Ref<Object> tempFocusObj;
    float restingSize = 0;  ///< where the last zoom was heading; a close-up returns to it
    Vec2 shakevalue{0, 0};

    // The runner view.
    float defaultScale = 0;  ///< the zoom value of a hero on the ground
    /// Units framed below the lowest fighter, so that it and the floor under it stay clear of the heads-up panels.
    float floorRoom = 0;
    bool startDelay = false;
    bool matchon = false;
    float ogY = 0;
    bool setOGY = false;
    Ref<Object> heroTransform;
    Ref<Body> heroRB;
};

}  // namespace game
