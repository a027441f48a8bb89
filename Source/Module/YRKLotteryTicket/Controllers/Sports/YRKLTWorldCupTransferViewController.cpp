/*
 * Builds the page that confirms a list of picked teams and keeps the rows, the multiple in the
 * text field and the two figure lines at the bottom in step. The state is selectedTeams_ and
 * times_: calculateBonus() derives the bonus range for a multiple of one from the teams, and
 * updateInfo() scales it by times_ and writes both lines. A change of teams therefore needs both
 * calls in that order, a change of the multiple only the second. The teams belong in place before
 * loadUIData() runs, because setSelectedTeams() refreshes nothing. Leaving reports to the
 * delegate, and paying hands on what orderData() builds.
 */
#include "YRKLTWorldCupTransferViewController.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTMultipleRules.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTWorldCupTransferViewController_detail {

// Used both to ask the table for a spare cell and to make a new one; the two must match or no row
// is ever reused.
constexpr char kCellIdentifier[] = "WorldCupTransferCell";
using YRKLTMultipleRules::kAtLeastOnce;
using YRKLTMultipleRules::leadingValue;
// Looked up by name at run time in onBtnClick(), so the page needs no include here.
constexpr char kAgreementPage[] = "YRKLTHMProtocolViewController";
constexpr gfx::Color kGrey = gfx::Color::fromRGB(107, 107, 107);

// True for an empty text as well, which is what lets a deletion (an empty replacement) through.
bool digitsOnly(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the leading number and ignores what follows; a text that starts with no number gives 0,
// which then becomes the lowest bonus.
float spOf(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace YRKLTWorldCupTransferViewController_detail

namespace LTWC = YRKLTWorldCupTransferViewController_detail;
namespace KM = UIViewController_KeyboardManager;

// ---------------------------------------------------------------- the row

YRKLTWorldCupTransferCell::YRKLTWorldCupTransferCell(const std::string& reuseIdentifier, double width)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  teamNameLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({25, 0, 85, kHeight}, "", gfx::Color::black(),
                                                              gfx::Font::systemFont(18));
  teamSpLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({110, 0, 180, kHeight}, "", gfx::Color::black(),
                                                            gfx::Font::systemFont(18));
  contentView()->addSubview(teamNameLabel_);
  contentView()->addSubview(teamSpLabel_);
  // The width passed in is the page's, while the table is 8 narrower. On a 320 wide page the line
  // runs from 4 to 308 in a 312 wide table, leaving 4 on either side.
  contentView()->layer()->addSublayer(
      YRKLTUIUtil::colorLayerForSeparatorWithFrame({4, kHeight - 1, width - 16, 1}, gfx::Color::fromRGB(223, 214, 202)));
}

// ---------------------------------------------------------------- life

void YRKLTWorldCupTransferViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  times_ = 1;
}

YRKLTWorldCupTransferViewController::~YRKLTWorldCupTransferViewController() {
  // The manager is built in loadUIData(), so a page whose view never loaded has none to take down.
  if (isViewLoaded()) KM::destroyKeyboardManager(*this);
}

void YRKLTWorldCupTransferViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  setTitle("冠军竞猜");
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(255, 233, 200));
  std::weak_ptr<YRKLTWorldCupTransferViewController> weak = sharedAs<YRKLTWorldCupTransferViewController>();
  // The buttons live in the view this controller owns, so a strong pointer in their callbacks
  // would form a cycle and keep the page alive. With the weak one, a tap after the page is gone
  // does nothing.
  const auto act = [weak](void (YRKLTWorldCupTransferViewController::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavBackButtonWithTarget(act(&YRKLTWorldCupTransferViewController::closeSportsLottery)));
  // The page's view lies under the navigation bar: o is the bottom bar's top.
  const double W = root.bounds().width(), o = root.bounds().height() - 50, t = o - 45, u = t - 25, v = u - 55;
  const gfx::Color frameColour = gfx::Color::fromRGB(223, 214, 202);

  YRKLTUIUtil::ButtonLook more;
  more.title = "继续选择球队";
  more.font = gfx::Font::systemFont(16);
  more.titleColor = LTWC::kGrey;
  more.backColor = gfx::Color::fromRGB(255, 248, 236);
  auto moreButton = YRKLTUIUtil::createButton({4, 4, W - 8, 40}, act(&YRKLTWorldCupTransferViewController::continueSelectGame), more);
  moreButton->layer()->setBorderWidth(1);
  moreButton->layer()->setBorderColor(frameColour);
  moreButton->layer()->setCornerRadius(4);
  moreButton->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  root.addSubview(moreButton);

  // A ground with the same frame as the table carries the white fill and the rounded border, so
  // these stay still while the rows scroll over it. The table must stay clear, and both need the
  // same resizing mask to remain aligned.
  auto listGround = std::make_shared<ui::ImageView>(gfx::Rect{4, 48, W - 8, v});
  listGround->setBackgroundColor(gfx::Color::white());
  listGround->layer()->setBorderWidth(1);
  listGround->layer()->setBorderColor(frameColour);
  listGround->layer()->setCornerRadius(4);
  listGround->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(listGround);
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{4, 48, W - 8, v});
  tableView_->setBackgroundColor(gfx::Color::clear());
  // The cells draw their own line, so the table's would double it.
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTWorldCupTransferViewController>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTWorldCupTransferViewController>()));
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(tableView_);

  // The agreement, always ticked.
  auto tick = std::make_shared<ui::ImageView>(gfx::Rect{50, u, 18, 18});
  tick->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_check.png", YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting")));
  auto agreement = YRKLTUIUtil::createLeftAlignLabelWithFrame({70, u, 220, 20}, "我已同意《用户合买代购协议》其中条款",
                                                              gfx::Color::fromRGB(119, 119, 119), gfx::Font::systemFont(11));
  YRKLTUIUtil::ButtonLook clear;
  clear.backColor = gfx::Color::clear();
  // A clear button with the label's frame takes the taps for it; it comes last in the loop below
  // so that it lies on top.
  auto agreementButton = YRKLTUIUtil::createButton({70, u, 220, 20}, act(&YRKLTWorldCupTransferViewController::onBtnClick), clear);
  // Inside this loop v is a view and hides the list height v above.
  for (const ui::ViewPtr& v : {ui::ViewPtr(tick), ui::ViewPtr(agreement), ui::ViewPtr(agreementButton)}) {
    // With a flexible top margin the row keeps its distance from the bottom edge while the list
    // takes up the change in height.
    v->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    root.addSubview(v);
  }

  // The multiple.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, t, W, 45});
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 0, W, 1}));
  bar->addSubview(YRKLTUIUtil::createLabelWithFrame({110, 13, 20, 20}, "投", LTWC::kGrey, gfx::Font::systemFont(15)));
  textField_ = YRKLTUIUtil::createTextField({130, 10, 60, 25}, std::to_string(times_), gfx::Font::systemFont(15),
                                            gfx::Color::fromRGB(251, 2, 0), gfx::Image());
  textField_->setBackgroundColor(gfx::Color::white());
  textField_->layer()->setBorderWidth(1);
  textField_->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  textField_->layer()->setCornerRadius(3);
  textField_->setTextAlignment(gfx::TextAlignment::Right);
  textField_->setKeyboardType(ui::KeyboardType::NumberPad);
  textField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKLTWorldCupTransferViewController>()));
  bar->addSubview(textField_);
  bar->addSubview(YRKLTUIUtil::createLabelWithFrame({195, 13, 15, 20}, "倍", LTWC::kGrey, gfx::Font::systemFont(15)));
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(bar);

  // The bottom bar: cost, bonus range, "付款".
  auto bottom = std::make_shared<ui::ImageView>(gfx::Rect{0, o, W, 50});
  bottom->setBackgroundColor(gfx::Color::fromRGB(255, 246, 228));
  bottom->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 0, W, 1}));
  // In UIKit an image view ignores touches by default, and its subviews then get none; without
  // this the pay button would be dead.
  bottom->setUserInteractionEnabled(true);
  bottomView_ = bottom;
  costLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 5, W - 140, 20}, "", 14, gfx::Color::fromRGB(118, 84, 43));
  costLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  bonusLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 25, W - 140, 20}, "", 12, gfx::Color::fromRGB(166, 122, 59));
  bonusLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  bottom->layer()->addSublayer(costLayer_);
  bottom->layer()->addSublayer(bonusLayer_);
  bottom->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({W - 70, 10, 1, 30}));
  YRKLTUIUtil::ButtonLook pay;
  pay.title = "付款";
  pay.font = gfx::Font::boldSystemFont(16);
  pay.titleColor = gfx::Color::white();
  pay.backColor = gfx::Color::fromRGB(226, 8, 7);
  auto payButton = YRKLTUIUtil::createButton({W - 65, 7.5, 60, 35}, act(&YRKLTWorldCupTransferViewController::payment), pay);
  payButton->layer()->setCornerRadius(4);
  bottom->addSubview(payButton);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(bottom);

  // The keyboard: a tap outside the field closes it; the page does not lift.
  KM::destroyKeyboardManager(*this);
  KM::buildKeyboardManager(*this, view());
  KM::setTouchOutsideDisappearKeyboard(*this, true);
  KM::setAutoAdjustKeyboardHeight(*this, false);
  KM::setShouldChangeFrameWhenShowKeyboard(*this, false);
  KM::addTextFieldToManager(*this, textField_);

  // The range must exist before updateInfo() prints it.
  calculateBonus();
  updateInfo();
}

void YRKLTWorldCupTransferViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // The toast centre is shared by the program, so a message left there could outlast this page.
  ui::ToastCenter::shared().clear();
}

void YRKLTWorldCupTransferViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  KM::destroyKeyboardManager(*this);
}

// ---------------------------------------------------------------- figures

void YRKLTWorldCupTransferViewController::calculateBonus() {
  // front() below is undefined on an empty list; without teams the range reads 0.00~0.00.
  if (selectedTeams_.empty()) {
    minBonus_ = maxBonus_ = 0;
    return;
  }
  float least = LTWC::spOf(selectedTeams_.front()->sp), most = least;
  for (const auto& team : selectedTeams_) {
    const float sp = LTWC::spOf(team->sp);
    least = std::min(least, sp);
    most = std::max(most, sp);
  }
  // Kept for a multiple of one, at 2 yuan a note. SPs "3.50" and "12.00" give 7 and 24; at a
  // multiple of 10 updateInfo() shows 70.00~240.00.
  minBonus_ = 2 * least;
  maxBonus_ = 2 * most;
}

void YRKLTWorldCupTransferViewController::updateInfo() {
  const int64_t n = static_cast<int64_t>(selectedTeams_.size());
  // The layers are null until loadUIData() has run, while deleteRow() may be called earlier. Three
  // teams at a multiple of 5 cost 3 × 5 × 2 = 30; the product is formed in 64 bits and narrowed
  // only for printing.
  if (costLayer_)
    costLayer_->setString(fnd::format("%d注 %d倍 共%d元", static_cast<int>(n), static_cast<int>(times_),
                                      static_cast<int>(n * times_ * 2)));
  const float times = static_cast<float>(times_);
  if (bonusLayer_)
    bonusLayer_->setString(fnd::format("奖金范围:%.2f~%.2f", static_cast<double>(minBonus_ * times),
                                       static_cast<double>(maxBonus_ * times)));
}

// ---------------------------------------------------------------- rows

int64_t YRKLTWorldCupTransferViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Must agree with the list at any moment the table asks, above all during a row deletion.
  return static_cast<int64_t>(selectedTeams_.size());
}

