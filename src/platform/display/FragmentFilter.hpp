#pragma once
// A filter of the display framework: drawn in place of the object it is set
// on. The stand-in records that it drew the object.
namespace platform::display {

class DisplayNode;
class Painter;

class FragmentFilter {
 public:
  virtual ~FragmentFilter() = default;
  virtual void render(Painter& painter, DisplayNode& object);
};

}  // namespace platform::display
