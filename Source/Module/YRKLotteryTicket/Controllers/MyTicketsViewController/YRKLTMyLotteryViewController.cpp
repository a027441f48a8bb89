/*
 * Runs the page that shows a user's account header above four side-by-side record lists, picked by
 * a segment bar or a swipe. One index serves as record type, segment, pager page and table slot,
 * and selected_ holds the one shown. Requests go out per record type; replies pass through
 * vcMsgCenterProcess and matchingSubInterResponseData to takeRecords, which fills records_ before
 * the table is reloaded. needReload_ decides there whether a reply replaces its list or is
 * appended. The header and the bar are not inside the tables: followShownTable moves them along
 * with the shown list's scrolling.
 */
#include "YRKLTMyLotteryViewController.h"

#include "Foundation/ClassRegistry.h"

#include "YRKPageJumpServices.h"

#include "YRKLTValueCounterArray.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "UIScrollView+RefreshControl.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTMyFundsViewController.h"
#include "YRKLTMyTicketsWelcomeViewController.h"
#include "YRKLTSettingViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTSafeCenterViewController.h"
#include "YRKLTSmallControls.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTMyLotteryViewController_detail {

constexpr gfx::Color kProfileRed = gfx::Color::fromRGB(214, 52, 46);
constexpr gfx::Color kStripRed = gfx::Color::fromRGB(190, 36, 34);
constexpr gfx::Color kCaption = gfx::Color::fromRGB(243, 138, 139);
constexpr gfx::Color kGrey95 = gfx::Color::fromRGB(95, 95, 95);
constexpr gfx::Color kWinRed = gfx::Color::fromRGB(220, 40, 5);
constexpr int64_t kNoDataTag = 43431348;
constexpr int64_t kHeaderLabelTag = 4353221;
// The outside provider's web chat, on the customer-service server.
constexpr char kChatPage[] = "/webchat/index.php?companyID=1&jid=lottery&enterurl=mylottery";

// The time of the last 360-second refresh, for the whole run (main thread).
double& lastRefresh() {
  // So far in the past that the first check exceeds the interval wherever the clock starts.
  static double t = -1e18;
  return t;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::Button> badge(const gfx::Rect& frame, const std::string& text) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(text);
  b->titleLabel()->setFont(gfx::Font::systemFont(11));
  b->setTitleColor(gfx::Color::fromRGB(255, 200, 200));
  b->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
  // Half of the 25-point side, which makes the badge a circle.
  b->layer()->setCornerRadius(12.5);
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(gfx::Color::fromRGB(255, 200, 200));
  return b;
}

void selectBadge(ui::Button& b, bool on) {
  b.setSelected(on);
  b.setBackgroundColor(on ? gfx::Color::fromRGB(250, 170, 40) : gfx::Color::clear());
}

std::string money(double yuan) { return CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(yuan), true); }

}  // namespace YRKLTMyLotteryViewController_detail

namespace LTML = YRKLTMyLotteryViewController_detail;

// ---------------------------------------------------------------- cell

YRKLTMyLotteryTableViewCell::YRKLTMyLotteryTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  labelTime = LTML::label({15, 18, 50, 20}, "00:00", 13, LTML::kGrey95);
  labelTitle = LTML::label({76.5, 10, 80, 20}, "------", 15, LTML::kGrey95);
  labelType = LTML::label({76.5, 31, 80, 16}, "----", 11, gfx::Color::fromRGB(131, 131, 131));
  labelMoney = LTML::label({150, 10, 70, 20}, "0元", 15, LTML::kGrey95);
  labelState = LTML::label({221.5, 8, 70, 40}, "---", 12, LTML::kGrey95);
  labelState->setTextAlignment(gfx::TextAlignment::Center);
  for (const auto& l : {labelTime, labelTitle, labelType, labelMoney, labelState}) contentView()->addSubview(l);
  // 33 + 287 reaches the right edge of a 320-point row, and 55.5 + 0.5 puts the line's lower edge
  // at 56. The flexible width stretches it when the content view grows.
  auto line = std::make_shared<ui::View>(gfx::Rect{33, 55.5, 287, 0.5});
  line->setBackgroundColor(gfx::Color::fromRGB(207, 206, 211));
  line->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  contentView()->addSubview(line);
}

// A null record leaves the cell as it was. A reused cell still carries the look of its last
// record, so the line count and the colour are set for both cases and not just for a win.
void YRKLTMyLotteryTableViewCell::setItem(const std::shared_ptr<YRKLTTradeRecordItem>& item) {
  if (!item) return;
  item_ = item;
  const YRKLTMyLotteryRowText text = YRKLTMyLotteryRowText::of(*item);
  labelTime->setText(text.time);
  labelTitle->setText(text.title);
  if (!text.type.empty()) labelType->setText(text.type);
  labelMoney->setText(text.amount);
  labelState->setText(text.state);
  // The win text holds a line break, so one line would cut off the amount.
  labelState->setNumberOfLines(text.stateIsWin ? 2 : 1);
  labelState->setTextColor(text.stateIsWin ? LTML::kWinRed : LTML::kGrey95);
}

