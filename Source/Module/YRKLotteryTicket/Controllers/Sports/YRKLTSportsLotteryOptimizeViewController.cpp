/*
 * Shows how a budget is spread over the combinations of the selected matches, and passes the
 * resulting plan on for payment or joint purchase. Games, pass modes and game type must be set
 * before the view loads, because loading builds the pass mode text and queues the first request.
 * `refreshData` sends the bets with the budget; the reply is turned into plan lines on the
 * delivering thread and applied on the main queue, where it replaces the lines, the bet count and
 * the budget. The cost shown is bets × multiple × 2, so `note_` and `times_` feed the label, the
 * checks and the order alike. Edits to the multiple count at once, while a new budget changes the
 * plan only through the balance button.
 */
#include "YRKLTSportsLotteryOptimizeViewController.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryOptimizeDetailCell.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTMultipleRules.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryOptimizeViewController_detail {

using YRKLTMultipleRules::kAtLeastOnce;
using YRKLTMultipleRules::kTooManyTimes;
using YRKLTMultipleRules::kTooMuch;
using YRKLTMultipleRules::leadingValue;
constexpr char kAtLeastTwoYuan[] = "预算金额至少为2元";
constexpr char kNoPlan[] = "暂无优化方案";
constexpr gfx::Color kGround = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kDark = gfx::Color::fromRGB(76, 76, 78);
constexpr double kHeaderHeight = 33;

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName(name);
}

// A number field on a white rounded ground (its own layer: a picture inside the field would lie
// over the text).
std::shared_ptr<ui::TextField> numberField(const gfx::Rect& frame, const std::string& text, gfx::Color color) {
  auto field = YRKLTUIUtil::createTextField(frame, text, gfx::Font::systemFont(14), color, gfx::Image());
  field->setBackgroundColor(gfx::Color::white());
  field->layer()->setCornerRadius(3);
  field->layer()->setBorderWidth(1);
  field->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  field->setTextAlignment(gfx::TextAlignment::Right);
  field->setKeyboardType(ui::KeyboardType::NumberPad);
  return field;
}

// The text the field would hold if the edit were let through. The range counts characters while
// the string holds bytes, so both ends are converted first: without that, a cut could fall inside
// a multi-byte character. Typing "3" at the end of "12" (range 2, length 0) gives "123".
std::string wouldBe(const ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  const std::string& text = field.text();
  const size_t from = fnd::text::utf8Offset(text, range.location);
  const size_t to = fnd::text::utf8Offset(text, range.location + range.length);
  return text.substr(0, from) + replacement + text.substr(std::min(to, text.size()));
}

}  // namespace YRKLTSportsLotteryOptimizeViewController_detail

namespace LTOV = YRKLTSportsLotteryOptimizeViewController_detail;
namespace KM = UIViewController_KeyboardManager;
using OptimizePage = YRKLTSportsLotteryOptimizeViewController;

// The keyboard manager is built in `loadUIData`, so a page whose view never loaded has none to
// take down.
OptimizePage::~YRKLTSportsLotteryOptimizeViewController() {
  if (isViewLoaded()) KM::destroyKeyboardManager(*this);
}

void OptimizePage::resignMultipleFields() {
  if (timesField_) timesField_->resignFirstResponder();
  if (budgetField_) budgetField_->resignFirstResponder();
}

// Null modes are skipped. Two modes named A and B give "过关方式: A, B".
std::string OptimizePage::passModesText(const std::vector<LotteryPassModePtr>& modes) {
  std::string out = "过关方式:";
  for (size_t i = 0; i < modes.size(); ++i) {
    if (!modes[i]) continue;
    out += " " + modes[i]->name();
    if (i + 1 < modes.size()) out += ",";
  }
  return out;
}

