#include "game/match/modes/enemy_base.h"

namespace game {

REGISTER_COMPONENT(enemyscript);
REGISTER_COMPONENT(scoutscript);

void enemyscript::onFrame() {
    if (const float speedx = std::exchange(newspeedx, 0.f); speedx != 0) rb->setVelocity({speedx, rb->velocity().y});
    rb->addImpulse({0, std::exchange(newspeedy, 0.f)});
}

void enemyscript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) target = contact.object;
}

void enemyscript::setstate(EnemyState news) {
    mystate = news;
    if (news != EnemyState::Held) return;
    newspeedx = newspeedy = 0;
    rb->setVelocity({0, rb->velocity().y});
}

void enemyscript::setFacing(int newface) {
    if (newface != getfacing()) object()->mirror();
}

void scoutscript::onTriggerBegin(const Contact& contact) {
    if (contact.object->layer() == Layer::Player) myplist.push_back(contact.object);
}

void scoutscript::onFrame() {
    std::erase(myplist, nullptr);
    const EnemyState state = myparent->GetState();
    if (state == EnemyState::Held) return;
    if (myplist.empty()) {
        if (state == EnemyState::Alert) myparent->setstate(EnemyState::TargetLost);
        return;
    }
    myparent->setstate(EnemyState::Alert);
    myparent->acquireTarget(std::ranges::min(
        myplist, {}, [&](const Ref<Object>& fighter) { return distance(fighter->position(), position()); }));
}

}  // namespace game
