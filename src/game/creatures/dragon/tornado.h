#pragma once

#include "game/shared/prelude.h"

namespace game {

/// The root of a tornado, which swells to twice its size and blows over after a while.
class tornadoParentScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

private:
    Routine sizeup();

    bool raceTornado = false;  ///< a stage's hazard, which stays
};

/// A sprite that whirls inside a tornado.
class tornadoScript final : public Component {
public:
    void onFirstFrame() override;

private:
    Routine torrot();
};

/// Swells its object to scale 4 and removes it some seconds later.
class fireTornadoScript final : public Component {
public:
    void onFirstFrame() override;

private:
    Routine tornadoSize();
};

}  // namespace game