// Turns a reply into the rows of the plan and adds up their bets in `note`, which is reset first,
// so a reply without a list gives no lines and 0. It works only on its arguments, which lets the
// caller run it before going to the main queue.
std::vector<YRKLTOptimizeEntityPtr> OptimizePage::linesOfReply(const YRKLTInterface208SubType113& reply, int64_t gameTypeId,
                                                               int64_t& note) {
  std::vector<YRKLTOptimizeEntityPtr> lines;
  note = 0;
  if (!reply.list) return lines;
  for (const auto& item : *reply.list) {
    auto line = std::make_shared<YRKLTSportsLotteryOptimizeEntity>();
    line->passModeName = item->pass;
    // The names cross over here: the reply's `multiple` is the line's number of bets, and its
    // `quantity` is the line's multiple.
    line->note = item->multiple;
    line->multiple = item->quantity;
    char* end = nullptr;
    // `strtod` gives 0 for text that is not a number but also accepts "inf" and "nan", hence the
    // finite check below. The reply's bonus is for one bet, so it is scaled by the line's bets:
    // "5.25" with 12 bets becomes 63.
    const double bonus = item->bonus.empty() ? 0 : std::strtod(item->bonus.c_str(), &end);
    line->bonus = static_cast<float>((std::isfinite(bonus) ? bonus : 0) * static_cast<double>(line->note));
    line->initMatchesWithOptimizationMatchItems(item->matchs, gameTypeId);
    note += line->note;
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---------------------------------------------------------------- opening

void OptimizePage::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  times_ = 1;
  budgetAmount_ = 0;
  // Folded sections are kept as their numbers in text; the match list starts folded, the plan
  // open.
  collapseSections_ = {"0"};
}

void OptimizePage::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(LTOV::kGround);
  setTitle("优化投注");
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle("优化投注"));
  // The handlers hold the page weakly. The page owns the buttons through its view, so a strong
  // pointer in a handler would form a cycle and the page would never be destroyed.
  std::weak_ptr<OptimizePage> weak = sharedAs<OptimizePage>();
  // Makes a tap handler out of a member function without arguments; a tap that comes after the
  // page is gone does nothing.
  const auto act = [weak](void (OptimizePage::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget(act(&OptimizePage::back)));
  // The heights are stacked from the bottom: 50 for the bottom bar, 45 for the bet bar, 25 for the
  // agreement line, and the table takes the rest. With V = 600, y0 is 550, the bet bar starts at
  // 505 and the table ends at t = 480.
  const double S = root.bounds().width(), V = root.bounds().height();
  // The view starts below the navigation bar: the bottom bar is its last 50 points.
  const double y0 = V - 50, t = y0 - 70;

  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, S, t});
  tableView_->setBackgroundColor(LTOV::kGround);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setAllowsSelection(false);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<OptimizePage>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<OptimizePage>()));
  // The table alone takes up a change in height; the bars below it have a flexible top margin and
  // so stay at the bottom edge.
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(tableView_);

  // The agreement line.
  auto agreement = std::make_shared<ui::View>(gfx::Rect{0, t, S, 25});
  agreement->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  auto check = std::make_shared<ui::ImageView>(gfx::Rect{50, 4, 18, 18});
  check->setImage(LTOV::picture("check_select@2x.png"));
  agreement->addSubview(check);
  agreement->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {70, 3, 220, 20}, "我已同意《用户合买代购协议》其中条款", gfx::Color::fromRGB(141, 139, 140),
      gfx::Font::systemFont(12), gfx::TextAlignment::Left));
  YRKLTUIUtil::ButtonLook clear;
  clear.backColor = gfx::Color::clear();
  // A clear button with the label's own frame lies over it and makes the text open the agreement.
  // It must be added after the label to be on top.
  agreement->addSubview(YRKLTUIUtil::createButton({70, 3, 220, 20}, act(&OptimizePage::onBtnClick), clear));
  root.addSubview(agreement);

  // The bet bar: the multiple and the plan's cost.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, y0 - 45, S, 45});
  bar->setBackgroundColor(LTOV::kGround);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 0, S, 1}));
  bar->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({10, 13, 30, 20}, "投注", LTOV::kDark,
                                                                                 gfx::Font::systemFont(14),
                                                                                 gfx::TextAlignment::Left));
  timesField_ = LTOV::numberField({50, 10, 60, 25}, std::to_string(times_), gfx::Color::fromRGB(255, 1, 1));
  timesField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<OptimizePage>()));
  bar->addSubview(timesField_);
  bar->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({115, 13, 15, 20}, "倍", LTOV::kDark,
                                                                                 gfx::Font::systemFont(14),
                                                                                 gfx::TextAlignment::Left));
  actualCost_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {S - 210, 13, 200, 20}, "", LTOV::kDark, gfx::Font::systemFont(14), gfx::TextAlignment::Right);
  bar->addSubview(actualCost_);
  root.addSubview(bar);

  // The bottom bar.
  auto bottom = std::make_shared<ui::ImageView>(gfx::Rect{0, y0, S, 50});
  bottom->setImage(LTOV::picture("bottom_bg@2x.png"));
  // Image views ignore touches by default, and the buttons inside this one would then get none.
  bottom->setUserInteractionEnabled(true);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook together;
  together.title = "合买";
  together.font = gfx::Font::boldSystemFont(16);
  together.titleColor = LTOV::kDark;
  together.bgImage = LTOV::picture("buttonbg@2x.png");
  bottom->addSubview(YRKLTUIUtil::createButton({5, 7.5, 60, 35}, act(&OptimizePage::togetherBuy), together));
  bottom->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({70, 10, 1, 30}));
  bottom->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({S - 70, 10, 1, 30}));
  YRKLTUIUtil::ButtonLook pay;
  pay.title = "付款";
  pay.font = gfx::Font::boldSystemFont(16);
  pay.titleColor = gfx::Color::white();
  pay.bgImage = LTOV::picture("filterbtn_normal@2x.png");
  auto payButton = YRKLTUIUtil::createButton({S - 65, 7.5, 60, 35}, act(&OptimizePage::payment), pay);
  payButton->setBackgroundImage(LTOV::picture("filterbtn_selected@2x.png"), ui::ControlState::Highlighted);
  bottom->addSubview(payButton);
  root.addSubview(bottom);

  // The keyboard: a touch outside the fields closes it; the page lifts by the keyboard's
  // height when the field being typed would be under it (the budget field joins when its row
  // is made).
  KM::destroyKeyboardManager(*this);
  KM::buildKeyboardManager(*this, view());
  KM::setTouchOutsideDisappearKeyboard(*this, true);
  KM::setAutoAdjustKeyboardHeight(*this, false);
  KM::addTextFieldToManager(*this, timesField_);

  // The text has to be ready before the table asks for the settings row, since both that row's
  // height and its label come from it.
  passModesStr_ = passModesText(selectedPassModes_);
  collapseSections_ = {"0"};
  UIViewController_HUD::initHUD(*this);
  updateCost();
  // The first request goes on the next turn of the run loop, once the page is on screen.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->refreshData(fnd::Value());
  });
}

