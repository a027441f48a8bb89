/*
 * Builds two ranking pages over one shared list controller: the current week's, and a past week's
 * chosen from the title. A request leaves through doReq209134, which shows the indicator and takes
 * the week from askedWeek(). The answer arrives as a notification in vcMsgCenterProcess;
 * matchingSubInterResponseData then queues a main-queue block that replaces redListArray_ and
 * reloads the table, whose data source reads that array. The current page also saves the reply's
 * weeks string, which openHistory splits into the weeks of the history page, so that page can be
 * opened from here after a reply has named some.
 */
#include "YRKLTRedListPages.h"

#include <cstdlib>

#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTHallReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTRedListPages_detail {

// Column edges on the 320-point design: five edges bound four columns, 40, 100, 70 and 100 wide.
// The last edge is there to give column 3 its width, so a new column needs a new edge here and
// wider index limits in itemStartX and itemWidth.
constexpr double kStarts[] = {0, 40, 140, 210, 310};
constexpr gfx::Color kGround = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kListGround = gfx::Color::fromRGB(255, 248, 237);

double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, const std::string& text, double size,
                                 gfx::Color color, gfx::TextAlignment alignment) {
  auto l = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(frame, text, color, gfx::Font::systemFont(size),
                                                                           alignment);
  l->setBackgroundColor(gfx::Color::clear());
  into.addSubview(l);
  return l;
}

// The format must hold exactly one %s. Dashes stand for an empty string alone, so a value of "0"
// is printed as it is.
std::string orDashes(const char* format, const std::string& text) {
  return fnd::format(format, text.empty() ? "---" : text.c_str());
}

// strtoll gives 0 for an id that is empty or does not start with a number, so such a user gets no
// card even when logged in. An id of "8101" passes.
bool loggedInMember() {
  const auto user = DLUserManagement::sharedPointer();
  return user->isLogin() && std::strtoll(user->userId().c_str(), nullptr, 10) >= 1;
}

}  // namespace YRKLTRedListPages_detail

namespace RLP = YRKLTRedListPages_detail;

// ---------------------------------------------------------------- the row

float YRKLTRedListTableViewCell::itemStartX(int index, double width) {
  // Index 4 is allowed here though there is no column 4: it is the right edge that itemWidth(3)
  // subtracts from. On a 375-point screen column 1 starts at 40 * 375 / 320 = 46.875.
  if (index < 0 || index > 4) return 0;
  return static_cast<float>(RLP::kStarts[index] * width / 320.0);
}

float YRKLTRedListTableViewCell::itemWidth(int index, double width) {
  if (index < 0 || index > 3) return 0;
  return itemStartX(index + 1, width) - itemStartX(index, width);
}

// The height of 42.5 must agree with heightForRowAtIndexPath. The separator fills the last point
// of it, from 41.5 to 42.5, and would be cut off or float if one of the two changed alone.
YRKLTRedListTableViewCell::YRKLTRedListTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  const double W = RLP::screenWidth();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setFrame({0, 0, W - 10, 42.5});
  setBackgroundColor(RLP::kListGround);
  contentView()->setBackgroundColor(RLP::kListGround);
  auto selected = std::make_shared<ui::View>(gfx::Rect{0, 0, W - 10, 42.5});
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  // Pointers to the members let one loop create the labels and store them. Their order is the
  // column order, and it must match the titles given to addColumnBar.
  std::shared_ptr<ui::Label>* labels[] = {&rankLabel_, &userNameLabel_, &weekProfitLabel_, &totalWinAmountLabel_};
  for (int i = 0; i < 4; ++i)
    *labels[i] = RLP::label(*contentView(), {itemStartX(i, W), 13, itemWidth(i, W), 20}, "", 14, gfx::Color::black(),
                            gfx::TextAlignment::Center);
  auto line = std::make_shared<ui::ImageView>(gfx::Rect{0, 41.5, W - 10, 1});
  line->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().myTicketResizeImageWithName("normal_separateline_hor.png"));
  contentView()->addSubview(line);
}

