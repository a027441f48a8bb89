// Gallery pages of the trade tab, in both themes: the root page with its add-broker entry (with
// and without its account list) and on its news segment (its web page served by the page's own
// engine), the broker list plain and searching (and under the notice offering a broker's own
// application), the phone registration idle and counting down, the four login views, the login
// page with saved accounts and on its Hong Kong segment, and the branch choice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "YRKTradeDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/WebView.h"
#include "UIViewController+HUD.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "CurrentAccountView.h"
#include "TradeAccountModels.h"
#include "WTChooseDepartmentController.h"
#include "WTDHZQRegistController.h"
#include "WTDeleteAccountController.h"
#include "WTGTJARegistController.h"
#include "WTJZYMZSMViewController.h"
#include "WTTradeEntryPages.h"
#include "WTLoginViews.h"
#include "WTSecurityCompanySettingController.h"
#include "WTTradeLoginController.h"
#include "WTCommonMenuController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "YRKSegmentControl.h"
#include "YRKTradePages.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"
#include "testing/PageGallery.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeGatewayTestSupport.h"
#include "YRKCommonWebView.h"

namespace yrk::TradePagesGallery_test {

using tradeaccounts_test::broker;

// An empty trade store, the shared data manager without servers, the trade pages registered.
void prepare() {
  test::quietSharedDataManagement();
  registerTradePages(fnd::ClassRegistry::shared());
  tradeaccounts_test::clearStore();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(nullptr);
  data.yrkTradeDataManagement().setLoginStatus(0);
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  fnd::UserDefaults::standard().removeObjectForKey("isAddNewSecurityCompany");
}

// Brokers of several letters, one of them in the Hong Kong group.
void saveBrokers() {
  WTUserManagement::saveSecurityCompanyList({
      broker("安信测试证券", 'A', {{5, 1}}),
      broker("北岸证券", 'B', {{5, 1}}),
      broker("回环证券", 'H', {{5, 1}, {4, 1}}),
      broker("回环集中证券", 'H', {{5, 1}, {6, 1}}),
      broker("回环东方证券", 'H', {{5, 3}, {4, 3}}),
      broker("回环香港", 'H', {{5, 7}}),
      broker("中岳证券", 'Z', {{5, 1}}),
  });
}

class GalleryRoot : public CMViewController {
  FND_CLASS(GalleryRoot)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("交易");
  }
};

// `page` pushed over a root page (its back item shows); `then` runs once it is on screen.
quillon::gallery::PageBuilder pushed(std::function<ui::ViewControllerPtr()> make,
                                     std::function<void(ui::ViewController&)> then = nullptr) {
  return [make, then] {
    prepare();
    saveBrokers();
    auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<GalleryRoot>());
    auto page = make();
    nav->pushViewController(page, false);
    // The bar as the trade tab's root page styles it.
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
    if (then)
      fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page), then] {
        if (auto p = weak.lock()) then(*p);
      });
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder root(bool newsSegment) {
  return [newsSegment] {
    prepare();
    auto page = CMViewController::create<YRKTradeRootViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    if (newsSegment) {
      page->view();
      page->finaceView()->webView()->headlessEngine()->setFetchHook([](const ui::URLRequest&, std::optional<ui::WebError>*) {
        ui::URLResponse news;
        news.body = "<html><head><meta charset=\"utf-8\"><title>交易资讯</title></head>"
                    "<body><h3>交易资讯</h3><p>券商公告与交易提示。</p></body></html>";
        return std::optional<ui::URLResponse>(news);
      });
      fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page)] {
        if (auto p = weak.lock()) p->yrkSegmentView()->setSelectedSegmentIndex(2, false, true);
      });
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(TradePages, RootAddBroker, root(false));
// The compact account list beside the add-broker entry: the brokers of the broker list, and, for
// a logged-in option account (which opens no menu), the saved accounts with "添加账户".
QUILLON_GALLERY_PAGE(TradePages, RootAccountList, [] {
  auto nav = root(false)();
  saveBrokers();
  return nav;
});
// The Hong Kong segment for a broker that trades in its own application: its notice with
// "打开委托".
QUILLON_GALLERY_PAGE(TradePages, RootHongKongAppNotice, [] {
  prepare();
  WTUserManagement::saveSecurityCompanyList({broker("回环香港", 'H', {{5, 7}}), broker("回环独立证券", 'H', {{5, 10}})});
  auto page = CMViewController::create<YRKTradeRootViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page)] {
    auto p = weak.lock();
    if (!p || !p->yrkSegmentView()) return;
    p->yrkSegmentView()->setSelectedSegmentIndex(1, false, true);
    if (p->hongKongLogin()) p->hongKongLogin()->loadLoginView("回环独立证券");
  });
  return std::static_pointer_cast<ui::ViewController>(nav);
});
QUILLON_GALLERY_PAGE(TradePages, RootAccountListLoggedIn, [] {
  auto nav = root(false)();
  saveBrokers();
  auto save = [](const char* broker, const char* number, int32_t type) {
    auto a = std::make_shared<TradeAccountInfo>();
    a->setSecurityCompanyName(broker);
    a->setTradeAccount(number);
    a->setTradeLoginType(type);
    a->setAccountType("0");
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
    return a;
  };
  save("回环集中证券", "990001", 0);
  save("回环证券", "880001", 1);
  auto current = save("回环证券", "880002", 2);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(current);
  data.yrkTradeDataManagement().setLoginStatus(2);
  return nav;
});
QUILLON_GALLERY_PAGE(TradePages, RootNewsSegment, root(true));

