/*
 * Builds the page on which holdings and spare cash are entered by hand, together with the cells of
 * its table and the summary panel in the table's header. Text typed in a cell is checked by
 * offlineFieldText and passed through adelegate to the controller. Holding edits change the
 * entries of listArray_, while cash goes straight to the shared book. Deleting, adding and
 * finishing hand the list to the book with addDataManual, and the panel takes its figures from the
 * book, so a write has to come before showFigures. Scrolling posts a notification that makes the
 * cells give up the keyboard.
 */
#include "OfflinePositionSettingController.h"

#include "CommonFormatFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "UIImage+Util.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ImageView.h"
#include "UIKit/Render.h"
#include "UIKit/Window.h"
#include "YRKThemeStyleBase.h"
#include "YRKLTUIUtil.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKTradePages.h"
#include "YRKkeyPadViewController.h"

namespace yrk {

namespace offline_setting {

// Name of the notification that scrollViewDidScroll posts and the cells observe; both sides have
// to use this constant or the keyboard stays up.
constexpr char kHideKeyboard[] = "hidekeyboardview";
// Counted in UTF-16 units, with the decimal point included: "123456789.12" is exactly 12 and takes
// no further character.
constexpr size_t kMaxFieldLength = 12;
// Room the number keypad takes at the bottom of the window.
constexpr double kKeypadHeight = 280;
constexpr double kFadeSeconds = 0.3;
// The summary panel and the margin above it.
constexpr double kFiguresHeight = 80;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
// Narrows to float, which is enough here because the results serve for comparisons with zero and
// for choosing a text colour, not for amounts that are stored.
float num(const std::string& text) { return static_cast<float>(fnd::text::doubleValue(text)); }
OfflineDataUtil& book() { return OfflineDataUtil::sharedOfflineDataUtil(); }
double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(gfx::Color::black());
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::TextField> field(const gfx::Rect& frame, double size) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setFont(gfx::Font::systemFont(size));
  f->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  f->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  f->setKeyboardType(ui::KeyboardType::DecimalPad);
  f->setBackgroundColor(gfx::Color::clear());
  return f;
}

// Accepts digits with at most one point, so signs, spaces and grouping commas are refused.
// Unfinished input has to pass while the user types: "", "." and "12." are accepted, "1.2.3" fails
// at the second point. A true result therefore does not mean that there is a number above zero.
bool isDecimal(const std::string& text) {
  bool point = false;
  for (char c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Hands back the observer token, which the caller has to keep and pass to removeObserver. The
// cells' actions capture a bare this, so a token left registered after its cell has gone would
// call into a dead object.
std::shared_ptr<fnd::Object> observeHideKeyboard(std::function<void()> action) {
  return fnd::NotificationCenter::defaultCenter().addObserverForName(
      kHideKeyboard, nullptr, [action = std::move(action)](const fnd::Notification&) { action(); });
}

}  // namespace offline_setting

namespace ofs = offline_setting;

// Works out what a field would hold after an edit, or nothing if the edit has to be refused.
// Ranges count UTF-16 units, hence the utf16 helpers instead of byte offsets. With "100.5", range
// {3, 2} and an empty replacement the result is "100"; inserting "." at the end of "100.5" gives a
// second point and is refused.
std::optional<std::string> offlineFieldText(const std::string& current, gfx::TextRange range,
                                            const std::string& replacement) {
  const size_t units = fnd::text::utf16Length(current);
  if (range.location > units) return std::nullopt;
  // Cuts a range that reaches past the end down to the text that is there. Subtracting the
  // location from units cannot wrap, because the line above has already turned away a location
  // beyond units.
  const size_t length = std::min(range.length, units - range.location);
  const std::string result = fnd::text::utf16Substring(current, 0, range.location) + replacement +
                             fnd::text::utf16Substring(current, range.location + length, units - range.location - length);
  // The whole result is tested, not just the replacement, since a single "." is fine or not
  // depending on what the field already holds, and a paste may be too long only in combination.
  if (!ofs::isDecimal(result) || fnd::text::utf16Length(result) > ofs::kMaxFieldLength) return std::nullopt;
  return result;
}

// ---- cells ----

OfflineSettingCell::OfflineSettingCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameLabel = ofs::label({5, 0, 80, 25}, "", 13);
  codeLabel = ofs::label({5, 25, 80, 25}, "", 13);
  positionField = ofs::field({90, 7, 70, 35}, 14);
  costPriceField = ofs::field({165, 7, 70, 35}, 14);
  // The casts give the braced list a single element type; labels and fields would otherwise not
  // fit in one list.
  for (const auto& v : {std::static_pointer_cast<ui::View>(nameLabel), std::static_pointer_cast<ui::View>(codeLabel),
                        std::static_pointer_cast<ui::View>(positionField),
                        std::static_pointer_cast<ui::View>(costPriceField)})
    contentView()->addSubview(v);
  observer_ = ofs::observeHideKeyboard([this] { hideKeyboardView(); });
}

// Ends the registration made in the constructor, whose action holds a bare this.
OfflineSettingCell::~OfflineSettingCell() { fnd::NotificationCenter::defaultCenter().removeObserver(observer_); }

// Fills the cell for one holding. Cells are reused for other rows, so each text and identifier is
// written again on every call, and an empty value clears what the previous holding left.
void OfflineSettingCell::setData(const OfflineDataItemElement& element) {
  // The fields answer to this cell from the first data on (the cell lives in a shared pointer).
  positionField->setDelegate(sharedAs<OfflineSettingCell>());
  costPriceField->setDelegate(sharedAs<OfflineSettingCell>());
  nameLabel->setText(element.name);
  const size_t units = fnd::text::utf16Length(element.code);
  // Shows the code without its first two units, so "ab1234" appears as "1234". A code of fewer
  // than three units has nothing left after the cut and gives an empty label.
  codeLabel->setText(units >= 3 ? fnd::text::utf16Substring(element.code, 2, units - 2) : "");
  positionField->setText(element.position);
  costPriceField->setText(element.costPrice);
  positionField->setIdentifier("OfflinePosition" + element.code);
  costPriceField->setIdentifier("OfflineCost" + element.code);
}

void OfflineSettingCell::hideKeyboardView() {
  if (positionField->isFirstResponder()) positionField->resignFirstResponder();
  if (costPriceField->isFirstResponder()) costPriceField->resignFirstResponder();
}

// Tells the two fields apart by address: whatever is not positionField counts as the cost price.
// Without a delegate the text is dropped.
void OfflineSettingCell::report(ui::TextField& f, const std::string& text) {
  if (!adelegate) return;
  if (&f == positionField.get()) adelegate->offlineSetCellPositionNum(*this, text);
  else adelegate->offlineSetCellCostPrice(*this, text);
}

bool OfflineSettingCell::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& f, gfx::TextRange range,
                                                                                 const std::string& replacement) {
  // The field still holds its old text when it asks, so the coming text is computed and reported
  // here. Reporting f.text() instead would leave the list one keystroke behind. On refusal neither
  // the field nor the list changes.
  auto text = offlineFieldText(f.text(), range, replacement);
  if (!text) return false;
  report(f, *text);
  return true;
}

