/*
 * Lets an object block the hitboxes of other teams. On its first frame a blocker copies its
 * player, team and colour from the hitbox data it belongs to, and contacts are judged against that
 * copy. The ray blocker only keeps a team for others to ask for.
 */
#include "game/player/blockers.h"

#include "game/effects/contact_reaction.h"
#include "game/player/hitbox.h"
#include "game/shared/messages.h"

namespace game {

REGISTER_COMPONENT(blockEProjScript);
REGISTER_COMPONENT(rayblockscript);

void blockEProjScript::describe(Fields& fields) { fields.optional("Reflect", Reflect); }

void blockEProjScript::onFirstFrame() {
    const Ref<PPROJscript> mypproj = getInParents<PPROJscript>();
    myplayer = mypproj->getPlayer();
    myteam = mypproj->getTeam();
    mycolor = mypproj->getColor();
    asource = get<SoundSource>();
    if (Reflect) addStingerStop(mypproj->hitsound);
}

/// A stinger has no body to send back, so a reflecting blocker stops it instead.
void blockEProjScript::addStingerStop(Sound hitsound) {
    // The new source is not kept in asource, so presound below falls back to the hit sound.
    if (!asource) object()->add<SoundSource>();
    const Ref<specialCollisionFXScript> reaction = object()->add<specialCollisionFXScript>();
    reaction->FXtype = specialCollisionFXScript::Reaction::StopStinger;
    reaction->collideablelayers = {Layer::Hitbox};
    reaction->presound = asource ? asource->clip : hitsound;
    reaction->setAsource();
}

// Enemy projectiles are destroyed whatever Reflect says. A hitbox without data or of the same team
// is ignored; one that can be neither reflected nor destroyed carries on after the sound.
void blockEProjScript::onTriggerBegin(const Contact& contact) {
    const Ref<Object> other = contact.object;
    if (other->layer() == Layer::EnemyProjectile) other->destroy();
    if (other->layer() != Layer::Hitbox) return;
    const Ref<PPROJscript> hitbox = other->get<PPROJscript>();
    if (!hitbox || hitbox->getTeam() == myteam) return;

    if (asource && !asource->isPlaying()) asource->play();
    const Ref<Body> body = other->get<Body>();
    if (Reflect && body && !hitbox->cantReflect) {
        // A velocity of (3, -1) becomes (-3, 1). The change of owner below also makes the team
        // check ignore this hitbox if it touches the blocker again.
        body->setVelocity(-body->velocity());
        hitbox->setPlayerbynum(myplayer, myteam, mycolor);
        other->send(&Reflectable::changePProjRotation);
    } else if (hitbox->destructible) {
        other->destroy();
    }
}

void rayblockscript::describe(Fields& fields) { fields.required("myproj", myproj); }

void rayblockscript::onFirstFrame() { myteam = myproj->getTeam(); }

}  // namespace game
