#pragma once

#include "engine/scene/Template.h"

namespace zelmo {

class Weapon;

namespace launcher {

/// A weapon, trigger and targeter for a leafy plant of stage 1 to 4 to copy. It lobs water, which soaks fire
/// creatures and feeds friends.
Template LeafyWeapon(int stage);

enum class TowerWeapon {
    Rifle,      ///< hits at once
    MachineGun, ///< quick, straight shots
    Grenade,    ///< a lob that hurts all around it
};

/// Arms a track object that holds water. It shoots at the nearest unit of another team from `muzzle`, which
/// is measured from its own place.
Weapon& AddTowerWeapon(SceneObject& tower, TowerWeapon kind, Vec3 muzzle);

} // namespace launcher
} // namespace zelmo
