/*
 * Turns a parsed timeline object into the tables that playheads step through. Both constructors
 * end in read, which takes sounds and sequences first, derives the control codes from the
 * sequences, and folds codes and sounds into one step word per frame. The order matters: each
 * stage reads members that the stage before has filled. Markers are only parsed and counted at
 * that point; expand turns a kind into per-frame entries when it is first asked for. Afterwards
 * only expand and loopOnEnd change the timeline, and step words keep their place in memory.
 */
#include "velmiro/timeline/PlayheadTimeline.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"

namespace velmiro::timeline {

using animation::parts::LayoutMembers;

namespace {

using ValueTree = vavuzav::registry::ValueTree;
using Where = animation::parts::LayoutWhere;

const std::string kGoto = "goto";
const std::string kLoop = "loop";
const std::string kOnce = "once";
const std::string kStop = "stop";

// A sequence's frame: a whole number within the frame limit either side
// of 0.
lang::Int frameMember(const ValueTree& record, std::string_view name, const Where& where) {
  const lang::Int f = LayoutMembers::int32Member(record, name, where);
  constexpr lang::Int most = PlayheadTimeline::kMostFrames;
  // Keeping every sequence frame within this limit lets a landing frame double as a plain step
  // word without meeting the mark ranges, and it bounds the frame by frame loop that writes "stop"
  // codes.
  if (f < -most || f > most) {
    where.fail(name, "the frame " + lang::intToText(f) + " is outside " + lang::intToText(-most) + " to " +
                         lang::intToText(most));
  }
  return f;
}

// The elements of an optional array member; none when it is absent.
template <class F>
void eachOf(const ValueTree& data, std::string_view name, const Where& where, F&& read) {
  const ValueTree* list = LayoutMembers::optionalMember(data, name, where);
  if (list == nullptr) return;
  const Where listAt = where.member(name);
  const ValueTree::Array& items = LayoutMembers::array(*list, listAt);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The element's place carries its index, so an error raised inside read names the failing
    // entry and not just the list.
    const Where at = listAt.element(static_cast<std::int64_t>(i));
    read(items[i], at);
  }
}

std::vector<Sequence> readSequences(const ValueTree& data, const Where& where) {
  std::vector<Sequence> out;
  eachOf(data, "sequences", where, [&](const ValueTree& item, const Where& at) {
    Sequence s;
    s.name = LayoutMembers::textMember(item, "name", at);
    s.kind = LayoutMembers::textMember(item, "kind", at);
    s.begin = frameMember(item, "begin", at);
    s.end = frameMember(item, "end", at);
    // A target is read and type-checked for any kind, but only a "goto" must have one.
    // toControlCodes relies on this when it dereferences the target untested.
    if (const ValueTree* target = LayoutMembers::optionalMember(item, "target", at)) {
      const Where targetAt = at.member("target");
      s.target = LayoutMembers::text(*target, targetAt);
    } else if (s.kind == kGoto) {
      at.fail("target", "missing");
    }
    out.push_back(std::move(s));
  });
  return out;
}

std::vector<TimelineSound> readSounds(const ValueTree& data, const Where& where) {
  std::vector<TimelineSound> out;
  eachOf(data, "sounds", where, [&](const ValueTree& item, const Where& at) {
    TimelineSound s;
    s.path = LayoutMembers::textMember(item, "path", at);
    s.begin = LayoutMembers::int32Member(item, "begin", at);
    // An end of -1 marks a one-shot sound, which playheads never track; makeSteps tests for this
    // value.
    s.end = LayoutMembers::int32Member(item, "end", at);
    s.loop = LayoutMembers::int32Member(item, "loop", at);
    s.volume = LayoutMembers::int32Member(item, "volume", at);
    out.push_back(std::move(s));
  });
  return out;
}

std::vector<TimelineMarker> readMarkers(const ValueTree& data, std::string_view kind, const Where& where) {
  std::vector<TimelineMarker> out;
  eachOf(data, kind, where, [&](const ValueTree& item, const Where& at) {
    TimelineMarker m;
    m.path = LayoutMembers::textMember(item, "path", at);
    const Where framesAt = at.member("frames");
    const ValueTree::Array& keys = LayoutMembers::arrayMember(item, "frames", at);
    m.frames.reserve(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const Where keyAt = framesAt.element(static_cast<std::int64_t>(k));
      TimelineMarkerKey key;
      key.begin = LayoutMembers::int32Member(keys[k], "begin", keyAt);
      const Where dataAt = keyAt.member("data");
      const ValueTree& value = LayoutMembers::member(keys[k], "data", keyAt);
      // Called only for its type check, with the result dropped, so a keyframe whose data is not
      // an array fails here and not when a playhead asks for it.
      LayoutMembers::array(value, dataAt);
      // The key owns its own tree, independent of the caller's data, and every frame the keyframe
      // covers later shares it by pointer.
      key.data = std::make_shared<const ValueTree>(value);
      m.frames.push_back(std::move(key));
    }
    out.push_back(std::move(m));
  });
  return out;
}

}  // namespace

