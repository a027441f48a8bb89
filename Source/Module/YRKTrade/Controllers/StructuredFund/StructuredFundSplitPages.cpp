/*
 * Builds the split and merge pages for structured funds, with the row and drop-down list both use.
 * One base page class serves both; isSplit() picks the texts, the record key and the extra
 * subscription block. A fund arrives by jump argument, by typing a six-character code or by
 * picking a list row, and each route ends in addStrFundCellView, which lays a row over the code
 * field, fills the labels and leads to the request for the available quantity. Confirming sends a
 * merge at once, while a split first shows a reminder sheet with a second button. Sending empties
 * the form without waiting for the reply. The cutting_ flag is shared by the methods that write
 * the code field, so that stopEditing does not take their text for typing.
 */
#include "StructuredFundSplitPages.h"

#include <algorithm>
#include <map>

#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "StructuredFundViewController.h"
#include "TradeArtwork.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+KeyboardManager.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKLTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace structured_fund_split_pages {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
const gfx::Color kGrey = gfx::Color::fromRGB(89, 89, 89);
const gfx::Color kBlue = gfx::Color::fromRGB(44, 140, 231);

std::string tag(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }
// Narrows to 32 bits, so quantities and ratio parts read through here have to fit an int32_t.
int32_t intOf(const std::string& text) { return static_cast<int32_t>(fnd::text::intValue(text)); }
// Counts UTF-16 units, the same unit utf16Substring cuts by in stopEditing, so the six-character
// test and the cut agree.
size_t length(const std::string& text) { return fnd::text::utf16Length(text); }

// The label is already added to the view on return, so fixed captions can drop the result; callers
// keep it just for labels whose text changes later.
std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, const std::string& text, double size = 12,
                                 gfx::Color colour = kGrey) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  into.addSubview(l);
  return l;
}

// Unlike label(), this does not add the line to a view; the caller has to.
std::shared_ptr<ui::View> hairline(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(gfx::Color::fromRGB(181, 181, 181));
  return v;
}

std::shared_ptr<ui::Window> keyWindow() { return ui::WindowRegistry::shared().keyWindow(); }

}  // namespace structured_fund_split_pages

namespace sfsp = structured_fund_split_pages;

// ---- StructuredFundCell ----

StructuredFundCell::StructuredFundCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double W = ui::Screen::main().bounds().width();
  // The frames given to the name and the badge here are provisional: setLabelFrame at the end of
  // the constructor, and again after each refresh, places both by the width of the name.
  codeLabel_ = sfsp::label(*contentView(), {15, 0, 70, 44}, "", 15, gfx::Color::black());
  nameLabel_ = sfsp::label(*contentView(), {85, 0, W - 160, 44}, "", 15, gfx::Color::black());
  marketLabel_ = sfsp::label(*contentView(), {0, 14, 16, 16}, "深", 10, gfx::Color::fromRGB(249, 194, 1));
  marketLabel_->setTextAlignment(gfx::TextAlignment::Center);
  marketLabel_->layer()->setBorderColor(gfx::Color::fromRGB(249, 194, 1));
  marketLabel_->layer()->setBorderWidth(1);
  setLabelFrame();
}

