/*
 * Decides which games the draw results list shows, lays out their rows and runs the page that
 * loads and opens them. Data comes in through vcMsgCenterProcess and matchingSubInterResponseData,
 * is filtered by chooseBulletinList and lands in listData_ on the main thread, from where
 * cellForRowAtIndexPath turns each entry into an item for its cell. The game number drives
 * everything after that: the result view, its tag, the page a tap opens and the statistics code. A
 * cell needs loadUISubviews before setAnnouncementItem, because the item's numbers are written
 * into a view found by its tag. The instances share only the time of the last appearance refresh.
 */
#include "YRKLTLotteryResultViewController.h"

#include <atomic>
#include <charconv>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "YRKLTUIUtil.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTDrawResultViews.h"
#include "YRKLTHallReplies.h"
#include "YRKLTInfoPages.h"
#include "YRKLTPoker3Views.h"
#include "YRKLTRequestData.h"
#include "YRKLTResultDetailedViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTLotteryResultViewController_detail {

// Seconds since 1970. Starting at 0 makes the first appearance after launch count as due.
std::atomic<double> lastAppearanceRefresh{0};

// Fits the fixed row layout: x 65 is the icon's right edge (10 + 45) plus a 10-point gap, and 35 +
// 35 ends at y 70, where the separator line starts.
constexpr gfx::Rect kResultFrame{65, 35, 250, 35};

double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> leftLabel(gfx::Color colour, double size) {
  auto label = std::make_shared<ui::Label>();
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setTextColor(colour);
  label->setFont(gfx::Font::systemFont(size));
  return label;
}

// Rounded up so that a label given exactly this width has room for its text. The size must be the
// one the label was made with: 13 for the name, 11 for the issue and the time.
double widthOf(const std::string& text, double size) {
  return std::ceil(gfx::measureText(text, gfx::Font::systemFont(size)).width);
}

}  // namespace YRKLTLotteryResultViewController_detail

namespace LTRV = YRKLTLotteryResultViewController_detail;

// ---- the game table ----

bool YRKLTDrawResultGames::isShown(int64_t game) {
  // 0 is not in the table, so an item whose type gameTypeOf could not read is dropped here as
  // well. 103 and 104 have a name and a result view further down but get no row.
  return (game >= 1 && game <= 7) || game == 101 || game == 102 || (game >= 111 && game <= 115) ||
         (game >= 121 && game <= 124) || game == 127 || game == 128 || (game >= 131 && game <= 135) || game == 204 ||
         game == 205 || game == 207;
}

// Gives an empty string for a game outside the table. The text serves both as the row's name and
// as the title of the draw history page.
std::string YRKLTDrawResultGames::lotteryNameFromGameTypeId(int64_t game) {
  switch (game) {
    case 1: return "福彩3D";
    case 2: return "双色球";
    case 3: return "七乐彩";
    case 4: return "大乐透";
    case 5: return "排列三";
    case 6: return "排列五";
    case 7: return "七星彩";
    case 101: case 102: return "胜负彩/任选九";
    case 103: return "半全场";
    case 104: return "进球彩";
    case 111: case 112: case 113: case 114: case 115: return "北京单场";
    case 121: case 122: case 123: case 124: case 127: case 128: return "竞彩足球";
    case 131: case 132: case 133: case 134: case 135: return "竞彩篮球";
    case 204: return "11选5";
    case 205: return "快3";
    case 207: return "快乐扑克3";
    default: return "";
  }
}

// Of the sports games only 111, 121 and 132 get a match view. A row of, say, 112 or 122 is still
// listed, with its name, issue and time but no result line.
YRKLTDrawResultGames::ResultView YRKLTDrawResultGames::resultViewOf(int64_t game) {
  if ((game >= 1 && game <= 7) || (game >= 101 && game <= 104) || game == 204 || game == 205) return ResultView::Digital;
  if (game == 111 || game == 121 || game == 132) return ResultView::Match;
  if (game == 207) return ResultView::Poker;
  return ResultView::None;
}

