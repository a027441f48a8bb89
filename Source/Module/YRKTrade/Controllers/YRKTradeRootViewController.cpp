/*
 * Runs the trade tab's root page: three stacked containers share one place, and a segment bar
 * decides which is in front. Each appearance reloads the saved accounts and then routes to the
 * add-broker prompt, the login page or the menu matching the current login. The chosen segment
 * lives in user defaults, so the page, the routing and the quick order hand-over share it. The
 * broker list arrives asynchronously; its reply converts and renames saved records before routing
 * runs again. When the gateway ends a session, the server request and its later reply work
 * together through one flag to mark the login for renewal.
 */
#include "YRKTradeRootViewController.h"

#include <algorithm>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "CMLogMessage.h"
#include "CurrentAccountView.h"
#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1003.h"
#include "NewsMenuEntity.h"
#include "TradeArtwork.h"
#include "UIViewController+HUD.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+Util.h"
#include "WTLoginViews.h"
#include "WTSecurityCompanyListController.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface.h"
#include "YRKPlaceholderPage.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKSegmentControl.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YrkMarketConfigManage.h"

namespace yrk {

namespace yrk_trade_root_detail {

namespace Trade = YRKProjectContext_TradeRedirectFunc;
// Both the advert layout and the container height in loadUIData subtract this same value, so a
// change here moves both.
constexpr double kStatusBarHeight = 20;

// The application frame: the screen less the status bar.
gfx::Size applicationFrame() {
  // A screen of 320 by 480 gives 320 by 460.
  const gfx::Rect screen = ui::Screen::main().bounds();
  return {screen.width(), screen.height() - kStatusBarHeight};
}
constexpr char kRedPointNotification[] = "commonRedPointUpdateNotify";

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

// Looks through all entries carrying the number, so with entries (5, 3) and (5, 7) a query for 5
// and 7 is true, while propertyValue for 5 returns 3, the first one found.
bool hasProperty(const YRKSecurityListItem& item, int8_t number, int8_t value) {
  for (const auto& p : item.extendPropertyData())
    if (p && p->propertyNo() == number && p->propertyVal() == value) return true;
  return false;
}

// An absent property comes back as nullopt rather than 0, so callers can leave a record's field
// untouched instead of writing a made-up value.
std::optional<int8_t> propertyValue(const YRKSecurityListItem& item, int8_t number) {
  for (const auto& p : item.extendPropertyData())
    if (p && p->propertyNo() == number) return p->propertyVal();
  return std::nullopt;
}

// Slot 112 going away moves slot 111 to its place (the other slots leave it where it is).
class AdvertMover : public AdvertisementViewDelegate {
 public:
  // Holds the slots weakly, so the mover never keeps an advert view alive after the page has
  // released it. The target is a fixed y worked out by the caller, not read from slot 112 while it
  // is going away.
  AdvertMover(std::weak_ptr<AdvertisementView> slot111, std::weak_ptr<AdvertisementView> slot112, double targetY)
      : slot111_(std::move(slot111)), slot112_(std::move(slot112)), y_(targetY) {}
  void AdvertisementViewWillShow(AdvertisementView&) override {}
  void AdvertisementViewWillHide(AdvertisementView& view) override {
    // Both views must still exist and the one hiding must be slot 112. The same mover is the
    // delegate of four slots, so without the identity check slots 140 and 141 would move slot 111
    // as well.
    auto ad111 = slot111_.lock();
    auto ad112 = slot112_.lock();
    if (!ad111 || !ad112 || &view != ad112.get()) return;
    if (!ad111->config() || !ad111->config()->isAdvertismentViewShow()) return;
    std::weak_ptr<AdvertisementView> weak = ad111;
    const double y = y_;
    // The block takes a weak reference and a copy of y instead of this, so it stays valid even if
    // the mover or the view is gone when it runs. Only y changes; x and the size are kept.
    ui::View::animate(0.5, [weak, y] {
      if (auto a = weak.lock()) {
        gfx::Rect f = a->frame();
        f.origin.y = y;
        a->setFrame(f);
      }
    });
  }

 private:
  std::weak_ptr<AdvertisementView> slot111_, slot112_;
  double y_;
};

}  // namespace yrk_trade_root_detail

namespace root = yrk_trade_root_detail;

// ---- YRKTradeMainViewController ----

void YRKTradeMainViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = view()->bounds().width();
  addTradeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  addTradeButton_->setFrame({20, 60, w - 40, 40});
  addTradeButton_->setBackgroundColor(gfx::Color::fromRGB(255, 116, 68));
  addTradeButton_->setTitle("添加开户券商");
  addTradeButton_->setTitleColor(gfx::Color::white());
  addTradeButton_->setTitleColor(gfx::Color::gray(), ui::ControlState::Highlighted);
  addTradeButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  addTradeButton_->setTitleEdgeInsets({0, 15, 0, 0});
  addTradeButton_->setImage(TradeArtwork::image("add_trader.png"));
  addTradeButton_->setIdentifier("AddBrokerButton");
  // The page owns the button and the button owns this handler, so a strong reference here would
  // form a cycle and the page would never be freed.
  std::weak_ptr<YRKTradeMainViewController> weak = sharedAs<YRKTradeMainViewController>();
  addTradeButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->addSecurityCompany();
  }, ui::ControlEvents::TouchUpInside);
  // The button and the label below start hidden; loadTradeLoginView shows them only when no
  // account is saved and no broker has just been added.
  addTradeButton_->setHidden(true);
  addTradeLable_ = std::make_shared<ui::Label>(gfx::Rect{20, 20, w - 40, 40});
  addTradeLable_->setText("已开通证券账户，请添加券商进入交易");
  addTradeLable_->setFont(gfx::Font::systemFont(14));
  addTradeLable_->setTextColor(gfx::Color::gray());
  addTradeLable_->setBackgroundColor(gfx::Color::clear());
  addTradeLable_->setTextAlignment(gfx::TextAlignment::Left);
  addTradeLable_->setNumberOfLines(0);
  addTradeLable_->setHidden(true);
}

