/*
 * Builds the JSON text of small timelines by plain concatenation, parses it, and logs the calls
 * made to a sound player. The texts from sequence, sound and marker are finished objects that
 * timelineJson joins with commas and timelineOf turns into a PlayheadTimeline. Names, paths and
 * targets go in unescaped, so a quote or backslash in one would break the JSON.
 */
#include "velmiro/timeline/support/TimelineJson.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace velmiro::timeline::testing {

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "," : "") + items[i];
  return out;
}

std::string n(lang::Int v) { return lang::intToText(v); }

}  // namespace

std::string sequence(const std::string& name, const std::string& kind, lang::Int begin, lang::Int end,
                     const std::string& target) {
  std::string out = R"({"name":")" + name + R"(","kind":")" + kind + R"(","begin":)" + n(begin) + R"(,"end":)" + n(end);
  if (!target.empty()) out += R"(,"target":")" + target + "\"";
  return out + "}";
}

std::string sound(const std::string& path, lang::Int begin, lang::Int end, lang::Int loop, lang::Int volume) {
  return R"({"path":")" + path + R"(","begin":)" + n(begin) + R"(,"end":)" + n(end) + R"(,"loop":)" + n(loop) +
         R"(,"volume":)" + n(volume) + "}";
}

std::string marker(const std::string& path, const std::vector<lang::Int>& begins) {
  std::vector<std::string> keys;
  // A begin of 5 gives {"begin":5,"data":[5]}, so the data tells which keyframe was reached.
  for (const lang::Int b : begins) keys.push_back(R"({"begin":)" + n(b) + R"(,"data":[)" + n(b) + "]}");
  return R"({"path":")" + path + R"(","frames":[)" + joined(keys) + "]}";
}

std::string timelineJson(const std::vector<std::string>& sequences, const std::vector<std::string>& sounds,
                         const std::string& more) {
  std::string out = R"({"sequences":[)" + joined(sequences) + R"(],"sounds":[)" + joined(sounds) + "]";
  // The extra text is pasted in as it stands: it needs its own keys and must not start with a
  // comma.
  if (!more.empty()) out += "," + more;
  return out + "}";
}

std::shared_ptr<PlayheadTimeline> timelineOf(const std::string& json) {
  return std::make_shared<PlayheadTimeline>(vavuzav::registry::parseJson(json), "test/t.timeline");
}

ISoundPlayer::Handle RecordingSoundPlayer::playSoundEffectWithRepeat(const std::string& path, lang::Int repeatCount,
                                                                     double volume) {
  // Numbers start at 1 and go up even when nullHandles is set, so "#3" is the third play in either
  // case.
  const int handle = ++issued_;
  calls_.push_back("play " + path + " " + lang::intToText(repeatCount) + " " + lang::numberToText(volume) + " #" +
                   lang::intToText(handle));
  if (nullHandles) return nullptr;
  return std::make_shared<int>(handle);
}

void RecordingSoundPlayer::stopSoundEffect(const Handle& handle) {
  // A handle must be null or come from playSoundEffectWithRepeat, because it is read back as an
  // int.
  calls_.push_back(handle ? "stop #" + lang::intToText(*static_cast<const int*>(handle.get())) : "stop null");
}

std::vector<std::string> RecordingSoundPlayer::take() {
  std::vector<std::string> out = std::move(calls_);
  // A moved-from vector has no promised content, so it is emptied before new calls are added.
  calls_.clear();
  return out;
}

}  // namespace velmiro::timeline::testing
