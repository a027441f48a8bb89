#pragma once
// YRKLTRedirectHandler: the lottery module's redirects, in what the push notifications need of it
// so far.
//
// handleLotteryRemoteNotification (a payload of the lottery families): on the main queue the
// alert "推送通知" with the payload's "aps"."alert", "关闭" and "更多"; "更多" redirects with
// "Param"."rt" as the code and "Param" as the parameters. Redirect codes: 400 the lottery tab 3
// (my lottery) with the forced-refresh info, 401 tab 2 (draw results), 403 tab 0 (buy hall); the
// codes of lottery pages (404 - 408) are logged until those pages exist; any other does nothing.
// Main thread.

#include <cstdint>

#include "Foundation/Value.h"

namespace yrk {

class YRKLTRedirectHandler {
 public:
  static YRKLTRedirectHandler& sharedInstance();

  void handleLotteryRemoteNotification(const fnd::Value& payload);
  void redirectWithRedirectCode(int64_t code, const fnd::Value& param);
};

}  // namespace yrk