// Opens the broker list, from the button or from loadTradeLoginView. A QVLoginSelected of -1 has
// to be read before it is set to 0 further down, because it decides whether the list page gets its
// setAoturegist mark. Setting it to 0 also keeps the next routing pass from opening the list
// again.
void YRKTradeMainViewController::addSecurityCompany() {
  auto& d = root::data();
  auto page = YRKTradePages::make(YRKTradePages::kBrokerList);
  if (auto list = std::dynamic_pointer_cast<WTSecurityCompanyListController>(page); list && d.QVLoginSelected() == -1)
    list->setAoturegist(true);
  if (auto nav = navigationController()) nav->pushViewController(page, true);
  d.setQVLoginSelected(0);
  d.setQVisFirst(false);
}

// ---- YRKTradeRootViewController ----

YRKTradeRootViewController::YRKTradeRootViewController() = default;

// Dropping the stored segment index means a page created later finds nothing to restore in
// viewWillAppear and stays on the first segment. The adverts lose their delegate because other
// owners may keep them longer than this page.
YRKTradeRootViewController::~YRKTradeRootViewController() {
  for (const auto& token : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
  fnd::UserDefaults::standard().removeObjectForKey(kSegmentIndexKey);
  for (const auto& ad : {ad111view_, ad112view_, ad140view_, ad141view_})
    if (ad) ad->setDelegate(nullptr);
}

void YRKTradeRootViewController::init() {
  // A second call returns here; otherwise each observer would be registered twice and each
  // notification handled twice.
  if (isInitialised()) return;
  YRKTradeMainViewController::init();
  std::weak_ptr<YRKTradeRootViewController> weak = sharedAs<YRKTradeRootViewController>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  // Covers the handlers that need nothing from the notification. Those that read its object or
  // userInfo, or that go to the Hong Kong helper, are registered separately. Each block holds the
  // page weakly, and the tokens are kept so the destructor can remove them.
  auto on = [&](const char* name, void (YRKTradeRootViewController::*handler)()) {
    observers_.push_back(center.addObserverForName(name, nullptr, [weak, handler](const fnd::Notification&) {
      if (auto page = weak.lock()) ((*page).*handler)();
    }));
  };
  on("DeleteAccountNotification", &YRKTradeRootViewController::initTradeAccount);
  on("getSecurityCompanyListSuccess", &YRKTradeRootViewController::getOldAccountDict);
  on(kProcessDprotocolErrorMessage, &YRKTradeRootViewController::processDprotocalErrorMessage);
  observers_.push_back(center.addObserverForName(kNetworkTradeNoServerNotif, nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) page->processTradeNoServerToConnect(n);
  }));
  observers_.push_back(center.addObserverForName(
      "changeTradeAccountWithoutPassword", nullptr, [weak](const fnd::Notification& n) {
        if (auto page = weak.lock()) page->changeAccountWithoutPassword(n.userInfo);
      }));
  on(root::kRedPointNotification, &YRKTradeRootViewController::showCommonRedPoints);
  // The Hong Kong helper exists only once its segment was opened or an account was switched
  // without password; before that this notification does nothing.
  observers_.push_back(center.addObserverForName("DProtocolSuccessNotification", nullptr, [weak](const fnd::Notification&) {
    if (auto page = weak.lock(); page && page->hongKongLogin_) page->hongKongLogin_->loadSavedAccountData();
  }));
}

void YRKTradeRootViewController::initExtendedData() {
  YRKTradeMainViewController::initExtendedData();
  setTitle("交易");
  setShowTabBar(true);
  setShowNav(true);
  setShowBackBtn(false);
  marketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  tradeRequest_ = YRKTradeDataRequest::create();
}

