#include "YRKAdvertising.h"

#include <mutex>

#include "AdvertisementFactory.h"
#include "AdvertisementMarquView.h"
#include "AdvertisementView.h"
#include "CMLoadingAdverView.h"
#include "CountMoneyViewController.h"
#include "YRKCommonWebViewController.h"
#include "YRKPageRegistration.h"
#include "YRKPublicMsgManager.h"
#include "YRKWebSocketModule.h"

namespace yrk::YRKAdvertising {

void install(fnd::ClassRegistry& registry) {
  static std::once_flag once;
  std::call_once(once, [] {
    YRKWebSocketModule::setAdvertisementHandler(
        [](const std::shared_ptr<YRKWSAdResponse>& response, bool reset) -> DLErrorPtr {
          if (!response) return nullptr;
          return AdvertisementFactory::sharedInstance().vcWebSocketPushData(*response, reset);
        });
    auto open = [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); };
    AdvertisementViewServices services;
    services.openLink = open;
    AdvertisementView::setServices(services);
    YRKPublicMsgManager::Services publicMessages;
    publicMessages.open = open;
    YRKPublicMsgManager::setServices(publicMessages);
    CMLoadingAdverView::install();
    AdvertisementMarquView::setMarquDataSource([] { return AdvertisementFactory::sharedInstance().marquData(); });
  });
  registerPageClass<CountMoneyViewController, YRKCommonWebViewController>(registry);
}

}  // namespace yrk::YRKAdvertising