// Called for the chosen fund's row on the form and not by the list, whose rows have no close
// button. A second call returns early, so the button and its handler are not added twice.
void StructuredFundCell::loadCloseBtn() {
  if (closeButton_) return;
  const double W = ui::Screen::main().bounds().width();
  closeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeButton_->setFrame({W - 32 - 20, 12, 20, 20});
  closeButton_->setImage(TradeArtwork::image("trade_account_delete.png"));
  closeButton_->setIdentifier("StrFundCellClose");
  auto* raw = this;
  closeButton_->addTarget([raw](ui::Control&, const ui::Event*) {
    // The delegate is held weakly: once the page is gone, lock() gives null and the tap does
    // nothing.
    if (auto d = raw->delegate_.lock()) d->strFundCellCloseItem(*raw);
  }, ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(closeButton_);
}

void StructuredFundCell::refreashData(const fnd::Value& record) { refreashDataFundType(record, 1); }

// Types 0 and 1 read the same two tags; another type leaves the code and name texts as they are,
// though the market badge is still updated.
void StructuredFundCell::refreashDataFundType(const fnd::Value& record, int64_t fundType) {
  if (fundType == 0 || fundType == 1) {
    codeLabel_->setText(sfsp::tag(record, "6111"));
    nameLabel_->setText(sfsp::tag(record, "6128"));
  }
  const std::string market = sfsp::tag(record, "1021");
  // A market other than "2" or "3" leaves the badge's character unchanged.
  if (market == "2") marketLabel_->setText("深");
  else if (market == "3") marketLabel_->setText("沪");
  // Has to follow the new name, because the badge's position is worked out from the name's width.
  setLabelFrame();
}

void StructuredFundCell::setLabelFrame() {
  // The cap keeps the badge clear of the close button. On a 375-point screen the name gets at most
  // 195 points, so the badge spans 292 to 308 and the button starts at 323.
  const double width = std::min(nameLabel_->sizeThatFits({1000, 44}).width + 2, ui::Screen::main().bounds().width() - 180);
  nameLabel_->setFrame({85, 0, width, 44});
  // The badge a little larger than 12 x 12, so that its character shows whole.
  marketLabel_->setFrame({85 + width + 12, 14, 16, 16});
}

// ---- StructuredFundListView ----

std::shared_ptr<StructuredFundListView> StructuredFundListView::create(const gfx::Rect& frame) {
  // Building is a separate step because build() calls shared_from_this(), which works only once a
  // shared_ptr owns the object. Make lists through create(), or they stay without a table.
  auto v = std::make_shared<StructuredFundListView>(frame);
  v->build();
  return v;
}

void StructuredFundListView::build() {
  // The height at creation is kept as the upper limit for the table, which setDataList resizes
  // with each new set of records.
  initialHeight_ = frame().height();
  auto backdrop = std::make_shared<ui::View>(gfx::Rect{0, 0, frame().width(), frame().height()});
  backdrop->setBackgroundColor(gfx::Color::black().withAlpha(0.7));
  addSubview(backdrop);
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, frame().width(), 20});
  tableView_->setBounces(false);
  tableView_->setShowsHorizontalScrollIndicator(false);
  tableView_->setSeparatorInset({0, 0, 0, 0});
  tableView_->setBackgroundColor(gfx::Color::white());
  tableView_->setIdentifier("StrFundList");
  tableView_->registerCellClass("structuredFundCell",
                                [] { return std::make_shared<StructuredFundCell>("structuredFundCell"); });
  auto self = std::static_pointer_cast<StructuredFundListView>(shared_from_this());
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  addSubview(tableView_);
}

// The table shrinks to its rows plus the 20-point header and scrolls once they exceed the view: 3
// records give 44 * 3 + 20 = 152 points. Anything that is not an array counts as an empty list,
// which leaves just the header's 20 points.
void StructuredFundListView::setDataList(const fnd::Value& records) {
  dataList_ = records.isArray() ? records : fnd::Value::array();
  const double height = std::min(initialHeight_, 44.0 * static_cast<double>(dataList_.count()) + 20);
  tableView_->setFrame({0, 0, frame().width(), height});
  tableView_->reloadData();
}

ui::TableViewCellPtr StructuredFundListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<StructuredFundCell>(table.dequeueReusableCellWithIdentifierForIndexPath("structuredFundCell", ip));
  if (!cell) return table.dequeueReusableCellWithIdentifierForIndexPath("structuredFundCell", ip);
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The bounds check covers an index path that no longer matches dataList_; such a cell is
  // returned without new data.
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < dataList_.count()) cell->refreashData(dataList_.at(static_cast<size_t>(ip.row)));
  return cell;
}

ui::ViewPtr StructuredFundListView::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  // The height of 20 must match the 20 added in setDataList, or the last row is cut off or a gap
  // shows below it.
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, frame().width(), 20});
  header->setBackgroundColor(gfx::Color::fromRGB(247, 247, 247));
  auto title = sfsp::label(*header, {15, 0, frame().width() - 30, 20}, titleForHeaderInSection(table, section).value_or(""), 12,
                           gfx::Color::fromRGB(109, 109, 114));
  title->setIdentifier("StrFundListTitle");
  return header;
}

// The selection is passed on to the page, which reads the record from its own dataList_ by row
// number. The page and the list must therefore hold the same records in the same order, as
// loadFundListView arranges.
void StructuredFundListView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<StructuredFundCell>(table.cellForRowAtIndexPath(ip));
  if (auto d = delegate_.lock(); d && cell) d->strFundListViewSelecturedCellIndexPath(*this, *cell, ip);
}

// ---- StructuredBaseViewController ----

StructuredBaseViewController::~StructuredBaseViewController() {
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // The alerts were given this page as a raw delegate pointer and may still be on screen, so the
  // pointer has to be cleared before the page is gone.
  for (const auto& d : dialogs_) d->setDelegate(nullptr);
  // The cover and the sheet hang on the window, not on the page's view, so they would outlive the
  // page if not removed here.
  hideSpecialRemind();
}

void StructuredBaseViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // requestAvailableAmount and sendOrder use the model without a null check, so it must exist
  // before either can run.
  fundModel_ = std::make_shared<TradeStructuredFundModel>();
}

