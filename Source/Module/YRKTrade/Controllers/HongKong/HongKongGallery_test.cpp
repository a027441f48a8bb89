// Gallery pages of the Hong Kong broker account, in both themes: its trade menu, its settings and
// its order page filled for a Hong Kong and a US code.
#include <gtest/gtest.h>

#include <string_view>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "HKTradeSettingController.h"
#include "HKTradeSettings.h"
#include "NewsMenuEntity.h"
#include "UIKit/NavigationController.h"
#include "WTHKTradeEntrustController.h"
#include "WTLoginViews.h"
#include "WTHKTradeMenuController.h"
#include "WTUserManagement.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "testing/PageGallery.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk::hong_kong_gallery_test {

class HongKongGalleryRoot : public CMViewController {
  FND_CLASS(HongKongGalleryRoot)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("交易");
  }
};

// The gallery pages of the trade pages log in by setting the state (here and in the other trade
// galleries), which starts the trade heartbeat's timer thread; the state goes back once each such
// page is drawn, so no timer runs on into the next test or past the program's end.
class TradeGalleryLogOut : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (std::string_view(info.test_suite_name()).starts_with("Gallery_"))
      DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setLoginStatus(0);
  }
};
[[maybe_unused]] const bool kTradeGalleryLogOut = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TradeGalleryLogOut);
  return true;
}();

// Logged in with hk8001 of 回环香港, no settings stored.
void prepare() {
  test::quietSharedDataManagement();
  registerTradePages(fnd::ClassRegistry::shared());
  tradeaccounts_test::clearStore();
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(HKTradeSettings::kDefaultsKey);
  defaults.synchronize();
  auto current = tradeaccounts_test::account("回环香港", "hk8001");
  current->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(current);
  data.yrkTradeDataManagement().setLoginStatus(2);
}

std::shared_ptr<NewsMenuEntity> entry(int64_t id, const char* name) {
  auto e = std::make_shared<NewsMenuEntity>();
  e->setId(id);
  e->setNavigationname(name);
  return e;
}

quillon::gallery::PageBuilder pushed(std::function<ui::ViewControllerPtr()> make,
                                     std::function<void(ui::ViewController&)> then = nullptr) {
  return [make, then] {
    prepare();
    auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<HongKongGalleryRoot>());
    auto page = make();
    nav->pushViewController(page, false);
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
    if (then)
      fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page), then] {
        if (auto p = weak.lock()) then(*p);
      });
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// A quote of `last` (scaled by 10^decimal) with five asks and five bids a tick apart.
std::pair<std::shared_ptr<MRDPackageData2939>, std::shared_ptr<MRDPackageData2940>> quote(const char* name, int8_t decimal,
                                                                                          int32_t close, int32_t last,
                                                                                          int32_t tick, int32_t lot) {
  auto s = std::make_shared<MRDPackageData2939>();
  s->setName(name);
  s->setDecimal(decimal);
  s->setCloseprice(close);
  s->setEachNumber(lot);
  auto d = std::make_shared<MRDPackageData2940>();
  d->setNewprice(last);
  YRKBuySellInfoList asks, bids;
  for (int i = 5; i >= 1; --i) asks.push_back(YRKBuySellInfoItem::itemWith(last + i * tick - tick, 1200 * i));
  for (int i = 1; i <= 5; ++i) bids.push_back(YRKBuySellInfoItem::itemWith(last - i * tick, 800 * i));
  d->setSellData(asks);
  d->setBuyData(bids);
  return {s, d};
}

// The order form as a user has it after the quote: code, name, order type, price, quantity and
// the maximum, the panel filled.
void fill(WTHKTradeEntrustController& page, const char* code, const char* currency, const char* type,
          const char* price, const char* quantity, const char* maximum,
          const std::pair<std::shared_ptr<MRDPackageData2939>, std::shared_ptr<MRDPackageData2940>>& q, bool hongKong) {
  page.accountLabel()->setText("hk8001");
  page.codeField()->setText(code);
  page.nameLabel()->setText(q.first->name());
  page.currencyLabel()->setText(currency);
  page.orderTypeList()->textField()->setText(type);
  page.priceField()->setText(price);
  page.quantityField()->setText(quantity);
  page.maximumLabel()->setText(maximum);
  page.priceView()->setPriceData(q.first, q.second, page.entrustDirection());
  page.priceView()->setHandRowsHidden(!hongKong);
  if (hongKong) page.priceView()->setPriceIncrement("0.100");
}

ui::ViewControllerPtr buyPage() {
  auto page = CMViewController::create<WTHKTradeEntrustController>();
  page->setEntrustDirection(0);
  return page;
}

void fillHongKong(ui::ViewController& p) {
  fill(dynamic_cast<WTHKTradeEntrustController&>(p), "00100", "港币", "增强限价盘", "135.100", "1000", "7400",
       quote("港湾控股", 3, 132800, 135000, 100, 100), true);
}

QUILLON_GALLERY_PAGE(HongKong, Menu, pushed([] {
                       auto page = CMViewController::create<WTHKTradeMenuController>();
                       page->setTradeMenu({entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "交易资讯")});
                       return page;
                     }));
QUILLON_GALLERY_PAGE(HongKong, Settings, pushed([] { return CMViewController::create<HKTradeSettingController>(); }));
QUILLON_GALLERY_PAGE(HongKong, OrderHKD, pushed(buyPage, fillHongKong));
QUILLON_GALLERY_PAGE(HongKong, OrderUSD, pushed(buyPage, [](ui::ViewController& p) {
                       fill(dynamic_cast<WTHKTradeEntrustController&>(p), "QNTR", "美元", "限价单", "187.360", "50",
                            "68", quote("Quanter Systems", 2, 18610, 18735, 1, 1), false);
                     }));

}  // namespace yrk::hong_kong_gallery_test

namespace yrk::hong_kong_gallery_test {

// The Hong Kong login form on a trade page's white: awaiting the texted code for a broker whose
// phone is on record without it, and with the keep-online time-out panel open over it.
ui::ViewPtr loginForm(const gfx::Rect& bounds, bool protect) {
  prepare();
  auto record = std::make_shared<MobileAccountInfo>();
  record->setQsName("回环香港");
  record->setCellPhone("13700137000");
  record->setLoginViewType(7);
  WTUserManagement::saveMobileAccountInfo(record);
  auto all = std::make_shared<ui::View>(bounds);
  all->setBackgroundColor(gfx::Color::white());
  auto view = WTHKTradeLoginView::create({0, 0, bounds.width(), WTLoginBaseView::kViewHeight}, "回环香港");
  view->tradeAccountField()->textField()->setText("HK8001");
  all->addSubview(view);
  if (protect)
    fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(view)] {
      if (auto v = weak.lock()) v->settingProtectTime();
    });
  return all;
}

QUILLON_GALLERY_PAGE(HongKong, LoginAwaitingCode,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return loginForm(b, false); }));
QUILLON_GALLERY_PAGE(HongKong, LoginTimeOutPanel,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return loginForm(b, true); }));

}  // namespace yrk::hong_kong_gallery_test
