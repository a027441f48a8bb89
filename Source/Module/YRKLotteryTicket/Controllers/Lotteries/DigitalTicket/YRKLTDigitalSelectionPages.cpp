/*
 * Runs the ball selection pages of the number lottery games: a base controller shows the rows,
 * keeps the chosen balls and counts notes and price, while small subclasses set the game and its
 * confirmation page. A tap goes from a cell through ListSource into the selection stored for the
 * current play, and countMoney then refreshes the bottom bar. A server reply brings issue,
 * deadline, pool and miss counts, which feed the header, the countdown and the rows. Buying fills
 * a confirmation page and dismisses this one. The play in buyTypeData_ picks the layout, the
 * stored selection and the cells, so it has to be set before they are used.
 */
#include <algorithm>
#include <ctime>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBarController.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTUIUtil.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTDigitalSelectionPages_detail {

// Prefix of the keys in selectResultDic_; the play number follows it, so play 16 is stored under
// "KDIgitalResultDataStr16".
constexpr const char* kResultKey = "KDIgitalResultDataStr";

// Seconds of a "yyyy-MM-dd HH:mm:ss" wall-clock text (none when it is not one).
std::optional<int64_t> seconds(const std::string& text) {
  // The trailing %c catches text after the seconds: a clean time converts 6 fields, one with a
  // tail converts 7 and is refused, and a shorter one converts fewer.
  std::tm tm{};
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &tail) != 6)
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // The text is read as UTC whatever zone it was written in. That does no harm while only the
  // difference of two such values is used, as doResponseHomeRequest does.
  return static_cast<int64_t>(timegm(&tm));
}

// Groups digits in threes from the right by looking at how many are left: in 1234567 a comma goes
// in where 6 and 3 digits remain, giving 1,234,567. The sign is added last so that it is not
// counted as a digit.
std::string thousands(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (value < 0 ? "-" : "") + out;
}

}  // namespace YRKLTDigitalSelectionPages_detail

namespace DSP = YRKLTDigitalSelectionPages_detail;

// The list's source and the delegate of the rows and of the two bars.
class YRKLTDigitalTicketBaseViewController::ListSource : public ui::TableViewDataSource,
                                                         public ui::TableViewDelegate,
                                                         public numberCellDelegate,
                                                         public YRKLTDigitalTicketCellDelegate,
                                                         public YRKLTDigitalMissingViewDelegate,
                                                         public YRKLTDigitalLotteryBettingViewDelegate {
 public:
  // The page holds this object in source_, so the way back is a plain pointer; a shared one would
  // form a cycle and keep both alive.
  explicit ListSource(YRKLTDigitalTicketBaseViewController* page) : page_(page) {}
  void tableViewScroll(bool enabled) override { setListScrollEnabled(enabled); }
  void YRKLTDigitalTicketCellSetListscrollEnabled(bool enabled) override { setListScrollEnabled(enabled); }
  void YRKLTDigitalBallCellClick(YRKLTDigitalBallCell&, int row, int64_t mask, int count, int ball) override {
    ballToggled(row, mask, count, ball);
  }
  void YRKLTDigitalTicketCellClick(YRKLTDigitalTicketCell&, int row, uint16_t mask, int count, int ball) override {
    ballToggled(row, mask, count, ball);
  }
  void missViewRandomGetBtnClick(YRKLTDigitalMissingView&) override { page_->randomAction(); }
  void missViewRandomFiveGetBtnClick(YRKLTDigitalMissingView&) override { page_->missViewRandomFiveGetBtnClick(); }
  // Row heights and the counts in the cells both depend on the switch, so the whole list is
  // reloaded.
  void missViewswitchChange(YRKLTDigitalMissingView&) override { page_->reloadAllData(); }
  // The reload has to follow the clearing, because cells take their marks from the stored
  // selection.
  void lotteryBettingClear(YRKLTDigitalLotteryBettingView&) override {
    page_->clearSelectResultDataWithBuyType(page_->buyTypeData_.buyType);
    page_->reloadAllData();
  }
  void lotteryBettingBuy(YRKLTDigitalLotteryBettingView&) override { page_->lotteryBettingBuy(); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(page_->ballInfoArray().size());
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    auto cell = page_->ballCell(static_cast<int>(ip.row));
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    const auto& rows = page_->ballInfoArray();
    // A row beyond the layout gets a fixed height, which keeps the indexing below in range.
    if (ip.row >= static_cast<int64_t>(rows.size())) return 20;
    if (page_->showsRowHint()) {
      const auto& row = rows[static_cast<size_t>(ip.row)];
      const int per = std::max(row.perLine(), 1);
      // Rounds the number of lines up: 33 balls at 7 per line give (33 + 6) / 7 = 5 lines. The max
      // above keeps the divisor from being zero.
      return YRKLTDigitalTicketCell::cellHeight((row.balls() + per - 1) / per, ip.row == 0,
                                                page_->missView_->missSwitch->isOn());
    }
    return YRKLTDigitalBallCell::heightFor(rows[static_cast<size_t>(ip.row)], page_->missView_->missSwitch->isOn(),
                                           ip.row == 0 && page_->showsRowHint());
  }

 private:
  void setListScrollEnabled(bool enabled) {
    // The list is gone after a low memory warning until the views are loaded again.
    if (page_->listView_) page_->listView_->setScrollEnabled(enabled);
  }

  // Handles a tap from either cell type; mask is the row's new state, with bit number ball telling
  // whether that ball is now on.
  void ballToggled(int r, int64_t mask, int count, int ball) {
    // Stored first, since the partner lookup and countMoney below read the stored selection and
    // not the cell.
    page_->setSelectResultWith(r, mask, count);
    // Banker and drag rows of one area exclude each other.
    const int buy = page_->buyTypeData_.buyType;
    // Only switching a ball on can cause a clash; switching it off leaves the partner row alone.
    if (YRKLTBallGames::isBankerPlay(buy) && ((mask >> ball) & 1)) {
      int other = -1;
      // Rows 0 and 1 are partners, so 1 - r gives the other one. In play 19 rows 2 and 3 are a
      // second pair: 5 - 2 = 3 and 5 - 3 = 2. Other rows keep -1 and have no partner.
      if (r == 0 || r == 1) other = 1 - r;
      if (buy == 19 && (r == 2 || r == 3)) other = 5 - r;
      if (other >= 0) {
        auto& map = page_->getSelectResultDataWithBuyType(buy);
        auto it = map.find(std::to_string(other));
        if (it != map.end() && it->second && it->second->isSelected(ball)) {
          // The stored partner row and its cell are changed together; with only one of them
          // updated, the screen and the counted notes would disagree.
          it->second->coverSelectIndex(ball);
          if (auto oc = page_->ballCell(other)) oc->setRemoveSelected(ball);
        }
      }
    }
    if ((mask >> ball) & 1) page_->ballChosen(r, ball);
    // Comes last so that the total includes both the tapped row and the change to its partner.
    page_->countMoney();
  }

  YRKLTDigitalTicketBaseViewController* page_;
};

