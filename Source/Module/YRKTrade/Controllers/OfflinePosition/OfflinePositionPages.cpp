/*
 * Builds the landing page of the offline position book and routes its buttons to a trade login,
 * the account list or the position settings. loadUIData lays the page out once and fixes which
 * buttons exist from the book's entranceType. The click handlers and viewWillAppear then read the
 * login status and the book's account list afresh to choose the way on. A login started here
 * leaves isGoToWT_ set, and the next appearance while logged in consumes it and may put the
 * account list in this page's place. The book is one shared object, so marks set on it here are
 * seen by the pages opened next.
 */
#include "OfflinePositionPages.h"

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "OfflineAccountListViewController.h"
#include "OfflineDataUtil.h"
#include "OfflinePositionOverViewController.h"
#include "OfflinePositionSettingController.h"
#include "UIImage+Util.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace offline_position_pages {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, const char* color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(hex(color));
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
// Only status 2 counts as logged in; with any other value the main button leads to a login instead
// of the account list.
bool tradeLoggedIn() { return data().yrkTradeDataManagement().loginStatus() == 2; }
OfflineDataUtil& book() { return OfflineDataUtil::sharedOfflineDataUtil(); }

// A saved login of a broker that is not a third-party application's.
bool hasOwnBrokerLogin() {
  // The dictionary is keyed by broker, and only the keys are examined: one broker that is not a
  // third-party application's is enough, whatever accounts stand under it. No saved login gives
  // false.
  const fnd::Value logins = WTUserManagement::getTradeLoginAccount();
  for (const auto& [broker, accounts] : logins.entries())
    if (!YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(broker.stringValue())) return true;
  return false;
}

}  // namespace offline_position_pages

namespace opp = offline_position_pages;

// ---- entrance ----

std::string OfflineEntranceController::serviceUrl() { return YRKConfiguredServer("NewsConfigServer") + kServicePath; }

void OfflineEntranceController::loadUIData() {
  WTViewBaseController::loadUIData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double w = view()->bounds().width();
  view()->setBackgroundColor(gfx::Color::white());
  setTitle("我的资产");

  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, screen.height - 44 - 20});
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setScrollEnabled(true);
  view()->addSubview(scrollView_);

  // The book's picture: a round badge of the two profit colours.
  const double d = static_cast<int64_t>(screen.height * 2 / 5);
  // The side is cut to a whole number so that the frame and the radius agree: on a 375 by 667
  // screen 266.8 becomes 266, x is (375 - 266) / 2 = 54.5, and the radius of 133 makes the square
  // a full circle.
  auto picture = std::make_shared<ui::View>(gfx::Rect{(w - d) / 2, 28, d, d});
  picture->setBackgroundColor(opp::hex("EEF3FC"));
  picture->layer()->setCornerRadius(static_cast<int64_t>(d) / 2);
  picture->setIdentifier("WTentranceshow");
  // Fixed sample figures, not values from the book. The two bands cover 0.28 to 0.50 and 0.50 to
  // 0.72 of the side, so they meet at the middle and scale with the picture.
  auto rise = opp::label({0, d * 0.28, d, d * 0.22}, "+8.10%", d * 0.14, "E93030");
  auto fall = opp::label({0, d * 0.50, d, d * 0.22}, "-2.35%", d * 0.11, "3572F1");
  picture->addSubview(rise);
  picture->addSubview(fall);
  scrollView_->addSubview(picture);
  const double below = picture->frame().maxY();

  scrollView_->addSubview(opp::label({0, below + 20, w, 30}, "看盈亏", 24, "222222"));
  scrollView_->addSubview(opp::label({0, below + 50, w, 30}, "无需登录交易，随时查看资产盈亏", 16, "222222"));
  const double agreeY = below + 90;
  scrollView_->addSubview(opp::label({20, agreeY, w - 40, 30}, "同意", 12, "999999", gfx::TextAlignment::Left));
  auto service = std::make_shared<ui::Button>(gfx::Rect{25, agreeY, 120, 30});
  service->setTitle("《服务协议》");
  service->setTitleColor(opp::hex("3e6ac5"));
  service->titleLabel()->setFont(gfx::Font::systemFont(12));
  service->setIdentifier("OfflineServiceAgreement");
  // The page owns these buttons through its view and members, and the buttons own their handlers.
  // A strong pointer in a handler would close that ring and keep the page alive for good, so each
  // handler locks a weak one and does nothing once the page is gone.
  std::weak_ptr<OfflineEntranceController> weak = sharedAs<OfflineEntranceController>();
  service->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->serviceButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(service);

  synchButton_ = std::make_shared<ui::Button>(gfx::Rect{20, service->frame().maxY() + 3, w - 40, 45});
  synchButton_->setTitle("登录交易并同步资产");
  synchButton_->setTitleColor(gfx::Color::white());
  synchButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  synchButton_->setBackgroundImage(UIImage_Util::imageWithColor(opp::hex("3e6ac5")));
  synchButton_->setIdentifier("OfflineSynchButton");
  synchButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->synchButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(synchButton_);
  double lowest = synchButton_->frame().maxY();

  // In manual mode manulButton_ is never created and stays null, so users of manulButton() have to
  // check it. The mode is read here once for the layout, while synchButtonClick reads it again at
  // each tap.
  if (opp::book().entranceType()) {
    synchButton_->setTitle("手工记帐");
  } else {
    manulButton_ = std::make_shared<ui::Button>(gfx::Rect{80, lowest + 28, w - 160, 30});
    manulButton_->setTitle("没有账户？我要手工记帐");
    manulButton_->setTitleColor(opp::hex("999999"));
    manulButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
    manulButton_->layer()->setBorderColor(opp::hex("999999"));
    manulButton_->layer()->setBorderWidth(1);
    manulButton_->setIdentifier("OfflineManualButton");
    manulButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) page->manulButtonClick();
    }, ui::ControlEvents::TouchUpInside);
    scrollView_->addSubview(manulButton_);
    lowest = manulButton_->frame().maxY();
  }
  // lowest is the bottom edge of the last button laid out. At 375 by 667 the main button ends at
  // 462 and the manual one at 520, giving a content height of 560, or 502 in manual mode.
  scrollView_->setContentSize({w, lowest + 40});
}

