#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Keeps putting small and big boxes at the stage's free box points, once the match is on.
class PUspawnManagerScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

private:
    static constexpr int withoutBigBoxes = 1;

    enum class BoxSize { Small, Big };
    struct Slot {
        Ref<Object> box;
        bool isCooling = false;
    };

    List<Slot>& slotsOf(BoxSize size) { return size == BoxSize::Small ? boxlist : bustlist; }
    Routine waitformatchstart();
    Routine managespawn(BoxSize size);
    void createbox(BoxSize size, int slot);
    void launchStar(Ref<Object> box) const;
    Routine cdbox(BoxSize size, int slot);

    List<Ref<Object>> translist;   ///< 11 points, or 6 on a small stage
    List<Ref<Object>> translist2;  ///< for big boxes: 3, or 1
    Template prebox;
    Template prebust;
    float sdelay = 7;     ///< seconds between boxes; doubled for stars
    bool isStar = false;  ///< the boxes fall as shooting stars
    bool smallLevel = false;
    int specialSpawnType = 0;
    Ref<GMscript> theGM;

    List<Slot> boxlist;
    List<Slot> bustlist;
};

}  // namespace game
