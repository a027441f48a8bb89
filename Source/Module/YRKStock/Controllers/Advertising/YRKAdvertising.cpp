#include "YRKAdvertising.h"

#include <mutex>

#include "ShellStandInPages.h"
#include "UIKit/ScrollView.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAlertAdverView.h"

#include "AdvertisementFactory.h"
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

// Until the home page comes, its stand-in carries the home list's pull-down advertisement (kind
// 1) over an empty list, as the page will.
class HomeStandIn : public ShellStandInPage, public ui::ScrollViewDelegate {
  FND_CLASS(HomeStandIn)

 public:
  using ShellStandInPage::ShellStandInPage;
  void loadUIData() override {
    ShellStandInPage::loadUIData();
    list_ = std::make_shared<ui::ScrollView>(view()->bounds());
    list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    list_->setAlwaysBounceVertical(true);
    list_->setContentSize(view()->bounds().size);
    list_->setBackgroundColor(gfx::Color::clear());
    list_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
    view()->addSubview(list_);
    UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
        *list_, [weak = std::weak_ptr<ui::ScrollView>(list_)] {
          if (auto l = weak.lock()) UIScrollView_LoadingFunc::endRefresh(*l);
        },
        0);
    UIScrollView_LoadingFunc::addAdverViewWithType(*list_, 1);
  }
  void scrollViewDidScroll(ui::ScrollView& s) override { UIScrollView_LoadingFunc::loadingScrollViewDidScroll(s); }
  void scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point v, gfx::Point* target) override {
    UIScrollView_LoadingFunc::loadingScrollViewWillEndDragging(s, v, target);
  }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool) override {
    UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(s);
  }
  const std::shared_ptr<ui::ScrollView>& list() const { return list_; }

 private:
  std::shared_ptr<ui::ScrollView> list_;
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
    YRKPublicMsgManager::setServices({.open = open});
    CMLoadingAdverView::install();
  });
  registerPageClass<CountMoneyViewController, YRKCommonWebViewController>(registry);
  namespace d = YRKAdvertising_detail;
  d::replaceStandIn<d::LiveHomeStandIn>(registry, "YRKLiveHomeViewController");
  d::replaceStandIn<d::HomeStandIn>(registry, "HomeViewController");
}

}  // namespace yrk::YRKAdvertising
