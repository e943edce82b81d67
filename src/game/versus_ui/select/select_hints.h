#pragma once

#include "game/shared/prelude.h"

namespace game {

class pselectScript;

/// The bar at the foot of character select: what each button does for the player who acted last, in the keys of
/// that player's half of the keyboard.
class SelectHints final : public Component {
public:
    void describe(Fields& fields) override;
    void onFrame() override;

private:
    struct Hint {
        Image icon;  ///< none for a key of its own
        std::string words;
        std::string_view key;  ///< added in brackets, where the player has keys
    };
    /// The keys of the players who share the keyboard.
    struct Keys {
        std::string_view confirm, back, stick, teams;
    };

    std::vector<Hint> hintsFor(int player) const;
    void show(const std::vector<Hint>& hints);

    Ref<pselectScript> select;
    List<Ref<Object>> entries;  ///< each with a picture, and a text in its first child
    Image buttonA;
    Image buttonB;
    Image stickAcross;
    Image stickUpright;
    Image shoulders;

    int player = 0;
};

}  // namespace game
