/*
 * Shows the lottery's buy hall: a table of games with countdowns, a lucky number row, a pull to
 * refresh head and an advertisement banner as the table's header. A forced refresh asks for the
 * hall data, the latest promotion and the advertisements. A hall reply passes through
 * matchingSubInterResponseData, which stores it, sorts the rows and reloads the table on the main
 * thread. The reply, the row order and the time of the last row reload are guarded by mutex_,
 * which must not be held while waiting for the main thread. The banner runs apart from this, from
 * adsItem_ through showBanner and relayBanner.
 */
#include "YRKLTBuyHallViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdDataItem.h"
#include "AdvertisementConfig.h"
#include "AdvertisementFactory.h"
#include "AdvertisementView.h"
#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "WMDAdvertiseInfo.h"
#include "WMDAdvertiseInfo2988.h"
#include "YRKAccountLinks.h"
#include "YRKAdvertiseItem.h"
#include "YRKHTTPDataRequest.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSharedState.h"
#include "DLDataManagement.h"
#include "DLMarketChannel.h"
#include "DLUserManagement.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/AlertView.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "ThreadTimer.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTBuyHallViewController_detail {

// One query for the whole program, made on the first call, so it can be set before any page
// exists. setPromotionQuery writes it and loadRencentlyPromotion reads it.
YRKLTBuyHallViewController::PromotionQuery& promotionQuery() {
  static YRKLTBuyHallViewController::PromotionQuery q;
  return q;
}

// What the timer thread holds: the page, not owned, so a page that goes away ends the ticks.
class Ticker : public fnd::Object {
  FND_CLASS(Ticker)

 public:
  std::weak_ptr<YRKLTBuyHallViewController> page;
};

// Runs `block` on the main thread and waits for it (at once when already there).
void onMainWaiting(const std::function<void()>& block) {
  auto& main = fnd::DispatchQueue::mainQueue();
  // A sync onto the queue that is already running would wait for itself for ever, hence the test.
  // Off the main thread the caller stands still until the block is done, so it must hold no lock
  // that main thread code may want.
  if (main.isCurrent()) block();
  else main.sync(block);
}

// Finds the class by its name at run time, so the page's header is not needed here. The result has
// to be tested for null, and only a CMViewController gets its init() call.
ui::ViewControllerPtr pageNamed(const std::string& name) {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
  if (auto cm = std::dynamic_pointer_cast<CMViewController>(page)) cm->init();
  return page;
}

constexpr gfx::Color kSeparator = gfx::Color::fromRGB(207, 206, 211);
constexpr gfx::Color kPullText = gfx::Color::fromRGB(148, 148, 148);

// A label of one line at (x, y), as high as its font's line.
std::shared_ptr<ui::Label> lineLabel(double x, double y, double width, const std::string& text, const gfx::Font& font,
                                     gfx::Color color) {
  // Rounding up keeps the last fraction of the line from being cut: a line height of 21.3 gives a
  // label of 22.
  auto label = std::make_shared<ui::Label>(gfx::Rect{x, y, width, std::ceil(font.metrics().lineHeight())});
  label->setText(text);
  label->setFont(font);
  label->setTextColor(color);
  label->setBackgroundColor(gfx::Color::clear());
  return label;
}

// The lucky numbers' row, laid out as a game's: a round badge, the name and a line under it.
ui::TableViewCellPtr luckyRow(double width) {
  constexpr double kRowHeight = BuyHallTableViewCell::kRowHeight, kBadge = 50, kLeft = 80;
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                  YRKLTBuyHallViewController::kLuckyRowIdentifier);
  cell->setIdentifier(YRKLTBuyHallViewController::kLuckyRowIdentifier);
  cell->setFrame({0, 0, width, kRowHeight});
  cell->setBackgroundColor(gfx::Color::white());
  const double top = (kRowHeight - kBadge) / 2;
  auto badge = std::make_shared<ui::Label>(gfx::Rect{13, top, kBadge, kBadge});
  badge->setText("幸运");
  badge->setFont(gfx::Font::boldSystemFont(15));
  badge->setTextColor(gfx::Color::white());
  badge->setTextAlignment(gfx::TextAlignment::Center);
  badge->setBackgroundColor(gfx::Color::fromRGB(232, 150, 24));
  // Half of the 50 point side turns the square into a circle; the clipping below makes the label's
  // background follow it.
  badge->layer()->setCornerRadius(kBadge / 2);
  badge->setClipsToBounds(true);
  cell->contentView()->addSubview(badge);
  // Leaves 40 points free on the right: a row 320 wide gives the texts 320 - 80 - 40 = 200.
  const double textWidth = width - kLeft - 40;
  auto name = lineLabel(kLeft, top, textWidth, "幸运选号", gfx::Font::systemFont(18), gfx::Color::fromRGB(95, 95, 95));
  cell->contentView()->addSubview(name);
  cell->contentView()->addSubview(lineLabel(kLeft, name->frame().maxY() + 5, textWidth,
                                            "星座、生肖、生日……转出您的幸运号码", gfx::Font::systemFont(12),
                                            gfx::Color::fromRGB(121, 121, 121)));
  return cell;
}