// The order of the result matters: segmentAction and viewWillAppear use a segment's index directly
// as an index into this list.
std::vector<std::shared_ptr<NewsMenuEntity>> YRKTradeRootViewController::tradeNewsMenu() {
  std::vector<std::shared_ptr<NewsMenuEntity>> out;
  const fnd::Value menu = YrkMarketConfigManage::loadGlobalMenuConfig(YrkMarketConfigManage::kTradeNewsMenuKey);
  for (const fnd::Value& entry : menu.items()) {
    auto item = std::make_shared<NewsMenuEntity>();
    item->setId(entry["Id"].intValue());
    item->setCountId(entry["countId"].intValue());
    item->setMenuflag(entry["menuflag"].intValue());
    item->setNavigationtype(entry["navigationtype"].intValue());
    item->setNavigationname(entry["navigationname"]);
    item->setLinkurl(entry["linkurl"]);
    out.push_back(item);
  }
  return out;
}

// Each segment gets a quarter of the screen width less 110, and the count is held between 1 and 4.
// On a width of 320 a quarter is 52.5, so two segments make 105 and five are laid out as four,
// 210. An empty menu still gets the width of one.
gfx::Rect YRKTradeRootViewController::getSegmentFrame(int32_t count) {
  const int32_t n = std::clamp(count, 1, 4);
  return {0, 0, n * (ui::Screen::main().bounds().width() - 110) / 4, 28};
}

void YRKTradeRootViewController::setSegmentViewBar() {
  if (menu_.empty()) menu_ = tradeNewsMenu();
  auto segments = YrkMarketConfigManage::generateSegments(menu_);
  yrkSegmentView_ = YRKSegmentControl::commonSegmentNavigationWithFrame(getSegmentFrame(static_cast<int32_t>(segments.size())));
  yrkSegmentView_->setSegments(segments);
  yrkSegmentView_->setIdentifier("TradeSegments");
  // The bar is owned by the page, so its handler refers back weakly, as the add button's does.
  std::weak_ptr<YRKTradeRootViewController> weak = sharedAs<YRKTradeRootViewController>();
  yrkSegmentView_->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto page = weak.lock();
        auto* bar = dynamic_cast<YRKSegmentControl*>(&sender);
        if (page && bar) page->segmentAction(bar->selectedSegmentIndex());
      },
      ui::ControlEvents::ValueChanged);
  navigationItem().setTitleView(yrkSegmentView_);
  yrkSegmentView_->layoutIfNeeded();
  yrkSegmentView_->setSelectedSegmentIndex(0, false, false);
}

void YRKTradeRootViewController::showCommonRedPoints() {
  if (yrkSegmentView_) yrkSegmentView_->refreshRedPoints();
}

void YRKTradeRootViewController::loadUIData() {
  // The base class has to run first, because it creates the button and label that are put into
  // bgView_ below.
  YRKTradeMainViewController::loadUIData();
  menu_ = tradeNewsMenu();
  setSegmentViewBar();
  const auto screen = ui::Screen::main().bounds();
  // What is left of the screen after 44, the status bar and 49: a height of 480 gives containers
  // 367 high.
  const double height = screen.height() - 44 - root::kStatusBarHeight - 49;
  view()->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  bgView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), height});
  bgView_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  bgView2_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), height});
  bgView2_->setBackgroundColor(gfx::Color::white());
  bgView3_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), height});
  bgView3_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  // Later subviews lie on top, so this order leaves bgView_ in front, the container of the first
  // kind of segment.
  for (const auto& v : {bgView3_, bgView2_, bgView_}) view()->addSubview(v);
  bgView_->addSubview(addTradeButton_);
  bgView_->addSubview(addTradeLable_);

  placeAdvertisements();
  accountListView_ = WTAccountListView::initWithFrame({screen.width() - 20 - WTAccountListView::kWidth, 150, 0, 0});
  accountListView_->setDelegate(this);
  accountListView_->setHidden(true);
  bgView_->addSubview(accountListView_);
  finaceView_ = WTFinaceView::create({0, 0, screen.width(), height});
  bgView3_->addSubview(finaceView_);
  requestSecrityComanyList();
  view()->bringSubviewToFront(bgView_.get());
  setMsgEntryToLeft();
}

// Slot heights keep the proportion 70 to 480 of the width. At 320 by 480 the height is about 46.7,
// which puts slot 112 at y 310.3 and slot 111 directly above it at 263.7. Slot 140 has the frame
// of 112 but sits in bgView2_, so the two belong to different segments.
void YRKTradeRootViewController::placeAdvertisements() {
  const gfx::Size app = root::applicationFrame();
  const double vw = view()->bounds().width();
  const double W = app.width / 480 * 70;
  const double h = app.height;
  auto slot = [](uint64_t code, const gfx::Rect& frame) {
    return AdvertisementView::viewWithFrame(frame, AdvertisementConfig::initWithPcode(code));
  };
  ad111view_ = slot(111, {17.5, h - 2 * W - 103, vw - 35, W});
  ad112view_ = slot(112, {17.5, h - W - 103, vw - 35, W});
  ad141view_ = slot(141, {50, 110, ui::Screen::main().bounds().width() - 70, 30});
  ad141view_->setTextColor(gfx::Color::black());
  ad141view_->setTextAlignment(gfx::TextAlignment::Right);
  ad140view_ = slot(140, ad112view_->frame());
  // The target y is the one slot 112 was given above, so slot 111 slides down into exactly that
  // place. If the formula for 112 changes, this one must change with it.
  adLayout_ = std::make_shared<root::AdvertMover>(ad111view_, ad112view_, h - W - 103);
  for (const auto& ad : {ad111view_, ad112view_, ad141view_, ad140view_}) ad->setDelegate(adLayout_);
  bgView_->addSubview(ad111view_);
  bgView_->addSubview(ad112view_);
  bgView_->addSubview(ad141view_);
  bgView2_->addSubview(ad140view_);
}

