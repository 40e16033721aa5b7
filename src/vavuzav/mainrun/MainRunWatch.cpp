/*
 * Compares the root logic with what was remembered from the previous frame and writes a line for
 * each difference found. The player is compared as rendered text, held commands and dialogs by how
 * many were already seen, and the scene by its address. frame() advances these memories, heard()
 * separately counts log markers, and summary() reads the totals gathered by both.
 */
#include "vavuzav/mainrun/MainRunWatch.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/debug/DebugCommandRules.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::mainrun {

namespace {

// A change that leaves this text the same goes unnoticed by frame(). Items are the sum of the
// counts, so stacks of 3 and 5 read "8 items"; characters are the entries that are not null.
// changedText() splits the text at ", ", so no part may contain that separator itself.
std::string playerText(const common::data::save::LoadedData& loaded) {
  const auto& player = *loaded.player;
  const auto& u = player.userInfo;
  lang::Int items = 0;
  for (const auto& [id, count] : player.items) items = lang::wrapAdd(items, count);
  lang::Int characters = 0;
  for (const auto& [id, character] : player.characters) characters += character ? 1 : 0;
  lang::Int cleared = 0;
  for (const auto& [category, quests] : player.questProgress) {
    for (const auto& [id, progress] : quests) cleared += progress.is_cleared ? 1 : 0;
  }
  return "stamina " + std::to_string(u.stamina.value) + ", free mana " + std::to_string(u.free_mana.value) +
         ", free stones " + std::to_string(u.free_vmoney.value) + ", paid stones " + std::to_string(u.vmoney.value) +
         ", " + std::to_string(characters) + " characters, " + std::to_string(items) + " items, " +
         std::to_string(cleared) + " quests cleared" + (loaded.mailArrived ? ", presents waiting" : "");
}

// What differs between two player texts, part by part: "; changed: 5
// items -> 8 items".
std::string changedText(const std::string& before, const std::string& now) {
  // The text after the last separator is pushed behind the loop, so a text without any separator
  // still gives one part.
  const auto parts = [](const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t comma = text.find(", "); comma != std::string::npos; comma = text.find(", ", start)) {
      out.push_back(text.substr(start, comma - start));
      start = comma + 2;
    }
    out.push_back(text.substr(start));
    return out;
  };
  const auto was = parts(before);
  const auto is = parts(now);
  std::string out;
  // Parts are matched by position, which works because playerText() writes the same seven parts in
  // the same order and puts the optional one last.
  for (std::size_t i = 0; i < std::min(was.size(), is.size()); ++i) {
    if (was[i] != is[i]) out += (out.empty() ? "" : ", ") + was[i] + " -> " + is[i];
  }
  // A part only one text has (a present that began or stopped waiting).
  for (std::size_t i = was.size(); i < is.size(); ++i) out += (out.empty() ? "" : ", ") + is[i];
  for (std::size_t i = is.size(); i < was.size(); ++i) {
    out += (out.empty() ? "" : ", ") + std::string("no longer ") + was[i];
  }
  return out.empty() ? "" : "; changed: " + out;
}

// The name of the developer command held, its family's and its own.
std::string commandName(const context::debug::GlobalDebugInput& command) {
  std::string name(context::debug::GlobalDebugInput::kConstructors[command.index()]);
  command.visit([&](const auto& c) {
    // The second name is added only when the held value is itself an enumeration with a
    // constructor list; for other commands the family's name stands alone.
    if constexpr (requires { c.value.index(); decltype(c.value)::kConstructors; }) {
      name += " " + std::string(decltype(c.value)::kConstructors[c.value.index()]);
    }
  });
  return name;
}

}  // namespace

void MainRunWatch::frame(const context::Logic& logic) {
  const auto& status = logic.logicStatus();
  if (!status) return;
  if (status->loadedData.isSome() && status->loadedData.get().player) {
    const std::string now = playerText(status->loadedData.get());
    // An empty `player_` means no player has been seen yet, since playerText() never returns an
    // empty text. The first load is therefore announced but not counted as a change.
    if (player_.empty()) {
      out_("player loaded: " + now);
    } else if (now != player_) {
      ++playerChanges_;
      out_("player: " + now + changedText(player_, now));
    }
    player_ = now;
  }
  // A command held again after a failed run of the held ones counts anew.
  const auto& held = status->reservedDebugCommands;
  // With three seen and two held now, counting restarts at 0 and both are reported and added to
  // the total again.
  if (held.size() < held_) held_ = 0;
  for (std::size_t i = held_; i < held.size(); ++i) {
    // When a command needs the global data and that is not loaded yet, this reason is named;
    // otherwise the line names the player's data.
    const auto needs = context::debug::DebugCommandRules::needsOf(held[i].index());
    ++heldCommands_;
    out_("developer command " + commandName(held[i]) + " held: it waits for " +
         (needs.afterTutorialGlobalLoad && !logic.afterTutorialGlobalLoaded() ? "the global data after the tutorial"
                                                                              : "the player's loaded data"));
  }
  held_ = held.size();
  // A state that is not a LogicScene gives null, which also resets the dialog count. The stored
  // pointer is only compared, never dereferenced, so it may outlive its scene.
  const auto* scene = dynamic_cast<const context::logic::LogicScene*>(logic.state().get());
  if (scene != scene_) {
    scene_ = scene;
    sceneDialogs_ = 0;
  }
  if (scene == nullptr) return;
  // The dialogs opened since the last frame are the last ones kept, those
  // of them still open.
  const auto opened = static_cast<std::size_t>(scene->openedDialogs());
  const auto& open = scene->dialogs();
  // With 2 seen and 5 opened, 3 are fresh; if 4 are kept, printing starts at index 1. The `min`
  // stops the unsigned subtraction from wrapping when fewer are kept than were opened, yet the
  // total still grows by all 3.
  const std::size_t fresh = opened - sceneDialogs_;
  dialogs_ += static_cast<lang::Int>(fresh);
  for (std::size_t i = open.size() - std::min(fresh, open.size()); i < open.size(); ++i) {
    const std::string& message = open[i].message;
    // Prints the message up to its first newline, or whole if it has none, to keep one line per
    // dialog.
    out_("dialog: " + open[i].kind + " \"" + message.substr(0, message.find('\n')) + "\"");
  }
  sceneDialogs_ = opened;
}

// A piece adds at most one, even if it holds both markers.
void MainRunWatch::heard(const std::string& piece) {
  if (piece.find("[Warning!]") != std::string::npos || piece.find("[Exception]") != std::string::npos) ++warnings_;
}

std::string MainRunWatch::summary() const {
  return std::to_string(playerChanges_) + " changes of the player, " + std::to_string(dialogs_) + " dialogs, " +
         std::to_string(heldCommands_) + " developer commands held, " + std::to_string(warnings_) + " warnings";
}

}  // namespace vavuzav::mainrun
