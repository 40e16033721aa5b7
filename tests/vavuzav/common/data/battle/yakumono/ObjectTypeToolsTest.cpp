#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"

#include <gtest/gtest.h>

namespace {

using vavuzav::common::data::battle::yakumono::ObjectTypeTools;

TEST(ObjectTypeTools, DecodeCutsTheSuffixWordAndTheCharacterBeforeIt) {
  struct Case {
    const char* text;
    const char* id;
  } cases[] = {
      {"si01_always", "si01"}, {"si01-usual", "si01"}, {"bb_fever", "bb"},     {"deco_back", "deco"},
      {"deco_middle", "deco"}, {"deco_fore", "deco"},  {"plain", "plain"},      {"always", "always"},
      {"xalways", ""},         {"a_fore_usual", "a_fore"},
  };
  for (const Case& c : cases) EXPECT_EQ(ObjectTypeTools::decode(c.text), c.id) << c.text;
}

TEST(ObjectTypeTools, DecodeAssistSplitsTheCharacterAndTheCutIn) {
  struct Case {
    const char* text;
    const char* character;
    bool hasCutin;
    lang::Int cutin;
  } cases[] = {
      {"as1#2_usual", "as1", true, 2}, {"as1_usual", "as1", false, 0},   {"#as1##7_always", "as1", true, 7},
      {"as1#2#3_usual", "as1", false, 0}, {"as1#x_usual", "as1", false, 0}, {"", "", false, 0},
  };
  for (const Case& c : cases) {
    const auto decoded = ObjectTypeTools::decodeAssist(c.text);
    EXPECT_EQ(decoded.assistCharacterId, c.character) << c.text;
    ASSERT_EQ(decoded.cutinId.isSome(), c.hasCutin) << c.text;
    if (c.hasCutin) {
      EXPECT_EQ(decoded.cutinId.get(), c.cutin) << c.text;
    }
  }
}

}  // namespace