// The timer refers to the page weakly, so the page can be destroyed while the timer still runs; it
// is stopped here.
YRKLTDigitalTicketBaseViewController::~YRKLTDigitalTicketBaseViewController() { stopTimer(); }

void YRKLTDigitalTicketBaseViewController::setIdentity(int game, const std::string& title, int descriptionType,
                                                       int service) {
  digitalTicketsType_ = game;
  serviceType_ = service;
  gameDescriptionType_ = descriptionType;
  gameTitle_ = title;
  // startPlay looks up the play by digitalTicketsType_, so the game number must already be set.
  buyTypeData_.buyType = startPlay();
}

int YRKLTDigitalTicketBaseViewController::startPlay() const { return YRKLTBallGames::normalPlay(digitalTicketsType_); }

YRKLTBallGames::Count YRKLTDigitalTicketBaseViewController::countSelection(const YRKLTSelectionMap& map) const {
  // The state of the previous count goes in along with the selection, so the result may rest on
  // more than the map.
  return YRKLTBallGames::countMoney(buyTypeData_.buyType, map, digitalSelectResult_);
}

std::string YRKLTDigitalTicketBaseViewController::selectionLine() const {
  // The getter is not const because it creates a missing selection, so this const method can add
  // an empty one for the current play.
  auto& self = const_cast<YRKLTDigitalTicketBaseViewController&>(*this);
  return YRKLTBallGames::lineText(ballInfoArray().size(), self.getSelectResultDataWithBuyType(buyTypeData_.buyType));
}

YRKLTSelectionMap YRKLTDigitalTicketBaseViewController::lineSelection(const std::string& line) const {
  return YRKLTBallGames::parseLine(line);
}

YRKLTSelectionMap YRKLTDigitalTicketBaseViewController::randomPick() const {
  return YRKLTBallGames::randomSelection(digitalTicketsType_);
}

std::string YRKLTDigitalTicketBaseViewController::incompleteHint() const {
  auto& self = const_cast<YRKLTDigitalTicketBaseViewController&>(*this);
  // The 0 has no effect: the getter ignores its argument and uses the current play.
  return YRKLTBallGames::incompleteMessage(ballInfoArray(), self.getSelectResultDataWithBuyType(0));
}

std::string YRKLTDigitalTicketBaseViewController::playName() const {
  // An empty name makes updateTitle show the game title alone, without brackets.
  if (!hasPlayMenu()) return "";
  return YRKLTBallGames::isBankerPlay(buyTypeData_.buyType) ? "胆拖" : "普通";
}

int YRKLTDigitalTicketBaseViewController::playMenuIndex() const {
  // Must agree with playMenuChose, which reads index 1 as the banker play.
  return YRKLTBallGames::isBankerPlay(buyTypeData_.buyType) ? 1 : 0;
}

// Gives the normal play even while a banker play is on the page; random lines handed to the
// confirmation page are made for it.
int YRKLTDigitalTicketBaseViewController::randomLinesPlay() const {
  return YRKLTBallGames::normalPlay(digitalTicketsType_);
}

// Miss counts are cut by the normal layout whatever play is shown; getRowMissArray translates the
// rows of a banker play.
const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTDigitalTicketBaseViewController::missingLayout() const {
  return YRKLTBallGames::normalLayout(digitalTicketsType_);
}

void YRKLTDigitalTicketBaseViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  digitalSelectResult_ = 0;
  // Has to exist before loadUIData, which hands it to the list and the bars.
  source_ = std::make_shared<ListSource>(this);
}

void YRKLTDigitalTicketBaseViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  const double w = root.bounds().width(), h = root.bounds().height();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [this](ui::Control&, const ui::Event*) { cancleBtnClick(); }, "取消"));
  // The title view is not dropped on a low memory warning, so a second load reuses it and only
  // refreshes its delegate and arrow.
  if (!titleV_) {
    titleV_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44}, sharedAs<ui::ViewController>());
    titleV_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
        "DigitalBet_dropdown.png", YRKLTUIUtil::digitalBettingImageFolder()));
  }
  titleV_->setDelegate(sharedAs<YRKLTDigitalTicketBaseViewController>());
  if (hasPlayMenu())
    titleV_->showArrow();
  else
    titleV_->hideArrow();
  navigationItem().setTitleView(titleV_);
  navigationItem().setRightBarButtonItem(getNavRightMenuImageBtn());

  prevResultView_ = std::make_shared<YRKLTDigitalPrevResultView>(gfx::Rect{0, 0, w, 21});
  // Shares the strip from y 21 with the missing view and starts hidden; layoutHeader moves the
  // missing view down when this one is shown.
  awardPoolView_ = std::make_shared<YRKLTDigitalLotteryAwardPoolView>(gfx::Rect{0, 21, w, 25});
  awardPoolView_->setHidden(true);
  missView_ = std::make_shared<YRKLTDigitalMissingView>(gfx::Rect{0, 21, w, 35});
  bettingView_ = std::make_shared<YRKLTDigitalLotteryBettingView>(gfx::Rect{0, h - 49, w, 49});
  // The list starts under the result line and the missing view (21 + 35 = 56) and ends above the
  // 49 high betting bar.
  listView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 56, w, h - 56 - 49});
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setDataSource(source_);
  listView_->setTableDelegate(source_);
  listView_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{0, 0, w, 0}));
  // The view takes its final height under the navigation bar after loading.
  listView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight | ui::AutoresizingMask::FlexibleWidth);
  bettingView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{listView_, prevResultView_, awardPoolView_, missView_, bettingView_})
    root.addSubview(v);

  missView_->setDelegate(source_);
  bettingView_->setDelegate(source_);
  if (digitalTicketsType_ == 2 || digitalTicketsType_ == 4) {
    missView_->randomGetBtn->setTitle("摇一注");
    missView_->randomFiveGetBtn->setHidden(YRKLTBallGames::isBankerPlay(buyTypeData_.buyType));
  }
  // Drops the cells cached by an earlier load, so that the new list gets newly built rows.
  cells_.clear();
  getSelectResultDataWithBuyType(buyTypeData_.buyType);
  updateTitle();
  reloadAllData();
}

// Sets title, arrow and random buttons from the current play, so it has to run after each change
// of play. A game titled 双色球 in a play named 胆拖 reads "双色球(胆拖)".
void YRKLTDigitalTicketBaseViewController::updateTitle() {
  const bool banker = YRKLTBallGames::isBankerPlay(buyTypeData_.buyType);
  buyTypeData_.buyTypeStr = playName();
  const std::string title =
      buyTypeData_.buyTypeStr.empty() ? gameTitle_ : fnd::format("%@(%@)", gameTitle_, buyTypeData_.buyTypeStr);
  setTitle(title);
  if (titleV_) {
    titleV_->setTitleText(title, std::nullopt);
    titleV_->resizeView();
    // A title longer than the view ("11选5(前三直选)") fills all of it once shrunk: the arrow goes
    // after its end rather than over its last character.
    const double natural = gfx::measureText(title, titleV_->titleS()->font()).width;
    if (natural > NewTitleView::kWidth) {
      const gfx::Rect arrow = titleV_->imageView()->frame();
      titleV_->imageView()->setFrame({(NewTitleView::kWidth + 145) / 2, arrow.y(), arrow.width(), arrow.height()});
      const gfx::Rect tap = titleV_->button()->frame();
      titleV_->button()->setFrame({0, tap.y(), NewTitleView::kWidth + 15, tap.height()});
    }
    // The bar places its title view again (the resize puts it at the bar's top).
    if (auto bar = titleV_->superview()) bar->setNeedsLayout();
  }
  if (missView_) {
    // randomAction refuses banker plays as well; dimming the button shows that beforehand.
    missView_->randomGetBtn->setEnabled(!banker);
    missView_->randomGetBtn->setAlpha(banker ? 0.4 : 1);
    if (digitalTicketsType_ == 2 || digitalTicketsType_ == 4) missView_->randomFiveGetBtn->setHidden(banker);
  }
}

// Brings the page up to date each time it is shown: play, title and total first, then a new
// request whose reply restarts the countdown.
void YRKLTDigitalTicketBaseViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  YRKLTDigitalGames::styleLotteryBar(*this);
  auto& map = getSelectResultDataWithBuyType(buyTypeData_.buyType);
  // The map is empty when no row was built or stored for this play, for example after a low memory
  // warning. Once ballCell has made a row it is no longer empty, even with no ball chosen.
  if (map.empty()) buyTypeData_.buyType = startPlay();
  updateTitle();
  countMoney();
  isAlterShow_ = false;
  // Must be set before the request, because a reply handled while this is false is dropped.
  isViewUpdate_ = true;
  requestAllInfo();
  buyTypeFunctionCount();
}

void YRKLTDigitalTicketBaseViewController::viewDidAppear(bool animated) {
  YRKLotteryBaseViewController::viewDidAppear(animated);
  // The page becomes first responder to get the shake that motionEnded handles.
  becomeFirstResponder();
}

void YRKLTDigitalTicketBaseViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  resignFirstResponder();
  // A reply already waiting on the main queue checks this flag and is then ignored, so it cannot
  // restart the timer stopped below.
  isViewUpdate_ = false;
  stopTimer();
}

// Gives up the selection, the issue and the views together. Methods that can still run afterwards
// test the view pointers for null.
void YRKLTDigitalTicketBaseViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  selectResultDic_.clear();
  missingTitleDic_.clear();
  gameID_.clear();
  gameName_.clear();
  deadLineAlter_ = nullptr;
  // Also turns the pending ten second block of onDeadline into a no-op.
  isAlterShow_ = false;
  stopTimer();
  cells_.clear();
  prevResultView_ = nullptr;
  awardPoolView_ = nullptr;
  missView_ = nullptr;
  bettingView_ = nullptr;
  listView_ = nullptr;
}