// Walks the siblings from last to first, since the last subview is the topmost, and returns the
// first that is one of the three containers. The result is null when bgView_ was released after a
// memory warning or is not in a view tree.
std::shared_ptr<ui::View> YRKTradeRootViewController::frontContainer() const {
  if (!bgView_ || !bgView_->superview()) return nullptr;
  const auto subviews = bgView_->superview()->subviews();
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    if (*it == bgView_ || *it == bgView2_ || *it == bgView3_) return *it;
  return nullptr;
}

void YRKTradeRootViewController::segmentAction(int64_t index) {
  // The index is stored before the range check, so the stored value may lie outside the menu.
  // Readers have to check it themselves, as viewWillAppear does.
  fnd::UserDefaults::standard().setInteger(index, kSegmentIndexKey);
  root::syncDefaults();
  if (index < 0 || static_cast<size_t>(index) >= menu_.size()) return;
  const auto& entry = menu_[static_cast<size_t>(index)];
  navigationtype_ = entry->Id();
  // Entries with a count id of 0 or less are not counted.
  if (entry->countId() > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(entry->countId());
  if (navigationtype_ == kHKTypeNavigation) {
    // Created on first use and then kept, so the login form and what was typed into it can outlive
    // a change of segment. The broker's view is set up before the saved accounts are loaded,
    // because the accounts fill that view.
    if (!hongKongLogin_) hongKongLogin_ = std::make_shared<YRKTradeRootHongKongLogin>(sharedAs<YRKTradeRootViewController>());
    hongKongLogin_->setLoginViewData(hongKongLogin_->getCurrentSecurityName());
    hongKongLogin_->loadSavedAccountData();
    view()->bringSubviewToFront(bgView2_.get());
  } else if (navigationtype_ == kATypeNavigation) {
    if (ad112view_) ad112view_->addExposureCount();
    // Ends editing so that a keyboard opened in the Hong Kong form does not stay up over another
    // container.
    UIViewController_KeyboardButton::endEditing(*view());
    view()->bringSubviewToFront(bgView_.get());
  } else {
    UIViewController_KeyboardButton::endEditing(*view());
    finaceView_->reload(entry->linkurl().stringValue());
    view()->bringSubviewToFront(bgView3_.get());
  }
}

// Runs when a broker's servers have been received, whether they were asked for after a lost
// session, for lack of a server, or by the login itself. Only the first case has the flag set and
// touches the login status.
void YRKTradeRootViewController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) {
  auto& trade = root::data().yrkTradeDataManagement();
  const std::string name = trade.loginTradeName();
  if (!trade.isConnect() && !name.empty()) WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(name, 15);
  // A logged-in state such as 2 becomes 3, to be renewed, while 0 stays 0 because there is no
  // login to repeat. The flag is cleared at once, so a later server list for another reason leaves
  // the status alone.
  if (isProcessDProtocolErrorMessage_) {
    if (trade.loginStatus() != 0) trade.setLoginStatus(3);
    isProcessDProtocolErrorMessage_ = false;
  }
  YRKTradeMainViewController::requestSeverListSuccess(broker);
  // Told last, so the Hong Kong helper already sees the new login status and whatever the base
  // class did with the reply.
  if (hongKongLogin_) hongKongLogin_->requestSeverListSuccess();
}

void YRKTradeRootViewController::viewWillAppear(bool animated) {
  YRKTradeMainViewController::viewWillAppear(animated);
  UIViewController_Util::setEnableSideGesture(*this, true);
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  if (navigationtype_ == kATypeNavigation && ad112view_) ad112view_->addExposureCount();
  initTradeAccount();
  // Has to come before the stored index is read, because a quick order hand-over sets that index
  // to 0. With 1 stored and such a hand-over, the code below then selects segment 0, not 1.
  loadTradeLoginView();
  const fnd::Value stored = fnd::UserDefaults::standard().objectForKey(kSegmentIndexKey);
  if (!yrkSegmentView_ || stored.isNil()) return;
  const int64_t index = stored.intValue();
  // The index is checked against both the bar and the menu, since it comes from defaults and may
  // have been written by segmentAction without a check or for a longer menu.
  if (index < 0 || index >= static_cast<int64_t>(yrkSegmentView_->segments().size()) ||
      static_cast<size_t>(index) >= menu_.size())
    return;
  const int64_t type = menu_[static_cast<size_t>(index)]->navigationtype();
  // Only entries with one of the two trade types are brought back; for others the bar stays as it
  // is.
  if (type != kATypeNavigation && type != kHKTypeNavigation) return;
  if (index != yrkSegmentView_->selectedSegmentIndex()) yrkSegmentView_->setSelectedSegmentIndex(index, true, true);
}

