/*
 * Shows one pools draw as a table of text grids, with a match list that folds out and two bet
 * buttons below. The draw is set first; loading the view builds the table and sends the detail
 * request. Replies are sorted by their code into the detail or the match list under a lock, then
 * the main thread hides the loading indicator and reloads the table. The table callbacks read that
 * state back through locking accessors and size each row from the same grid that fills it. The
 * fold state belongs to the taps and is changed before the table is told of a new or removed row.
 */
#include "YRKLTShengFuCaiDetailResultViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Graphics/Font.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTResultGridView.h"
#include "YRKLTUIUtil.h"
#include "YRKLTZcLotteryCathecticViewController.h"

namespace yrk {

namespace YRKLTShengFuCaiDetail_detail {

constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kBorder = gfx::Color::fromRGB(236, 207, 162);
constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 59, 60);
constexpr gfx::Color kOrange = gfx::Color::fromRGB(255, 128, 0);
constexpr gfx::Color kStripe = gfx::Color::fromRGB(255, 253, 248);
// Shown when a refused reply has no message of its own, and when a detail reply holds no detail
// object.
constexpr const char* kFailed = "期次详情获取失败";

// Amounts the server sends as whole yuan; a text that is no number shows as it came.
std::string money(uint64_t yuan) { return YRKLTDrawFormat::money(static_cast<double>(yuan)); }
// Accepts digits with at most one point and hands back other text unchanged: "18765432.5" becomes
// "18,765,432.50", while "-5" or "1,000" stays as it is. Empty text counts as zero.
std::string money(const std::string& text) {
  if (text.empty()) return YRKLTDrawFormat::money(0);
  size_t digits = 0;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.' && !point) point = true;
    else return text;
  }
  // A lone "." passes the loop without a digit, and std::stod would throw on it, so it is returned
  // as text.
  return digits ? YRKLTDrawFormat::money(std::stod(text)) : text;
}

}  // namespace YRKLTShengFuCaiDetail_detail

namespace SFC = YRKLTShengFuCaiDetail_detail;
using SFCPage = YRKLTShengFuCaiDetailResultViewController;

// ---------------------------------------------------------------- grids

SFCPage::Grid SFCPage::prizeGrid(int row, const YRKLTSportsAnnouncementDetail& d) {
  // Values are listed line by line without the label column, in the order the grid view reads
  // them. A row outside 0 to 3 gives an empty grid with 0 columns, which the cell builder takes as
  // nothing to draw.
  switch (row) {
    case 0: return {2, 2, {"胜负彩本期销量", "奖池奖金(元)"}, {d.game14GlobalAmont, SFC::money(d.game14GlobalSurplus)}, false};
    case 1:
      return {3, 3, {"奖项", "中奖注数", "每注金额(元)", "一等奖", "二等奖"},
              {std::to_string(d.game14WinCount1), SFC::money(d.game14WinAmt1), std::to_string(d.game14WinCount2),
               SFC::money(d.game14WinAmt2)},
              true};
    case 2: return {2, 2, {"任选九本期销量", "奖池奖金(元)"}, {d.game9GlobalAmount, SFC::money(d.game9GlobalSurplus)}, false};
    case 3:
      return {3, 2, {"奖项", "中奖注数", "每注金额(元)", "一等奖"}, {std::to_string(d.game9WinCount), SFC::money(d.game9WinAmt)},
              true};
    default: return {};
  }
}

SFCPage::Grid SFCPage::matchGrid(const std::vector<std::shared_ptr<YRKLTTeamPKInfoItem>>& matches) {
  // One line more than there are matches, for the header: 14 matches give 15 lines and 14 x 5 = 70
  // values. An empty list still gives the header line.
  Grid g{5, static_cast<int>(matches.size()) + 1, {"场次", "主队", "比分", "客队", "赛果"}, {}, false};
  // The five fields follow the order of the header labels; changing one order without the other
  // puts texts under the wrong heading.
  for (const auto& m : matches)
    for (const std::string* t : {&m->orderNumber, &m->homeTeam, &m->score, &m->awayTeam, &m->result}) g.values.push_back(*t);
  return g;
}