void OptimizePage::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // The toast center is shared by all pages, so a message left in it could stay up over the next
  // one.
  ui::ToastCenter::shared().clear();
  // Ending the edit runs the end-editing delegate methods, so a half-typed value is corrected and
  // taken over here too, unless `back` has already set `forceCloseKeyBoard_`.
  if (timesField_) timesField_->resignFirstResponder();
  if (budgetField_) budgetField_->resignFirstResponder();
  KM::setSelectedTextField(*this, nullptr);
}

void OptimizePage::receiveLowMemoryWarning() {
  YRKLTSportsConfirmationBaseViewController::receiveLowMemoryWarning();
  KM::destroyKeyboardManager(*this);
  UIViewController_HUD::destroyHUD(*this);
  // The settings cell and its budget field must be dropped together: `settingsCell` returns a kept
  // cell at once and makes the field only along with a new one.
  settings_.reset();
  budgetField_.reset();
  balanceBtn_.reset();
  actualCost_.reset();
  passModesStr_.clear();
}

// ---------------------------------------------------------------- request and reply

void OptimizePage::refreshData(const fnd::Value& userInfo) {
  YRKLotteryBaseViewController::refreshData(userInfo);
  // The wait shown here is ended either by the applied reply or by `vcMsgCenterProcess`, which
  // also covers answers that bring no plan.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  // Kept in a member because `sendOrder` later puts these same bets into the order, next to the
  // plan that was made from them.
  orgBets_ = YRKLTSportsLotteryUtil::orgBetsWithSelectedGames(selectedGames_, gameTypeId_);
  // The type is the game's number followed by 113: game 128 gives 128113. The amount is 0 on the
  // first request, as no budget has been entered yet; the reply's cost then becomes the budget.
  const fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(gameTypeId_) * 1000 + 113},
                                                  {"matchStr", fnd::json::write(orgBets_)},
                                                  {"ggfs", YRKLTSportsLotteryUtil::stringForPassModes(selectedPassModes_)},
                                                  {"amount", budgetAmount_}});
  ++requestsSent_;
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(208), data);
}

