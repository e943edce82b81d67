#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The logo, which is revealed and explodes once in each run of the app, and the parade of creatures that bursts
/// out of it whenever the main menu opens.
class titleScreenScript final : public Component {
public:
    void describe(Fields& fields) override;

    void StartAnimation() { start(&titleScreenScript::titleAnimation); }
    void skipFirstIntroSeq();
    /// The logo as it is after the explosion. The burst keeps its colour, which after a skip is black.
    void setClassicLogo();
    void showCharacters() { restart(&titleScreenScript::charactersAnimation); }

private:
    /// One of the parade.
    struct Figure {
        void describe(Fields& fields);

        Ref<Sprite> sprite;
        PerSlot<Image> skins{};
        Vec2 target{0, 0};  ///< in the world
        float facing = 1;
    };
    /// Something on its way out of the logo.
    struct Flight {
        Ref<Object> object;
        Vec2 position;
        Vec2 scale;
    };

    Routine titleAnimation();
    Routine rainbowSparks();
    Routine partySparks();
    void explodeLogo();
    Routine brighten(Ref<Sprite> sprite);
    Routine boomSizeCo();
    Routine charactersAnimation();
    void launchFigures(List<Flight>& flights);
    void launchBits(List<Flight>& flights);

    Sound sfxrainbow;
    Sound sfxexplode;
    Ref<Object> titlemask1;  ///< hides the rainbow
    Ref<Object> titlemask2;  ///< hides the lettering
    Ref<Object> rainbowSparkSpot;
    Ref<Object> partySparkSpot;
    Template preSpark;
    Template prePartySpark;
    Ref<Sprite> SR_boom;
    Ref<Sprite> SR_explosion;
    Ref<Sprite> titleBG;
    List<Image> titleBackgrounds;
    List<Figure> characters;
    Template preStarSpriteObj;

    List<Ref<Object>> explosionBitsArray;
    RoutineHandle boomTintCo;
};

}  // namespace game
