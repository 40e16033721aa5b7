// The row of every scene kind: its base (the resident and common groups, or
// the loading group alone for the start screens) and its own groups. Every
// constructor of SceneKind has exactly one row; a kind without one, or with
// two, fails the build (kRowCount below).
#include <type_traits>

#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/character/evolution/EvolutionSceneParameter.hpp"
#include "vavuzav/common/data/comic/ComicKindTools.hpp"
#include "vavuzav/common/data/gacha/GachaResultTools.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace vavuzav::asset {

namespace {

using G = AssetGroupKind;
using Groups = std::vector<AssetGroupKind>;
using S = common::data::scene::SceneKind;
using common::data::quest::id::QuestMultipliedIdTools;
using common::data::quest::id::SingleChapterIdKind;
using common::data::quest::id::SingleQuestIdKind;
using ::vavuzav::master::generated::CharacterId;

// True when T is exactly one of the listed types. The row lists below are built on it, so a scene
// kind is sorted into its row at compile time and nothing is looked up at run time.
template <class T, class... Us>
constexpr bool kOneOf = (std::is_same_v<T, Us> || ...);

// Rows shared by several kinds.
template <class T>
constexpr bool kTitleRow = kOneOf<T, S::CompanyLogo, S::Title>;
// A kind listed here needs town content in the logic status: its row calls town(), which throws
// without it. The kinds in kUiRow get the same UI groups but can be resolved before any town is
// chosen.
template <class T>
constexpr bool kUiTownRow =
    kOneOf<T, S::Home, S::MailList, S::Mission, S::Character, S::EventTop, S::PlayKindSelect, S::StoryEventQuestSelect,
           S::DailyWeekEventQuestSelect, S::DailyExpManaEventQuestSelect, S::EventItemExchangeTop,
           S::BossCoinExchangeTop, S::BossCoinExchangeShop, S::BossBattleTop, S::BossBattleQuestSelect, S::Gacha,
           S::CharacterInformation, S::SpecialExchangeCampaign, S::FollowFollowerList, S::UserSearchTop,
           S::UserSearchResult, S::ApplicationOption, S::RichTextData, S::HelpList, S::ItemList, S::ShopTop,
           S::SpecialPackShop, S::ItemHowToGet, S::ReceiveHistory, S::DebugEventSelect, S::DebugEventNextSelect>;
// Each kind here also needs a branch in ownGroup(), which maps the scene type to the group type of
// the same name. A kind added to this list alone stops the build at the static_assert there.
template <class T>
constexpr bool kUiTownOwnRow =
    kOneOf<T, S::EquipmentSelect, S::ManaBoard, S::EpisodeCharacterSelect, S::Expod, S::PracticeQuestSelect,
           S::GrowthFund, S::MiniMonthCard, S::StoneManaConfirm, S::TreasureShop, S::StarCrumbExchange,
           S::RecuritMedalExchange, S::BondTokenExchange, S::AwakingCrystalExchange, S::GeneralShop>;
template <class T>
constexpr bool kUiRow = kOneOf<T, S::PlayerNameInput, S::TutorialGachaFocus, S::TutorialGacha, S::DebugBlank,
                               S::FlowTest, S::ToastTest, S::MultiBattleMeetUp>;
// These kinds add nothing of their own, yet their result is not empty: they still get the resident
// and common groups as their base.
template <class T>
constexpr bool kNoGroupRow = kOneOf<T, S::ShortPrologue, S::RankingEventQuestSelectLoading>;
template <class T>
constexpr bool kWorldStoryRow = kOneOf<T, S::WorldStoryEventQuestSelect, S::WorldStoryEventBossBattleSelect>;
template <class T>
constexpr bool kGachaDrawRow = kOneOf<T, S::GachaBallMovie, S::GachaResult>;
template <class T>
constexpr bool kGachaEquipmentMovieRow = kOneOf<T, S::GachaEquipmentSearchingMovie, S::GachaEquipmentUnsealingMovie>;
template <class T>
constexpr bool kMenuRow = kOneOf<T, S::MenuTop, S::OtherMenu>;
// These kinds share one row although their payloads differ in shape. Whether they count as start
// screens is decided at run time from the optional setting they carry.
template <class T>
constexpr bool kTakeOverRow =
    kOneOf<T, S::TakeOver, S::TakeOverChooseAccountMethod, S::TakeOverChoosePasswordMethod, S::TakeOverInputPassword,
           S::TakeOverConfirmPassword, S::TakeOverSetPassword, S::TakeOverRegisterSocialAccount,
           S::TakeOverDisableSocialAccount, S::TakeOverShowSocialAccount, S::TakeOverConfirmSocialAccount>;
template <class T>
constexpr bool kComicListRow = kOneOf<T, S::ComicList, S::ComicListHelp>;
template <class T>
constexpr bool kDebugTopRow = kOneOf<T, S::DebugTop, S::ButtonTest, S::ScrollTest, S::CarouselTest, S::RichTextTest,
                                     S::PinchTest, S::DialogTest, S::SkillPreviewTest>;
// The kinds with a row of their own.
template <class T>
constexpr bool kOwnRow =
    kOneOf<T, S::LimitedLoginBonus, S::TutorialTitleMovie, S::TutorialLightBallMovie, S::TutorialGachaBallMovie,
           S::TutorialGachaResult, S::TutorialGachaForPresent, S::CharacterQuestSelect, S::Voice, S::StageSelect,
           S::QuestSelect, S::ExQuestSelect, S::PartySelect, S::QuestResult, S::LoseBattleQuestResult, S::StoryQuest,
           S::StoryQuestResult, S::Evolution, S::AdventEventQuestSelect, S::ChallengeDungeonQuestSelect,
           S::TowerDungeonQuestSelect, S::ExpertSingleEventBossSelect, S::ExpertSingleEventQuestSelect,
           S::RankingEventQuestSelect, S::EventItemExchangeShop, S::BossBattleModeSelect, S::MultiBattleRoom,
           S::GachaReleaseCharacterList, S::CharacterGetJoinMovie, S::GachaEquipmentResult, S::BoxGacha,
           S::CollectItemEvent, S::Battle, S::PlayerProfile, S::DegreeSelect, S::RichText, S::EquipmentList,
           S::OrbDetail, S::AbilitySoulList, S::ItemSearchQuest, S::ComicDetail, S::AssetLoadMinigame,
           S::QuestSelectTest, S::SoundTest, S::Minigame>;

// Adds up the lists that hold T: 0 means the kind was forgotten, 2 or more that it was listed
// twice, and both fail the check for 1 in SceneRows. A new scene kind therefore goes into exactly
// one list, and one put into kOwnRow also needs its branch in own().
template <class T>
constexpr int kRowCount = int(kTitleRow<T>) + int(kUiTownRow<T>) + int(kUiTownOwnRow<T>) + int(kUiRow<T>) +
                          int(kNoGroupRow<T>) + int(kWorldStoryRow<T>) + int(kGachaDrawRow<T>) +
                          int(kGachaEquipmentMovieRow<T>) + int(kMenuRow<T>) + int(kTakeOverRow<T>) +
                          int(kComicListRow<T>) + int(kDebugTopRow<T>) + int(kOwnRow<T>);

// The group named as the scene kind of a kUiTownOwnRow.
template <class T>
G ownGroup() {
  if constexpr (std::is_same_v<T, S::EquipmentSelect>) return G::EquipmentSelect{};
  else if constexpr (std::is_same_v<T, S::ManaBoard>) return G::ManaBoard{};
  else if constexpr (std::is_same_v<T, S::EpisodeCharacterSelect>) return G::EpisodeCharacterSelect{};
  else if constexpr (std::is_same_v<T, S::Expod>) return G::Expod{};
  else if constexpr (std::is_same_v<T, S::PracticeQuestSelect>) return G::PracticeQuestSelect{};
  else if constexpr (std::is_same_v<T, S::GrowthFund>) return G::GrowthFund{};
  else if constexpr (std::is_same_v<T, S::MiniMonthCard>) return G::MiniMonthCard{};
  else if constexpr (std::is_same_v<T, S::StoneManaConfirm>) return G::StoneManaConfirm{};
  else if constexpr (std::is_same_v<T, S::TreasureShop>) return G::TreasureShop{};
  else if constexpr (std::is_same_v<T, S::StarCrumbExchange>) return G::StarCrumbExchange{};
  else if constexpr (std::is_same_v<T, S::RecuritMedalExchange>) return G::RecuritMedalExchange{};
  else if constexpr (std::is_same_v<T, S::BondTokenExchange>) return G::BondTokenExchange{};
  else if constexpr (std::is_same_v<T, S::AwakingCrystalExchange>) return G::AwakingCrystalExchange{};
  else {
    static_assert(std::is_same_v<T, S::GeneralShop>, "a scene of its own group without the group");
    return G::GeneralShop{};
  }
}

// ⌊id/1000⌋ by the tolerant floor, as every id taken apart.
lang::Int thousands(lang::Int id) { return QuestMultipliedIdTools::leadingPart(id); }

// The visitor that collects one scene's own groups. It is made for a single resolve: the visit
// appends to out_ and may set initial_, and the caller reads both afterwards. It keeps references
// to the status and the configuration, so both must outlive it. Duplicates are allowed in out_,
// because resolveAssetGroups drops them when it merges the lists.
class SceneRows {
 public:
  SceneRows(bool beforeTutorialDownload, const context::reproduce::LogicStatus& status,
            const config::core::DevConfig& devConfig)
      : before_(beforeTutorialDownload), status_(status), devConfig_(devConfig) {}