void OfflineEntranceController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  auto& book = opp::book();
  // Cleared ahead of the manual mode return, so a mark left by an earlier visit to the account
  // list is dropped in both modes.
  book.setSyncEntrance(false);
  if (book.entranceType()) return;
  const bool hasAccounts = !book.listArray().empty();
  if (synchButton_ && opp::hasOwnBrokerLogin() && opp::tradeLoggedIn() && hasAccounts)
    synchButton_->setTitle("查看我的资产");
  if (opp::tradeLoggedIn() && isGoToWT_) {
    // The flag serves one return only. It is cleared even when the book has no accounts, in which
    // case the page simply stays; left set, a later appearance would jump to the list without the
    // user asking.
    isGoToWT_ = false;
    if (hasAccounts) {
      // The login made for the book succeeded: the account list takes this page's place.
      auto nav = navigationController();
      // Popped without animation because the list is pushed straight after. Going back from the
      // list then does not meet this landing page again.
      if (nav) nav->popViewController(false);
      pushAccountList(false);
    }
  }
}

void OfflineEntranceController::serviceButtonClick() { YRKCommonWebViewController::redirectWithUrl(serviceUrl()); }

void OfflineEntranceController::pushAccountList(bool animated) {
  auto list = YRKTradePages::make("OfflineAccountListViewController");
  // The arguments are applied before the push, so the list knows its account by the time it is
  // shown. Without a current trade account both texts are empty.
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(list)) {
    auto account = opp::data().tradeAccountInfo();
    receiver->applyJumpArguments(fnd::Value::dictionary(
        {{"accountName", account ? account->tradeAccount() : ""}, {"security", account ? account->securityCompanyName() : ""}}));
  }
  // The navigation controller comes from the project context rather than from this page, which
  // viewWillAppear has already taken off its own stack when it calls here.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(list, animated);
}

void OfflineEntranceController::synchButtonClick() {
  auto& book = opp::book();
  auto& stats = YRKCommonRequestModule::sharedInstance();
  // Manual mode is decided first, so neither the login status nor the accounts matter there, and
  // the tap is counted under its own operation number.
  if (book.entranceType()) {
    stats.addOperationItem(20119);
    if (auto nav = navigationController()) nav->pushViewController(YRKTradePages::make("OfflinePositionSettingController"), true);
    return;
  }
  // Counted before the branches below, so a tap is recorded whether it leads to the list, the
  // preset login or a fresh login.
  stats.addOperationItem(20118);
  if (opp::tradeLoggedIn() && !book.listArray().empty()) {
    // Both marks go on the shared book before the list is pushed, so that the list finds them when
    // it opens.
    book.setSyncEntrance(true);
    book.setSyncAccountState();
    pushAccountList(true);
    return;
  }
  if (!book.listArray().empty()) {
    openLoginForFirstAccount();
    return;
  }
  isGoToWT_ = true;
  wtLoginOutToAStock();
}

void OfflineEntranceController::openLoginForFirstAccount() {
  // front() needs a non-empty list; synchButtonClick checks that before calling.
  const auto first = opp::book().listArray().front();
  isGoToWT_ = true;
  // The callback captures nothing and fetches the shared book when it runs, so it does not depend
  // on this page still existing. It sets the same two marks as the branch for a user already
  // logged in.
  wtLoginOutToOfflineAccount(first->securityName, first->accountName, true, [] {
    auto& book = opp::book();
    book.setSyncEntrance(true);
    book.setSyncAccountState();
  });
}

void OfflineEntranceController::manulButtonClick() {
  // The kept manual book has to go before the settings page is made, since that page shows the
  // book's manual holdings and must start with an empty list.
  opp::book().deleteDataManual();
  if (auto nav = navigationController()) nav->pushViewController(YRKTradePages::make("OfflinePositionSettingController"), true);
}

void registerOfflinePositionPages(fnd::ClassRegistry& registry) {
  registerPageClass<OfflineEntranceController, WTViewBaseController>(registry);
  registerPageClass<OfflineAccountListViewController, WTViewBaseController>(registry);
  registerPageClass<OfflinePositionOverViewController, WTViewBaseController>(registry);
  registerPageClass<OfflinePositionSettingController, WTViewBaseController>(registry);
  // Not a page but the record behind an account card, so it is added as a plain class without a
  // page base. Cards are archived and read back as objects of this class.
  registry.add<OfflineAccountInfo>();
}

}  // namespace yrk
