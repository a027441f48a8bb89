/*
 * Builds the confirmation page between choosing football pool matches and paying. The shared match
 * models give the note count, which the typed multiple turns into a price. A banker change counts
 * again; a typing change only reprices. Both buy buttons first end the editing, so the multiple is
 * settled, then test the limits, then hand an order to the payment step. The two subclasses differ
 * only in lottery type and title, and that type picks the bottom labels, the columns and the
 * banker rules. The game must be set before the views load, because setting it later does not
 * count by itself.
 */
#include "YRKLTZcLotteryTransferViewController.h"

#include <algorithm>
#include <mutex>

#include "Foundation/Text.h"
#include "UIKit/AlertView.h"
#include "UIKit/Animation.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTPageMakerSlot.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTZcLotteryTransferViewController_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);
constexpr gfx::Color kGrey95 = gfx::Color::fromRGB(95, 95, 95);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text, alignment);
}

// A function-local static is built on first use, so a module may install its maker before any page
// exists. One slot serves both lottery types.
YRKLTPageMakerSlot<YRKLTZcLotteryTransferViewController::PageMaker>& agreementMaker() {
  static YRKLTPageMakerSlot<YRKLTZcLotteryTransferViewController::PageMaker> slot;
  return slot;
}

}  // namespace YRKLTZcLotteryTransferViewController_detail

namespace ZCT = YRKLTZcLotteryTransferViewController_detail;

// Static, so the page that gets pushed is supplied from outside and this code needs no knowledge
// of its class.
void YRKLTZcLotteryTransferViewController::setAgreementPageMaker(PageMaker maker) {
  ZCT::agreementMaker().set(std::move(maker));
}

// Subclasses call this first and then set their own type and title. Both must be in place before
// loadUIData, which lays out by type.
void YRKLTZcLotteryTransferViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  multiple_ = 1;
}

void YRKLTZc14LotteryTransferViewController::initExtendedData() {
  YRKLTZcLotteryTransferViewController::initExtendedData();
  lotteryType_ = 101;
  setTitle("胜负彩");
}

// Type 102 switches on the banker column, the banker limit and the second line in the bottom bar.
void YRKLTZc9LotteryTransferViewController::initExtendedData() {
  YRKLTZcLotteryTransferViewController::initExtendedData();
  lotteryType_ = 102;
  setTitle("任选九");
}