// A key that is absent leaves its field as it was. The lists have to be set before loadUIData,
// since loadFundListView hands dataList_ to the drop-down when the form is built.
void StructuredBaseViewController::applyJumpArguments(const fnd::Value& a) {
  if (a.hasKey(fnd::Value("dataList"))) dataList_ = a["dataList"];
  if (a.hasKey(fnd::Value("motherFundList"))) motherFundList_ = a["motherFundList"];
  if (a.hasKey(fnd::Value("childFundList"))) childFundList_ = a["childFundList"];
  if (a.hasKey(fnd::Value("fundCode"))) fundCode_ = a.stringFor("fundCode");
  // The merge page looks funds up by tag 6111, so its list is cut to one record for each such
  // code. Reducing an already reduced list changes nothing.
  if (!isSplit()) dataList_ = FundCombinationViewController::queueData(dataList_);
}

// The order of the steps matters. The three blocks create the fields that the keyboard code at the
// end registers, and the drop-down is added after the scroll view and the confirm button so that
// it lies over both when open.
void StructuredBaseViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(isSplit() ? "基金分拆" : "基金合并");
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width(), H = screen.height() - 44 - WTMenuBases::statusBarHeight();
  view()->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  // The bottom 50 points are left to the confirm button, which stays in place while the form
  // scrolls.
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H - 50});
  scrollView_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  scrollView_->setContentSize({W, 540});
  scrollView_->setBounces(false);
  view()->addSubview(scrollView_);
  loadMotherFundView();
  if (isSplit()) loadSubscribeAmountView();
  loadChildFundView();

  confirmButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  confirmButton_->setFrame({0, H - 50, W, 50});
  confirmButton_->setBackgroundColor(sfsp::kBlue);
  confirmButton_->setTitle("确 定");
  confirmButton_->setTitleColor(gfx::Color::white());
  confirmButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  // buttonAction tells the two confirm buttons apart by tag: 1 is this one, 2 is the button on the
  // reminder sheet.
  confirmButton_->setTag(1);
  confirmButton_->setIdentifier("StrFundSplitConfirm");
  // The handlers hold the page weakly. The page owns the button and the button owns its handler,
  // so a strong pointer would form a cycle and the page would never be destroyed.
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  confirmButton_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->buttonAction(static_cast<const ui::Button&>(c));
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(confirmButton_);
  loadFundListView();

  // The observer is registered with no object filter, so changes in other text fields arrive too;
  // stopEditing sorts them out. The destructor removes the observer.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), sfsp::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->stopEditing(n);
                                                       });
  std::vector<std::shared_ptr<ui::View>> fields{fundCodeField_, amountField_};
  // The rate field exists on the split page alone, so it is null on the merge page and must be
  // skipped here and in the loop below.
  if (rateField_) fields.push_back(rateField_);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, fields);
  // The form stays where it is when the keyboard shows; a touch outside the fields closes it.
  namespace km = UIViewController_KeyboardManager;
  km::buildKeyboardManager(*this, scrollView_);
  km::setShouldChangeFrameWhenShowKeyboard(*this, false);
  km::setTouchOutsideDisappearKeyboard(*this, true);
  for (const auto& f : {fundCodeField_, amountField_, rateField_})
    if (f) km::addTextFieldToManager(*this, f);
}

void StructuredBaseViewController::loadMotherFundView() {
  const double W = ui::Screen::main().bounds().width();
  auto block = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 159});
  block->setBackgroundColor(gfx::Color::clear());
  fundCodeField_ = WTUIUtil::createTextFieldKeyboardType({0, 10, W, 44}, ui::KeyboardType::Default);
  fundCodeField_->setBackgroundColor(gfx::Color::white());
  fundCodeField_->setPlaceholder(isSplit() ? "请输入母基金代码" : "请输入合并的母基金代码");
  fundCodeField_->setIdentifier("StrFundSplitCode");
  // The code field alone gets the page as its delegate; the amount and rate fields get none here.
  fundCodeField_->setDelegate(sharedAs<StructuredBaseViewController>());
  block->addSubview(fundCodeField_);
  dropButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  dropButton_->setFrame({W - 44, 10, 44, 44});
  dropButton_->setImage(TradeArtwork::image("trade_dropdown.png"));
  dropButton_->setImage(TradeArtwork::image("trade_dropup.png"), ui::ControlState::Selected);
  dropButton_->setIdentifier("StrFundSplitDrop");
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  dropButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->changeShowStatus();
  }, ui::ControlEvents::TouchUpInside);
  block->addSubview(dropButton_);
  amountField_ = WTUIUtil::createTextFieldKeyboardType({0, 64, W, 44}, ui::KeyboardType::DecimalPad);
  amountField_->setBackgroundColor(gfx::Color::white());
  amountField_->setPlaceholder(isSplit() ? "请输入分拆数量" : "请输入数量");
  amountField_->setIdentifier("StrFundSplitAmount");
  block->addSubview(amountField_);
  sfsp::label(*block, {15, 115, 80, 18}, isSplit() ? "可分拆数量:" : "可合并数量:");
  availableLabel_ = sfsp::label(*block, {95, 115, 90, 18}, "--", 12, gfx::Color::black());
  availableLabel_->setIdentifier("StrFundSplitAvailable");
  if (isSplit()) {
    // Starts hidden and is shown when a reply brings an estimate of at least 1, because its text
    // refers to that estimate.
    remindLabel_ = sfsp::label(*block, {185, 115, W - 195, 18}, "(不包括预估可能分拆数量)", 10);
    remindLabel_->setHidden(true);
  }
  sfsp::label(*block, {15, 137, 80, 18}, "前日净值:");
  netValueLabel_ = sfsp::label(*block, {95, 137, 120, 18}, "--", 12, gfx::Color::black());
  netValueLabel_->setIdentifier("StrFundSplitNetValue");
  scrollView_->addSubview(block);
}

