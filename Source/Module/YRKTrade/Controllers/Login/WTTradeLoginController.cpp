/*
 * Carries the trade login page from the choice of a broker to the menu that opens after a login. A
 * broker name comes from the saved accounts and stored defaults; loadViewWithSecurity builds the
 * form that suits it, and loadSavedAccountData fills in account types, account and password. A
 * login over the broker's trade servers runs through sendLoginDProtocol, sendVerification and
 * requestUserLogin, with a server-list fetch first when no address is stored. The segment bar
 * decides between the two markets' forms and web content. Answers hold the page weakly, because
 * they may arrive after it has gone.
 */
#include "WTTradeLoginController.h"
#include "OfflineDataUtil.h"

#include <algorithm>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1003.h"
#include "NewsMenuEntity.h"
#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+KeyboardManager.h"
#include "UIViewController+Util.h"
#include "WTDataHelper.h"
#include "WTDeleteAccountController.h"
#include "WTSecurityCompanyListController.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKSegmentControl.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YrkMarketConfigManage.h"

namespace yrk {

namespace wt_trade_login_detail {

namespace HUD = UIViewController_HUD;
namespace Trade = YRKProjectContext_TradeRedirectFunc;

constexpr double kStatusBarHeight = 20;
constexpr int64_t kA = YRKTradeRootViewController::kATypeNavigation;
constexpr int64_t kHK = YRKTradeRootViewController::kHKTypeNavigation;
// Holds the index of the last segment shown. segmentAction and changeAccountWithoutPassword write
// it, and initView reads it to bring that segment back at the next appearance.
constexpr char kSegmentKey[] = "YRKTradeLastSegmentIndex";

// Counts the server-list fetches of one login attempt. The counter is a function static, so login
// pages in the process share it. sendLoginDProtocol raises it; an answered verification, a
// time-out or reaching the limit sets it back to 0.
int& retryCount() {
  static int count = 0;
  return count;
}

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
YRKTradeDataManagement& trade() { return data().yrkTradeDataManagement(); }
fnd::UserDefaults& defaults() { return fnd::UserDefaults::standard(); }
void syncDefaults() { defaults().synchronize(); }

std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

// The Hong Kong brokers, cached in the trade connection.
std::vector<std::shared_ptr<YRKSecurityListItem>> hkList() {
  // An empty array counts as not cached, so the list is worked out again at the next call until
  // there are Hong Kong brokers to keep. A non-empty cache is returned as it stands and is
  // replaced only when a new broker list arrives.
  fnd::Value cached = trade().hkSecurityCompanyList();
  if (!cached.isArray() || cached.count() == 0) {
    cached = fnd::Value::array();
    for (const auto& item : YRKTradeRootViewController::getHKSecurityCompanyList()) cached.append(fnd::Value(item));
    trade().setHkSecurityCompanyList(cached);
  }
  std::vector<std::shared_ptr<YRKSecurityListItem>> out;
  for (const fnd::Value& v : cached.items())
    if (auto item = v.objectAs<YRKSecurityListItem>()) out.push_back(item);
  return out;
}

bool isHK(const std::string& name) { return YRKTradeRootViewController::isHKSecurityCompanyArray(name, hkList()); }

// An empty broker name, or a value that is no dictionary, gives an empty result, and entries that
// are not accounts are left out. The pointers returned are therefore never null, but callers have
// to check for an empty list before taking the first one.
std::vector<std::shared_ptr<TradeAccountInfo>> accountsOf(const fnd::Value& all, const std::string& broker) {
  std::vector<std::shared_ptr<TradeAccountInfo>> out;
  if (!all.isDictionary() || broker.empty()) return out;
  for (const fnd::Value& v : all.get(fnd::Value(broker)).items())
    if (auto a = v.objectAs<TradeAccountInfo>()) out.push_back(a);
  return out;
}

// Looks at the key alone: a broker stored with an empty account list still counts here, while
// accountsOf returns nothing for it.
bool hasBroker(const fnd::Value& all, const std::string& broker) {
  return all.isDictionary() && !broker.empty() && all.hasKey(fnd::Value(broker));
}

// Keeps the dictionary's own order. initView uses a position in this list as the selected broker,
// so sorting or filtering here would select a different one.
std::vector<std::string> brokersOf(const fnd::Value& all) {
  std::vector<std::string> out;
  if (!all.isDictionary()) return out;
  for (const auto& [key, value] : all.entries()) out.push_back(key.stringValue());
  return out;
}

// The loop runs to the end, so the last entry with the number wins: two entries numbered 6 with
// the values 0 and 1 give 1. A missing entry gives no value, which lets callers tell it from a
// stored 0.
std::optional<int8_t> property(const YRKSecurityListItem& item, int8_t number) {
  std::optional<int8_t> found;
  for (const auto& p : item.extendPropertyData())
    if (p && p->propertyNo() == number) found = p->propertyVal();
  return found;
}

// Compares the class and not the object, so another instance of the login page being visible also
// counts.
bool visibleIsLoginPage() {
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  return page && page->isKindOf(WTTradeLoginController::staticClassName());
}

// Slot 112 going away moves slot 111 down to its place.
class AdvertMover : public AdvertisementViewDelegate {
 public:
  // The page owns this object through adLayout_, so the way back is a weak pointer; a strong one
  // would keep both alive for good.
  explicit AdvertMover(std::weak_ptr<WTTradeLoginController> page) : page_(std::move(page)) {}
  void AdvertisementViewWillShow(AdvertisementView&) override {}
  void AdvertisementViewWillHide(AdvertisementView& view) override {
    auto page = page_.lock();
    if (!page) return;
    auto ad111 = page->advertisement(111);
    auto ad112 = page->advertisement(112);
    // Acts only when slot 112 is the one going and both slots exist. The target frame is read
    // before the banner has left, and slot 111, which sits one banner height above it, slides down
    // in half a second.
    if (!ad111 || !ad112 || &view != ad112.get()) return;
    if (!ad111->config() || !ad111->config()->isAdvertismentViewShow()) return;
    const gfx::Rect target = ad112->frame();
    // The slot can be dropped while the animation is pending, for instance by a low-memory
    // warning, so the block holds the banner weakly.
    std::weak_ptr<AdvertisementView> weak = ad111;
    ui::View::animate(0.5, [weak, target] {
      if (auto a = weak.lock()) a->setFrame(target);
    });
  }

 private:
  std::weak_ptr<WTTradeLoginController> page_;
};

}  // namespace wt_trade_login_detail

namespace tl = wt_trade_login_detail;

WTTradeLoginController::WTTradeLoginController() = default;

// The observers' blocks hold the page weakly and would do nothing after its end, but they would
// stay registered in the notification center unless their tokens are handed back. The banners lose
// their delegate so that one living longer no longer calls it.
WTTradeLoginController::~WTTradeLoginController() {
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (const auto& token : observers_) center.removeObserver(token);
  if (timeOutObserver_) center.removeObserver(timeOutObserver_);
  for (const auto& ad : {ad111view_, ad112view_, ad140view_, ad141view_, ad142view_})
    if (ad) ad->setDelegate(nullptr);
}

// Needs a page that is already owned by a shared pointer. That is why the observers are set up in
// init and not in the constructor, where shared_from_this would fail.
std::weak_ptr<WTTradeLoginController> WTTradeLoginController::weakPage() {
  return std::dynamic_pointer_cast<WTTradeLoginController>(shared_from_this());
}

int WTTradeLoginController::serverListRetryCount() { return tl::retryCount(); }

// ---- life cycle ----

void WTTradeLoginController::init() {
  // A second call has to end here; otherwise the observers would be registered twice and one
  // notification would run its handler twice.
  if (isInitialised()) return;
  YRKTradeMainViewController::init();
  currentLoginType_ = 0;
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  // Each token goes into observers_, from which the destructor removes it. An observer added
  // without this helper needs its own removal.
  auto on = [&](const char* name, std::function<void(WTTradeLoginController&, const fnd::Notification&)> handler) {
    observers_.push_back(center.addObserverForName(name, nullptr, [weak, handler](const fnd::Notification& n) {
      if (auto page = weak.lock()) handler(*page, n);
    }));
  };
  // The saved accounts are read again even when the page has no view yet. The form is rebuilt only
  // for a loaded view, because initView works on views that exist only then.
  on("DeleteAccountNotification", [](WTTradeLoginController& p, const fnd::Notification&) {
    p.initTradeAccount();
    if (p.isViewLoaded()) p.initView();
  });
  on(fnd::UIApplicationWillResignActiveNotification,
     [](WTTradeLoginController& p, const fnd::Notification&) { p.willResignActive(); });
  on(kWithoutPasswordNotification,
     [](WTTradeLoginController& p, const fnd::Notification& n) { p.changeAccountWithoutPassword(n.userInfo); });
  on("commonRedPointUpdateNotify", [](WTTradeLoginController& p, const fnd::Notification&) {
    if (p.yrkSegmentView_) p.yrkSegmentView_->refreshRedPoints();
  });
}

void WTTradeLoginController::initExtendedData() {
  YRKTradeMainViewController::initExtendedData();
  // The request objects come before the broker list is asked for: requestSecrityComanyList returns
  // without doing anything while marketDataRequest_ is null.
  tradeRequest_ = YRKTradeDataRequest::create();
  marketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  setShowNav(true);
  WTUserManagement::requestIndependentAPPInfo();
  if (WTUserManagement::securityCompanyList().empty()) requestSecrityComanyList();
}

void WTTradeLoginController::requestSecrityComanyList() {
  // Lets one broker-list fetch run at a time. Success and failure both clear the flag, and success
  // does so before looking at the reply, so that an empty or unreadable reply does not block later
  // fetches.
  if (brokerListPending_ || !marketDataRequest_) return;
  brokerListPending_ = true;
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  marketDataRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterface::makeRequestSecurityInfo(25, 0, 0, true), nullptr,
      [weak](const fnd::Value& response) {
        auto page = weak.lock();
        if (page) page->brokerListPending_ = false;
        auto reply = response.objectAs<MRDPackageData1003>();
        // A reply without brokers keeps the list stored earlier.
        if (!reply || reply->securityList().empty()) return;
        WTUserManagement::saveSecurityCompanyList(reply->securityList());
        WTUserManagement::saveSecurityCompanyIDList(reply->securityIdDic());
        // hkList keeps returning a non-empty cache, so the Hong Kong brokers have to be collected
        // anew here once the new list is stored. The notification goes out last, so its listeners
        // already find the lists in place.
        fnd::Value hk = fnd::Value::array();
        for (const auto& item : YRKTradeRootViewController::getHKSecurityCompanyList()) hk.append(fnd::Value(item));
        tl::trade().setHkSecurityCompanyList(hk);
        fnd::NotificationCenter::defaultCenter().post("getSecurityCompanyListSuccess");
      },
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->brokerListPending_ = false;
      });
}