// Builds the page from top to bottom: continue button, list, agreement and multiple strip, bottom
// bar, then the tap catcher. Running it again after a memory warning restores the kept multiple,
// since the last step writes multiple_ into the new field.
void YRKLTZcLotteryTransferViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKLTSportsLotteryImageCache::sharedImageCache().openImageCache();
  // The handlers hold the page weakly. The page owns its views, the views own the buttons and the
  // buttons own the closures, so a strong capture would form a cycle that never frees the page.
  std::weak_ptr<YRKLTZcLotteryTransferViewController> weak = sharedAs<YRKLTZcLotteryTransferViewController>();
  // Turns a member function into a button handler that does nothing once the page is gone.
  auto call = [weak](void (YRKLTZcLotteryTransferViewController::*op)()) {
    return [weak, op](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*op)();
    };
  };
  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavBackButtonWithTarget(call(&YRKLTZcLotteryTransferViewController::onBack)));
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  const gfx::Rect b = root.bounds();
  // Horizontal positions are written for a width of 320 and scaled by s; vertical ones are plain
  // points. At W = 375, s is about 1.17, so a left edge of 15 lands near 17.6.
  const double W = b.width(), H = b.height(), s = W / 320.0;

  YRKLTUIUtil::ButtonLook yellow;
  yellow.title = "继续选择比赛";
  yellow.titleColor = gfx::Color::fromRGB(125, 78, 0);
  yellow.font = gfx::Font::systemFont(15);
  yellow.bgImage = YRKLTSportsLotteryImageCache::sharedImageCache().resizeImageWithName(
      "bottom_bg_yellow@2x.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage"));
  yellow.backColor = gfx::Color::fromRGB(255, 214, 90);
  auto next = YRKLTUIUtil::createButton({15 * s, 3, W - 30 * s, 27}, call(&YRKLTZcLotteryTransferViewController::onContinue), yellow);
  next->layer()->setCornerRadius(3);
  next->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  root.addSubview(next);

  // The page's view lies under the navigation bar: the list takes what the two strips leave.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 35, W, H - 148}, ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setAllowsSelection(false);
  tableView_->setBackgroundColor(gfx::Color::white());
  tableView_->layer()->setCornerRadius(3);
  tableView_->layer()->setMasksToBounds(true);
  // The list alone absorbs a change of height. The strip and the bottom bar keep their heights and
  // stay at the lower edge through their flexible top margins.
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTZcLotteryTransferViewController>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTZcLotteryTransferViewController>()));
  root.addSubview(tableView_);

  // The strip covers H - 110 to H - 50 and the bottom bar the last 50. The list ends at 35 + (H -
  // 148) = H - 113, which leaves a gap of 3 above the strip.
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, H - 110, W, 60});
  strip->setBackgroundColor(gfx::Color::white());
  strip->layer()->setBorderWidth(2);
  strip->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  // Always ticked: buying is agreeing.
  auto check = std::make_shared<ui::ImageView>(gfx::Rect{50 * s, 7, 17, 17});
  check->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_check.png", YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting")));
  strip->addSubview(check);
  gfx::TextAttributes plain, link;
  plain.font = gfx::Font::systemFont(12);
  plain.foregroundColor = gfx::Color::fromRGB(148, 148, 148);
  link = plain;
  link.foregroundColor = gfx::Color::fromRGB(244, 121, 0);
  link.underline = gfx::UnderlineStyle::Single;
  gfx::AttributedString agreement("我已同意", plain);
  agreement.append(gfx::AttributedString("《用户合买代购协议》", link));
  agreement.append(gfx::AttributedString("其中条款", plain));
  agreementLabel_ = std::make_shared<ui::Label>(gfx::Rect{70 * s, 7, 230 * s, 15});
  agreementLabel_->setBackgroundColor(gfx::Color::clear());
  agreementLabel_->setAttributedText(agreement);
  strip->addSubview(agreementLabel_);
  // A button without a title or picture has the same frame as the label: the label draws the
  // agreement text and the button, added after it, takes the tap.
  auto agree = std::make_shared<ui::Button>(gfx::Rect{70 * s, 7, 230 * s, 15});
  agree->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onAgree();
  }, ui::ControlEvents::TouchUpInside);
  strip->addSubview(agree);
  strip->addSubview(ZCT::label({80 * s, 26, 40 * s, 25}, "投", 14, ZCT::kText, gfx::TextAlignment::Right));
  // The entry's picture stands behind the field, so the field's text draws over it.
  const gfx::Image input = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_input.png", YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting"));
  auto inputBack = std::make_shared<ui::ImageView>(gfx::Rect{120 * s, 26, 80 * s, 25});
  // A left cap of 8: the one column after it stretches, the rest keeps its size.
  if (!input.isNull()) inputBack->setImage(input.stretchable({0, 8, 0, std::max(0.0, input.size().width - 9)}));
  strip->addSubview(inputBack);
  multipleField_ = YRKLTUIUtil::createTextField({120 * s, 26, 80 * s, 25}, "1", gfx::Font::systemFont(14), ZCT::kText,
                                                gfx::Image());
  multipleField_->setTextAlignment(gfx::TextAlignment::Center);
  multipleField_->setKeyboardType(ui::KeyboardType::NumberPad);
  multipleField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKLTZcLotteryTransferViewController>()));
  strip->addSubview(multipleField_);
  strip->addSubview(ZCT::label({205 * s, 26, 40 * s, 25}, "倍", 14, ZCT::kText, gfx::TextAlignment::Left));
  root.addSubview(strip);

  auto bottom = std::make_shared<ui::ImageView>(gfx::Rect{0, H - 50, W, 50});
  bottom->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bottom->setUserInteractionEnabled(true);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook joint;
  joint.title = "合买";
  joint.titleColor = ZCT::kGrey95;
  joint.font = gfx::Font::boldSystemFont(16);
  bottom->addSubview(YRKLTUIUtil::createButton({8 * s, 9, 64 * s, 32}, call(&YRKLTZcLotteryTransferViewController::onVirudBuy), joint));
  YRKLTUIUtil::ButtonLook pay = joint;
  pay.title = "付款";
  pay.titleColor = gfx::Color::fromRGB(226, 8, 7);
  bottom->addSubview(YRKLTUIUtil::createButton({248 * s, 9, 64 * s, 32}, call(&YRKLTZcLotteryTransferViewController::onPurchase), pay));
  bottom->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {80 * s, 0, 1, 50}));
  bottom->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {240 * s, 0, 1, 50}));
  // Type 102 needs two short lines, the other type one tall label. maxHitLabel_ therefore stays
  // null for 101, and code that uses it has to check the type or the pointer.
  if (lotteryType_ == 102) {
    notesLabel_ = ZCT::label({81 * s, 9, 158 * s, 15}, "", 12, ZCT::kGrey95);
    maxHitLabel_ = ZCT::label({81 * s, 25, 158 * s, 15}, "", 11, gfx::Color::fromRGB(130, 130, 130));
    bottom->addSubview(maxHitLabel_);
  } else {
    notesLabel_ = ZCT::label({81 * s, 6, W - 162 * s, 40}, "", 14, ZCT::kGrey95);
  }
  bottom->addSubview(notesLabel_);
  root.addSubview(bottom);

  // A tap anywhere on the page ends the multiple's editing (on only while it edits).
  tapCatcher_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, W, H - 110});
  // The catcher stops at H - 110, where the strip begins, so the field and the buy buttons can
  // still be tapped during editing.
  tapCatcher_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  std::static_pointer_cast<ui::Button>(tapCatcher_)->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->endEditing();
  }, ui::ControlEvents::TouchUpInside);
  tapCatcher_->setHidden(true);
  // Added last, so while shown it lies over the list and the continue button and takes their taps.
  root.addSubview(tapCatcher_);

  // Count first: printing only reads counts_ and does not refresh it.
  calcNotes();
  printNotesAndMoney();
}

