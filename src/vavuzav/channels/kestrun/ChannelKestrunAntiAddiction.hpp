#pragma once
// The publisher's rules for guests and minors, over the `data` records of
// the channel login answer (login data: data.isGuest, data.auth, data.age)
// and of the minors' login answer (report data: data.onlineTime,
// data.limitTime). Pure: the caller shows and stops.
//
// Play time: a guest is always stopped with "请注册"; a minor (auth 0, also
// when auth is missing) is stopped 120 s before the limit and warned (id 3)
// in the 300 s before that; anyone else, or missing data, gets ("", true, 0).
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels::kestrun {

struct GameTimeVerdict {
  std::string tip;
  bool run = true;
  // 3: the approaching-limit warning, shown once; 0 otherwise.
  lang::Int id = 0;
  bool operator==(const GameTimeVerdict&) const = default;
};

struct ChannelKestrunAntiAddiction {
  static constexpr std::string_view kTypeName = "vavuzav.channels.kestrun.ChannelKestrunAntiAddiction";
  static constexpr lang::Int kWarningId = 3;

  static constexpr std::string_view REGISTER_TIP = "请注册";
  static constexpr std::string_view PLAY_TIME_TIP =
      "根据国家新闻出版署发布的《关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》，未成年人仅可在周五、周六、周日和法定节假日每日20时到21时体验1小时服务，请合理安排游戏时间。";
  static constexpr std::string_view GUEST_CHARGE_TIP = "您当前处于游客模式，无法进行充值或付费消费。";
  static constexpr std::string_view UNDER_16_CHARGE_TIP =
      "根据《关于防止沉迷网络游戏的通知》，本游戏不为未满16周岁的用户提供游戏充值服务。";
  static constexpr std::string_view FROM_16_CHARGE_TIP =
      "根据《关于防止沉迷网络游戏的通知》，16周岁（含）以上未成年玩家，单笔充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币。";

  // elapsed: whole seconds since the report answer arrived (0 at it).
  static GameTimeVerdict updateGameTime(lang::Int elapsed, const lang::Option<registry::ValueTree>& loginData,
                                        const lang::Option<registry::ValueTree>& reportData);
  // "" when payments are not restricted.
  static std::string getChargeTip(const registry::ValueTree& loginData);
};

}  // namespace vavuzav::channels::kestrun