// The picture slot the banner shows for the hall's group: one picture per advertisement (its
// link stays with the hall, which follows it), rotating every 5 s, with a close area. Its code
// follows the pictures and links, so that a changed group is fetched and shown afresh.
std::shared_ptr<ADDataItem2988> bannerSlot(const YRKAdvertiseItem& group) {
  auto slot = std::make_shared<ADDataItem2988>();
  fnd::Value list = fnd::Value::array();
  std::string contents;
  const fnd::Value& images = group.imagesArray();
  for (size_t i = 0; i < images.count(); ++i) {
    auto ad = images.at(i).objectAs<AdDataItem>();
    if (!ad) continue;
    auto adv = std::make_shared<ADDataSubItem2988>();
    adv->setImg(fnd::Value::array({ad->adinfo().stringValue()}));
    adv->setCountid(ad->countid().stringValue());
    list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(adv)));
    // The line feeds keep the fields apart. Without them a picture \"ab\" with link \"c\" would
    // give the same text as \"a\" with \"bc\", and so the same code.
    contents += ad->adinfo().stringValue() + '\n' + ad->adlink().stringValue() + '\n';
  }
  // FNV-1a: the same code on every run and build.
  uint64_t hash = 14695981039346656037ull;
  // Relies on unsigned multiplication wrapping at 64 bits, which the language defines.
  for (unsigned char c : contents) hash = (hash ^ c) * 1099511628211ull;
  // The remainder lies between 0 and 899999999, so the code has nine digits in every case: a
  // remainder of 5 gives 100000005. showBanner reads it back as a number to tell whether the group
  // changed.
  const uint64_t code = 100000000 + hash % 900000000;
  slot->setPcode(std::to_string(code));
  slot->setViewtype("1");
  slot->setClosetype("1");
  slot->setPlaystyle("1");
  slot->setIntervals("5");
  slot->setVs(group.versionNum().stringValue());
  slot->setDataList(list);
  return slot;
}

}  // namespace YRKLTBuyHallViewController_detail

namespace LTBH = YRKLTBuyHallViewController_detail;

// Besides being the order used before a reply, its length of fifteen is the least that
// sortLotterys accepts from a reply.
const std::vector<int64_t>& YRKLTBuyHallViewController::defaultLotteryIndexes() {
  static const std::vector<int64_t> order = {205, 2, 4, 207, 127, 135, 111, 204, 1, 5, 6, 102, 101, 7, 3};
  return order;
}

// Works on its arguments and the default order alone. Recent games go to the front, then pinned
// and closed games are swapped into the first and last place. The default order with 4 pinned and
// 7 closed starts 4, 2, 205, 207 and ends 101, 3, 7.
std::vector<int64_t> YRKLTBuyHallViewController::sortLotterys(const std::vector<int64_t>& indexes,
                                                              const std::vector<std::string>& recent,
                                                              const std::vector<std::string>& pinned,
                                                              const std::vector<std::string>& closed) {
  // A shorter order is replaced as a whole, not filled up: fourteen ids or none give the default,
  // fifteen or more are used as they come.
  const std::vector<int64_t>& from = indexes.size() < defaultLotteryIndexes().size() ? defaultLotteryIndexes() : indexes;
  std::vector<int64_t> rows;
  rows.reserve(from.size());
  for (int64_t game : from) {
    // Each recent game is put before those already placed, so recent games end up in the reverse
    // of their order in the source list, whatever the order in recent: 205, 2, 4 with 2 and 4
    // recent becomes 4, 2, 205.
    if (std::find(recent.begin(), recent.end(), std::to_string(game)) != recent.end())
      rows.insert(rows.begin(), game);
    else
      rows.push_back(game);
  }
  // Swaps instead of moving: the game that stood at the target takes the place the named game came
  // from, and the rows between stay put.
  const auto swapWith = [&rows](const std::string& code, size_t target) {
    char* end = nullptr;
    const long long game = std::strtoll(code.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so \"4x\" leaves end on the x and is
    // ignored. An empty code leaves end on the terminator and needs its own test.
    if (code.empty() || *end != '\0') return;
    auto it = std::find(rows.begin(), rows.end(), game);
    if (it != rows.end()) std::iter_swap(it, rows.begin() + static_cast<ptrdiff_t>(target));
  };
  // With no rows, size() - 1 below would wrap to a huge position.
  if (rows.empty()) return rows;
  // Each pinned code takes the first place in turn, so the last one keeps it: 205, 2, 4 with 2 and
  // 4 pinned goes to 2, 205, 4 and then 4, 205, 2. Closed codes follow, so a game in both lists
  // ends at the bottom.
  for (const auto& code : pinned) swapWith(code, 0);
  for (const auto& code : closed) swapWith(code, rows.size() - 1);
  return rows;
}

// An empty query switches the promotion lookup off.
void YRKLTBuyHallViewController::setPromotionQuery(PromotionQuery query) { LTBH::promotionQuery() = std::move(query); }

void YRKLTBuyHallViewController::loadRencentlyPromotion() {
  if (!DLUserManagement::sharedPointer()->isLoginWithLotteryBinded()) return;
  // A copy, so the function being run stays whole even if another query is set meanwhile.
  const PromotionQuery query = LTBH::promotionQuery();
  if (!query) return;
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  query([weak](const PromotionAnswer& answer) {
    // The answer is copied into the block, because the reference need not outlive this call and
    // the dialog has to be made on the main thread. The weak pointer lets the page go while the
    // query is under way.
    fnd::DispatchQueue::mainQueue().async([weak, answer] {
      auto self = weak.lock();
      if (!self) return;
      if (answer.error) {
        CMLOG(CMLogLevelWarn, "the latest promotion could not be had");
        return;
      }
      // Only status 0 records the time, and it does so before the dialog is up. Status 1 offers
      // the verification and leaves the stored time alone; any other status shows nothing.
      if (answer.status == 0) {
        fnd::UserDefaults::standard().setDouble(fnd::Clock::wall(), kPromotionTimeKey);
        self->promotionAlert_ = self->showAlterWith(answer.result, "我的彩票", "立刻购彩", kPromotionAlertTag);
      } else if (answer.status == 1) {
        self->promotionAlert_ = self->showAlterWith(answer.result, "立即验证", "放弃", kVerifyAlertTag);
      }
    });
  });
}

void YRKLTBuyHallViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  if (index != 0) return;  // the second buttons only close the dialog
  if (alert.tag() == kPromotionAlertTag) {
    YRKProjectContext::sharedInstance().redirectLotteryTabbarVCWithIndex(3, fnd::Value::dictionary({{"forceRefresh", true}}));
  } else if (alert.tag() == kVerifyAlertTag) {
    auto page = CMViewController::create<YRKLTImproveAccountViewController>();
    page->setAccountDelegate(sharedAs<YRKLTBuyHallViewController>());
    page->setTipText("您的帐号安全性低，为了确保您的资金安全，请验证手机");
    if (auto nav = navigationController()) nav->pushViewController(page, true);
  }
}