void OptimizePage::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  // Messages from other data sources are left alone, and they must not end the wait for this
  // page's reply either.
  if (message.stringFor(kMsgDataSource) != kDataSourceMarket) return;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (replies.isArray() && replies.count() > 0)
    matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
  // Whatever the answer held (a plan, a refusal, nothing readable, a lost request), the wait is
  // over; queued after the plan it may have brought.
  std::weak_ptr<OptimizePage> weak = sharedAs<OptimizePage>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*self, true);
  });
}

// Takes in a plan reply. It may run off the main thread, so it only prepares values here; page
// state and views are changed in the queued block.
void OptimizePage::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // The cast gives null for a reply of another type, which is then ignored.
  auto answer = std::dynamic_pointer_cast<YRKLTInterface208SubType113>(reply);
  if (!answer) return;
  std::weak_ptr<OptimizePage> weak = sharedAs<OptimizePage>();
  // Both an empty error and "0" mean success.
  const bool failed = !answer->error().empty() && answer->error() != "0";
  // The lines are made here, on the delivering thread, and handed over whole.
  auto note = std::make_shared<int64_t>(0);
  // Held by shared pointer so that the block, whose captures are const, can still move the lines
  // out instead of copying them.
  auto lines = std::make_shared<std::vector<YRKLTOptimizeEntityPtr>>();
  if (!failed) *lines = linesOfReply(*answer, gameTypeId_, *note);
  const int64_t cost = LTOV::leadingValue(answer->cost);
  fnd::DispatchQueue::mainQueue().async([weak, failed, note, lines, cost] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
    // Counted for refused plans as well, so it tells that an answer was handled, not that a plan
    // arrived.
    ++self->repliesApplied_;
    if (failed) return;  // the page stays as it was
    // Count, lines and budget change in one turn of the main queue, so the table and the cost
    // label do not mix two plans. The budget becomes what the plan really costs: 28 bets with a
    // cost of "56" put 56 in the budget field.
    self->note_ = *note;
    self->detailItems_ = std::move(*lines);
    self->budgetAmount_ = cost;
    if (self->tableView_) self->tableView_->reloadData();
    self->updateCost();
  });
}

// Writes the current budget and cost into whichever of the two views exist; the budget field is
// missing until the settings row has been made. A bet costs 2 yuan, so 28 bets at multiple 3 show
// 168.
void OptimizePage::updateCost() {
  if (budgetField_) budgetField_->setText(std::to_string(budgetAmount_));
  if (actualCost_) actualCost_->setText(fnd::format("方案实际金额: %lld", static_cast<long long>(note_ * times_ * 2)));
}

// ---------------------------------------------------------------- table