// Split page only. The block fills 159 to 245, which is where the child block starts on that page;
// without it the child block starts at 160.
void StructuredBaseViewController::loadSubscribeAmountView() {
  const double W = ui::Screen::main().bounds().width();
  subscribeView_ = std::make_shared<ui::View>(gfx::Rect{0, 159, W, 86});
  subscribeView_->setBackgroundColor(gfx::Color::white());
  subscribeView_->addSubview(sfsp::hairline({0, 0, W, 0.5}));
  subscribeView_->addSubview(sfsp::hairline({0, 85.5, W, 0.5}));
  sfsp::label(*subscribeView_, {15, 8, 60, 20}, "申购金额:");
  subscribeAmountLabel_ = sfsp::label(*subscribeView_, {75, 8, 100, 20}, "", 12, gfx::Color::black());
  sfsp::label(*subscribeView_, {W / 2, 8, 60, 20}, "申购费率:");
  rateField_ = WTUIUtil::createTextFieldKeyboardType({W / 2 + 60, 6, 50, 24}, ui::KeyboardType::DecimalPad);
  rateField_->setFont(gfx::Font::systemFont(15));
  // The starting rate, which clearView puts back, so both places have to be changed together.
  rateField_->setText("1.2");
  subscribeView_->addSubview(rateField_);
  sfsp::label(*subscribeView_, {W / 2 + 114, 8, 20, 20}, "%");
  sfsp::label(*subscribeView_, {15, 50, 110, 20}, "预估可能分拆数量:");
  estimateLabel_ = sfsp::label(*subscribeView_, {125, 50, 90, 20}, "", 12, gfx::Color::black());
  calculateButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  calculateButton_->setFrame({W - 95, 45, 80, 30});
  calculateButton_->setTitle("计算一下");
  calculateButton_->setTitleColor(gfx::Color::fromRGB(38, 107, 228));
  calculateButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
  calculateButton_->layer()->setBorderColor(gfx::Color::fromRGB(38, 107, 228));
  calculateButton_->layer()->setBorderWidth(1);
  calculateButton_->layer()->setCornerRadius(4);
  calculateButton_->setIdentifier("StrFundSplitCalculate");
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  calculateButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->calculateSplitAmount();
  }, ui::ControlEvents::TouchUpInside);
  subscribeView_->addSubview(calculateButton_);
  scrollView_->addSubview(subscribeView_);
}

void StructuredBaseViewController::loadChildFundView() {
  const double W = ui::Screen::main().bounds().width();
  childView_ = std::make_shared<ui::View>(gfx::Rect{0, isSplit() ? 245.0 : 160.0, W, 160});
  childView_->setBackgroundColor(gfx::Color::clear());
  sfsp::label(*childView_, {15, 8, 200, 20}, "子基金相关信息", 14);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 32, W, 70});
  panel->setBackgroundColor(gfx::Color::white());
  panel->addSubview(sfsp::hairline({W / 2, 8, 0.5, 54}));
  // Builds one half of the panel and hands the two changing labels back through the references.
  // The second call starts at W / 2, which is 187.5 on a 375-point screen, and each text is W / 2
  // - 30 wide, leaving 15 points on either side.
  auto half = [&](double x, const char* title, std::shared_ptr<ui::Label>& name, std::shared_ptr<ui::Label>& code) {
    sfsp::label(*panel, {x + 15, 6, 60, 16}, title);
    name = sfsp::label(*panel, {x + 15, 22, W / 2 - 30, 26}, "--", 20, gfx::Color::black());
    code = sfsp::label(*panel, {x + 15, 48, W / 2 - 30, 16}, "--");
  };
  half(0, "A份额", aNameLabel_, aCodeLabel_);
  half(W / 2, "B份额", bNameLabel_, bCodeLabel_);
  childView_->addSubview(panel);
  sfsp::label(*childView_, {15, 110, 50, 20}, "A数量:");
  aQuantityLabel_ = sfsp::label(*childView_, {65, 110, W / 2 - 70, 20}, "--", 15, gfx::Color::black());
  sfsp::label(*childView_, {W / 2 + 15, 110, 50, 20}, "B数量:");
  bQuantityLabel_ = sfsp::label(*childView_, {W / 2 + 65, 110, W / 2 - 70, 20}, "--", 15, gfx::Color::black());
  sfsp::label(*childView_, {15, 134, 80, 20}, "AB份额比例:");
  ratioLabel_ = sfsp::label(*childView_, {95, 134, 120, 20}, "--", 15, gfx::Color::black());
  ratioLabel_->setIdentifier("StrFundSplitRatio");
  scrollView_->addSubview(childView_);
}

