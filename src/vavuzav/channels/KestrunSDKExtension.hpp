#pragma once
// The publisher SDK's wrapper as far as the game reports to it: the
// level-up report. It records what it is handed, in order, for whoever
// looks (tests, the developer panel), and hands each report on to the
// native wrapper of the channel library once that one exists (forwardTo),
// which the configuration's library cannot name.
//
// A report carries the player's name and id: it is traced only where the
// configuration says this is a developer build (setDeveloperTrace), as
// " levelUpReport params " followed by the JSON text.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vavuzav::channels {

class KestrunSDKExtension {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.KestrunSDKExtension";
  // Reports kept; the oldest go first beyond it.
  static constexpr std::size_t kKeptReports = 64;

  // The one wrapper, made on first use.
  static KestrunSDKExtension& getInstance();

  // The SDK's "levelUpReport" function with its JSON text; no outcome.
  void levelUpReport(const std::string& text);

  void setDeveloperTrace(bool on) noexcept { developerTrace_ = on; }
  // Where reports go besides the record; empty: nowhere.
  void forwardTo(std::function<void(const std::string& text)> forward) { forward_ = std::move(forward); }
  // The texts reported so far, oldest first, and forgetting them.
  const std::vector<std::string>& levelUpReports() const noexcept { return reports_; }
  void clearReports() { reports_.clear(); }

 private:
  KestrunSDKExtension() = default;
  bool developerTrace_ = false;
  std::vector<std::string> reports_;
  std::function<void(const std::string& text)> forward_;
};

}  // namespace vavuzav::channels