int64_t OptimizePage::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // Section 0 lists the matches, section 1 is the settings row, which cannot be folded, and
  // section 2 is the plan under a title row: 4 lines make 5 rows.
  switch (section) {
    case 0: return isCollapsed(0) ? 0 : static_cast<int64_t>(selectedGames_.size());
    case 1: return 1;
    case 2: return isCollapsed(2) ? 0 : 1 + static_cast<int64_t>(detailItems_.size());
    default: return 0;
  }
}

// Measures the pass mode text at the width of its label in `settingsCell`, 10 less than the table.
// The cell and the row height both use this result, which keeps them in step. Before there is a
// table, 320 stands in for the width.
double OptimizePage::settingsTextHeight() const {
  const double S = tableView_ ? tableView_->bounds().width() : 320;
  return gfx::measureText(passModesStr_, gfx::Font::systemFont(14), {S - 10, 0}).height;
}

ui::TableViewCellPtr OptimizePage::settingsCell(ui::TableView& table) {
  // There is a single settings cell, kept outside the reuse queue. Reloading the table therefore
  // returns the same budget field, with its text and focus, and registers it with the keyboard
  // manager only once.
  if (settings_) return settings_;
  const double S = table.bounds().width();
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "OptimizeTransferBottomCell");
  cell->setBackgroundColor(LTOV::kGround);
  cell->contentView()->setBackgroundColor(LTOV::kGround);
  const double textHeight = settingsTextHeight();
  // Up to 45 points of text the label is 45 high and the container 80. Beyond that both grow: a
  // text of 60 gives h = 70 and a container of 80 + 25 = 105, the same as the row height from
  // `heightForRowAtIndexPath`. The two formulas have to be changed together.
  const double h = textHeight > 45 ? std::ceil(textHeight) + 10 : 45;
  auto container = std::make_shared<ui::View>(gfx::Rect{5, 0, 310, 80 + (textHeight > 45 ? std::ceil(h - 45) : 0)});
  auto modes = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({0, 5, S - 10, h}, passModesStr_, LTOV::kDark,
                                                                              gfx::Font::systemFont(14),
                                                                              gfx::TextAlignment::Left);
  modes->setNumberOfLines(0);
  container->addSubview(modes);
  // The budget line sits right below the label. Its tallest part, the button, is 25 high and ends
  // at 75 of 80 for short text, or at 100 of 105 in the example above.
  const double y = 5 + h;
  container->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {0, y, 60, 20}, "预算金额", LTOV::kDark, gfx::Font::systemFont(14), gfx::TextAlignment::Left));
  budgetField_ = LTOV::numberField({65, y, 70, 20}, std::to_string(budgetAmount_), gfx::Color::fromRGB(62, 62, 62));
  budgetField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<OptimizePage>()));
  container->addSubview(budgetField_);
  // The field joins the manager here because it does not exist yet when `loadUIData` builds it.
  KM::addTextFieldToManager(*this, budgetField_);
  std::weak_ptr<OptimizePage> weak = sharedAs<OptimizePage>();
  YRKLTUIUtil::ButtonLook look;
  look.title = "平衡投注";
  look.font = gfx::Font::systemFont(13);
  look.titleColor = LTOV::kDark;
  look.bgImage = LTOV::picture("buttonbg@2x.png");
  balanceBtn_ = YRKLTUIUtil::createButton({245, y, 65, 25}, [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->balance();
  }, look);
  container->addSubview(balanceBtn_);
  cell->contentView()->addSubview(container);
  settings_ = cell;
  return cell;
}

