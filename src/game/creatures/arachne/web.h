#pragma once

#include "game/shared/messages.h"
#include "game/shared/prelude.h"

namespace game {

class spiderCTRL;

/// One of Arachne's threads: it runs along its up axis to its head. Arachne lengthens a swing web herself. An ice
/// thread grows on its own, branches twice into a snowflake, and soon after it stops it freezes whoever touches it.
class setIceWebScript final : public Component, public Hurtable {
public:
    void describe(Fields& fields) override;
    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override { destroy(myAttachObj); }
    void onTriggerBegin(const Contact& contact) override;
    void hurt(const Hit& hit) override;

    void setmyspider(Ref<spiderCTRL> spider);
    Ref<Object> gethead() const { return myhead; }
    /// Its y scale.
    float getLength() const { return scale().y; }
    void setLength(float yScale);
    /// Its head has caught hold of something.
    void latchon();

    // A swing web.

    Ref<FixedJoint> getjoint() const { return get<FixedJoint>(); }
    /// Turns it end for end and pins it there, to ride on whatever its head caught.
    void hangFrom(Vec2 attachpoint);

    // An ice thread.

    /// Starts it growing the way the stick points.
    void setDirection(int horizontal, int vertical);
    void setmaxscaleFactor(float factor) { maxscalefactor *= factor; }
    void stopGrowth();

private:
    bool isMainThread() const { return isIce && sequentialwebnum == 1; }
    float fullLength() const { return 2 * maxscalefactor; }
    void setAttachObj();
    void reachedMaxHeight();
    void spawnSubThreads();
    void stopmainweb();
    void freeze();
    void spawnsparks();
    Routine growiceweb(Vec2 growdir);
    Routine freezeDelay();

    bool isIce = false;
    Ref<Object> myhead;
    Template mysparks;
    Template presubweb;
    float myHP = 5;

    float maxscalefactor = 1;
    int sequentialwebnum = 1;  ///< 1 is the main thread, 2 its branches, 3 theirs
    bool growing = false;
    Ref<spiderCTRL> myspider;
    Ref<setIceWebScript> mainiceweb;
    List<Ref<setIceWebScript>> mysubthreads;
    Ref<Object> myAttachObj;
};

/// The far end of a thread, which catches hold of ground.
class webHeadScript final : public Component {
public:
    void describe(Fields& fields) override;
    void onFirstFrame() override;
    void onTriggerBegin(const Contact& contact) override;

    void setweb();
    /// Its web is being removed, so it catches nothing more.
    void setdying() { dying = true; }
    Ref<Object> getAttachObj() const { return attachObj; }
    bool getstartingoff() const { return startingoff; }

private:
    Routine startingdelay();
    Routine latchCheck();

    Ref<setIceWebScript> myweb;
    LayerMask layerMask;

    Ref<Object> attachObj;
    bool startingoff = false;  ///< it has flown long enough for a zone to catch it
    bool isset = false;
    bool dying = false;
};

/// A zone that catches webs where there is no ground: as they enter it or, with `isout`, as they leave it.
class webSurfaceInScript final : public Component {
public:
    void describe(Fields& fields) override { fields.optional("isout", isout); }
    void onTriggerBegin(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

private:
    bool isout = false;
};

}  // namespace game
