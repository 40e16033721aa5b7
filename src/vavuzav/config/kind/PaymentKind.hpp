#pragma once
// Which payment section the section tree builds. The real one is made with
// a text from the machine's settings, kept secret.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/SecretText.hpp"

namespace vavuzav::config::kind {

namespace PaymentKind_ {
struct DummyPayment {
  auto tie() const { return std::tie(); }
  bool operator==(const DummyPayment&) const = default;
};
struct RealPayment {
  lang::SecretText text;
  auto tie() const { return std::tie(text); }
  bool operator==(const RealPayment&) const = default;
};
}  // namespace PaymentKind_

struct PaymentKind : lang::Enum<PaymentKind_::DummyPayment, PaymentKind_::RealPayment> {
  using Enum::Enum;
  using DummyPayment = PaymentKind_::DummyPayment;
  using RealPayment = PaymentKind_::RealPayment;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.PaymentKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"DummyPayment", "RealPayment"};
};

}  // namespace vavuzav::config::kind
