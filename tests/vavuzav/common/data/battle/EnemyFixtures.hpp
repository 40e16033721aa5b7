#pragma once
// Master tables for the enemy and zone sources, encoded from row records by
// the master-file encoder and read back through the table readers; a
// container that holds them and the loaded action programs; a builder that
// records what is listed, one line per call.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vztest {

class EnemyAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  // The table of T from a node tree. Only declared here: its body (the
  // table's reader, level by level) is compiled once per table, in the
  // EnemyAssetsPut*.cpp sources beside this header (a table missing there
  // fails at the link).
  template <class T>
  void put(const MasterNode& root);
  void loadProgram(const std::string& path) {
    programs[path] = std::make_shared<const vavuzav::battle::action::dsl::ActionDsl>();
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    const auto it = tables.find(std::string(table.name));
    if (it == tables.end()) throw vavuzav::error::ClientError(8013, std::string(table.name) + "的主表尚未加载");
    return it->second;
  }
  std::shared_ptr<const vavuzav::battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const override {
    const auto it = programs.find(path);
    if (it == programs.end()) return ILogicAssetContainer::getActionDsl(path);
    return it->second;
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableWithPath(
      const vavuzav::master::runtime::MasterAssetPath& path) const override {
    const auto it = scenarios.find(path.value.path);
    if (it == scenarios.end()) return ILogicAssetContainer::getMasterTableWithPath(path);
    return it->second;
  }

  FakeMasterFileReader reader;
  std::map<std::string, std::shared_ptr<vavuzav::master::runtime::MasterTable>> tables;
  // The tables loaded by path (a scenario's commands), by path.
  std::map<std::string, std::shared_ptr<vavuzav::master::runtime::MasterTable>> scenarios;
  std::map<std::string, std::shared_ptr<const vavuzav::battle::action::dsl::ActionDsl>> programs;
};

class RecordingBuilder final : public vavuzav::asset::logic::IAssetPathCollectionBuilder {
 public:
  void addMaster(const vavuzav::asset::logic::MasterGroupAssetPath& master) override {
    lines.push_back("master " + master.key + " " + std::string(master.clazz.name));
  }
  void addAnimationLayout(const std::string& path) override { lines.push_back("layout " + path); }
  void addDynamicTexture(const vavuzav::asset::view::BattleDynamicTextureKind& kind,
                         const vavuzav::master::runtime::ILogicAssetContainer&) override {
    lines.push_back("texture " + lang::show(kind));
  }
  void addActionDsl(const std::string& key) override {
    lines.push_back("program " + key);
    programs.add(key);
  }
  void addBattleReplayLog(const std::string& path) override { lines.push_back("replay " + path); }
  void addBattleBallLog(const std::string& path) override { lines.push_back("ball " + path); }
  void addCharacter(const std::string& name, const std::string& sizeKey, double scale,
                    const std::string& smoothing) override {
    lines.push_back("character " + sizeKey + "/" + name + " " + lang::show(scale) + " " + smoothing);
  }
  void addImage(const std::string& path) override { lines.push_back("image " + path); }
  void addIntermediateDownloadFileLists(const std::string& path) override { lines.push_back("filelist " + path); }
  void addSoundEffect(const std::string& path) override { lines.push_back("sound " + path); }
  void addBgm(const std::string& path) override { lines.push_back("bgm " + path); }
  void addUi(const std::string& path) override { lines.push_back("ui " + path); }
  void addSpriteSheet(const std::string& path) override { lines.push_back("sheet " + path); }
  void addActionDslDetail(const std::string& key, bool withoutView) override {
    if (!withoutView) {
      addActionDsl(key);
      return;
    }
    lines.push_back("program without view " + key);
    if (!programs.contains(key)) withoutView_.add(key);
  }
  void bookSoundFromMaster(lang::Int loading, const vavuzav::master::runtime::ILogicAssetContainer&) override {
    lines.push_back("book sounds " + lang::show(loading));
  }
  PathSet& timeline() override { return named("timeline", timeline_); }
  PathSet& terrain() override { return named("terrain", terrain_); }
  PathSet& movie() override { return named("movie", movie_); }
  PathSet& html() override { return named("html", html_); }
  PathSet& css() override { return named("css", css_); }
  PathSet& bitmapFont() override { return named("bitmap font", bitmapFont_); }
  PathSet& gachaConfig() override { return named("gacha config", gachaConfig_); }
  PathSet& battleReplayLog() override { return named("replay set", replay_); }
  PathSet& battleBallLog() override { return named("ball set", ball_); }
  const PathSet& action() const override { return programs; }
  const PathSet& actionWithoutView() const override { return withoutView_; }
  std::vector<std::string> lines;
  // The program keys as the group's set keeps them: each once, at its first place.
  PathSet programs;
  PathSet withoutView_;
  PathSet timeline_, terrain_, movie_, html_, css_, bitmapFont_, gachaConfig_, replay_, ball_;

 private:
  PathSet& named(const char* name, PathSet& set) {
    lines.push_back(name);
    return set;
  }
};

}  // namespace vztest
