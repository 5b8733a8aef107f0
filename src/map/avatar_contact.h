#pragma once
// The map's trigger volumes (lock zones, shop entrances) react to the avatar
// only: its collider is on the object that carries the PlayerAvatar.
namespace aisle {

class Collider;

bool CarriesAvatar(const Collider& other);

} // namespace aisle
