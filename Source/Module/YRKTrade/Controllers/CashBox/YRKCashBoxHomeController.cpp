/*
 * Runs the cash box's home page: it works out the idle money and the yearly income it would earn,
 * and leads on to the trade pages. Two independent replies feed it: the fund catalogue gives yield
 * and banner, the trade capital gives the money, and whichever comes later recomputes the income.
 * The user defaults carry amount, sync time and banner address from one opening to the next.
 * initExtendedData has to run before loadUIData, which formats the stored amount and ends by
 * sending through the request object created there. Replies and taps reach the page through weak
 * pointers, so one arriving after it has gone does nothing.
 */
#include "CommonDrawFunc.h"
#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "TradeAccountModels.h"
#include "TradeArtwork.h"
#include "TradeRequestHelper.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Animation.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBarController.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKAppContext.h"
#include "YRKCashBoxCatalogue.h"
#include "YRKCashBoxFundListParser.h"
#include "YRKCashBoxPages.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace cash_box_home_detail {

constexpr int64_t kTradeTab = 3;
constexpr char kSpinKey[] = "keyFrameAnimation";

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
fnd::UserDefaults& defaults() { return fnd::UserDefaults::standard(); }

// The clear background lets the white panel or the grey sync row show through behind the text.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, const gfx::Font& font,
                                 const gfx::Color& color, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(font);
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace cash_box_home_detail

namespace chd = cash_box_home_detail;

// ---- helpers ----

namespace YRKCashBox {

// The two decimals are always printed, so stripping zeros ends at the point at the latest and
// leaves the whole part alone: 100000 prints as "100000.00", shrinks to "100000." and then loses
// the point. 12.50 becomes "12.5".
std::string formatDataDigit(double value) {
  std::string text = fnd::format("%0.2f", value);
  for (size_t n = text.size(); n > 0 && !text.empty() && text.back() == '0'; --n) text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Each division drops the remainder: 3599 seconds give "0小时", 7200 "2小时", 86400 "1天", and 1209599,
// one second short of two weeks, still "1周".
std::string getIntervalTime(int64_t s) {
  if (s < 86400) return fnd::format("%d小时", static_cast<int>(s / 3600));
  if (s < 604800) return fnd::format("%d天", static_cast<int>(s / 86400));
  return fnd::format("%d周", static_cast<int>(s / 604800));
}

std::optional<double> idleMoneyOf(const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return std::nullopt;
  fnd::Value chosen;
  // Entries that are not dictionaries are passed over, and the search stops at the first marked
  // record, so a later one marked the same way has no effect.
  for (const fnd::Value& r : records.items())
    if (r.isDictionary() && WTDataHelper::recordText(r["1415"]) == "1") {
      chosen = r;
      break;
    }
  // A nil choice means that no record was marked. The check at the top guarantees that there is a
  // first record to fall back on.
  if (chosen.isNil()) chosen = records.items().front();
  return static_cast<double>(fnd::text::intValue(WTDataHelper::recordText(chosen["1078"])));
}

std::string stampAt(double seconds) {
  // The catalogue's own stamp: the second "MM" is the month again, so it changes once an hour.
  return fnd::DateFormatter::format(fnd::Date(seconds), "yyyyMMddHHMM");
}

std::string getCurrentTime() { return stampAt(fnd::Date::now().timeIntervalSince1970()); }

std::string catalogueAddress() {
  const std::string base = YRKConfiguredSetting(kUrlSetting).stringValue();
  // The catalogue decides which funds an order goes to: only a checked https server is asked.
  if (base.rfind("https://", 0) != 0) return "";
  return fnd::format("%@?keytime=%@", base, getCurrentTime());
}

std::string currentBrokerName() {
  const std::string stored = chd::defaults().stringForKey(kCurrentBrokerKey).value_or("");
  if (!stored.empty()) return stored;
  // A login that did not pass the phone verification leaves the key empty: the current trade
  // account names its broker then.
  auto account = chd::data().tradeAccountInfo();
  return account && chd::data().yrkTradeDataManagement().isTradeLogined() ? account->securityCompanyName() : std::string();
}

gfx::Image image(const std::string& name) {
  const std::string folder = fnd::format("%@/YRKTradeResource.bundle/cashbox", fnd::Bundle::main().resourcePath());
  gfx::Image shipped = CommonDrawFunc::imageNamedBundle(name, folder);
  return shipped ? shipped : TradeArtwork::image(name);
}

}  // namespace YRKCashBox

// ---- YRKCashBoxHomeController ----

void YRKCashBoxHomeController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  setTitle(kTitle);
  const fnd::Value stored = chd::defaults().objectForKey(YRKCashBox::kAvailableFundKey);
  // With nothing stored, the page works with a sample amount of 100000 until a capital reply
  // replaces it.
  availableFund_ = stored.isNil() ? 100000 : static_cast<float>(stored.doubleValue());
  tradeRequest_ = std::make_shared<TradeRequestHelper>();
  httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
}