void OfflineSettingCell::textFieldDidBeginEditing(ui::TextField&) {
  if (adelegate) adelegate->offlineSetCellBegainEdit(*this);
}

// Reports the final text once more when editing ends; for text that went through the change check
// this repeats the value already stored.
void OfflineSettingCell::textFieldDidEndEditing(ui::TextField& f) { report(f, f.text()); }

bool OfflineSettingCell::textFieldShouldClear(ui::TextField& f) {
  // The field has not been emptied yet at this point, so the empty string is passed explicitly
  // rather than read from the field.
  report(f, "");
  return true;
}

OfflinelReCashCell::OfflinelReCashCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w = ofs::screenWidth();
  auto& c = *contentView();
  auto top = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 25});
  top->setBackgroundColor(ofs::hex("F2F2F2"));
  c.addSubview(top);
  c.addSubview(ofs::label({10, 0, w, 25}, "剩余资金", 12));
  c.addSubview(ofs::label({15, 25, 100, 50}, "剩余资金", 17));
  reminderField = ofs::field({w / 2, 32, 120, 35}, 17);
  reminderField->setIdentifier("OfflineCashField");
  c.addSubview(reminderField);
  c.addSubview(ofs::label({w / 2 + 125, 32, 30, 35}, "元", 17));
  auto bottom = std::make_shared<ui::View>(gfx::Rect{0, 75, w, 25});
  bottom->setBackgroundColor(ofs::hex("F2F2F2"));
  c.addSubview(bottom);
  postTagLabel = ofs::label({10, 75, 200, 25}, "持仓设置", 12);
  nameLabel = ofs::label({15, 75, 40, 25}, "名称", 12);
  positLabel = ofs::label({w / 3 + 23, 75, 40, 25}, "持仓", 12);
  costPriceLabel = ofs::label({2 * w / 3 - 5, 75, 60, 25}, "成本价", 12);
  // The section title and the three column captions share the same strip at y 75, so they start
  // hidden and setPositTagsShow reveals one set or the other.
  for (const auto& l : {postTagLabel, nameLabel, positLabel, costPriceLabel}) {
    l->setHidden(true);
    c.addSubview(l);
  }
  observer_ = ofs::observeHideKeyboard([this] { hideKeyboardView(); });
}

