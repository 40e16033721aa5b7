#pragma once
// The display framework's painter, as the drawn objects call it: a stack of
// render states (modelview matrix, alpha, blend mode), mesh batching with a
// faster call for a mesh that batches with the one before, the pixel size
// for snapping, the frame id and render-cache tokens, masks and filters.
//
// Stand-in: nothing is rasterised. The painter counts what it is given and,
// while recording, keeps one record per entry in order: the object, the
// state it was drawn with, and how (batched, appended to the batch before,
// replayed from the render cache between two tokens, a mask drawn or
// erased, a filter drawn). Records are kept in a list whose room is kept
// between frames (clearRecords), so a warmed-up painter allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/BatchToken.hpp"
#include "platform/display/RenderState.hpp"

namespace platform::display {

class DisplayNode;
class Mesh;

class Painter {
 public:
  enum class DrawKind { Batched, Appended, Replayed, MaskDrawn, MaskErased, Filtered };
  struct DrawRecord {
    DrawKind kind;
    const DisplayNode* object;  // none for a replay
    RenderState state;
    BatchToken from;  // a replay's range
    BatchToken to;
  };

  explicit Painter(bool recording = true);

  // The state the next object is drawn with; set it freely.
  RenderState& state() noexcept { return stack_[depth_]; }
  // Saves the state (the pushed copy stays current); with a token, fills it
  // with the position before anything drawn afterwards.
  void pushState(BatchToken* token = nullptr);
  // Restores the state saved last; with a token, fills it with the position
  // after what was drawn since.
  void popState(BatchToken* token = nullptr);
  std::size_t stateDepth() const noexcept { return depth_; }

  // Draws a mesh with the current state, starting a batch of its own when
  // it cannot join the one before.
  void batchMesh(const Mesh& mesh);
  // Draws a mesh that batches with the one drawn before (the caller knows).
  void appendMesh(const Mesh& mesh);
  // Replays what was drawn between the two tokens in an earlier frame.
  void drawFromCache(const BatchToken& from, const BatchToken& to);
  // The current position.
  void fillToken(BatchToken& token) const noexcept;
  void drawMask(const DisplayNode& mask, const DisplayNode& maskee);
  void eraseMask(const DisplayNode& mask, const DisplayNode& maskee);
  // Records that a filter drew the object.
  void recordFilter(const DisplayNode& object);

  // The size of one screen pixel in stage units.
  double pixelSize = 1;
  // The id of the frame being drawn; 0 switches the render cache off. Also
  // what redraw notifications stamp nodes with.
  std::int32_t frameID() const noexcept { return frameID_; }
  void setFrameID(std::int32_t id) noexcept;
  // The frame id of the painter that set one last (0 before any).
  static std::int32_t currentFrameID() noexcept;

  const std::vector<DrawRecord>& records() const noexcept { return records_; }
  void clearRecords() noexcept { records_.clear(); }
  void reserveRecords(std::size_t n) { records_.reserve(n); }
  std::uint64_t drawCount() const noexcept { return drawCount_; }

 private:
  void record(DrawKind kind, const DisplayNode* object);
  bool recording_;
  std::vector<RenderState> stack_;
  std::size_t depth_ = 0;
  std::int32_t frameID_ = 0;
  std::int32_t batchID_ = 0;
  std::int32_t meshID_ = 0;
  const Mesh* lastBatched_ = nullptr;
  std::uint64_t drawCount_ = 0;
  std::vector<DrawRecord> records_;
};

}  // namespace platform::display
