#pragma once
// The scratch objects with which the character-typing text field renders
// its text, made once at start-up so that a rendering makes none of its
// own: an identity 2D transform, a 100 x 100 quad, a text format at its
// default settings and a text field of the display layer's text engine.
// One rendering uses them at a time, on the interface's thread; each
// rendering sets what it reads before it reads it.
#include <string_view>

namespace platform::display {
struct Matrix2D;
class Mesh;
struct TextFormat;
class TextField;
}  // namespace platform::display

namespace vavuzav::ui::text {

struct TextRenderer {
  static constexpr std::string_view kTypeName = "vavuzav.ui.text.TextRenderer";
  // The quad's side, in pixels.
  static constexpr double kQuadSize = 100;

  // Made by the start-up routine; none before it has run.
  static platform::display::Matrix2D& helperMatrix() noexcept;
  static platform::display::Mesh& helperQuad() noexcept;
  static platform::display::TextFormat& helperTextFormat() noexcept;
  static platform::display::TextField& helperTextField() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::ui::text