void YRKLTBuyHallViewController::matching2972SubInterResponseData(const std::shared_ptr<fnd::Object>& reply) {
  auto login = std::dynamic_pointer_cast<MRDCommonInterface2972Subtype130>(reply);
  if (!login) return;
  const int status = login->status();
  // Any other status leaves the stored user as it was, and neither the notice nor the promotion
  // query follows.
  if (status != 0 && status != 6 && status != 7 && status != 9 && status != 10) return;
  DLUserManagement::sharedPointer()->saveUserInfo(
      fnd::Value::dictionary({{"uik_isLogin", true},
                              {"uik_username", login->realUserName()},
                              {"uik_mobile", login->mobleNumber()},
                              {"uik_userId", login->userId()},
                              {"uik_nickname", login->yrkNickName()},
                              {"uik_chengicainickname", login->nickName()},
                              {"uik_realuname", login->realUserName()}}));
  // Posted after the user is saved, so that an observer reading the user finds the new login. The
  // promotion query comes last, as it returns at once without a login.
  fnd::NotificationCenter::defaultCenter().post(
      "YRKAccountDataModule_UserLoginSuccessNotification", nullptr,
      fnd::Value::dictionary({{"class", std::string(staticClassName())}, {"method", "matching2972SubInterResponseData:"}}));
  loadRencentlyPromotion();
}

void YRKLTBuyHallViewController::handAccountResultDelegate(int code) {
  if (code == 0 || code == 3) {
    // The member is emptied before the action runs, so an action runs once at most, and one that
    // sets a new invocation_ does not have it wiped afterwards.
    if (auto action = std::exchange(invocation_, nullptr)) action();
    return;
  }
  // Both codes come back to this page; 11 also asks for the promotion. Codes not named in this
  // method do nothing.
  if (code == 11 || code == 12) {
    popToTargetControllerByName(std::string(staticClassName()), true);
    if (code == 11) loadRencentlyPromotion();
  }
}

YRKLTBuyHallViewController::~YRKLTBuyHallViewController() {
  // Ends a timer still running when the page goes without a disappearance. The destructor can be
  // reached with the timer alive because the ticker holds the page weakly.
  if (deadlineTimer_) ThreadTimer::endThreadTimer(*deadlineTimer_);
}

void YRKLTBuyHallViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowTabBar(true);
  setTitle("云澄彩票");
  // Makes the first viewWillAppear find its interval long past, and so refresh.
  lastRefreshTime_ = 0;
  // Gives the table its games before the first reply. Without a reply nothing is pinned or closed.
  sortLotterysWithIndexes(defaultLotteryIndexes(), nullptr);
  // The groups kept from an earlier load, so the banner need not wait for the new one.
  adsItem_ = YRKLotteryContext::sharedInstance().buyHallAdsImageData();
}