  // Meaningful only after the visit, since the row itself sets the flag. True replaces the
  // resident and common groups with the loading group alone.
  bool initial() const { return initial_; }
  Groups& groups() { return out_; }

  template <class T>
  void operator()(const T& s) {
    // The visit instantiates this operator for each scene type, so the check covers them all in
    // one build, including those that never occur at run time.
    static_assert(kRowCount<T> == 1, "every scene kind has exactly one row of groups");
    (void)s;  // Most rows read no parameter.
    if constexpr (kTitleRow<T>) {
      // The result for these screens is just Loading and Title, without the global group or any
      // thumbnails.
      initial_ = true;
      add(G::Title{});
    } else if constexpr (kUiTownRow<T>) {
      ui();
      town();
    } else if constexpr (kUiTownOwnRow<T>) {
      ui();
      town();
      // The scene's own group comes after the UI and town groups, and the merge keeps that order,
      // so it is also last in the load order.
      add(ownGroup<T>());
    } else if constexpr (kUiRow<T>) {
      ui();
    } else if constexpr (kNoGroupRow<T>) {
    } else if constexpr (kWorldStoryRow<T>) {
      ui();
      town();
      add(G::WorldStoryEventQuestSelect{s.p0});
    } else if constexpr (kGachaDrawRow<T>) {
      ui();
      drawList(s.p0, s.p2);
    } else if constexpr (kGachaEquipmentMovieRow<T>) {
      ui();
      add(G::GachaEquipmentMovie{s.p0, s.p2});
    } else if constexpr (kMenuRow<T>) {
      ui();
      town();
      add(G::GiftDialog{});
    } else if constexpr (kTakeOverRow<T>) {
      bool hasSetting = false;
      // A kind with a single parameter names it value, one with several names them p0, p1 and so
      // on. The requires test picks the member that exists, and the other branch is discarded
      // before it could fail to compile.
      if constexpr (requires { s.value; }) hasSetting = s.value.isSome();
      else hasSetting = s.p0.isSome();
      // Without a setting the scene is treated as a start screen and resolves to Loading and
      // TakeOver{true}. With one it gets the full resident and common base, followed by
      // TakeOver{false}.
      initial_ = !hasSetting;
      add(G::TakeOver{!hasSetting});
    } else if constexpr (kComicListRow<T>) {
      ui();
      add(G::ComicList{});
      town();
      if constexpr (std::is_same_v<T, S::ComicListHelp>) add(G::ComicListHelp{});
    } else if constexpr (kDebugTopRow<T>) {
      ui();
      town();
      // The two thumbnail groups are already in the UI list and fall out in the merge; Debug,
      // PresentDialog and News are what this line really adds.
      addAll({G::Debug{}, G::CharacterFaceThumbnail{}, G::PresentDialog{}, G::QuestThumbnail{}, G::News{}});
    } else {
      own(s);
    }
  }

