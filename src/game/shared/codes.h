#pragma once

// The game's integer codes. Their values are fixed: content files write them as numbers.

#include <string_view>

#include "engine/core/layer.h"

namespace game {

/// The number behind a code, for indexing and for content.
template <class Enum>
constexpr int code(Enum value) {
    return static_cast<int>(value);
}

/// A slot is a seat: an input player, a panel and a spawn point.
inline constexpr int slotCount = 8;
inline constexpr int noSlot = -1;
inline constexpr int noTeam = -1;
/// In Boss Mode the boss has this team and everybody else team 0.
inline constexpr int bossTeam = 7;
/// Colour numbers 1 to 8 are the players' skins; this one is the dark look of a boss.
inline constexpr int darkColorNumber = 9;
inline constexpr int noItem = -1;

enum class Creature { None = -1, Dragon, Unicorn, NineTails, Phoenix, Arachne, Manticore };
inline constexpr int creatureCount = 6;

/// A player value packs a seat's choice as creature x 10 + colour index.
inline constexpr int emptySlotValue = -1;
constexpr int playerValue(Creature creature, int colorIndex) { return code(creature) * 10 + colorIndex; }
/// An empty slot reads as a Dragon of colour number 0.
constexpr Creature creatureOf(int value) { return static_cast<Creature>(value / 10); }
constexpr int colorNumberOf(int value) { return value % 10 + 1; }

enum class ControlType { Human, Display, Computer, Baby, Scripted };

enum class FighterState { Idle, Walk, Jump, Fall, Attack, Hurt, Stunned, Ability, Dead = 100 };

/// The values of "animstate". Each state has the pose of its own number; the rest are the controllers'.
enum class Pose {
    Idle,
    Walk,
    Jump,
    Fall,
    Attack,
    Hurt,
    Stunned,
    Ability,
    DeadParts = 10,  ///< what tails and manes are told in place of `Dead`
    Crouch = 21,     ///< the Unicorn charging a jump, Arachne throwing a web
    Skid = 22,
    Glide = 31,
    StingDown = 41,
    CrackedEgg = 71,
    Dead = 100,
};
constexpr Pose poseOf(FighterState state) { return static_cast<Pose>(state); }

/// The values of the wings' "animstate": spread out, or beating in a jump or a flap.
enum class WingPose { Glide, Flap };

enum class GameMode {
    ScriptedScene = -11,
    Runner = -10,
    Deathmatch = 0,
    Score,
    EggHunt,
    CaptureTheFrog,
    Boss,  ///< also the fights against the dark creatures
    RainbowRace,
    BiggestOne,
    Babysitting,
    MergedPair,
    Vuzezozevavi,
    FirstCoop = 100,  ///< the co-op fights lie above this
    Hydra = 103,
};

/// Levels 1 to 12 are the six stages, each large and small.
namespace Level {
inline constexpr int rainbowRace = 20;
inline constexpr int biggestOne = 21;
inline constexpr int cows = 22;
inline constexpr int hydra = 103;
}  // namespace Level

/// Squash and stretch.
enum class Bounce { Rest = -1, Wide, Tall, WideThenTall, TallThenWide, EndlessWide, EndlessTall };

enum class ComicWord { Boom = -1, Hit, Bounce, Poop, Gulp = 5 };

enum class BoundsCorner { Center = 0, BottomRight = 3, BottomLeft = 5 };

/// As in content/physics.yaml.
namespace Layer {
inline constexpr engine::LayerId Default{0};
inline constexpr engine::LayerId Ground{8};
inline constexpr engine::LayerId Player{9};
inline constexpr engine::LayerId Enemy{10};
inline constexpr engine::LayerId Hitbox{11};
inline constexpr engine::LayerId Hazard{13};
inline constexpr engine::LayerId EnemyProjectile{15};
inline constexpr engine::LayerId Passed{18};  ///< asteroids fly through it
inline constexpr engine::LayerId Collectible{20};
inline constexpr engine::LayerId Prop{22};
inline constexpr engine::LayerId Landing{26};
inline constexpr engine::LayerId Hurtable{27};
inline constexpr engine::LayerId Sensor{28};
}  // namespace Layer

namespace Tag {
inline constexpr std::string_view enemy = "Enemy";
inline constexpr std::string_view poop = "poop";
inline constexpr std::string_view cow = "cow";
inline constexpr std::string_view breakable = "breakableObj";
inline constexpr std::string_view specialEnvironment = "specialEnvObj";
inline constexpr std::string_view prison = "prison";
inline constexpr std::string_view ignore = "ignore";
inline constexpr std::string_view scary = "scary";
inline constexpr std::string_view secondaryPlatform = "secondaryPlatform";
}  // namespace Tag

}  // namespace game
