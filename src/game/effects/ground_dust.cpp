/*
 * Throws up a small fan of grains where a moving body meets the component's box. splashSand
 * decides whether a contact deserves dust, asks checkColl for the point on the rim, and launches
 * the grains from there. checkColl in turn casts lines along the enabled sides through crossing,
 * which accepts only hits on the object in question. Without a point no grains appear.
 */
#include "game/effects/ground_dust.h"

#include "game/creatures/arachne/web.h"
#include "game/player/items/explosion.h"

namespace game {

REGISTER_COMPONENT(groundDustFXScript);

namespace {
constexpr float particleSpeed = 2;
constexpr int nbofParticles = 4;
/// The rim is searched this far out, where the box itself is not in the way.
constexpr float collchkOffset = 0.5f;

std::optional<Vec2> crossing(Vec2 from, Vec2 to, Ref<Object> wanted) {
    // The cast returns whatever shares the object's layer, so other objects are passed over until
    // the wanted one turns up.
    for (const CastHit& hit : lineCastAll(from, to, wanted->layer()))
        if (hit.object == wanted) return hit.point;
    return std::nullopt;
}

/// An attack stirs up dust even while it stands still, unless it is one that lies there for seconds.
bool keepsStirring(const Object& other, Vec2 velocity) {
    constexpr float leastSpeed = 0.4f;
    if (other.has<itemExplosionScript>() || other.has<setIceWebScript>()) return false;
    return other.layer() == Layer::Hitbox || std::abs(velocity.x) > leastSpeed || std::abs(velocity.y) > leastSpeed;
}
}  // namespace

void groundDustFXScript::describe(Fields& fields) {
    fields.required("preparticle", preparticle);
    OPTIONAL_FIELDS(fields, chktop, chkright, chkleft, chkbot);
}

void groundDustFXScript::splashSand(const Contact& contact, bool firstcol) {
    if (!contact.body || contact.object->layer() == Layer::Sensor) return;
    const Vec2 velocity = contact.body->velocity();
    // The first contact raises dust however slow the body is; later ones must pass keepsStirring.
    if (!firstcol && !keepsStirring(*contact.object, velocity)) return;
    const std::optional<Vec2> point = checkColl(contact.object);
    if (!point) return logDebug("exception : collision point not found");

    // The grains fly back towards where the body was a tenth of a second ago.
    const float behind = contact.object->position().x - velocity.x / 10 - point->x;
    const float additionalParticles = firstcol ? 10 : 0;
    // Four grains fly in either case, with ranks -2 to 1. On a later contact the falloff is 1/4,
    // so rank -2 gets a base speed of 1 against 2 for rank 0; on the first it is 1/14 and the
    // speeds are nearly even.
    const float falloff = 1 / (additionalParticles + nbofParticles);
    for (int index = -nbofParticles / 2; index < nbofParticles / 2; ++index) {
        const auto rank = static_cast<float>(index);
        // The vertical part is at least 3 - 0.8 = 2.2, so every grain starts upwards.
        const Vec2 heading{behind + sign(behind) * 0.4f * rank + randomFloat(-3, 3),
                           3 + std::abs(behind) * 0.25f + 0.4f * rank};
        const float speed = particleSpeed * (1 - falloff * std::abs(rank)) + std::abs(velocity.x) / 10;
        const Ref<Body> grain = spawn<Body>(preparticle, *point);
        grain->setVelocity(normalized(heading) * speed * randomFloat(1, 3));
        // Grains last 1.5 seconds after a first contact and 0.5 after later ones.
        grain->destroyObjectAfter(additionalParticles * 0.1f + 0.5f);
    }
}

std::optional<Vec2> groundDustFXScript::checkColl(Ref<Object> theobj) const {
    struct Side {
        bool isSearched;
        Vec2 from, to, outward;
    };
    // The object must carry a collider, as its bounds are read without a check.
    const auto [low, high] = get<Collider>()->bounds();
    const Vec2 where = theobj->position();
    const std::array<Side, 4> sides{{
        {chktop && where.y > low.y, {low.x, high.y}, high, {0, collchkOffset}},
        {chkright && where.x > low.x, {high.x, low.y}, high, {collchkOffset, 0}},
        {chkleft && where.x < high.x, low, {low.x, high.y}, {-collchkOffset, 0}},
        {chkbot && where.y < high.y, low, {high.x, low.y}, {0, -collchkOffset}},
    }};
    // Sides are tried in the order top, right, left, bottom, and the first crossing wins. Each
    // line lies 0.5 outside the box and the hit is moved back by the same amount: with the top at
    // y 2, a hit at (3, 2.5) is returned as (3, 2).
    for (const Side& side : sides)
        if (side.isSearched)
            if (const auto hit = crossing(side.from + side.outward, side.to + side.outward, theobj))
                return *hit - side.outward;
    return crossing({0, 0}, where + normalized(where) * 4.f, theobj);
}

}  // namespace game