void WTTradeLoginController::loadUIData() {
  // Either way in from the offline book counts as offline: the page then has a back button, no tab
  // bar and a plain title instead of the segment bar. yrkSegmentView_ stays null and menu_ empty
  // in that case, which later code has to allow for.
  const bool offline = isFromOffline_ || isFromOfflineEntranceController_;
  setShowBackBtn(offline);
  setShowTabBar(!offline);
  YRKTradeMainViewController::loadUIData();
  isClickChange_ = false;
  if (offline) {
    setTitle("委托登录");
  } else {
    setSegmentViewBar();
    navigationItem().setHidesBackButton(true);
    setMsgEntryToLeft();
    WTDeleteAccountController::setDeleteAccountItem(*this);
  }
  const auto screen = ui::Screen::main().bounds();
  // On a screen 667 points high this gives 667 - 44 - 20 - 49 = 554. The web content and the form
  // get the same size, so whichever is brought to the front covers the other.
  const double height = screen.height() - 44 - tl::kStatusBarHeight - 49;
  view()->setBackgroundColor(gfx::Color::white());
  bgView3_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), height});
  bgView3_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  finaceView_ = WTFinaceView::create({0, 0, screen.width(), height});
  bgView3_->addSubview(finaceView_);
  mainView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screen.width(), height});
  mainView_->setBackgroundColor(gfx::Color::white());
  mainView_->setShowsVerticalScrollIndicator(false);
  mainView_->setIdentifier("TradeLoginMainView");
  // The form's fields stay above the keyboard: the scroll view moves up under them.
  UIViewController_KeyboardManager::buildKeyboardManager(*this, mainView_);
  // The order of adding puts the form above the web content at first. segmentAction later swaps
  // the two by bringing one to the front instead of adding or removing views.
  view()->addSubview(bgView3_);
  view()->addSubview(mainView_);
  mainView_->addSubview(addTradeButton_);
  mainView_->addSubview(addTradeLable_);
  adLayout_ = std::make_shared<tl::AdvertMover>(weakPage());
}

// menu_ and the bar's segments are built from the same list in the same order, so a segment's
// index is also the index of its menu entry. Changing one without the other would open the wrong
// content.
void WTTradeLoginController::setSegmentViewBar() {
  menu_ = YRKTradeRootViewController::tradeNewsMenu();
  auto segments = YrkMarketConfigManage::generateSegments(menu_);
  yrkSegmentView_ = YRKSegmentControl::commonSegmentNavigationWithFrame(
      YRKTradeRootViewController::getSegmentFrame(static_cast<int32_t>(segments.size())));
  yrkSegmentView_->setSegments(segments);
  yrkSegmentView_->setIdentifier("TradeLoginSegments");
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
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
  // The market type is taken from the first entry by hand, so that it is known even before
  // segmentAction has run.
  if (!menu_.empty()) navigationtype_ = menu_.front()->Id();
}