// ---------------------------------------------------------------- page

const std::array<const char*, 4>& YRKLTMyLotteryViewController::viewTypes() {
  // The order is tied to the record types sent in the requests: position 2 here is also record
  // type 2, table 2 and pager page 2. Moving a title alone would put it over another list.
  static const std::array<const char*, 4> titles = {"全部", "中奖", "待开奖", "追号"};
  return titles;
}

// The clock is shared by the instances of this page, so after this the next one to appear
// refreshes whatever the time since the last refresh.
void YRKLTMyLotteryViewController::resetRefreshClock() { LTML::lastRefresh() = -1e18; }

// The observers hold the page weakly and act on the main queue, where they look it up again, since
// it may be gone by the time the queued block runs.
void YRKLTMyLotteryViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("我的彩票");
  setShowTabBar(true);
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), kUserLoginSuccessNotification, nullptr, [weak](const fnd::Notification& n) {
        auto self = weak.lock();
        if (!self) return;
        // A login notice that carries "toPushServer" does not mark the page for a reload.
        if (n.userInfo.isDictionary() && n.userInfo.hasKey("toPushServer")) return;
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto page = weak.lock()) page->setForceRefresh(true);
        });
      });
  // Money moved (a recharge, a withdrawal): the lists reload when the page shows again, or at once
  // when it already shows (the page that moved the money may have popped back to it before this
  // runs, so its appearance came too early to see the mark).
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), kObserveRefreshRecords, nullptr, [weak](const fnd::Notification&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          auto page = weak.lock();
          if (!page) return;
          const auto state = page->appearState();
          if ((state == ui::ViewController::AppearState::Appearing || state == ui::ViewController::AppearState::Appeared) &&
              DLUserManagement::sharedPointer()->isLoginWithLotteryBinded()) {
            page->setForceRefresh(false);
            page->reloadMyLotteryData();
          } else {
            page->setForceRefresh(true);
          }
        });
      });
}

// The order of the subviews matters: the pager goes in first, then the header, then the bar, so
// that the last two are drawn over the lists. The tables take the full visible height and pass
// beneath them.
void YRKLTMyLotteryViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::white());
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  const auto self = sharedAs<YRKLTMyLotteryViewController>();

  pager_ = std::make_shared<CMCarouselView>(area);
  pager_->setBackgroundColor(gfx::Color::clear());
  pager_->setDirectionalLockEnabled(true);
  pager_->setAlwaysBounceVertical(false);
  pager_->setCaroselDelegate(self);
  loadMore_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, 44});
  loadMore_->setTitle("加载更多");
  loadMore_->setTitleColor(LTML::kGrey95);
  loadMore_->titleLabel()->setFont(gfx::Font::systemFont(14));
  loadMore_->setBackgroundColor(gfx::Color::white());
  // The button takes the same path as the pull at the foot of a list, so the page counter is
  // raised in one place.
  loadMore_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->pullingTableViewDidStartLoading();
  }, ui::ControlEvents::TouchUpInside);
  // Each table begins with a blank header view as high as the profile and the bar together. The
  // real ones are drawn over that gap, so the heights must agree, or rows would start beneath the
  // bar or leave a hole under it.
  const double head = kProfileHeight + kSegmentHeight;
  for (size_t i = 0; i < tables_.size(); ++i) {
    auto table = CMTableView::initWithFramePullDirection(
        {0, 0, w, area.height()}, CMScrollRefreshControl::kPullTop | CMScrollRefreshControl::kPullBottom);
    table->setClipsToBounds(true);
    table->setAlwaysBounceVertical(true);
    table->setBackgroundColor(gfx::Color::clear());
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    table->setTableHeaderView(std::make_shared<ui::View>(gfx::Rect{0, 0, w, head}));
    table->setDataSource(self);
    table->setTableDelegate(self);
    table->setRefreshTableViewDelegate(self);
    table->registerCellClass(YRKLTMyLotteryTableViewCell::kReuseIdentifier,
                             [] { return std::make_shared<YRKLTMyLotteryTableViewCell>(); });
    // The empty state covers the list under the header and the bar.
    auto noData = std::make_shared<NODataView>(gfx::Rect{0, head, w, std::max(0.0, area.height() - head)},
                                               static_cast<int64_t>(i));
    noData->updateView(static_cast<int64_t>(i));
    noData->setTag(LTML::kNoDataTag);
    noData->setHidden(true);
    // Being a subview of the table, the empty state scrolls along with the blank head and so stays
    // right below the bar.
    table->addSubview(noData);
    tables_[i] = table;
    noData_[i] = noData;
  }
  view()->addSubview(pager_);
  // Comes after the loop because carouseViewViewAtIndex hands out tables_, whose slots are null
  // until then.
  pager_->refreshView();

  profile_ = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, kProfileHeight});
  profile_->setBackgroundColor(LTML::kProfileRed);
  profile_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  buildProfile(*profile_);
  view()->addSubview(profile_);

  std::vector<fnd::Value> titles;
  for (const char* t : viewTypes()) titles.emplace_back(t);
  segment_ = std::make_shared<CMSegementedView>(gfx::Rect{0, area.y() + kProfileHeight, w, kSegmentHeight},
                                                std::move(titles));
  segment_->setup();
  segment_->setDelegate(self);
  view()->addSubview(segment_);

  auto share = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->rightItemPressed();
      },
      "分享", 99999);
  navigationItem().setRightBarButtonItem(share);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->leftItemPressed();
      },
      "设置", 99998));
  // On a first build no records are loaded, so this shows the empty state in each list and leaves
  // just the downward pull.
  for (int i = 0; i < YRKLTMyLotteryRecords::kListCount; ++i) reloadList(i);
}