// Drops the views but keeps the game, the multiple and the counts. Printing and endEditing test
// their pointers, so they do nothing to views released here.
void YRKLTZcLotteryTransferViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  tableView_.reset();
  multipleField_.reset();
  notesLabel_.reset();
  maxHitLabel_.reset();
  tapCatcher_.reset();
}

// ---------------------------------------------------------------- counting

void YRKLTZcLotteryTransferViewController::calcNotes() {
  // Without a game the counts are reset, which leaves zero notes and so makes canOrder refuse.
  counts_ = gameEntity_ ? YRKLTZcLotteryTicket::countsOf(*gameEntity_, lotteryType_) : YRKLTZcLotteryCounts{};
}

// Also rewrites the field, so it suits moments when no keystroke is pending. While a change is
// being decided, use reloadNotesAndMoney.
void YRKLTZcLotteryTransferViewController::printNotesAndMoney() {
  if (multipleField_) multipleField_->setText(std::to_string(multiple_));
  reloadNotesAndMoney();
}

void YRKLTZcLotteryTransferViewController::reloadNotesAndMoney() {
  // This one test covers maxHitLabel_ too: for 102 both labels are created together and released
  // together.
  if (!notesLabel_) return;
  // A note costs 2 yuan: 3 notes at a multiple of 5 give 3 * 5 * 2 = 30. While the field is empty
  // the multiple can be 0, and the total then shows 0.
  const uint64_t yuan = counts_.notes * multiple_ * 2;
  if (lotteryType_ == 102) {
    notesLabel_->setText(fnd::format("已选%llu场 共%llu注 %llu元", static_cast<unsigned long long>(counts_.selected),
                                     static_cast<unsigned long long>(counts_.notes), static_cast<unsigned long long>(yuan)));
    maxHitLabel_->setText(fnd::format("最多可中%llu个一等奖", static_cast<unsigned long long>(counts_.maxHitCount)));
  } else {
    notesLabel_->setText(fnd::format("%llu注 %llu倍 共%llu元", static_cast<unsigned long long>(counts_.notes),
                                     static_cast<unsigned long long>(multiple_), static_cast<unsigned long long>(yuan)));
  }
}

// ---------------------------------------------------------------- the multiple

void YRKLTZcLotteryTransferViewController::endEditing() {
  if (multipleField_ && multipleField_->isFirstResponder()) multipleField_->resignFirstResponder();
}

void YRKLTZcLotteryTransferViewController::textFieldDidBeginEditing(ui::TextField&) {
  // The lift is relative to the current frame, so the flag pairs each rise with one fall. From y =
  // 0 the page goes to -216 and back to 0; a second rise without the flag would leave it
  // displaced.
  if (!lifted_) {
    lifted_ = true;
    auto v = view();
    ui::View::animate(0.3, [v] {
      gfx::Rect f = v->frame();
      v->setFrame({f.x(), f.y() - kKeyboardLift, f.width(), f.height()});
    });
  }
  if (tapCatcher_) tapCatcher_->setHidden(false);
}

