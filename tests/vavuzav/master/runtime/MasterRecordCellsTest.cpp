/*
 * Checks how whole records become text, either as one parenthesised cell inside other cells or as
 * a row with one cell per field. Two record types with the same fields, one offering them through
 * withFields and the other through tie() alone, run through the same templated checks and must
 * give identical text. An enumeration whose payloads are such records then covers nesting, and
 * malformed cells and short rows must be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "lang/TextError.hpp"
#include "lang/Tie.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace {

using namespace vavuzav::master::runtime;

// The same record twice: as the generator writes it (its fields handed to a
// callable) and as a hand-written type (a tie() only). Both must read and
// write the same cells.
struct Generated {
  // Cells are matched to fields by position, so tie(), withFields and kFieldNames must list the
  // fields in this same order.
  double threshold = 0;
  std::string id;
  std::optional<lang::Int> extra;
  template <class Use = void>
  auto tie() const {
    return lang::tieOf<Use>(threshold, id, extra);
  }
  template <class F>
  decltype(auto) withFields(F&& f) const {
    return f(threshold, id, extra);
  }
  static constexpr std::array<std::string_view, 3> kFieldNames{"threshold", "id", "extra"};
  bool operator==(const Generated&) const = default;
};
struct HandWritten {
  double threshold = 0;
  std::string id;
  std::optional<lang::Int> extra;
  // The sole access to the fields here; there is no withFields, so the codec has to work from the
  // tuple of references.
  auto tie() const { return std::tie(threshold, id, extra); }
  static constexpr std::string_view kTypeName = "test.HandWritten";
  bool operator==(const HandWritten&) const = default;
};

namespace Move_ {
// Without fields the callable is invoked with no arguments, and the constructor is written as its
// bare name, "Stay".
struct Stay {
  template <class F>
  decltype(auto) withFields(F&& f) const {
    return f();
  }
  bool operator==(const Stay&) const = default;
};
struct Step {
  lang::Int by = 0;
  std::vector<Generated> marks;
  template <class F>
  decltype(auto) withFields(F&& f) const {
    return f(by, marks);
  }
  bool operator==(const Step&) const = default;
};
}  // namespace Move_
// The names in kConstructors stand in the order of the payload types above, since a constructor's
// name is found by its index. Swapping them would write a Step as "Stay".
struct Move : lang::Enum<Move_::Stay, Move_::Step> {
  using Enum::Enum;
  static constexpr std::string_view kTypeName = "test.Move";
  static constexpr std::array<std::string_view, 2> kConstructors{"Stay", "Step"};
};

template <class R>
void checkRecordCells() {
  struct Case {
    R value;
    const char* cell;  // nested in a list
    std::vector<std::string> row;
  };
  // In a nested cell an absent trailing optional is left out, "(0.5,a)", but a row keeps its place
  // as an empty cell, so it has three cells in each case. An optional holding 0 is present and is
  // written out.
  const Case cases[] = {
      {R{0.5, "a", std::nullopt}, "(0.5,a)", {"0.5", "a", ""}},
      {R{-2, "x,y", 7}, "(-2,'x,y',7)", {"-2", "x,y", "7"}},
      {R{1, "", 0}, "(1,'',0)", {"1", "", "0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(writeCell(std::vector<R>{c.value}), std::string("[") + c.cell + "]");
    EXPECT_EQ(parseCell<std::vector<R>>(std::string("[") + c.cell + "]"), std::vector<R>{c.value}) << c.cell;
    EXPECT_EQ(writeRecordRow(c.value), c.row);
    EXPECT_EQ(readRecordRow<R>(c.row, "t"), c.value);
  }
  // The absent trailing optional member may also be written out.
  EXPECT_EQ(parseCell<R>("(0.5,a,)"), (R{0.5, "a", std::nullopt}));
  // In order: a required field missing, one value too many, no parentheses, and a closing
  // parenthesis missing.
  for (const char* bad : {"(0.5)", "(0.5,a,1,2)", "0.5,a", "(0.5,a"}) {
    EXPECT_THROW(parseCell<R>(bad), vavuzav::error::ClientError) << bad;
  }
  // A row of the wrong length raises lang::TextError, unlike the ClientError of a bad cell. The
  // second argument is the prefix of the message.
  try {
    (void)readRecordRow<R>({"0.5"}, "rules");
    ADD_FAILURE() << "a short row was read";
  } catch (const lang::TextError& e) {
    EXPECT_STREQ(e.what(), "rules: row has 1 cells");
  }
}

TEST(MasterRecordCells, GeneratedAndHandWrittenRecordsShareTheirCells) {
  // Makes sure at compile time that both ways of exposing fields satisfy the concept.
  static_assert(MasterRecord<Generated> && MasterRecord<HandWritten>);
  checkRecordCells<Generated>();
  checkRecordCells<HandWritten>();
}

TEST(MasterRecordCells, EnumerationArgumentsOfGeneratedPayloads) {
  // The first mark has no extra and shrinks to "(0.25,p)"; the second keeps all three values. Both
  // forms may stand in one list.
  const Move step = Move_::Step{3, {Generated{0.25, "p", std::nullopt}, Generated{1, "q", 2}}};
  EXPECT_EQ(writeCell(step), "Step(3,[(0.25,p),(1,q,2)])");
  EXPECT_EQ(parseCell<Move>("Step(3,[(0.25,p),(1,q,2)])"), step);
  EXPECT_EQ(writeCell(Move(Move_::Stay{})), "Stay");
  EXPECT_EQ(parseCell<Move>("Stay"), Move(Move_::Stay{}));
  // Too few arguments, none, one for a constructor that takes none, one too many, and an unknown
  // name.
  for (const char* bad : {"Step(3)", "Step", "Stay(1)", "Step(3,[],4)", "Walk"}) {
    EXPECT_THROW(parseCell<Move>(bad), vavuzav::error::ClientError) << bad;
  }
}

}  // namespace