void YRKTradeRootViewController::viewDidAppear(bool animated) {
  YRKTradeMainViewController::viewDidAppear(animated);
  fnd::DispatchQueue::mainQueue().after(0.3, [] { YRKPublicMsgManager::sharedInstance().showPublicMsgView(); });
}

void YRKTradeRootViewController::viewWillDisappear(bool animated) {
  YRKTradeMainViewController::viewWillDisappear(animated);
  YRKPublicMsgManager::sharedInstance().closePublicMessageView(navigationController().get());
}

void YRKTradeRootViewController::receiveLowMemoryWarning() {
  YRKTradeMainViewController::receiveLowMemoryWarning();
  releaseAdView();
  if (hongKongLogin_) hongKongLogin_->releaseLoginView();
  bgView_.reset();
  bgView2_.reset();
  bgView3_.reset();
}

void YRKTradeRootViewController::releaseAdView() {
  // Delegates are cleared before the references go, so a view still held by its container no
  // longer reports to the mover released at the end.
  for (const auto& ad : {ad111view_, ad112view_, ad140view_, ad141view_})
    if (ad) ad->setDelegate(nullptr);
  ad111view_.reset();
  ad112view_.reset();
  ad140view_.reset();
  ad141view_.reset();
  adLayout_.reset();
}

// A nil value is ignored entirely, while any other value returns to the root page. The pending
// trade code and types are wiped only for the tab switch message, so other callers keep them.
void YRKTradeRootViewController::refreshData(const fnd::Value& info) {
  if (info.isNil()) return;
  if (info.stringFor("switchIndex") == "commonTabBarCtrlSwitchSelectedAtIndex:") {
    auto& d = root::data();
    d.setTradeCode("");
    d.setTradeType("");
    d.setWtfastType("");
  }
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

void YRKTradeRootViewController::initTradeAccount() {
  // A snapshot taken at each appearance and on the delete notification. Routing reads the store
  // again instead of this member, so it does not depend on when the snapshot was made.
  allTradeAccount_ = WTUserManagement::getTradeLoginAccount();
}

// Decides what the user sees from saved accounts, login status and hand-over flags. It runs on
// each appearance and again when the broker list arrives, so it can run twice in a row. At most
// one page is pushed here for the account state, without animation, before the broker list may be
// opened at the end.
void YRKTradeRootViewController::loadTradeLoginView() {
  auto& d = root::data();
  auto& trade = d.yrkTradeDataManagement();
  const fnd::Value accounts = WTUserManagement::getTradeLoginAccount();
  auto& defaults = fnd::UserDefaults::standard();
  const bool added = defaults.boolForKey("isAddNewSecurityCompany");
  auto nav = navigationController();
  // Taken once: a quick order's hand-over counts for this routing only, whatever it shows.
  const bool fromQuickTrade = d.isFromQuickTrade_AStock();
  d.setIsFromQuickTrade_AStock(false);
  reloadAccountList();
  // A broker that was just added counts like a saved account, so the user goes on to the login
  // page instead of back to the add-broker prompt.
  if ((accounts.isNil() || accounts.count() == 0) && !added) {
    if (addTradeButton_) addTradeButton_->setHidden(false);
    if (addTradeLable_) addTradeLable_->setHidden(false);
    if (hongKongLogin_) hongKongLogin_->resetLoginView();
  } else {
    if (addTradeButton_) addTradeButton_->setHidden(true);
    if (addTradeLable_) addTradeLable_->setHidden(true);
    const auto account = d.tradeAccountInfo();
    ui::ViewControllerPtr page;
    // A quick order started while another segment was stored, for example index 1 for Hong Kong.
    // The existing login does not serve it, so the session and its account are dropped, the
    // segment goes back to 0 and the login page opens. With index 0 stored, the login is kept and
    // the next branch picks its menu.
    if (defaults.integerForKey(kSegmentIndexKey) != 0 && fromQuickTrade) {
      if (trade.loginStatus() != 0) {
        trade.loginOutTrade();
        root::Trade::loginOutTradeConnections();
        d.setTradeAccountInfo(nullptr);
        trade.setTransferAccountData({});
      }
      defaults.setInteger(0, kSegmentIndexKey);
      root::syncDefaults();
      // Pushed without checking for a visible login page, unlike the last branch.
      page = YRKTradePages::make(YRKTradePages::kLogin);
    } else if (account && trade.loginStatus() != 0) {
      // The menu follows the account's login type: 1 margin, 3 Hong Kong, 0 ordinary. A Hong Kong
      // login with status 2 opens kHKMenu titled with the broker's name. For other types page
      // stays null and nothing is pushed.
      const std::string broker = account->securityCompanyName();
      const int32_t type = account->tradeLoginType();
      if (type == 1) {
        page = YRKTradePages::make(YRKTradePages::kMarginMenu);
        page->setTitle(broker);
      } else if (type == 3) {
        page = YRKTradePages::make(YRKTradePages::kHKMenu);
        page->setTitle(broker);
      } else if (type == 0) {
        if (broker.find(root::Trade::kAffiliatedBroker) != std::string::npos || root::Trade::isTradeLoginWithHTAccount() ||
            root::Trade::isTradeLoginWithHSYAccount() || root::Trade::isTradeLoginWithJZYAccount() ||
            root::Trade::isTradeLoginWithTOP10Account()) {
          page = YRKTradePages::make(YRKTradePages::kAffiliatedMenu);
        } else {
          page = YRKTradePages::make(YRKTradePages::kCommonMenu);
          page->setTitle(broker);
        }
      }
    } else {
      // Avoids stacking a second login page when the broker list arrives after the first routing
      // pass has already opened one.
      auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
      const bool onLogin = visible && YRKTradePages::isPage(*visible, YRKTradePages::kLogin);
      if (!onLogin) page = YRKTradePages::make(YRKTradePages::kLogin);
    }
    if (page && nav) nav->pushViewController(page, false);
  }
  // -1 asks for the broker list. addSecurityCompany sets it to 0, so this happens once per
  // request. otcDirectBuy goes to 1 for that pass; a later pass sets it back to 0, but a value of
  // 2 is left alone.
  if (d.QVLoginSelected() == -1) {
    d.setOtcDirectBuy(1);
    addSecurityCompany();
  } else if (d.otcDirectBuy() != 2) {
    d.setOtcDirectBuy(0);
  }
}

void YRKTradeRootViewController::requestSecrityComanyList() {
  std::weak_ptr<YRKTradeRootViewController> weak = sharedAs<YRKTradeRootViewController>();
  marketDataRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterface::makeRequestSecurityInfo(25, 0, 0, true), nullptr,
      [weak](const fnd::Value& response) {
        // A reply of another type is dropped. The lists are saved before the page is looked up, so
        // they are kept even if the page has gone by then; converting accounts and routing need
        // the page.
        auto reply = response.objectAs<MRDPackageData1003>();
        if (!reply) return;
        WTUserManagement::saveSecurityCompanyList(reply->securityList());
        WTUserManagement::saveSecurityCompanyIDList(reply->securityIdDic());
        auto page = weak.lock();
        if (!page) return;
        page->getOldAccountDict();
        fnd::Value hk = fnd::Value::array();
        for (const auto& item : getHKSecurityCompanyList()) hk.append(fnd::Value(item));
        root::data().yrkTradeDataManagement().setHkSecurityCompanyList(hk);
      },
      nullptr);
}