void WTTradeLoginController::segmentAction(int64_t index) {
  // The previous index is read before anything is stored, because an automatic login puts the bar
  // back to it. An index outside menu_ is ignored without changing any state.
  const int64_t previous = tl::defaults().integerForKey(tl::kSegmentKey);
  if (index < 0 || static_cast<size_t>(index) >= menu_.size()) return;
  const auto& entry = menu_[static_cast<size_t>(index)];
  navigationtype_ = entry->Id();
  if (entry->countId() > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(entry->countId());
  // Any entry that is neither of the two trade markets shows its link as web content. The keyboard
  // is closed first, since the form that owns it is about to be covered.
  if (navigationtype_ != tl::kA && navigationtype_ != tl::kHK) {
    UIViewController_KeyboardButton::endEditing(*view());
    finaceView_->reload(entry->linkurl().stringValue());
    view()->bringSubviewToFront(bgView3_.get());
  } else {
    std::string broker;
    // The first selection after loading or restoring only shows the form of the stored broker.
    // Later selections look at the market's last account and may log it in; without this
    // distinction, merely opening the page could start a login.
    if (!isClickChange_) {
      isClickChange_ = true;
      // Without a stored choice the broker an opener named stays (the disclaimer's, the broker
      // list's): emptied, the page would offer only its add-broker entry.
      broker = getCurrentSecurityName().value_or(currentSecurityName_);
    } else {
      auto& d = tl::data();
      auto temp = navigationtype_ == tl::kA ? d.ATempTradeAccountInfo() : d.HKTempTradeAccountInfo();
      // The remembered password is stored under broker name and account number joined together,
      // the same key the login methods write. Both parts have to match exactly for it to be found.
      const auto cached =
          temp ? tl::trade().wtLoginPassword(temp->securityCompanyName() + temp->tradeAccount()) : std::nullopt;
      if (temp && cached && !cached->empty()) {
        // The market's last account logs in at once with its remembered password; the bar
        // stays where it was until the switch succeeds.
        showAlertView();
        if (yrkSegmentView_) yrkSegmentView_->setSelectedSegmentIndex(previous, false, false);
        // Returns before the index is stored and the banners are changed, so a switch that does
        // not succeed leaves the remembered segment alone. navigationtype_ already names the new
        // market, and requestUserLoginSuccessIsPostNotification selects the segment from it.
        changeTradeAccountWithAccountInfo(temp);
        return;
      }
      broker = temp ? temp->securityCompanyName() : getCurrentSecurityName().value_or("");
    }
    view()->bringSubviewToFront(mainView_.get());
    loadViewWithSecurity(broker);
  }
  loadAdvertisementView();
  if (navigationtype_ == tl::kA && ad112view_) ad112view_->addExposureCount();
  // Stored only after the segment's content has been shown, so the next appearance restores a
  // segment that was really opened.
  tl::defaults().setInteger(index, tl::kSegmentKey);
  tl::syncDefaults();
}

// Returns a reference so that the caller can fill or empty the slot in place. Every code other
// than 111, 112, 140 and 141 ends at slot 142, so a new banner code needs its own case or it would
// share that slot.
std::shared_ptr<AdvertisementView>& WTTradeLoginController::slot(uint64_t code) {
  switch (code) {
    case 111:
      return ad111view_;
    case 112:
      return ad112view_;
    case 140:
      return ad140view_;
    case 141:
      return ad141view_;
    default:
      return ad142view_;
  }
}

// The cast only reuses the switch above. The pointer is returned by value, so callers cannot
// replace what the slot holds.
std::shared_ptr<AdvertisementView> WTTradeLoginController::advertisement(uint64_t code) const {
  return const_cast<WTTradeLoginController*>(this)->slot(code);
}

void WTTradeLoginController::loadAdvertisementView() {
  if (!mainView_) return;
  const auto app = ui::Screen::main().bounds();
  // The banner keeps a ratio of 480 to 70. On a screen of 375 by 667 points its height is 375 /
  // 480 * 70 = 54.69, so slot 112 starts at 667 - 54.69 - 103 = 509.31 and slot 111 one height
  // above, at 454.62.
  const double h = app.width() / 480 * 70;
  const double y = app.height() - h - 103;
  const double vw = view()->bounds().width();
  auto frameOf = [&](uint64_t code) -> gfx::Rect {
    if (code == 111) return {17.5, y - h, vw - 35, h};
    if (code == 141) return {50, 110, app.width() - 70, 30};
    return {17.5, y, vw - 35, h};
  };
  // Brings a slot to the wanted state and does nothing when it is there already, so the whole
  // method can run at each appearance without stacking banners. When a banner goes, its delegate
  // is cleared first, so that its removal here cannot set off the move of slot 111.
  auto place = [&](uint64_t code, bool on) {
    auto& ad = slot(code);
    if (on && !ad) {
      ad = AdvertisementView::viewWithFrame(frameOf(code), AdvertisementConfig::initWithPcode(code));
      if (code == 141) ad->setTextColor(gfx::Color::black());
      if (code == 141 || code == 142) ad->setTextAlignment(gfx::TextAlignment::Right);
      ad->setDelegate(adLayout_);
      mainView_->addSubview(ad);
    } else if (!on && ad) {
      ad->setDelegate(nullptr);
      ad->removeFromSuperview();
      ad.reset();
    }
  };
  if (navigationtype_ == tl::kHK) {
    for (uint64_t code : {111, 112, 141, 142}) place(code, false);
    place(140, true);
  } else if (navigationtype_ == tl::kA) {
    place(140, false);
    // Reads whether the add-broker entry is on show, so loadMainView must have decided that
    // beforehand. With the entry, slots 141, 111 and 112 appear; with a form, only slot 142. On
    // the Hong Kong segment it is slot 140 alone, and on web content the slots stay as they were.
    const bool entry = addTradeButton_ && !addTradeButton_->isHidden();
    for (uint64_t code : {141, 111, 112}) place(code, entry);
    place(142, !entry);
  }
}

void WTTradeLoginController::viewWillAppear(bool animated) {
  YRKTradeMainViewController::viewWillAppear(animated);
  UIViewController_Util::setEnableSideGesture(*this, true);
  auto& d = tl::data();
  // Coming back to this page drops the holdings, assets, account and login data of the former
  // login before the form is prepared, so that nothing of that login is taken for the next one.
  d.setHoldStockList(fnd::Value::array());
  d.setAssetsList(fnd::Value::array());
  d.setTradeAccountInfo(nullptr);
  tl::trade().setTradeLoginInfo(nullptr);
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  if (navigationtype_ == tl::kA && ad112view_) ad112view_->addExposureCount();
  initView();
}

// Sets up the page anew at each appearance and after changes to the saved accounts. The accounts
// are refreshed first, because the broker choice and the form are both worked out from them.
void WTTradeLoginController::initView() {
  initTradeAccount();
  tl::defaults().removeObjectForKey("isAddNewSecurityCompany");
  tl::syncDefaults();
  // The broker choice; a broker preset by the opener stays when the choice finds none.
  if (auto chosen = getCurrentSecurityName(); chosen && !chosen->empty()) currentSecurityName_ = *chosen;
  auto& d = tl::data();
  // Here the broker is chosen by its position among the saved ones and overrides the choice made
  // above. With two saved brokers, 1 gives the second; 2 or a negative number is out of range and
  // empties the name, which leads to the add-broker entry on the A-share segment.
  if (d.QVLoginSelected() >= 1 || d.QVisFirst()) {
    const auto keys = tl::brokersOf(allTradeAccount_);
    const int32_t index = d.QVLoginSelected();
    currentSecurityName_ = index >= 0 && static_cast<size_t>(index) < keys.size() ? keys[static_cast<size_t>(index)] : "";
  }
  addTradeButton_->setHidden(true);
  addTradeLable_->setHidden(true);
  // Coming from the offline entrance there is no segment bar to set the market, so it is fixed
  // here.
  if (isFromOfflineEntranceController_) navigationtype_ = tl::kA;

  const fnd::Value stored = tl::defaults().objectForKey(tl::kSegmentKey);
  // A missing entry becomes -1 and is told apart from a stored 0, which is a valid first segment.
  const int64_t index = stored.isNil() ? -1 : stored.intValue();
  bool restored = false;
  // The index has to exist both in the bar and in the menu, which may have shrunk since it was
  // stored. A segment that is selected already is not selected again; the form is then loaded
  // directly further down.
  if (index >= 0 && yrkSegmentView_ && index < static_cast<int64_t>(yrkSegmentView_->segments().size()) &&
      static_cast<size_t>(index) < menu_.size() && index != yrkSegmentView_->selectedSegmentIndex()) {
    const int64_t type = menu_[static_cast<size_t>(index)]->navigationtype();
    if (index < 2 || type == tl::kA || type == tl::kHK) {
      // Cleared before the selection, so that segmentAction takes the stored broker and does not
      // log in the market's last account on its own.
      isClickChange_ = false;
      yrkSegmentView_->setSelectedSegmentIndex(index, false, true);
      restored = true;
    }
  }
  // When the segment was restored, segmentAction has the task of loading form and banners. Doing
  // it here as well would build the form twice.
  if (!restored) {
    if (navigationtype_ == tl::kA || navigationtype_ == tl::kHK) loadViewWithSecurity(currentSecurityName_);
    loadAdvertisementView();
  }
  d.setOtcDirectBuy(0);
  if (d.YunLoginType() == 0) {
    // The flag is cleared before the server address is, so that a server list arriving later is
    // not taken as a request to fill in the saved account data again. Third-app brokers are left
    // out.
    isLoadSavedAccountData_ = false;
    if (!currentSecurityName_.empty() && !tl::Trade::isThirdAPPAcount(currentSecurityName_))
      clearSecurityServerAddress(currentSecurityName_);
  }
  if (loginView_ && loginView_->tradeAccountField())
    loginView_->tradeAccountField()->textField()->setEnabled(AccountFieldEnabled_);
}

void WTTradeLoginController::viewDidAppear(bool animated) {
  auto& d = tl::data();
  // The value -1 asks for the broker list to open straight from this page. The short delay lets
  // the appearance finish before another page is pushed.
  if (d.QVLoginSelected() == -1) {
    std::weak_ptr<WTTradeLoginController> weak = weakPage();
    fnd::DispatchQueue::mainQueue().after(0.05, [weak] {
      if (auto page = weak.lock()) page->TarnbyRegist();
    });
    d.setOtcDirectBuy(1);
  }
  removeLoginedMainView();
  YRKTradeMainViewController::viewDidAppear(animated);
  if (!isFromOffline_ && !isFromOfflineEntranceController_)
    fnd::DispatchQueue::mainQueue().after(0.3, [] { YRKPublicMsgManager::sharedInstance().showPublicMsgView(); });
}

void WTTradeLoginController::TarnbyRegist() {
  auto list = YRKTradePages::make(YRKTradePages::kBrokerList);
  // The flag is set before the push, so the list knows its mode when it loads. Setting the
  // selection back to 0 afterwards keeps the next appearance from pushing the list again.
  if (auto l = std::dynamic_pointer_cast<WTSecurityCompanyListController>(list)) l->setAoturegist(true);
  if (auto nav = navigationController()) nav->pushViewController(list, false);
  tl::data().setQVLoginSelected(0);
  tl::data().setQVisFirst(false);
}

// Takes the trade menus and the branch choice out of the navigation stack, so that going back from
// the login page does not lead into the menu of an ended login. The stack is replaced only when
// something was dropped, and the page never drops itself.
void WTTradeLoginController::removeLoginedMainView() {
  auto nav = navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> kept;
  bool changed = false;
  for (const auto& page : nav->viewControllers()) {
    bool drop = false;
    for (const char* name : {YRKTradePages::kCommonMenu, YRKTradePages::kAffiliatedMenu, YRKTradePages::kMarginMenu,
                             YRKTradePages::kHKMenu, YRKTradePages::kBranchChoice})
      if (page && page.get() != this && YRKTradePages::isPage(*page, name)) drop = true;
    if (drop)
      changed = true;
    else
      kept.push_back(page);
  }
  if (changed) nav->setViewControllers(kept, false);
}

void WTTradeLoginController::viewWillDisappear(bool animated) {
  // Adding another account to the same broker is valid for one visit to the form. Left set, the
  // flag would keep the saved account from being filled in next time.
  WTVerifyCellPhone::sharedInstance().setIsSameSecurityAddNewAccount(false);
  YRKTradeMainViewController::viewWillDisappear(animated);
  if (!isFromOffline_ && !isFromOfflineEntranceController_)
    YRKPublicMsgManager::sharedInstance().closePublicMessageView(navigationController().get());
  removeProgressView();
  // A wish to go on to a cash box page ends with this appearance too. The login's success handler
  // therefore reads it before it pushes the menu.
  tl::defaults().removeObjectForKey("CashBoxJumpType");
  tl::syncDefaults();
  if (loginView_) {
    for (const auto& box : {loginView_->securityCompanyField(), loginView_->accountTypeField(), loginView_->tradeAccountField()})
      if (box) box->hidden();
  }
  AccountFieldEnabled_ = false;
  tl::HUD::hideHudWithAnimation(*this, true);
}

void WTTradeLoginController::viewDidDisappear(bool animated) {
  YRKTradeMainViewController::viewDidDisappear(animated);
  tl::HUD::hideHudWithAnimation(*this, false);
  removeProgressView();
}

// These displays hang on the window and not on the page's view, so they would stay on screen over
// the next page unless they are looked up by tag and removed.
void WTTradeLoginController::removeProgressView() {
  auto w = tl::window();
  if (!w) return;
  for (int64_t tag : {WTVerifyCellPhone::kProgressTag, WTVerifyCellPhone::kFailureTag})
    if (auto v = w->viewWithTag(tag)) v->removeFromSuperview();
}

void WTTradeLoginController::willResignActive() {
  // The window is shared, so a page that is not showing must not take away displays that another
  // page has put up.
  if (!isVisible()) return;
  tl::HUD::hideHudWithAnimation(*this, true);
  removeProgressView();
}

void WTTradeLoginController::receiveLowMemoryWarning() {
  YRKTradeMainViewController::receiveLowMemoryWarning();
  // Slots kept past the view would never join the new scroll view: loadAdvertisementView only
  // adds a slot it does not hold.
  for (auto* ad : {&ad111view_, &ad112view_, &ad140view_, &ad141view_, &ad142view_}) {
    if (*ad) (*ad)->setDelegate(nullptr);
    ad->reset();
  }
  // The page's own references are released so that loading the view later builds new ones. Until
  // then loginView_ and mainView_ are null, which is why methods reached by notifications and
  // answers test them first.
  loginView_.reset();
  mainView_.reset();
  bgView3_.reset();
  finaceView_.reset();
}

// Prepares the next appearance for an account chosen elsewhere and touches no view. A user info
// without an account changes nothing. An account of type 3 stores segment 1, the others segment 0,
// and only types 0 and 1 are written as "LastLoginType".
void WTTradeLoginController::changeAccountWithoutPassword(const fnd::Value& userInfo) {
  auto account = userInfo.get(fnd::Value(kWillChangeAccountKey)).objectAs<TradeAccountInfo>();
  if (!account) return;
  currentSecurityName_ = account->securityCompanyName();
  currentLoginType_ = account->tradeLoginType();
  if (currentLoginType_ == 1) isNeedSetMarginSelected_ = true;
  // The broker choice and the segment of the next appearance follow the chosen account.
  auto& defaults = tl::defaults();
  defaults.setString(currentSecurityName_, "LastLoginSecurityName");
  if (currentLoginType_ == 0 || currentLoginType_ == 1) defaults.setInteger(currentLoginType_, "LastLoginType");
  defaults.setInteger(currentLoginType_ == 3 ? 1 : 0, tl::kSegmentKey);
  tl::syncDefaults();
}

// Handles a jump from outside, such as a tab switch, which first wipes the stock and trade hints
// left by earlier jumps. If other accounts are saved but none for the current broker, that broker
// is forgotten; if none are saved at all, the trade root's stack is also taken back to its root.
void WTTradeLoginController::refreshData(const fnd::Value& info) {
  if (!info.isDictionary()) return;
  auto& d = tl::data();
  if (info.stringFor("switchIndex") == "commonTabBarCtrlSwitchSelectedAtIndex:") {
    d.setTradeCode("");
    d.setTradeType("");
    d.setWtfastType("");
    d.setWtnewStockCode("");
    d.setWtnewStockName("");
    d.setWtnewStockPrice("");
  }
  const fnd::Value all = WTUserManagement::getTradeLoginAccount();
  if (all.isDictionary() && all.count() > 0) {
    if (tl::accountsOf(all, currentSecurityName_).empty()) {
      currentSecurityName_.clear();
      tl::defaults().setString("", "CurrentSecurityName");
      tl::syncDefaults();
    }
  } else if (auto root = YRKProjectContext::sharedInstance().tradeRootViewController()) {
    if (auto nav = root->navigationController()) nav->popToRootViewController(false);
  }
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

// The stored name is emptied before the base class navigates, so that whatever comes up next does
// not find the old choice.
void WTTradeLoginController::backToRootViewAction() {
  tl::defaults().setString("", "CurrentSecurityName");
  tl::syncDefaults();
  YRKTradeMainViewController::backToRootViewAction();
}

// Returns to the offline book after a login started from its entrance. The stack holding the
// entrance goes to its root, this page is popped from its own stack, and the account list is
// pushed on the navigation visible after that, which is why it is asked for again at the end.
void WTTradeLoginController::backToOfflinePosition() {
  auto& context = YRKProjectContext::sharedInstance();
  auto current = context.currentNavigationViewControler();
  if (current)
    for (const auto& page : current->viewControllers())
      if (page && YRKTradePages::isPage(*page, "OfflineEntranceController")) {
        if (auto nav = page->navigationController()) nav->popToRootViewController(false);
        break;
      }
  if (auto nav = navigationController()) nav->popViewController(false);
  auto list = YRKTradePages::make("OfflineAccountListViewController");
  // The book opens on the account just logged in.
  if (auto account = tl::data().tradeAccountInfo())
    if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(list))
      receiver->applyJumpArguments(fnd::Value::dictionary(
          {{"security", account->securityCompanyName()}, {"accountName", account->tradeAccount()}}));
  if (auto nav = context.currentNavigationViewControler()) nav->pushViewController(list, false);
}

// A value other than 0 opens the buying page and 0 the selling page. The stored wish is removed
// once used, so the next login opens its menu alone.
void WTTradeLoginController::jumpToCashBox(int64_t jump) {
  auto page = YRKTradePages::make(jump != 0 ? "YRKCashBoxBuyFundController" : "YRKCashBoxSellFundController");
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  tl::defaults().removeObjectForKey("CashBoxJumpType");
  tl::syncDefaults();
}

// ---- entry modes ----

void WTTradeLoginController::SetCompanyName(const std::string& brokerName) {
  if (loginView_) loginView_->securityCompanyField()->textField()->setText(brokerName);
  currentSecurityName_ = brokerName;
  // An empty name clears the form and the current broker but leaves the remembered last broker as
  // it is.
  if (brokerName.empty()) return;
  tl::defaults().setString(brokerName, "LastLoginSecurityName");
  tl::syncDefaults();
  // The department code belongs to an account of the former broker and must not go out with a
  // login to the new one.
  departmentCode_.clear();
  // Preset while on screen (a verification that returns to this page): the form is built again
  // once the presetting page has left its hints ("AccountInfo").
  if (isViewLoaded() && isVisible()) {
    std::weak_ptr<WTTradeLoginController> weak = weakPage();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto page = weak.lock(); page && page->isVisible()) page->initView();
    });
  }
}

