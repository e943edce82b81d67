#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

/// The Manticore's bubble. It floats until something bursts it into a cloud.
class miasmaBubbleScript final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;
    void hurt(const Hit& hit) override;

    void setScaleFactor(float factor) { scaleFactor = factor; }
    void setNoMiasma(bool isit) { noMiasma = isit; }
    /// The cloud is drawn in this display figure's orders.
    void setDemoSO(Ref<playerscript> figure) { mypscript = figure; }
    /// The grown bubble is let go: from now on it wobbles and can be touched.
    void startBubbleAnim();
    void spawnMiasma();

private:
    bool burstsOn(Ref<Object> other) const;
    Routine maxlife();
    Routine bubblesize();

    Ref<Sprite> mysprite;
    Template premiasma;

    float hp = 5;
    float scaleFactor = 1;
    bool noMiasma = false;
    Ref<playerscript> mypscript;
};

/// The cloud of a burst bubble: it swells to a column, wobbles and thins away.
class miasmaCloudScript final : public Component {
public:
    void onFirstFrame() override;
    void setScaleFactor(float factor) { scaleFactor = factor; }

private:
    Routine sizeup();
    Routine bubblesize();

    float scaleFactor = 1;
};

}  // namespace game