// The argument is ignored and the current play is used, so buyTypeData_.buyType has to be switched
// before another play's selection can be reached. A selection that does not exist yet is created
// empty.
YRKLTSelectionMap& YRKLTDigitalTicketBaseViewController::getSelectResultDataWithBuyType(int) {
  return selectResultDic_[DSP::kResultKey + std::to_string(buyTypeData_.buyType)];
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTDigitalTicketBaseViewController::ballInfoArray() const {
  return YRKLTBallGames::layoutFor(digitalTicketsType_, buyTypeData_.buyType);
}

// Returns the cell of a row, building it on first use and refreshing it from the stored selection
// on every call. Gives null for a row outside the layout.
std::shared_ptr<YRKLTDigitalBallCell> YRKLTDigitalTicketBaseViewController::ballCell(int row) const {
  const auto& rows = ballInfoArray();
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  // The play is part of the id, so each play has its own cells: row 0 of play 16 is "cell016".
  const std::string id = fnd::format("cell%d%d", row, buyTypeData_.buyType);
  auto& cell = const_cast<YRKLTDigitalTicketBaseViewController*>(this)->cells_[id];
  auto* self = const_cast<YRKLTDigitalTicketBaseViewController*>(this);
  if (!cell) {
    const auto& info = rows[static_cast<size_t>(row)];
    // showsRowHint also decides the cell class, and heightForRowAtIndexPath tests it in the same
    // way, so height and cell match.
    if (showsRowHint()) {
      auto ticket = std::make_shared<YRKLTDigitalTicketCell>(id, info.balls(), info.perLine(), info.firstNumber,
                                                             info.leadingZero);
      ticket->setTitleStr(info.rowTitle, info.balls(), info.perLine());
      ticket->setColIndex(row);
      ticket->setDelegate(source_);
      cell = ticket;
    } else {
      cell = std::make_shared<YRKLTDigitalBallCell>(id, info, row);
      cell->setNumberDelegate(source_);
    }
  }
  auto& map = self->getSelectResultDataWithBuyType(buyTypeData_.buyType);
  auto& entry = map[std::to_string(row)];
  // Asking for a cell also enters its row in the selection, which is why a map with rows does not
  // prove that a ball was chosen.
  if (!entry) entry = std::make_shared<YRKLTDigitalTicketsCellData>();
  // A cached cell may hold old marks, for instance after a random pick replaced the selection, so
  // they are set again each time.
  cell->setSelectBitFlag(entry->selectFlag);
  const bool hint = row == 0 && showsRowHint();
  cell->setAlterStr(hint ? incompleteHint() : "");
  cell->showAlter(hint);
  const bool miss = missView_ && missView_->missSwitch->isOn();
  cell->setMissValueShowOrHidden(miss);
  // A row without counts gets an empty list, which clears what the cell was given earlier.
  if (miss) cell->setMissTitle(getRowMissArray(row).value_or(std::vector<int64_t>{}));
  return cell;
}

// Takes mask and count as the cell reports them, without checking one against the other. The total
// is not refreshed here; ballToggled calls countMoney afterwards.
void YRKLTDigitalTicketBaseViewController::setSelectResultWith(int row, int64_t mask, int count) {
  auto& map = getSelectResultDataWithBuyType(buyTypeData_.buyType);
  auto& entry = map[std::to_string(row)];
  if (!entry) entry = std::make_shared<YRKLTDigitalTicketsCellData>();
  entry->selectFlag = mask;
  entry->selectedNum = count;
}

// Empties the selection of the current play whatever the argument says. Cells keep their marks
// until the caller reloads the list.
void YRKLTDigitalTicketBaseViewController::clearSelectResultDataWithBuyType(int) {
  auto it = selectResultDic_.find(DSP::kResultKey + std::to_string(buyTypeData_.buyType));
  if (it != selectResultDic_.end()) it->second.clear();
  countMoney();
}

void YRKLTDigitalTicketBaseViewController::countMoney() {
  const auto& map = getSelectResultDataWithBuyType(buyTypeData_.buyType);
  // Rows not yet shown count as empty rows of the layout.
  YRKLTSelectionMap full = map;
  // The gaps are filled in a copy. Filling the stored map would make it look used, and
  // viewWillAppear tests it for being empty.
  for (size_t i = 0; i < ballInfoArray().size(); ++i)
    if (!full[std::to_string(i)]) full[std::to_string(i)] = std::make_shared<YRKLTDigitalTicketsCellData>();
  const auto count = countSelection(full);
  // The state steers jumpToIssue: 0 asks for random lines, 1 stops with the hint about what is
  // missing, and 2 passes on the chosen line.
  digitalSelectResult_ = count.state;
  lotteryTotal_ = count.notes;
  setIssueBtnTitle(count.state);
  // A note costs 2, so 3 notes show as 6. Limiting the count to half the maximum keeps the
  // doubling from overflowing; lotteryTotal_ keeps the full number.
  const auto notes = static_cast<int64_t>(std::min<uint64_t>(count.notes, INT64_MAX / 2));
  setLotteryStr(notes, notes * 2);
}

void YRKLTDigitalTicketBaseViewController::setLotteryStr(int64_t notes, int64_t money) {
  // The count is stored before the view test, so it stays right while no bar is loaded. It is held
  // within 0 and INT32_MAX to fit an int.
  buyTypeData_.selectCount = notes < 0 ? 0 : static_cast<int>(std::min<int64_t>(notes, INT32_MAX));
  if (!bettingView_) return;
  // A negative value blanks both labels instead of showing a number.
  if (notes < 0 || money < 0) {
    bettingView_->lotteryBettingLabel->setText("");
    bettingView_->lotteryBettingMoneyLabel->setText("");
    return;
  }
  bettingView_->lotteryBettingLabel->setText(fnd::format("已选%lld注", static_cast<long long>(notes)));
  bettingView_->lotteryBettingMoneyLabel->setText(fnd::format("共%lld元", static_cast<long long>(money)));
}

void YRKLTDigitalTicketBaseViewController::setIssueBtnTitle(int state) {
  if (!bettingView_) return;
  // In game 3 with state 0 the button offers five random lines, which is what jumpToIssue then
  // requests.
  const bool fiveRandom = state == 0 && digitalTicketsType_ == 3;
  bettingView_->setIssueBtnTitle(fiveRandom ? "机选5注" : "确定");
}

// Call it after the stored selection or the play has changed; rows and total are both rebuilt from
// there.
void YRKLTDigitalTicketBaseViewController::reloadAllData() {
  if (listView_) listView_->reloadData();
  countMoney();
}

void YRKLTDigitalTicketBaseViewController::randomAction() {
  if (YRKLTBallGames::isBankerPlay(buyTypeData_.buyType)) return;
  auto& map = getSelectResultDataWithBuyType(buyTypeData_.buyType);
  // Replaces the whole selection of the play, so balls chosen by hand are not mixed with the
  // random ones.
  map = randomPick();
  reloadAllData();
}

// Changes only the play and the index; titleMenuClick does the refresh that must follow.
void YRKLTDigitalTicketBaseViewController::playMenuChose(int index) {
  buyTypeData_.buyType = index == 1 ? YRKLTBallGames::bankerPlay(digitalTicketsType_)
                                    : YRKLTBallGames::normalPlay(digitalTicketsType_);
  buyTypeData_.curSelectIndex = index;
}

void YRKLTDigitalTicketBaseViewController::titleViewClick() {
  if (!hasPlayMenu()) return;
  const double w = ui::Screen::main().bounds().width();
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  // The menu takes 142/320 of the screen width and is centred: on a 320 wide screen it is 142 wide
  // at x 89. With the status bar visible it starts at y 64.
  auto menu = TitlePopMenuView::create({(w - w * 142 / 320) / 2, status + 44, w * 142 / 320, 112}, playMenuTitles());
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setTag(2199);
  const int play = buyTypeData_.buyType;
  // Plays 17 and 19 mark entry 1 directly; for others a negative index falls back to the first
  // entry.
  menu->setDefaultSelectIndex(static_cast<uint64_t>(play == 17 || play == 19 ? 1 : std::max(playMenuIndex(), 0)));
  menu->setDelegate(sharedAs<YRKLTDigitalTicketBaseViewController>());
  addTitlePopMenuToTouchView(menu);
}

void YRKLTDigitalTicketBaseViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  // The menu takes its touch layer away itself.
  titleMenuClick(index);
}