// Runs before the field takes the change, so it works out the coming text itself and updates the
// price with each accepted keystroke.
bool YRKLTZcLotteryTransferViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  const std::string& text = field.text();
  // The range counts characters while std::string counts bytes, so both ends are converted. The
  // min calls below keep substr from throwing on a range past the end.
  const size_t from = fnd::text::utf8Offset(text, range.location), to = fnd::text::utf8Offset(text, range.location + range.length);
  // With "12" in the field, replacing the one character at location 1 by "05" gives "1" + "05" =
  // "105".
  const std::string wouldBe = text.substr(0, std::min(from, text.size())) + replacement + text.substr(std::min(to, text.size()));
  for (char c : wouldBe)
    if (c < '0' || c > '9') return false;  // the number pad's digits only
  // An empty text passes the digit check above, so the user can clear the field and type anew. The
  // minimum of one is enforced only when editing ends.
  const auto [value, cut] = YRKLTZcLotteryTicket::typedMultiple(wouldBe);
  multiple_ = value;
  // Typing a 1 after "100" would make "1001", which is over the limit, so the field is set to the
  // maximum here.
  if (cut) {
    field.setText(std::to_string(YRKLTZcLotteryTicket::kMostMultiple));
    ui::ToastCenter::shared().show(fnd::format("最大%d倍", static_cast<int>(YRKLTZcLotteryTicket::kMostMultiple)), 2);
  }
  // Only the labels are refreshed. Writing the field here as well would apply an accepted
  // keystroke twice, once by us and once by the field.
  reloadNotesAndMoney();
  // After a cut the text is already in place, so the field must not add the keystroke to it.
  return !cut;
}

// Settles the multiple to at least 1, then writes it back so that the field, the labels and
// multiple_ agree before an order reads them.
void YRKLTZcLotteryTransferViewController::textFieldDidEndEditing(ui::TextField& field) {
  uint64_t value = YRKLTZcLotteryTicket::typedMultiple(field.text()).first;
  if (value == 0) {
    field.setText("1");
    ui::ToastCenter::shared().show("至少一倍", 2);
    value = 1;
  }
  multiple_ = value;
  printNotesAndMoney();
  // Lowers the page only if it was raised, by the same distance.
  if (lifted_) {
    lifted_ = false;
    auto v = view();
    ui::View::animate(0.2, [v] {
      gfx::Rect f = v->frame();
      v->setFrame({f.x(), f.y() + kKeyboardLift, f.width(), f.height()});
    });
  }
  if (tapCatcher_) tapCatcher_->setHidden(true);
}

// ---------------------------------------------------------------- leaving and ordering

void YRKLTZcLotteryTransferViewController::onBack() {
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", kLeaveAlertTag);
}

void YRKLTZcLotteryTransferViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  // Index 1 is the confirming button; cancelling, or an alert with another tag, leaves the page
  // open.
  if (alert.tag() != kLeaveAlertTag || index != 1) return;
  // Dismissing through the navigation controller closes the whole presented stack. A page shown
  // without one dismisses itself.
  ui::ViewControllerPtr host = navigationController()
                                   ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                   : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->dismissViewController(true);
}

