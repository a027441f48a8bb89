// The trade page base's broker server selection (see WTViewBaseController.h and
// WTBrokerServerFetch.h).

#include "UIViewController+HUD.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "WTViewBaseController.h"

namespace yrk {

bool WTViewBaseController::isAddressListEmpty(const std::string& brokerName) {
  if (!WTVerifyCellPhone::securityCompanyServerList(brokerName).empty()) return false;
  clearSecurityServerAddress(brokerName);
  return true;
}

void WTViewBaseController::clearSecurityServerAddress(const std::string& brokerName) {
  requestSecurityServerDataByName(brokerName);
}

void WTViewBaseController::requestSecurityServerDataByName(const std::string& brokerName) {
  if (brokerName.empty()) return;
  auto broker = WTUserManagement::securityCompany(brokerName);
  if (!broker) return;
  if (!broker->hqAddressList().empty()) {
    const int64_t seconds = requestSecurityServerDataByNameServerArrayExtendPropertyData(
        brokerName, broker->hqAddressList(), broker->extendPropertyData());
    if (isVisible()) {
      UIViewController_HUD::hideHudWithAnimation(*this, true);
      UIViewController_HUD::setTimeOutVal(*this, static_cast<double>(seconds));
      UIViewController_HUD::showHudWithAnimation(*this, true);
    }
    return;
  }
  const auto copies = WTUserManagement::copyAddresses(broker->wtAddressList());
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(copies, brokerName, 0);
  requestSeverListSuccess(broker);
}

int64_t WTViewBaseController::requestSecurityServerDataByNameServerArrayExtendPropertyData(
    const std::string& brokerName, const YRKSecurityListItem::AddressList& servers,
    const YRKSecurityListItem::PropertyList& properties) {
  currentName_ = brokerName;
  return serverFetch()->start(brokerName, servers, properties);
}

void WTViewBaseController::requestServerFromNextAttemper() { serverFetch()->requestServerFromNextAttemper(); }

void WTViewBaseController::requestAgain() { serverFetch()->requestAgain(); }

}  // namespace yrk
