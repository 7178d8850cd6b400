#pragma once
// What a spawned sky object is. The spacing test keeps each object apart from others of its own
// kind, so every kind before `Bonus` has a list in the pool, in the pool's order; bonuses may
// overlap anything, and an object of no kind is never held back.
enum class SkyKind {
    Cloud,       // white cloud
    BlackCloud,  // storm cloud
    Bird,
    Plain,          // airplane
    HotAirBalloon,  // hot-air balloon or blimp
    Satelite,
    Asteroid,
    Alien,
    BlackHole,
    Bonus,  // coin, fuel or repair
    None,
};

inline constexpr int kPooledSkyKinds = static_cast<int>(SkyKind::Bonus);
// A kind added after `Bonus` would silently have no list: new kinds go before it.
static_assert(static_cast<int>(SkyKind::Bonus) + 1 == static_cast<int>(SkyKind::None),
              "add new sky kinds before Bonus, each with its list in GP_SpawnedObjectsPool");