PlayheadTimeline::PlayheadTimeline(const ValueTree& data, const Where& where) { read(data, where); }

PlayheadTimeline::PlayheadTimeline(const ValueTree& data, std::string_view file)
    : PlayheadTimeline(data, Where::root(file, {})) {}

void PlayheadTimeline::read(const ValueTree& data, const Where& where) {
  LayoutMembers::object(data, where);
  sounds_ = readSounds(data, where);
  // Built from the sounds_ member, not a temporary: step words will keep pointers to the sounds
  // and to the map's lists, so neither may change after makeSteps.
  soundFrameMap_ = toSoundFrameMap(sounds_);
  sequences_ = readSequences(data, where);
  // Starting from 0 means that sequences ending only on negative frames still give 0 total frames.
  totalFrames_ = 0;
  for (const Sequence& s : sequences_) totalFrames_ = std::max(totalFrames_, s.end);
  codes_ = toControlCodes(sequences_);
  makeSteps();
  circles_.raw = readMarkers(data, "circles", where);
  points_.raw = readMarkers(data, "points", where);
  rectangles_.raw = readMarkers(data, "rectangles", where);
  matrices_.raw = readMarkers(data, "matrices", where);
  const std::int64_t markers = static_cast<std::int64_t>(circles_.raw.size() + points_.raw.size() +
                                                         rectangles_.raw.size() + matrices_.raw.size());
  // Checked while reading, before any expansion allocates. The product is taken in 64 bits and
  // counts frames, not keyframes: 3 markers over 200 frames count as 600 entries even with one
  // keyframe each.
  if (markers * totalFrames_ > kMostMarkerEntries) {
    where.fail("the timeline's " + lang::intToText(markers) + " markers over " + lang::intToText(totalFrames_) +
               " frames would expand into more than " + lang::intToText(kMostMarkerEntries) + " entries");
  }
}

std::optional<SoundFrameMap> PlayheadTimeline::toSoundFrameMap(const std::vector<TimelineSound>& sounds) {
  if (sounds.empty()) return std::nullopt;
  return std::optional<SoundFrameMap>(std::in_place, sounds, kMostFrames);
}