// The order counts: old account groups are turned into ordinary records first, so the renaming
// that follows covers them too. Renaming needs the broker list, because with an empty one each
// saved name would look unlisted.
void YRKTradeRootViewController::getOldAccountDict() {
  migrateLegacyAccountGroups();
  if (WTUserManagement::securityCompanyList().empty()) return;
  saveTradeAccountCompanyName();
  saveMobilePhoneCompanyName();
  // The stored name may belong to a broker that was just renamed, so it is emptied before routing
  // runs.
  fnd::UserDefaults::standard().setString("", "CurrentSecurityName");
  root::syncDefaults();
  if (isViewLoaded()) loadTradeLoginView();
}

void YRKTradeRootViewController::migrateLegacyAccountGroups() {
  auto& defaults = fnd::UserDefaults::standard();
  const fnd::Value groups = defaults.arrayForKey(kLegacyGroupsKey);
  // Nothing stored means nothing to do, which is also the state after a completed run since the
  // key is removed at the end. That makes repeated calls harmless.
  if (!groups.isArray() || groups.count() == 0) return;
  registerTradeAccountClasses();
  const auto brokers = WTUserManagement::securityCompanyList();
  for (const fnd::Value& archived : groups.items()) {
    // Bytes that do not decode to a WTAccountVirud are skipped, and the remaining groups are still
    // converted.
    auto group = std::dynamic_pointer_cast<WTAccountVirud>(fnd::unarchiveObject(archived.bytes()));
    if (!group) continue;
    for (const auto& old : *group->accounts) {
      if (!old) continue;
      // One old entry held both the phone verification and the trade account; it is split into two
      // records that share the broker name and, when found, the broker id.
      auto phone = std::make_shared<MobileAccountInfo>();
      phone->setQsName(old->traderName);
      phone->setCellPhone(old->phoneNumber);
      phone->setVerifyCode(old->verifyCode);
      auto account = std::make_shared<TradeAccountInfo>();
      account->setTradeAccount(old->accountID);
      account->setAccountType(old->accountTypeCode);
      account->setDepartmentCode(old->departmentCode);
      account->setSecurityCompanyName(old->traderName);
      account->setTradeLoginType(0);
      for (const auto& broker : brokers) {
        // Matched by exact name and only the first match is used. Without one, both records are
        // still saved, but with no addresses or id.
        if (!broker || broker->name() != old->traderName) continue;
        // The hq addresses are preferred and the wt addresses are used only when there are none.
        account->setAddressList(!broker->hqAddressList().empty() ? broker->hqAddressList() : broker->wtAddressList());
        if (auto view = root::propertyValue(*broker, 5)) phone->setLoginViewType(*view);
        if (auto id = root::propertyValue(*broker, 7)) {
          // The property is a character code, not a number to print: a value of 49 becomes the
          // text "1", which the lookup by id later reads as 1.
          const std::string text(1, static_cast<char>(*id));
          account->setSecurityCompanyId(text);
          phone->setSecurityCompanyId(text);
        }
        break;
      }
      WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
      WTUserManagement::saveMobileAccountInfo(phone);
    }
  }
  defaults.removeObjectForKey(kLegacyGroupsKey);
  root::syncDefaults();
}