ui::TableViewCellPtr OptimizePage::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const double S = table.bounds().width();
  if (ip.section == 0) {
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(
        table.dequeueReusableCellWithIdentifier("OptimizeTransferCell"));
    if (!cell) {
      cell = std::make_shared<YRKLTSportsLotteryTransferCell>(ui::TableViewCellStyle::Default, "OptimizeTransferCell",
                                                              nullptr);
      // Colour and game type are set only when a cell is made: reused cells come from this page's
      // table, whose game does not change from row to row. The entity differs for each row and is
      // set every time.
      cell->setBackgroundColor(LTOV::kGround);
      cell->setGameTypeId(gameTypeId_);
    }
    if (ip.row >= 0 && static_cast<size_t>(ip.row) < selectedGames_.size())
      cell->setEntity(selectedGames_[static_cast<size_t>(ip.row)]);
    return cell;
  }
  if (ip.section == 1) return settingsCell(table);
  if (ip.row == 0) return YRKLTSportsLotteryOptimizeDetailCell::titleRow(table, S, 25);
  // The title takes row 0, so row n shows line n - 1. A row past the end gets a null line rather
  // than a read outside the vector.
  const size_t line = static_cast<size_t>(ip.row - 1);
  return YRKLTSportsLotteryOptimizeDetailCell::lineRow(table, LTOV::kGround, line < detailItems_.size() ? detailItems_[line] : nullptr);
}

std::optional<double> OptimizePage::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section == 0) {
    // A row without a match gets a plain height, so the index below is never out of range.
    if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedGames_.size()) return 38;
    return YRKLTSportsLotteryTransferCell::heightForTransferCellWithCathectic(
        *selectedGames_[static_cast<size_t>(ip.row)]->cathectic);
  }
  if (ip.section == 1) {
    const double textHeight = settingsTextHeight();
    // Must match the container in `settingsCell`: a text of 60 gives 15 + 90 = 105, and one of 45
    // or less gives 80.
    return textHeight > 45 ? std::ceil(textHeight - 45) + 90 : 80;
  }
  if (ip.row == 0) return 25;
  const size_t line = static_cast<size_t>(ip.row - 1);
  if (line >= detailItems_.size()) return 40;
  return YRKLTSportsLotteryOptimizeDetailCell::heightForOptimizeDetailCell(*detailItems_[line]);
}

std::optional<double> OptimizePage::heightForHeaderInSection(ui::TableView&, int64_t section) {
  // The settings section has neither height nor view for a header; `viewForHeaderInSection`
  // returns null for the same section.
  return section == 1 ? 0 : LTOV::kHeaderHeight;
}

ui::ViewPtr OptimizePage::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (section == 1) return nullptr;
  // A new header is made on each call and takes its folded state from `collapseSections_`, so that
  // set is the one place where the state is kept.
  auto header = std::make_shared<YRKLTSportsLotteryHeaderView>(gfx::Rect{0, 0, table.bounds().width(), LTOV::kHeaderHeight});
  header->setImage(LTOV::picture("cellheaderbg@2x.png"));
  header->setLeftText(section == 0 ? "选单内容" : "方案详情");
  header->setTextColor(LTOV::kDark);
  header->setIndicatorImage(LTOV::picture("expand@2x.png"));
  header->setSection(section);
  header->setCollapse(isCollapsed(section));
  header->setDelegate(sharedAs<OptimizePage>());
  return header;
}

// Called by a header with the state it should go to. The set is updated before the section is
// reloaded, because the reload asks `numberOfRowsInSection`, which reads it.
void OptimizePage::headerViewSectionCollapse(YRKLTSportsLotteryHeaderView&, int64_t section, bool collapse) {
  if (collapse)
    collapseSections_.insert(std::to_string(section));
  else
    collapseSections_.erase(std::to_string(section));
  if (tableView_) tableView_->reloadSections({section});
}

// ---------------------------------------------------------------- text fields

bool OptimizePage::validateTimesInput(ui::TextField* field, const std::string& text, bool needReset) {
  // The judgement needs the plan's bet count as well as the text, since a multiple within its own
  // limit can still make the order exceed the largest amount.
  const TypedMultiple typed = judgeMultiple(text, note_);
  toastRefusal(typed.verdict);
  // The largest multiple is put in only when its order fits the amount, so the field never
  // shows a multiple the page would refuse.
  if (typed.verdict == MultipleVerdict::TooManyTimes && needReset && field && typed.largestFits)
    field->setText(std::to_string(kMaxTimes));
  return typed.verdict == MultipleVerdict::Taken;
}

