// The logic caches' reader made before its file reader: a read before the
// reader is given is a plain error, not a read through nothing; once given,
// it reads through that reader.
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"

#include <gtest/gtest.h>

#include "lang/TextError.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"

namespace vztest::filereaderforlogic {

TEST(FileReaderForLogic, ReadsOnlyOnceGivenItsReader) {
  vavuzav::asset::logic::FileReaderForLogic logicReader;
  EXPECT_THROW((void)logicReader.readKind(), lang::TextError);
  EXPECT_THROW((void)logicReader.existsImageFile("ui/title"), lang::TextError);
  vztest::assetfile::ReaderSetup s(2);
  logicReader.setReader(s.make());
  EXPECT_EQ(logicReader.readKind(), 2);
  EXPECT_FALSE(logicReader.existsImageFile("ui/title"));
}

}  // namespace vztest::filereaderforlogic
