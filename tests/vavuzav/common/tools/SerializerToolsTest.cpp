/*
 * Checks that values survive the trip to JSON text and back through the type registry. One log
 * entry with nested variants, one plain point and one unregistered type cover the exact text,
 * equality after reading, and the error for a type the registry lacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/common/geom/Point2D.hpp"
#include "vavuzav/common/tools/SerializerTools.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace {

using vavuzav::common::tools::SerializerTools;
using vavuzav::context::reproduce::LogPartStruct;

// Nests a command record in a variant in a struct, so one value exercises each level of the
// format.
LogPartStruct backKeyEntry() {
  using vavuzav::context::SectionCommand;
  using vavuzav::context::SectionCommandRecord;
  return LogPartStruct{120, jp::tenu::kabo::reproduce::LogwayKind::Instant{SectionCommandRecord{
                                SectionCommand::BackButton{{0}}, {-1}}},
                       {0}};
}

TEST(SerializerTools, RoundTripThroughTheRegistrysSerializer) {
  const LogPartStruct entry = backKeyEntry();
  const std::string text = SerializerTools::serialize(entry);
  // A variant becomes an array of its constructor's name and arguments, while a wrapped number is
  // written bare: {0} gives 0.
  EXPECT_EQ(text, R"({"f":120,"k":["Instant",{"c":["BackButton",0],"i":-1}],"p":0})");
  EXPECT_EQ(SerializerTools::unserialize<LogPartStruct>(text), entry);
  EXPECT_EQ(SerializerTools::simulateSerialize(entry), entry);
  // A string where f needs a number is an error, not a zero.
  EXPECT_THROW((void)SerializerTools::unserialize<LogPartStruct>(R"({"f":"x"})"), vavuzav::registry::SerialError);
}

TEST(SerializerTools, TheGeometryPointIsTheSerializedPoint) {
  // One type: the registry's record is the geometry value itself.
  const vavuzav::common::geom::Point2D p{1.5, -2};
  EXPECT_EQ(SerializerTools::serialize(p), R"({"x":1.5,"y":-2})");
  EXPECT_EQ(SerializerTools::simulateSerialize(p), p);
}

struct NotRegistered {
  static constexpr std::string_view kTypeName = "vztest.NotRegistered";
  int v = 0;
};

TEST(SerializerTools, ATypeTheRegistryDoesNotHoldFailsClearly) {
  // Caught by hand because the message, which must name the type, is checked as well.
  try {
    (void)SerializerTools::serialize(NotRegistered{});
    ADD_FAILURE();
  } catch (const vavuzav::registry::SerialError& e) {
    EXPECT_STREQ(e.what(), "type not registered: vztest.NotRegistered");
  }
  EXPECT_THROW((void)SerializerTools::unserialize<NotRegistered>("{}"), vavuzav::registry::SerialError);
}

}  // namespace
