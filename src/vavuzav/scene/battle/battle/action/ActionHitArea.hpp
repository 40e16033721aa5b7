#pragma once
// One hit area of the battle (made by the hit-area command of a program),
// as subjects receive it to resolve the enemy parts it targets. Its
// contents are the battle runtime's.
namespace vavuzav::scene::battle::battle::action {

class ActionHitArea {
 public:
  virtual ~ActionHitArea() = default;
};

}  // namespace vavuzav::scene::battle::battle::action