void StructuredBaseViewController::loadFundListView() {
  const auto screen = ui::Screen::main().bounds();
  // The list starts at 54, the lower edge of the code field (10 + 44), and reaches down over the
  // confirm button.
  fundListView_ = StructuredFundListView::create(
      {0, 54, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - 54});
  fundListView_->setFundType(fundType_);
  fundListView_->setDataList(dataList_);
  fundListView_->setDelegate(sharedAs<StructuredBaseViewController>());
  fundListView_->setHidden(true);
  view()->addSubview(fundListView_);
}

void StructuredBaseViewController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Runs on every appearance, not just the first: while fundCode_ holds six characters the fund is
  // looked up again and its row rebuilt. A code that is not in the list still fills the field but
  // gets no row.
  if (!fundCodeField_ || sfsp::length(fundCode_) != 6) return;
  cutting_ = true;
  fundCodeField_->setText(fundCode_);
  cutting_ = false;
  if (auto record = getFundInfo(fundCode_)) {
    fundListView_->setHidden(true);
    addStrFundCellView(*record);
  }
}

// The split page matches tag 1090 and the merge page tag 6111; addStrFundCellView must read the
// code from the same tag. The first match wins, and no match gives nullopt.
std::optional<fnd::Value> StructuredBaseViewController::getFundInfo(const std::string& code) const {
  const char* key = isSplit() ? "1090" : "6111";
  for (size_t i = 0; i < dataList_.count(); ++i)
    if (sfsp::tag(dataList_.at(i), key) == code) return dataList_.at(i);
  return std::nullopt;
}

// The row on the form is itself the mark that a fund is chosen, with no separate flag. Rows of the
// drop-down are not found here, since that list sits in the page's view and not in the scroll
// view.
std::shared_ptr<StructuredFundCell> StructuredBaseViewController::fundCell() const {
  if (!scrollView_) return nullptr;
  for (const auto& v : scrollView_->subviews())
    if (auto cell = std::dynamic_pointer_cast<StructuredFundCell>(v)) return cell;
  return nullptr;
}

// The common end of all ways to choose a fund. The code, the record and the row have to be in
// place before loadChildData, which ends by asking for the available quantity;
// requestAvailableAmount gives up without a record and a row.
void StructuredBaseViewController::addStrFundCellView(const fnd::Value& record) {
  const std::string code = sfsp::tag(record, isSplit() ? "1090" : "6111");
  // While the flag is set, stopEditing ignores a text notification for this field, so writing the
  // code cannot start another lookup.
  cutting_ = true;
  fundCodeField_->setText(code);
  cutting_ = false;
  fundCode_ = code;
  currentFundInfo_ = record;
  // fundCell() returns the first row it meets, so an old row left in place would be the one later
  // closed.
  if (auto old = fundCell()) old->removeFromSuperview();
  const double W = ui::Screen::main().bounds().width();
  auto cell = std::make_shared<StructuredFundCell>("");
  cell->setFrame({0, 10, W, 44});
  cell->setBackgroundColor(gfx::Color::white());
  cell->loadCloseBtn();
  cell->refreashData(record);
  cell->setDelegate(sharedAs<StructuredBaseViewController>());
  cell->setIdentifier("StrFundSplitRow");
  scrollView_->addSubview(cell);
  loadAvaliableAmountData(record);
  loadChildData(record);
  // For market "3" the split page drops the subscription block and moves the child block up from
  // 245 to 160 to close the gap. removeFundCell restores both.
  if (isSplit() && sfsp::tag(record, "1021") == "3") {
    subscribeView_->setHidden(true);
    remindLabel_->setHidden(true);
    placeChildView(160);
  }
}

void StructuredBaseViewController::loadAvaliableAmountData(const fnd::Value& record) {
  // Just the net value is set here; the available quantity comes later, with the reply in
  // requestAvailableAmount.
  netValueLabel_->setText(sfsp::tag(record, "6119"));
}