OfflinelReCashCell::~OfflinelReCashCell() { fnd::NotificationCenter::defaultCenter().removeObserver(observer_); }

// With holdings the column captions show, without them the section title. The call also sets the
// field's delegate and refills the cash from the book, so the cell has to go through here before
// its edits reach the controller.
void OfflinelReCashCell::setPositTagsShow(bool show) {
  reminderField->setDelegate(sharedAs<OfflinelReCashCell>());
  nameLabel->setHidden(!show);
  positLabel->setHidden(!show);
  costPriceLabel->setHidden(!show);
  postTagLabel->setHidden(show);
  reminderField->setText(ofs::book().reminderCash());
}

void OfflinelReCashCell::hideKeyboardView() {
  if (reminderField->isFirstResponder()) reminderField->resignFirstResponder();
}

bool OfflinelReCashCell::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& f, gfx::TextRange range,
                                                                                 const std::string& replacement) {
  auto text = offlineFieldText(f.text(), range, replacement);
  if (!text) return false;
  // Cash has no entry in listArray_, so every accepted keystroke goes through the controller into
  // the book at once.
  if (adelegate) adelegate->reminderCash(*text);
  return true;
}

void OfflinelReCashCell::textFieldDidEndEditing(ui::TextField& f) {
  if (adelegate) adelegate->reminderCash(f.text());
}

bool OfflinelReCashCell::textFieldShouldClear(ui::TextField&) {
  if (adelegate) adelegate->reminderCash("");
  return true;
}

OfflineAddDataCell::OfflineAddDataCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ofs::hex("F2F2F2"));
  const gfx::Rect frame{30, 10, ofs::screenWidth() - 60, 30};
  addBtn = std::make_shared<ui::Button>(frame);
  addBtn->setBackgroundImage(UIImage_Util::imageWithColorSizeAlpha(ofs::hex("2554F5"), frame.size, 1));
  addBtn->layer()->setCornerRadius(5);
  // The button's colour is a background image, which the corner radius alone would not cut;
  // clipping rounds it off.
  addBtn->setClipsToBounds(true);
  addBtn->setIdentifier("OfflineAddStock");
  addBtn->addTarget([this](ui::Control&, const ui::Event*) { addButtonClick(); }, ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(addBtn);
  addLabel = ofs::label(frame, "添加股票", 17, gfx::TextAlignment::Center);
  addLabel->setTextColor(gfx::Color::white());
  contentView()->addSubview(addLabel);
}