// ---------------------------------------------------------------- life

void SFCPage::initExtendedData() {
  YRKLTDrawDetailBaseViewController::initExtendedData();
  setTitle("期次详情");
  setShowNav(true);
  // Game type 0 means that no draw has been set, and loading the view then sends no request. The
  // draw therefore has to be set after this method and before the view loads.
  isOpen_ = false;
  gameTypeId_ = 0;
}

// Only stores the draw. The request goes out when the view loads, so a later call changes nothing
// on screen until doRequest is called.
void SFCPage::setGameTypeIdWithGameIdWithCode(uint64_t gameTypeId, const std::string& gameId, const std::string& code) {
  gameTypeId_ = gameTypeId;
  gameId_ = gameId;
  code_ = code;
}

void SFCPage::applyJumpArguments(const fnd::Value& arguments) {
  // A zero or negative game becomes 0, so the cast to unsigned cannot turn -1 into a huge game
  // number, and the page loads without a request.
  const int64_t game = arguments["gameTypeId"].intValue();
  setGameTypeIdWithGameIdWithCode(game > 0 ? static_cast<uint64_t>(game) : 0, arguments["gameId"].stringValue(),
                                  arguments["code"].stringValue());
}

void SFCPage::loadUIData() {
  YRKLTDrawDetailBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  const double W = b.width(), H = b.height();
  view()->setBackgroundColor(SFC::kPaper);
  // The page owns its buttons and the buttons own their handlers. A strong pointer in a handler
  // would close that circle and keep the page alive.
  std::weak_ptr<SFCPage> weak = sharedAs<SFCPage>();

  // The page's view starts under the navigation bar here, so the buttons sit at its foot (the
  // bar's 64 points are not part of H).
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, W, H - 33}, ui::TableViewStyle::Plain);
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(SFC::kPaper);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBounces(false);
  // The page serves as both data source and delegate, so the row counts, heights and cells the
  // table asks for come from the methods further down.
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);

  // Builds one button at the foot of the page. The tag is what betAction goes by to choose the bet
  // page, and the flexible top margin keeps the button at the foot when the view's height changes.
  auto betButton = [&](int64_t tag, const char* title, double x, double width) {
    auto button = std::make_shared<ui::Button>(gfx::Rect{x, H - 32, width, 32});
    button->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    button->setBackgroundColor(SFC::kOrange);
    button->setTitle(title, ui::ControlState::Normal);
    button->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->setTag(tag);
    button->setIdentifier(tag == kPools14BetTag ? "pools-detail-bet14" : "pools-detail-bet9");
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto self = weak.lock()) self->betAction(c);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(button);
    return button;
  };
  // The two buttons and the white line between them fill the width: with W = 320 they cover 0 to
  // 159, 159 to 160 and 160 to 320.
  bet14_ = betButton(kPools14BetTag, "胜负彩 投注", 0, W / 2 - 1);
  auto separator = std::make_shared<ui::ImageView>(gfx::Rect{W / 2 - 1, H - 32, 1, 32});
  separator->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  separator->setBackgroundColor(gfx::Color::white());
  view()->addSubview(separator);
  bet9_ = betButton(kPick9BetTag, "任选九 投注", W / 2, W / 2);

  UIViewController_HUD::initHUD(*this);
  // Sent after the indicator has been set up, because the request shows it at once.
  if (gameTypeId_ != 0) doRequest();

  addNavigationButtons("pools-detail-share");
}

void SFCPage::receiveLowMemoryWarning() {
  YRKLTDrawDetailBaseViewController::receiveLowMemoryWarning();
  // The table is dropped here, so code that can run later, such as a reply or a fold, checks
  // table_ before using it. The fold button goes too, since it belongs to one of the table's
  // cells.
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
  foldButton_.reset();
}

// ---------------------------------------------------------------- requests

void SFCPage::doRequest() { doReq203119WithBsTypeWithGameIdWithCode(gameTypeId_, gameId_, code_); }

