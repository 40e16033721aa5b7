#pragma once
// The log being read: a read position over a list of parts whose length is
// fixed when the replay log is made, and the frame of the next part.
#include <memory>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogWrapper.hpp"
#include "lang/Int.hpp"

namespace jp::tenu::kabo::reproduce {

class ReplayLog : public LogWrapper {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReplayLog";

  // Position 0, the length of the list as it is now.
  explicit ReplayLog(std::shared_ptr<List> list);

  lang::Int position = 0;
  lang::Int nextPartFrame = 0;
  lang::Int length;

  // Moves the read position (a negative one counts as 0).
  void setPosition(lang::Int value);
  // The part at the read position, which moves on; null past the end.
  LogPartPtr next();
  bool hasNext() const noexcept { return position < length; }
  // With a part left, nextPartFrame becomes its frame; at the end it keeps
  // its last value.
  void checkNextFrame();

 protected:
  std::string_view logTypeName() const override { return "ReplayLog"; }
};

}  // namespace jp::tenu::kabo::reproduce