bool OptimizePage::validateBudgetAmountInput(ui::TextField* field, const std::string& text, bool needReset) {
  // The limit itself is allowed; only amounts above it are refused. With `needReset` the field is
  // set to the limit, and the false returned keeps the refused keystroke from being added to it.
  if (LTOV::leadingValue(text) >= kMaxAmount + 1) {
    toast(LTOV::kTooMuch, 3);
    if (needReset && field) field->setText(std::to_string(kMaxAmount));
    return false;
  }
  return true;
}

bool OptimizePage::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                                           const std::string& replacement) {
  // The field still holds the old text at this point, so the checks run on the text as it would
  // become.
  const std::string text = LTOV::wouldBe(field, range, replacement);
  if (&field == timesField_.get()) {
    // A refusal can leave the largest multiple in the field, put there by the check. `times_` then
    // has to follow the field, while false is still returned so that the typed character does not
    // land behind it. Any other refusal leaves field, multiple and cost as they were.
    const bool taken = validateTimesInput(&field, text, true);
    // The cost follows the multiple as it is typed, or as the largest multiple is put in.
    if (taken)
      times_ = LTOV::leadingValue(text);
    else if (field.text() == std::to_string(kMaxTimes))
      times_ = kMaxTimes;
    else
      return false;
    // Only the label is written: `updateCost` would also put `budgetAmount_` back into the budget
    // field.
    if (actualCost_)
      actualCost_->setText(fnd::format("方案实际金额: %lld", static_cast<long long>(note_ * times_ * 2)));
    return taken;
  }
  // The amount is only checked while it is typed; `budgetAmount_` takes it when the edit ends.
  if (&field == budgetField_.get()) return validateBudgetAmountInput(&field, text, true);
  return true;
}

// Never keeps an edit open: a value too small is replaced and the edit ends. It runs before
// `textFieldDidEndEditing`, which therefore reads the corrected text. An entry of "0" becomes
// multiple 1, and a budget of "1" becomes 2, the price of one bet.
bool OptimizePage::textFieldShouldEndEditing(ui::TextField& field) {
  if (forceCloseKeyBoard_) return true;
  if (&field == timesField_.get() && LTOV::leadingValue(field.text()) <= 0) {
    toast(LTOV::kAtLeastOnce, 3);
    field.setText("1");
  } else if (&field == budgetField_.get() && LTOV::leadingValue(field.text()) <= 1) {
    toast(LTOV::kAtLeastTwoYuan, 3);
    field.setText("2");
  }
  return true;
}

void OptimizePage::textFieldDidEndEditing(ui::TextField& field) {
  // When the page is being left, the typed value is dropped.
  if (forceCloseKeyBoard_) return;
  if (&field == timesField_.get()) {
    times_ = LTOV::leadingValue(field.text());
    updateCost();
    return;
  }
  if (&field != budgetField_.get()) return;
  const int64_t value = LTOV::leadingValue(field.text());
  // An unchanged budget still fits the plan, so the button is left as it is.
  if (value == budgetAmount_) return;
  budgetAmount_ = value;
  // The rebalance button glows: the plan no longer matches the budget.
  if (auto button = balanceBtn_) {
    button->setHighlighted(true);
    // The blocks hold the button themselves, so it lasts until the animation has finished even if
    // the page lets go of it.
    ui::View::animate(0.3, [button] { button->setAlpha(0.6); }, [button](bool) {
      button->setAlpha(1);
      button->setHighlighted(false);
    });
  }
}

// ---------------------------------------------------------------- actions

