#pragma once
// Whether the GPU display framework's render context is valid (created and
// not lost), and whether it reports itself disposed (between a loss and its
// recreation). The headless client keeps it valid; the display layer and
// tests switch it to model a lost context.
namespace platform::display {

class RenderContext {
 public:
  static bool isValid() noexcept { return valid(); }
  static void setValid(bool v) noexcept { valid() = v; }
  static bool isDisposed() noexcept { return disposed(); }
  static void setDisposed(bool v) noexcept { disposed() = v; }

 private:
  static bool& disposed() noexcept {
    static bool v = false;
    return v;
  }
  static bool& valid() noexcept {
    static bool v = true;
    return v;
  }
};

}  // namespace platform::display