// Searches the name-to-id map backwards, comparing ids as numbers. The first name with that id
// wins, and an empty result means the id is unknown, which callers take as a reason to leave the
// record as it is.
std::string YRKTradeRootViewController::getNewSecurityCompanyNameSecurityCompanyIdDic(const std::string& id,
                                                                                   const fnd::Value& ids) {
  const int64_t wanted = fnd::text::longLongValue(id);
  for (const auto& [name, value] : ids.entries())
    if (value.intValue() == wanted) return name.stringValue();
  return "";
}

// Follows brokers that changed their name: accounts stored under a name no longer listed are moved
// to the name that now has the same id. Groups whose name is still listed, or whose id is missing
// or unknown, stay untouched.
void YRKTradeRootViewController::saveTradeAccountCompanyName() {
  const auto brokers = WTUserManagement::securityCompanyList();
  const fnd::Value ids = WTUserManagement::getSecurityCompanyIDList();
  auto listed = [&](const std::string& name) {
    return std::any_of(brokers.begin(), brokers.end(), [&](const auto& b) { return b && b->name() == name; });
  };
  const fnd::Value all = WTUserManagement::getTradeLoginAccount();
  for (const auto& [key, value] : all.entries()) {
    const std::string oldName = key.stringValue();
    if (listed(oldName)) continue;
    // The first account with an id speaks for the whole group, so accounts saved without one are
    // moved along with it.
    std::string id;
    for (const fnd::Value& v : value.items())
      if (auto a = v.objectAs<TradeAccountInfo>(); a && !a->securityCompanyId().empty()) {
        id = a->securityCompanyId();
        break;
      }
    if (id.empty()) continue;
    const std::string newName = getNewSecurityCompanyNameSecurityCompanyIdDic(id, ids);
    if (newName.empty()) continue;
    for (const fnd::Value& v : value.items()) {
      auto old = v.objectAs<TradeAccountInfo>();
      if (!old) continue;
      // A new object is filled rather than old being renamed, because old must still carry the
      // former broker name when it is passed with operation 1. The copy is stored first, so the
      // account is not missing from the store in between.
      auto moved = std::make_shared<TradeAccountInfo>();
      moved->setTradeAccount(old->tradeAccount());
      moved->setAccountType(old->accountType());
      moved->setDepartmentCode(old->departmentCode());
      moved->setTradeLoginType(old->tradeLoginType());
      moved->setYunLoginType(old->YunLoginType());
      moved->setSecurityCompanyId(old->securityCompanyId());
      moved->setSecurityCompanyName(newName);
      WTUserManagement::saveTradeLoginAccountOperationType(moved, 0);
      WTUserManagement::saveTradeLoginAccountOperationType(old, 1);
    }
  }
}

// The same renaming for phone verification records, one per broker, using the id in the record
// itself. The new record is saved before the old one is deleted under its former name.
void YRKTradeRootViewController::saveMobilePhoneCompanyName() {
  const auto brokers = WTUserManagement::securityCompanyList();
  const fnd::Value ids = WTUserManagement::getSecurityCompanyIDList();
  const fnd::Value all = WTUserManagement::getAllMobileAccountInfo();
  for (const auto& [key, value] : all.entries()) {
    auto old = value.objectAs<MobileAccountInfo>();
    if (!old || old->qsName().empty()) continue;
    const std::string name = key.stringValue();
    if (std::any_of(brokers.begin(), brokers.end(), [&](const auto& b) { return b && b->name() == name; })) continue;
    const std::string newName = getNewSecurityCompanyNameSecurityCompanyIdDic(old->securityCompanyId(), ids);
    if (newName.empty() || old->securityCompanyId().empty()) continue;
    auto moved = WTUserManagement::copyMobile(*old);
    moved->setQsName(newName);
    WTUserManagement::saveMobileAccountInfo(moved);
    WTUserManagement::deleteMobileAccountInfo(old->qsName());
  }
}

// Picks brokers whose property 5 has the value 7, the same test isHKSecurityCompanyArray applies,
// and keeps the order of the broker list. Property 5 is also what the account conversion stores as
// the phone record's login view type.
std::vector<std::shared_ptr<YRKSecurityListItem>> YRKTradeRootViewController::getHKSecurityCompanyList() {
  std::vector<std::shared_ptr<YRKSecurityListItem>> out;
  for (const auto& item : WTUserManagement::securityCompanyList()) {
    if (!item) continue;
    for (const auto& p : item->extendPropertyData())
      if (p && p->propertyNo() == 5 && p->propertyVal() == 7) out.push_back(item);
  }
  return out;
}