// The play goes first because every later step reads it. Selections are stored per play, so going
// back to a play shows the balls left there.
void YRKLTDigitalTicketBaseViewController::titleMenuClick(int index) {
  playMenuChose(index);
  buyTypeFunctionCount();
  updateTitle();
  getSelectResultDataWithBuyType(buyTypeData_.buyType);
  reloadAllData();
}

void YRKLTDigitalTicketBaseViewController::buyTypeFunctionCount() {
  // A FunctionCountIndex other than 0 wins over the table. Without it play 17 reports 4502, and a
  // play not listed reports nothing.
  int id = buyTypeData_.FunctionCountIndex;
  if (!id) switch (buyTypeData_.buyType) {
    case 16: id = 4501; break;
    case 17: id = 4502; break;
    case 18: id = 4504; break;
    case 19: id = 4505; break;
    default: break;
  }
  if (id) YRKCommonRequestModule::sharedInstance().addOperationItem(id);
}

bool YRKLTDigitalTicketBaseViewController::canBecomeFirstResponder() const {
  return !YRKLTBallGames::isBankerPlay(buyTypeData_.buyType);
}

// The test is repeated here because the play may have become a banker one while the page was
// already first responder.
void YRKLTDigitalTicketBaseViewController::motionEnded(int motion, const ui::Event*) {
  // Motion 1 is the shake.
  if (motion == 1 && !YRKLTBallGames::isBankerPlay(buyTypeData_.buyType)) randomAction();
}

void YRKLTDigitalTicketBaseViewController::creatSelectResultDataWithBuyIssueData(const YRKLTDigitalIssueData& line) {
  // Must come first: the getter below picks the map by this field and not by its argument.
  buyTypeData_.buyType = line.buyType;
  auto& map = getSelectResultDataWithBuyType(line.buyType);
  // Rows are merged in: those named by the line are replaced, the others keep what they hold.
  for (auto& [row, cell] : lineSelection(line.selectedNumStr)) map[row] = cell;
  updateTitle();
  reloadAllData();
}

void YRKLTDigitalTicketBaseViewController::lotteryBettingBuy() {
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  // The saved entry is filed under the game number, "2" for game 2. It is removed before the
  // selection is checked, so also when jumpToIssue stops at the hint.
  store.removeAttribute(std::to_string(digitalTicketsType_));
  store.saveConfigerData();
  jumpToIssue();
}

void YRKLTDigitalTicketBaseViewController::missViewRandomFiveGetBtnClick() {
  // State 0 makes setIssueViewConttolData ask for random lines whatever balls are chosen. The next
  // countMoney sets the state from the selection again.
  digitalSelectResult_ = 0;
  jumpToIssue();
}

void YRKLTDigitalTicketBaseViewController::jumpToIssue() {
  // The page under the modal selection page: the top page of the project's current navigation
  // controller (a presentation from a page of a tab goes up to the tab bar, so the presenting
  // page is not it); without a project shell, the navigation controller this page was presented
  // over, or the one of the tab it was presented from.
  auto underNav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // This page's own navigation controller is about to be dismissed, so it cannot be the one that
  // shows the confirmation page.
  if (underNav == navigationController()) underNav = nullptr;
  if (!underNav) {
    auto presenting = presentingViewController();
    if (auto nav = navigationController(); nav && nav->presentingViewController()) presenting = nav->presentingViewController();
    underNav = std::dynamic_pointer_cast<ui::NavigationController>(presenting);
    if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(presenting))
      underNav = std::dynamic_pointer_cast<ui::NavigationController>(tabs->selectedViewController());
    if (!underNav && presenting) underNav = presenting->navigationController();
  }
  auto under = underNav ? underNav->topViewController() : nullptr;
  if (digitalSelectResult_ == 1) {
    // An incomplete selection leaves the page open. Tag 1 differs from the 31 of the deadline
    // alert, so closing this one starts no request.
    showAlterWith(incompleteHint(), "确定", "", 1);
    return;
  }
  auto issue = std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(under);
  // Only a confirmation page of this game takes the selection: another game's page (under a page
  // a redirect opened) keeps its own lines, game and issue, and this game's page is pushed over it.
  if (issue && issue->lotterTypeId() != digitalTicketsType_) issue = nullptr;
  const bool existing = issue != nullptr;
  if (!issue) {
    issue = makeIssuePage();
    // Only a newly made page is given the award pool; an existing one keeps its own.
    issue->setAwardPool(scrollAward_);
  }
  // The page is filled before the dismissal, while the selection is still at hand.
  setIssueViewConttolData(*issue);
  // A strong reference keeps this page alive until the method ends, since dismissing it may
  // release the last other one.
  auto keep = std::static_pointer_cast<YRKLTDigitalTicketBaseViewController>(shared_from_this());
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(keep);
  host->dismissViewController(false);
  // An existing confirmation page is already on top and is simply uncovered; a new one has to be
  // pushed.
  if (!existing && underNav) underNav->pushViewController(issue, true);
}

