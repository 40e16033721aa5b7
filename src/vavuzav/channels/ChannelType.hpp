/*
 * Compile-time text constants only: the numbers stay strings, so a number read as text can be
 * compared with them without parsing, and nothing here checks that a number is known.
 */
#pragma once
// The publisher's channel numbers, as the publisher SDK reports them in its
// property "channelType".
#include <string_view>

namespace vavuzav::channels {

// Each member is static and constexpr, so the struct serves as a scope and needs no instance.
struct ChannelType {
  static constexpr std::string_view kTypeName = "vavuzav.channels.ChannelType";

  static constexpr std::string_view KESTRUN = "110001";
  static constexpr std::string_view KESTRUN_TOUTIAO = "610001";
  static constexpr std::string_view KESTRUN_MEITI = "610002";
  static constexpr std::string_view KESTRUN_XIAOMI = "110006";
  static constexpr std::string_view KESTRUN_HUAWEI = "130005";
  static constexpr std::string_view KESTRUN_VIVO = "130008";
  static constexpr std::string_view KESTRUN_OPPO = "130002";
  static constexpr std::string_view KESTRUN_PELUNA = "130061";
  static constexpr std::string_view KESTRUN_UC = "110003";
  static constexpr std::string_view KESTRUN_4399 = "130009";
  static constexpr std::string_view KESTRUN_IOS = "210009";
  static constexpr std::string_view KESTRUN_KS = "130063";
};

}  // namespace vavuzav::channels
