/*
 * Builds a CommonResponse from a reply's data tree by putting an adapter between the tree and the
 * typed reader. The adapter walks the record's descriptor instead of the tree, so the descriptor
 * decides both which keys the reader sees and in what order.
 */
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"

#include <string_view>

#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::remote::real {

namespace {

using registry::NodeKind;
using registry::ValueIn;
using registry::ValueTree;

// The data object seen with only the sections' keys, in their declared
// (alphabetical) order.
class SectionsIn final : public ValueIn {
 public:
  SectionsIn(const ValueTree& data, const registry::TypeDescriptor& d) : data_(data), d_(d) {}
  NodeKind kind() override { return NodeKind::Object; }
  bool boolean() override { return false; }
  std::int64_t integer() override { return 0; }
  double number() override { return 0; }
  std::string_view text() override { return {}; }
  std::span<const std::uint8_t> bytes() override { return {}; }
  void elements(registry::FnRef<void(ValueIn&)>) override {}
  void members(registry::FnRef<void(std::string_view, ValueIn&)> each) override {
    for (const auto& f : d_.as<registry::TypeDescriptor::AnonymousRecord>().fields) {
      const ValueTree* section = data_.member(f.name);
      // A section without a node in the tree gets no callback at all.
      if (!section) continue;
      registry::TreeIn in(*section);
      each(f.name, in);
    }
  }

 private:
  // Both members are references, so the adapter must not outlive the tree or the descriptor.
  const ValueTree& data_;
  const registry::TypeDescriptor& d_;
};

}  // namespace

vavuzav::remote::common::CommonResponse CommonResponseReader::read(const ValueTree& data) {
  using vavuzav::remote::common::CommonResponse;
  const auto* d = registry::SerializedTypeRegistry::lookup(CommonResponse::kTypeName);
  const registry::TypedSerializer reader(registry::SerializerSettings::serverReply());
  // The descriptor was found by name at run time, so its match with the C++ type is checked before
  // the read fills out through it.
  reader.checkType<CommonResponse>(*d);
  CommonResponse out;
  SectionsIn in(data, *d);
  reader.read(*d, &out, in);
  return out;
}

}  // namespace vavuzav::context::remote::real