void YRKLTBuyHallViewController::sortLotterysWithIndexes(const std::vector<int64_t>& indexes,
                                                         const std::shared_ptr<YRKLTInterface209SubType101>& reply) {
  std::vector<std::string> recent;
  // The recent games are stored as text and compared as text in sortLotterys; an entry of another
  // type is skipped.
  const fnd::Value stored = fnd::UserDefaults::standard().arrayForKey(kRecentKey);
  for (size_t i = 0; i < stored.count(); ++i)
    if (stored[i].isString()) recent.push_back(stored[i].str());
  std::vector<int64_t> rows;
  if (reply) {
    rows = sortLotterys(indexes, recent, reply->zdingArray, reply->closedArray);
    // The two lists are used up here: sorting again with the same reply would pin and close
    // nothing.
    reply->zdingArray.clear();
    reply->closedArray.clear();
  } else {
    rows = sortLotterys(indexes, recent, {}, {});
  }
  // The sorting is done on a local list and the lock covers the exchange alone, so the table's
  // callbacks wait only briefly.
  std::lock_guard lock(mutex_);
  lotteryIndexes_ = std::move(rows);
}

std::shared_ptr<YRKLTInterface209SubType101> YRKLTBuyHallViewController::buyHallObj() const {
  // Hands out a shared pointer taken under the lock: the caller's reply stays alive when a newer
  // one replaces it.
  std::lock_guard lock(mutex_);
  return buyHallObj_;
}

std::vector<int64_t> YRKLTBuyHallViewController::lotteryIndexes() const {
  // Returns a copy, so the caller can walk the rows while a reply exchanges them.
  std::lock_guard lock(mutex_);
  return lotteryIndexes_;
}

void YRKLTBuyHallViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  loadNavigationItem();
  // The list fills the page above the lottery tab bar (the page's view lies under the navigation
  // bar already).
  gfx::Rect listFrame = view()->bounds();
  if (auto bar = YRKProjectContext::sharedInstance().shell()->tabBarView(YRKProjectContext::kModuleLottery))
    listFrame.size.height -= bar->frame().height();
  mainTableView_ = std::make_shared<ui::TableView>(listFrame, ui::TableViewStyle::Plain);
  mainTableView_->setBackgroundColor(gfx::Color::clear());
  mainTableView_->setDataSource(sharedAs<YRKLTBuyHallViewController>());
  mainTableView_->setTableDelegate(sharedAs<YRKLTBuyHallViewController>());
  mainTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  mainTableView_->setSeparatorColor(LTBH::kSeparator);
  mainTableView_->setSeparatorInset({0, 33, 0, 0});
  mainTableView_->setRowHeight(BuyHallTableViewCell::kRowHeight);
  mainTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  // The negative y puts the head above the first row, out of sight at rest. As part of the list it
  // scrolls along, and pulling by kPullDistance uncovers it fully.
  pullLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, -kPullDistance, mainTableView_->frame().width(), kPullDistance});
  pullLabel_->setTextAlignment(gfx::TextAlignment::Center);
  pullLabel_->setFont(gfx::Font::systemFont(13));
  pullLabel_->setTextColor(LTBH::kPullText);
  pullLabel_->setBackgroundColor(gfx::Color::clear());
  pullLabel_->setText("下拉刷新");
  mainTableView_->addSubview(pullLabel_);
  // The lottery's pull arrow beside the text (turned up once a release would refresh), and the
  // busy indicator in its place while the refresh runs.
  pullArrow_ = std::make_shared<ui::ImageView>(gfx::Rect{25, -kPullDistance + 2.5, 30, 55});
  pullArrow_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("refresh_down@2x.png"));
  pullArrow_->setContentMode(ui::ContentMode::ScaleAspectFit);
  mainTableView_->addSubview(pullArrow_);
  pullSpinner_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  // Centred on the head's middle: its 20 points reach from 10 above -kPullDistance / 2 to 10
  // below.
  pullSpinner_->setFrame({30, -kPullDistance / 2 - 10, 20, 20});
  pullSpinner_->setHidesWhenStopped(true);
  mainTableView_->addSubview(pullSpinner_);
  view()->addSubview(mainTableView_);
  // Needs mainTableView_, so it comes after the table is made. A record set before the view was
  // loaded was only stored and gets its banner here.
  showBanner();
  startTimer();
}

