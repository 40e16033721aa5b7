// The common block of a reply read from its data object: sections present
// and absent, the operation's own members ignored, and the faults that
// reject the block (a wrong value at its path, only the first in the
// sections' order; a missing or non-list list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::context::remote::real::CommonResponseReader;
using vavuzav::remote::common::CommonResponse;

// The JSON given is the data object itself, without the envelope around it, so the "data." at the
// head of the expected paths below is put there by the reader.
CommonResponse readData(const std::string& json) { return CommonResponseReader::read(vavuzav::registry::parseJson(json)); }

const std::string kCharacter =
    R"({"character_id":1001,"create_time":"2024-01-01 00:00:00","update_time":"2024-01-02 00:00:00",)"
    R"("entry_count":1,"bond_token_list":[{"mana_board_index":1,"status":1}],"exp":30})";

TEST(CommonResponseReader, ReadsTheSectionsAndNothingElse) {
  const auto r = readData(R"({"quest_id":7,"user_info":{"stamina":12,"exp_pooled_time":1700000000},)"
                          R"("item_list":{"101":0,"102":5},"character_list":[)" +
                          kCharacter +
                          R"(],"mail_arrived":true,"crazy_gacha_result_list":{"3":[1001,1002]},)"
                          R"("user_daily_challenge_point_list":[{"id":1,"point":2,"campaign_list":[]}]})");
  ASSERT_TRUE(r.user_info.isSome());
  EXPECT_EQ(r.user_info.get().stamina.get().value, 12);
  EXPECT_EQ(r.user_info.get().exp_pooled_time.get().seconds, 1700000000.0);  // a whole number passes as Float
  // A member absent from a section that is present stays None and is no fault.
  EXPECT_TRUE(r.user_info.get().rank_point.isNone());
  ASSERT_TRUE(r.item_list.isSome());
  EXPECT_EQ(r.item_list.get().size(), 2u);
  // The value 0 marks this entry as the one for 101, since 102 holds 5. A count of zero is kept as
  // an entry, which is why the size is 2.
  EXPECT_EQ(r.item_list.get().begin()->second, 0);
  ASSERT_TRUE(r.character_list.isSome());
  EXPECT_EQ(r.character_list.get().at(0).character_id.value, 1001);
  EXPECT_EQ(r.character_list.get().at(0).bond_token_list.get().at(0).status.value, 1);
  EXPECT_TRUE(r.mail_arrived.get());
  // The member name "3" in the JSON is reached as the integer key 3.
  EXPECT_EQ(r.crazy_gacha_result_list.get().at(3).size(), 2u);
  EXPECT_TRUE(r.config.isNone());
  EXPECT_TRUE(r.over_max.isNone());

  const auto empty = readData("{}");
  EXPECT_EQ(empty, CommonResponse{});
  // An explicit null section reads the same as an absent one.
  EXPECT_EQ(readData(R"({"user_info":null,"item_list":null})"), CommonResponse{});
}

TEST(CommonResponseReader, AWrongValueIsReportedAtItsPath) {
  // A message is the path, a colon, the offending value as text and then this ending, which says
  // the data was received but should be an Int.
  const std::string intEnding = "该数据已接收，但数据类型应为Int。";
  struct Case {
    std::string data;
    int code;
    std::string message;
  };
  // The code follows the expected type: 8700 for Int, 8701 for Float, 8703 for Bool. In the paths,
  // [i] and [k] are literal text and do not give the index or key that failed. The stamina case is
  // one above the largest 32-bit integer, 2147483647, so a whole number out of range fails like a
  // wrong type.
  const std::vector<Case> cases = {
      {R"({"character_list":[{"character_id":5.5,"create_time":"a","update_time":"b"}]})", 8700,
       "data.character_list[i].character_id:5.5" + intEnding},
      {R"({"item_list":{"abc":1}})", 8700, "data.item_list[k]:abc该字符串已接收，但无法解析为Int。"},
      {R"({"item_list":{"101":"x"}})", 8700, "data.item_list[k]:x" + intEnding},
      {R"({"user_info":{"stamina":2147483648}})", 8700, "data.user_info.stamina:2147483648" + intEnding},
      {R"({"user_info":{"stamina_heal_time":"soon"}})", 8701,
       "data.user_info.stamina_heal_time:soon该数据已接收，但数据类型应为Float。"},
      {R"({"mail_arrived":1})", 8703, "data.mail_arrived:1该数据已接收，但数据类型应为Bool。"},
      {R"({"over_max":[{"process_type":1,"item":{"item_id":3,"number":"2"}}]})", 8700,
       "data.over_max[i].item.number:2" + intEnding},
      {R"({"crazy_gacha_result_list":{"1":[1.5]}})", 8700, "data.crazy_gacha_result_list[k][i]:1.5" + intEnding},
      // Two faults: the section that comes first by key is reported, not the
      // first in the reply's own order.
      {R"({"user_info":{"stamina":"x"},"equipment_list":[{"equipment_id":1,"level":1,"protection":true,"stack":"y"}]})",
       8700, "data.equipment_list[i].stack:y" + intEnding},
  };
  for (const auto& c : cases) {
    try {
      readData(c.data);
      // Reached when the read did not throw. The failure is recorded and the loop goes on to the
      // next case.
      ADD_FAILURE() << c.data;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), c.code) << c.data;
      EXPECT_EQ(e.messageText(), c.message) << c.data;
    }
  }
}

TEST(CommonResponseReader, AMissingRequiredFieldFailsLikeAWrongOne) {
  try {
    readData(R"({"config":{"attention_animation_time_seconds":1}})");
    FAIL();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8700);
    // The absent member is reported as if its value were null, at its own path and with the code
    // for Int.
    EXPECT_EQ(e.messageText(), "data.config.attention_log_interval_seconds:null该数据已接收，但数据类型应为Int。");
  }
}

TEST(CommonResponseReader, AListThatIsNoListRejectsTheBlock) {
  // These throw SerialError, not the ClientError with a path that a wrong scalar gives. The two
  // campaign_list cases show that leaving the list out and sending null are both rejected, unlike
  // a null section at the top level.
  for (const std::string data : {
           R"({"character_list":{"character_id":1}})",
           R"({"fund_receive_list":3})",
           R"({"user_daily_challenge_point_list":[{"id":1,"point":2}]})",
           R"({"user_daily_challenge_point_list":[{"id":1,"point":2,"campaign_list":null}]})",
           R"({"crazy_gacha_result_list":{"1":null}})",
           R"({"character_list":[{"character_id":1,"create_time":"a","update_time":"b","bond_token_list":7}]})",
       }) {
    EXPECT_THROW(readData(data), vavuzav::registry::SerialError) << data;
  }
}

}  // namespace