void YRKLTMyLotteryViewController::rightItemPressed() {
  // The panel is laid on the window, so there is nothing to show it on before the page is in one.
  auto window = view()->window();
  if (!window) return;
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  // Made once and kept. The text comes through the callback instead of being stored, so it follows
  // the segment selected when the panel asks for it.
  if (!share_)
    share_ = YRKLTScreenShare::create(
        [weak] {
          auto self = weak.lock();
          return self ? self->weiboShareText() : std::string();
        },
        "ProductMobileWebsite");
  share_->show(*window);
}

std::string YRKLTMyLotteryViewController::weiboShareText() const {
  if (selected_ == 1) return "嘿嘿，中奖中到手软的节奏！奖金不嫌多！来云澄彩票，再买一注，你也赶紧试试手气吧！";
  return "我刚在云澄彩票买了一注彩票，就等开奖了！求被500w砸中！你也来试试运气吧！";
}

// Builds the header's labels and buttons as one set. applyAccount and clearShown test
// labelTitleName_ alone to know that the others exist, so none of them may be created elsewhere or
// later.
void YRKLTMyLotteryViewController::buildProfile(ui::View& header) {
  const double w = header.bounds().width();
  labelTitleName_ = LTML::label({16, 12, 170, 18}, "--", 14, gfx::Color::white());
  header.addSubview(labelTitleName_);
  bindPwd_ = LTML::badge({16, 34, 25, 25}, "密");
  bindIdCard_ = LTML::badge({51, 34, 25, 25}, "证");
  bindMobile_ = LTML::badge({86, 34, 25, 25}, "机");
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  // The three badges lead to the same page, whether their item is bound or not; selectBadge
  // changes just their look.
  for (const auto& b : {bindPwd_, bindIdCard_, bindMobile_}) {
    b->addTarget([weak](ui::Control&, const ui::Event*) {
      auto self = weak.lock();
      if (self && self->navigationController())
        self->navigationController()->pushViewController(CMViewController::create<YRKLTSafeCenterViewController>(), true);
    }, ui::ControlEvents::TouchUpInside);
    header.addSubview(b);
  }
  labelFillProfile_ = LTML::label({16, 65, 200, 14}, "点击完善身份信息，领奖更方便", 11, gfx::Color::fromRGB(64, 4, 6));
  header.addSubview(labelFillProfile_);

  auto recharge = std::make_shared<ui::Button>(gfx::Rect{w - 123, 25, 54, 33});
  auto service = std::make_shared<ui::Button>(gfx::Rect{w - 64, 25, 54, 33});
  for (const auto& [b, title] : {std::pair{recharge, "充值"}, std::pair{service, "客服"}}) {
    b->setTitle(std::string(title));
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    b->setTitleColor(gfx::Color::white());
    b->setBackgroundColor(gfx::Color::fromRGB(250, 150, 40));
    b->layer()->setCornerRadius(4);
    header.addSubview(b);
  }
  recharge->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->openRecharge();
  }, ui::ControlEvents::TouchUpInside);
  service->setIdentifier("lottery-customer-service");
  service->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->openCustomerService();
  }, ui::ControlEvents::TouchUpInside);

  // The strip fills the last 55 points of the header and is one button for both halves, so a tap
  // on either side opens the funds page.
  auto strip = std::make_shared<ui::Button>(gfx::Rect{0, kProfileHeight - 55, w, 55});
  strip->setBackgroundColor(LTML::kStripRed);
  strip->setIdentifier("lottery-funds-strip");
  strip->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->openFunds();
  }, ui::ControlEvents::TouchUpInside);
  // The divider leaves 15 percent of the strip free above and below, which makes it 38.5 of the 55
  // points high.
  auto divider = std::make_shared<ui::View>(gfx::Rect{w / 2, 55 * 0.15, 0.5, 55 * 0.7});
  divider->setBackgroundColor(gfx::Color::fromRGB(243, 138, 139));
  strip->addSubview(divider);
  auto caption1 = LTML::label({0, 8, w / 2, 16}, "我的资金", 13, LTML::kCaption);
  auto caption2 = LTML::label({w / 2, 8, w / 2, 16}, "我的澄彩币", 13, LTML::kCaption);
  labelMoney_ = LTML::label({0, 27, w / 2, 20}, "0.00元", 16, gfx::Color::white());
  labelCaiBi_ = LTML::label({w / 2, 27, w / 2, 20}, "0个", 16, gfx::Color::white());
  for (const auto& l : {caption1, caption2, labelMoney_, labelCaiBi_}) {
    l->setTextAlignment(gfx::TextAlignment::Center);
    // With interaction off, a tap on the text goes on to the strip button beneath it.
    l->setUserInteractionEnabled(false);
    strip->addSubview(l);
  }
  header.addSubview(strip);
}