void YRKLTBuyHallViewController::loadNavigationItem() {
  // The handler holds the page weakly. The button hangs on the page's own navigation item, so a
  // strong pointer would close a ring and keep the page alive.
  auto star = YRKLTUIUtil::createButton(
      {0, 0, 80, 22},
      [weak = std::weak_ptr<YRKLTBuyHallViewController>(sharedAs<YRKLTBuyHallViewController>())](ui::Control&,
                                                                                              const ui::Event*) {
        auto self = weak.lock();
        auto nav = self ? self->navigationController() : nullptr;
        if (!nav) return;
        auto page = LTBH::pageNamed("YRKLTStarProjectViewController");
        if (page) nav->pushViewController(page, true);
        else CMLOG(CMLogLevelInfo, "the star plans are not built yet");
      },
      YRKLTUIUtil::ButtonLook{"明星方案", gfx::Font::systemFont(16), gfx::Color::white(), std::nullopt, {}, {}, 0});
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(star));
  const gfx::Image backImage = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "go_back_to_stock.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTHome"));
  auto back = YRKLTUIUtil::createButton(
      {0, 0, 80, 25},
      [weak = std::weak_ptr<YRKLTBuyHallViewController>(sharedAs<YRKLTBuyHallViewController>())](ui::Control&,
                                                                                              const ui::Event*) {
        if (auto self = weak.lock()) self->backToStock();
      },
      YRKLTUIUtil::ButtonLook{std::nullopt, std::nullopt, std::nullopt, std::nullopt, backImage, {}, 0});
  back->setIdentifier("BuyHallBackToStock");
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(back));
}

void YRKLTBuyHallViewController::backToStock() {
  // The lottery's requests still waiting on the market channel are dropped (each answered, so no
  // lottery page waits for ever): the channel is the stock pages' again.
  if (auto* data = DLDataManagement::sharedIfCreated()) data->marketChannel().clearRequestQueue(true);
  // The stock section's first tab, where the lottery is entered from (its left menu).
  YRKProjectContext::sharedInstance().redirectStockTabbarVCWithIndex(0);
}

void YRKLTBuyHallViewController::startTimer() {
  // Both loadUIData and viewWillAppear call this on the first showing; the test keeps it to one
  // timer.
  if (deadlineTimer_) return;
  auto ticker = std::make_shared<LTBH::Ticker>();
  ticker->page = sharedAs<YRKLTBuyHallViewController>();
  deadlineTimer_ = ThreadTimer::detachThreadTimer(
      1.0, ticker, ThreadTimer::Action{"updateLotteryCell", [](const fnd::ObjectPtr& target, fnd::Timer&) {
                                         auto page = static_cast<LTBH::Ticker&>(*target).page.lock();
                                         if (page) page->updateLotteryCell();
                                       }});
}

void YRKLTBuyHallViewController::stopTimer() {
  if (deadlineTimer_) ThreadTimer::endThreadTimer(*deadlineTimer_);
  // Without the reset startTimer would take the ended timer for a running one, and the countdowns
  // would stand still after coming back.
  deadlineTimer_.reset();
}

// Called once a second from the timer's action. It touches no view itself; the notice, with this
// page as sender, carries the tick on.
void YRKLTBuyHallViewController::updateLotteryCell() {
  fnd::NotificationCenter::defaultCenter().post(BuyHallTableViewCell::kUpdateNotification, shared_from_this());
}

void YRKLTBuyHallViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  startTimer();
  const double now = fnd::Clock::wall();
  // Coming back within the interval keeps the data on show. The time is noted before the requests
  // go out, so a failed load also waits for the interval to pass; a pull refresh does not move it.
  if (now - lastRefreshTime_ > kRefreshInterval) {
    lastRefreshTime_ = now;
    refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
  }
}

void YRKLTBuyHallViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // Setting the offset to where it already is, without animation, halts a list that is still
  // gliding.
  if (mainTableView_) mainTableView_->setContentOffset(mainTableView_->contentOffset(), false);
  stopTimer();
}

// userInfo chooses the work. The cell's key reloads the hall data alone, without the busy HUD, and
// wins if both keys are set. forceRefresh shows the HUD and starts all three loads. With neither,
// only the base class runs.
void YRKLTBuyHallViewController::refreshData(const fnd::Value& userInfo) {
  YRKLotteryBaseViewController::refreshData(userInfo);
  if (userInfo[BuyHallTableViewCell::kUpdateNotification].boolValue()) {
    // Quick3 and Poker3 close their issues at the same moment: one reload answers both rows.
    const double now = fnd::Clock::wall();
    {
      // Test and update share one lock, so of two requests at the same moment just one passes; the
      // other sees the time already set. The lock is released before the request is sent.
      std::lock_guard lock(mutex_);
      if (now - lastRowReload_ < kRowReloadSpacing) return;
      lastRowReload_ = now;
    }
    loadBuyHallData();
    return;
  }
  if (!userInfo["forceRefresh"].boolValue()) return;
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  const auto show = [weak] {
    if (auto self = weak.lock(); self && self->isViewLoaded()) UIViewController_HUD::showHudWithAnimation(*self, true);
  };
  // Off the main thread the HUD is queued and not waited for, so the requests below may go out
  // before it is up.
  if (fnd::DispatchQueue::mainQueue().isCurrent()) show();
  else fnd::DispatchQueue::mainQueue().async(show);
  loadBuyHallData();
  loadRencentlyPromotion();
  loadBuyHallAdvertisement();
}

void YRKLTBuyHallViewController::loadBuyHallData() {
  // The hall's header is the short one of API version 1.2: no client members.
  fnd::Value header = YRKLTRequestData::shortHeader(209);
  header.set("apiVersion", "1.2");
  doReqLotteryNormalDataReqTag(header, fnd::Value::dictionary({{"type", 101}}), YRKLTRequestData::kTagBuyHall);
}

