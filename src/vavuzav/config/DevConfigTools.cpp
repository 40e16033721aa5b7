#include "vavuzav/config/DevConfigTools.hpp"

#include <cstdint>

namespace vavuzav::config {

namespace {

using lang::Int;

constexpr Int kRadix = 1000;

Int compose(Int high, Int low) { return lang::wrapAdd(lang::wrapMul(high, kRadix), low); }

}  // namespace

void DevConfigTools::initStatic() {
  dummyRemoteConfig =
      std::make_shared<context::remote::dummy::DummyRemoteConfig>(online::socket::SocketConfig("127.0.0.1", 9090));
  // The offline default speaks the server's wire form, so a run without a
  // server still frames, signs and reads every reply as it would online.
  dummyRemoteConfig->framed = true;
}

Int DevConfigTools::convertToQuestId(Int chapter, Int stage, Int node) { return compose(compose(chapter, stage), node); }

Int DevConfigTools::convertToMultiNormalQuestId(Int chapter, Int stage, Int node) {
  return convertToQuestId(chapter, stage, node);
}

Int DevConfigTools::convertToChallengeDungeonEventId(Int id) { return id; }

Int DevConfigTools::convertToChallengeDungeonEventQuestCompositeId(Int eventId, Int questNumber) {
  return compose(eventId, questNumber);
}

std::vector<Int> DevConfigTools::getDummyManaNodeIds(Int characterId, const std::vector<IntRange>& abilities) {
  const Int boardBase = lang::wrapMul(lang::wrapAdd(lang::wrapMul(characterId, 10), 1), 200);
  std::vector<Int> ids;
  for (const auto& range : abilities) {
    // Counted in 64 bits so that a range ending at the largest integer ends.
    for (std::int64_t n = range.min; n < range.max; ++n) ids.push_back(lang::wrapAdd(boardBase, static_cast<Int>(n)));
  }
  return ids;
}

}  // namespace vavuzav::config