void StructuredBaseViewController::loadChildData(const fnd::Value& record) {
  // The classes of the family and the quantities held of them.
  const std::string a = sfsp::tag(record, "6112"), b = sfsp::tag(record, "6113");
  aNameLabel_->setText(sfsp::tag(record, "6122"));
  aCodeLabel_->setText(a);
  bNameLabel_->setText(sfsp::tag(record, "6123"));
  bCodeLabel_->setText(b);
  // Zero stands for a class that is not held: it stays unless childFundList_ has a record whose
  // 1090 equals the class code. For each class the first such record counts, and quantities of
  // further ones are not added.
  aQuantityLabel_->setText("0");
  bQuantityLabel_->setText("0");
  bool aFound = false, bFound = false;
  for (size_t i = 0; i < childFundList_.count(); ++i) {
    const fnd::Value& child = childFundList_.at(i);
    const std::string code1090 = sfsp::tag(child, "1090");
    if (!aFound && code1090 == a) aQuantityLabel_->setText(sfsp::tag(child, "1060")), aFound = true;
    if (!bFound && code1090 == b) bQuantityLabel_->setText(sfsp::tag(child, "1060")), bFound = true;
  }
  yuefen(sfsp::intOf(sfsp::tag(record, "6114")), sfsp::intOf(sfsp::tag(record, "6115")));
}

void StructuredBaseViewController::placeChildView(double y) {
  gfx::Rect f = childView_->frame();
  childView_->setFrame({f.x(), y, f.width(), f.height()});
}

// Reduces the A to B ratio by the number shuMax gives: parts 40 and 60 with a divisor of 20 show
// as 2:3. Both reduced parts must be stored before the request goes out, because the reply handler
// on the split page uses their sum.
void StructuredBaseViewController::yuefen(int32_t a, int32_t b) {
  const int32_t g = shuMax(a, b);
  Afenzi_ = a / g;
  Bfenmu_ = b / g;
  ratioLabel_->setText(fnd::format("%d:%d", Afenzi_, Bfenmu_));
  askAvailableAmount();
}

void StructuredBaseViewController::requestAvailableAmount() {
  // A closed fund row leaves no fund to ask for (its record is kept, its code is gone).
  if (!currentFundInfo_ || !fundCell()) return;
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  // The market is taken at the time of the request, so the reply is worked out with the market it
  // was asked for even if currentFundInfo_ has changed since.
  const std::string market = sfsp::tag(*currentFundInfo_, "1021");
  fundModel_->requestSplitAmount(
      *this, *currentFundInfo_, fundCode_, isSplit(),
      [weak, market](const std::optional<TradeStructuredFundModel::SplitAmount>& amount) {
        auto page = weak.lock();
        // Without an amount the labels keep what they show.
        if (!page || !amount) return;
        const int32_t n = sfsp::intOf(amount->available);
        if (!page->isSplit()) {
          page->availableLabel_->setText(fnd::format("%d", n));
          return;
        }
        page->subscribeAmountLabel_->setText(amount->subscription);
        page->estimateLabel_->setText(amount->estimated);
        // The merge page shows the reply's number as it is, while a split passes it through
        // splitAvailable with the market and the sum of the ratio parts, for example 5 for a ratio
        // of 2:3.
        page->availableLabel_->setText(
            fnd::format("%d", TradeStructuredFundModel::splitAvailable(market, n, page->Afenzi_ + page->Bfenmu_)));
        if (sfsp::intOf(amount->estimated) >= 1) page->remindLabel_->setHidden(false);
      },
      TradeRequestHelper::alertOnFailure());
}

// Undoes addStrFundCellView: the row goes, the labels return to their placeholders and the split
// layout gets its subscription block back. currentFundInfo_ stays set, so code that needs a chosen
// fund must also test fundCell().
void StructuredBaseViewController::removeFundCell() {
  auto cell = fundCell();
  if (!cell) return;
  cell->removeFromSuperview();
  clearView();
  if (isSplit()) {
    subscribeView_->setHidden(false);
    remindLabel_->setHidden(true);
    placeChildView(245);
  }
}

void StructuredBaseViewController::clearView() {
  fundCode_.clear();
  cutting_ = true;
  fundCodeField_->setText("");
  amountField_->setText("");
  cutting_ = false;
  availableLabel_->setText("--");
  netValueLabel_->setText("--");
  // These three exist on the split page alone and are null on the merge page.
  if (isSplit()) {
    subscribeAmountLabel_->setText("");
    estimateLabel_->setText("");
    rateField_->setText("1.2");
  }
  for (const auto& l : {aNameLabel_, aCodeLabel_, bNameLabel_, bCodeLabel_, aQuantityLabel_, bQuantityLabel_, ratioLabel_})
    l->setText("--");
}

