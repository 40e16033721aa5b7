// Overflow records read as what overflowed and what became of it: the
// process first, then the first overflowed thing in a fixed order; the
// records come from a reply's wire text as the server writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKindTools.hpp"
#include "vavuzav/common/data/overflow/OverflowItemKindTools.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/common/overflow/CommonResponseOverflowInfo.hpp"

namespace overflowItemKindToolsTest {

namespace {

using namespace vavuzav::common::data::overflow;
using vavuzav::context::remote::real::CommonResponseReader;
using vavuzav::remote::common::overflow::CommonResponseOverflowInfo;
using K = OverflowItemKind;
using P = OverflowProcessKind;

// Puts the list text in as the over_max field of a reply object and takes it through the JSON
// parser and the response reader, so the records under test have passed the real reading. The
// reply is a temporary that ends with this statement, so the records leave by value.
std::vector<CommonResponseOverflowInfo> overMax(const std::string& list) {
  return CommonResponseReader::read(vavuzav::registry::parseJson(R"({"over_max":)" + list + "}")).over_max.get();
}

// Wraps a single record in a list of one; at(0) throws if the reader gives back an empty list,
// rather than reading past its end.
CommonResponseOverflowInfo one(const std::string& record) { return overMax("[" + record + "]").at(0); }

// Each record pairs a process type with at most a few things: 1 gives Mail, 2 Sold, 3 Discard, 5
// ConvertPooledExperience and 6 DissolveEquipment.
TEST(OverflowRecords, ProcessAndThingFromTheWire) {
  struct Case {
    std::string record;
    lang::Option<K> kind;
  };
  // The Sold row shows how a record is taken apart: amount_sold 500 goes into the process, item_id
  // 7 and number 3 into the thing. Where two things stand in one record, only one is reported:
  // star_crumb 20 wins over recurit_medal 5.
  const std::vector<Case> cases{
      {R"({"process_type":1,"free_vmoney":300})", lang::Some(K(K::FreeStone{{300}, P::Mail{}}))},
      {R"({"process_type":2,"amount_sold":500,"item":{"item_id":7,"number":3}})",
       lang::Some(K(K::Item{{7}, 3, P::Sold{{500}}}))},
      {R"({"process_type":5,"converted_pooled_exp":1200,"character":{"character_id":10,"number":1}})",
       lang::Some(K(K::Character{{10}, 1, P::ConvertPooledExperience{{1200}}}))},
      {R"({"process_type":6,"equipment":{"equipment_id":4,"number":2}})",
       lang::Some(K(K::Equipment{{4}, 2, P::DissolveEquipment{}}))},
      {R"({"process_type":3,"vmoney":20})", lang::Some(K(K::PaidStone{{20}, P::Discard{}}))},
      {R"({"process_type":3,"star_crumb":20,"recurit_medal":5})", lang::Some(K(K::StarCrumb{{20}, P::Discard{}}))},
      {R"({"process_type":3,"recurit_medal":5})", lang::Some(K(K::RecuritMedal{{5}, P::Discard{}}))},
      // Free mana comes before every other field.
      {R"({"process_type":1,"free_mana":40,"item":{"item_id":7,"number":3}})", lang::Some(K(K::FreeMana{{40}, P::Mail{}}))},
      {R"({"process_type":3})", lang::None},
      // A process type no kind names gives no toast.
      {R"({"process_type":4,"free_mana":40})", lang::None},
  };
  for (const auto& c : cases) EXPECT_EQ(OverflowItemKindTools::getFromResponse(one(c.record)), c.kind) << c.record;
}

// Selling needs amount_sold and converting needs converted_pooled_exp; without its own amount a
// record raises an error instead of giving a kind. The second record names no thing and still
// fails, so the amount is looked at first. In the third, amount_sold does not stand in for the
// converted amount, and the free mana does not rescue the record.
TEST(OverflowRecords, MissingAmountsFailBeforeTheThingIsRead) {
  struct Case {
    std::string record;
    lang::Int code;
    std::string message;
  };
  const std::vector<Case> cases{
      {R"({"process_type":2,"item":{"item_id":7,"number":3}})", 5140, "出售时获得玛纳不明"},
      {R"({"process_type":5})", 5141, "转换后的储备经验值量不明"},
      {R"({"process_type":5,"amount_sold":3,"free_mana":1})", 5141, "转换后的储备经验值量不明"},
  };
  for (const auto& c : cases) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { OverflowItemKindTools::getFromResponse(one(c.record)); });
    // Stops the test when nothing was raised, since the next two lines read through e.
    ASSERT_TRUE(e) << c.record;
    EXPECT_EQ(e->code(), c.code);
    EXPECT_EQ(e->messageText(), c.message);
  }
}

// Three records give two kinds: the middle one names no thing, yields None and is left out, while
// the other two keep their order.
TEST(OverflowRecords, AListGivesOneKindPerNamedThingInOrder) {
  const auto records = overMax(R"([{"process_type":1,"free_vmoney":1},{"process_type":3},{"process_type":1,"vmoney":2}])");
  std::vector<K> kinds;
  for (const auto& r : records) {
    const auto k = OverflowItemKindTools::getFromResponse(r);
    if (k.isSome()) kinds.push_back(k.get());
  }
  EXPECT_EQ(kinds, (std::vector<K>{K::FreeStone{{1}, P::Mail{}}, K::PaidStone{{2}, P::Mail{}}}));
}

TEST(MissionInfoRecords, RewardIdsFromTheWire) {
  const auto response = CommonResponseReader::read(vavuzav::registry::parseJson(
      R"({"mission_info":[{"mission_category_id":1,"mission_reward_id":2003},{"mission_category_id":5,"mission_reward_id":40001}]})"));
  // The reply stays in a named variable while its list is read through this reference.
  const auto& infos = response.mission_info.get();
  ASSERT_EQ(infos.size(), 2u);
  using vavuzav::common::data::mission::id::MissionRewardIdKind;
  using vavuzav::common::data::mission::id::MissionRewardIdKindTools;
  // The category picks the kind and the reward id is carried over unchanged: category 1 with 2003
  // is Regular, category 5 with 40001 is Degree.
  EXPECT_EQ(MissionRewardIdKindTools::fromMissionInfo(infos[0]).get(), MissionRewardIdKind(MissionRewardIdKind::Regular{{2003}}));
  EXPECT_EQ(MissionRewardIdKindTools::fromMissionInfo(infos[1]).get(), MissionRewardIdKind(MissionRewardIdKind::Degree{{40001}}));
}

}  // namespace

}  // namespace overflowItemKindToolsTest