void WTTradeLoginController::SetCompanyNameTradeAccount(const std::string& brokerName, const std::string& account) {
  // Set before the name, because rebuilding the form from the offline book looks for the account
  // with this number.
  currentTradeAccount_ = account;
  SetCompanyName(brokerName);
}

void WTTradeLoginController::reloadAllTradeAccount() {
  // Anything but a dictionary is replaced by an empty one, so the code that reads allTradeAccount_
  // can rely on its kind.
  allTradeAccount_ = WTUserManagement::getTradeLoginAccount();
  if (!allTradeAccount_.isDictionary()) allTradeAccount_ = fnd::Value::dictionary();
}

// ---- the login sequence ----

bool WTTradeLoginController::judgeIsSupportTrade(const std::string& brokerName) {
  // No broker list supports no broker (the list is asked for again).
  const auto list = WTUserManagement::securityCompanyList();
  return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b && b->name() == brokerName; });
}

// An earlier observer is removed first, so at most one is registered however often an attempt is
// started, and one time-out is handled once. Passing false only removes it.
void WTTradeLoginController::watchProgressTimeOut(bool on) {
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (timeOutObserver_) {
    center.removeObserver(timeOutObserver_);
    timeOutObserver_.reset();
  }
  if (!on) return;
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  timeOutObserver_ = center.addObserverForName(tl::HUD::kNotifyProgressTimeOut, nullptr, [weak](const fnd::Notification&) {
    if (auto page = weak.lock()) page->dProtocolTimeout();
  });
}

void WTTradeLoginController::requestOpenPlatformLogin() {
  // A login status of 1 means that a request is on its way, so a second tap is ignored until the
  // status changes.
  if (!loginView_ || !loginView_->tradeAccountField() || tl::trade().loginStatus() == 1) return;
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  const std::string number = loginView_->tradeAccountField()->textField()->text();
  if (broker.empty() || number.empty()) return;
  auto types = loginView_->accountTypeField();
  // The platform's account types: "资金帐号" (0) and "客户号" (6).
  accountType_ = types && types->selectedRow() == 1 ? "6" : "0";
  currentLoginType_ = 0;
  auto account = std::make_shared<TradeAccountInfo>();
  account->setSecurityCompanyName(broker);
  account->setTradeAccount(number);
  account->setAccountType(accountType_);
  account->setTradeLoginType(0);
  account->setYunLoginType(1);
  account->setHsyTargetcompID(tl::trade().hsyTargetcompid());
  // The password is stored under broker and number before the request goes out, and the status
  // becomes 1 at the same point to hold back further taps.
  tl::trade().setWtLoginPassword(broker + number, loginView_->passwordField()->text());
  tl::trade().setLoginStatus(1);
  setCurrentName(broker);
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  sendHSYTradeLogin(account, nullptr, [weak] {
    auto page = weak.lock();
    if (!page) return;
    // The channel has to be set before the account is saved, since saveLoginSuccessAccount copies
    // it into the saved account and saveOfflineAccount decides by it.
    tl::data().setYunLoginType(1);
    page->saveLoginSuccessAccount();
    fnd::UserDefaults::standard().setString(page->currentName(), "LastLoginSecurityName");
    page->requestUserLoginSuccessIsPostNotification(tl::data().tradeAccountInfo(), false);
  });
}

// Starts a login attempt and is also its loop: without a stored server address it counts one fetch
// and asks for the list, and requestSeverListSuccess calls it again. With an address it goes on to
// the verification. It does nothing when the login page is not the visible one.
void WTTradeLoginController::sendLoginDProtocol() {
  if (!tl::visibleIsLoginPage()) return;
  tl::trade().setLoginStatus(0);
  if (!loginView_) return;
  currentSecurityName_ = loginView_->securityCompanyField()->textField()->text();
  if (currentSecurityName_.empty()) return;
  if (WTUserManagement::securityCompanyList().empty()) requestSecrityComanyList();
  if (!judgeIsSupportTrade(currentSecurityName_)) {
    lastAlert_ = std::make_shared<ui::AlertView>(kTitle, kUnsupportedText, nullptr, kOkTitle);
    lastAlert_->show();
    std::weak_ptr<ui::AlertView> weakAlert = lastAlert_;
    // The notice closes itself after two seconds. It is held weakly and asked whether it is still
    // visible, because the user may have closed it by then.
    fnd::DispatchQueue::mainQueue().after(2, [weakAlert] {
      if (auto a = weakAlert.lock(); a && a->isVisible()) a->dismissWithClickedButtonIndex(0, true);
    });
    return;
  }
  tl::HUD::setTimeOutVal(*this, kLoginTimeOut);
  tl::HUD::showHudWithAnimation(*this, true);
  watchProgressTimeOut(true);
  // Has to be set before the server list is asked for: requestSeverListSuccess tells by this flag
  // whether to go on with the login or just to fill in saved data.
  isSendDprotocol_ = true;
  const auto servers = WTUserManagement::tradeLoginWTAddress(currentSecurityName_);
  if (!servers.empty()) {
    sendVerification(servers);
    return;
  }
  ++tl::retryCount();
  clearSecurityServerAddress(currentSecurityName_);
}

// One answer serves two purposes. During a login attempt it goes back to sendLoginDProtocol, and
// after a change of broker it fills in the saved account data. An answer that reaches a page out
// of sight triggers neither.
void WTTradeLoginController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) {
  YRKTradeMainViewController::requestSeverListSuccess(broker);
  if (!isVisible()) return;
  tl::HUD::hideHudWithAnimation(*this, true);
  if (isSendDprotocol_) {
    // The count was raised before the fetch, so after the first and second fetch it is 1 and 2 and
    // the attempt goes on, and the third ends it even if that fetch brought servers.
    if (tl::retryCount() >= kServerListFetches) {
      // Three fetches brought no server: the attempt ends without a message.
      tl::retryCount() = 0;
      isSendDprotocol_ = false;
      watchProgressTimeOut(false);
      return;
    }
    sendLoginDProtocol();
  } else if (isLoadSavedAccountData_) {
    loadSavedAccountData();
    isLoadSavedAccountData_ = false;
  }
}

void WTTradeLoginController::dProtocolTimeout() {
  watchProgressTimeOut(false);
  // The verification was answered already when the flag is down, so there is nothing to give up.
  // Otherwise it is cleared at once, so that a late server list does not revive the attempt.
  if (!isSendDprotocol_) return;
  isSendDprotocol_ = false;
  // The abandoned attempt's server-list fetches do not count against the next attempt (which
  // would otherwise end silently once its own fetch brings the servers).
  tl::retryCount() = 0;
  // The server in use is taken out first, so that the switch works on a connection that no longer
  // has it as its current one.
  tl::trade().removeCurrentServer();
  tl::data().doSwitchTradeServer(tl::trade());
}