// 124 is left out of the football range on purpose of the table: it is shown by isShown but falls
// through to Nothing.
YRKLTDrawResultGames::Opens YRKLTDrawResultGames::opens(int64_t game) {
  if ((game >= 1 && game <= 7) || (game >= 101 && game <= 104) || game == 204 || game == 205 || game == 207)
    return Opens::History;
  if (game >= 111 && game <= 115) return Opens::SingleMatchResults;
  if ((game >= 121 && game <= 123) || game == 127 || game == 128) return Opens::FootballResults;
  if (game >= 131 && game <= 135) return Opens::BasketballResults;
  return Opens::Nothing;
}

// Two games that isShown accepts, 124 and 207, have no code and give 0, which funcIdForGameType
// takes as nothing to record.
int64_t YRKLTDrawResultGames::statisticsCode(int64_t game) {
  switch (game) {
    case 1: return 4105;
    case 2: return 4101;
    case 3: return 4107;
    case 4: return 4102;
    case 5: return 4106;
    case 6: return 4108;
    case 7: return 4109;
    case 101: case 102: return 4113;
    case 111: case 112: case 113: case 114: case 115: return 4112;
    case 121: case 122: case 123: case 127: case 128: return 4110;
    case 131: case 132: case 133: case 134: case 135: return 4111;
    case 204: return 4104;
    case 205: return 4103;
    default: return 0;
  }
}

int64_t YRKLTDrawResultGames::gameTypeOf(const YRKLTHomeBulletinListItem& item) {
  const std::string& text = item.gameTypeId;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number. "204" gives 204, while "204a" parses but stops before the
  // end and gives 0; an empty text, a leading space or a value too large for 64 bits also gives 0.
  // from_chars reports errors by value, so malformed server text throws nothing.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Example: types 101, 5, 102, 103 come out as 101, 5. The result holds no null pointers, and
// cellForRowAtIndexPath and openRow rely on that when they dereference a row without a check.
std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>> YRKLTDrawResultGames::chooseBulletinList(
    const std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>& list) {
  std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>> out;
  bool pools = false;
  for (const auto& item : list) {
    if (!item) continue;
    const int64_t game = gameTypeOf(*item);
    if (!isShown(game)) continue;
    // One flag serves both pools, so a second 101 is dropped just like a 102 after a 101. Repeated
    // items of other games are kept.
    if (game == 101 || game == 102) {
      if (pools) continue;
      pools = true;
    }
    out.push_back(item);
  }
  return out;
}

// ---- the row ----

YRKLTAnnouncementCell::YRKLTAnnouncementCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                             bool withIcon)
    : ui::TableViewCell(style, reuseIdentifier), isWithIcon_(withIcon) {
  // Only the parts common to every game are made here. The icon and the labels get their frames in
  // refreshItem, since these depend on the texts, and the result view is left to loadUISubviews.
  setBackgroundColor(gfx::Color::white());
  const double w = LTRV::screenWidth();
  iconImageView_ = std::make_shared<ui::ImageView>();
  lotteryNameLabel_ = LTRV::leftLabel(gfx::Color::fromRGB(74, 74, 74), 13);
  scheduledLabel_ = LTRV::leftLabel(gfx::Color::fromRGB(143, 143, 143), 11);
  timeLabel_ = LTRV::leftLabel(gfx::Color::fromRGB(143, 143, 143), 11);
  // The arrow ends 10 points from the right edge (19.5 - 9.5), and its middle is at 27.75 + 7.25 =
  // 35, half of the 70 points above the separator.
  rightArrowImage_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 19.5, 27.75, 9.5, 14.5});
  rightArrowImage_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName("arrow.png"));
  // The line takes the last point of the 71-point row, y 70 to 71, so a change of kRowHeight has
  // to move it too.
  auto line = std::make_shared<ui::View>(gfx::Rect{20, 70, w - 20, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(231, 231, 231));
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{iconImageView_, lotteryNameLabel_, scheduledLabel_,
                                                                 timeLabel_, rightArrowImage_, line})
    contentView()->addSubview(v);
}