 private:
  // Appends without looking for an equal group. Order matters here, since the first of equal
  // groups decides the position in the final list.
  void add(G g) { out_.push_back(std::move(g)); }
  // Takes the braced lists used throughout the rows, while the overload below takes lists that a
  // scene carries in its payload or that the resolver returns.
  void addAll(std::initializer_list<G> gs) { out_.insert(out_.end(), gs.begin(), gs.end()); }
  void addAll(const Groups& gs) { out_.insert(out_.end(), gs.begin(), gs.end()); }
  void ui() { addAll(AssetGroupResolver::uiSceneGroups()); }
  // Throws TOWN_CONTENT_REQUIRED when the status has no town content. The exception leaves through
  // the visit and resolveAssetGroups, so the caller gets no partial list.
  void town() { add(AssetGroupResolver::getTownAssetGroupKind(status_)); }
  void common() { addAll(AssetGroupResolver::getCommonGroups(before_)); }

  // The character-get groups of each drawn character (the first one's with
  // its full entry), then the movie, the result and the shared groups.
  void drawList(const ::vavuzav::master::generated::GachaId& gacha, const common::data::gacha::GachaResult& result) {
    const auto ids = common::data::gacha::GachaResultTools::extractCharacterIds(result);
    characters(ids);
    addAll({G::GachaMovie{gacha, result}, G::GachaResult{result}, G::CharacterGetBase{}, G::DelayLoadSoundAsset{}});
  }
  // Only the first entry carries true. For the ids A, B, A it appends A with true, B with false
  // and A with false. An empty list appends nothing.
  void characters(const std::vector<CharacterId>& ids) {
    bool first = true;
    for (const auto& id : ids) {
      add(G::CharacterGetCharacter{id, first});
      first = false;
    }
  }