// Ends a refresh of any origin, so every step also has to work when there is nothing to undo. The
// flag falls first, because showPullState reads it and would otherwise keep the busy look.
void YRKLTBuyHallViewController::finishLoad() {
  pullRefreshing_ = false;
  if (mainTableView_) {
    gfx::EdgeInsets inset = mainTableView_->contentInset();
    // A top inset other than 0 is the head held open by scrollViewDidEndDragging; a refresh that
    // was not pulled leaves it at 0.
    if (inset.top != 0) {
      inset.top = 0;
      mainTableView_->setContentInset(inset);
    }
  }
  showPullState(true);
  if (isViewLoaded()) UIViewController_HUD::hideHudDefault(*this);
}

void YRKLTBuyHallViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  // Runs whatever the message holds, so a message without usable replies still ends the busy look.
  // It is waited for, so the head is closed before the replies reload the table.
  LTBH::onMainWaiting([weak] {
    if (auto self = weak.lock()) self->finishLoad();
  });
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  if (replies.isArray()) matchingInter3004ResponseData(replies);
}

void YRKLTBuyHallViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto hall = std::dynamic_pointer_cast<YRKLTInterface209SubType101>(reply);
  if (!hall) return;
  std::vector<int64_t> order;
  if (hall->defaultSort.isArray())
    for (size_t i = 0; i < hall->defaultSort.count(); ++i) {
      // Ids may come as numbers or as text, and other entries are dropped: 205, \"2\", null gives
      // 205, 2. If too few remain, sortLotterys falls back to the default order.
      const fnd::Value v = hall->defaultSort[i];
      if (v.isNumber()) order.push_back(v.intValue());
      else if (v.isString() && !v.str().empty()) order.push_back(std::strtoll(v.str().c_str(), nullptr, 10));
    }
  {
    // This lock must end before the next steps. sortLotterysWithIndexes takes mutex_ itself, and
    // the reload on the main thread takes it in numberOfRowsInSection while this thread waits, so
    // holding on would block both.
    std::lock_guard lock(mutex_);
    buyHallObj_ = hall;
  }
  sortLotterysWithIndexes(order, hall);
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  LTBH::onMainWaiting([weak] {
    // Without a table the reply and the rows are still kept, and the table reads them once it is
    // built.
    if (auto self = weak.lock(); self && self->mainTableView_) self->mainTableView_->reloadData();
  });
}

void YRKLTBuyHallViewController::pullingTableViewDidStartRefreshing() {
  // Stays set until finishLoad; meanwhile a further pull starts no second refresh.
  pullRefreshing_ = true;
  showPullState();
  refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
}

// Works out the head's look afresh from the flag and the list's offset, so it can be called on
// every scroll step. Refreshing comes before armed, and armed before rest. The offset is negative
// while the list is pulled down, so armed means at or below -kPullDistance.
void YRKLTBuyHallViewController::showPullState(bool settled) {
  if (!pullLabel_ || !mainTableView_) return;
  // A refresh that ended leaves the head closing: its look is the resting one at once.
  const bool armed = !settled && !pullRefreshing_ && mainTableView_->contentOffset().y <= -kPullDistance;
  if (pullRefreshing_) pullLabel_->setText("正在刷新...");
  else if (armed) pullLabel_->setText("松开即可刷新");
  else pullLabel_->setText("下拉刷新");
  if (pullRefreshing_) pullSpinner_->startAnimating();
  else pullSpinner_->stopAnimating();
  pullArrow_->setHidden(pullRefreshing_);
  // acos(-1) is pi, a half turn that makes the down arrow point up.
  const gfx::AffineTransform turn = armed ? gfx::AffineTransform::rotation(std::acos(-1.0)) : gfx::AffineTransform::identity();
  // The member a is the cosine of the turn, 1 at rest and about -1 when turned. If it already fits
  // there is nothing to do; otherwise each scroll step would start the animation anew.
  if (pullArrow_->transform().a == turn.a) return;
  auto arrow = pullArrow_;
  ui::View::animate(0.18, [arrow, turn] { arrow->setTransform(turn); });
}

void YRKLTBuyHallViewController::scrollViewDidScroll(ui::ScrollView&) { showPullState(); }

void YRKLTBuyHallViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  // A release short of the full distance lets the list spring back without a refresh.
  if (pullRefreshing_ || scrollView.contentOffset().y > -kPullDistance) return;
  // The list rests with its head open while the refresh runs.
  gfx::EdgeInsets inset = scrollView.contentInset();
  inset.top = kPullDistance;
  // The head is held open before the refresh starts, so finishLoad finds it open however soon the
  // load ends.
  scrollView.setContentInset(inset);
  pullingTableViewDidStartRefreshing();
}

int64_t YRKLTBuyHallViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == kLuckySection) return 1;
  std::lock_guard lock(mutex_);
  return static_cast<int64_t>(lotteryIndexes_.size());
}