void OfflineAddDataCell::addButtonClick() {
  if (adelegate) adelegate->offlineAddButton();
}

OfflineNoDataCell::OfflineNoDataCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  label = ofs::label({0, 0, ofs::screenWidth(), 50}, "空", 17, gfx::TextAlignment::Center);
  contentView()->addSubview(label);
}

// ---- the page ----

void OfflinePositionSettingController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  setShowBackBtn(false);
  directBack_ = false;
}

void OfflinePositionSettingController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("持仓设置");
  auto& book = ofs::book();
  const std::string cash = book.avalibleValueWithAccountName(OfflineDataUtil::kManualAccount, OfflineDataUtil::kManualSecurity);
  listArray_ = book.manualArray();
  // Remembers whether the book already held something when the page was loaded, and
  // completeButtonClick picks its way out by it. No holdings and cash "0" give false; no holdings
  // and cash "500" give true.
  directBack_ = !listArray_.empty() || (!cash.empty() && ofs::num(cash) > 0);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, screen.width, screen.height - 44 - 20});
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ofs::hex("F2F2F2"));
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setIdentifier("OfflineSettingTable");
  // The book's figures head the table, a margin above them, and scroll with the rows.
  preview_ = std::make_shared<OfflinePositionPreviewController>();
  addChildViewController(preview_);
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width, ofs::kFiguresHeight});
  header->setBackgroundColor(gfx::Color::clear());
  preview_->view()->setFrame({0, ofs::kFiguresHeight - 70, screen.width, 70});
  preview_->view()->setBackgroundColor(gfx::Color::clear());
  header->addSubview(preview_->view());
  tableView_->setTableHeaderView(header);
  // Has to follow the calls to preview_->view() above: the panel's labels are made in viewDidLoad,
  // and the setter returns without doing anything while they are missing.
  showFigures();
  auto self = sharedAs<OfflinePositionSettingController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);

  auto done = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 44});
  done->setTitle("完成");
  done->setTitleColor(gfx::Color::white());
  done->setIdentifier("OfflineSettingDone");
  // The page owns the button through its navigation item, so a strong pointer in the button's
  // action would form a cycle and keep the page alive.
  std::weak_ptr<OfflinePositionSettingController> weak = self;
  done->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->completeButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(done));
}

void OfflinePositionSettingController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // The book may have changed while the page was covered, so the list is read afresh before the
  // figures and rows are drawn from it.
  listArray_ = ofs::book().manualArray();
  if (!tableView_) return;
  showFigures();
  tableView_->reloadData();
  if (!listArray_.empty()) tableView_->setEditing(true);
}

int64_t OfflinePositionSettingController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Row 0 is the cash and the last row is the add button. Four holdings give 6 rows, the holdings
  // being rows 1 to 4; an empty list gives 3, with the placeholder in row 1.
  return listArray_.empty() ? 3 : static_cast<int64_t>(listArray_.size()) + 2;
}

// Chooses the cell by the same row layout as numberOfRowsInSection; whatever is neither cash,
// placeholder nor holding falls through to the add button. The two methods have to change
// together.
ui::TableViewCellPtr OfflinePositionSettingController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const int64_t n = static_cast<int64_t>(listArray_.size());
  if (ip.row == 0) {
    auto cell = std::dynamic_pointer_cast<OfflinelReCashCell>(table.dequeueReusableCellWithIdentifier("recashidentifier"));
    if (!cell) cell = std::make_shared<OfflinelReCashCell>("recashidentifier");
    cell->adelegate = this;
    cell->setPositTagsShow(n > 0);
    return cell;
  }
  if (n == 0 && ip.row == 1) {
    auto cell = table.dequeueReusableCellWithIdentifier("nodataidentifier");
    return cell ? cell : std::make_shared<OfflineNoDataCell>("nodataidentifier");
  }
  if (n > 0 && ip.row <= n) {
    auto cell = std::dynamic_pointer_cast<OfflineSettingCell>(table.dequeueReusableCellWithIdentifier("settingidentifier"));
    if (!cell) cell = std::make_shared<OfflineSettingCell>("settingidentifier");
    cell->adelegate = this;
    cell->indexPath = ip;
    if (const auto& e = listArray_[static_cast<size_t>(ip.row - 1)]) cell->setData(*e);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<OfflineAddDataCell>(table.dequeueReusableCellWithIdentifier("adddataidentifier"));
  if (!cell) cell = std::make_shared<OfflineAddDataCell>("adddataidentifier");
  cell->adelegate = this;
  return cell;
}

