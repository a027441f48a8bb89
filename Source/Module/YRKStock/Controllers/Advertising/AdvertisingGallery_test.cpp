// Gallery pages of the advertising overlays in both themes: the opening screen with its
// advertisement and skip button, the pull-down strip opened over a list, the pop-up
// advertisement, the web alert panel and the promotion page.
#include <gtest/gtest.h>

#include "CMLoadingAdverView.h"
#include "CMViewController.h"
#include "CountMoneyViewController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Window.h"
#include "YRKAlertAdverView.h"
#include "YRKCommWebAlertView.h"
#include "YRKInterface110SubType0.h"
#include "YRKOpenAppAdView.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace AdvertisingGallery_test {

using Ads = test::ScopedAdvertisements;

// A plain page that runs `onShow` once it is on the window.
class ShowPage : public CMViewController {
 public:
  std::function<void(ShowPage&)> onShow;
  void viewDidAppear(bool animated) override {
    CMViewController::viewDidAppear(animated);
    if (auto f = std::move(onShow)) f(*this);
  }
  void loadUIData() override {
    CMViewController::loadUIData();
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
  }
};

quillon::gallery::PageBuilder page(std::function<void(ShowPage&)> onShow) {
  return [onShow] {
    auto p = CMViewController::create<ShowPage>();
    p->onShow = onShow;
    return p;
  };
}

TEST(Gallery_Advertising, OpeningScreen) {
  Ads ads;
  ads.putSlot(Ads::pictureSlot(501, 1, "1"), {Ads::banner(2, {375, 520}, "新客开户礼")});
  quillon::gallery::showPage(__FILE__, "Advertising", "OpeningScreen", quillon::gallery::kDefaultPageSize,
                             page([](ShowPage&) { YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(100, 100); }));
}

TEST(Gallery_Advertising, PullDownStrip) {
  Ads ads;
  quillon::gallery::showPage(
      __FILE__, "Advertising", "PullDownStrip", quillon::gallery::kDefaultPageSize, page([](ShowPage& p) {
        // Each theme's page starts from no stored page (the same page again would show the
        // picture slot instead).
        AdvertisementFactory::sharedInstance().removeArchive("loadingAdKey");
        auto list = std::make_shared<ui::ScrollView>(p.view()->bounds());
        list->setContentSize({375, 1200});
        list->setAlwaysBounceVertical(true);
        p.view()->addSubview(list);
        auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
        strip->setType(1);
        list->addSubview(strip);
        auto reply = std::make_shared<YRKInterface110SubType0>();
        reply->parserFromData(
            fnd::Value::dictionary(
                {{"key", "1100001/1"},
                 {"upPull", fnd::Value::array({fnd::Value::dictionary(
                                {{"type", 1}, {"view", 1}, {"content", "两市成交额连续三日破万亿，券商板块午后拉升，点击查看盘面解读"}})})}}),
            fnd::Value());
        strip->handleAnswer(fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(reply))}));
        list->setContentInset({strip->frame().height() + 3, 0, 0, 0});
        list->setContentOffset({0, -3 - strip->frame().height()});
      }));
}

TEST(Gallery_Advertising, PopUp) {
  Ads ads;
  ads.putSlot(Ads::pictureSlot(137, 1), {Ads::banner(1, {280, 360}, "直播间福利")});
  quillon::gallery::showPage(__FILE__, "Advertising", "PopUp", quillon::gallery::kDefaultPageSize,
                             page([](ShowPage& p) {
                               YRKAlertAdverView::resetShared();
                               YRKAlertAdverView::registeAlertAdverWithVC(p.sharedAs<ui::ViewController>());
                             }));
  YRKAlertAdverView::resetShared();
}

TEST(Gallery_Advertising, WebAlertPanel) {
  quillon::gallery::showPage(__FILE__, "Advertising", "WebAlertPanel", quillon::gallery::kDefaultPageSize,
                             page([](ShowPage&) {
                               auto panel = YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/notice.html");
                               if (auto title = std::dynamic_pointer_cast<YRKCommWebAlertView>(panel->subviews()[0]))
                                 title->alertTitle()->setText("活动公告");
                             }));
}

TEST(Gallery_Advertising, PromotionPage) {
  CountMoneyViewController::setUser({.isLogin = [] { return true; }, .browserValidToken = [] { return ""; }});
  quillon::gallery::showPage(__FILE__, "Advertising", "PromotionPage", quillon::gallery::kDefaultPageSize, [] {
    return std::make_shared<ui::NavigationController>(CMViewController::create<CountMoneyViewController>());
  });
  CountMoneyViewController::setUser({});
}

}  // namespace AdvertisingGallery_test
}  // namespace yrk
