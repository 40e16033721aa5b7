/*
 * Stands in for the settings section where settings cannot be changed: a request is only written
 * to the log, under the settings tag.
 */
#include "vavuzav/context/preference/DummySettingsAndPreferences.hpp"

#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"

namespace vavuzav::context::preference {

DummySettingsAndPreferences::DummySettingsAndPreferences() : note_({vavuzav::NoteTag::SettingsAndPreferences}) {}

void DummySettingsAndPreferences::setViewerIdForContactNumber(
    const lang::Option<common::data::player::ViewerId>& viewerId) {
  // An absent id is logged as "None", so a request to clear the number is visible too.
  const std::string id = viewerId.isSome() ? "Some(" + lang::show(viewerId.get()) + ")" : "None";
  note_.log("お問い合わせ番号 " + id + " の設定が要求されましたが、設定の変更をサポートしない環境です");
}

}  // namespace vavuzav::context::preference
