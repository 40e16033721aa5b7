#include "platform/display/Painter.hpp"

#include "platform/display/Mesh.hpp"

namespace platform::display {

namespace {

std::int32_t& activeFrameID() noexcept {
  static std::int32_t id = 0;
  return id;
}

}  // namespace

Painter::Painter(bool recording) : recording_(recording) { stack_.resize(16); }

void Painter::pushState(BatchToken* token) {
  if (token != nullptr) fillToken(*token);
  if (depth_ + 1 >= stack_.size()) stack_.resize(stack_.size() * 2);
  stack_[depth_ + 1] = stack_[depth_];
  ++depth_;
}

void Painter::popState(BatchToken* token) {
  if (depth_ > 0) --depth_;
  if (token != nullptr) fillToken(*token);
}

void Painter::batchMesh(const Mesh& mesh) {
  if (lastBatched_ == nullptr || !lastBatched_->style()->canBatchWith(*mesh.style())) ++batchID_;
  lastBatched_ = &mesh;
  ++meshID_;
  record(DrawKind::Batched, &mesh);
}

void Painter::appendMesh(const Mesh& mesh) {
  lastBatched_ = &mesh;
  ++meshID_;
  record(DrawKind::Appended, &mesh);
}

void Painter::drawFromCache(const BatchToken& from, const BatchToken& to) {
  ++batchID_;
  lastBatched_ = nullptr;
  ++drawCount_;
  if (!recording_) return;
  records_.push_back({DrawKind::Replayed, nullptr, state(), from, to});
}

void Painter::fillToken(BatchToken& token) const noexcept {
  token.batchID = batchID_;
  token.meshID = meshID_;
}

void Painter::drawMask(const DisplayNode& mask, const DisplayNode&) {
  lastBatched_ = nullptr;
  record(DrawKind::MaskDrawn, &mask);
}

void Painter::eraseMask(const DisplayNode& mask, const DisplayNode&) {
  lastBatched_ = nullptr;
  record(DrawKind::MaskErased, &mask);
}

void Painter::recordFilter(const DisplayNode& object) {
  lastBatched_ = nullptr;
  ++batchID_;
  record(DrawKind::Filtered, &object);
}

void Painter::setFrameID(std::int32_t id) noexcept {
  frameID_ = id;
  activeFrameID() = id;
}

std::int32_t Painter::currentFrameID() noexcept { return activeFrameID(); }

void Painter::record(DrawKind kind, const DisplayNode* object) {
  ++drawCount_;
  if (!recording_) return;
  records_.push_back({kind, object, state(), {}, {}});
}

}  // namespace platform::display