QUILLON_GALLERY_PAGE(TradePages, BrokerList, pushed([] { return CMViewController::create<WTSecurityCompanyListController>(); }));
QUILLON_GALLERY_PAGE(TradePages, BrokerListSearching,
                     pushed([] { return CMViewController::create<WTSecurityCompanyListController>(); },
                            [](ui::ViewController& page) {
                              auto& list = dynamic_cast<WTSecurityCompanyListController&>(page);
                              list.searchField()->setText("h");
                              list.doSearch();
                            }));

ui::ViewControllerPtr registration() { return YRKTradePages::registrationPage(1, "回环证券", 1); }

QUILLON_GALLERY_PAGE(TradePages, Registration, pushed(registration));
// The affiliated broker's page: the hotline row under the button.
QUILLON_GALLERY_PAGE(TradePages, RegistrationWithHotline,
                     pushed([] { return YRKTradePages::registrationPage(1, "衡远证券", 1); }));
// The key asked for (no broker server answers in the gallery; its progress display is put
// away): the button counts down.
QUILLON_GALLERY_PAGE(TradePages, RegistrationCountingDown, pushed(registration, [](ui::ViewController& page) {
                       auto& regist = dynamic_cast<WTNormalRegistController&>(page);
                       regist.cellPhoneVal()->setText("13800138000");
                       regist.getVerifyCode();
                       UIViewController_HUD::hideHudWithAnimation(regist, false);
                     }));

// The four login views one under another on a trade page's white, filled as a user would have
// them.
ui::ViewPtr loginViews(const gfx::Rect& bounds) {
  prepare();
  saveBrokers();
  using Kind = WTLoginBaseView::Kind;
  auto all = std::make_shared<ui::View>(bounds);
  // The white of the trade pages that hold them, in either theme.
  all->setBackgroundColor(gfx::Color::white());
  double y = 0;
  for (Kind kind : {Kind::Normal, Kind::SingleVerify, Kind::MultipleVerify, Kind::HSY}) {
    const bool hsy = kind == Kind::HSY;
    auto view = WTLoginBaseView::create(kind, {0, y, bounds.width(), WTLoginBaseView::kViewHeight},
                                        hsy ? "回环云证券" : "回环证券", 0, hsy);
    view->accountTypeField()->textField()->setText("资金账户");
    view->tradeAccountField()->textField()->setText(hsy ? "hsy8001" : "880001");
    if (kind == Kind::MultipleVerify) view->setVerifyTypeData({{"1", "通讯密码"}, {"2", "动态口令"}});
    all->addSubview(view);
    y += WTLoginBaseView::kViewHeight;
  }
  return all;
}