// Goto targets are looked up in sequences_, not in the argument, and totalFrames_ sets the upper
// end of the map, so both must be filled before the call. A loop from 4 to 10 writes Goto 4 on
// frame 10.
ControlCodeMap PlayheadTimeline::toControlCodes(const std::vector<Sequence>& sequences) const {
  // The lowest frame a code is written on (frame 0 at least, for the loop
  // of an empty timeline); every code frame lies at or before totalFrames.
  lang::Int first = 0;
  for (const Sequence& s : sequences) {
    if (s.kind == kGoto || s.kind == kLoop || s.kind == kOnce) first = std::min(first, s.end);
    // A "stop" from -2 to 3 lowers first to -2. One whose begin lies after its end writes no code
    // and so must not widen the window.
    if (s.kind == kStop && s.begin <= s.end) first = std::min(first, s.begin);
  }
  ControlCodeMap codes(first, totalFrames_);
  for (const Sequence& s : sequences) {
    if (s.kind == kGoto) {
      codes.set(s.end, ControlCode::Goto{getSequenceByName(*s.target).begin});
    } else if (s.kind == kLoop) {
      codes.set(s.end, ControlCode::Goto{s.begin});
    } else if (s.kind == kOnce) {
      codes.set(s.end, ControlCode::Stop{});
    } else if (s.kind == kStop) {
      for (lang::Int f = s.begin; f <= s.end; ++f) codes.set(f, ControlCode::Stop{});
    }
  }
  return codes;
}

// Walks frames and keyframes together, each frame repeating the last keyframe reached. With
// keyframes at 3 and 5 over 6 frames, frames 1 and 2 get the empty array, 3 and 4 the first data,
// 5 and 6 the second.
PlayheadTimeline::MarkerMap PlayheadTimeline::readMarker(const std::vector<TimelineMarker>& markers) const {
  MarkerMap out;
  for (const TimelineMarker& marker : markers) {
    MarkerFrames frames;
    frames.reserve(static_cast<std::size_t>(totalFrames_));
    // Frames before the first keyframe share one empty array.
    Data current = std::make_shared<const ValueTree>(ValueTree::array());
    std::size_t k = 0;
    for (lang::Int f = 1; f <= totalFrames_; ++f) {
      // Only a keyframe standing exactly on the frame is reached, so one
      // out of order or outside the timeline stops the walk there.
      if (k < marker.frames.size() && marker.frames[k].begin == f) current = marker.frames[k++].data;
      frames.push_back(current);
    }
    // Of several markers with the same path, the last one in the list wins.
    out.insert_or_assign(marker.path, std::move(frames));
  }
  return out;
}

const PlayheadTimeline::MarkerMap* PlayheadTimeline::expand(Markers& markers) {
  if (!markers.expanded) {
    if (markers.raw.empty()) return nullptr;
    // Stored before the raw keyframes are released, since readMarker still reads them. The data
    // itself lives on through the shared pointers in the map.
    markers.expanded = readMarker(markers.raw);
    markers.raw.clear();
    markers.raw.shrink_to_fit();
  }
  return &*markers.expanded;
}

void PlayheadTimeline::loopOnEnd() {
  // An existing code on the last frame wins, which also makes a second call do nothing.
  if (codes_.has(totalFrames_)) return;
  codes_.set(totalFrames_, ControlCode::Goto{1});
  // Index of the last frame within the window: with 10 total frames and a window starting at -2 it
  // is 12. Only that word is rewritten, so pointers from steps() stay valid.
  const std::uint32_t i = static_cast<std::uint32_t>(totalFrames_) - static_cast<std::uint32_t>(stepsFirst_);
  if (i < steps_.size()) steps_[i] = stepOf(totalFrames_);
}

// A mark's word stays below every plain word and below the one-shot words,
// which stay below every plain word too: the window holds at most
// 2 * kMostFrames + 1 frames, and so as many marks of either range beside
// the shared ones.
static_assert(PlayheadTimeline::kMarkBase + 2 * PlayheadTimeline::kMostFrames + 4 <= PlayheadTimeline::kOneShotBase);
static_assert(PlayheadTimeline::kOneShotBase + 2 * PlayheadTimeline::kMostFrames + 4 <= PlayheadTimeline::kMarkBase / 2);
// In numbers, marks start at -2147483648, one-shot words at -1610612736, and plain words lie above
// -1073741824, so even the lowest allowed frame must be greater than that.
static_assert(-PlayheadTimeline::kMostFrames > PlayheadTimeline::kMarkBase / 2);

