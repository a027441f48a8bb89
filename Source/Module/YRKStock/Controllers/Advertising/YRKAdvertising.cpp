#include "YRKAdvertising.h"

#include <mutex>

#include "ShellStandInPages.h"
#include "YRKAlertAdverView.h"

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

namespace YRKAdvertising_detail {

// Until the live section's home page comes, its stand-in shows the pop-up advertisement while it
// is on screen, as the page will.
class LiveHomeStandIn : public ShellStandInPage {
  FND_CLASS(LiveHomeStandIn)

 public:
  using ShellStandInPage::ShellStandInPage;
  void viewDidAppear(bool animated) override {
    ShellStandInPage::viewDidAppear(animated);
    YRKAlertAdverView::registeAlertAdverWithVC(sharedAs<ui::ViewController>());
  }
  void viewWillDisappear(bool animated) override {
    ShellStandInPage::viewWillDisappear(animated);
    YRKAlertAdverView::unRegisteAlertAdver();
  }
};

// Puts `Page` under `name` while the page registered there is still the shell's stand-in (with
// the stand-in's title and line).
template <class Page>
void replaceStandIn(fnd::ClassRegistry& registry, const std::string& name) {
  auto standIn = registry.createAs<ShellStandInPage>(name);
  if (!standIn || std::dynamic_pointer_cast<Page>(standIn)) return;  // a real page, or done already
  fnd::ClassInfo info;
  info.name = name;
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [name, title = standIn->title(), line = standIn->line(), tabBar = standIn->showTabBar()] {
    auto page = CMViewController::create<Page>(name, title, line);
    page->setShowTabBar(tabBar);
    return std::static_pointer_cast<fnd::Object>(page);
  };
  registry.add(std::move(info));
}

}  // namespace YRKAdvertising_detail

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
  namespace d = YRKAdvertising_detail;
  d::replaceStandIn<d::LiveHomeStandIn>(registry, "YRKLiveHomeViewController");
}

}  // namespace yrk::YRKAdvertising