// The name alone is not enough: the entry found in the given list must also carry the property, so
// passing the full broker list works as well. An empty name or list gives false.
bool YRKTradeRootViewController::isHKSecurityCompanyArray(const std::string& name,
                                                          const std::vector<std::shared_ptr<YRKSecurityListItem>>& list) {
  if (name.empty() || list.empty()) return false;
  for (const auto& item : list)
    if (item && item->name() == name && root::hasProperty(*item, 5, 7)) return true;
  return false;
}

void YRKTradeRootViewController::processDprotocalErrorMessage() {
  // The gateway ended the session: its login information goes, the broker's servers are asked
  // again, and when they are back the login is marked to be repeated.
  isProcessDProtocolErrorMessage_ = true;
  auto& trade = root::data().yrkTradeDataManagement();
  trade.setTradeLoginInfo(nullptr);
  // Absent, not an empty list: an empty list would read as an ordinary account already proven.
  trade.setTransferAccountData({});
  // The flag is already set at this point, so the reply, however soon it comes, is recognised in
  // requestSeverListSuccess and turns the status to 3.
  requestSecurityServerDataByName(trade.loginTradeName());
}

void YRKTradeRootViewController::processTradeNoServerToConnect(const fnd::Notification& notification) {
  auto& trade = root::data().yrkTradeDataManagement();
  // The notification counts only when sent by the shared trade manager; the same name from another
  // object is ignored. Servers are asked for as after a lost session, but the flag is not set, so
  // the login status stays unchanged.
  if (notification.object.get() != static_cast<fnd::Object*>(&trade)) return;
  requestSecurityServerDataByName(trade.loginTradeName());
}

void YRKTradeRootViewController::changeAccountWithoutPassword(const fnd::Value& userInfo) {
  // The helper may not exist yet if the Hong Kong segment was never opened. It is created even
  // when userInfo holds no account; then its broker name is left as it is.
  if (!hongKongLogin_) hongKongLogin_ = std::make_shared<YRKTradeRootHongKongLogin>(sharedAs<YRKTradeRootViewController>());
  if (auto account = userInfo["willChangeTradeAccountInfo"].objectAs<TradeAccountInfo>())
    hongKongLogin_->setCurrentSecurityName(account->securityCompanyName());
}

// ---- the account list ----

void YRKTradeRootViewController::reloadAccountList() {
  if (!accountListView_) return;
  const fnd::Value saved = WTUserManagement::getTradeLoginAccount();
  if (root::data().yrkTradeDataManagement().loginStatus() != 0) {
    TradeAccountList accounts;
    for (const auto& [key, list] : saved.entries())
      for (const auto& item : list.items())
        if (auto a = item.objectAs<TradeAccountInfo>()) accounts.push_back(a);
    accountListView_->setAccountListArray(std::move(accounts));
  } else {
    std::vector<std::string> brokers;
    for (const auto& [key, list] : saved.entries()) brokers.push_back(key.stringValue());
    if (brokers.empty())
      for (const auto& item : WTUserManagement::securityCompanyList())
        if (item && !item->name().empty()) brokers.push_back(item->name());
    accountListView_->setAccountListArray(std::move(brokers));
  }
  // Only the list for the view's present mode is looked at, and the view is hidden when that one
  // has no rows.
  const bool empty = accountListView_->loginStatus() ? accountListView_->accounts().empty()
                                                     : accountListView_->brokerNames().empty();
  accountListView_->setHidden(empty);
}

void YRKTradeRootViewController::accountListViewButtonAction(int64_t buttonTag) {
  YRKTradeMainViewController::accountListViewButtonAction(buttonTag);
}

void YRKTradeRootViewController::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  if (account) changeTradeAccountFromList(account);
}

// Saved accounts decide the way: a broker with some goes to the login page with its name already
// set before the push, one without goes to registration through the broker list page.
void YRKTradeRootViewController::accountListViewSecurityCompanyName(const std::string& brokerName) {
  YRKTradeMainViewController::accountListViewSecurityCompanyName(brokerName);
  auto nav = navigationController();
  if (brokerName.empty() || !nav) return;
  if (!WTUserManagement::tradeLoginAccounts(brokerName).empty()) {
    auto login = YRKTradePages::make(YRKTradePages::kLogin);
    if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) page->SetCompanyName(brokerName);
    nav->pushViewController(login, true);
    return;
  }
  // A broker without saved accounts: its registration, as the broker list opens it.
  auto list = std::dynamic_pointer_cast<WTSecurityCompanyListController>(YRKTradePages::make(YRKTradePages::kBrokerList));
  if (!list) return;
  // Pushed without animation because selectBroker, queued below, moves on from this page right
  // away. The queued block holds the page weakly and does nothing if it has gone.
  nav->pushViewController(list, false);
  // Once the list page is on screen (its own pushes then go through).
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(list), brokerName] {
    if (auto page = weak.lock()) page->selectBroker(WTUserManagement::securityCompany(brokerName));
  });
}

}  // namespace yrk