void YRKLTDigitalTicketBaseViewController::setIssueViewConttolData(YRKTLDigitalTicketsIssueBaseVC& page) {
  page.setGameId(gameID_);
  page.setGameName(gameName_);
  page.setServiceType(serviceType_);
  page.setLotterTypeId(digitalTicketsType_);
  page.createInfoPage();
  // State 2 adds one row with the line, its note count and its play. State 0 adds random lines in
  // the play from randomLinesPlay.
  if (digitalSelectResult_ == 2) {
    page.creatIssueResultRowWith(selectionLine(), page.selectIndex(), lotteryTotal_, buyTypeData_.buyType);
  } else if (digitalSelectResult_ == 0) {
    page.creatFiveRandomSelected(page.selectIndex(), randomLinesPlay());
  }
}

void YRKLTDigitalTicketBaseViewController::cancleBtnClick() {
  auto presenting = navigationController() ? navigationController()->presentingViewController() : presentingViewController();
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(presenting);
  // The presenter may be a navigation controller, whose top page is then taken, or the page
  // itself.
  auto issue = std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(nav ? nav->topViewController() : presenting);
  // The page it was opened from takes its play and issue back; another game's page keeps its own.
  if (issue && issue->lotterTypeId() == digitalTicketsType_) {
    issue->setBuyType(buyTypeData_.buyType);
    // Before the first reply id and name are empty; passing them on would wipe the values the
    // confirmation page already has.
    if (!gameID_.empty()) issue->setGameId(gameID_);
    if (!gameName_.empty()) issue->setGameName(gameName_);
  }
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->dismissViewController(true);
}

// ---- issue information ----

void YRKLTDigitalTicketBaseViewController::requestHomeInfo() {
  ++homeRequests_;
  // The type is the game number times 1000 plus 100: game 2 asks for 2100 and game 204 for 204100.
  // Widening to 64 bits first keeps the product from overflowing an int.
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(serviceType_),
                         fnd::Value::dictionary({{"type", int64_t{digitalTicketsType_} * 1000 + 100}}));
}

void YRKLTDigitalTicketBaseViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto home = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
  // Lets through only replies of the expected class with option 100 and a service from 204 to 206;
  // others are ignored.
  if (!home || home->optType() != 100 || (home->service() < 204 || home->service() > 206)) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // Views are touched on the main queue only. The weak reference lets the page go while the reply
  // waits, and isViewUpdate_ is read when the block runs, not when the reply came in.
  fnd::DispatchQueue::mainQueue().async([weak, home] {
    auto page = std::static_pointer_cast<YRKLTDigitalTicketBaseViewController>(weak.lock());
    if (page && page->isViewUpdate_) page->doResponseHomeRequest(*home);
  });
}

void YRKLTDigitalTicketBaseViewController::doResponseHomeRequest(const YRKLTInterface204SubType1100& reply) {
  const std::string deadline = reply.model ? reply.model->combinationBuyDeadline : std::string();
  const auto from = DSP::seconds(reply.serverTime()), to = DSP::seconds(deadline);
  // The time left is taken from the server's clock, not the device's: 10:00:00 against a deadline
  // of 10:01:30 gives 90. If either text cannot be read it is 0 and no countdown runs.
  setTimeSpace(from && to ? static_cast<double>(*to - *from) : 0);
  scrollAward_ = reply.drawInfoDic["GlobalSurplus"].intValue();
  lastResult_ = reply.drawInfoDic["Result"].stringValue();
  lastDrawInfo_ = reply.drawInfoDic;
  // Without a model the earlier issue name and id stay in place.
  if (reply.model) {
    gameName_ = reply.model->gameName;
    gameID_ = reply.model->gameId;
  }
  // Has to run before the reload at the end, which makes the rows fetch their counts. A reply
  // without a list clears the old ones.
  parseMissDataWithArray(reply.missList ? *reply.missList : std::vector<std::shared_ptr<YRKLTNumericMissItem>>{});
  if (prevResultView_) {
    refreshPrevResult();
    if (timeSpace() > 0) {
      // Does nothing when a timer already runs; that timer simply goes on from the new value.
      startTimer();
    } else {
      stopTimer();
      setTimeSpace(0);
    }
    setBonusPoolUI();
    setAwardPoolAndTime();
  }
  if (listView_) listView_->reloadData();
}

