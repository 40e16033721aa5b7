// The stamina cost of a quest start: the join reductions (an invitation
// key wins, follow state 1 is free, any other follow state halves), the
// campaign scaling what remains, story quests as they are; how a cost is
// shown (text, colour, bold, the icon of its rate); and a campaign rate
// without an icon, which the quest button survives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextField.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/asset/view/ViewAssetContainerForStaminaCost.hpp"
#include "vavuzav/common/data/campaign/CampaignRepository.hpp"
#include "vavuzav/common/data/quest/cost/StaminaCostCalculator.hpp"
#include "vavuzav/common/data/quest/cost/StaminaCostKindTools.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace cost = vavuzav::common::data::quest::cost;
using G = vavuzav::common::data::quest::id::QuestIdGroupKind;
using S = vavuzav::common::data::quest::id::SingleQuestIdKind;
using K = cost::StaminaCostKind;
using vavuzav::common::time::AppTime;

// Which quest this is has no effect on a result: the quest and campaign stubs below both ignore
// the id they are handed.
const G kQuest = G::Single{S::Practice{{5}}};

// A quest whose story flag and raw cost are plain fields. The overrides read them at call time, so
// a test may change them after the repository has been built.
struct CostQuest final : vztest::QuestLogicStub {
  bool isStory() const override { return story; }
  lang::Int get_rawStaminaCost() const override { return raw; }
  bool story = false;
  lang::Int raw = 0;
};

// Hands out the same quest object for whatever id is asked. A test sets that object's fields
// through `quest`, and the calculator then sees them.
struct OneQuest final : vztest::QuestRepositoryStub {
  std::shared_ptr<QuestLogic> getQuest(const G&) override { return quest; }
  std::shared_ptr<CostQuest> quest = std::make_shared<CostQuest>();
};

// A campaign source that gives the same rate for each quest and notes the time of each request.
struct Campaigns final : vavuzav::common::data::campaign::CampaignRepository {
  vavuzav::common::data::campaign::CampaignLogic getCampaignForQuest(const G&, AppTime time) override {
    // One entry per lookup, so a single vector proves both how often the calculator asked and with
    // which time.
    asked.push_back(time.ms());
    return {rate};
  }
  // None stands for no campaign. It is returned as it is, without looking at the quest or the
  // time.
  lang::Option<double> rate;
  std::vector<double> asked;
};

// Records each path asked for and returns a new image measuring 40 x 20 through its child, which
// gives the centring checks a known size to halve.
struct Images final : vavuzav::asset::view::ViewAssetContainerForStaminaCost {
  std::shared_ptr<platform::display::Image> getImage(const std::string& path) override {
    paths.push_back(path);
    // A node's width and height come from its own size or its children's,
    // not from an image's texture: the 40 x 20 icon is a sized child here.
    auto image = std::make_shared<platform::display::Image>(platform::display::Texture::empty(40, 20));
    image->addChild(std::make_shared<platform::display::DisplayNode>(path, 40, 20));
    return image;
  }
  std::vector<std::string> paths;
};

