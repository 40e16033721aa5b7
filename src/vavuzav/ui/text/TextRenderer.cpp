/*
 * Owns the one set of scratch objects for text rendering and hands out references into it.
 * initStatic must run before the four accessors, which dereference the pointer without checking
 * it.
 */
#include "vavuzav/ui/text/TextRenderer.hpp"

#include <memory>

#include "platform/display/Bounds.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextFormat.hpp"

namespace vavuzav::ui::text {

namespace {

struct TypingScratch {
  platform::display::Matrix2D matrix;
  platform::display::Mesh quad{platform::display::Bounds{0, 0, TextRenderer::kQuadSize, TextRenderer::kQuadSize}};
  platform::display::TextFormat format;
  platform::display::TextField field;
};

// Null until initStatic fills it.
std::unique_ptr<TypingScratch> typingScratch;

}  // namespace

platform::display::Matrix2D& TextRenderer::helperMatrix() noexcept { return typingScratch->matrix; }
platform::display::Mesh& TextRenderer::helperQuad() noexcept { return typingScratch->quad; }
platform::display::TextFormat& TextRenderer::helperTextFormat() noexcept { return typingScratch->format; }
platform::display::TextField& TextRenderer::helperTextField() noexcept { return typingScratch->field; }

// Running this again destroys the previous set, so references taken earlier would dangle.
void TextRenderer::initStatic() { typingScratch = std::make_unique<TypingScratch>(); }

}  // namespace vavuzav::ui::text