void YRKLTDigitalTicketBaseViewController::parseMissDataWithArray(
    const std::vector<std::shared_ptr<YRKLTNumericMissItem>>& items) {
  // The rows of the digit games are alike: an item is cut in slices of one row's balls, and an
  // item that does not divide into whole rows is damaged and dropped (its rows show "--").
  missingTitleDic_.clear();
  const auto& rows = missingLayout();
  // The first row's size stands for all rows: with 10 balls a row, an item of 30 values fills rows
  // 0 to 2 and one of 25 is dropped.
  const size_t n = rows.empty() ? 0 : static_cast<size_t>(std::max(rows.front().balls(), 0));
  if (n == 0) return;
  for (const auto& item : items) {
    if (!item) continue;
    const auto& values = item->value.items();
    if (values.size() % n != 0) continue;
    for (size_t r = 0; r * n < values.size(); ++r) {
      std::vector<int64_t> slice;
      for (size_t k = 0; k < n; ++k) slice.push_back(values[r * n + k].intValue());
      // Key and row are joined, so row 2 of key 5 is "5/2"; getRowMissArray builds the same text
      // to find it.
      missingTitleDic_[std::to_string(item->key) + "/" + std::to_string(r)] = std::move(slice);
    }
  }
}

void YRKLTDoubleColorBallViewConTroller::parseMissDataWithArray(
    const std::vector<std::shared_ptr<YRKLTNumericMissItem>>& items) {
  // The ball games' areas differ in size: the rows of the normal layout take their balls in
  // turn, and a row the item is too short for gets no counts.
  auto& map = missingTitle();
  map.clear();
  const auto& rows = missingLayout();
  for (const auto& item : items) {
    if (!item) continue;
    const auto& values = item->value.items();
    size_t offset = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
      const size_t n = static_cast<size_t>(std::max(rows[j].balls(), 0));
      // With rows of 33 and 16 balls the slices start at 0 and 33, so both need 49 values; an item
      // of 40 fills only the first.
      if (offset + n <= values.size()) {
        std::vector<int64_t> slice;
        for (size_t k = 0; k < n; ++k) slice.push_back(values[offset + k].intValue());
        map[std::to_string(item->key) + "/" + std::to_string(j)] = std::move(slice);
      }
      // Moves on even when the row got nothing, so a later row cannot take values that belong to
      // an earlier one.
      offset += n;
    }
  }
}

std::optional<std::vector<int64_t>> YRKLTDigitalTicketBaseViewController::getRowMissArray(int row) const {
  if (missingTitleDic_.empty()) return std::nullopt;
  int mapped = row;
  // Counts are stored by normal rows. In a banker play rows 0 and 1 both read row 0, and rows 2
  // and 3 both read row 1.
  if (YRKLTBallGames::isBankerPlay(buyTypeData_.buyType)) mapped = row <= 1 ? 0 : row <= 3 ? 1 : row - 1;
  auto it = missingTitleDic_.find(std::to_string(buyTypeData_.missDataKey) + "/" + std::to_string(mapped));
  if (it == missingTitleDic_.end()) return std::nullopt;
  return it->second;
}

// Locks lock_ itself, as the setter does. std::mutex is not recursive, so neither may be called
// with lock_ already held.
double YRKLTDigitalTicketBaseViewController::timeSpace() const {
  std::lock_guard<std::mutex> hold(lock_);
  return timeSpace_;
}

void YRKLTDigitalTicketBaseViewController::setTimeSpace(double seconds) {
  std::lock_guard<std::mutex> hold(lock_);
  timeSpace_ = seconds;
}

std::string YRKLTDigitalTicketBaseViewController::getDeadLineTimeStr() const {
  const double left = timeSpace();
  if (left < 0) return "--小时--分--秒";
  const auto s = static_cast<long>(left);
  // Hours are not wrapped into days: 3725 seconds give 01时02分05秒 and 100000 give 27时46分40秒.
  return fnd::format("%02ld时%02ld分%02ld秒", s / 3600, (s / 60) % 60, s % 60);
}

void YRKLTDigitalTicketBaseViewController::refreshDeadlineLine() {
  if (!prevResultView_) return;
  // 11-select-5 names its issue by the issue of the day, the last two characters of the name.
  const std::string label =
      digitalTicketsType_ == 204
          ? fnd::format("%@期截止: ", gameName_.size() < 2 ? std::string("--") : gameName_.substr(gameName_.size() - 2))
          : fnd::format("距%@期投注截止: ", gameName_.empty() ? std::string("--") : gameName_);
  prevResultView_->setDeadlineText(label, getDeadLineTimeStr());
}

std::pair<std::string, std::string> YRKLTDigitalTicketBaseViewController::prevResultTexts() const {
  return {"上期开奖:", lastResult_.empty() ? "--" : shownResult(lastResult_)};
}

void YRKLTDigitalTicketBaseViewController::refreshPrevResult() {
  if (!prevResultView_) return;
  const auto [title, shown] = prevResultTexts();
  if (digitalTicketsType_ == 2 || digitalTicketsType_ == 4)
    prevResultView_->setLotteryPrevResultText(title, shown);
  else
    prevResultView_->setPrevResultText(title, shown);
}

void YRKLTDigitalTicketBaseViewController::setBonusPoolUI() {
  if (!prevResultView_) return;
  prevResultView_->prevResultLabel->setHidden(false);
  refreshPrevResult();
  // The right side of the line has room for one text: the pool with its thousands marked off, or
  // else the deadline.
  if (showsAwardPool())
    prevResultView_->setDeadlineText("奖池：", DSP::thousands(scrollAward_));
  else
    refreshDeadlineLine();
}

// Needs loaded views. doResponseHomeRequest tests prevResultView_ first, which is created and
// dropped together with awardPoolView_.
void YRKLTDigitalTicketBaseViewController::setAwardPoolAndTime() {
  // Only games 2 and 4 have the banner, and only from a pool of 100,000,000 upward.
  const bool banner = (digitalTicketsType_ == 2 || digitalTicketsType_ == 4) && scrollAward_ > 99'999'999;
  if (banner) awardPoolView_->setAwardPoolMoney(scrollAward_, static_cast<int64_t>(timeSpace()));
  layoutHeader(banner);
}

