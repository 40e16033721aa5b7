#pragma once
// The exact test the collision library runs on two shapes whose boxes
// overlap: whether a detector finds at least one contact between them. The
// narrow phase answers it (its `touching`), without changing any world's
// contacts.

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::lib {

class ITouchTest {
 public:
  virtual ~ITouchTest() = default;
  virtual bool touching(shape::Shape& s1, shape::Shape& s2) = 0;
};

}  // namespace physics::collision::lib