std::optional<double> OfflinePositionSettingController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // The cash cell stacks strips of 25, 50 and 25, which makes 100; its frames and this height
  // depend on each other.
  return ip.row == 0 ? 100 : 50;
}

bool OfflinePositionSettingController::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // True just for the holdings' rows. Moving and deleting rely on it as their bounds check before
  // they use row - 1 as an index.
  return !listArray_.empty() && ip.row >= 1 && ip.row <= static_cast<int64_t>(listArray_.size());
}

bool OfflinePositionSettingController::canMoveRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  return canEditRowAtIndexPath(table, ip);
}

void OfflinePositionSettingController::moveRowAtIndexPath(ui::TableView& table, const ui::IndexPath& from,
                                                          const ui::IndexPath& to) {
  // Moves stay among the holdings' rows: a holding let go on the cash or the add row goes back
  // to its place once the table has finished its own move.
  if (!canEditRowAtIndexPath(table, from) || !canEditRowAtIndexPath(table, to)) {
    std::weak_ptr<ui::TableView> weak = table.sharedAs<ui::TableView>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto t = weak.lock()) t->reloadData();
    });
    return;
  }
  // The target row is the place in the finished order, so removing first and then inserting at
  // to.row - 1 needs no correction. Moving row 1 to row 3 in A, B, C leaves B, C, and inserting at
  // index 2 gives B, C, A. The book receives the new order with the next addDataManual.
  auto moved = listArray_[static_cast<size_t>(from.row - 1)];
  listArray_.erase(listArray_.begin() + (from.row - 1));
  listArray_.insert(listArray_.begin() + (to.row - 1), moved);
}

void OfflinePositionSettingController::commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle,
                                                          const ui::IndexPath& ip) {
  if (!canEditRowAtIndexPath(table, ip)) return;
  // Removing the last holding brings in the placeholder row, so the count stays at 3 (1 + 2
  // before, 3 after). A row deletion would not match that count, hence the full reload.
  if (listArray_.size() < 2) {
    listArray_.clear();
    ofs::book().addDataManual(listArray_);
    listArray_ = ofs::book().manualArray();
    showFigures();
    table.reloadData();
    return;
  }
  // The row's picture fades where the row was while the rows below close up.
  std::shared_ptr<ui::ImageView> ghost;
  // The picture has to be taken while the row still exists. If the table has no cell for the row,
  // the holding is deleted without the fade.
  if (auto cell = table.cellForRowAtIndexPath(ip)) {
    ghost = std::make_shared<ui::ImageView>(cell->frame());
    ghost->setImage(ui::renderToImage(*cell));
    ghost->setUserInteractionEnabled(false);
    ghost->setIdentifier("OfflineSettingFadingRow");
  }
  // The list shrinks before the table is told, because the table checks its row count against the
  // data source: from 3 holdings to 2, the count goes from 5 to 4, which fits one deleted row.
  listArray_.erase(listArray_.begin() + (ip.row - 1));
  ofs::book().addDataManual(listArray_);
  listArray_ = ofs::book().manualArray();
  showFigures();
  table.deleteRowsAtIndexPaths({ip});
  if (!ghost) return;
  table.addSubview(ghost);
  // Both closures hold the picture, which keeps it alive until the completion takes it off the
  // table.
  ui::View::animate(ofs::kFadeSeconds, [ghost] { ghost->setAlpha(0); },
                    [ghost](bool) { ghost->removeFromSuperview(); });
}