// Settles the login first and the timed refresh second. A logged-in user with an id below 1 goes
// to the account check instead of loading; one with a usable id reloads here just when a
// notification has marked the page. The timed part runs for a logged-out user too, but refreshData
// asks for nothing unless a lottery account is bound.
void YRKLTMyLotteryViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  const auto user = DLUserManagement::sharedPointer();
  if (user->isLogin()) {
    // atoll reads an empty or non-numeric id as 0, so such a user takes this way too.
    if (std::atoll(user->userId().c_str()) < 1) {
      checkAccounStatusWithOperation();
    } else if (forceRefresh_) {
      forceRefresh_ = false;
      reloadMyLotteryData();
    }
  } else {
    // The welcome page is pushed just when this page is on top, so it does not land over another
    // page. It reports back through handAccountResultDelegate, which pops to this page again.
    if (auto nav = navigationController(); nav && nav->topViewController().get() == this) {
      auto welcome = CMViewController::create<YRKLTMyTicketsWelcomeViewController>();
      welcome->setAccountDelegate(sharedAs<YRKLTMyLotteryViewController>());
      nav->pushViewController(welcome, false);
    }
    clearShown();
  }
  // Monotonic time keeps a change of the device's clock from bringing on the refresh or holding it
  // back.
  const double now = fnd::Clock::monotonic();
  const bool first = !appeared_;
  appeared_ = true;
  // appeared_ belongs to this object while the clock is shared, so a newly made page loads on its
  // first appearance even when another instance refreshed a moment ago.
  if (first || now - LTML::lastRefresh() > kRefreshInterval) {
    LTML::lastRefresh() = now;
    refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
  }
}

// A reply may arrive when the page is out of sight or not at all, so the indicator and the pull
// are ended here without waiting for it.
void YRKLTMyLotteryViewController::viewWillDisappear(bool animated) {
  YRKLTAccountBaseViewController::viewWillDisappear(animated);
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  if (auto shown = table()) UIScrollView_RefreshControl::refreshDone(*shown);
  // The panel is on the window: it would stay over the next page.
  if (share_) share_->hide();
}

// The two keys work independently: "forceRefresh" reloads the four lists if a lottery account is
// bound, and "resetPage" goes back to the first segment once the bar exists. A value that is no
// dictionary does neither.
void YRKLTMyLotteryViewController::refreshData(const fnd::Value& userInfo) {
  YRKLTAccountBaseViewController::refreshData(userInfo);
  const bool force = userInfo.isDictionary() && userInfo.get("forceRefresh").boolValue();
  if (DLUserManagement::sharedPointer()->isLoginWithLotteryBinded() && force) reloadMyLotteryData();
  if (userInfo.isDictionary() && userInfo.get("resetPage").boolValue() && segment_) segment_->setSelectedIndex(0);
}

void YRKLTMyLotteryViewController::leftItemPressed() {
  if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<YRKLTSettingViewController>(), true);
}

void YRKLTMyLotteryViewController::handAccountResultDelegate(int code) {
  // A finished registration (6) comes back here too: its last page would otherwise stay with
  // nothing to close it.
  if (code != YRKLTAccountResult::kLoggedIn && code != YRKLTAccountResult::kAccountQueried &&
      code != YRKLTAccountResult::kRegisterLeft && code != YRKLTAccountResult::kRegistered)
    return;
  if (auto nav = navigationController())
    nav->popToViewController(sharedAs<YRKLTMyLotteryViewController>(), false);
  // A user just logged in or bound sees the account and lists at once: the login notification
  // marks the page for a refresh only after this pop has shown it, so no later appearance would.
  if (code == YRKLTAccountResult::kAccountQueried || code == YRKLTAccountResult::kLoggedIn) {
    // Cleared because the reload below already does what the mark asks for.
    forceRefresh_ = false;
    reloadMyLotteryData();
  }
}

