/*
 * Sorts each character group id into the typed group it names. Three fixed name lists are searched
 * first, then the race and character tag tables are asked whether the id is a key. The first hit
 * wins, so the order of the branches is the order of precedence, and an id found nowhere ends the
 * whole call with an exception.
 */
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"

#include <string>

#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"
#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {
namespace {

// Returns the position of the id, or -1 when the list lacks it. Callers use that position as the
// number of the kind, so the order of each id list must follow the numbering of its kind.
template <std::size_t N>
lang::Int indexIn(const std::array<std::string_view, N>& ids, const std::string& id) {
  for (std::size_t i = 0; i < N; ++i)
    if (ids[i] == id) return static_cast<lang::Int>(i);
  return -1;
}

}  // namespace

OrCharacterGroup OrCharacterGroupTools::resolve(const std::vector<CharacterGroupId>& ids,
                                                const master::runtime::ILogicAssetContainer& assets) {
  const auto& races = assets.getMasterTable<RaceTable>()->get_data();
  const auto& tags = assets.getMasterTable<CharacterTagTable>()->get_data();
  OrCharacterGroup out;
  out.value.reserve(ids.size());
  for (const auto& id : ids) {
    const std::string& s = id.value;
    // The variable declared here stays in scope through the whole else-if chain; the next two
    // branches assign it again with their own search.
    if (lang::Int i = indexIn(CharacterGroupIdTools::kElementIds, s); i >= 0) {
      out.value.emplace_back(CharacterGroup::Element{general::ElementKind{i}});
    } else if (i = indexIn(CharacterGroupIdTools::kSpecialityIds, s); i >= 0) {
      out.value.emplace_back(CharacterGroup::Speciality{SpecialityType{i}});
    } else if (i = indexIn(CharacterGroupIdTools::kGenderIds, s); i >= 0) {
      out.value.emplace_back(CharacterGroup::Gender{GenderKind{i}});
    } else if (races.exists(s)) {
      out.value.emplace_back(CharacterGroup::Race{master::generated::RaceId{s}});
    } else if (tags.exists(s)) {
      out.value.emplace_back(CharacterGroup::CharacterTag{master::generated::CharacterTagId{s}});
    } else {
      throw error::ClientError(2038, s + "匹配的属性、种族、性别、类型、角色标签");
    }
  }
  return out;
}

lang::Option<OrCharacterGroup> OrCharacterGroupTools::resolveOptional(
    const lang::Option<std::vector<CharacterGroupId>>& ids, const master::runtime::ILogicAssetContainer& assets) {
  // Some of an empty list is not None: it goes through resolve and comes back as Some of an empty
  // group list.
  if (ids.isNone()) return lang::None;
  return lang::Some(resolve(ids.get(), assets));
}

}  // namespace vavuzav::common::data::ability
