// Character group ids resolved against the race and tag tables, and groups
// turned back into ids.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"
#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace {

using namespace vavuzav::common::data::ability;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterTagId;
using vavuzav::master::generated::RaceId;

// Keeps the order and any repeats of the texts, which the tests below rely on.
std::vector<CharacterGroupId> ids(std::initializer_list<const char*> texts) {
  std::vector<CharacterGroupId> out;
  for (const char* t : texts) out.push_back(CharacterGroupId{t});
  return out;
}

TEST(OrCharacterGroupTools, ResolvesIdsInOrderWithFixedIdsFirstThenRacesThenTags) {
  auto assets = vztest::groupAssets();
  // "Red" stands at both ends on purpose: the result keeps duplicates and follows the order of the
  // ids, not the order in which fixed names, races and tags are tried.
  const auto groups = OrCharacterGroupTools::resolve(
      ids({"Red", "Knight", "Female", "Black", "Special", "Unknown", "human", "hero", "both", "Red"}), *assets);
  const std::vector<CharacterGroup> expected{
      CharacterGroup::Element{ElementKind::Red},     CharacterGroup::Speciality{SpecialityType::Knight},
      CharacterGroup::Gender{GenderKind::Female},    CharacterGroup::Element{ElementKind::Black},
      CharacterGroup::Speciality{SpecialityType::Special},
      // a gender name wins over the race of the same key
      CharacterGroup::Gender{GenderKind::Unknown},   CharacterGroup::Race{RaceId{"human"}},
      CharacterGroup::CharacterTag{CharacterTagId{"hero"}},
      // a race key wins over the tag of the same key
      CharacterGroup::Race{RaceId{"both"}},          CharacterGroup::Element{ElementKind::Red}};
  EXPECT_EQ(groups.value, expected);
  // An empty list is valid and gives an empty group; only an id that matches nothing is an error.
  EXPECT_TRUE(OrCharacterGroupTools::resolve({}, *assets).value.empty());
}

TEST(OrCharacterGroupTools, RefusesAnIdThatNamesNothingWholeAndCaseSensitively) {
  auto assets = vztest::groupAssets();
  // "red" differs from the valid "Red" only in its case. The valid "Blue" in front shows that one
  // bad id refuses the whole list, with no partial result.
  for (const char* id : {"red", "nobody"}) {
    auto e = vztest::raised<ClientError>([&] { OrCharacterGroupTools::resolve(ids({"Blue", id}), *assets); });
    ASSERT_TRUE(e) << id;
    EXPECT_EQ(e->code(), 2038);
    // The message starts with the id exactly as it was given.
    EXPECT_EQ(e->messageText(), std::string(id) + "匹配的属性、种族、性别、类型、角色标签");
  }
}

TEST(OrCharacterGroupTools, ResolvesNoneWithoutTheTables) {
  vztest::AbilityAssets empty;  // no tables: any lookup would fail
  // With no list there is nothing to resolve, so the tables must not even be asked for; the
  // recorded lookups prove it.
  EXPECT_TRUE(OrCharacterGroupTools::resolveOptional(lang::None, empty).isNone());
  EXPECT_TRUE(empty.lookups.empty());
  // Both tables are fetched even when every id is a fixed one.
  auto assets = vztest::groupAssets();
  // The result is of no interest here, only the lookups it causes: one for each table.
  OrCharacterGroupTools::resolveOptional(lang::Some(ids({"Red"})), *assets);
  EXPECT_EQ(assets->lookups[std::string(RaceTable::kTypeName)], 1);
  EXPECT_EQ(assets->lookups[std::string(CharacterTagTable::kTypeName)], 1);
}

TEST(CharacterGroupIdTools, TurnsGroupsBackIntoTheirIds) {
  // Fixed groups return their name, races and tags their own key. The id alone no longer says
  // which kind of group it came from.
  const std::pair<CharacterGroup, std::string> cases[] = {
      {CharacterGroup::Element{ElementKind::Yellow}, "Yellow"},
      {CharacterGroup::Speciality{SpecialityType::Supporter}, "Supporter"},
      {CharacterGroup::Gender{GenderKind::Male}, "Male"},
      {CharacterGroup::Race{RaceId{"elf"}}, "elf"},
      {CharacterGroup::CharacterTag{CharacterTagId{"hero"}}, "hero"},
  };
  for (const auto& [group, id] : cases) EXPECT_EQ(CharacterGroupIdTools::fromGroup(group).value, id);
}

}  // namespace