void WTTradeLoginController::sendVerification(const YRKSecurityListItem::AddressList& servers) {
  // A copy, since the user may choose another broker before the answer comes; a failure must clear
  // the address of the broker that was asked.
  const std::string broker = currentSecurityName_;
  WTVerifyCellPhone::sharedInstance().initTradeServerListSecurityNameRspTimeOut(servers, broker, kLoginTimeOut);
  auto verification = WTVerifyCellPhone::storedPhoneVerificationRequest(broker);
  // Without a stored phone verification there is no request to send, so only the progress display
  // is taken away.
  if (!verification) {
    tl::HUD::hideHudWithAnimation(*this, true);
    return;
  }
  const fnd::Value request = *verification;
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  TradeLoginModel(tradeRequest_).sendVerification(
      *this, request, verificationAnswered(),
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto d = reply.objectAs<TRDPackageDataDProtocol>();
        if (!page || !d) return;
        // Only result 0 goes on to the account login. Result 1 means a wrong password, 2 shows the
        // server's text with advice to verify again, and any other result is passed over without a
        // message.
        if (d->result == 0) {
          page->requestUserLogin();
          return;
        }
        std::string message;
        if (d->result == 1)
          message = kWrongPasswordText;
        else if (d->result == 2)
          message = d->errorMessage.value_or("") + "\n连接失败！\n 请您清除委托数据重新验证!";
        else
          return;
        page->lastAlert_ = std::make_shared<ui::AlertView>(kTitle, message, page.get(), kOkTitle);
        // The tag is how clickedButtonAtIndex recognises this alert; answering it opens the
        // broker's registration page.
        page->lastAlert_->setTag(kDProtocolAlertTag);
        page->lastAlert_->show();
      },
      [weak, broker](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // After the message the broker's server address is cleared, so the next attempt does not
        // start from the address that failed.
        page->showDProtocolFailedMessage(fnd::Value(text));
        page->clearSecurityServerAddress(broker);
      });
}

// Shared by both kinds of verification. Once an answer is there, the time-out is no longer watched
// and the attempt's flag and fetch count are reset, so that the progress display of the login that
// follows cannot run into dProtocolTimeout.
TradeRequestHelper::AnswerHandler WTTradeLoginController::verificationAnswered() {
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  return [weak] {
    auto page = weak.lock();
    if (!page) return;
    page->watchProgressTimeOut(false);
    page->isSendDprotocol_ = false;
    tl::retryCount() = 0;
  };
}

// Second half of the login, reached once the verification was accepted. It reads the form afresh,
// sends the request for the chosen market and on success saves the account and opens the matching
// menu.
void WTTradeLoginController::requestUserLogin() {
  if (!loginView_) return;
  tl::HUD::setTimeOutVal(*this, kLoginTimeOut);
  tl::HUD::showHudWithAnimation(*this, true);
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  auto phone = WTUserManagement::getMobileAccountInfo(broker);
  const std::string cellPhone = phone ? phone->cellPhone() : std::string();
  if (auto saved = loginView_->tradeLoginAccount()) departmentCode_ = saved->departmentCode();
  const std::string account = loginView_->tradeAccountField() ? loginView_->tradeAccountField()->textField()->text() : "";
  const std::string password = loginView_->passwordField() ? loginView_->passwordField()->text() : "";
  if (auto types = loginView_->accountTypeField()) {
    // The selected row is an index into supportLoginTypeData_: with the types "0" and "6", row 1
    // sends "6". A row outside that list leaves accountType_ as it was.
    const int32_t row = types->selectedRow();
    if (row >= 0 && static_cast<size_t>(row) < supportLoginTypeData_.size())
      accountType_ = supportLoginTypeData_[static_cast<size_t>(row)]->accountType();
  }
  // Without known account types the login goes as a fund account ("0").
  if (accountType_.empty()) accountType_ = "0";
  const std::string extendFlag = loginView_->getExtendPwdFlag();
  const std::string extend = loginView_->getExtendPwd();
  currentLoginType_ = loginView_->getTradeLoginType();
  tl::defaults().setInteger(currentLoginType_, "LastLoginType");
  tl::syncDefaults();
  currentSecurityName_ = broker;
  tl::data().setLastLoginName(broker);
  // Both conditions are needed, the broker's name and a login step other than 0; only then is "1"
  // sent for yrkAccountInfo.
  const bool affiliated = broker.find(tl::Trade::kAffiliatedBroker) != std::string::npos &&
                          DLUserManagement::sharedDLUserManagement().fQVLoginStep() != 0;
  fnd::Value request;
  // Hong Kong accounts use a shorter request without account type, department or extended
  // password. The other login types share the full one.
  if (currentLoginType_ == 3) {
    request = YRKTradeDataInterface::makeRequestHKTradeUserLogin(cellPhone, account, password, "", 3);
  } else {
    // The checksum is looked up for this broker and login type together, so the dictionaries of
    // ordinary and margin logins are kept apart.
    const std::string check = TRDPackageData11100::cachedDictionaryChecksum(broker, currentLoginType_);
    YRKTradeDataInterface::LoginArguments a;
    a.terminalId = cellPhone;
    a.hardwareInfo = "";
    a.departmentCode = departmentCode_;
    a.account = account;
    a.password = password;
    a.accountType = accountType_;
    a.shareholderCode = account;
    a.extendPassword = extend;
    a.extendPasswordFlag = extendFlag;
    a.isQueryShareholderCode = "1";
    a.funVersion = "2";
    a.loginType = currentLoginType_;
    a.yrkAccountInfo = affiliated ? "1" : "0";
    a.requestDic = check;
    request = YRKTradeDataInterface::makeRequestUserLogin(a);
  }
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  TradeLoginModel(tradeRequest_).logIn(
      *this, request, nullptr,
      [weak, account, password](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page || !page->loginView_) return;
        const std::string broker = page->loginView_->securityCompanyField()->textField()->text();
        const std::string shown = page->loginView_->tradeAccountField()
                                      ? page->loginView_->tradeAccountField()->textField()->text()
                                      : account;
        // The key uses the account number as it was sent, while the form's present text is what
        // gets recorded. A number edited while the request was out therefore does not receive this
        // password.
        tl::trade().setWtLoginPassword(broker + account, password);
        page->addOperationOfTradeLoginSuccessAccount(broker, shown);
        tl::trade().setLoginStatus(2);
        if (auto login = tl::trade().tradeLoginInfo()) login->update([&](TradeLoginInfo::Fields& f) { f.LoginName = broker; });
        auto& defaults = tl::defaults();
        defaults.setString(broker, "LastLoginSecurityName");
        defaults.setString(shown, "CurrentLoginTradeAccount");
        tl::syncDefaults();
        page->loginView_->clearView();
        // Runs before the account is saved, so a callback cannot yet read the new login from the
        // shared trade account.
        if (page->callBack_) page->callBack_(reply);
        page->saveLoginSuccessAccount();
        // Read before any push, because leaving the page removes the stored value.
        const fnd::Value jump = defaults.objectForKey("CashBoxJumpType");
        auto nav = page->navigationController();
        auto& d = tl::data();
        ui::ViewControllerPtr next;
        switch (page->currentLoginType_) {
          case 3:
            d.setLoginType(3);
            next = YRKTradePages::make(YRKTradePages::kHKMenu);
            next->setTitle(broker);
            break;
          case 1:
            d.setLoginType(1);
            next = YRKTradePages::make(YRKTradePages::kMarginMenu);
            next->setTitle(broker);
            break;
          case 0:
            d.setLoginType(0);
            // A login from the offline book goes back to the page that opened this one instead of
            // showing a menu. With a callback the return is not animated and the flag stays set;
            // without one the flag is cleared.
            if (page->isFromOffline_) {
              const bool animated = !page->callBack_;
              if (animated) page->isFromOffline_ = false;
              if (nav) nav->popViewController(animated);
            } else if (page->isFromOfflineEntranceController_) {
              page->isFromOfflineEntranceController_ = false;
              page->backToOfflinePosition();
            } else if (tl::Trade::isTradeLoginWithQVAccount() || tl::Trade::isTradeLoginWithHTAccount() ||
                       tl::Trade::isTradeLoginWithHSYAccount() || tl::Trade::isTradeLoginWithTOP10Account()) {
              next = YRKTradePages::make(YRKTradePages::kAffiliatedMenu);
            } else {
              next = YRKTradePages::make(YRKTradePages::kCommonMenu);
              next->setTitle(broker);
            }
            break;
          default:
            break;
        }
        // When a cash box page follows, the menu is pushed without animation, since another push
        // comes directly after it. An unknown login type has no next page and pushes nothing.
        if (next && nav) nav->pushViewController(next, jump.isNil());
        if (!jump.isNil()) page->jumpToCashBox(jump.intValue());
      },
      [weak](const std::string& failure) {
        auto page = weak.lock();
        if (!page || !page->loginView_) return;
        // The gateway's text; the form keeps broker, account and account type.
        page->showAlertMessage(failure);
        const std::string broker = page->loginView_->securityCompanyField()->textField()->text();
        const std::string shown =
            page->loginView_->tradeAccountField() ? page->loginView_->tradeAccountField()->textField()->text() : "";
        page->addOperationOfTradeLoginFailedAccount(broker, shown);
      });
}