void YRKLTDigitalTicketBaseViewController::layoutHeader(bool banner) {
  if (!awardPoolView_) return;
  const double w = view()->bounds().width(), h = view()->bounds().height();
  awardPoolView_->setHidden(!banner);
  // The 25 high banner pushes everything below it down: the missing view from 21 to 46, the top of
  // the list from 56 to 81.
  missView_->setFrame({0, banner ? 46.0 : 21.0, w, 35});
  const double top = banner ? 81 : 56;
  listView_->setFrame({0, top, w, h - top - 49});
}

void YRKLTDigitalTicketBaseViewController::startTimer() {
  // At most one timer exists at a time; a second one would count two seconds off per second.
  if (timer_) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  timer_ = fnd::Timer::scheduledTimer(1, true, [weak](fnd::Timer&) {
    if (auto page = std::static_pointer_cast<YRKLTDigitalTicketBaseViewController>(weak.lock())) page->getCountDown();
  });
}

void YRKLTDigitalTicketBaseViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_ = nullptr;
}

// Runs once a second: takes a second off, then either ends the issue or redraws the line under the
// title.
void YRKLTDigitalTicketBaseViewController::getCountDown() {
  setTimeSpace(timeSpace() - 1);
  ++operationTime_;
  if (!prevResultView_) return;
  if (timeSpace() <= 0) {
    // Set to exactly 0 so that the last refresh shows 00时00分00秒 and not the placeholder for
    // negative time.
    setTimeSpace(0);
    stopTimer();
    onDeadline();
    refreshDeadlineLine();
    return;
  }
  if (timeSpace() < 15) stopHomeRequestTimer();
  if (!showsAwardPool()) {
    refreshDeadlineLine();
    return;
  }
  // Pool and deadline take turns on the same line. Ticks 0 and 1 show the pool, since 1 changes
  // nothing, and ticks 2 and 3 show the deadline.
  switch (operationTime_ % 4) {
    case 0: setBonusPoolUI(); break;
    case 2:
    case 3:
      refreshDeadlineLine();
      prevResultView_->getLotteryChangeDeadLineLayout();
      break;
    default: break;
  }
}

void YRKLTDigitalTicketBaseViewController::onDeadline() {
  // Without an issue name there is neither an alert nor the new request that follows it.
  if (gameName_.empty()) return;
  const long long issue = std::atoll(gameName_.c_str());
  // The next issue is taken as the number plus one: 2024015 announces 2024016. Tag 31 lets
  // alertButtonClicked recognise this alert.
  deadLineAlter_ = showAlterWith(fnd::format("%lld期投注已经结束，现在投注为%lld期", issue, issue + 1), "确定", "", 31);
  isAlterShow_ = true;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // Closes the alert by itself after ten seconds if the user has not, so the page still moves on
  // to the next issue.
  fnd::DispatchQueue::mainQueue().after(10, [weak] {
    auto page = std::static_pointer_cast<YRKLTDigitalTicketBaseViewController>(weak.lock());
    if (page && page->isAlterShow_) {
      if (page->deadLineAlter_) page->deadLineAlter_->dismissWithClickedButtonIndex(0, true);
      page->deadlineAlertDone();
    }
  });
}

void YRKLTDigitalTicketBaseViewController::deadlineAlertDone() {
  // The button and the delayed block can both lead here; the flag lets the first one through, so
  // the request is sent once.
  if (!isAlterShow_) return;
  isAlterShow_ = false;
  deadLineAlter_ = nullptr;
  requestAllInfo();
}

void YRKLTDigitalTicketBaseViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == 31 && index == 0) deadlineAlertDone();
}

// ---- the games ----

void YRKLTDoubleColorBallViewConTroller::initExtendedData() {
  // The base must run first because it creates source_; the identity then also fixes the starting
  // play.
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  setIdentity(2, "双色球", 1);
}

void YRKLTDoubleColorBallViewConTroller::viewWillAppear(bool animated) {
  // Done on the first showing only, so a play chosen later survives a return to the page.
  if (!appeared_) {
    appeared_ = true;
    // Loading made the rows of the play it was given; they are no choice of the user's yet.
    const auto& map = getSelectResultDataWithBuyType(buyTypeData().buyType);
    // Looks at the number of chosen balls, because rows built by ballCell are present even when
    // nothing was picked and the base's test for an empty map would miss that.
    const bool picked = std::any_of(map.begin(), map.end(), [](const auto& row) { return row.second && row.second->selectedNum > 0; });
    if (!picked && buyTypeData().buyType != startPlay()) {
      buyTypeData().buyType = startPlay();
      reloadAllData();
    }
  }
  YRKLTDigitalTicketBaseViewController::viewWillAppear(animated);
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTDoubleColorBallViewConTroller::makeIssuePage() const {
  return CMViewController::create<YRKLTDoubleColorBallIssueVC>();
}

void YRKLTSeVenHappyLotteryViewController::initExtendedData() {
  YRKLTDoubleColorBallViewConTroller::initExtendedData();
  // The parent has just set game 2; this later call replaces title, services and starting play
  // with those of game 3, so the order matters.
  setIdentity(3, "七乐彩", 9);
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTSeVenHappyLotteryViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTSevenHappyBetIssueVC>();
}

void YRKLTBigHappyBetViewController::initExtendedData() {
  YRKLTDoubleColorBallViewConTroller::initExtendedData();
  // Overrides the parent's identity in the same way, here with game 4.
  setIdentity(4, "大乐透", 2);
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTBigHappyBetViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTBigHappyBetlIssueVC>();
}

void YRKLTDigitalTicketBaseViewController::introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string&) {
  if (index == 0) jumpToJoinBuyWith(digitalTicketsType_);
  else if (index == 1) jumpToHistoryTrendWith(digitalTicketsType_, serviceType_);
  else jumpToPalyDescriptionWith(gameDescriptionType_);
}

}  // namespace yrk