  // Adds the group of the selection scene that the quest belongs to, with its id cut out of the
  // quest id. A quest kind without a branch here adds nothing, so its party screen has only the UI
  // groups and those handed over in the payload.
  void partySelectGroup(const SingleQuestIdKind& q) {
    using Q = SingleQuestIdKind;
    if (const auto* n = q.getIf<Q::Normal>()) {
      // Chapter quests drop two blocks of three digits: 1002003 becomes 1002, then 1, giving the
      // chapter 1. The QuestSelect row starts from an id that is one block shorter, so 1002 leads
      // to the same chapter group there with a single step.
      add(G::StageSelect{SingleChapterIdKind::Main{{thousands(thousands(n->value.value))}}});
    } else if (const auto* e = q.getIf<Q::Ex>()) {
      add(G::StageSelect{SingleChapterIdKind::Ex{{thousands(thousands(e->value.value))}}});
    } else if (const auto* a = q.getIf<Q::AdventEvent>()) {
      // Event quests drop only one block: 5012 gives the event 5. A second step would turn it into
      // 0 and name the wrong event.
      add(G::AdventEventQuestSelect{{thousands(a->value.value)}});
    } else if (const auto* r = q.getIf<Q::RankingEvent>()) {
      add(G::RankingEventQuestSelect{{thousands(r->value.value)}});
    } else if (const auto* w = q.getIf<Q::WorldStoryEvent>()) {
      add(G::WorldStoryEventQuestSelect{{thousands(w->value.value)}});
    } else if (const auto* b = q.getIf<Q::WorldStoryEventBossBattle>()) {
      // Boss battles of a world story event share the group of its ordinary quests: 7012 and 7450
      // both lead to the event 7.
      add(G::WorldStoryEventQuestSelect{{thousands(b->value.value)}});
    } else if (const auto* t = q.getIf<Q::TowerDungeonEvent>()) {
      add(G::TowerDungeonEventQuestSelect{{thousands(t->value.value)}});
    } else if (const auto* x = q.getIf<Q::ExpertSingleEvent>()) {
      add(G::ExpertSingleEventBossSelect{{thousands(x->value.value)}});
    }
  }

