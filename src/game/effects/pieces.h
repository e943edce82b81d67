#pragma once

#include "game/shared/prelude.h"

namespace game {

/// Shatters its sprite into a grid of flying pieces. Each draws the whole sprite, cut to its cell by a mask.
class blowIntoPiecesScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    /// The object itself stays as it is.
    void blowUp(Vec2 collisionPoint);

private:
    Ref<Object> spawnPiece(Vec2 where, Vec2 collisionPoint) const;

    Template preBlowPiece;
    Ref<Sprite> mySprite;
    Image objSprite;
    Vec2 colliderSize{1, 1};  ///< of a cell: a little smaller than a piece, so that no seams show
    Vec2 finalScale{1, 1};
};

/// One wedge of an exploding body: the whole picture, seen through a wedge-shaped mask.
class deadBossPieceScript final : public Component {
public:
    void describe(Fields& fields) override;

    /// `theangle` counts the wedges from 0. The cut is centred on that creature's body.
    void setPiece(int theangle, Image newsprite, Creature ctype);
    void setPiece(int theangle, Image newsprite, Vec2 theScale);

private:
    void show(int theangle, Image newsprite);

    Ref<SpriteMask> mymask;
    Ref<Sprite> mysprite;
    Ref<CircleCollider> mycollider;
    int maxAngles = 6;
};

/// Tosses a bone, star or wedge up and to one side, spinning. Set it up before its first frame.
class scr_bonepiece final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;

    /// +1 is right, -1 left and 0 either.
    void setcustomxdir(int newdir) { speedx = newdir; }
    void setValues(float newflyforce, float newTorque);

private:
    float flyforce = 0;    ///< the impulse is a quarter to a half of this
    float baseTorque = 0;  ///< 0 means 50
    bool dontDestroyAuto = false;
    int speedx = 0;
};

}  // namespace game