// The bet page shows these same model objects, so bankers must be cleared before going back or
// they would still be set there.
void YRKLTZcLotteryTransferViewController::onContinue() {
  if (gameEntity_ && gameEntity_->matchModels())
    for (const auto& m : *gameEntity_->matchModels()) m->setMark(false);
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTZcLotteryTransferViewController::onAgree() {
  endEditing();
  // With no maker installed, or no navigation controller, the tap just ends the editing. A maker
  // may also return null, and then nothing is pushed.
  const PageMaker maker = ZCT::agreementMaker().get();
  if (!maker || !navigationController()) return;
  if (auto page = maker()) navigationController()->pushViewController(page, true);
}

// Shows the reason itself, so callers simply stop on false. It judges the stored counts and
// multiple, which is why the callers end the editing first.
bool YRKLTZcLotteryTransferViewController::canOrder() {
  if (auto refusal = YRKLTZcLotteryTicket::refusalOf(counts_.notes, multiple_)) {
    ui::ToastCenter::shared().show(*refusal, 2);
    return false;
  }
  // A zero count that drew no refusal text stops here without a toast.
  if (counts_.notes == 0) return false;
  return true;
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTZcLotteryTransferViewController::orderData() const {
  // Null without a game. The buy handlers do not get that far, since counts taken without a game
  // hold zero notes and canOrder turns them down.
  return gameEntity_ ? YRKLTZcLotteryTicket::orderData(*gameEntity_, lotteryType_, multiple_) : nullptr;
}

void YRKLTZcLotteryTransferViewController::onPurchase() {
  // Ending the editing first turns an empty or zero field into 1; otherwise the order could be
  // checked and built with a multiple of 0.
  endEditing();
  if (!canOrder()) return;
  jumpToNextPayController(orderData(), 203, 0, sharedAs<ui::ViewController>());
}

void YRKLTZcLotteryTransferViewController::onVirudBuy() {
  endEditing();
  if (!canOrder()) return;
  // Reached only after canOrder passes, so a refused tap adds no operation item.
  YRKCommonRequestModule::sharedInstance().addOperationItem(lotteryType_ == 101 ? 4555 : 4557);
  jumpToNextPayController(orderData(), 203, 1, sharedAs<ui::ViewController>());
}

// ---------------------------------------------------------------- rows

int64_t YRKLTZcLotteryTransferViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Reporting zero rows when the game or its list is missing is what lets cellForRowAtIndexPath
  // use gameEntity_ without a test.
  return gameEntity_ && gameEntity_->matchModels() ? static_cast<int64_t>(gameEntity_->matchModels()->size()) : 0;
}

ui::TableViewCellPtr YRKLTZcLotteryTransferViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                const ui::IndexPath& path) {
  // A null or foreign cell fails the cast and a new one is built. Type and delegate are set once
  // at creation and survive reuse; the match has to be set every time.
  auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryTransferCell>(table.dequeueReusableCellWithIdentifier("TransferCell"));
  if (!cell) {
    cell = std::make_shared<YRKLTZcLotteryTransferCell>(lotteryType_, "TransferCell");
    cell->setDelegate(std::static_pointer_cast<YRKLTZcLotteryTransferCellDelegate>(sharedAs<YRKLTZcLotteryTransferViewController>()));
  }
  cell->setMatchModel(gameEntity_->matchModelAtIndex(static_cast<size_t>(path.row)));
  return cell;
}

ui::ViewPtr YRKLTZcLotteryTransferViewController::viewForHeaderInSection(ui::TableView& table, int64_t) {
  const double W = table.bounds().width(), s = W / 320.0;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 28});
  header->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  struct Column {
    const char* title;
    double x, w;
  };
  // Positions are in the same 320-wide units. At a table width of 640, s is 2 and the last column
  // starts at 460 with a width of 160.
  const std::vector<Column> columns = lotteryType_ == 102
                                          ? std::vector<Column>{{"场次", 0, 50}, {"设胆", 50, 45}, {"对阵", 95, 135}, {"选项", 230, 80}}
                                          : std::vector<Column>{{"场次", 0, 70}, {"对阵", 70, 150}, {"选项", 230, 80}};
  for (const Column& c : columns) header->addSubview(ZCT::label({c.x * s, 0, c.w * s, 28}, c.title, 14, ZCT::kText));
  return header;
}

// Asked before a banker is switched on or off. Removing one is allowed at any count, so a full set
// can still be changed.
bool YRKLTZcLotteryTransferViewController::shouldSelectedMark(YRKLTZcLotteryTransferCell& cell) {
  if (lotteryType_ != 102) return true;
  if (!cell.matchModel() || cell.matchModel()->isMark()) return true;
  uint64_t bankers = 0;
  if (gameEntity_ && gameEntity_->matchModels())
    for (const auto& m : *gameEntity_->matchModels()) bankers += m->isMark() ? 1 : 0;
  // The count excludes this cell's match, which is not yet marked. With a limit of 8, seven
  // bankers let the eighth in, and eight turn the ninth away with a toast.
  if (bankers < YRKLTZcLotteryTicket::kMostBankers) return true;
  ui::ToastCenter::shared().show(YRKLTZcLotteryTicket::kTooManyBankers, 2);
  return false;
}

// Bankers change the number of notes, so this needs a full recount and not just a new price. Other
// types have no bankers and return at once.
void YRKLTZcLotteryTransferViewController::didSelectedMark(YRKLTZcLotteryTransferCell&) {
  if (lotteryType_ != 102) return;
  calcNotes();
  printNotesAndMoney();
}

}  // namespace yrk