void YRKCashBoxHomeController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  const double h = ui::Screen::main().bounds().height();
  const gfx::Color darkGrey = gfx::Color::fromRGB(85, 85, 85);
  view()->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  // The page holds its view, the view its buttons and the buttons these closures. A strong pointer
  // in a closure would close that ring and keep the page alive.
  std::weak_ptr<YRKCashBoxHomeController> weak = sharedAs<YRKCashBoxHomeController>();

  adImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, 208});
  adImageView_->setUserInteractionEnabled(true);
  adImageView_->setIdentifier("CashBoxBanner");
  adImageView_->setContentMode(ui::ContentMode::ScaleToFill);
  auto bannerTap = std::make_shared<ui::Button>(adImageView_->bounds());
  bannerTap->setIdentifier("CashBoxBannerTap");
  bannerTap->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->jumpToFundAd();
  }, ui::ControlEvents::TouchUpInside);
  adImageView_->addSubview(bannerTap);
  view()->addSubview(adImageView_);
  // The banner stored by an earlier download fills the page while the new catalogue loads. Its
  // link is not stored, so a tap on it does nothing until the catalogue has arrived.
  const std::string stored = chd::defaults().stringForKey(YRKCashBox::kHomeAdImageUrlKey).value_or("");
  if (!stored.empty())
    UIImageView_YRKURLCache::yrk_setImageWithURL(adImageView_, stored, YRKCashBox::image("cashbox_home.png"));

  view()->addSubview(chd::label({10, 218, 110, 20}, "闲钱金额：", gfx::Font::systemFont(16), darkGrey));
  view()->addSubview(chd::label({10, 248, 110, 20}, "预期年化收益:", gfx::Font::systemFont(16), darkGrey));

  auto panel = std::make_shared<ui::View>(gfx::Rect{120, 208, w - 120, 80});
  panel->setBackgroundColor(gfx::Color::white());
  moneyVal_ = chd::label({0, 8, w - 130, 24}, fnd::format("%@ 元", YRKCashBox::formatDataDigit(availableFund_)),
                         gfx::Font::boldSystemFont(18), gfx::Color::fromRGB(51, 51, 51), gfx::TextAlignment::Right);
  moneyVal_->setIdentifier("CashBoxMoney");
  profitVal_ = chd::label({0, 38, w - 130, 24}, "", gfx::Font::boldSystemFont(18), gfx::Color::fromRGB(213, 38, 38),
                          gfx::TextAlignment::Right);
  profitVal_->setIdentifier("CashBoxProfit");
  panel->addSubview(moneyVal_);
  panel->addSubview(profitVal_);
  view()->addSubview(panel);

  const gfx::Image example = YRKCashBox::image("cashbox_example.png");
  const gfx::Size exampleSize = example ? example.size() : gfx::Size{60, 22};
  // The picture hangs from its lower right corner, 4 points from the screen's edge and 3 above the
  // banner's bottom at 208. With the fallback size of 60 by 22 it lies at x w - 64, y 183.
  exampleImageView_ = std::make_shared<ui::ImageView>(
      gfx::Rect{w - exampleSize.width - 4, 205 - exampleSize.height, exampleSize.width, exampleSize.height});
  exampleImageView_->setImage(example);
  // Starts hidden; showSyncAge reveals it when there has been no sync, and takeCapital hides it
  // again once real money is shown.
  exampleImageView_->setHidden(true);
  exampleImageView_->setIdentifier("CashBoxExample");
  view()->addSubview(exampleImageView_);

  auto syncRow = std::make_shared<ui::Button>(gfx::Rect{0, 288, w, 25});
  syncRow->setBackgroundColor(gfx::Color::fromRGB(226, 226, 226));
  syncRow->setIdentifier("CashBoxSync");
  syncRow->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->syncData();
  }, ui::ControlEvents::TouchUpInside);
  refreshImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 70, 5, 15, 15});
  refreshImageView_->setImage(YRKCashBox::image("cashbox_refresh.png"));
  // The icon and the text below lie on top of the row's button. With their own interaction off, a
  // tap on them reaches the button.
  refreshImageView_->setUserInteractionEnabled(false);
  lastSyncTime_ = chd::label({w / 2 - 50, 0, 150, 25}, "", gfx::Font::systemFont(14), darkGrey);
  lastSyncTime_->setUserInteractionEnabled(false);
  lastSyncTime_->setIdentifier("CashBoxSyncText");
  syncRow->addSubview(refreshImageView_);
  syncRow->addSubview(lastSyncTime_);
  view()->addSubview(syncRow);
  // Needs both the sync label and the example picture, so it can run only after they are built.
  showSyncAge();

  // Takes the navigation bar's 44 points and the status bar off the screen's height, then 70 more.
  // The buttons are 40 high, so 30 points stay free below them.
  const double buttonsY = h - 44 - WTMenuBases::statusBarHeight() - 70;
  struct Spec {
    int64_t tag;
    const char* title;
    const char* ground;
    double centreX;
  };
  // The tag decides more than the look: jumpToFundTrade reads it as 0 for redeeming and 1 for
  // subscribing. The buttons are centred on the quarter points, so at a width of 320 they cover x
  // 20 to 140 and 180 to 300.
  for (const Spec& s : {Spec{0, "赎 回", "cashbox_sellbtn.png", w / 4}, Spec{1, "申 购", "cashbox_confirmBtn.png", w * 3 / 4}}) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{s.centreX - 60, buttonsY, 120, 40});
    b->setTag(s.tag);
    b->setTitle(std::string(s.title));
    const gfx::Image ground = YRKCashBox::image(s.ground);
    // Caps of half the picture's size keep its corners in shape while the middle stretches to the
    // button. A missing picture is passed on as it is, without asking for its size.
    b->setBackgroundImage(ground ? ground.stretchableWithLeftCap(ground.size().width / 2, ground.size().height / 2) : ground);
    b->setTitleColor(s.tag == 0 ? gfx::Color::fromRGB(102, 102, 102) : gfx::Color::white());
    b->titleLabel()->setFont(s.tag == 0 ? gfx::Font::systemFont(18) : gfx::Font::boldSystemFont(18));
    b->setIdentifier(s.tag == 0 ? "CashBoxRedeem" : "CashBoxSubscribe");
    b->addTarget([weak, tag = s.tag](ui::Control&, const ui::Event*) {
      if (auto p = weak.lock()) p->jumpToFundTrade(tag);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(b);
  }
  // Comes last because the reply writes to the income label and the banner, which must exist by
  // then.
  loadData();
}

