// The help tree: the entries under a parent shown now (each by its own
// period, at whole seconds), any one entry by id, and the missing id.
#include "vavuzav/common/data/help/HelpRepository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::help {
namespace {

using vztest::serverAt;

// A None parent puts the entry at the top of the tree, and a None bound leaves the period open on
// that side. Entries are lists unless the caller changes child_kind afterwards.
HelpValues entry(lang::Option<std::string> parent, lang::Option<time::AppTime> start = lang::None,
                 lang::Option<time::AppTime> end = lang::None) {
  HelpValues v;
  if (parent.isSome()) v.parent_id = lang::Some(master::generated::HelpId{parent.get()});
  v.child_kind = HelpChildKind::List{};
  v.label_string_id = "help_label";
  v.show_start_time = start;
  v.show_end_time = end;
  return v;
}

// top: "a" (a list, hidden after 12:00:00 of its day), "b" (from 12:00:00.500),
// "c" (always); under "a": "a1", "a2"; under "c": "c1".
struct Help {
  Help() {
    // Parents and children are mixed, and c1 even stands before its parent c. The expected lists
    // follow this order, so moving a row changes them.
    std::vector<std::pair<std::vector<std::string>, HelpValues>> rows{
        {{"a"}, entry(lang::None, lang::None, lang::Some(serverAt("2025-06-10 12:00:00")))},
        {{"a1"}, entry(lang::Some(std::string("a")))},
        {{"b"}, entry(lang::None, lang::Some(serverAt("2025-06-10 12:00:00", 500)))},
        {{"c1"}, entry(lang::Some(std::string("c")))},
        {{"c"}, entry(lang::None)},
        {{"a2"}, entry(lang::Some(std::string("a")))},
    };
    // Index 4 is the entry "c"; a row inserted before it would hand the rich text to another
    // entry.
    rows[4].second.child_kind = HelpChildKind::RichText{"help/page_c"};
    std::vector<std::string> names{"#id"};
    for (const auto name : HelpValues::kFieldNames) names.emplace_back(name);
    g->assets->put<HelpTable>(vztest::csvSource<HelpValues>(names, rows));
  }
  // Sets the shared clock first, then asks a repository built anew for this call, so nothing is
  // carried over between cases except the time, which the next call overwrites.
  std::vector<std::string> children(lang::Option<std::string> parent, const std::string& at, double ms = 0) {
    g->now = serverAt(at, ms);
    lang::Option<master::generated::HelpId> id;
    if (parent.isSome()) id = lang::Some(master::generated::HelpId{parent.get()});
    std::vector<std::string> out;
    for (const auto& e : HelpRepository(g).getChildren(id)) out.push_back(e.getId().value);
    return out;
  }
  // Though declared last, g exists before the constructor body stores the table in its assets.
  std::shared_ptr<vztest::EventGlobalLogic> g = std::make_shared<vztest::EventGlobalLogic>();
};

using Ids = std::vector<std::string>;

TEST(HelpRepositoryTest, ChildrenShownNowInTableOrderAtWholeSeconds) {
  Help h;
  struct Case {
    lang::Option<std::string> parent;
    const char* at;
    double ms;
    Ids shown;
  };
  // The end is inclusive and the current time is cut to its second: at 12:00:00.999 "a" still
  // counts as 12:00:00 and shows, and one second later it is gone. An entry without children, such
  // as "a1", gives an empty list, not an error.
  const Case cases[] = {
      {lang::None, "2025-06-10 11:59:59", 999, Ids{"a", "c"}},
      {lang::None, "2025-06-10 12:00:00", 0, Ids{"a", "b", "c"}},  // b's start is cut to its second
      {lang::None, "2025-06-10 12:00:00", 999, Ids{"a", "b", "c"}},
      {lang::None, "2025-06-10 12:00:01", 0, Ids{"b", "c"}},
      {lang::Some(std::string("a")), "2025-06-11 00:00:00", 0, Ids{"a1", "a2"}},  // a itself is hidden
      {lang::Some(std::string("c")), "2025-06-10 12:00:00", 0, Ids{"c1"}},
      {lang::Some(std::string("a1")), "2025-06-10 12:00:00", 0, Ids{}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(h.children(c.parent, c.at, c.ms), c.shown) << (c.parent.isSome() ? c.parent.get() : "top") << " " << c.at;
  }
}

TEST(HelpRepositoryTest, AnEntryByIdShownOrNotAndTheMissingId) {
  Help h;
  h.g->now = serverAt("2025-06-12 00:00:00");
  const HelpRepository repository(h.g);
  // get ignores the period: "a" ended two days before the clock's time and is still returned.
  // isActive judges by that clock, isActiveAt by the time it is given.
  const auto a = repository.get({"a"});
  EXPECT_FALSE(a.isActive());
  EXPECT_TRUE(a.isActiveAt(serverAt("2025-06-10 12:00:00", 999)));
  EXPECT_EQ(a.getLabelKey(), "help_label");
  EXPECT_EQ(a.getLabel(), "help_label");
  EXPECT_EQ(repository.get({"c"}).getKind(), HelpChildKind(HelpChildKind::RichText{"help/page_c"}));
  // Unlike a parent without children, an unknown id is an error, and its message carries the id
  // asked for.
  const auto missing = vztest::raised<error::ClientError>([&] { repository.get({"zz"}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 3433);
  EXPECT_EQ(missing->internalMessage().get(), "找不到相应的HelpId帮助信息[HelpId = zz]");
}

}  // namespace
}  // namespace vavuzav::common::data::help