// The tests run from the cheapest outcome for a playhead to the dearest, and their order matters:
// a stop or a Goto to the same frame must be settled before sounds are considered, because neither
// changes the frame.
lang::Int PlayheadTimeline::stepOf(lang::Int from) {
  const lang::Int code = codes_.packed(from);
  if (code == ControlCodeMap::kStop) return kMarkBase + kStopMark;
  // Every frame of the window and every Goto frame lies within the frame
  // limit, so the frame landed on is a plain word.
  const lang::Int next = code == ControlCodeMap::kNone ? from + 1 : code;
  if (next == from) return kMarkBase + kStayMark;
  const SoundFrameMap::Sounds starting = soundFrameMap_ ? soundFrameMap_->at(next) : SoundFrameMap::Sounds();
  // With ended sounds in the timeline even a quiet landing frame needs a mark, since a tracked
  // sound may have to stop there.
  if (!soundFrameMap_ || (!hasEndedSounds_ && starting.empty())) return next;
  if (starting.empty() && next == from + 1) return kMarkBase + kNextMark;
  if (!hasEndedSounds_ && starting.size() == 1) {
    const TimelineSound& s = *starting.front();
    oneShots_.push_back(OneShot{next, s.repeatCount(), &s.path, s.playVolume()});
    return static_cast<lang::Int>(static_cast<std::uint32_t>(kOneShotBase) +
                                  static_cast<std::uint32_t>(oneShots_.size() - 1));
  }
  // Also taken by a Goto onto a frame where no sound begins, with a count of 0, because the Next
  // mark can only express one frame on. The first mark added here gets index 3, after the three
  // shared ones.
  marks_.push_back(Mark{Mark::Kind::Sounds, next, static_cast<std::uint32_t>(starting.size()), starting.data()});
  return static_cast<lang::Int>(static_cast<std::uint32_t>(kMarkBase) + static_cast<std::uint32_t>(marks_.size() - 1));
}

void PlayheadTimeline::makeSteps() {
  // Must be set before the loop below, as stepOf reads it for each frame.
  hasEndedSounds_ = std::any_of(sounds_.begin(), sounds_.end(), [](const TimelineSound& s) { return s.end != -1; });
  stepsFirst_ = codes_.first();
  stepCount_ = codes_.frames();
  // For a window starting at -2 the low half is 2, so frame 1 has index 3. A frame below the
  // window wraps to a huge unsigned index and fails the playhead's single bounds test.
  stepWindow_ = (0u - static_cast<std::uint32_t>(stepsFirst_)) | (std::uint64_t{stepCount_} << 32);
  steps_.resize(codes_.frames());
  // The marks that every stopping, every staying and every step one frame
  // on onto no beginning sound (of a timeline with sounds with an end)
  // share.
  marks_.assign({Mark{Mark::Kind::Stop, 0, 0, nullptr}, Mark{Mark::Kind::Stay, 0, 0, nullptr},
                 Mark{Mark::Kind::Next, 0, 0, nullptr}});
  oneShots_.clear();
  // stepOf appends to marks_ and oneShots_ as it goes, so the shared marks must already stand at
  // the front.
  for (std::uint32_t i = 0; i < codes_.frames(); ++i) {
    steps_[i] = stepOf(static_cast<lang::Int>(static_cast<std::uint32_t>(stepsFirst_) + i));
  }
}

// Also used by toControlCodes during reading, so a "goto" to an unknown name makes construction
// fail. The reference points into sequences_ and holds as long as the timeline lives.
const Sequence& PlayheadTimeline::getSequenceByName(std::string_view name) const {
  for (const Sequence& s : sequences_) {
    if (s.name == name) return s;
  }
  throw lang::TextError(std::string(name) + "は存在しないシーケンス名です");
}

}  // namespace velmiro::timeline