// A null item blanks the row instead of leaving it alone, because a reused cell still carries the
// texts of the row it showed before. The profit is printed as a bare integer, while the prize goes
// through the money format: 1234567 becomes "1,234,567.00元".
void YRKLTRedListTableViewCell::refreshData(const std::shared_ptr<YRKLTRedListUserItem>& item) {
  if (!item) {
    for (auto* l : {&rankLabel_, &userNameLabel_, &weekProfitLabel_, &totalWinAmountLabel_}) (*l)->setText("");
    return;
  }
  rankLabel_->setText(std::to_string(item->orderNumber));
  userNameLabel_->setText(item->yrkUserName);
  weekProfitLabel_->setText(std::to_string(item->sumProfitAmount) + "元");
  totalWinAmountLabel_->setText(
      CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(item->sumWinAmountAfterTax), true) + "元");
}

std::vector<std::string> YRKLTRedListTableViewCell::texts() const {
  return {rankLabel_->text(), userNameLabel_->text(), weekProfitLabel_->text(), totalWinAmountLabel_->text()};
}

// ---------------------------------------------------------------- the card

YRKLTRedListHeaderView::YRKLTRedListHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(255, 240, 215));
  const double w = frame.width();
  const gfx::Color text = gfx::Color::fromRGB(64, 63, 59);
  name_ = RLP::label(*this, {15, 8, w - 30, 22}, "", 16, gfx::Color::fromRGB(213, 40, 40), gfx::TextAlignment::Left);
  rank_ = RLP::label(*this, {15, 38, w / 2 - 15, 20}, "", 13, text, gfx::TextAlignment::Left);
  reward_ = RLP::label(*this, {w / 2, 38, w / 2 - 15, 20}, "", 13, text, gfx::TextAlignment::Left);
  profit_ = RLP::label(*this, {15, 68, w / 2 - 15, 20}, "", 13, text, gfx::TextAlignment::Left);
  total_ = RLP::label(*this, {w / 2, 68, w / 2 - 15, 20}, "", 13, text, gfx::TextAlignment::Left);
  // Empty values put the captions with their dashes on the card at once, so it reads properly
  // before the first reply. The name has no caption and stays blank until setUserName.
  setTogetherBuyWeekRank("");
  setMyReward("");
  setWeekProfit("");
  setTotalWinAmount("");
}

void YRKLTRedListHeaderView::setUserName(const std::string& text) { name_->setText(text); }
void YRKLTRedListHeaderView::setTogetherBuyWeekRank(const std::string& text) {
  rank_->setText(RLP::orDashes("合买周排名: %s", text));
}
void YRKLTRedListHeaderView::setMyReward(const std::string& text) { reward_->setText(RLP::orDashes("我的奖励: %s", text)); }
void YRKLTRedListHeaderView::setWeekProfit(const std::string& text) {
  profit_->setText(RLP::orDashes("本周盈利: %s", text));
}
void YRKLTRedListHeaderView::setTotalWinAmount(const std::string& text) {
  total_->setText(RLP::orDashes("总中奖金额: %s", text));
}
std::vector<std::string> YRKLTRedListHeaderView::texts() const {
  return {name_->text(), rank_->text(), reward_->text(), profit_->text(), total_->text()};
}

// ---------------------------------------------------------------- shared by both pages

void YRKLTRedListBaseViewController::addColumnBar(double y, const std::vector<std::string>& titles) {
  const double W = RLP::screenWidth();
  auto bar = std::make_shared<ui::ImageView>(gfx::Rect{5.5, y, W - 11, 27});
  bar->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("redListHeader_BG.png"));
  bar->setBackgroundColor(gfx::Color::fromRGB(213, 60, 50));
  for (int i = 0; i < 4 && i < static_cast<int>(titles.size()); ++i)
    RLP::label(*bar, {YRKLTRedListTableViewCell::itemStartX(i, W), 0, YRKLTRedListTableViewCell::itemWidth(i, W), 27},
               titles[static_cast<size_t>(i)], 14, gfx::Color::white(), gfx::TextAlignment::Center);
  view()->addSubview(bar);
}