void OfflinePositionSettingController::scrollViewDidScroll(ui::ScrollView&) {
  fnd::NotificationCenter::defaultCenter().post(ofs::kHideKeyboard);
}

void OfflinePositionSettingController::reminderCash(const std::string& text) { ofs::book().setReminderCash(text); }

void OfflinePositionSettingController::offlineSetCellPositionNum(OfflineSettingCell& cell, const std::string& text) {
  const int64_t i = cell.indexPath.row - 1;
  // Row 0 is the cash row, so a holding's index is its row less one. A cell whose index path lies
  // outside the current list is ignored.
  if (i < 0 || i >= static_cast<int64_t>(listArray_.size())) return;
  listArray_[static_cast<size_t>(i)]->position = text;
  // Both quantities follow the typed text, so an edited holding has the same value in position and
  // alivePosition, as a newly added one does.
  listArray_[static_cast<size_t>(i)]->alivePosition = text;
}

void OfflinePositionSettingController::offlineSetCellCostPrice(OfflineSettingCell& cell, const std::string& text) {
  const int64_t i = cell.indexPath.row - 1;
  if (i < 0 || i >= static_cast<int64_t>(listArray_.size())) return;
  listArray_[static_cast<size_t>(i)]->costPrice = text;
}

// Scrolls the table up when the keypad would cover the row being edited. The row's frame is
// converted to window coordinates first, because the keypad's height is measured from the bottom
// of the window.
void OfflinePositionSettingController::offlineSetCellBegainEdit(OfflineSettingCell& cell) {
  if (!tableView_) return;
  const gfx::Rect inWindow = tableView_->convertRectToView(cell.frame(), nullptr);
  auto window = view()->window();
  const double height = window ? window->bounds().height() : ui::Screen::main().bounds().height();
  // In a window 667 high the keypad starts at 387; a row ending at 420 overlaps by 33 and the
  // table scrolls by that much. A row ending at 387 or above stays where it is.
  const double overlap = inWindow.maxY() - (height - ofs::kKeypadHeight);
  if (overlap <= 0) return;
  // Changing the offset would otherwise reach scrollViewDidScroll, whose notification makes the
  // field that has just begun editing give up the keyboard.
  tableView_->setTableDelegate(nullptr);
  auto table = tableView_;
  const gfx::Point offset = table->contentOffset();
  // With the keypad's own curve, which the toolkit does not offer, ease-in-out comes closest.
  ui::View::animate(0.3, 0, ui::ViewAnimationOptions::CurveEaseInOut,
                    [table, offset, overlap] { table->setContentOffset({offset.x, offset.y + overlap}); });
  std::weak_ptr<OfflinePositionSettingController> weak = sharedAs<OfflinePositionSettingController>();
  // The delegate returns after 0.5 seconds, later than the 0.3 second scroll, so the animation has
  // ended by then. The weak pointer lets the page go away in the meantime.
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    auto page = weak.lock();
    if (page && page->tableView_) page->tableView_->setTableDelegate(page);
  });
}

void OfflinePositionSettingController::offlineAddButton() {
  std::weak_ptr<OfflinePositionSettingController> weak = sharedAs<OfflinePositionSettingController>();
  YRKkeyPadViewController::skip([weak](const std::string& code, const std::string& name) {
    auto page = weak.lock();
    if (!page) return;
    page->addChosenSecurity(code, name);
    // The visible page (the search, in the navigation controller that was presented) goes.
    auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
    // Each further attempt is made only if the previous one reported false: the visible page, then
    // its navigation controller, then this page. With no visible page the first two are skipped.
    bool gone = visible && visible->dismissViewController(true);
    if (!gone && visible)
      if (auto nav = visible->navigationController()) gone = nav->dismissViewController(true);
    if (!gone) page->dismissViewController(true);
  });
}