// Turning the flag on also resets the counters of the four lists, so that the next request of each
// asks for page 1. Turning it off leaves the counters alone.
void YRKLTMyLotteryViewController::setNeedReload(bool on) {
  needReload_ = on;
  if (on) records_.resetPages();
}

// Sends four requests, one per record type. Each reply is applied by itself, so the lists may fill
// in any order.
void YRKLTMyLotteryViewController::reloadMyLotteryData() {
  setNeedReload(true);
  for (int type = 0; type < YRKLTMyLotteryRecords::kListCount; ++type) requestLotteryListWithRecordType(type);
}

// The counter runs one behind the page number: 0 asks for page 1, and 1 asks for page 2. The
// record type also travels as text in the caller's parameter, because vcMsgCenterProcess reads it
// back from there to learn which list a reply belongs to.
void YRKLTMyLotteryViewController::requestLotteryListWithRecordType(int recordType) {
  const std::string userId = DLUserManagement::sharedPointer()->userId();
  fnd::Value header = YRKLTAccountRequests::header(false);
  header.set("apiVersion", "1.1");
  doAesReqLotteryNormalData(header,
                            YRKLTAccountRequests::recordsData(userId, recordType, records_.pageNumber(recordType) + 1),
                            fnd::Value::dictionary({{"recordtype", std::to_string(recordType)}}));
}

// Asks for the shown list alone, unlike reloadMyLotteryData. The indicator stays until takeRecords
// or failed hides it, or the page disappears.
void YRKLTMyLotteryViewController::pullingTableViewDidStartRefreshing() {
  setNeedReload(true);
  UIViewController_HUD::showHudWithAnimation(*this, true);
  requestLotteryListWithRecordType(selected_);
}

// The counter goes up before the request because the request reads it: from 0 it becomes 1, which
// asks for page 2. The flag is turned off so that takeRecords appends the page instead of
// replacing the list.
void YRKLTMyLotteryViewController::pullingTableViewDidStartLoading() {
  records_.setPageNumber(selected_, records_.pageNumber(selected_) + 1);
  needReload_ = false;
  requestLotteryListWithRecordType(selected_);
}

// Turns a message into reply objects and marks each record reply with its list. The marking must
// come before matchingInter3004ResponseData, since takeRecords later sees the reply object alone
// and not the message's parameter.
void YRKLTMyLotteryViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (!replies.isArray()) {
    // A transport failure of this page's request (a reply that is no lottery package is not ours).
    if (YRKLTRequestData::requestTagOfMessage(message) >= 0) failed("网络连接失败");
    return;
  }
  const fnd::Value param = callerParamOfMessage(message);
  // A message without the parameter dictionary counts as list 0; the text "2" gives the third
  // list.
  const int recordType = param.isDictionary() ? static_cast<int>(std::atoll(param.get("recordtype").str().c_str())) : 0;
  for (const auto& item : replies.items())
    if (auto records = item.objectAs<YRKLTInterface207SubType112>()) records->recordType = recordType;
  matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
}

// Replies of other types are left alone. The queued block shares ownership of the reply, so it
// stays alive until takeRecords has run on the main queue.
void YRKLTMyLotteryViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto records = std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply);
  if (!records) return;
  if (YRKLTRequestData::errorCode(*records) != 0) {
    failed(records->errmsg());
    return;
  }
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, records] {
    if (auto self = weak.lock()) self->takeRecords(*records);
  });
}

// The records and the total must be in place before reloadList, which compares them to decide
// whether there is more to load. A reply for a hidden list still updates the account header and
// ends the shown list's pull.
void YRKLTMyLotteryViewController::takeRecords(const YRKLTInterface207SubType112& records) {
  userInfo_ = records.accountInfo;
  const int type = records.recordType;
  records_.take(type, records.recordList, needReload_);
  if (type >= 0 && type < 4) totals_[static_cast<size_t>(type)] = records.total;
  applyAccount();
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  if (auto shown = table()) UIScrollView_RefreshControl::refreshDone(*shown);
  if (type >= 0 && type < YRKLTMyLotteryRecords::kListCount) reloadList(type);
}

void YRKLTMyLotteryViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value&) {
  failed("网络连接失败");
}

// The work is put on the main queue, so callers need not be on it. Rows already loaded stay; just
// the indicator, the pull and a short message change.
void YRKLTMyLotteryViewController::failed(const std::string& why) {
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, why] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    // The pull that asked ends too, so a new pull can try again.
    if (auto shown = self->table()) UIScrollView_RefreshControl::refreshDone(*shown);
    // Without a reason the message ends after the advice to pull down; otherwise the reason
    // follows a colon.
    ui::ToastCenter::shared().show(why.empty() ? "我的彩票加载失败，请下拉刷新" : "我的彩票加载失败，请下拉刷新：" + why);
  });
}