// Turns the form and the current login state into a saved account and makes it the current one. It
// reads its values from the form, so it has to run while the form still exists.
void WTTradeLoginController::saveLoginSuccessAccount() {
  if (!loginView_) return;
  auto& d = tl::data();
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  auto account = std::make_shared<TradeAccountInfo>();
  account->setTradeAccount(loginView_->tradeAccountField() ? loginView_->tradeAccountField()->textField()->text() : "");
  account->setAccountType(accountType_);
  account->setDepartmentCode(departmentCode_);
  account->setSecurityCompanyName(broker);
  account->setTradeLoginType(currentLoginType_);
  account->setYunLoginType(d.YunLoginType());
  account->setHsyTargetcompID(tl::trade().hsyTargetcompid());
  // A broker missing from the id dictionary is saved with an empty id, and the account is still
  // stored.
  const fnd::Value id = WTUserManagement::getSecurityCompanyIDList().get(fnd::Value(broker));
  account->setSecurityCompanyId(id.isNil() ? std::string() : id.stringValue());
  TradeAccountInfo::AddressList addresses;
  if (auto archived = tl::defaults().dataForKey("CurrentAddressList")) {
    // The classes have to be registered before the archive is opened, because its entries are
    // rebuilt as objects of them. Entries that are not addresses are skipped.
    registerTradeAccountClasses();
    for (const fnd::Value& v : fnd::unarchiveValue(*archived).items())
      if (auto a = v.objectAs<YRKSecurityAddressItem>()) addresses.push_back(WTUserManagement::copyAddress(*a));
  }
  account->setAddressList(addresses);
  // Each market remembers its own last account. segmentAction takes it from here to log in at once
  // when the user switches between the markets.
  if (currentLoginType_ == 3)
    d.setHKTempTradeAccountInfo(account);
  else
    d.setATempTradeAccountInfo(account);
  d.setTradeAccountInfo(account);
  // The operation 0 stores the account, and 1, used by deleteAccount, removes it. The page's copy
  // of the accounts is read again right after, so that it matches what is stored.
  WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  reloadAllTradeAccount();
  d.setYunLoginType(account->YunLoginType());
  saveOfflineAccount();
}

void WTTradeLoginController::saveOfflineAccount() {
  // Only ordinary accounts logged in over the broker's own servers join the offline book. Margin,
  // Hong Kong and outside-platform logins end here.
  if (!loginView_ || loginView_->getTradeLoginType() != 0 || tl::data().YunLoginType() != 0) return;
  auto account = tl::data().tradeAccountInfo();
  if (!account) return;
  // The account joins the book unsynchronised: no figures, no date.
  auto item = std::make_shared<OfflineDataItem>();
  item->securityName = account->securityCompanyName();
  item->accountName = account->tradeAccount();
  item->offlineType = "1";
  OfflineDataUtil::sharedOfflineDataUtil().addOfflineAccount(item);
}

void WTTradeLoginController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                       bool post) {
  YRKTradeMainViewController::requestUserLoginSuccessIsPostNotification(account, post);
  if (!account) return;
  // Cleared before the segment is selected, so that segmentAction shows the stored broker and does
  // not begin another automatic login for the account that has just succeeded.
  isClickChange_ = false;
  if (yrkSegmentView_) yrkSegmentView_->setSelectedSegmentIndex(navigationtype_ == tl::kHK ? 1 : 0, false, true);
  const std::string broker = account->securityCompanyName();
  ui::ViewControllerPtr next;
  switch (account->tradeLoginType()) {
    case 1:
      next = YRKTradePages::make(YRKTradePages::kMarginMenu);
      next->setTitle(broker);
      break;
    case 3:
      next = YRKTradePages::make(YRKTradePages::kHKMenu);
      next->setTitle(broker);
      break;
    case 0:
      if (broker.find(tl::Trade::kAffiliatedBroker) != std::string::npos || tl::Trade::isTradeLoginWithHTAccount() ||
          tl::Trade::isTradeLoginWithHSYAccount() || tl::Trade::isTradeLoginWithJZYAccount() ||
          tl::Trade::isTradeLoginWithTOP10Account()) {
        next = YRKTradePages::make(YRKTradePages::kAffiliatedMenu);
      } else {
        next = YRKTradePages::make(YRKTradePages::kCommonMenu);
        next->setTitle(broker);
      }
      break;
    default:
      break;
  }
  if (!next) return;
  auto nav = navigationController();
  // The login may have been made while this page sits in no navigation stack; the menu then goes
  // onto the visible one.
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav) nav->pushViewController(next, false);
}

// Asks the broker's servers which account types they support. They answer only after a
// verification, so that is sent first and requestSupportLoginType follows it. No failure handler
// is given, so a failed request leaves the form as it is.
void WTTradeLoginController::sendDProtocolGetAccountType() {
  if (currentSecurityName_.empty() || !tl::visibleIsLoginPage()) return;
  const std::string broker = currentSecurityName_;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  verifier.initTradeServerInfoRspTimeOut(broker, kLoginTimeOut);
  verifier.setIsSavedDepartmentInfo(true);
  getConcentratedTradeFlag(broker);
  auto verification = WTVerifyCellPhone::storedPhoneVerificationRequest(broker);
  if (!verification) {
    tl::HUD::hideHudWithAnimation(*this, true);
    return;
  }
  const fnd::Value request = *verification;
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  TradeLoginModel(tradeRequest_).sendVerification(
      *this, request, verificationAnswered(),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->requestSupportLoginType();
      },
      TradeRequestHelper::FailureHandler());
}

void WTTradeLoginController::requestSupportLoginType() {
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  TradeLoginModel(tradeRequest_).requestSupportLoginTypes(*this, [weak](const std::shared_ptr<TRDPackageData12010>& reply) {
    if (auto page = weak.lock()) page->processJumpPage(reply);
  });
}

void WTTradeLoginController::processJumpPage(const std::shared_ptr<TRDPackageData12010>& reply) {
  if (!reply || currentSecurityName_.empty()) return;
  auto field = loginView_ ? loginView_->accountTypeField() : nullptr;
  // Fills the list only while it is empty, so a choice the user has made is not reset. Names and
  // supportLoginTypeData_ are set together, because the login uses the selected row as an index
  // into the latter. The types are stored for the broker in either case.
  if (field && field->listData().empty() && !reply->supportLoginTypeData.empty()) {
    supportLoginTypeData_ = reply->supportLoginTypeData;
    field->setListData(accountTypeNames(supportLoginTypeData_));
  }
  WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(reply->supportLoginTypeData,
                                                                        currentSecurityName_, 0);
}

// ---- the form ----

std::optional<std::string> WTTradeLoginController::getCurrentSecurityName() {
  // Takes the last login's broker if it still has an entry among the saved accounts, then a
  // non-empty "CurrentSecurityName" even without one, then the first saved broker. With the last
  // broker deleted and no current name, saved brokers A and B give A; with nothing saved there is
  // no value.
  reloadAllTradeAccount();
  auto& defaults = tl::defaults();
  const std::string last = defaults.stringForKey("LastLoginSecurityName").value_or("");
  if (tl::hasBroker(allTradeAccount_, last)) return last;
  const std::string current = defaults.stringForKey("CurrentSecurityName").value_or("");
  if (!current.empty() || tl::hasBroker(allTradeAccount_, current)) return current;
  const auto keys = tl::brokersOf(allTradeAccount_);
  if (keys.empty()) return std::nullopt;
  return keys.front();
}

void WTTradeLoginController::loadViewWithSecurity(const std::string& brokerName) {
  // The name that comes back can differ from the one asked for, for instance when the market does
  // not have that broker. Everything after this line works with the returned name, and an empty
  // one stops before a form is built.
  const std::string shown = setLoginViewData(brokerName);
  loadMainView(shown.empty());
  if (shown.empty()) return;
  currentSecurityName_ = shown;
  getConcentratedTradeFlag(shown);
  loadLoginView(shown);
  loadSavedAccountData();
}

void WTTradeLoginController::loadMainView(bool noBroker) {
  // The add-broker entry belongs to the A-share segment only; a Hong Kong segment without brokers
  // does not show it.
  const bool entry = navigationtype_ == tl::kA && noBroker;
  if (loginView_) loginView_->setHidden(entry);
  if (entry && loginView_) {
    // The fields have to leave the keyboard manager while loginView_ still points to the form,
    // since watchFormFields finds them through it.
    watchFormFields(false);
    loginView_->removeFromSuperview();
    loginView_.reset();
  }
  addTradeButton_->setHidden(!entry);
  addTradeLable_->setHidden(!entry);
}

// Works out the market's broker list and returns the name to show. On the A-share segment an
// unsaved broker goes to the front: with A and B saved, C gives C, A, B and returns C, while B
// selects row 1. On the Hong Kong segment an unknown name falls back to the first broker.
std::string WTTradeLoginController::setLoginViewData(const std::string& brokerName) {
  std::vector<std::string> list;
  int32_t row = 0;
  if (navigationtype_ == tl::kHK) {
    for (const auto& item : tl::hkList()) list.push_back(item->name());
    auto it = std::find(list.begin(), list.end(), brokerName);
    if (!brokerName.empty() && it != list.end()) row = static_cast<int32_t>(it - list.begin());
  } else {
    for (const auto& name : tl::brokersOf(allTradeAccount_))
      if (!tl::isHK(name)) list.push_back(name);
    if (!brokerName.empty() && !tl::isHK(brokerName)) {
      auto it = std::find(list.begin(), list.end(), brokerName);
      if (it == list.end()) {
        list.insert(list.begin(), brokerName);
        row = 0;
      } else {
        row = static_cast<int32_t>(it - list.begin());
      }
    }
  }
  if (loginView_) {
    auto field = loginView_->securityCompanyField();
    field->setListData(list);
    field->setSelectedRow(row);
    if (list.empty()) field->textField()->setText("");
  }
  return list.empty() ? std::string() : list[static_cast<size_t>(row)];
}

std::vector<std::pair<std::string, std::string>> WTTradeLoginController::verifyTypeData(int32_t type,
                                                                                        const std::string& broker) {
  // The choices depend on the form type, and type 3 also on the broker's name. Types other than 3
  // to 6 have none and give an empty list.
  switch (type) {
    case 3:
      if (broker.find("东兴证券") != std::string::npos) return {{"6", "验证码"}, {"0", "认证口令"}, {"5", "动态口令"}};
      return {{"0", "认证口令"}, {"1", "动态口令"}};
    case 4:
      return {{"1", "验证码"}, {"2", "动态口令"}};
    case 5:
      return {{"6", "验证码"}, {"0", "通讯密码"}, {"5", "动态口令"}};
    case 6:
      return {{"6", "验证码"}, {"5", "动态口令"}};
    default:
      return {};
  }
}

