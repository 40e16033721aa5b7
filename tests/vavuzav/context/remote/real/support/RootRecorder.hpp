#pragma once
// The root entrances of the real server client's tests. The recorder
// writes each command's constructor name to a shared log, prefixed "root ",
// and keeps, in order, the two kinds of command the tests read: the common
// blocks and the invitation system's inputs; the null root takes every
// command and keeps none. Their bodies are in RootRecorder.cpp, compiled
// once, so that a test that hands one to the client parses none of the
// sections' commands.
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vztest {

struct RootRecord {
  std::vector<vavuzav::remote::common::CommonResponse> commonResponses;  // ReceiveCommonResponse
  std::vector<vavuzav::context::attention::AttentionInput> attentionInputs;  // Attention
};

// The entrance, writing to `log` and `record`, which must outlive it.
vavuzav::context::input::HookEntrancePtr<vavuzav::context::SectionCommand> rootRecorder(std::vector<std::string>& log,
                                                                                       RootRecord& record);
// An entrance that drops every command.
vavuzav::context::input::HookEntrancePtr<vavuzav::context::SectionCommand> nullRoot();

}  // namespace vztest
