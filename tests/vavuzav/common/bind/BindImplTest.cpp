/*
 * Checks binding some arguments of a callable now and giving the rest at the call. The tests
 * follow the values through the bound object: their order, whether they are copied or shared, and
 * what comes back from the target. The later ones bind methods and other bound objects, and use
 * the small function helpers that drop arguments or return constants.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/bind/BindImpl.hpp"
#include "vavuzav/common/tools/FunctionTools.hpp"
#include "vavuzav/common/tools/FunctionTools0.hpp"

namespace {

using namespace vavuzav::common::bind;
using vavuzav::common::tools::FunctionTools;
using vavuzav::common::tools::FunctionTools0;

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += p + ",";
  return out;
}

// Each target names its arguments in the order it received them.
template <class... A>
std::string args(const A&... a) {
  return join({std::string(a)...});
}

TEST(BindImpl, BoundValuesComeFirstThenTheCallsArguments) {
  auto f3 = [](const std::string& a, const std::string& b, const std::string& c) { return args(a, b, c); };
  auto f4 = [](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return args(a, b, c, d);
  };
  // Takes as many arguments as it is given, so it serves as the target for both nine and seven of
  // them below.
  auto f9 = [](auto... a) { return args(std::string(a)...); };
  // The first number in the type name counts the target's arguments and the second those left for
  // the call: 3_2 binds "a" and takes "x" and "y".
  EXPECT_EQ(BindImpl3_2(f3, "a")("x", "y"), "a,x,y,");
  EXPECT_EQ(BindImpl3_1(f3, "a", "b").execute("x"), "a,b,x,");
  EXPECT_EQ(BindImpl3_0(f3, "a", "b", "c")(), "a,b,c,");
  EXPECT_EQ(BindImpl4_2(f4, "a", "b")("x", "y"), "a,b,x,y,");
  EXPECT_EQ(BindImpl4_3(f4, "a")("x", "y", "z"), "a,x,y,z,");
  EXPECT_EQ(BindImpl9_1(f9, "1", "2", "3", "4", "5", "6", "7", "8")("x"), "1,2,3,4,5,6,7,8,x,");
  EXPECT_EQ(BindImpl7_1(f9, "1", "2", "3", "4", "5", "6")("x"), "1,2,3,4,5,6,x,");
}

TEST(BindImpl, NumbersAreCopiedSharedObjectsAreShared) {
  int n = 1;
  auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1});
  auto target = [](int a, const std::shared_ptr<std::vector<int>>& v) { return a * 100 + static_cast<int>(v->size()); };
  BindImpl2_0 call(target, n, shared);
  n = 5;
  shared->push_back(2);
  // The bound 1 is kept although n is now 5, and the shared vector has grown to two elements: 1 *
  // 100 + 2 = 102. Binding n by reference would give 502, and copying the vector 101.
  EXPECT_EQ(call(), 102);
}

TEST(BindImpl, RunsTheTargetOnEveryCallWithTheSameValues) {
  std::vector<int> seen;
  BindImpl2_1 add(
      [&](int bound, int given) {
        seen.push_back(bound + given);
        return bound;
      },
      10);
  // The copy inside std::function still writes to the same vector, because the lambda holds seen
  // by reference.
  std::function<int(int)> handed = add;  // a plain callable of its call's shape
  EXPECT_EQ(handed(1), 10);
  EXPECT_EQ(handed(2), 10);
  EXPECT_EQ(add.execute(3), 10);
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 13}));
}

struct Parent {
  std::vector<std::string> children{"a", "b"};
  void removeChild(const std::string& c) { std::erase(children, c); }
};

TEST(BindImpl, BindsAMethodWithItsObject) {
  auto parent = std::make_shared<Parent>();
  // The object counts as the method's first argument, so binding it together with "a" leaves none
  // for the call.
  BindImpl2_0 dispose(&Parent::removeChild, parent, "a");
  dispose();
  EXPECT_EQ(parent->children, std::vector<std::string>{"b"});
}

TEST(BindImpl, NestsAsTargetAndAsBoundValue) {
  int starts = 0;
  BindImpl3_0 start([&](int a, int b, int c) { starts += a + b + c; }, 1, 2, 3);
  // expanded1 takes the bound start and the event, ignores the event and runs start. Each run adds
  // 1 + 2 + 3 = 6, so the two calls make 12, whatever the type of the event.
  BindImpl2_1 listener(FunctionTools0::expanded1, start);
  listener(std::string("event"));
  listener(42);
  EXPECT_EQ(starts, 12);
  EXPECT_EQ(FunctionTools0::expanded2([] { return 9; }, 1, "x"), 9);
}

TEST(FunctionTools, ConstantFunctions) {
  auto seven = FunctionTools::returnFunction0(7);
  EXPECT_EQ(seven(), 7);
  EXPECT_EQ(seven(), 7);
  EXPECT_TRUE(FunctionTools::returnTrue());
  EXPECT_FALSE(FunctionTools::returnFalse());
  EXPECT_EQ(FunctionTools::returnValue1(std::string("elem"), 3), "elem");
  std::function<void(int)> ignore = FunctionTools::emptyFunction1;
  ignore(1);
  std::function<void(int, std::string)> ignore2 = FunctionTools::emptyFunction2;
  ignore2(1, "x");
  FunctionTools::emptyFunction0();
}

}  // namespace
