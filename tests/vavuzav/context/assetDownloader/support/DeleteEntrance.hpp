#pragma once
// An entrance for the deletion's completion that counts what arrives.
#include "vavuzav/context/assetDownloader/AssetDeleteInput.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vztest::downloader {

class DeleteEntrance final
    : public vavuzav::context::input::HookEntrance<vavuzav::context::assetDownloader::AssetDeleteInput> {
 public:
  using In = vavuzav::context::assetDownloader::AssetDeleteInput;
  void ready(In, lang::SourcePos) override { ++ready_; }
  void readyWithHandler(In, Handler, lang::SourcePos) override { ++ready_; }
  void instant(In, lang::SourcePos) override { ++completes; }
  void instantWithHandler(In, Handler, lang::SourcePos) override { ++completes; }
  int completes = 0;  // instant Complete inputs
  int ready_ = 0;     // never expected
};

}  // namespace vztest::downloader
