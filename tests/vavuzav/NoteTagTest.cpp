/*
 * Pins the index and name of selected note tags, and checks how the configured tag list decides
 * which notes are shown. The filter tests set the list through Note::setTags and then ask a note
 * with its own tags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jp/tenu/util/Note.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/NoteTag.hpp"

namespace {

using jp::tenu::util::Note;
using jp::tenu::util::NoteCategory;
using vavuzav::NoteTag;

TEST(NoteTag, IndexesAndNamesAreTheLogFormat) {
  struct Case {
    NoteTag tag;
    std::size_t index;
    const char* name;
  };
  // A tag inserted or removed ahead of one of these shifts its index and fails the test.
  const Case cases[] = {
      {NoteTag::CancelInput, 0, "CancelInput"},
      {NoteTag::FlipperAjust, 8, "FlipperAjust"},
      {NoteTag::AssetDownloader, 13, "AssetDownloader"},
      {NoteTag::DownloadedCache, 17, "DownloadedCache"},
      {NoteTag::News, 18, "News"},
      {NoteTag::Fps, 27, "Fps"},
      {NoteTag::Battery, 30, "Battery"},
      {NoteTag::MiniPackage, 33, "MiniPackage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lang::constructorIndex(c.tag), c.index) << c.name;
    EXPECT_EQ(NoteCategory(c.tag).name(), c.name);
  }
}

TEST(NoteTag, BaseConfigurationListOfNoCategorySilencesAllButWarnings) {
  vztest::NoteCapture cap;
  // The default category does not match CancelInput, so log() is dropped while warning() still
  // gets through, with its prefix and the tag's name.
  Note::setTags({NoteCategory()}, {});
  Note note({NoteTag::CancelInput});
  note.log("hidden");
  note.warning("shown");
  EXPECT_THAT(cap.texts(), ::testing::ElementsAre("[Warning!]shown <CancelInput>"));
}

TEST(NoteTag, DisplayListOfOneCategory) {
  vztest::NoteCapture cap;
  Note::setTags({NoteTag::Scene}, {});
  // One listed tag among the note's own is enough.
  EXPECT_TRUE(Note({NoteTag::CancelInput, NoteTag::Scene}).display());
  EXPECT_FALSE(Note({NoteTag::CancelInput}).display());
}

}  // namespace