// The age is worked out once per call and does not tick on while the page stays open.
void YRKCashBoxHomeController::showSyncAge() {
  const fnd::Value synced = chd::defaults().objectForKey(YRKCashBox::kUpdateFundTimeKey);
  if (synced.isNumber()) {
    const auto age = static_cast<int64_t>(fnd::Date::now().timeIntervalSince1970() - synced.doubleValue());
    // If the clock was set back since the last sync, the age is negative. It then counts as 0 and
    // reads "同步于0小时前".
    lastSyncTime_->setText(fnd::format("同步于%@前", YRKCashBox::getIntervalTime(std::max<int64_t>(0, age))));
  } else {
    lastSyncTime_->setText("未同步");
    exampleImageView_->setHidden(false);
  }
}

// Clearing the flag and removing the spin belong together: the flag is what makes syncData ignore
// taps.
void YRKCashBoxHomeController::stopSyncing() {
  isAnimating_ = false;
  refreshImageView_->layer()->removeAllAnimations();
}

// This refresh does not set isAnimating_, so it runs without a spinning icon, and if it fails the
// sync row stays as it is.
void YRKCashBoxHomeController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (chd::data().yrkTradeDataManagement().isTradeLogined()) requestAvailableFund();
}

// The first callback only takes the progress display away, the second uses the reply, and the
// empty third leaves yield, banner and file unchanged after a failure.
void YRKCashBoxHomeController::loadData() {
  const std::string address = YRKCashBox::catalogueAddress();
  if (address.empty()) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<YRKCashBoxHomeController> weak = sharedAs<YRKCashBoxHomeController>();
  // The parser's class name goes along with the request, and the success callback expects the
  // reply to hold an object of just that class.
  const fnd::Value request = YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
      address, 0, std::nullopt, std::string(YRKCashBoxFundListParser::staticClassName()));
  httpRequest_->sendRequestCompletionSuccessFailure(
      request,
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) UIViewController_HUD::hideHudDefault(*p);
      },
      [weak](const fnd::Value& reply) {
        auto p = weak.lock();
        auto parser = reply.objectAs<YRKCashBoxFundListParser>();
        // A body that was no JSON object is no catalogue: the file keeps the last good one.
        if (!p || !parser || !parser->parsed()) return;
        // The file is replaced even when the catalogue has no funds or no banner; the checks below
        // guard only what this page shows.
        YRKCashBoxCatalogue::fromParser(*parser).write();
        if (!parser->fundItems().empty()) {
          // The catalogue gives the yield in percent and the page keeps a fraction: "4.5" becomes
          // 0.045, so 100000 yuan show an income of "4500 元".
          p->yearReturnRatio_ = static_cast<float>(fnd::text::doubleValue(parser->fundItems().front()->yearReturnRatio)) / 100.0;
          p->profitVal_->setText(
              fnd::format("%@ 元", YRKCashBox::formatDataDigit(p->availableFund_ * p->yearReturnRatio_)));
        }
        const std::string& banner = parser->homeFundImageUrl();
        if (!banner.empty()) {
          UIImageView_YRKURLCache::yrk_setImageWithURL(p->adImageView_, banner, YRKCashBox::image("cashbox_home.png"));
          // Banner, link and stored address change together, so a catalogue without a banner
          // leaves the earlier three in place.
          p->adImageLinkUrl_ = parser->homeImageLinkUrl();
          chd::defaults().setString(banner, YRKCashBox::kHomeAdImageUrlKey);
        }
      },
      [](const fnd::Value&) {});
}