QUILLON_GALLERY_PAGE_SIZED(TradePages, LoginViews, 375, 1400, quillon::gallery::galleryViewPage(loginViews, 19));

// Saved accounts of two brokers, as a user with three accounts would have them.
void saveAccounts() {
  auto save = [](const char* broker, const char* number, int32_t type, const char* accountType) {
    auto a = std::make_shared<TradeAccountInfo>();
    a->setSecurityCompanyName(broker);
    a->setTradeAccount(number);
    a->setTradeLoginType(type);
    a->setAccountType(accountType);
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
    return a;
  };
  save("回环集中证券", "990001", 0, "1");
  save("回环证券", "880002", 2, "0");
  auto current = save("回环证券", "880001", 1, "0");
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(current);
  data.yrkTradeDataManagement().setLoginStatus(2);
}

QUILLON_GALLERY_PAGE(TradePages, BrokerSettings, pushed([] {
                       saveAccounts();
                       return CMViewController::create<WTSecurityCompanySettingController>();
                     }));
QUILLON_GALLERY_PAGE(TradePages, AccountDeletion, pushed([] {
                       saveAccounts();
                       return CMViewController::create<WTDeleteAccountController>();
                     }));
QUILLON_GALLERY_PAGE(TradePages, Disclaimer, pushed([] {
                       auto page = CMViewController::create<WTJZYMZSMViewController>();
                       page->setNameAndNO("回环证券", "13800138000");
                       return page;
                     }));
// The notice offering a broker's own application, over the broker list: the broker's name in
// its text, "打开委托" and "开户转户" under it, the close button in its corner.
QUILLON_GALLERY_PAGE(TradePages, ThirdAppNotice,
                     pushed([] { return CMViewController::create<WTSecurityCompanyListController>(); },
                            [](ui::ViewController& page) {
                              auto notice = WTThirdAppAlertViewNew::initWithMsg("回环独立证券", "打开委托", "开户转户");
                              notice->setHidden(true);
                              page.view()->addSubview(notice);  // kept while the page shows
                              notice->showAlertTip();
                              // The alert is a window of its own, laid over the page's window as
                              // the screen shows it.
                              if (auto nav = page.navigationController()) nav->view()->addSubview(notice->mAlertTip());
                            }));
// The text-message registration with the broker's answer laid out (no gateway in the gallery).
QUILLON_GALLERY_PAGE(TradePages, SMSRegistration,
                     pushed([] { return YRKTradePages::registrationPage(3, "回环东方证券", 1); },
                            [](ui::ViewController& page) {
                              auto& sms = dynamic_cast<WTDHZQRegistController&>(page);
                              UIViewController_HUD::hideHudWithAnimation(sms, false);
                              sms.methodLabel()->setText(
                                  "注册方法:用户需发送短信“ZC”至以下号码进行注册,注册成功后,在上方输入框中输入您手的机号码点击验证即可登录软件");
                              sms.addSMSMessageAndButton("移动,10690001,联通,10690002");
                              sms.cellPhoneField()->setText("13800138000");
                            }));
// The second text-message registration: its label and number columns are laid out wider.
QUILLON_GALLERY_PAGE(TradePages, SMSRegistrationWide,
                     pushed([] { return YRKTradePages::registrationPage(7, "回环东方证券", 1); },
                            [](ui::ViewController& page) {
                              auto& sms = dynamic_cast<WTDHZQRegistController&>(page);
                              UIViewController_HUD::hideHudWithAnimation(sms, false);
                              sms.methodLabel()->setText(
                                  "注册方法:用户需发送短信“ZC”至以下号码进行注册,注册成功后,在上方输入框中输入您手的机号码点击验证即可登录软件");
                              sms.addSMSMessageAndButton("移动,106900010001,联通,106900020002");
                            }));
// The registration over the broker's market server, with the phone typed.
QUILLON_GALLERY_PAGE(TradePages, MarketServerRegistration,
                     pushed([] { return YRKTradePages::registrationPage(2, "回环东方证券", 1); },
                            [](ui::ViewController& page) {
                              dynamic_cast<WTGTJARegistController&>(page).cellPhoneField()->setText("13800138000");
                            }));
