/*
 * Turns the current user and application state into request values for the push service. Each
 * request maker takes a fresh snapshot through `who()` and hands it, with the fixed fields of its
 * subtype, to the matching maker of the market interface. Nothing is cached, so a login or a new
 * device token shows in the next request.
 */
#include "PushCenterRequests.h"

#include <string>

#include "DLUserManagement.h"
#include "YRKAppContext.h"
#include "YRKMarketDataSubInterNo3001.h"

namespace yrk::PushCenterRequests {

namespace PushCenterRequests_detail {

using S = YRKMarketDataSubInterNo3001;

struct Who {
  std::string name, mobile, userId, session, device, version;
  int32_t extend = 0;
};

Who who() {
  auto& user = DLUserManagement::sharedDLUserManagement();
  auto& context = YRKAppContext::sharedInstance();
  Who w;
  // Name and session stay empty when logged out. Mobile and user id are read whatever the login
  // state.
  if (user.isLogin()) {
    w.name = user.userName();
    w.session = user.browserValidToken().value_or("");
  }
  w.mobile = user.userMobile();
  w.userId = user.userId();
  w.device = context.deviceToken();
  w.version = context.currentVersionNum();
  w.extend = context.subExtend();
  return w;
}

}  // namespace PushCenterRequests_detail

namespace PCR = PushCenterRequests_detail;

fnd::Value requestedTypes() { return fnd::Value::array({0, 1, 2, 3, 5}); }

fnd::Value latestOfEachType() {
  const PCR::Who w = PCR::who();
  return PCR::S::makeRequestSubtype519(3001, w.name, w.device, 26, w.extend, w.version, requestedTypes(), 0, w.session);
}

fnd::Value historyOfType(int32_t type) {
  const PCR::Who w = PCR::who();
  return PCR::S::makeRequestSubtype518(3001, w.name, w.device, 26, w.extend, w.version, static_cast<int16_t>(type), 0,
                                       kHistoryCount, 1, 0, w.session);
}

fnd::Value historyOfAllTypes() {
  const PCR::Who w = PCR::who();
  return PCR::S::makeRequestSubtype521(3001, w.name, w.device, 26, w.extend, w.version, requestedTypes(), 0,
                                       kHistoryCount, 1, 0, w.session);
}

// `on` becomes the flag 1 or 0. The types go out in the caller's order, duplicates included, and
// an empty vector gives an empty list.
fnd::Value registration(const std::vector<int64_t>& types, bool on) {
  const PCR::Who w = PCR::who();
  fnd::Value list = fnd::Value::array();
  for (int64_t t : types) list.append(t);
  return PCR::S::makeRequestSubtype500(3001, "", "", w.mobile, w.userId, w.device, 26, w.extend, w.version, on ? 1 : 0,
                                       list, 0, w.session);
}

}  // namespace yrk::PushCenterRequests