// The result text is not used: this builds an empty view, and refreshItem fills it from the item.
void YRKLTAnnouncementCell::loadUISubviews(int64_t gameTypeId, const std::string&) {
  // The old view has to go before the tag changes, because resultView() finds it by
  // resultViewTag_. Otherwise it would stay on the row under the new one.
  if (auto old = resultView()) old->removeFromSuperview();
  resultViewTag_ = -1;
  // Recorded even for a game without a result view, so that the cell's next use for the same game
  // does not count as a change of game.
  resultViewGame_ = gameTypeId;
  ui::ViewPtr view;
  switch (YRKLTDrawResultGames::resultViewOf(gameTypeId)) {
    case YRKLTDrawResultGames::ResultView::Digital:
      view = CMView::create<YRKLTDigitalLotteryView>(LTRV::kResultFrame, gameTypeId);
      break;
    case YRKLTDrawResultGames::ResultView::Match:
      view = CMView::create<YRKLTSportsLotteryView>(LTRV::kResultFrame);
      break;
    case YRKLTDrawResultGames::ResultView::Poker:
      view = std::make_shared<YRKLTPoker3LotteryView>(LTRV::kResultFrame);
      break;
    case YRKLTDrawResultGames::ResultView::None:
      return;
  }
  // The tag is the game number itself, which is how refreshItem finds the view from
  // item.gameTypeId alone.
  view->setTag(gameTypeId);
  resultViewTag_ = gameTypeId;
  contentView()->addSubview(view);
}

ui::ViewPtr YRKLTAnnouncementCell::resultView() const {
  return resultViewTag_ < 0 ? nullptr : contentView()->viewWithTag(resultViewTag_);
}

void YRKLTAnnouncementCell::setAnnouncementItem(const std::shared_ptr<YRKLTAnnouncementItem>& item) {
  // Compares pointers, not contents. After changing the fields of the item already set, call
  // refreshItem directly; setting it again does nothing.
  if (item == announcementItem_) return;
  announcementItem_ = item;
  refreshItem();
}