// A trade menu with its account header, and the same with "切换账户" open over it.
ui::ViewControllerPtr menuWithHeader() {
  saveAccounts();
  auto page = YRKTradePages::make(YRKTradePages::kCommonMenu);
  page->setTitle("回环证券");
  return page;
}
QUILLON_GALLERY_PAGE(TradePages, AccountHeader, pushed(menuWithHeader));
QUILLON_GALLERY_PAGE(TradePages, SwitchAccount, pushed(menuWithHeader, [](ui::ViewController& page) {
                       auto& menu = dynamic_cast<WTCommonMenuController&>(page);
                       auto list = ChangeAccountAlertView::initWithSize(
                           {280, 0}, menu.currentAccountView()->getAccountListAccoundingToType(1), &menu);
                       list->showInControllerView(menu.view(), nullptr, false);
                     }));

// The login page as the trade tab shows it: the segment bar, the form of 回环证券 with two saved
// accounts (or, on the Hong Kong segment, the Hong Kong broker's form) and the tab bar space.
quillon::gallery::PageBuilder loginPage(bool hongKong) {
  return [hongKong] {
    prepare();
    saveBrokers();
    using tradeaccounts_test::account;
    using tradeaccounts_test::phone;
    auto& defaults = fnd::UserDefaults::standard();
    if (hongKong) {
      auto record = phone("回环香港", "13700137000", "864200");
      record->setLoginViewType(7);
      WTUserManagement::saveMobileAccountInfo(record);
      defaults.setString("回环香港", "CurrentSecurityName");
      defaults.setInteger(1, "YRKTradeLastSegmentIndex");
    } else {
      WTUserManagement::saveMobileAccountInfo(phone("回环证券", "13800138000", "246810"));
      WTUserManagement::saveTradeLoginAccountOperationType(account("回环证券", "880003"), 0);
      WTUserManagement::saveTradeLoginAccountOperationType(account("回环证券", "880001"), 0);
      auto type = std::make_shared<TradeSupportLoginType>();
      type->setAccountType("0");
      WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(
          std::vector<std::shared_ptr<TradeSupportLoginType>>{type}, "回环证券", 0);
      defaults.setString("回环证券", "LastLoginSecurityName");
      defaults.setInteger(0, "YRKTradeLastSegmentIndex");
    }
    defaults.synchronize();
    auto root = CMViewController::create<GalleryRoot>();
    auto nav = std::make_shared<ui::NavigationController>(root);
    auto page = CMViewController::create<WTTradeLoginController>();
    nav->pushViewController(page, false);
    fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page)] {
      if (auto p = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*p, false);
    });
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(TradePages, LoginSavedAccounts, loginPage(false));
QUILLON_GALLERY_PAGE(TradePages, LoginHongKong, loginPage(true));

// The branch choice with the regions and branches of the loopback gateway's demonstration
// broker, the third branch chosen.
QUILLON_GALLERY_PAGE(TradePages, BranchChoice,
                     pushed([] { return CMViewController::create<WTChooseDepartmentController>(); },
                            [](ui::ViewController& page) {
                              auto& branch = dynamic_cast<WTChooseDepartmentController&>(page);
                              auto record = [](const char* a, const char* av, const char* b, const char* bv) {
                                return fnd::Value::dictionary({{a, av}, {b, bv}});
                              };
                              branch.showRegions(fnd::Value::array(
                                  {record("1295", "01", "1296", "华东区"), record("1295", "02", "1296", "华南区")}));
                              branch.showDepartments(fnd::Value::array({record("1005", "0101", "1006", "上海浦东营业部"),
                                                                        record("1005", "0102", "1006", "上海徐汇营业部"),
                                                                        record("1005", "0103", "1006", "杭州营业部")}));
                              branch.rightTableView()->tapRowAtIndexPath({0, 2});
                            }));

}  // namespace yrk::TradePagesGallery_test
