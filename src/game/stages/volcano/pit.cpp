#include "game/player/fighter.h"
#include "game/stages/hazard_helpers.h"
#include "game/stages/volcano/ball.h"

namespace game {

/// The volcano's mouth: a whirling ring of flames that throws fighters out and erupts balls of fire and ice.
class lavaicepitScript final : public Component {
public:
    void describe(Fields& fields) override {
        REQUIRED_FIELDS(fields, brandlist, prelavaspark);
        OPTIONAL_FIELDS(fields, fireball, iceball, myradius, pushforce, smallLevel, dontErupt, worldMapDemo);
        fields.check(!erupts() || (fireball && iceball), "a pit that erupts needs fireball and iceball");
    }

    void onFirstFrame() override {
        for (int i = 0; i < brandCount; ++i) {
            brandlist[i]->color = brandColor(i);
            if (!worldMapDemo) brandlist[i]->setScale({8, 6});
        }
        if (erupts()) start(&lavaicepitScript::eruption);
        start(&lavaicepitScript::rotatepit);
        start(&lavaicepitScript::sparksspawn);
    }

    void onTriggerStay(const Contact& contact) override {
        const auto fighter = fighterOf(contact);
        if (!fighter || cantpropel) return;
        fighter->stopvelocity();
        fighter->Setnewsy(pushforce);
        start(&lavaicepitScript::propeldelay);
    }

private:
    static constexpr int brandCount = 20;
    static constexpr float ringDepth = 3;
    static constexpr float ballDepth = 2.5f;

    bool erupts() const { return !dontErupt && !worldMapDemo; }

    /// From red through magenta to blue on the far side of the ring, and back.
    static Color brandColor(int brand) {
        const auto fromRed = static_cast<float>(std::min(brand, brandCount - brand));
        return {clamp01(2 - fromRed / 5), 0, clamp01(fromRed / 5), 1};
    }

    /// The ring is seen from above: brands lean outwards at its sides, and the nearer ones are drawn in front.
    void placeBrand(Sprite& brand, int place) const {
        const Vec2 offset = myradius * directionAt(360.f / brandCount * static_cast<float>(place));
        brand.setPosition(position() - Vec2{0, ringDepth} + offset);
        brand.order = static_cast<int>(std::nearbyint(-offset.y * 400)) - (worldMapDemo ? 200 : 0);
        brand.setAngle(static_cast<float>(4 * (5 - std::abs(place - 10))));
    }

    Routine rotatepit() {
        for (int turn = 0;; turn = (turn + 1) % brandCount) {
            for (int i = 0; i < brandCount; ++i) placeBrand(*brandlist[i], (i + turn) % brandCount);
            co_await wait(tick);
        }
    }

    Routine sparksspawn() {
        while (true) {
            const auto spark = spawn(prelavaspark, position() + Vec2{randomFloat(-2, 2), 0});
            if (worldMapDemo) spark->setParent(parent());
            spark->get<Body>()->addImpulse({randomFloat(-2, 2), worldMapDemo ? randomFloat(2, 5) : randomFloat(5, 15)});
            spark->destroyAfter(worldMapDemo ? 1 : 3);
            co_await wait(0.05f);
        }
    }

    Routine eruption() {
        co_await untilMatchIsOn();
        while (true) {
            co_await wait(10);
            // The limit is drawn anew for each ball, which makes long eruptions rare.
            for (int thrown = 0; thrown < randomInt(3, 10); ++thrown) {
                throwBall();
                co_await wait(0.15f);
            }
        }
    }

    void throwBall() {
        const auto ball =
            spawn<iceBallScript>(randomInt(0, 2) == 0 ? fireball : iceball, position() - Vec2{0, ballDepth}, 0.f);
        if (smallLevel) ball->setSmallLevel();
        get<SoundSource>()->play();
    }

    Routine propeldelay() {
        cantpropel = true;
        co_await wait(0.1f);
        cantpropel = false;
    }

    Array<Ref<Sprite>, brandCount> brandlist{};
    Template fireball;
    Template iceball;
    Template prelavaspark;
    float myradius = 1;
    float pushforce = 30;
    bool smallLevel = false;
    bool dontErupt = false;
    bool worldMapDemo = false;  ///< the miniature of the level menu
    bool cantpropel = false;
};

REGISTER_COMPONENT(lavaicepitScript);

}  // namespace game