// Builds the join context from plain values. None leaves the matching member as a fresh context
// has it, so a case can set the key and the follow state independently. The time is fixed at 1000
// ms, the value the campaign stub is later expected to have recorded.
cost::StaminaCostContext context(lang::Option<std::string> key, lang::Option<lang::Int> follow) {
  cost::StaminaCostContext c;
  if (key.isSome()) c.attentionKey = lang::Some(vavuzav::common::data::attention::key::AttentionKey{key.get()});
  if (follow.isSome()) c.establisherFollowState = lang::Some(vavuzav::common::data::follow::FollowState{follow.get()});
  c.time = AppTime::make(1'000);
  return c;
}

TEST(StaminaCost, JoinReductionsThenCampaign) {
  const auto none = lang::Option<std::string>();
  const auto key = lang::Some(std::string("attention_123456"));
  // Each expected kind holds the raw cost, the cost to pay and, where there is one, the rate.
  // Halving rounds down, so 7 gives 3 and 1 gives 0. A campaign scales what halving left: 10
  // becomes 5, then 2.5, kept as 2, with the combined rate 0.5 * 0.5 = 0.25. A campaign result
  // below 1 is raised to 1 (3 * 0.25 = 0.75), but a cost that was already 0 stays 0.
  const struct {
    const char* name;
    bool story;
    lang::Int raw;
    lang::Option<std::string> key;
    lang::Option<lang::Int> follow;
    lang::Option<double> campaign;
    K expected;
  } cases[] = {
      {"alone", false, 10, none, lang::None, lang::None, K::AsIs{10}},
      {"follow 2 halves", false, 7, none, lang::Some(2), lang::None, K::Halved{7, 3, 0.5}},
      {"halved to 0", false, 1, none, lang::Some(0), lang::None, K::Halved{1, 0, 0.5}},
      {"the key wins", false, 10, key, lang::Some(2), lang::None, K::Zero{10}},
      {"follow 1 ignores a campaign", false, 10, none, lang::Some(1), lang::Some(0.5), K::Zero{10}},
      {"campaign", false, 10, none, lang::None, lang::Some(0.5), K::HasCampaign{10, 5, 0.5}},
      {"campaign raised to 1", false, 3, none, lang::None, lang::Some(0.25), K::HasCampaign{3, 1, 0.25}},
      {"halved then campaign", false, 10, none, lang::Some(2), lang::Some(0.5), K::HalvedAndHasCampaign{10, 2, 0.25}},
      {"halved 0 stays 0", false, 1, none, lang::Some(2), lang::Some(0.5), K::HalvedAndHasCampaign{1, 0, 0.25}},
      {"free battle under a campaign", false, 0, none, lang::None, lang::Some(0.5), K::HasCampaign{0, 0, 0.5}},
      {"odd rate computed", false, 10, none, lang::None, lang::Some(0.3), K::HasCampaign{10, 3, 0.3}},
      {"story", true, 0, key, lang::Some(2), lang::Some(0.5), K::AsIs{0}},
  };
  // Stubs are made anew for each case, so `asked` starts empty and the lookup count belongs to
  // that case alone.
  for (const auto& c : cases) {
    auto quests = std::make_shared<OneQuest>();
    auto campaigns = std::make_shared<Campaigns>();
    quests->quest->story = c.story;
    quests->quest->raw = c.raw;
    campaigns->rate = c.campaign;
    const cost::StaminaCostCalculator calculator(quests, campaigns);
    // The whole kind is compared, not just the cost. A free join and a halved cost of 1 both come
    // to 0 but must stay different kinds, because they are displayed differently.
    EXPECT_EQ(calculator.calculate(kQuest, context(c.key, c.follow)), c.expected) << c.name;
    // Every battle looks the campaign up at the context's time, a story none.
    EXPECT_EQ(campaigns->asked, c.story ? std::vector<double>{} : std::vector<double>{1'000}) << c.name;
  }
  // The halving helper on its own has no minimum of 1: an odd cost loses its half, and 1 becomes
  // free.
  EXPECT_EQ(cost::StaminaCostCalculator::getHalvedCost(7), 3);
  EXPECT_EQ(cost::StaminaCostCalculator::getHalvedCost(1), 0);
}

TEST(StaminaCost, TextColourAndIcon) {
  const std::string icons = "scene/general/sprite_sheet/vector_icon_color-assets/";
  // The shown number is the cost to pay, so Zero{10} reads "0". A halved cost that reaches 0 keeps
  // the colour and icon of a reduced cost and does not take the look of Zero. For a halved cost
  // under a campaign the combined rate picks the icon, as 0.125 does here with cost_1_8icon.
  const struct {
    K kind;
    const char* text;
    std::uint32_t color;
    bool bold;
    const char* icon;  // null: the container hidden
  } cases[] = {
      {K::AsIs{10}, "10", 0x444444, false, nullptr},
      {K::Halved{7, 3, 0.5}, "3", 0xFF9F1C, true, "cost_1_2icon"},
      {K::Halved{1, 0, 0.5}, "0", 0xFF9F1C, true, "cost_1_2icon"},
      {K::Zero{10}, "0", 0xEA354C, true, nullptr},
      {K::HasCampaign{3, 1, 0.25}, "1", 0xFF9F1C, true, "cost_1_4icon"},
      {K::HalvedAndHasCampaign{10, 2, 0.125}, "2", 0xFF9F1C, true, "cost_1_8icon"},
  };
  // Highlighting replaces the colour of each kind with one shared colour and adds a suffix to the
  // icon path. Boldness and the text are expected to be the same in both passes.
  for (const bool highlighted : {false, true}) {
    for (const auto& c : cases) {
      Images images;
      platform::display::DisplayNode container;
      // Plays the icon left by an earlier call on the same container. It has to be disposed, not
      // merely detached, and this holds for kinds that show no icon as well.
      auto stale = std::make_shared<platform::display::DisplayNode>("stale");
      container.addChild(stale);
      platform::display::TextField text;
      cost::StaminaCostKindTools::applyStaminaCost(images, container, text, c.kind, highlighted);
      const std::string what = lang::show(c.kind) + (highlighted ? " highlighted" : "");
      EXPECT_EQ(text.text(), c.text) << what;
      EXPECT_EQ(text.defaultTextFormat().color, highlighted ? 0xFAFAFAu : c.color) << what;
      EXPECT_EQ(text.defaultTextFormat().bold, c.bold) << what;
      EXPECT_TRUE(stale->disposed()) << what;
      EXPECT_EQ(container.visible.get(), c.icon != nullptr) << what;
      // With no icon the container must be both hidden and empty. The case ends here because the
      // checks below read the first child.
      if (c.icon == nullptr) {
        EXPECT_TRUE(container.children().empty()) << what;
        continue;
      }
      // A fatal check, since the lines below index the first child. Exactly one child also shows
      // that the stale icon did not remain beside the new one.
      ASSERT_EQ(container.children().size(), 1u) << what;
      EXPECT_EQ(images.paths, (std::vector<std::string>{icons + c.icon + (highlighted ? "_highlight" : "")})) << what;
      // The icon is centred on the container's origin: half of 40 to the left, and half of 20 up.
      EXPECT_EQ(container.children()[0]->x.get(), -20) << what;
      EXPECT_EQ(container.children()[0]->y.get(), -10) << what;
    }
  }
}

TEST(StaminaCost, ARateWithoutAnIconLeavesTheCostShown) {
  // The lookup itself refuses the rate.
  const auto e =
      vztest::raised<vavuzav::error::ClientError>([] { cost::StaminaCostKindTools::getRatedImage(0.3, false); });
  // Stops the test before the error is dereferenced, in case nothing was thrown.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3431);
  EXPECT_NE(std::string(e->what()).find("体力率不适用"), std::string::npos);
  // The button shows the cost without an icon and logs the rate.
  vztest::NoteCapture notes;
  // The note capture above has to exist before the cost is applied, or the logged rate would not
  // be among its texts.
  Images images;
  platform::display::DisplayNode container;
  platform::display::TextField text;
  // The same rate that makes the direct lookup throw must not throw here. The cost 3 is still
  // written, while the container ends up hidden and empty.
  cost::StaminaCostKindTools::applyStaminaCost(images, container, text, K::HasCampaign{10, 3, 0.3}, false);
  EXPECT_EQ(text.text(), "3");
  EXPECT_FALSE(container.visible.get());
  EXPECT_TRUE(container.children().empty());
  // The rate is turned down before an image path is requested, so the asset container is not
  // touched.
  EXPECT_TRUE(images.paths.empty());
  const auto texts = notes.texts();
  // Searches the notes for a fragment, so other notes or text around it do not disturb the check.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("no icon for the rate 0.3") != std::string::npos;
  }));
}

}  // namespace