void OfflinePositionSettingController::addChosenSecurity(const std::string& code, const std::string& name) {
  // Holdings are matched by name, not by code. A name already listed leaves its entry, with any
  // edits, untouched, and nothing is written to the book.
  for (const auto& e : listArray_)
    if (e && e->name == name) return;
  // A new holding starts with a quantity of 100. No cost price is set here, and
  // completeButtonClick refuses a holding whose cost is empty or not above zero, so the user has
  // to enter one.
  auto e = std::make_shared<OfflineDataItemElement>();
  e->alivePosition = "100";
  e->position = "100";
  e->currentPrice = e->profit = e->profitPercentage = e->lastClosePrice = "0.00";
  e->code = code;
  e->name = name;
  listArray_.push_back(e);
  ofs::book().addDataManual(listArray_);
  listArray_ = ofs::book().manualArray();
  showFigures();
  if (tableView_) tableView_->reloadData();
}

// Reads the manual account from the book rather than from listArray_, so changes not yet handed to
// the book do not count. Without an account the two profits are passed as empty text and the
// market value shows as "--".
void OfflinePositionSettingController::showFigures() {
  auto manual = ofs::book().accountInfoWithAccountName(OfflineDataUtil::kManualAccount, OfflineDataUtil::kManualSecurity);
  if (!preview_) return;
  const std::string market = manual ? manual->totalMarketPrice : "";
  preview_->setValueWithDayBreakevenPositionBreakevenTotalValues(manual ? manual->currentProfit : "",
                                                                 manual ? manual->totalProfit : "",
                                                                 market.empty() ? "--" : market);
}

void OfflinePositionSettingController::showPrompt(const std::string& message) {
  lastAlert_ = std::make_shared<ui::AlertView>("提示", message, nullptr, "");
  lastAlert_->show();
  std::weak_ptr<ui::AlertView> alert = lastAlert_;
  // The prompt closes itself after 1.5 seconds. The timer holds it weakly, so nothing happens if
  // the alert has gone by then.
  fnd::DispatchQueue::mainQueue().after(1.5, [alert] {
    if (auto a = alert.lock()) a->dismissWithClickedButtonIndex(0, true);
  });
}

// Checks the entries, then saves or clears the book and leaves the page. With holdings, each needs
// a cost and a quantity above zero, and the cash has to be above zero too. Without holdings those
// checks are skipped: cash "500" alone is saved, while cash "0" counts as nothing entered and
// clears the book.
void OfflinePositionSettingController::completeButtonClick() {
  auto& book = ofs::book();
  const std::string cash = book.avalibleValueWithAccountName(OfflineDataUtil::kManualAccount, OfflineDataUtil::kManualSecurity);
  const bool cashAbove0 = !cash.empty() && ofs::num(cash) > 0;
  if (!listArray_.empty()) {
    // Stops at the first holding that fails and names it in the prompt, so several faulty entries
    // are reported one per press. Nothing has been saved at that point.
    for (const auto& e : listArray_) {
      if (!e) continue;
      if (e->costPrice.empty() || ofs::num(e->costPrice) <= 0 || e->position.empty() || ofs::num(e->position) <= 0) {
        showPrompt(fnd::format("%@ 成本价或持仓不可小于0", e->name));
        return;
      }
    }
    if (!cashAbove0) {
      showPrompt("可用余额不可小于0");
      return;
    }
  }
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!listArray_.empty() || cashAbove0) {
    // The book had content when the page was loaded, so saving and going back one page is enough.
    // Otherwise the account is stamped with the current time and the overview page is opened.
    if (directBack_) {
      book.addDataManual(listArray_);
      if (auto own = navigationController()) own->popViewController(true);
      return;
    }
    if (auto manual = book.accountInfoWithAccountName(OfflineDataUtil::kManualAccount, OfflineDataUtil::kManualSecurity))
      manual->date = CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm");
    // Saved before the navigation controller is tested, so the entries are kept even if there is
    // none to move on with.
    book.addDataManual(listArray_);
    if (!nav) return;
    // Both steps run without animation and leave the root with the overview page directly above
    // it, so going back from there does not return to this page.
    nav->popToRootViewController(false);
    auto overview = YRKTradePages::make("OfflinePositionOverViewController");
    // Only a page that accepts jump arguments gets them; any other is pushed as it is.
    if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(overview))
      receiver->applyJumpArguments(fnd::Value::dictionary({{"type", 0}}));
    nav->pushViewController(overview, false);
    return;
  }
  // Reached when there are no holdings and the cash is not above zero. If the book held something
  // on loading, the pages below may rely on it, so the stack is rebuilt from the root with the
  // entrance page; otherwise one step back will do.
  book.deleteDataManual();
  if (directBack_) {
    if (!nav) return;
    nav->popToRootViewController(false);
    nav->pushViewController(YRKTradePages::make("OfflineEntranceController"), false);
    return;
  }
  if (auto own = navigationController()) own->popViewController(true);
}