void OptimizePage::balance() {
  // What the field shows is the budget asked for: an edit still open ends first.
  if (budgetField_ && budgetField_->isFirstResponder()) budgetField_->resignFirstResponder();
  // Ending the edit has copied the field into `budgetAmount_`, which is what the request sends. An
  // amount over the limit stops here, and without a reset the field keeps what was typed.
  if (budgetField_ && !validateBudgetAmountInput(budgetField_.get(), budgetField_->text(), false)) return;
  refreshData(fnd::Value());
}

bool OptimizePage::validate() {
  std::string why;
  // The first rule broken gives the message. The multiple is tested again although typing was
  // checked, because a later plan may hold more bets: a multiple that fitted the amount with the
  // old count need not fit with the new one.
  if (times_ <= 0)
    why = LTOV::kAtLeastOnce;
  else if (times_ >= kMaxTimes + 1)
    why = LTOV::kTooManyTimes;
  else if (times_ * note_ * 2 >= kMaxAmount + 1)
    why = LTOV::kTooMuch;
  else if (detailItems_.empty() || note_ <= 0)
    why = LTOV::kNoPlan;
  if (why.empty()) return true;
  toast(why, 3);
  return false;
}

// Both ways of buying go through here, 0 for paying alone and 1 for a joint purchase; nothing is
// recorded or opened unless `validate` passes.
void OptimizePage::sendOrder(int64_t buyType) {
  if (!validate()) return;
  if (timesField_) timesField_->resignFirstResponder();
  if (budgetField_) budgetField_->resignFirstResponder();
  YRKCommonRequestModule::sharedInstance().addOperationItem(buyType == 1 ? 4541 : 4614);
  // The order carries the bets of the last request and the lines of the last plan applied. A
  // budget changed since then has no effect on it until a new plan comes. `validate` has made sure
  // that count and multiple are positive before they are cast to unsigned.
  auto order = YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId(
      gameTypeId_, std::nullopt, std::nullopt, selectedGames_, orgBets_, detailItems_, selectedPassModes_,
      static_cast<uint32_t>(note_), static_cast<uint32_t>(times_));
  jumpToNextPayController(order, 200, buyType, sharedAs<ui::ViewController>());
}

void OptimizePage::payment() { sendOrder(0); }
void OptimizePage::togetherBuy() { sendOrder(1); }

void OptimizePage::onBtnClick() {
  // Closes the keyboard before the agreement page is pushed, taking over an open edit on the way.
  if (timesField_) timesField_->resignFirstResponder();
  if (budgetField_) budgetField_->resignFirstResponder();
  // The joint-purchase agreement, a page of the plans module found by name.
  auto nav = navigationController();
  // Without a page of that name, or outside a navigation controller, the tap does nothing more.
  if (auto agreement = YRKLTRedirectHandler::makePage("YRKLTHMProtocolViewController"); agreement && nav)
    nav->pushViewController(agreement, true);
}

void OptimizePage::back() {
  // Must be set before the fields resign: otherwise ending the edit would correct the text, show a
  // toast or animate the balance button on a page that is going away.
  forceCloseKeyBoard_ = true;
  resignMultipleFields();
  if (navigationController()) navigationController()->popViewController(true);
}

// ---------------------------------------------------------------- installing

void YRKLTSportsOptimizePages::install() {
  // The transfer page gets a maker function and so can open this page without knowing its class.
  // This has to run before that page wants to open it.
  YRKLTSportsLotteryTransferViewController::setOptimizePageMaker(
      [](const std::vector<YRKLTSportsEntityPtr>& games, const std::vector<LotteryPassModePtr>& modes,
         int64_t gameTypeId) -> ui::ViewControllerPtr {
        auto page = CMViewController::create<YRKLTSportsLotteryOptimizeViewController>();
        // The inputs are set before the page is handed out, so they are in place when its view
        // loads and the first request is queued.
        page->setSelectedGames(games);
        page->setSelectedPassModes(modes);
        page->setGameTypeId(static_cast<int32_t>(gameTypeId));
        return page;
      });
}

}  // namespace yrk