// The order is part of the login request: for both channels row 1 is sent as account type "6", and
// for the second channel the other rows are sent as their own number. Inserting or moving an entry
// would change what is sent.
std::vector<std::string> WTTradeLoginController::outsideAccountTypes(int32_t yunLoginType) {
  if (yunLoginType == 1) return {"资金帐号", "客户号"};
  if (yunLoginType == 2) return {"客户代码", "资金账户", "深A股东", "深B股东", "沪A股东", "沪B股东"};
  return {};
}

void WTTradeLoginController::loadLoginView(const std::string& brokerName) {
  tl::hkList();
  reloadAllTradeAccount();
  auto& d = tl::data();
  const auto accounts = tl::accountsOf(allTradeAccount_, brokerName);
  const bool third = tl::Trade::isThirdAPPAcount(brokerName);
  // Selects the built-in variant of the ordinary form. Without saved accounts a third-app broker
  // gets 1 and others 0. With a saved account number they get 2 and 0, and with a saved entry that
  // has no number, 1 and 3. A value other than 0 takes precedence over the other kinds of form.
  int32_t builtIn = third ? 1 : 0;
  std::string savedType;
  if (!accounts.empty()) {
    const auto& first = accounts.front();
    // The login channel follows the broker's first saved account and has to be set before the form
    // is chosen, since channels 1 and 2 use the outside form.
    d.setYunLoginType(first->YunLoginType());
    if (first->YunLoginType() == 1) tl::trade().setHsyTargetcompid(first->hsyTargetcompID());
    savedType = first->accountType();
    const bool number = !first->tradeAccount().empty();
    builtIn = number ? (third ? 2 : 0) : (third ? 1 : 3);
  }
  if (loginView_) {
    watchFormFields(false);
    loginView_->removeFromSuperview();
    loginView_.reset();
  }
  const gfx::Rect frame{0, 0, ui::Screen::main().bounds().width(), WTLoginBaseView::kViewHeight};
  using Kind = WTLoginBaseView::Kind;
  std::shared_ptr<WTLoginBaseView> view;
  bool outside = false;
  if (builtIn != 0) {
    view = WTLoginBaseView::create(Kind::Normal, frame, brokerName, builtIn, isFromOffline_);
  } else if (d.YunLoginType() == 1 || d.YunLoginType() == 2) {
    outside = true;
    view = WTLoginBaseView::create(Kind::HSY, frame, brokerName, 0, isFromOffline_);
    view->securityCompanyField()->textField()->setText(brokerName);
    if (auto types = view->accountTypeField()) {
      types->setListData(outsideAccountTypes(d.YunLoginType()));
      // The reverse of what the login stores: a saved "6" selects row 1, and any other type row 0.
      types->setSelectedRow(savedType == "6" ? 1 : 0);
    }
  } else {
    // The phone verification stored for the broker decides which kind of form is needed. Without
    // one, a Hong Kong broker gets its own form and any other broker the ordinary one.
    auto phone = WTUserManagement::getAllMobileAccountInfo().get(fnd::Value(brokerName)).objectAs<MobileAccountInfo>();
    if (phone) {
      loginViewType_ = phone->loginViewType();
      switch (loginViewType_) {
        case 2:
          view = WTLoginBaseView::create(Kind::SingleVerify, frame, brokerName, 0, isFromOffline_);
          break;
        case 3:
        case 4:
        case 5:
        case 6:
          view = WTLoginBaseView::create(Kind::MultipleVerify, frame, brokerName, 0, isFromOffline_);
          view->setVerifyTypeData(verifyTypeData(loginViewType_, brokerName));
          break;
        case 7:
          view = WTHKTradeLoginView::create(frame, brokerName);
          break;
        default:
          // Type 1, and a type this version does not know: the ordinary form (the Hong Kong one
          // for a Hong Kong broker).
          if (loginViewType_ != 1 && tl::isHK(brokerName))
            view = WTHKTradeLoginView::create(frame, brokerName);
          else
            view = WTLoginBaseView::create(Kind::Normal, frame, brokerName, 0, isFromOffline_);
          break;
      }
    } else if (tl::isHK(brokerName)) {
      view = WTHKTradeLoginView::create(frame, brokerName);
    } else {
      view = WTLoginBaseView::create(Kind::Normal, frame, brokerName, 0, isFromOffline_);
    }
  }
  loginView_ = view;
  loginView_->setIdentifier("TradeLoginForm");
  if (auto field = loginView_->tradeAccountField()) field->textField()->setIdentifier("TradeLoginAccount");
  loginView_->setDelegate(std::dynamic_pointer_cast<WTLoginViewDelegate>(shared_from_this()));
  // Inserted at the bottom of the scroll view, so the banners and the add-broker entry, which are
  // added separately, stay above the form.
  mainView_->insertSubviewAtIndex(loginView_, 0);
  watchFormFields(true);
  // The outside form had its broker's name put in directly, so the broker list is filled in only
  // for the other forms.
  if (!outside) setLoginViewData(brokerName);
  setLoginViewControlStatus();
}

void WTTradeLoginController::watchFormFields(bool on) {
  namespace km = UIViewController_KeyboardManager;
  if (!loginView_) return;
  // Collects the same fields for registering and for removing, so what one call adds the next
  // takes away. Fields that a kind of form lacks are null and skipped; a new input field in a form
  // has to be added here to stay clear of the keyboard.
  std::vector<std::shared_ptr<ui::TextField>> fields{loginView_->passwordField(), loginView_->verifyInputField()};
  if (auto box = loginView_->tradeAccountField()) fields.push_back(box->textField());
  if (auto hk = std::dynamic_pointer_cast<WTHKTradeLoginView>(loginView_)) fields.push_back(hk->verifyCodeField());
  for (const auto& field : fields)
    if (field) on ? km::addTextFieldToManager(*this, field) : km::removeTextFieldFromManager(*this, field);
}

void WTTradeLoginController::setLoginViewControlStatus() {
  // The account text can be typed when the broker's flag is 1 or on the Hong Kong segment. The
  // boxes for account and type are a separate matter: they are disabled for a page opened from the
  // offline book, whose account is given.
  AccountFieldEnabled_ = WTVerifyCellPhone::sharedInstance().concentratedTradeFlag() == 1 || navigationtype_ == tl::kHK;
  if (!loginView_) return;
  if (auto field = loginView_->tradeAccountField()) {
    field->textField()->setEnabled(AccountFieldEnabled_);
    field->setEnabled(!isFromOffline_);
  }
  if (auto types = loginView_->accountTypeField()) types->setEnabled(!isFromOffline_);
}

void WTTradeLoginController::getConcentratedTradeFlag(const std::string& brokerName) {
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  // Starts from 0, so that a broker without property 6, or one missing from the list, does not
  // inherit the flag of the broker shown before.
  verifier.setConcentratedTradeFlag(0);
  for (const auto& item : WTUserManagement::securityCompanyList())
    if (item && item->name() == brokerName)
      if (auto flag = tl::property(*item, 6)) verifier.setConcentratedTradeFlag(*flag);
}

std::vector<std::string> WTTradeLoginController::accountTypeNames(
    const std::vector<std::shared_ptr<TradeSupportLoginType>>& types) const {
  std::vector<std::string> names;
  // Each type yields exactly one name, the code itself when no name is known, so the rows keep
  // matching the entries of supportLoginTypeData_.
  for (const auto& t : types) names.push_back(WTDataHelper::getAccountName(t->accountType()).value_or(t->accountType()));
  return names;
}

void WTTradeLoginController::loadAccountType(const std::string& brokerName) {
  if (brokerName.empty() || tl::Trade::isThirdAPPAcount(brokerName) || tl::isHK(brokerName)) return;
  // The outside platforms' form lists its channel's own account types: asking the broker's trade
  // servers (which such a broker has none of) would keep the progress display up for nothing.
  if (loginView_ && loginView_->kind() == WTLoginBaseView::Kind::HSY) return;
  // Stored types are shown at once and asked for again if they were not saved today. As the list
  // is filled by then, the new answer is only stored and shows up the next time the form is
  // loaded. Without stored types the form waits for the answer.
  supportLoginTypeData_ = WTUserManagement::supportLoginAccountTypes(brokerName);
  if (supportLoginTypeData_.empty()) {
    sendDProtocolGetAccountType();
    return;
  }
  if (loginView_ && loginView_->accountTypeField()) loginView_->accountTypeField()->setListData(accountTypeNames(supportLoginTypeData_));
  const std::string day = WTUserManagement::supportLoginAccountTypeDate(brokerName);
  if (!day.empty() && day != WTDataHelper::getDateSinceToday(0)) sendDProtocolGetAccountType();
}

void WTTradeLoginController::loadSavedAccountData() {
  if (!loginView_) return;
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  loadAccountType(broker);
  // Emptied before the trading kind is set, so a value found afterwards can only come from a
  // loadSavedTradeAccount that ran in the meantime.
  prefilledPassword_.reset();
  if (loginView_->kind() == WTLoginBaseView::Kind::Normal && loginView_->chkCommonTrade()) {
    loginView_->setMarginClicked(isNeedSetMarginSelected_);
    // The view empties the password after its trading kind is set: the remembered one goes back.
    if (prefilledPassword_ && loginView_->passwordField()) loginView_->passwordField()->setText(*prefilledPassword_);
  } else {
    loadSavedTradeAccount(broker);
  }
  // The wish to preselect margin trading counts for one form only; the next form starts with
  // ordinary trading again.
  isNeedSetMarginSelected_ = false;
}