ui::TableViewCellPtr YRKLTWorldCupTransferViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                const ui::IndexPath& ip) {
  // The cast gives null both when there is no spare cell and when the spare one has another type;
  // either way a new cell is made.
  auto cell = std::dynamic_pointer_cast<YRKLTWorldCupTransferCell>(table.dequeueReusableCellWithIdentifier(LTWC::kCellIdentifier));
  if (!cell) cell = std::make_shared<YRKLTWorldCupTransferCell>(LTWC::kCellIdentifier, view()->bounds().width());
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < selectedTeams_.size()) {
    const auto& team = selectedTeams_[static_cast<size_t>(ip.row)];
    cell->teamNameLabel()->setText(team->teamName);
    cell->teamSpLabel()->setText(fnd::format("（%@）", team->sp));
  }
  return cell;
}

void YRKLTWorldCupTransferViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                             const ui::IndexPath& ip) {
  // A negative row is stopped before the cast, which would turn it into a huge index; deleteRow()
  // checks the upper end.
  if (style == ui::TableViewCellEditingStyle::Delete && ip.row >= 0) deleteRow(static_cast<size_t>(ip.row));
}

void YRKLTWorldCupTransferViewController::deleteRow(size_t row) {
  if (row >= selectedTeams_.size()) return;
  // Holds the team past the erase, since the delegate is told about it last, when list and figures
  // are already up to date.
  const TeamPtr team = selectedTeams_[row];
  selectedTeams_.erase(selectedTeams_.begin() + static_cast<std::ptrdiff_t>(row));
  // The list is shortened first, so that the row count the table reads back already matches the
  // deletion.
  if (tableView_) tableView_->deleteRowsAtIndexPaths({{0, static_cast<int64_t>(row)}});
  calculateBonus();
  updateInfo();
  if (auto d = delegate_.lock()) d->transferControllerDidRemoveSelectedTeam(*this, team);
}

void YRKLTWorldCupTransferViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedTeams_.size()) return;
  backToTeamListWithTeamEntity(selectedTeams_[static_cast<size_t>(ip.row)]);
}

// ---------------------------------------------------------------- leaving

void YRKLTWorldCupTransferViewController::backToTeamListWithTeamEntity(const TeamPtr& team) {
  // Set before the field resigns: textFieldShouldEndEditing() reads it and then leaves out the
  // toast and the reset to 1, which would be noise on a closing page.
  forceCloseKeyBoard_ = true;
  if (textField_) textField_->resignFirstResponder();
  if (navigationController()) navigationController()->popViewController(true);
  // Held weakly, so a team list that no longer exists is simply not told.
  if (auto d = delegate_.lock()) d->transferControllerWillBackWithteam(*this, team);
}

void YRKLTWorldCupTransferViewController::continueSelectGame() { backToTeamListWithTeamEntity(nullptr); }

void YRKLTWorldCupTransferViewController::multipleTaken(int64_t value) {
  // No calculateBonus() here: minBonus_ and maxBonus_ do not depend on the multiple.
  times_ = value;
  updateInfo();
}

void YRKLTWorldCupTransferViewController::resignMultipleFields() {
  if (textField_) textField_->resignFirstResponder();
}

void YRKLTWorldCupTransferViewController::onBtnClick() {
  if (textField_) textField_->resignFirstResponder();
  // The agreement page comes with the joint purchases; until it is registered the tap only
  // closes the keyboard.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(LTWC::kAgreementPage);
  if (page && navigationController()) navigationController()->pushViewController(page, true);
}

// ---------------------------------------------------------------- the multiple

bool YRKLTWorldCupTransferViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  if (!LTWC::digitsOnly(replacement)) return false;
  const std::string& text = field.text();
  // The range is turned into offsets that fit substr(), and clamped below because substr() throws
  // when its start lies past the end. Replacing the "2" of "12" with "05" makes "1" + "05" =
  // "105".
  const size_t from = fnd::text::utf8Offset(text, range.location),
               to = fnd::text::utf8Offset(text, range.location + range.length);
  const std::string wouldBe = text.substr(0, std::min(from, text.size())) + replacement + text.substr(std::min(to, text.size()));
  const int64_t n = static_cast<int64_t>(selectedTeams_.size());
  // The verdict is on the whole text as it would read, not on the typed piece, and takes the
  // number of teams because the cost depends on it.
  const TypedMultiple typed = takeTypedMultiple(wouldBe, n);
  if (typed.verdict == MultipleVerdict::Taken) return true;
  if (typed.verdict == MultipleVerdict::TooManyTimes) {
    // By the limits in the header, 10 teams at 100000 cost exactly 2000000 yuan and still fit; 11
    // teams would cost 2200000, so the multiple kept stays.
    if (typed.largestFits) {
      field.setText(std::to_string(kMaxTimes));
      multipleTaken(kMaxTimes);
    } else {
      // The largest multiple cannot be taken either: the field shows the multiple kept.
      field.setText(times_ > 0 ? std::to_string(times_) : std::string());
    }
  }
  // Also after setText(): the field already shows its final text, and true would apply the typed
  // piece on top of it.
  return false;
}

bool YRKLTWorldCupTransferViewController::textFieldShouldEndEditing(ui::TextField& field) {
  // The check waits until editing ends, so the field may pass through a value below 1 while it is
  // being retyped. Editing is allowed to end in either case.
  if (!forceCloseKeyBoard_ && LTWC::leadingValue(field.text()) <= 0) {
    toast(LTWC::kAtLeastOnce, 3);
    field.setText("1");
    times_ = 1;
    updateInfo();
  }
  return true;
}

// ---------------------------------------------------------------- payment

std::shared_ptr<YRKLTRequestOrderData> YRKLTWorldCupTransferViewController::orderData() const {
  // The leading comma and one after each id put every id between two commas; with no teams the
  // text is just ",".
  std::string numbers = ",";
  fnd::Value orderNumbers = fnd::Value::array(), sps = fnd::Value::array();
  for (const auto& team : selectedTeams_) {
    numbers += team->gameMatchId + ",";
    // Numbers and SPs are appended in the same pass, so equal positions in the two arrays belong
    // to the same team.
    orderNumbers.append(std::to_string(team->orderNumber));
    sps.append(team->sp);
  }
  const uint64_t n = selectedTeams_.size();
  // A negative value would wrap to a huge one when made unsigned, so it is raised to 0 first.
  const uint64_t times = static_cast<uint64_t>(std::max<int64_t>(0, times_));
  auto order = YRKLTRequestOrderData::defaultResquestData();
  order->type = 125102;
  order->gameTypeId = "125";
  order->gameId = gameId_;
  order->gameName = gameName_;
  order->projectBetTypeName = n == 1 ? "单式" : "复式";
  order->ggtype = "";
  order->quantity = static_cast<uint32_t>(n);
  order->multiple = static_cast<uint32_t>(times);
  // Uses the 64-bit values rather than the narrowed fields, and the same formula as the cost line,
  // so the page and the order state one amount.
  order->totalAmount = n * times * 2;
  YRKLTSportsLotteryUtil::fillBuyTerms(*order);
  // The order writer escapes the nested text as one JSON string.
  order->betDescription =
      fnd::json::write(fnd::Value::dictionary({{"__type", "Jcgj"}, {"Numbers", orderNumbers}, {"Sps", sps}}));
  order->betOrderNumbers = numbers;
  order->passTypeDescription = "";
  return order;
}

void YRKLTWorldCupTransferViewController::payment() {
  // orderData() does not refuse an empty list and would return an order with quantity and amount
  // 0, so the check has to come first.
  if (selectedTeams_.empty()) {
    toast("请至少选择1场比赛", 2);
    return;
  }
  // Ending the edit comes before orderData(), because it can raise a value below 1 to 1 and so
  // change the times_ the order is built from.
  if (textField_) textField_->resignFirstResponder();
  YRKCommonRequestModule::sharedInstance().addOperationItem(4616);
  jumpToNextPayController(orderData(), 200, 0, sharedAs<ui::ViewController>());
}

}  // namespace yrk