void YRKCashBoxHomeController::requestAvailableFund() {
  std::weak_ptr<YRKCashBoxHomeController> weak = sharedAs<YRKCashBoxHomeController>();
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestCommonCapital("0"), TradeProgress::None,
      [weak](const TradeRows& rows) {
        if (auto p = weak.lock()) p->takeCapital(rows.records);
      },
      [weak](const std::string&) {
        // A sync that got no money ends: the row tells the last sync again and a tap may retry.
        auto p = weak.lock();
        // A failure matters only to a sync the user started. The quiet refresh on appearing has no
        // spin to end.
        if (!p || !p->isAnimating_) return;
        p->stopSyncing();
        p->showSyncAge();
      });
}

// Serves both the refresh on appearing and a tapped sync, so a reply to either one ends a running
// spin.
void YRKCashBoxHomeController::takeCapital(const fnd::Value& records) {
  const std::optional<double> money = YRKCashBox::idleMoneyOf(records);
  if (!money) return;
  availableFund_ = *money;
  showMoney();
  lastSyncTime_->setText(fnd::format("同步于%@前", YRKCashBox::getIntervalTime(0)));
  exampleImageView_->setHidden(true);
  stopSyncing();
  // Saved as seconds since 1970, the form from which showSyncAge subtracts. The time is written
  // only together with a real amount, so its presence tells that the stored money came from the
  // broker.
  chd::defaults().setDouble(fnd::Date::now().timeIntervalSince1970(), YRKCashBox::kUpdateFundTimeKey);
  chd::defaults().setDouble(static_cast<float>(availableFund_), YRKCashBox::kAvailableFundKey);
}

