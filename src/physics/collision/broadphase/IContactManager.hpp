#pragma once
// What a broad phase hands its new pairs to: the world's contact manager,
// which makes a contact for a pair unless its shapes already have one. It
// reads the pair's shapes during the call only and keeps no reference.

namespace physics::collision::broadphase {

struct Pair;

class IContactManager {
 public:
  virtual ~IContactManager() = default;
  virtual void addNewPair(Pair& pair) = 0;
};

}  // namespace physics::collision::broadphase