// The mobile number is taken from the logged-in user and not from the reply. It overwrites the
// reply's two mobile fields first, because the badge and the hint below read them.
void YRKLTMyLotteryViewController::applyAccount() {
  const auto user = DLUserManagement::sharedPointer();
  if (!userInfo_) return;
  userInfo_->isMbBound = !user->userMobile().empty();
  userInfo_->mobleNumber = user->userMobile();
  // If the view is not built yet, the info is still kept in userInfo_, but there are no labels to
  // fill.
  if (!labelTitleName_) return;
  LTML::selectBadge(*bindPwd_, userInfo_->isDrawPwdBound);
  LTML::selectBadge(*bindIdCard_, userInfo_->isIDCardBound);
  LTML::selectBadge(*bindMobile_, userInfo_->isMbBound);
  // The hint goes away once the three items are bound; with two of them it still shows.
  labelFillProfile_->setHidden(userInfo_->isDrawPwdBound && userInfo_->isIDCardBound && userInfo_->isMbBound);
  labelTitleName_->setText(user->displayName());
  labelMoney_->setText(LTML::money(userInfo_->realAmt) + "元");
  labelCaiBi_->setText(std::to_string(userInfo_->coinAmt) + "个");
}

// The data is dropped even if the view is not built, so no rows or totals of the former login
// remain. Clearing the records also puts the page counters back to 0, and the next request starts
// from page 1.
void YRKLTMyLotteryViewController::clearShown() {
  records_.clear();
  totals_ = {};
  userInfo_.reset();
  if (!labelTitleName_) return;
  labelTitleName_->setText("--");
  labelCaiBi_->setText("0个");
  labelMoney_->setText("0.00元");
  for (int i = 0; i < YRKLTMyLotteryRecords::kListCount; ++i) reloadList(i);
}

void YRKLTMyLotteryViewController::reloadShownList() { reloadList(selected_); }

// The index is not checked here, so callers must pass 0 to 3. Before loadUIData the slots are null
// and the call does nothing. It may be used for a hidden list, which then leaves the header and
// the bar where they are.
void YRKLTMyLotteryViewController::reloadList(int index) {
  const auto table = tables_[static_cast<size_t>(index)];
  if (!table) return;
  const bool empty = records_.sectionCount(index) == 0;
  const auto noData = std::static_pointer_cast<NODataView>(noData_[static_cast<size_t>(index)]);
  noData->setHidden(!empty);
  if (empty) noData->updateView(index);
  // With 20 rows kept and a total of 45 there is more, so the button and the upward pull stay; at
  // 45 rows both go. An empty list offers neither, whatever its total.
  const bool more = !empty && records_.recordCount(index) < totals_[static_cast<size_t>(index)];
  // One "加载更多" button, under the shown list when it has more.
  if (index == selected_) table->setTableFooterView(more ? loadMore_ : nullptr);
  else if (table->tableFooterView() == loadMore_) table->setTableFooterView(nullptr);
  UIScrollView_RefreshControl::setPullDirection(
      *table, static_cast<int32_t>(more ? CMScrollRefreshControl::kPullTop | CMScrollRefreshControl::kPullBottom
                                : CMScrollRefreshControl::kPullTop));
  table->reloadData();
  // New rows or a changed footer can shift the scroll offset, and with it the blank head that the
  // profile has to cover.
  if (index == selected_) followShownTable();
}

// Compares addresses. A result of -1 means a view that is none of the four tables, and the data
// source methods answer it with no sections and no rows.
int YRKLTMyLotteryViewController::indexOfTable(const ui::ScrollView& table) const {
  for (size_t i = 0; i < tables_.size(); ++i)
    if (tables_[i].get() == &table) return static_cast<int>(i);
  return -1;
}

// Rounds to the nearest page: at a width of 320, an offset of 470 gives page 1 and one of 490
// gives page 2. Without a pager, or before it has a width, the answer is 0.
int YRKLTMyLotteryViewController::pagerPage() const {
  const double w = pager_ ? pager_->bounds().width() : 0;
  return w > 0 ? static_cast<int>(std::lround(pager_->contentOffset().x / w)) : 0;
}

// alignTablesForPaging moves the hidden lists too, and their scrolling must not drag the header
// along.
void YRKLTMyLotteryViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (indexOfTable(scrollView) == selected_) followShownTable();
}

void YRKLTMyLotteryViewController::followShownTable() {
  const auto shown = table();
  if (!shown || !profile_ || !segment_ || !shown->tableHeaderView()) return;
  // The header rides on the shown list's blank head; the bar follows it up to the top and stays.
  const auto head = shown->tableHeaderView();
  // The position is taken in the page's coordinates, so it already includes the scroll offset and
  // a pull past the top. With the list scrolled up by 30 points, the profile sits 30 points above
  // its resting place.
  const double top = head->convertRectToView(head->bounds(), view().get()).y();
  gfx::Rect frame = profile_->frame();
  frame.origin.y = top;
  profile_->setFrame(frame);
  gfx::Rect bar = segment_->frame();
  // The bar hangs on the profile's lower edge. Once that edge passes the top of the visible area,
  // the larger value wins and the bar stays pinned there.
  bar.origin.y = std::max(frame.maxY(), visibleRect().y());
  segment_->setFrame(bar);
}

