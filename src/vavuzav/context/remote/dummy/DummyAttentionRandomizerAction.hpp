#pragma once
// The outcomes of the fake server's co-op invitation check.
namespace vavuzav::context::remote::dummy {

enum class DummyAttentionRandomizerAction { ReceiveMulti, NotReceive };

}  // namespace vavuzav::context::remote::dummy