// Tests just that both fields hold some text, the code first, so at most one message is shown.
// Whether the code belongs to a chosen fund is checked afterwards in buttonAction.
bool StructuredBaseViewController::checkIsValid() {
  UIViewController_KeyboardButton::endEditing(*view());
  if (fundCodeField_->text().empty()) {
    showAlertMessage("请输入母基金代码");
    return false;
  }
  if (amountField_->text().empty()) {
    showAlertMessage("请输入数量");
    return false;
  }
  return true;
}

void StructuredBaseViewController::changeShowStatus() {
  // The button's selected state decides whether the list shows, so code that hides the list
  // elsewhere also has to reset the button, or the next tap would do the opposite of what the
  // arrow says.
  dropButton_->setSelected(!dropButton_->isSelected());
  fundListView_->setHidden(!dropButton_->isSelected());
}

void StructuredBaseViewController::stopEditing(const fnd::Notification& notification) {
  // Notifications from the amount and rate fields, and those raised while the page itself writes
  // the code, end here.
  if (cutting_ || !fundCodeField_ || notification.object.get() != fundCodeField_.get()) return;
  const std::string code = fundCodeField_->text();
  // Up to five characters nothing happens. At exactly six, such as "123456", the keyboard closes
  // and the fund is looked up; a longer text is just cut back to six and the method returns.
  if (!fundCodeField_->isEditing() || sfsp::length(code) < 6) return;
  UIViewController_KeyboardButton::endEditing(*view());
  if (sfsp::length(code) > 6) {
    cutting_ = true;
    fundCodeField_->setText(fnd::text::utf16Substring(code, 0, 6));
    cutting_ = false;
    return;
  }
  auto record = getFundInfo(code);
  // An unknown code stays in the field without a row, and a later confirm then asks for a fund to
  // be chosen.
  if (!record) return;
  // The button's arrow follows the list, which may not have been open while the code was typed.
  dropButton_->setSelected(false);
  fundListView_->setHidden(true);
  addStrFundCellView(*record);
}

void StructuredBaseViewController::strFundListViewSelecturedCellIndexPath(StructuredFundListView&, StructuredFundCell&,
                                                                          const ui::IndexPath& ip) {
  // A row can be tapped only while the list is open, so this turns the arrow back to its closed
  // state.
  dropButton_->setSelected(!dropButton_->isSelected());
  fundListView_->setHidden(true);
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < dataList_.count()) addStrFundCellView(dataList_.at(static_cast<size_t>(ip.row)));
}

void StructuredBaseViewController::buttonAction(const ui::Button& button) {
  // The button on the sheet sends without repeating the checks, which passed before the sheet was
  // opened.
  if (button.tag() == 2) {
    hideSpecialRemind();
    return sendOrder();
  }
  if (button.tag() != 1 || !checkIsValid()) return;
  // No fund chosen: nothing can be sent (the order needs its account and market).
  if (!currentFundInfo_ || !fundCell()) {
    showAlertMessage("请选择母基金");
    return;
  }
  // A merge goes out on the first confirm; a split needs the second one on the sheet.
  if (!isSplit()) return sendOrder();
  loadSpecialRemindView();
}

void StructuredBaseViewController::loadSpecialRemindView() {
  // Clears an earlier sheet first, because the members can track just one cover and one sheet for
  // removal.
  hideSpecialRemind();
  auto window = sfsp::keyWindow();
  if (!window) return;
  const auto bounds = window->bounds();
  auto cover = YRKLTUIUtil::coverViewWithFrame(bounds);
  cover->setIdentifier("StrFundSplitCover");
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) page->hideSpecialRemind();
  });
  // A tap on the cover closes the sheet without sending, and the form keeps its contents.
  ui::addGestureRecognizer(*cover, tap);
  window->addSubview(cover);
  cover_ = cover;

  const double W = bounds.width();
  specialRemindView_ = std::make_shared<ui::View>(gfx::Rect{0, bounds.height() - 228, W, 228});
  specialRemindView_->setBackgroundColor(gfx::Color::white());
  specialRemindView_->setIdentifier("StrFundSplitRemind");
  auto title = sfsp::label(*specialRemindView_, {0, 0, W, 45}, "特别提示", 16, gfx::Color::black());
  title->setTextAlignment(gfx::TextAlignment::Center);
  auto line = std::make_shared<ui::View>(gfx::Rect{10, 44, W - 20, 1});
  line->setBackgroundColor(sfsp::kBlue);
  specialRemindView_->addSubview(line);
  // The text for type "HSM" advises staying below the estimate alone; the other text allows for
  // the estimate plus the quantity that can already be split.
  const bool shanghai = currentFundInfo_ && StructuredFundViewController::getFundType(*currentFundInfo_) == "HSM";
  auto text = sfsp::label(*specialRemindView_, {15, 50, W - 30, 100},
                          shanghai ? "1.预估可能拆分数量仅供参考 \n \n2.为了保障分拆成功，建议分拆数量可少于预估可能分拆数量"
                                   : "1.预估可能拆分数量仅供参考 \n \n2.为了保障分拆成功，建议分拆数量可少于(预估可能分拆数量+可拆分数量)",
                          16, gfx::Color::black());
  text->setNumberOfLines(0);
  submitAgainBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitAgainBtn_->setFrame({10, 228 - 60, W - 20, 50});
  submitAgainBtn_->setBackgroundColor(sfsp::kBlue);
  submitAgainBtn_->setTitle("再次确定");
  submitAgainBtn_->setTitleColor(gfx::Color::white());
  submitAgainBtn_->titleLabel()->setFont(gfx::Font::systemFont(18));
  submitAgainBtn_->setTag(2);
  submitAgainBtn_->setIdentifier("StrFundSplitAgain");
  submitAgainBtn_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->buttonAction(static_cast<const ui::Button&>(c));
  }, ui::ControlEvents::TouchUpInside);
  specialRemindView_->addSubview(submitAgainBtn_);
  // Added after the cover so that it lies above it and its button takes the taps.
  window->addSubview(specialRemindView_);
}

