/*
 * Turns the two login records into a play-time verdict or a payment notice, keeping no state
 * between calls. Both functions test for a guest first and for `auth` second, so the guest text
 * wins even when `auth` is set.
 */
#include "vavuzav/channels/kestrun/ChannelKestrunAntiAddiction.hpp"

#include "vavuzav/channels/kestrun/ChannelRecordTools.hpp"

namespace vavuzav::channels::kestrun {

GameTimeVerdict ChannelKestrunAntiAddiction::updateGameTime(lang::Int elapsed,
                                                            const lang::Option<registry::ValueTree>& loginData,
                                                            const lang::Option<registry::ValueTree>& reportData) {
  GameTimeVerdict verdict;
  const auto* login = loginData.getIf();
  const auto* report = reportData.getIf();
  if (!login || !report) return verdict;
  if (ChannelRecordTools::readInt(*login, {"data", "isGuest"}) == 1) {
    return GameTimeVerdict{std::string(REGISTER_TIP), false, 0};
  }
  if (ChannelRecordTools::readInt(*login, {"data", "auth"}) != 0) return verdict;
  // The server's count at login plus the seconds since then, so the record itself is never
  // updated.
  const lang::Int played = lang::wrapAdd(ChannelRecordTools::readInt(*report, {"data", "onlineTime"}), elapsed);
  const lang::Int limit = ChannelRecordTools::readInt(*report, {"data", "limitTime"});
  // In 64 bits, so that a limit near the integer's end cannot wrap the
  // comparison.
  const long long p = played;
  // With a limit of 3600, play stops from 3480 (3480 + 120 = 3600) and the warning runs from 3180
  // to 3479. The stop must be tested first, since each time that meets it also meets the warning's
  // test.
  if (p + 120 >= limit) return GameTimeVerdict{std::string(PLAY_TIME_TIP), false, 0};
  if (p + 300 + 120 >= limit) return GameTimeVerdict{std::string(PLAY_TIME_TIP), true, kWarningId};
  return verdict;
}

std::string ChannelKestrunAntiAddiction::getChargeTip(const registry::ValueTree& loginData) {
  if (ChannelRecordTools::readInt(loginData, {"data", "isGuest"}) == 1) return std::string(GUEST_CHARGE_TIP);
  if (ChannelRecordTools::readInt(loginData, {"data", "auth"}) != 0) return "";
  // The boundary belongs to the older group: 15 gets the under-16 text, 16 the other.
  return std::string(ChannelRecordTools::readInt(loginData, {"data", "age"}) < 16 ? UNDER_16_CHARGE_TIP
                                                                                    : FROM_16_CHARGE_TIP);
}

}  // namespace vavuzav::channels::kestrun