void YRKLTAnnouncementCell::refreshItem() {
  if (!announcementItem_) return;
  const YRKLTAnnouncementItem& item = *announcementItem_;
  const double w = LTRV::screenWidth();
  // Left edge of the texts: 10 without an icon, 65 with one (10 + 45 + a gap of 10).
  double x = 10;
  if (isWithIcon_) {
    iconImageView_->setFrame({10, 15, 45, 45});
    iconImageView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().homeResizeImageWithName(
        std::to_string(item.gameTypeId) + "LotteryIcon.png"));
    x = 65;
  }
  lotteryNameLabel_->setText(item.lotteryName);
  // An empty issue clears the label: the row may show another game's issue from before.
  scheduledLabel_->setText(item.gameName.empty() ? std::string() : "第" + item.gameName + "期");
  // Counted in UTF-16 units. A time written as yyyy-MM-dd HH:mm:ss is cut after the minutes.
  timeLabel_->setText(fnd::text::utf16Length(item.drawTime) > 16 ? fnd::text::utf16Substring(item.drawTime, 0, 16)
                                                                    : item.drawTime);
  // The three labels run from left to right, each starting 9 points after the one before, so the
  // texts must be set before they are measured. With an icon, a name 40 wide and an issue 60 wide,
  // the issue starts at 65 + 40 + 9 = 114 and the time at 114 + 60 + 9 = 183.
  const double nameWidth = LTRV::widthOf(lotteryNameLabel_->text(), 13);
  lotteryNameLabel_->setFrame({x, 15, nameWidth, 15});
  const double issueX = x + nameWidth + 9;
  const double issueWidth = LTRV::widthOf(scheduledLabel_->text(), 11);
  scheduledLabel_->setFrame({issueX, 15, issueWidth, 15});
  const double timeX = issueX + issueWidth + 9;
  // The time label is cut at the screen's right edge: from x 183 on a 320-point screen it gets at
  // most 137. The outer max keeps the width from going negative when a long name and issue push
  // timeX past the edge.
  timeLabel_->setFrame({timeX, 15, std::max(0.0, std::min(LTRV::widthOf(timeLabel_->text(), 11), w - timeX)), 15});

  const int64_t game = item.gameTypeId;
  // Null when the game has no result view; the three casts below then all fail and only the upper
  // line of the row is updated.
  const ui::ViewPtr tagged = contentView()->viewWithTag(game);
  if (auto digital = std::dynamic_pointer_cast<YRKLTDigitalLotteryView>(tagged)) {
    const std::string& result = item.result;
    if (game == 1) {
      // The part before the bar is the draw, the part after it the trial number. "3 5 8|1 2 4" has
      // its bar at 5 and splits into "3 5 8" and "1 2 4". Without a bar, find gives npos and
      // substr(0, npos) is the whole text.
      const size_t bar = result.find('|');
      digital->refreshResult(YRKLTDigitalLotteryView::loadResultStringWithSpace(result.substr(0, bar)));
      if (bar != std::string::npos) {
        digital->updateTryNumber(result.substr(bar + 1));
      } else if (auto trial = digital->tryNumberLabel()) {
        // A draw without a trial number yet: the row's earlier draw's one must not stay.
        trial->setText("");
      }
    } else if ((game >= 2 && game <= 4) || game == 204) {
      digital->refreshResult(YRKLTDigitalLotteryView::loadResultStringWithReplacing(result));
    } else if ((game >= 5 && game <= 7) || (game >= 101 && game <= 104)) {
      digital->refreshResult(YRKLTDigitalLotteryView::loadResultStringWithSpace(result));
    } else if (game == 205) {
      // Game 205 uses the result twice: spaced for the digits, and unchanged for updateQuick3Data.
      digital->refreshResult(YRKLTDigitalLotteryView::loadResultStringWithSpace(result));
      digital->updateQuick3Data(result);
    }
  } else if (auto match = std::dynamic_pointer_cast<YRKLTSportsLotteryView>(tagged)) {
    if (item.teamInfo)
      match->loadHomeTeam(item.teamInfo->homeTeam, item.teamInfo->awayTeam, item.teamInfo->homeScore,
                          item.teamInfo->awayScore);
  } else if (auto poker = std::dynamic_pointer_cast<YRKLTPoker3LotteryView>(tagged)) {
    poker->loadPoker3Result(item.result);
  }
}

// ---- the page ----

double YRKLTLotteryResultViewController::lastAppearanceRefreshTime() { return LTRV::lastAppearanceRefresh.load(); }

void YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(double when) { LTRV::lastAppearanceRefresh.store(when); }

void YRKLTLotteryResultViewController::initExtendedData() {
  // The base class goes first, so the title and bar settings below are applied on top of whatever
  // it sets.
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  isRefreshData_ = false;
  setShowTabBar(true);
}

void YRKLTLotteryResultViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  navigationItem().setRightBarButtonItem(lotteryInformationBarButton());
  // The match scores beside the draws: the live-score hall (registered by the match-live pages,
  // made by name).
  auto scores = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak = std::weak_ptr<YRKLTLotteryResultViewController>(
           std::static_pointer_cast<YRKLTLotteryResultViewController>(shared_from_this()))](ui::Control&, const ui::Event*) {
        // The page holds this button through its navigation item, so the handler takes only a weak
        // reference; a strong one would keep the page alive through its own button.
        auto self = weak.lock();
        auto nav = self ? self->navigationController() : nullptr;
        auto& registry = fnd::ClassRegistry::shared();
        // When the live-score pages have not registered their class, the tap does nothing.
        if (!nav || !registry.contains(kLiveScoreHallClass)) return;
        if (auto page = registry.createAs<ui::ViewController>(kLiveScoreHallClass)) nav->pushViewController(page, true);
      },
      "比分");
  if (auto view = scores->customView()) view->setTag(kLiveScoresButtonTag);
  navigationItem().setLeftBarButtonItem(scores);
  auto self = std::static_pointer_cast<YRKLTLotteryResultViewController>(shared_from_this());
  lotteryResultTableView_ = CMTableView::initWithFrameCmStyle(visibleRect(), CMTableView::kStyleHeader);
  lotteryResultTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  lotteryResultTableView_->setDataSource(self);
  lotteryResultTableView_->setTableDelegate(self);
  lotteryResultTableView_->setRefreshTableViewDelegate(self);
  if (auto control = lotteryResultTableView_->scrollControl()) control->useLotteryArrowImages();
  lotteryResultTableView_->setBackgroundColor(gfx::Color::white());
  view()->addSubview(lotteryResultTableView_);
  navigationItem().setHidesBackButton(true);
  UIViewController_HUD::initHUDAtView(*this, view());
}

void YRKLTLotteryResultViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  YRKLotteryBaseViewController::vcStatusBarFrameChange(notification);
  // There is no table before loadUIData or after a memory warning.
  if (lotteryResultTableView_) lotteryResultTableView_->setFrame(visibleRect());
}

void YRKLTLotteryResultViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  const double now = fnd::Date::now().timeIntervalSince1970();
  // Strictly more than the interval: with a last refresh at 1000, an appearance at 1360 is not due
  // and one at 1361 is.
  const bool due = now - lastAppearanceRefreshTime() > kAppearanceRefreshInterval;
  if (due) setLastAppearanceRefreshTime(now);
  // An empty list loads whenever it is shown: the shared time may be another instance's (a tab
  // page made again after a memory warning), which would leave this one empty until a pull.
  if (due || listData_.empty()) refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
}

void YRKLTLotteryResultViewController::statusBarWindowClick() {
  if (lotteryResultTableView_) lotteryResultTableView_->setContentOffset({0, 0}, true);
}

void YRKLTLotteryResultViewController::refreshData(const fnd::Value& userInfo) {
  // userInfo goes no further than the base class. Whether a request is sent depends on listData_
  // and isRefreshData_, which doReq209100 checks.
  YRKLotteryBaseViewController::refreshData(userInfo);
  doReq209100();
}

// Shows the HUD and sends nothing; doReq209100 calls it just before it sends.
void YRKLTLotteryResultViewController::requestNetData() { UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false); }

void YRKLTLotteryResultViewController::doReq209100() {
  // With rows on the page only a pull gets through, as it sets isRefreshData_ first. The check
  // comes before the HUD is shown, since without a request there would be no reply to hide it
  // again.
  if (!listData_.empty() && !isRefreshData_) return;
  requestNetData();
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const fnd::Value header = fnd::Value::dictionary(
      {{"service", JSONFormatFunc::formatJsonStrData("209")},
       {"channelNum", JSONFormatFunc::formatJsonStrData(app.channelNo())},
       {"client", JSONFormatFunc::formatJsonStrData("54")},
       {"clientVersion", JSONFormatFunc::formatJsonStrData(app.currentVersionNum())},
       {"apiVersion", JSONFormatFunc::formatJsonStrData("1.0")}});
  ++requestsSent_;
  doReqLotteryNormalData(header, fnd::Value::dictionary({{"type", 100}}));
  // The pull's permission is good for one request; later calls with rows present are turned away
  // again.
  isRefreshData_ = false;
}

void YRKLTLotteryResultViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  // Done before the reply is looked at, so a failed or empty one also takes the HUD away.
  UIViewController_HUD::hideHudDefault(*this);
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  if (replies.isArray() && replies.count() > 0) matchingInter3004ResponseData(replies);
  std::weak_ptr<YRKLTLotteryResultViewController> weak =
      std::static_pointer_cast<YRKLTLotteryResultViewController>(shared_from_this());
  // Runs for failed replies as well, so the pull indicator does not hang. The table is checked
  // inside the block because a memory warning may drop it before the block runs.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (page && page->lotteryResultTableView_) UIScrollView_RefreshControl::refreshDone(*page->lotteryResultTableView_);
  });
}

void YRKLTLotteryResultViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Replies of any other kind give null here and leave the page as it is.
  auto bulletins = std::dynamic_pointer_cast<YRKLTInterface209SubType100>(reply);
  if (!bulletins) return;
  // A list the server refused is no list: the rows shown stay.
  if (!bulletins->error().empty() && bulletins->error() != "0") return;
  // A reply without a list counts as an empty one and clears the page, unlike a refused reply,
  // which has already returned above.
  auto chosen = bulletins->bulletinList ? YRKLTDrawResultGames::chooseBulletinList(*bulletins->bulletinList)
                                        : std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>{};
  auto self = std::static_pointer_cast<YRKLTLotteryResultViewController>(shared_from_this());
  // The block holds the page strongly, so it lives until the rows are in place. It is mutable
  // because the captured list is moved out, not copied.
  fnd::DispatchQueue::mainQueue().async([self, chosen = std::move(chosen)]() mutable {
    // The only place where listData_ changes. Replacing it and reloading in one main-thread block
    // keeps the table's row count and cells in step with the list.
    self->listData_ = std::move(chosen);
    self->reloadTableDataInMainThread();
  });
}

void YRKLTLotteryResultViewController::reloadTableDataInMainThread() {
  // The table may have been dropped while the block waited. The new list is kept in listData_ all
  // the same.
  if (!lotteryResultTableView_) return;
  UIScrollView_RefreshControl::setIsLoading(*lotteryResultTableView_, false);
  lotteryResultTableView_->setContentOffset({0, 0}, true);
  lotteryResultTableView_->reloadData();
}

void YRKLTLotteryResultViewController::receiveLowMemoryWarning() {
  // Only the table goes; listData_ keeps its rows. This is why the methods that use the table
  // after loadUIData check it for null first.
  if (lotteryResultTableView_) {
    lotteryResultTableView_->removeFromSuperview();
    lotteryResultTableView_.reset();
  }
  UIViewController_HUD::hideHudDefault(*this);
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

ui::TableViewCellPtr YRKLTLotteryResultViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  // A row outside the current list gets a plain empty cell, so no index runs past listData_.
  if (path.row < 0 || static_cast<size_t>(path.row) >= listData_.size()) return std::make_shared<ui::TableViewCell>();
  const auto& bulletin = listData_[static_cast<size_t>(path.row)];
  const int64_t game = YRKLTDrawResultGames::gameTypeOf(*bulletin);
  // With the row in the identifier ("resultCell5" for row 5) a cell comes back only for its own
  // row, so its result view is normally built once.
  const std::string identifier = "resultCell" + std::to_string(path.row);
  auto cell = std::dynamic_pointer_cast<YRKLTAnnouncementCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<YRKLTAnnouncementCell>(ui::TableViewCellStyle::Default, identifier, true);
    cell->loadUISubviews(game, bulletin->result);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  } else if (cell->resultViewGame() != game) {
    // The row holds another game since the last list: its result view follows the new game.
    cell->loadUISubviews(game, bulletin->result);
  }
  // A new item each time, even for unchanged data: setAnnouncementItem compares pointers, so this
  // is what makes a reused cell redraw.
  auto item = std::make_shared<YRKLTAnnouncementItem>();
  item->gameId = bulletin->gameId;
  item->gameName = bulletin->gameName;
  item->gameTypeId = game;
  item->lotteryName = YRKLTDrawResultGames::lotteryNameFromGameTypeId(game);
  item->drawTime = bulletin->drawTime;
  item->result = bulletin->result;
  item->teamInfo = bulletin->team;
  cell->setAnnouncementItem(item);
  return cell;
}

void YRKLTLotteryResultViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  openRow(path.row);
}

void YRKLTLotteryResultViewController::openRow(int64_t row) {
  // openRow is public and can be called without a tap, so it checks the row itself.
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  const int64_t game = YRKLTDrawResultGames::gameTypeOf(*listData_[static_cast<size_t>(row)]);
  const YRKLTDrawResultGames::Opens opens = YRKLTDrawResultGames::opens(game);
  if (opens == YRKLTDrawResultGames::Opens::History) {
    // Falls back to the app's current navigation controller when the page is not inside one.
    auto nav = navigationController() ? navigationController()
                                      : YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (nav) {
      auto history = CMViewController::create<YRKLTResultDetailedViewController>();
      history->setNavTitle(YRKLTDrawResultGames::lotteryNameFromGameTypeId(game), game, "");
      nav->pushViewController(history, true);
    }
  } else if (opens == YRKLTDrawResultGames::Opens::FootballResults) {
    // The play is fixed for each kind of sport, whichever row was tapped: rows 121 and 127 both
    // open the football results on 128.
    pushSportsResults("YRKLTFootballTypeViewController", 128);
  } else if (opens == YRKLTDrawResultGames::Opens::SingleMatchResults) {
    pushSportsResults("YRKLTSingleFieldOfBJTypeViewController", 111);
  } else if (opens == YRKLTDrawResultGames::Opens::BasketballResults) {
    pushSportsResults("YRKLTBasketballTypeViewController", 132);
  }
  // Reached whether or not a page was pushed, so the tap is recorded even when no navigation
  // controller was found.
  funcIdForGameType(game);
}

void YRKLTLotteryResultViewController::pushSportsResults(const std::string& className, int64_t play) {
  // The sports results pages live with the sports and basketball pages: made by their class names.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page);
  auto nav = navigationController() ? navigationController()
                                    : YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // Nothing is pushed unless the page was made, accepts jump arguments and has somewhere to go; a
  // page that cannot take the play is not shown.
  if (!page || !receiver || !nav) return;
  // The play is handed over before the push, so the page already knows it when it comes on screen.
  receiver->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", play}}));
  nav->pushViewController(page, true);
}

void YRKLTLotteryResultViewController::funcIdForGameType(int64_t game) {
  if (const int64_t code = YRKLTDrawResultGames::statisticsCode(game)) YRKPageJumpServices::shared().addOperationItem(code);
}

bool YRKLTLotteryResultViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  // A true loadType is not a pull from the top; it is declined and no request is planned.
  if (loadType) return false;
  // Set before the delayed call, which would otherwise stop at the check in doReq209100 because
  // the list usually has rows by then.
  isRefreshData_ = true;
  std::weak_ptr<YRKLTLotteryResultViewController> weak =
      std::static_pointer_cast<YRKLTLotteryResultViewController>(shared_from_this());
  // The weak reference lets the page go away during the delay; the request is then simply not
  // sent.
  fnd::DispatchQueue::mainQueue().after(kPullDelay, [weak] {
    if (auto page = weak.lock()) page->doReq209100();
  });
  return true;
}

void registerLotteryResultPage(fnd::ClassRegistry& registry) {
  // The row by class, so that lookups by kind ("TableViewCell") find it.
  if (!registry.contains(YRKLTAnnouncementCell::staticClassName())) registry.add<YRKLTAnnouncementCell, ui::TableViewCell>();
  YRKLotteryBaseViewController::registerPageClass<YRKLTLotteryResultViewController, YRKLotteryBaseViewController>(registry);
}

}  // namespace yrk