// ---- the summary panel ----

void OfflinePositionPreviewController::viewDidLoad() {
  const double w = ofs::screenWidth();
  auto panel = std::make_shared<ui::View>(gfx::Rect{10, 0, w - 20, 70});
  panel->setBackgroundColor(gfx::Color::white());
  panel->layer()->setBorderWidth(0.4);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  panel->layer()->setBorderColor(theme ? theme->colorForCellSperator() : ofs::hex("E5E5E5"));
  // Cut to a whole number so that the columns start on whole points. At a width of 375, 355 / 3
  // becomes 118: the columns start at 5, 118 and 231, the dividers stand at 113 and 226, and the
  // last column ends at 354, inside the panel's 355.
  const double a = static_cast<int64_t>((w - 20) / 3);
  auto caption = [](const gfx::Rect& f, const char* text, double size) {
    auto l = ofs::label(f, text, size);
    l->setTextColor(gfx::Color::fromRGB(34, 34, 34));
    return l;
  };
  panel->addSubview(caption({5, 10, a, 12}, "盈亏统计", 10));
  panel->addSubview(caption({5, 22, a - 10, 25}, "当日盈亏(CNY)", 12));
  panel->addSubview(caption({a, 22, a - 10, 25}, "持仓盈亏(CNY)", 12));
  panel->addSubview(caption({2 * a - 5, 22, a + 5, 25}, "持仓市值(CNY)", 12));
  for (double x : {a - 5, 2 * a - 10}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{x, 31, 1, 31});
    line->setBackgroundColor(gfx::Color::fromRGB(229, 229, 229));
    panel->addSubview(line);
  }
  auto value = [](const gfx::Rect& f, double size) {
    auto l = ofs::label(f, "--", size);
    l->setTextColor(gfx::Color::fromRGB(102, 102, 102));
    l->setAdjustsFontSizeToFitWidth(true);
    return l;
  };
  dayBreakevenLabel = value({5, 44, a - 10, 25}, 15);
  positionBreakevenLabel = value({a, 44, a - 10, 25}, 15);
  totalValuesLabel = value({2 * a - 5, 44, a + 5, 25}, 17);
  for (const auto& l : {dayBreakevenLabel, positionBreakevenLabel, totalValuesLabel}) panel->addSubview(l);
  view()->addSubview(panel);
}

void OfflinePositionPreviewController::setValueWithDayBreakevenPositionBreakevenTotalValues(
    const std::string& day, const std::string& position, const std::string& total) {
  // The three value labels are made together in viewDidLoad, so testing one covers them all.
  // Before the view has loaded the figures are dropped, not kept for later.
  if (!dayBreakevenLabel) return;
  dayBreakevenLabel->setTextColor(OfflineDataUtil::getTextColor_MineView(ofs::num(day)));
  dayBreakevenLabel->setText(OfflineDataUtil::getProfitText(day));
  positionBreakevenLabel->setTextColor(OfflineDataUtil::getTextColor_MineView(ofs::num(position)));
  positionBreakevenLabel->setText(OfflineDataUtil::getProfitText(position));
  totalValuesLabel->setText(total);
}

}  // namespace yrk