  // Rows that fit no shared list. Each branch is chosen at compile time, so it may use members
  // that only its own scene type has. Rows that skip ui() must name the UI groups they need
  // themselves, as Evolution does with DelayLoadSoundAsset.
  template <class T>
  void own(const T& s) {
    (void)s;
    if constexpr (std::is_same_v<T, S::LimitedLoginBonus>) {
      ui();
      add(G::LimitedLoginBonus{s.p0});
    } else if constexpr (std::is_same_v<T, S::TutorialTitleMovie>) {
      // No UI or town groups here, so the tutorial movie can be resolved while no town content is
      // set. The ordinary base still comes before it.
      add(G::TutorialTitleMovie{});
    } else if constexpr (std::is_same_v<T, S::TutorialLightBallMovie>) {
      addAll({G::TutorialLightBallMovie{}, G::CharacterGetBase{}, G::CharacterGetTutorialLight{},
              G::DelayLoadSoundAsset{}});
    } else if constexpr (std::is_same_v<T, S::TutorialGachaBallMovie>) {
      ui();
      addAll({G::CharacterGetBase{}, G::CharacterGetCharacter{s.p2, true}, G::TutorialGachaResult{s.p2},
              G::TutorialGachaMovie{s.p1, s.p2}});
    } else if constexpr (std::is_same_v<T, S::TutorialGachaResult>) {
      ui();
      addAll({G::CharacterGetBase{}, G::CharacterGetCharacter{s.p1, true}, G::TutorialGachaResult{s.p1}});
    } else if constexpr (std::is_same_v<T, S::TutorialGachaForPresent>) {
      ui();
      addAll({G::CharacterGetBase{}, G::CharacterGetCharacter{s.p2, true}, G::DelayLoadSoundAsset{},
              G::CharacterFaceThumbnail{}, G::PresentDialog{}});
    } else if constexpr (std::is_same_v<T, S::CharacterQuestSelect>) {
      ui();
      // The payload brings its own list of groups, which is placed before the scene's own group.
      // Groups it shares with the UI list are kept once, at their earlier position.
      addAll(s.p1);
      add(G::CharacterQuestSelect{s.p0});
      town();
    } else if constexpr (std::is_same_v<T, S::Voice>) {
      ui();
      addAll(s.p1);
      add(G::DelayLoadSoundAsset{});
      town();
      // This is the one row that reads the configuration: the voice group of this character is
      // added only when intermediate download is on.
      if (devConfig_.isIntermediateDownload()) add(G::IntermediateDownloadCharacterVoice{s.p0});
    } else if constexpr (std::is_same_v<T, S::StageSelect>) {
      ui();
      add(G::StageSelect{s.chapter});
    } else if constexpr (std::is_same_v<T, S::QuestSelect>) {
      ui();
      add(G::StageSelect{SingleChapterIdKind::Main{{thousands(s.value.value)}}});
    } else if constexpr (std::is_same_v<T, S::ExQuestSelect>) {
      ui();
      add(G::StageSelect{SingleChapterIdKind::Ex{{thousands(s.value.value)}}});
    } else if constexpr (std::is_same_v<T, S::PartySelect>) {
      ui();
      addAll(s.p2);
      partySelectGroup(s.p0);
    } else if constexpr (std::is_same_v<T, S::QuestResult>) {
      // The base already holds the common groups, so these repeats disappear in the merge. The row
      // leaves out ui(), which is why it names the pixel art and level-up groups itself.
      common();
      // The character-get groups are added only when someone joined; otherwise the result screen
      // loads nothing for that movie.
      if (!s.p0.joinedCharacterIds.empty()) {
        characters(s.p0.joinedCharacterIds);
        addAll({G::CharacterGetBase{}, G::DelayLoadSoundAsset{}});
      }
      addAll({G::QuestResult{s.p0}, G::PixelArtCharacterAnimation{}, G::CharacterLevelUpThumbnail{}, G::Degree{}});
    } else if constexpr (std::is_same_v<T, S::LoseBattleQuestResult>) {
      add(G::LoseBattleQuestResult{s.p0});
    } else if constexpr (std::is_same_v<T, S::StoryQuest>) {
      using K = scene::storyQuest::ScenarioSourceKind;
      // The source is read through a pointer that must not be null. Its kind decides the groups,
      // and a kind outside the three branches adds none.
      const K& source = *s.value;
      if (const auto* t = source.getIf<K::TriggeredScenario>()) {
        add(G::TriggeredScenario{t->p0});
      } else if (const auto* q = source.getIf<K::StoryQuest>()) {
        add(G::StoryQuest{q->p0});
        // A tutorial story gets no result group, while every other quest of this source loads it
        // along with the story. Trial reading adds both without this test.
        if (!q->p0.template is<SingleQuestIdKind::Tutorial>()) add(G::StoryQuestResult{q->p0});
      } else if (const auto* r = source.getIf<K::TrialReading>()) {
        addAll({G::StoryQuest{r->value}, G::StoryQuestResult{r->value}});
      }
    } else if constexpr (std::is_same_v<T, S::StoryQuestResult>) {
      add(G::StoryQuestResult{s.p0});
    } else if constexpr (std::is_same_v<T, S::Evolution>) {
      add(G::Evolution{s.value->characterId, s.value->level});
      add(G::DelayLoadSoundAsset{});
      town();
    } else if constexpr (std::is_same_v<T, S::AdventEventQuestSelect>) {
      ui();
      town();
      add(G::AdventEventQuestSelect{s.value});
    } else if constexpr (std::is_same_v<T, S::ChallengeDungeonQuestSelect>) {
      ui();
      town();
      add(G::ChallengeDungeonEventQuestSelect{s.value});
    } else if constexpr (std::is_same_v<T, S::TowerDungeonQuestSelect>) {
      ui();
      town();
      add(G::TowerDungeonEventQuestSelect{s.p0});
    } else if constexpr (std::is_same_v<T, S::ExpertSingleEventBossSelect>) {
      ui();
      town();
      add(G::ExpertSingleEventBossSelect{s.value});
    } else if constexpr (std::is_same_v<T, S::ExpertSingleEventQuestSelect>) {
      ui();
      town();
      add(G::ExpertSingleEventQuestSelect{s.p0, s.p1});
    } else if constexpr (std::is_same_v<T, S::RankingEventQuestSelect>) {
      ui();
      town();
      add(G::RankingEventQuestSelect{s.p0});
    } else if constexpr (std::is_same_v<T, S::EventItemExchangeShop>) {
      ui();
      town();
      using E = common::data::quest::event::EventIdKind;
      // Only an advent event adds its selection group, with the event id taken as it is. The shops
      // of other event kinds keep to the UI and town groups.
      if (const auto* a = s.value.template getIf<E::AdventEvent>()) add(G::AdventEventQuestSelect{a->value});
    } else if constexpr (std::is_same_v<T, S::BossBattleModeSelect>) {
      ui();
      town();
      using Q = common::data::quest::id::QuestIdGroupKind;
      using M = common::data::quest::id::MultiQuestIdKind;
      // The scene carries a quest id rather than an event id, so the event is cut out of it: 5012
      // gives 5. Single quests and the remaining multi quest kinds add nothing.
      if (const auto* multi = s.value.template getIf<Q::Multi>()) {
        if (const auto* a = multi->value.template getIf<M::AdventEvent>()) {
          add(G::AdventEventQuestSelect{{thousands(a->value.value)}});
        } else if (const auto* w = multi->value.template getIf<M::WorldStoryEventBossBattle>()) {
          add(G::WorldStoryEventQuestSelect{{thousands(w->value.value)}});
        }
      }
    } else if constexpr (std::is_same_v<T, S::MultiBattleRoom>) {
      ui();
      town();
      addAll({G::MultiBattleRoom{s.p0}, G::PartyCharacterThumbnail{}, G::Degree{}});
      using M = common::data::quest::id::MultiQuestIdKind;
      // The room's quest id is reduced to its event in the same way, so the room names the same
      // group as the event's selection scene.
      if (const auto* a = s.p2.questId.template getIf<M::AdventEvent>()) {
        add(G::AdventEventQuestSelect{{thousands(a->value.value)}});
      }
    } else if constexpr (std::is_same_v<T, S::GachaReleaseCharacterList>) {
      ui();
      add(G::GachaReleaseCharacterList{s.p0});
    } else if constexpr (std::is_same_v<T, S::CharacterGetJoinMovie>) {
      using K = scene::characterGet::CharacterGetKind;
      // The same scene serves several ways of getting a character, and the pointer to its kind
      // must be set. A gacha draw reuses the list of the gacha scenes, while the tutorial light
      // skips ui() and names the few groups it needs.
      const K& kind = *s.value;
      if (const auto* g = kind.getIf<K::Gacha>()) {
        ui();
        drawList(g->p0, g->p2);
      } else if (const auto* general = kind.getIf<K::General>()) {
        ui();
        std::vector<CharacterId> ids;
        // Reduces the entries to their ids in the given order, because characters() marks the
        // first one it receives.
        for (const auto& info : general->p0) ids.push_back(info.characterId);
        characters(ids);
        addAll(general->p4);
        addAll({G::CharacterGetBase{}, G::DelayLoadSoundAsset{}});
      } else if (kind.is<K::TutorialLight>()) {
        addAll({G::CharacterGetBase{}, G::CharacterGetTutorialLight{}, G::PixelArtCharacterAnimation{},
                G::DelayLoadSoundAsset{}});
      }
    } else if constexpr (std::is_same_v<T, S::GachaEquipmentResult>) {
      ui();
      add(G::GachaEquipmentResult{s.p2});
    } else if constexpr (std::is_same_v<T, S::BoxGacha>) {
      ui();
      add(G::BoxGacha{s.p0});
    } else if constexpr (std::is_same_v<T, S::CollectItemEvent>) {
      ui();
      add(G::CollectItemEvent{});
    } else if constexpr (std::is_same_v<T, S::Battle>) {
      battle(*s.value);
    } else if constexpr (std::is_same_v<T, S::PlayerProfile>) {
      ui();
      town();
      addAll({G::PlayerProfile{}, G::Degree{}});
    } else if constexpr (std::is_same_v<T, S::DegreeSelect>) {
      ui();
      town();
      addAll({G::PlayerProfile{}, G::Degree{}, G::DegreeSelect{}});
    } else if constexpr (std::is_same_v<T, S::RichText>) {
      ui();
      town();
      add(G::Html{s.p1});
    } else if constexpr (std::is_same_v<T, S::EquipmentList>) {
      ui();
      town();
      addAll({G::EquipmentList{}, G::TitleWithHowToGet{}});
    } else if constexpr (std::is_same_v<T, S::OrbDetail>) {
      ui();
      town();
      add(G::OrbDetail{s.p0});
    } else if constexpr (std::is_same_v<T, S::AbilitySoulList>) {
      ui();
      town();
      addAll({G::AbilitySoulList{}, G::TitleWithHowToGet{}});
    } else if constexpr (std::is_same_v<T, S::ItemSearchQuest>) {
      ui();
      town();
      add(G::ItemSearchQuest{s.value});
    } else if constexpr (std::is_same_v<T, S::ComicDetail>) {
      // Only the two comic kinds exist; any other number fails as the comic
      // rules fail it.
      const auto kind = common::data::comic::ComicKindTools::fromInt(s.p0.kind.value);
      // Same order as the comic list rows, with the detail group added at the end. Kind 1 gives
      // the UI groups, ComicList, the town, ComicListHelp and ComicDetail; the other kind leaves
      // ComicListHelp out.
      ui();
      add(G::ComicList{});
      town();
      if (kind.value == 1) add(G::ComicListHelp{});
      add(G::ComicDetail{});
    } else if constexpr (std::is_same_v<T, S::AssetLoadMinigame>) {
      // Marks this scene as a start screen, so it resolves to Loading and AssetLoadMinigame. The
      // Minigame row below adds the same group but keeps the resident and common base.
      initial_ = true;
      add(G::AssetLoadMinigame{});
    } else if constexpr (std::is_same_v<T, S::QuestSelectTest>) {
      ui();
      addAll({G::Debug{}, G::DebugQuestList{}});
    } else if constexpr (std::is_same_v<T, S::SoundTest>) {
      ui();
      addAll({G::Debug{}, G::SoundTest{}, G::DelayLoadSoundAsset{}});
    } else {
      // Reached by Minigame alone. A kind listed in kOwnRow without a branch above would also end
      // up here and stop the build.
      static_assert(std::is_same_v<T, S::Minigame>, "a scene kind without its row");
      add(G::AssetLoadMinigame{});
    }
  }