void WTTradeLoginController::loadSavedTradeAccount(const std::string& brokerName) {
  if (!loginView_) return;
  // Read from the form first, because the saved accounts are filtered by this type below.
  currentLoginType_ = loginView_->getTradeLoginType();
  if (brokerName.empty()) return;
  auto field = loginView_->tradeAccountField();
  if (!field) return;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  const auto accounts = tl::accountsOf(allTradeAccount_, brokerName);
  // Selects the row whose type matches the saved account. If the broker does not support that
  // type, or the types are not known yet, the selection stays as it is.
  auto selectTypeOf = [&](const TradeAccountInfo& a) {
    auto types = loginView_->accountTypeField();
    if (!types) return;
    for (size_t i = 0; i < supportLoginTypeData_.size(); ++i)
      if (supportLoginTypeData_[i]->accountType() == a.accountType()) types->setSelectedRow(static_cast<int32_t>(i));
  };
  // Opens the account field for typing. The member is set along with the field, because initView
  // applies it to the field once more at its end.
  auto openField = [&](bool emptyList) {
    if (emptyList) field->setListData({});
    field->textField()->setText("");
    field->textField()->setEnabled(true);
    AccountFieldEnabled_ = true;
  };
  if (accounts.empty()) {
    openField(true);
  } else {
    std::shared_ptr<TradeAccountInfo> preset;
    if (isFromOffline_) {
      std::shared_ptr<TradeAccountInfo> offline;
      for (const auto& a : accounts)
        if (a->tradeAccount() == currentTradeAccount_) {
          offline = a;
          break;
        }
      if (offline) {
        field->setListData({offline->tradeAccount()});
        loginView_->setTradeLoginAccount(offline);
        departmentCode_ = offline->departmentCode();
        selectTypeOf(*offline);
        // The offline book's account as it is: the hints of other pages wait for a later
        // form, and no password is filled in.
        return;
      }
      field->setListData({});
      field->textField()->setText("");
    } else {
      std::vector<std::string> numbers;
      // Lists only accounts of the form's login type that have a number. With "111" as type 0,
      // "222" as type 1 and an empty type 0 entry, a type 0 form lists "111" alone and presets it.
      for (const auto& a : accounts)
        if (a->tradeLoginType() == currentLoginType_ && !a->tradeAccount().empty()) {
          numbers.push_back(a->tradeAccount());
          if (!preset) preset = a;
        }
      field->setListData(numbers);
      if (numbers.empty()) field->textField()->setText("");
    }
    // Adding an account comes before the preset: the saved numbers remain in the list, but the
    // field starts empty.
    if (verifier.isSameSecurityAddNewAccount()) {
      openField(false);
    } else if (preset) {
      loginView_->setTradeLoginAccount(preset);
      departmentCode_ = preset->departmentCode();
      selectTypeOf(*preset);
    }
  }
  auto& defaults = tl::defaults();
  // A hint left by another page, used once: it replaces the preset account's department code and
  // is then removed, so that it does not reach a later form.
  if (auto department = defaults.stringForKey("DepartmentCode")) {
    loginView_->setTradeLoginAccount(nullptr);
    departmentCode_ = *department;
    defaults.removeObjectForKey("DepartmentCode");
    tl::syncDefaults();
  }
  // This hint asks for an empty account field, and only its presence counts. It overrides the
  // preset, keeps the list of numbers only while adding to the same broker, and is removed after
  // use.
  if (!defaults.objectForKey("AccountInfo").isNil()) {
    if (auto types = loginView_->accountTypeField()) types->setSelectedRow(0);
    openField(!verifier.isSameSecurityAddNewAccount());
    loginView_->setTradeLoginAccount(nullptr);
    defaults.removeObjectForKey("AccountInfo");
    tl::syncDefaults();
  }
  if (!loginView_->passwordField()) return;
  std::string password;
  // After an account change the password is left empty this one time. Otherwise it is looked up
  // under the broker and the number now in the field, so the field must have its final text by
  // this point.
  if (!isChangeTradeAccount_)
    password = tl::trade().wtLoginPassword(currentSecurityName_ + field->textField()->text()).value_or("");
  isChangeTradeAccount_ = false;
  loginView_->passwordField()->setText(password);
  // Kept so that loadSavedAccountData can put the password back after the form has emptied it.
  prefilledPassword_ = password;
}

// Moves the form to another broker. A third-app broker needs no server and gets its saved account
// at once; one with stored addresses loads all its saved data; any other has to wait for its
// server list.
void WTTradeLoginController::changeSecurityCompany(const std::string& brokerName) {
  tl::defaults().setString(brokerName, "LastLoginSecurityName");
  tl::syncDefaults();
  if (loginView_) loginView_->securityCompanyField()->textField()->setText(brokerName);
  currentSecurityName_ = brokerName;
  WTVerifyCellPhone::sharedInstance().setIsSameSecurityAddNewAccount(false);
  getConcentratedTradeFlag(brokerName);
  loadLoginView(brokerName);
  if (tl::Trade::isThirdAPPAcount(brokerName)) {
    loadSavedTradeAccount(loginView_->securityCompanyField()->textField()->text());
  } else if (!WTUserManagement::tradeLoginWTAddress(brokerName).empty()) {
    loadSavedAccountData();
  } else {
    // Set before the request, because requestSeverListSuccess reads it to know that the form is
    // still waiting for its data.
    isLoadSavedAccountData_ = true;
    requestSecurityServerDataByName(brokerName);
  }
}

void WTTradeLoginController::deleteSecurityCompanyDeleteRowAtIndexTradeAccount(const std::string& brokerName, int32_t,
                                                                             const std::string& account) {
  deleteTradeAccountInfo_.reset();
  // Number and login type both have to match, so the same number saved for another kind of trading
  // is left alone. Without a match the account stays null, and confirming the question then
  // deletes nothing.
  for (const auto& a : tl::accountsOf(allTradeAccount_, brokerName))
    if (a->tradeAccount() == account && a->tradeLoginType() == currentLoginType_) {
      deleteTradeAccountInfo_ = a;
      break;
    }
  lastAlert_ = std::make_shared<ui::AlertView>(kTitle, kDeleteQuestion, this, "取消", std::vector<std::string>{"确定"});
  lastAlert_->setTag(kDeleteAlertTag);
  lastAlert_->show();
}

// The tag tells the page's alerts apart. For the deletion question index 1 confirms, and any other
// answer builds the form again; an alert with neither tag is ignored.
void WTTradeLoginController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kDeleteAlertTag) {
    if (index == 1)
      deleteAccount();
    else
      initView();
    return;
  }
  if (alert.tag() == kDProtocolAlertTag) openRegistrationOfBroker();
}

void WTTradeLoginController::openRegistrationOfBroker() {
  const std::string name = loginView_ ? loginView_->securityCompanyField()->textField()->text() : currentSecurityName_;
  auto broker = WTUserManagement::securityCompany(name);
  if (!broker) return;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  verifier.setConcentratedTradeFlag(0);
  // Properties 4 and 5 select the registration page and its form, with 1 standing in when the
  // broker does not state them. The flag was set to 0 just before, so a broker without property 6
  // does not keep an earlier one's value.
  int32_t kind = tl::property(*broker, 4).value_or(1);
  int32_t viewType = tl::property(*broker, 5).value_or(1);
  if (auto flag = tl::property(*broker, 6)) verifier.setConcentratedTradeFlag(*flag);
  auto page = YRKTradePages::registrationPage(kind, broker->name(), viewType);
  if (!page) return;
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void WTTradeLoginController::deleteAccount() {
  // Taken out and cleared at once, so the choice serves a single confirmation and does not linger
  // for a later question.
  auto account = deleteTradeAccountInfo_;
  deleteTradeAccountInfo_.reset();
  if (!account || account->securityCompanyName().empty()) return;
  const std::string broker = account->securityCompanyName();
  WTUserManagement::saveTradeLoginAccountOperationType(account, 1);
  OfflineDataUtil::sharedOfflineDataUtil().deleteSynchronousWithAccountName(account->tradeAccount(), broker);
  reloadAllTradeAccount();
  // Runs when the broker's last account has gone. Its phone data, account types and server
  // addresses go too, and both remembered names are emptied; otherwise getCurrentSecurityName
  // could offer the broker again.
  if (tl::accountsOf(allTradeAccount_, broker).empty()) {
    auto& defaults = tl::defaults();
    defaults.setString("", "CurrentSecurityName");
    defaults.setString("", "LastLoginSecurityName");
    tl::syncDefaults();
    currentSecurityName_.clear();
    WTUserManagement::deleteMobileAccountInfo(broker);
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(std::nullopt, broker, 1);
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, broker, 1);
    auto& d = tl::data();
    if (auto a = d.ATempTradeAccountInfo(); a && a->tradeAccount() == account->tradeAccount())
      d.setATempTradeAccountInfo(nullptr);
    else if (auto h = d.HKTempTradeAccountInfo(); h && h->tradeAccount() == account->tradeAccount())
      d.setHKTempTradeAccountInfo(nullptr);
  }
  // Rebuilding the page comes last, since the choice of broker and form depends on what has just
  // been removed.
  initView();
}

void WTTradeLoginController::initTradeAccount() {
  // The clean-up works on the stored accounts, so it has to come before they are read into the
  // page.
  deleteNetSecurityCompany();
  reloadAllTradeAccount();
}

void WTTradeLoginController::deleteNetSecurityCompany() {
  const fnd::Value all = WTUserManagement::getTradeLoginAccount();
  if (!all.isDictionary()) return;
  for (const auto& item : WTUserManagement::securityCompanyList()) {
    // Only brokers whose property 5 is exactly 11 are cleaned up; one without that property
    // compares unequal and keeps its accounts. For those that match, all saved accounts and the
    // phone data are removed, and since initView leads here, this happens again at each
    // appearance.
    if (!item || tl::property(*item, 5) != std::optional<int8_t>(11)) continue;
    if (!all.hasKey(fnd::Value(item->name()))) continue;
    for (const auto& a : tl::accountsOf(all, item->name())) WTUserManagement::saveTradeLoginAccountOperationType(a, 1);
    WTUserManagement::deleteMobileAccountInfo(item->name());
  }
}

}  // namespace yrk
