#pragma once

#include "game/shared/prelude.h"

namespace game {

/// For a text that shows a whole number.
void addToNumber(Text& text, int amount);

/// One point on its way to a total. It counts itself there when it lands.
class crownScript final : public Component {
public:
    void settarget(Ref<Object> newtarget, Ref<Text> playertxt);
    /// Makes it sway, or lets the swing that has begun be the last.
    void setrot(bool therot);

private:
    Routine sliding(Vec2 targetpos, Ref<Text> targettxt);
    Routine rotcrown();

    bool canrotate = true;
};

/// A rocket that bursts into the emblem of a creature.
class fireworkScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override { start(&fireworkScript::fireworks); }

    void settarget(Vec2 newtarget, Creature newtype, Color newcolor);

private:
    Routine fireworks();
    Routine burst(Template dotMap);

    List<Template> predotMaps;  ///< by creature; a map's children mark where the sparks end
    Template fireworkSpark;
    Sound sfx_fireworkBoom;
    Vec2 targetDest{0, 0};
    Creature fireworktype = Creature::Dragon;
    Color sparksColor;
};

/// A star on the canvas that shoots off in any direction for half a second.
class scr_winstarScript final : public Component {
public:
    void describe(Fields& fields) override { fields.required("mysprite", mysprite); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    Ref<Picture> mysprite;
    Vec2 speed{0, 0};  ///< its parent's units a frame
};

}  // namespace game