  // Groups of a battle, without the UI and town groups. The pointers to the battle's values are
  // followed without a test, so the scene must carry them.
  void battle(const common::data::battle::BattleSceneKind& kind) {
    using B = common::data::battle::BattleSceneKind;
    common();
    if (const auto* single = kind.getIf<B::Single>()) {
      const auto& v = *single->value->values;
      // A resumed battle starts from the terrain index saved in its continuation data, for example
      // 2, and a new one from 0. The index is part of the battle group, so it has to be settled
      // before the group is made.
      const lang::Int floor = v.continuationData.isSome() ? v.continuationData.get().terrainIndex : 0;
      add(G::SingleBattle{v.playId, common::data::quest::id::QuestIdGroupKind::Single{v.questId}, floor,
                          v.source.party, v.startTime});
      const auto preview = common::data::quest::id::SingleQuestIdKindTools::getSkillPreviewValue(v.questId);
      // Present only for quests that yield a skill preview value; its log is what the preview
      // group is built from.
      if (preview.isSome()) add(G::SkillPreview{preview.get().log});
    } else if (const auto* coop = kind.getIf<B::Cooperative>()) {
      const auto& m = *coop->p0;
      // A cooperative battle passes 0 where the single battle passes its floor, and takes its
      // start time from the host's entry.
      add(G::MultiBattle{common::data::quest::id::QuestIdGroupKind::Multi{m.config.questId}, 0, m.source,
                         m.config.hostEntryTime});
      addAll({G::CharacterFaceThumbnail{}, G::QuestThumbnail{}, G::BattleDelayLoadSoundAsset{}});
    }
  }