// Shared by the first load (code "1") and each fold-out (code "2"). The indicator raised here
// comes down when matchingSubInterResponseData handles a reply.
void SFCPage::doReq203119WithBsTypeWithGameIdWithCode(uint64_t gameTypeId, const std::string& gameId,
                                                      const std::string& code) {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  auto& app = YRKAppContext::sharedInstance();
  const fnd::Value header = fnd::Value::dictionary({{"service", "203"},
                                                    {"channelNum", app.channelNo()},
                                                    {"isSecret", "0"},
                                                    {"client", "54"},
                                                    {"clientVersion", app.currentVersionNum()},
                                                    {"apiVersion", "1.0"}});
  // An empty issue or code is sent as null, not as an empty string.
  const auto textOrNull = [](const std::string& t) { return t.empty() ? fnd::Value::null() : fnd::Value(t); };
  // The game is folded into the type: game 101 asks for 101119, game 102 for 102119.
  const fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(gameTypeId * 1000 + 119)},
                                                  {"code", textOrNull(code)},
                                                  {"gameid", textOrNull(gameId)}});
  doReqLotteryNormalData(header, data);
  // The game and issue are remembered for the next fold-out. The code is not, so a fold-out with
  // "2" does not change what doRequest asks for.
  gameTypeId_ = gameTypeId;
  gameId_ = gameId;
}

void SFCPage::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto detail = std::dynamic_pointer_cast<YRKLTInterface203SubType101119>(reply);
  // Replies of other types are left alone and do not touch the stored state or the indicator.
  if (!detail) return;
  // An empty error and "0" both count as success.
  const bool refused = !detail->error().empty() && detail->error() != "0";
  // A local copy travels to the main thread, so the message shown belongs to this reply even if
  // another one changes failure_ in the meantime.
  std::string failure;
  {
    // The lock covers only the storing and is released before the main-thread step. The reload
    // reads through accessors that take the same mutex, and a std::mutex cannot be locked twice by
    // one thread.
    std::lock_guard lock(mutex_);
    if (refused) {
      failure = detail->errmsg().empty() ? SFC::kFailed : detail->errmsg();
    } else if (detail->code == "1") {
      // The new detail replaces the old one only if the object has the expected type. Otherwise
      // the earlier detail stays and a failure is reported.
      if (auto info = std::dynamic_pointer_cast<YRKLTSportsAnnouncementDetail>(detail->retObj.object()))
        detail_ = info;
      else
        failure = SFC::kFailed;
    } else if (detail->code == "2" && detail->retObj.isArray()) {
      // The whole list is replaced, so asking again does not add the matches twice. Entries of
      // another type are skipped, and the grid is then shorter by that many lines.
      matches_.clear();
      for (size_t i = 0; i < detail->retObj.count(); ++i)
        if (auto m = std::dynamic_pointer_cast<YRKLTTeamPKInfoItem>(detail->retObj[i].object())) matches_.push_back(m);
    }
    // Written for each reply handled here, so a good reply clears the failure of an earlier one.
    failure_ = failure;
  }
  // The page may be closed before the main thread gets to this, so the block holds it weakly and
  // does nothing once it is gone.
  std::weak_ptr<SFCPage> weak = sharedAs<SFCPage>();
  onMain([weak, failure] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudDefault(*self);
    if (!failure.empty())
      UIViewController_HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*self, failure, true, false, 2);
    // Rebuilds the rows from the stored state, which also brings a folded-out match row to its new
    // height.
    if (self->table_) self->table_->reloadData();
  });
}

std::shared_ptr<YRKLTSportsAnnouncementDetail> SFCPage::sportsDetailInfo() const {
  std::lock_guard lock(mutex_);
  // Returns a second owner, so the caller's detail stays alive after the lock is released, even if
  // a reply replaces detail_.
  return detail_;
}

std::vector<std::shared_ptr<YRKLTTeamPKInfoItem>> SFCPage::pkListArray() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can walk the list while a new reply refills the original.
  return matches_;
}

std::string SFCPage::failureText() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

// ---------------------------------------------------------------- table