// Whether the header shows is worked out once before the loop, because moving the shown list can
// move the very bar that the test looks at.
void YRKLTMyLotteryViewController::alignTablesForPaging() {
  // With the header partly in sight every list starts at its head; with the bar pinned every
  // list scrolls the header out, so the bar stays pinned on the next page.
  const bool headerShows = segment_ && segment_->frame().y() > visibleRect().y();
  for (const auto& t : tables_)
    if (t) t->setContentOffset({0, headerShows ? 0 : kProfileHeight});
}

// Done as the drag starts, so the neighbouring list already stands at the right offset when it
// slides into view.
void YRKLTMyLotteryViewController::carouselViewDidBeginDragging(CMCarouselView&) { alignTablesForPaging(); }

void YRKLTMyLotteryViewController::carouselViewDidScrollToIndex(CMCarouselView&, int64_t index) {
  if (index < 0 || index >= YRKLTMyLotteryRecords::kListCount) return;
  // Setting a different segment is expected to come back through segementedViewDidItemSelected,
  // which calls showSegment. When the bar already stands on the index there is no change to
  // report, so the call is made here.
  if (segment_ && segment_->selectedIndex() != index) segment_->setSelectedIndex(index);
  else showSegment(static_cast<int>(index));
  std::weak_ptr<YRKLTMyLotteryViewController> weak = sharedAs<YRKLTMyLotteryViewController>();
  fnd::DispatchQueue::mainQueue().after(0.2, [weak, index] {
    auto self = weak.lock();
    // The user may have moved to another list during the delay, and then this correction no longer
    // applies.
    if (!self || index != self->selected_) return;
    auto& t = *self->table();
    // A list can rest at an offset of kProfileHeight just when its content is at least that much
    // higher than the table. A shorter one goes back to its top, which brings the header into
    // sight again.
    if (t.contentSize().height < t.bounds().height() + kProfileHeight) t.setContentOffset({0, 0});
    self->followShownTable();
  });
}

ui::ViewPtr YRKLTMyLotteryViewController::carouseViewViewAtIndex(CMCarouselView&, int32_t index) {
  return index >= 0 && index < YRKLTMyLotteryRecords::kListCount ? tables_[static_cast<size_t>(index)] : nullptr;
}

// loadType is true for the pull that loads more. A pull on a table that is not shown is ended at
// once without a request, because requests go by selected_ and replies end just the shown table's
// pull.
bool YRKLTMyLotteryViewController::refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType,
                                                                    const ui::IndexPath&) {
  if (indexOfTable(table) != selected_) {
    UIScrollView_RefreshControl::refreshDone(table);
    return true;
  }
  if (loadType)
    pullingTableViewDidStartLoading();
  else
    pullingTableViewDidStartRefreshing();
  return true;
}

void YRKLTMyLotteryViewController::segementedViewDidItemSelected(CMSegementedView&, int64_t index) {
  if (index < 0 || index >= YRKLTMyLotteryRecords::kListCount) return;
  // After a swipe the pager already stands on this index, so the block is skipped and the swipe
  // starts no second scroll. After a tap the lists are lined up before the pager moves, so that
  // the incoming one fits the header's present state.
  if (pager_ && index != pagerPage()) {
    alignTablesForPaging();
    pager_->scrollToPageIndex(index);
  }
  showSegment(static_cast<int>(index));
}

// One change may reach this twice, from the bar and from the pager; the second time nothing has
// changed, so no second request goes out. Entering an empty list asks for it again, while a list
// with rows is just redrawn.
void YRKLTMyLotteryViewController::showSegment(int index) {
  const bool changed = index != selected_;
  if (changed) {
    // This has to happen before selected_ changes, while table() still gives the list being left.
    // Later replies end the pull of the newly shown list and would leave this one spinning.
    if (auto old = table()) UIScrollView_RefreshControl::refreshDone(*old);
  }
  selected_ = index;
  // In UIKit the tap that scrolls to the top does nothing when several scroll views on screen
  // accept it, so just the shown list has it turned on.
  for (size_t i = 0; i < tables_.size(); ++i)
    if (tables_[i]) tables_[i]->setScrollsToTop(static_cast<int>(i) == index);
  // Flag on and counter at 0 make this a fresh load: the request asks for page 1 and the reply
  // replaces the list.
  if (changed && records_.isEmpty(selected_)) {
    needReload_ = true;
    records_.setPageNumber(selected_, 0);
    requestLotteryListWithRecordType(selected_);
  }
  reloadShownList();
}