ui::TableViewCellPtr YRKLTBuyHallViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (path.section == kLuckySection) {
    auto lucky = table.dequeueReusableCellWithIdentifier(kLuckyRowIdentifier);
    // The row's texts are fixed, so a reused one needs no filling in.
    return lucky ? lucky : LTBH::luckyRow(table.bounds().width());
  }
  auto cell = std::dynamic_pointer_cast<BuyHallTableViewCell>(
      table.dequeueReusableCellWithIdentifier(BuyHallTableViewCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<BuyHallTableViewCell>();
  std::shared_ptr<YRKLTInterface209SubType101> reply;
  std::optional<int64_t> type;
  {
    // The lock covers these two reads alone; the cell is filled in afterwards, so none of its code
    // runs under mutex_.
    std::lock_guard lock(mutex_);
    reply = buyHallObj_;
    // The rows may have been exchanged since the table asked for their number, so the position is
    // tested again. Past the end the type stays unset and the cell is not given one.
    if (path.row >= 0 && static_cast<size_t>(path.row) < lotteryIndexes_.size()) type = lotteryIndexes_[path.row];
  }
  cell->setBuyHallObj(reply);
  if (type) cell->setLotteryType(*type);
  return cell;
}

void YRKLTBuyHallViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (path.section == kLuckySection) {
    table.deselectRowAtIndexPath(path, true);
    YRKLTRedirectHandler::sharedInstance().doLuckyNumberView();
    return;
  }
  auto cell = std::dynamic_pointer_cast<BuyHallTableViewCell>(table.cellForRowAtIndexPath(path));
  // The table has no cell for a row that is not on show, and a closed game does not open. The game
  // is read from the cell, not from lotteryIndexes_, so a tap opens what the row shows even if the
  // order has just changed.
  if (!cell || (cell->model() && cell->model()->isClosed)) return;
  openGame(cell->lotteryType());
}

void YRKLTBuyHallViewController::openGame(int64_t gameType) {
  YRKLTRedirectHandler::sharedInstance().handleLocalLotteryRedirectCode(gameType);
}

// ---------------------------------------------------------------- activity page and banner

std::string YRKLTBuyHallViewController::activityPageUrl() {
  return YRKAccountLinks::advertisementServer() + "/adsFrontv/p2.php?service=enter";
}

void YRKLTBuyHallViewController::handleNavigationItemPressed() {
  auto nav = navigationController();
  if (!nav) return;
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  browser->setTitle(kActivityTitle);
  browser->loadUrl(activityPageUrl());
  nav->pushViewController(browser, true);
}

// The record is nested: its imagesArray holds groups, and each group's imagesArray holds
// advertisements. The first group with the hall's id and at least one entry is returned, so a
// result that is not null has something in it.
std::shared_ptr<YRKAdvertiseItem> YRKLTBuyHallViewController::hallAdsGroup(const std::shared_ptr<YRKAdvertiseItem>& record) {
  if (!record) return nullptr;
  const fnd::Value& groups = record->imagesArray();
  for (size_t i = 0; i < groups.count(); ++i) {
    auto group = groups.at(i).objectAs<YRKAdvertiseItem>();
    if (group && group->itemId() == kHallAdsGroup && group->imagesArray().count() > 0) return group;
  }
  return nullptr;
}

void YRKLTBuyHallViewController::loadBuyHallAdvertisement() {
  // Kept as a member and reused, so the request object outlives this call while the load runs.
  if (!adsRequest_) adsRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  const std::string url = YRKConfiguredServer("NewsWebServer") + kAdsDocumentPath;
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  adsRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "WMDAdvertiseInfo"), nullptr,
      [weak](const fnd::Value& reply) {
        auto info = reply.objectAs<WMDAdvertiseInfo>();
        auto self = weak.lock();
        // If the page has gone, the record is not kept for the next start either.
        if (!info || !self) return;
        // The record holds the document's groups; it is kept for the next start as well.
        auto record = std::make_shared<YRKAdvertiseItem>();
        record->setImagesArray(info->advertiseArray());
        YRKLotteryContext::sharedInstance().setBuyHallAdsImageData(record);
        self->setAdsItem(record);
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "the buy hall's advertisements could not be had"); });
}

void YRKLTBuyHallViewController::setAdsItem(const std::shared_ptr<YRKAdvertiseItem>& record) {
  adsItem_ = record;
  showBanner();
}