int64_t SFCPage::numberOfSectionsInTableView(ui::TableView&) { return 2; }

int64_t SFCPage::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const bool loaded = sportsDetailInfo() != nullptr;
  // The open state is checked first, so the fold-out keeps its two rows whether or not a detail is
  // there. Folded in, the result row needs a detail.
  if (section == 0) return isOpen_ ? 2 : loaded ? 1 : 0;
  return section == 1 && loaded ? 4 : 0;
}

std::optional<double> SFCPage::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section == 0 && ip.row == 0) return 100;
  // Has to count lines as matchGrid does. While the results are awaited and none are stored, the
  // row is one header line, 30.5 high; with 14 matches it is 380.5.
  if (ip.section == 0 && ip.row == 1) return gridRowHeight(static_cast<int>(pkListArray().size()) + 1);
  const auto d = sportsDetailInfo();
  // Built from the same grid that fills the cell, so height and content cannot disagree on the
  // number of lines.
  if (ip.section == 1 && d) return gridRowHeight(prizeGrid(static_cast<int>(ip.row), *d).lines);
  return 0;
}

std::shared_ptr<ui::View> SFCPage::resultBox(double w) {
  const auto d = sportsDetailInfo();
  auto box = YRKLTUIUtil::createView({4, 4, w - 8, 92}, gfx::Color::white());
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(SFC::kBorder);
  box->layer()->setCornerRadius(3);
  // Without a detail the frame stays empty; this can happen when the list was folded out and no
  // detail is stored.
  if (!d) return box;
  box->addSubview(YRKLTUIUtil::createLeftAlignLabelWithFrame({12, 10, 110, 20}, kLotteryName, gfx::Color::black(),
                                                             gfx::Font::systemFont(14)));
  // The issue reads "第…期" unless the server's name says so already.
  std::string issue = d->gameName;
  // "2026362" becomes "第2026362期"; a name that already ends in "期" is kept, and an empty one stays
  // empty.
  if (!issue.empty() && !issue.ends_with("期")) issue = "第" + issue + "期";
  box->addSubview(YRKLTUIUtil::createLeftAlignLabelWithFrame({122, 10, 110, 20}, issue, gfx::Color::fromRGB(90, 90, 90),
                                                             gfx::Font::systemFont(12)));
  // Cuts the seconds off: "2026-12-28 21:30:00" shows as "2026-12-28 21:30". A shorter text is
  // shown whole.
  box->addSubview(YRKLTUIUtil::createLabelWithFrame({w - 140, 10, 120, 20}, d->drawTime.substr(0, 16),
                                                    gfx::Color::fromRGB(90, 90, 90), gfx::Font::systemFont(12)));
  // The fourteen results, one mark a match, shown as text (the server's draw as it came).
  std::string marks;
  // Drops the commas and puts a space before each character but the first: "3,1,0" becomes "3 1
  // 0". It works character by character, so a mark of two characters would be pulled apart.
  for (char c : d->result)
    if (c != ',') marks += marks.empty() ? std::string(1, c) : std::string(" ") + c;
  box->addSubview(YRKLTUIUtil::createLeftAlignLabelWithFrame({12, 40, w - 32, 30}, marks, SFC::kRed,
                                                             gfx::Font::boldSystemFont(18)));
  return box;
}