  bool before_;
  const context::reproduce::LogicStatus& status_;
  const config::core::DevConfig& devConfig_;
  bool initial_ = false;
  Groups out_;
};

}  // namespace

std::vector<AssetGroupKind> AssetGroupResolver::resolveAssetGroups(const S& scene, bool beforeTutorialDownload,
                                                                   const context::reproduce::LogicStatus& logicStatus,
                                                                   const config::core::DevConfig& devConfig) {
  // Lives only for this call, so the references it holds to the arguments stay valid while the
  // scene is visited.
  SceneRows rows(beforeTutorialDownload, logicStatus, devConfig);
  scene.visit([&rows](const auto& payload) { rows(payload); });
  // Must come after the visit, because the row may have set the initial flag. Choosing the base
  // earlier would give the start screens the full resident and common groups.
  Groups all = rows.initial() ? initalGroups() : getResidentGroups(beforeTutorialDownload);
  if (!rows.initial()) {
    const auto common = getCommonGroups(beforeTutorialDownload);
    all.insert(all.end(), common.begin(), common.end());
  }
  Groups result;
  // The sum of both lists is an upper limit, as duplicates can only make the result shorter.
  result.reserve(all.size() + rows.groups().size());
  // Keeps the first of equal groups and drops later ones. It compares with each group kept so far,
  // which needs nothing but equality and leaves the order untouched.
  auto keep = [&result](const AssetGroupKind& g) {
    for (const auto& k : result) {
      if (k == g) return;
    }
    result.push_back(g);
  };
  // The base goes in first, so a group named by both keeps its place in the base. Home after the
  // tutorial download has 7 base groups, 18 UI groups of which 3 repeat the base, and the town,
  // which makes 7 + 15 + 1 = 23.
  for (const auto& g : all) keep(g);
  for (const auto& g : rows.groups()) keep(g);
  return result;
}

}  // namespace vavuzav::asset
