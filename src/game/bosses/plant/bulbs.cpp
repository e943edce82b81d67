#include "game/bosses/plant/bulbs.h"

#include "game/match/camera.h"
#include "game/player/fighter.h"

namespace game {

REGISTER_COMPONENT(bulbenemyscript);
REGISTER_COMPONENT(proj_sapscript);
REGISTER_COMPONENT(sappuddleScript);
REGISTER_COMPONENT(proj_sporescript);
REGISTER_COMPONENT(acidballScript);
REGISTER_COMPONENT(healSapDropperScript);

namespace {

/// Growth of each axis, a frame.
constexpr float swellStep = 0.02f;
/// A sap ball or a spore that has found nothing by then is gone.
constexpr float shotSeconds = 3;
/// Struggles that a fighter stuck in sap needs; one also goes by itself every half second.
constexpr int sapWiggles = 20;
constexpr float dripSeconds = 0.1f;
constexpr float dropSeconds = 3;

/// Stops and sticks a living fighter until it wiggles free. One already stunned without a drag stays as it is.
void stickInSap(Ref<Object> other, Template splash) {
    const Ref<playerscript> fighter = other->get<playerscript>();
    if (!fighter || fighter->isDead()) return;
    fighter->stopvelocity();
    fighter->SetStun(true, false, {}, 0, 0, sapWiggles);
    if (splash) spawn(splash, fighter->position(), 0);
}

/// Spores and acid leave from bulbs that stand on ledges, so only solid ground and walls stop them.
bool stopsAShot(const Object& other) { return other.layer() == Layer::Ground && !other.has<OneWayPlatform>(); }

}  // namespace

// The bulb

void bulbenemyscript::describe(Fields& fields) {
    fields.optional("isSap", isSap);
    fields.required("myproj", myproj);
    OPTIONAL_FIELDS(fields, scalemax, maxfireCD);
}

void bulbenemyscript::onFirstFrame() {
    pick.mycam = find<camerascript>();
    theScale = scale();
    scaling = theScale.x;
    // One that is full grown from the start only fires.
    if (scaling >= scalemax) {
        mystate = State::Firing;
        fireCD = maxfireCD;
    }
}

void bulbenemyscript::onPhysicsStep() {
    if (mystate == State::Growing) {
        theScale += Vec2{swellStep, swellStep};
        setScale(theScale);
        scaling = theScale.x;
        if (scaling >= scalemax) {
            mystate = State::Firing;
            fireCD = maxfireCD;
        }
        return;
    }
    if (fireCD-- > 1) return;
    fireCD = maxfireCD;
    // With nobody followed now or before, there is nothing to aim at, and no shot.
    if (const Ref<Object> target = pick.choose()) fire(target);
}

void bulbenemyscript::fire(Ref<Object> target) {
    newproj = spawn(myproj, position(), 0);
    if (isSap) {
        newproj->send(&LobbedShot::determinedist, target);
    } else {
        newproj->send(&AimedShot::StartSpeed, target);
    }
}

// The sap ball and its puddle

void proj_sapscript::describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, myspeed, rising);
    fields.required("presappuddle", presappuddle);
    fields.optional("presplash", presplash);
}

void proj_sapscript::onFirstFrame() {
    rb = get<Body>();
    destroyObjectAfter(shotSeconds);
}

void proj_sapscript::determinedist(Ref<Object> targ) {
    targx = targ->position().x;
    targy = targ->position().y;
    aimed = true;
}

void proj_sapscript::onPhysicsStep() {
    if (!aimed) return;
    if (rising > 0) --rising;
    dest = {targx, targy + static_cast<float>(rising)};
    headFor(*rb, position(), dest, myspeed);
}

void proj_sapscript::onTriggerBegin(const Contact& contact) {
    if (object()->isBeingRemoved()) return;
    if (contact.object->layer() == Layer::Ground) {
        // It rises through a ledge that can be jumped through, such as the one its bulb stands on, and lands on
        // one on the way down.
        const bool rising = rb && rb->velocity().y > 0;
        if (contact.object->has<OneWayPlatform>() && (rising || position().y < contact.object->position().y)) return;
        spawn(presappuddle, position(), 0);
        destroyObject();
    } else if (contact.object->layer() == Layer::Player) {
        stickInSap(contact.object, presplash);
        destroyObject();
    }
}

void sappuddleScript::describe(Fields& fields) { fields.optional("presplash", presplash); }

void sappuddleScript::onTriggerBegin(const Contact& contact) {
    if (object()->isBeingRemoved() || contact.object->layer() != Layer::Player) return;
    stickInSap(contact.object, presplash);
    destroyObject();
}

// The straight shots: the spore and the acid ball

void StraightShot::describe(Fields& fields) { fields.optional("myspeed", myspeed); }

// One that lived on would fly for ever, and an acid ball drip for ever.
void StraightShot::onFirstFrame() { destroyObjectAfter(shotSeconds); }

void StraightShot::onTriggerBegin(const Contact& contact) {
    if (stopsAShot(*contact.object)) destroyObject();
}

void StraightShot::StartSpeed(Ref<Object> newtarg) {
    get<Body>()->setVelocity(normalized(newtarg->position() - position()) * myspeed);
}

void acidballScript::describe(Fields& fields) {
    StraightShot::describe(fields);
    fields.optional("rotspeed", rotspeed);
    REQUIRED_FIELDS(fields, mysprite, mydrip);
}

void acidballScript::onFirstFrame() {
    rb = get<Body>();
    start(&acidballScript::startDripping);
    StraightShot::onFirstFrame();
}

void acidballScript::onPhysicsStep() {
    if (!rb) return;
    mysprite->rotate(rb->velocity().x < 0 ? rotspeed : -rotspeed);
}

Routine acidballScript::startDripping() {
    while (true) {
        spawn(mydrip, position(), 0);
        co_await wait(dripSeconds);
    }
}

// The dropper

void healSapDropperScript::describe(Fields& fields) { fields.required("mydrop", mydrop); }

void healSapDropperScript::onFirstFrame() {
    droppoint = position();
    start(&healSapDropperScript::dropadrop);
}

Routine healSapDropperScript::dropadrop() {
    while (true) {
        spawn(mydrop, droppoint, 0);
        co_await wait(dropSeconds);
    }
}

}  // namespace game