void YRKLTBuyHallViewController::showBanner() {
  if (!mainTableView_) return;
  auto group = hallAdsGroup(adsItem_);
  if (!group) {
    // The table lets go of the banner before the page does, so no stale header stays behind.
    if (bannerView_) mainTableView_->setTableHeaderView(nullptr);
    bannerView_.reset();
    return;
  }
  auto slot = LTBH::bannerSlot(*group);
  // bannerSlot writes the code as nine digits, so the conversion cannot fail.
  const uint64_t code = std::stoull(slot->pcode());
  // The same code means the same pictures and links. The banner in place then stays, and a refresh
  // does not start its rotation over.
  if (bannerView_ && bannerView_->config() && bannerView_->config()->pcode() == code) return;
  if (!bannerAds_) {
    // The hall's own store: its pictures and close state, beside the record's archive.
    const std::string folder = fnd::fs::joinPath(CommonFileFunc::getLibraryCachesFolderPath(), "BuyHallView");
    AdvertisementFactory::Options options;
    options.archiveFolder = fnd::fs::joinPath(folder, "KeyedArchiver");
    options.poolFolder = fnd::fs::joinPath(folder, "adverPool");
    options.observeMarket = false;
    bannerAds_ = AdvertisementFactory::create(options);
  }
  auto slots = std::make_shared<WMDAdvertiseInfo2988>();
  slots->setDataList(fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(slot))}));
  // The slot has to be in the store before the configuration is made from its code and that store.
  bannerAds_->setAdvertisementData(slots);
  const double width = mainTableView_->bounds().width();
  if (bannerView_) mainTableView_->setTableHeaderView(nullptr);
  bannerView_ = AdvertisementView::viewWithFrame({0, 0, width, bannerHeightForWidth(width)},
                                                 AdvertisementConfig::initWithPcode(code, bannerAds_));
  // Set before the banner goes into the list, so that what it reports while setting itself up
  // already reaches this page.
  bannerView_->setDelegate(sharedAs<YRKLTBuyHallViewController>());
  // No real height, so relayBanner cannot take the new banner for one already laid out.
  bannerHeight_ = -1;
  relayBanner(bannerHeightForWidth(width));
}

void YRKLTBuyHallViewController::relayBanner(double height) {
  if (!bannerView_ || !mainTableView_) return;
  // Setting the header again makes the banner set itself up again, so it is avoided when view and
  // height already fit.
  if (mainTableView_->tableHeaderView() == bannerView_ && bannerHeight_ == height) return;
  bannerHeight_ = height;
  // Setting the header moves the banner into the list again, where it sets itself up and may
  // hide at once: that height is taken once the setting is done.
  if (settingHeader_) {
    // This is a call from inside setTableHeaderView below. It leaves its height in bannerHeight_
    // for the outer call and does not set the header within the setting.
    relayPending_ = true;
    return;
  }
  // Repeats until a setting passes without a new height. If laying out 100 brings an inner call
  // with 120, the second round sets the frame to 120; then nothing is pending and the loop ends.
  do {
    relayPending_ = false;
    // A height of 0 also takes the width to 0, so a hidden banner leaves no room in the list.
    bannerView_->setFrame({0, 0, bannerHeight_ > 0 ? mainTableView_->bounds().width() : 0, bannerHeight_});
    settingHeader_ = true;
    // The same view is set again on purpose: the table takes the header's height when it is set,
    // so changing the frame alone would not move the rows.
    mainTableView_->setTableHeaderView(bannerView_);
    settingHeader_ = false;
  } while (relayPending_);
}

void YRKLTBuyHallViewController::AdvertisementViewDidHide(AdvertisementView& view) {
  if (&view != bannerView_.get()) return;
  // In a later turn: a close records itself after the banner hid, and the banner sets itself up
  // again once it is the header anew.
  std::weak_ptr<YRKLTBuyHallViewController> weak = sharedAs<YRKLTBuyHallViewController>();
  std::weak_ptr<AdvertisementView> banner = bannerView_;
  fnd::DispatchQueue::mainQueue().async([weak, banner] {
    auto self = weak.lock();
    // showBanner may have put another banner in place by the time this runs; without the
    // comparison the new one would be shrunk to nothing.
    if (self && banner.lock() && banner.lock() == self->bannerView_) self->relayBanner(0);
  });
}

void YRKLTBuyHallViewController::AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) {
  // Its pictures are there: the banner takes its height again before it sets itself up.
  if (&view != bannerView_.get() || !mainTableView_) return;
  const double width = mainTableView_->bounds().width();
  // The pictures' own fitting height is preferred. Without a configuration, or with a height of 0,
  // the banner keeps the standard height for the width.
  const double fit = view.config() ? view.config()->getFitHeightWithWidth(width) : 0;
  relayBanner(fit > 0 ? fit : bannerHeightForWidth(width));
}

void YRKLTBuyHallViewController::AdvertisementViewSelectedAtIndex(AdvertisementView& view, int32_t index) {
  auto group = hallAdsGroup(adsItem_);
  // Reports of a replaced banner are ignored. The negative test has to come before the cast below,
  // which would turn -1 into a huge position.
  if (&view != bannerView_.get() || !group || index < 0) return;
  const fnd::Value& images = group->imagesArray();
  if (static_cast<size_t>(index) >= images.count()) return;
  if (auto ad = images.at(static_cast<size_t>(index)).objectAs<AdDataItem>()) followAdvertisementLink(ad->adlink().stringValue());
}

void YRKLTBuyHallViewController::followAdvertisementLink(const std::string& link) {
  YRKLTBrowserViewController::followAdvertisementLink(navigationController(), link);
}

}  // namespace yrk