// Shared by the first load, a pull and a change of week. The indicator shown here is taken down
// when a reply message arrives, not when this method returns.
void YRKLTRedListBaseViewController::doReq209134() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  const auto user = DLUserManagement::sharedPointer();
  // The id is sent for any logged-in user whose id is not empty, a looser test than
  // loggedInMember() uses for the card. Everyone else sends an explicit null.
  const fnd::Value userId = user->isLogin() && !user->userId().empty() ? fnd::Value(user->userId()) : fnd::Value::null();
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(209),
                         fnd::Value::dictionary({{"type", int64_t{134}}, {"index", askedWeek()}, {"userid", userId}}));
}

void YRKLTRedListBaseViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  // A message whose replies are not an array is not parsed, so redListArray_ keeps the previous
  // list while the block below still ends the wait.
  if (replies.isArray()) matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(notification.userInfo));
  // Answered or not, the wait is over; the list (queued by the reply) is taken first.
  std::weak_ptr<YRKLTRedListBaseViewController> weak = sharedAs<YRKLTRedListBaseViewController>();
  // The main queue runs its blocks in order, so a list block queued during the parsing above runs
  // before replyArrived. The weak pointer lets a page that was closed meanwhile go away without
  // being touched.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
    self->replyArrived();
  });
}

int64_t YRKLTRedListBaseViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // With tenRows() the count is fixed: a list of 7 still gives 10 rows, the last 3 blank, and a
  // list of 12 would show its first 10.
  return tenRows() ? 10 : static_cast<int64_t>(redListArray_.size());
}

ui::TableViewCellPtr YRKLTRedListBaseViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTRedListTableViewCell>(table.dequeueReusableCellWithIdentifier("RedListCell"));
  if (!cell) cell = std::make_shared<YRKLTRedListTableViewCell>(ui::TableViewCellStyle::Default, "RedListCell");
  const size_t row = static_cast<size_t>(ip.row);
  // Rows past the end of the list get a null item, which refreshData turns into blanks. The sign
  // is tested as well because a negative row cast to size_t becomes a huge number.
  cell->refreshData(ip.row >= 0 && row < redListArray_.size() ? redListArray_[row] : nullptr);
  return cell;
}

// ---------------------------------------------------------------- this week

void YRKLTRedListViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("红人榜");
  redListArray_.clear();
}

void YRKLTRedListViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(255, 233, 200));
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle("红人榜"));
  // The button's closure holds the page weakly; a strong pointer would make page, navigation item
  // and closure keep each other alive.
  std::weak_ptr<YRKLTRedListViewController> weak = sharedAs<YRKLTRedListViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  navigationItem().setRightBarButtonItem(getNavBarRightMenuImageBtn(moreMenuImage("DigitalBet_more.png"), gfx::Image()));

  const double W = RLP::screenWidth(), H = ui::Screen::main().bounds().height();
  double y = 4;
  // The login is looked at once, while the page is built, so header_ stays null for a user who
  // logs in later. With the card, 103 high, the column bar moves from 4 down to 107.
  if (RLP::loggedInMember()) {
    header_ = std::make_shared<YRKLTRedListHeaderView>(gfx::Rect{0, 0, W, 103});
    header_->setUserName(DLUserManagement::sharedPointer()->displayName());
    root.addSubview(header_);
    y = 107;
  }
  addColumnBar(y, {"名次", "红人", "周盈利", "总中奖金额"});
  // The table takes what is left below the bar less 65 points: on a 667-point screen 667 - 4 - 27
  // - 65 = 571 without the card, 468 with it. The clamp keeps a very short screen from giving a
  // negative height.
  refreshTable_ = CMTableView::initWithFrameCmStyle(gfx::Rect{5.5, y + 27, W - 11, std::max(0.0, H - y - 27 - 65)},
                                                    CMTableView::kStyleHeader);
  // Both members point to the same table: the base class works through tableView_, and the pull
  // handling needs the CMTableView type.
  tableView_ = refreshTable_;
  tableView_->setBackgroundColor(gfx::Color::fromRGB(255, 248, 237));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setExclusiveTouch(true);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTRedListViewController>()));
  refreshTable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTRedListViewController>()));
  refreshTable_->setRefreshTableViewDelegate(std::static_pointer_cast<CMRefreshTableViewDelegate>(sharedAs<YRKLTRedListViewController>()));
  if (auto control = refreshTable_->scrollControl()) control->useLotteryArrowImages();
  root.addSubview(tableView_);
  UIViewController_HUD::initHUD(*this);
  // Asked for last, when the table and the indicator are in place.
  doReq209134();
}