int64_t YRKLTMyLotteryViewController::numberOfSectionsInTableView(ui::TableView& table) {
  const int index = indexOfTable(table);
  return index < 0 ? 0 : static_cast<int64_t>(records_.sectionCount(index));
}

int64_t YRKLTMyLotteryViewController::numberOfRowsInSection(ui::TableView& table, int64_t section) {
  const int index = indexOfTable(table);
  return index < 0 ? 0 : static_cast<int64_t>(records_.rowCount(index, static_cast<size_t>(section)));
}

ui::TableViewCellPtr YRKLTMyLotteryViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTMyLotteryTableViewCell>(
      table.dequeueReusableCellWithIdentifierForIndexPath(YRKLTMyLotteryTableViewCell::kReuseIdentifier, ip));
  if (!cell) cell = std::make_shared<YRKLTMyLotteryTableViewCell>();
  const int index = indexOfTable(table);
  // A row that records_ does not have gives a null record, which setItem ignores.
  if (index >= 0) cell->setItem(records_.record(index, static_cast<size_t>(ip.section), static_cast<size_t>(ip.row)));
  return cell;
}

// The view is built anew on each call. An unknown table falls back to the titles of list 0, and a
// section out of range gets an empty title.
ui::ViewPtr YRKLTMyLotteryViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, table.bounds().width(), 25});
  header->setBackgroundColor(gfx::Color::fromRGB(216, 216, 216));
  const int index = std::max(0, indexOfTable(table));
  auto l = LTML::label({15, 4, 200, 17}, records_.sectionTitle(index, static_cast<size_t>(section)), 13,
                       gfx::Color::fromRGB(108, 108, 108));
  l->setTag(LTML::kHeaderLabelTag);
  header->addSubview(l);
  return header;
}

// The click is noted first, so it counts even when no page opens. A record without a project id,
// or a detail page class that is not registered, ends the tap quietly there.
void YRKLTMyLotteryViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  const int index = indexOfTable(table);
  if (index < 0) return;
  YRKPageJumpServices::shared().addOperationItem(kRecordClick);
  // A record opens its plan's page (registered by the joint-purchase pages, found by name).
  const auto record = records_.record(index, static_cast<size_t>(ip.section), static_cast<size_t>(ip.row));
  auto& registry = fnd::ClassRegistry::shared();
  if (!record || record->projectId.empty() || !registry.contains("YRKLTSolutionDetailViewController")) return;
  auto page = registry.createAs<ui::ViewController>("YRKLTSolutionDetailViewController");
  // Without this interface the page could not be told which record to show, so it is not opened.
  // The arguments are applied before the push, so they are in place when the page comes up.
  auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page);
  if (!receiver) return;
  int64_t game = 0;
  // Collects the digits and skips other characters, so "12a3" gives 123. Once the value reaches a
  // million, further digits are ignored, which keeps a long id from overflowing: "12345678" stops
  // at 1234567.
  for (char c : record->gameTypeId) game = c >= '0' && c <= '9' && game < 1'000'000 ? game * 10 + (c - '0') : game;
  receiver->applyJumpArguments(fnd::Value::dictionary(
      {{"curGameTypeId", record->gameTypeId},
       {"curProjectId", record->projectId},
       {"curBuyType", static_cast<int64_t>(record->buyType)},
       {"curGameTypeName", YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(game)}}));
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// A non-empty configured string is used whole as the address and wins over the rest. Otherwise the
// configured server is joined with the fixed chat page, whose leading slash separates the two.
std::string YRKLTMyLotteryViewController::customerServiceUrl() {
  const fnd::Value set = YRKConfiguredSetting("LotteryCustomerServiceChat");
  if (set.isString() && !set.str().empty()) return set.str();
  return YRKConfiguredServer("CustomerServiceServer") + LTML::kChatPage;
}

// The click is noted even when there is no navigation controller to open the browser in.
void YRKLTMyLotteryViewController::openCustomerService() {
  YRKPageJumpServices::shared().addOperationItem(kServiceClick);
  auto nav = navigationController();
  if (!nav) return;
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  browser->setTitle("客服");
  browser->loadUrl(customerServiceUrl());
  nav->pushViewController(browser, true);
}

void YRKLTMyLotteryViewController::openFunds() {
  if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<YRKLTMyFundsViewController>(), true);
}

// The recharge page is given this page's class name as the place to come back to, and must have it
// before it is pushed. A kObserveRefreshRecords notice that follows a recharge then reloads the
// lists through the observer set in initExtendedData.
void YRKLTMyLotteryViewController::openRecharge() {
  auto page = CMViewController::create<YRKLTRechargeViewController>();
  page->setGoBackTargetControllerName(std::string(className()));
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

}  // namespace yrk