// If the capital arrives before the catalogue, the ratio is still 0 and the income reads "0 元".
// loadData then computes it again from the new amount, so both orders end with the same text.
void YRKCashBoxHomeController::showMoney() {
  moneyVal_->setText(fnd::format("%@ 元", YRKCashBox::formatDataDigit(availableFund_)));
  profitVal_->setText(fnd::format("%@ 元", YRKCashBox::formatDataDigit(availableFund_ * yearReturnRatio_)));
}

void YRKCashBoxHomeController::syncData() {
  if (!chd::data().yrkTradeDataManagement().isTradeLogined()) {
    auto alert = YRKCashBoxAlertView::create("提示信息", "请登录券商委托后同步数据", {"取消", "确定"});
    alert->setDelegate(sharedAs<YRKCashBoxHomeController>());
    alert->show();
    return;
  }
  if (isAnimating_) return;
  // Flag, text and spin are set before the request goes out, so that its answer finds a running
  // sync to end, however soon it comes.
  isAnimating_ = true;
  lastSyncTime_->setText("同步中…");
  auto spin = std::make_shared<ui::BasicAnimation>("transform.rotation");
  spin->setFromValue(0.0);
  // A full turn ends at the angle where it began, so the endless repeats join without a jump. Only
  // stopSyncing ends them.
  spin->setToValue(2 * M_PI);
  spin->setDuration(1.5);
  spin->setRepeatCount(ui::Animation::kForever);
  refreshImageView_->layer()->addAnimation(spin, chd::kSpinKey);
  requestAvailableFund();
}

void YRKCashBoxHomeController::jumpToFundAd() {
  if (adImageLinkUrl_.empty()) return;
  auto browser = CMViewController::create<YRKCommonWebViewController>(adImageLinkUrl_);
  browser->setTitle(kTitle);
  if (auto nav = navigationController()) nav->pushViewController(browser, true);
}

void YRKCashBoxHomeController::jumpToFundTrade(int64_t tag) {
  // The code is handed over before the login check, so taps count whether the user is logged in or
  // not.
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(tag == 0 ? 1167 : 1166, "");
  if (chd::data().yrkTradeDataManagement().isTradeLogined()) {
    auto page = WTMenuBases::page(tag == 1 ? "YRKCashBoxBuyFundController" : "YRKCashBoxSellFundController");
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
    return;
  }
  // The choice must be stored before the page is left, since the login that follows knows nothing
  // of the tapped button.
  chd::defaults().setInteger(tag == 1 ? 1 : 0, YRKCashBox::kJumpTypeKey);
  chd::defaults().synchronize();
  if (auto nav = navigationController()) nav->popToRootViewController(false);
  doTradeLogin();
}

void YRKCashBoxHomeController::doTradeLogin() {
  // Without a shell no tab is switched, but the two login settings below are still made.
  if (auto shell = YRKProjectContext::sharedInstance().shell()) shell->switchTabBarViewCtrlWithIndex(chd::kTradeTab);
  chd::data().setQVLoginSelected(0);
  chd::data().setQVisFirst(false);
}

void YRKCashBoxHomeController::clickAlertView(YRKCashBoxAlertView&, int64_t index) {
  // Index 1 is "确定", the second title given to the alert in syncData; "取消" just closes it.
  if (index == 1) doTradeLogin();
}

}  // namespace yrk