// Replies of other types are ignored. The rest is done on the main queue, with the captured answer
// kept alive until the block has run; a reply without a list empties the table instead of keeping
// old rows.
void YRKLTRedListViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto answer = std::dynamic_pointer_cast<YRKLTInterface209SubType134>(reply);
  if (!answer) return;
  std::weak_ptr<YRKLTRedListViewController> weak = sharedAs<YRKLTRedListViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, answer] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
    self->redListArray_ = answer->listArray ? *answer->listArray : std::vector<std::shared_ptr<YRKLTRedListUserItem>>{};
    self->selfInfo_ = answer->selfData;
    self->weeksStr_ = answer->weeks;
    // The card is skipped for a guest, and a reply without the user's own data leaves the earlier
    // figures on it. Numbers go through std::to_string, which never gives an empty text, so a rank
    // of 0 shows as 0 and not as dashes.
    if (self->header_ && self->selfInfo_) {
      self->header_->setUserName(DLUserManagement::sharedPointer()->displayName());
      self->header_->setTogetherBuyWeekRank(std::to_string(self->selfInfo_->rank));
      self->header_->setMyReward(std::to_string(self->selfInfo_->award));
      self->header_->setWeekProfit(std::to_string(self->selfInfo_->profit));
      self->header_->setTotalWinAmount(std::to_string(self->selfInfo_->allMoney));
    }
    ++self->repliesApplied_;
    if (self->tableView_) self->tableView_->reloadData();
  });
}

// Returning true leaves the pull waiting; replyArrived ends it later, when the reply message comes
// in.
bool YRKLTRedListViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (loadType) return false;  // the list has no more to load
  doReq209134();
  return true;
}

void YRKLTRedListViewController::replyArrived() {
  // Reply messages also come for requests no pull started, such as the first load, hence the test
  // for a running refresh.
  if (refreshTable_ && UIScrollView_RefreshControl::isLoading(*refreshTable_))
    UIScrollView_RefreshControl::refreshDone(*refreshTable_);
}

void YRKLTRedListViewController::moreFuctionClick() {
  // The order of these titles fixes the indexes that introMenuClick tests, so both must change
  // together.
  showMoreMenuWithFrame({"历史战绩", "榜单规则"},
                        {moreMenuImage("DigitalBet_historicaltrendN.png"), moreMenuImage("DigitalBet_introducedN.png")});
}

void YRKLTRedListViewController::introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string&) {
  if (index == 0)
    openHistory();
  else if (index == 1)
    jumpToPalyDescriptionWith(22);
}

void YRKLTRedListViewController::openHistory() {
  std::vector<std::string> weeks;
  size_t from = 0;
  // Splits at commas and drops empty pieces: "1,2,3" gives three weeks, "1,,2" gives two and an
  // empty string none. Without a further comma find returns npos, which min turns into the
  // string's length, so the last piece is taken and the next start lies past the end.
  while (from <= weeksStr_.size()) {
    const size_t comma = std::min(weeksStr_.find(',', from), weeksStr_.size());
    if (comma > from) weeks.push_back(weeksStr_.substr(from, comma - from));
    from = comma + 1;
  }
  if (weeks.empty()) {
    ui::ToastCenter::shared().show("无历史战绩", 3);
    return;
  }
  auto page = CMViewController::create<YRKLTRedListHistoryViewController>();
  // The weeks are set before the push because loadUIData reads them to build the titles and choose
  // the first week.
  page->setWeeksArray(weeks);
  if (navigationController()) navigationController()->pushViewController(page, true);
}

// ---------------------------------------------------------------- past weeks

void YRKLTRedListHistoryViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(255, 233, 200));
  std::weak_ptr<YRKLTRedListHistoryViewController> weak = sharedAs<YRKLTRedListHistoryViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  // titles_ runs parallel to weeksArray_, so one position serves both, and the drop-down built
  // from titles_ can hand its index straight to selectWeek.
  titles_.clear();
  for (const std::string& w : weeksArray_) titles_.push_back(fnd::format("第%s周", w.c_str()));
  titleView_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44}, sharedAs<ui::ViewController>());
  titleView_->setDelegate(sharedAs<YRKLTRedListHistoryViewController>());
  titleView_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_dropdown.png", YRKLTUIUtil::digitalBettingImageFolder()));
  titleView_->showArrow();
  navigationItem().setTitleView(titleView_);

  const double W = RLP::screenWidth(), H = ui::Screen::main().bounds().height();
  addColumnBar(4, {"名次", "红人", "周盈利", "周奖金"});
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{5.5, 31, W - 11, std::max(0.0, H - 4 - 27 - 65)});
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBounces(false);
  tableView_->setDataSource(
      std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTRedListHistoryViewController>()));
  tableView_->setTableDelegate(
      std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTRedListHistoryViewController>()));
  root.addSubview(tableView_);
  UIViewController_HUD::initHUD(*this);
  // The last entry is the one shown first. With no weeks no request is sent and the table stays
  // empty.
  if (!weeksArray_.empty()) selectWeek(static_cast<int32_t>(weeksArray_.size()) - 1);
}

// Takes a position in weeksArray_, not a week number; a position out of range does nothing.
// titles_ must have been filled by loadUIData before.
void YRKLTRedListHistoryViewController::selectWeek(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= weeksArray_.size()) return;
  currentPlayTypeIndex_ = index;
  // askedWeek() returns this number, so it has to be set before doReq209134. With weeks "12",
  // "13", "14", position 2 asks for week 14.
  currentIndex_ = static_cast<int32_t>(std::strtol(weeksArray_[static_cast<size_t>(index)].c_str(), nullptr, 10));
  const std::string title = titles_[static_cast<size_t>(index)];
  setTitle(title);
  if (titleView_) {
    titleView_->setTitleText(title, std::nullopt);
    titleView_->resizeView();
  }
  doReq209134();
}

void YRKLTRedListHistoryViewController::titleViewClick() {
  // The menu is 142/320 of the screen wide and centred: on 375 points about 166.4 wide, starting
  // near x 104.3.
  const double W = RLP::screenWidth(), width = W * 142 / 320;
  auto menu = TitlePopMenuView::create({(W - width) / 2, 64, width, 112}, titles_);
  menu->setTag(2199);
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setDelegate(std::static_pointer_cast<TitlePopMenuViewDelegate>(sharedAs<YRKLTRedListHistoryViewController>()));
  addTitlePopMenuToTouchView(menu);
}

void YRKLTRedListHistoryViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  selectWeek(index);
}

// Takes just the list from the reply. The user's own figures and the weeks are left aside, since
// this page has no card and keeps the weeks it was given.
void YRKLTRedListHistoryViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto answer = std::dynamic_pointer_cast<YRKLTInterface209SubType134>(reply);
  if (!answer) return;
  std::weak_ptr<YRKLTRedListHistoryViewController> weak = sharedAs<YRKLTRedListHistoryViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, answer] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
    self->redListArray_ = answer->listArray ? *answer->listArray : std::vector<std::shared_ptr<YRKLTRedListUserItem>>{};
    ++self->repliesApplied_;
    if (self->tableView_) self->tableView_->reloadData();
  });
}

void registerLotteryRedListPages(fnd::ClassRegistry& registry) {
  // Both pages are registered with YRKLotteryBaseViewController as their parent, although in C++
  // YRKLTRedListBaseViewController stands between them.
  YRKLotteryBaseViewController::registerPageClass<YRKLTRedListViewController, YRKLotteryBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTRedListHistoryViewController, YRKLotteryBaseViewController>(
      registry);
}

}  // namespace yrk