// May be called at any time, even with no sheet open. The cover is held weakly, so one that is
// already gone is simply skipped.
void StructuredBaseViewController::hideSpecialRemind() {
  if (specialRemindView_) specialRemindView_->removeFromSuperview();
  specialRemindView_.reset();
  // Only this page's cover goes (another page's cover may carry the same tag).
  if (auto cover = cover_.lock()) cover->removeFromSuperview();
  cover_.reset();
}

void StructuredBaseViewController::sendOrder() {
  if (!currentFundInfo_) return;
  const fnd::Value record = *currentFundInfo_;
  // Code and amount are copied first, because clearView below empties fundCode_ and the amount
  // field.
  const std::string code = fundCode_, amount = amountField_->text();
  std::weak_ptr<StructuredBaseViewController> weak = sharedAs<StructuredBaseViewController>();
  fundModel_->submitSplit(
      *this, record, code, isSplit(), amount,
      [weak](const std::shared_ptr<TRDPackageListData>& reply) {
        if (auto page = weak.lock()) page->orderAnswered(*reply);
      },
      TradeRequestHelper::alertOnFailure());
  // The form starts again as the order goes.
  clearView();
  // clearView resets texts only; this call also removes the fund's row and brings back the split
  // layout.
  removeFundCell();
}

// An error text in the reply is shown by itself and ends the handling. Otherwise the alert names
// the contract number, or just says that the request was submitted when there is none.
void StructuredBaseViewController::orderAnswered(const TRDPackageListData& reply) {
  const std::string error = reply.errorMessage().value_or("");
  if (!error.empty()) {
    showAlertMessage(error);
    return;
  }
  const std::string number = TradeStructuredFundModel::contractNumber(reply);
  auto alert = std::make_shared<ui::AlertView>(
      "提示信息", number.empty() ? "委托请求已提交。" : fnd::format("委托请求提交成功。合同号为：%@", number), this, "确认");
  alert->setTag(1);
  // Alerts already closed are dropped before the new one is stored; it is not visible yet and
  // would be dropped too if the order were reversed.
  std::erase_if(dialogs_, [](const std::shared_ptr<ui::AlertView>& a) { return !a->isVisible(); });
  dialogs_.push_back(alert);
  alert->show();
}

// ---- FundCombinationViewController ----

fnd::Value FundCombinationViewController::queueData(const fnd::Value& records) {
  std::map<std::string, fnd::Value> byParent;
  // Records without a usable 6111 share whatever key tag() gives for them, so they too collapse
  // into one.
  for (size_t i = 0; i < records.count(); ++i) byParent[sfsp::tag(records.at(i), "6111")] = records.at(i);
  fnd::Value out = fnd::Value::array();
  for (const auto& [parent, record] : byParent) out.append(record);
  return out;
}

// Reads the quantities back from the labels, so the result reflects what the page shows;
// loadChildData and yuefen must have filled the labels and the ratio first.
int32_t FundCombinationViewController::getCombinationAmount() const {
  return TradeStructuredFundModel::mergeAvailable(sfsp::intOf(aQuantityLabel()->text()), sfsp::intOf(bQuantityLabel()->text()),
                                                  Afenzi(), Bfenmu());
}

void registerStructuredFundSplitPages(fnd::ClassRegistry& registry) {
  registerPageClass<FundSplitViewController, WTViewBaseController>(registry);
  registerPageClass<FundCombinationViewController, WTViewBaseController>(registry);
}

}  // namespace yrk