ui::TableViewCellPtr SFCPage::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::make_shared<ui::TableViewCell>(
      ui::TableViewCellStyle::Default, "resultSfcCell" + std::to_string(ip.section) + std::to_string(ip.row));
  cell->setBackgroundColor(SFC::kPaper);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w = table.bounds().width();
  ui::View& content = *cell->contentView();
  if (ip.section == 0 && ip.row == 0) {
    content.addSubview(resultBox(w));
    const double screenW = ui::Screen::main().bounds().width();
    // A new button is made each time this row is built, and foldButton_ follows the latest one. A
    // pointer kept from before a reload may belong to a cell no longer shown.
    foldButton_ = std::make_shared<ui::Button>(gfx::Rect{(screenW - 13) / 2, 85, 13, 9.5});
    foldButton_->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName(
                                        isOpen_ ? "announceMent_up_arrow.png" : "announceMent_down_arrow.png"),
                                    ui::ControlState::Normal);
    // buttonAction answers only to tag 0.
    foldButton_->setTag(0);
    foldButton_->setIdentifier("pools-detail-fold");
    std::weak_ptr<SFCPage> weak = sharedAs<SFCPage>();
    foldButton_->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto self = weak.lock()) self->buttonAction(c);
    }, ui::ControlEvents::TouchUpInside);
    content.addSubview(foldButton_);
    return cell;
  }
  Grid grid;
  if (ip.section == 0) {
    grid = matchGrid(pkListArray());
  } else if (const auto d = sportsDetailInfo()) {
    grid = prizeGrid(static_cast<int>(ip.row), *d);
  }
  // No detail or an unknown row leaves a plain cell in the paper colour.
  if (grid.columns == 0) return cell;
  // 1 tells the grid view that the first column is made of labels. The values then fill one column
  // fewer, so the four values of the two-prize grid split into two lines of two.
  const int dataType = grid.labelColumn ? 1 : 0;
  // The grid starts 4 points down and is 4 points lower than its row, so it reaches the row's
  // bottom edge: three lines give 76.5 in a row of 80.5.
  auto view = CMView::create<YRKLTResultGridView>(gfx::Rect{4, 4, w - 8, (grid.lines - 1) * 25 + 26.5});
  // The match list is striped.
  if (ip.section == 0) view->drawLineWidth(1, std::nullopt, std::nullopt, std::nullopt, SFC::kStripe, std::nullopt, true);
  view->gridWithLevelRowCount(grid.columns, grid.lines, grid.labels,
                              YRKLTResultGridView::rowsOf(grid.values, dataType == 1 ? grid.columns - 1 : grid.columns),
                              dataType, 1);
  view->setViewBorderWidth(1, SFC::kBorder, 3);
  // The tag lets the grid be found again inside the cell.
  view->setTag(kGridTag);
  content.addSubview(view);
  return cell;
}

// ---------------------------------------------------------------- folding

void SFCPage::buttonAction(ui::Control& sender) {
  if (sender.tag() != 0) return;
  if (isOpen_) {
    // The state changes before the row is removed, because the table's row count comes from
    // isOpen_ and has to match the change being made.
    isOpen_ = false;
    didSelectCellRowDoAtIndexPath(false);
    return;
  }
  isOpen_ = true;
  // Matches from an earlier fold-out are still stored, so they show at once and are replaced when
  // the new reply comes.
  doReq203119WithBsTypeWithGameIdWithCode(gameTypeId_, gameId_, "2");
  didSelectCellRowDoAtIndexPath(true);
}

void SFCPage::didSelectCellRowDoAtIndexPath(bool open) {
  if (!table_) return;
  // The match list is row 1 of section 0, directly under the result row, which stays in place.
  if (open)
    table_->insertRowsAtIndexPaths({{0, 1}});
  else
    table_->deleteRowsAtIndexPaths({{0, 1}});
  // Inserting or deleting row 1 does not ask for a new row 0, so the arrow on the existing button
  // is changed here. A later reload picks the same picture from isOpen_.
  if (foldButton_)
    foldButton_->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName(
                                        open ? "announceMent_up_arrow.png" : "announceMent_down_arrow.png"),
                                    ui::ControlState::Normal);
  // Brings the result row to the top so that the opened list has the most room below it.
  if (open) table_->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
}

// ---------------------------------------------------------------- bet

void SFCPage::betAction(ui::Control& sender) {
  // The tag of the tapped button decides which bet page is created. Each tap makes a new one, so
  // nothing entered on an earlier bet page is carried over by this method.
  std::shared_ptr<ui::ViewController> page;
  if (sender.tag() == kPools14BetTag) page = CMViewController::create<YRKLTZc14LotteryCathecticViewController>();
  if (sender.tag() == kPick9BetTag) page = CMViewController::create<YRKLTZc9LotteryCathecticViewController>();
  presentInOwnNavigation(page);
}

}  // namespace yrk
