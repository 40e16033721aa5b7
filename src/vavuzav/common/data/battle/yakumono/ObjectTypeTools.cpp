#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"

#include <array>
#include <charconv>
#include <vector>

namespace vavuzav::common::data::battle::yakumono {

namespace {
constexpr std::array<std::string_view, 6> kSuffixes{"always", "usual", "fever", "back", "middle", "fore"};
}  // namespace

std::string ObjectTypeTools::decode(std::string_view objectType) {
  for (const std::string_view suffix : kSuffixes) {
    if (objectType.size() > suffix.size() && objectType.substr(objectType.size() - suffix.size()) == suffix) {
      return std::string(objectType.substr(0, objectType.size() - suffix.size() - 1));
    }
  }
  return std::string(objectType);
}

AssistObjectType ObjectTypeTools::decodeAssist(std::string_view objectType) {
  const std::string decoded = decode(objectType);
  std::vector<std::string> pieces;
  std::size_t from = 0;
  while (from <= decoded.size()) {
    std::size_t at = decoded.find('#', from);
    if (at == std::string::npos) at = decoded.size();
    if (at > from) pieces.push_back(decoded.substr(from, at - from));
    from = at + 1;
  }
  AssistObjectType out;
  if (!pieces.empty()) out.assistCharacterId = pieces[0];
  if (pieces.size() == 2) {
    lang::Int id = 0;
    const std::string& p = pieces[1];
    const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), id);
    if (ec == std::errc() && end == p.data() + p.size()) out.cutinId = lang::Some(id);
  }
  return out;
}

}  // namespace vavuzav::common::data::battle::yakumono
