/*
 * Builds a diagnostic list page whose rows come from YRKSoftwareInfo and whose market server can
 * be edited in a dialog. Opening the page and saving a server both go through _loadDataList, which
 * builds the rows off the main thread and swaps them into dataList_ on it; the table callbacks
 * read only that vector. The page is delegate of its table, its text fields and its dialog, so
 * callbacks tell the sources apart by tag. Keyboard notifications shift the list while observers_
 * holds their tokens. Blocks that may outlive the page hold it weakly, so it must live in a shared
 * pointer.
 */
#include "YRKSoftwareInfomationViewController.h"

#include <algorithm>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/ImageView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "StockSearchArtwork.h"
#include "UIImage+Util.h"
#include "YRKAboutServices.h"
#include "YRKAppContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKThemeRows.h"

namespace yrk {

namespace software_info_page_detail {

constexpr double kBars = 64;  // status bar + navigation bar
constexpr gfx::Color kFieldGround = gfx::Color::fromRGB(60, 60, 60);

// Moves `list` to `y` with the keyboard's animation (its duration, and its curve in the options'
// curve bits).
void moveWithKeyboard(ui::View& list, double y, const fnd::Notification& n) {
  // The duration and curve come from the notification, so the list travels in step with the
  // keyboard.
  const double duration = n.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  const int64_t curve = n.userInfo["UIKeyboardAnimationCurveUserInfoKey"].intValue();
  // The curve occupies two bits starting at bit 16, hence the clamp to 0..3: a curve of 2 gives 2
  // << 16 = 131072, while an unclamped 7 would also set bit 18, which belongs to another option.
  const auto options = ui::ViewAnimationOptions(uint64_t(std::clamp<int64_t>(curve, 0, 3)) << 16);
  ui::View::animate(duration, 0, options, [&list, y] {
    gfx::Rect frame = list.frame();
    frame.origin.y = y;
    list.setFrame(frame);
  });
}

std::shared_ptr<ui::Label> dialogLabel(const std::string& text, const gfx::Rect& frame, gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(15), gfx::Color::black(), text, alignment);
}

}  // namespace software_info_page_detail

namespace SIP = software_info_page_detail;

// The switch is read on each call, so turning diagnostics off later does not affect a page already
// made. Callers must handle null.
std::shared_ptr<YRKSoftwareInfomationViewController> YRKSoftwareInfomationViewController::makeIfEnabled() {
  if (!YRKSoftwareInfo::isDiagnosticsEnabled()) return nullptr;
  return CMViewController::create<YRKSoftwareInfomationViewController>();
}

// Covers a page that goes away without viewWillDisappear. After that call removeNotify finds no
// tokens and does nothing.
YRKSoftwareInfomationViewController::~YRKSoftwareInfomationViewController() {
  removeNotify();
  YRKThemeRows::unbindList(curTableView_);
}

void YRKSoftwareInfomationViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("版本相关信息");
}

void YRKSoftwareInfomationViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  // The keyboard blocks can be registered before the table exists because both handlers return
  // while curTableView_ is null.
  addNotify();
  const gfx::Rect screen = ui::Screen::main().bounds();
  const gfx::Rect bounds = view()->bounds();
  // The height is taken from the screen less the two bars, not from the view's own bounds;
  // keyboardWillHide relies on this height to bring the list back to its place under the bars.
  curTableView_ = std::make_shared<ui::TableView>(
      gfx::Rect{bounds.x(), bounds.y(), bounds.width(),
                screen.height() - YRKStockBaseViewController::kStatusBarHeight - YRKStockBaseViewController::kNavigationBarHeight},
      ui::TableViewStyle::Plain);
  curTableView_->setBackgroundColor(gfx::Color::clear());
  curTableView_->setSeparatorColor(gfx::Color{0.1, 0.1, 0.1, 0.85});
  curTableView_->setSeparatorInset({});
  YRKThemeRows::bindList(*curTableView_, shared_from_this());
  std::weak_ptr<YRKSoftwareInfomationViewController> weak = sharedAs<YRKSoftwareInfomationViewController>();
  // Dragging the list puts the keyboard away. urlTf_ is null until the last row's cell has been
  // made, hence the check. The block holds the page weakly because the page owns the table that
  // owns the recognizer.
  ui::addGestureRecognizer(*curTableView_, std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock(); page && page->urlTf_) page->urlTf_->resignFirstResponder();
  }));
  view()->setBackgroundColor(gfx::Color::black());
  view()->addSubview(curTableView_);
  // The table is already on screen with no rows at this point; they appear when the load reaches
  // the main queue.
  _loadDataList();
}

// Must be called on the main thread, since it sets loading_ and reads sources_ there. The old rows
// stay visible until the new ones are ready.
void YRKSoftwareInfomationViewController::_loadDataList() {
  loading_ = true;
  std::weak_ptr<YRKSoftwareInfomationViewController> weak = sharedAs<YRKSoftwareInfomationViewController>();
  // The background block works on its own copy, so it never touches the page's members.
  const YRKSoftwareInfo::Sources sources = sources_;
  fnd::DispatchQueue::globalQueue().async([weak, sources] {
    auto list = YRKSoftwareInfo::rows(sources);
    // dataList_ is replaced and the table reloaded in one main-queue step, so the table callbacks
    // never see a half-changed list. If the page has gone meanwhile, the rows are dropped.
    fnd::DispatchQueue::mainQueue().async([weak, list = std::move(list)] {
      auto page = weak.lock();
      if (!page) return;
      page->dataList_ = list;
      page->loading_ = false;
      if (page->curTableView_) page->curTableView_->reloadData();
    });
  });
}

// A row outside dataList_ gets 30, the height of a single-line row, instead of an out-of-range
// read.
std::optional<double> YRKSoftwareInfomationViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return ip.row >= 0 && size_t(ip.row) < dataList_.size() ? YRKSoftwareInfo::rowHeight(dataList_[size_t(ip.row)]) : 30.0;
}

ui::TableViewCellPtr YRKSoftwareInfomationViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Each index path has its own reuse identifier, so a cell comes back only to the row it was made
  // for. This keeps the address field, which is a subview of one cell, from turning up in another
  // row.
  const std::string identifier = "Cell," + std::to_string(ip.section) + "," + std::to_string(ip.row);
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  const bool fresh = !cell;
  if (fresh) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
  cell->setBackgroundColor(gfx::Color::clear());
  cell->contentView()->setBackgroundColor(gfx::Color::clear());
  const auto& label = cell->textLabel();
  // Text and style are set on reused cells too, so a reload shows new text in an old cell.
  label->setText(ip.row >= 0 && size_t(ip.row) < dataList_.size() ? dataList_[size_t(ip.row)] : std::string());
  label->setTextColor(gfx::Color::white());
  label->setFont(gfx::Font::systemFont(16));
  label->setNumberOfLines(0);
  label->setAdjustsFontSizeToFitWidth(true);
  label->setBackgroundColor(gfx::Color::clear());
  // Only a newly made cell gets the field; adding it on reuse would stack a second one over the
  // first and lose the typed text. With 14 rows, row 13 is the one that passes.
  if (fresh && size_t(ip.row) + 1 == dataList_.size()) {
    // The field starts at 75, to the right of the row's caption: on a screen 320 wide it is 320 -
    // 80 = 240 wide and ends at 315, leaving 5 at the edge.
    const double w = ui::Screen::main().bounds().width() - 80;
    auto background = std::make_shared<ui::ImageView>(gfx::Rect{75, 0, w, 30});
    // The search field's ground is drawn in black for its users to tint: grey on this black page.
    background->setImage(UIImage_Util::fillImageWithColor(StockSearchArtwork::image("searchFieldBG"), SIP::kFieldGround));
    cell->contentView()->addSubview(background);
    urlTf_ = std::make_shared<ui::TextField>(gfx::Rect{75, 0, w, 30});
    urlTf_->setTextColor(gfx::Color::white());
    // The tag is what lets textFieldShouldReturn tell this field from the dialog's two, which
    // share the same delegate.
    urlTf_->setTag(kUrlFieldTag);
    urlTf_->setReturnKeyType(ui::ReturnKeyType::Done);
    urlTf_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    cell->contentView()->addSubview(urlTf_);
  }
  return cell;
}

void YRKSoftwareInfomationViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (ip.row >= 0 && size_t(ip.row) < dataList_.size()) {
    // The copy comes before the row-specific actions, so the server and token rows are copied like
    // the others.
    ui::Pasteboard::generalPasteboard().setString(dataList_[size_t(ip.row)]);
    if (size_t(ip.row) == YRKSoftwareInfo::kServerRow) showServerDialog();
    if (size_t(ip.row) == YRKSoftwareInfo::kTokenRow)
      UIAlertView_Util::showWithCompletion(
          UIAlertView_Util::initWithTitle("Device Toketn", YRKAppContext::sharedInstance().deviceToken(), "确定"), nullptr);
  }
  // Runs for an out-of-range row as well, so no row stays highlighted.
  table.deselectRowAtIndexPath(ip, true);
}

void YRKSoftwareInfomationViewController::showServerDialog() {
  // A dialog still held from an earlier tap is closed first. Index 0 is not the saving index,
  // which CustomeAlertViewDismiss takes to be 1, so its edits are not written.
  if (customAlter_) customAlter_->dismissWithIndex(0);
  customAlter_ = std::make_shared<CustomeAlertView>(std::vector<std::string>{"保存", "取消"}, std::vector<double>{120, 120});
  // Tag and delegate must be set before show(): CustomeAlertViewOnshow fills in only an alert that
  // carries kDialogTag.
  customAlter_->setTag(kDialogTag);
  customAlter_->setDelegate(std::dynamic_pointer_cast<CustomeAlertViewDelegate>(shared_from_this()));
  customAlter_->show();
}

// Fills the dialog when it is shown. The server file is read anew each time, so the fields start
// from what is stored, and txtAddress_ and txtPort_ then point to this dialog's fields.
void YRKSoftwareInfomationViewController::CustomeAlertViewOnshow(CustomeAlertView& alert) {
  if (alert.tag() != kDialogTag) return;
  const auto& content = alert.myView();
  const double w = content->bounds().width();
  content->addSubview(SIP::dialogLabel("服务器信息设置", {0, 5, w, 30}, gfx::TextAlignment::Center));
  content->addSubview(SIP::dialogLabel("地址：", {15, 40, 60, 25}, gfx::TextAlignment::Left));
  content->addSubview(SIP::dialogLabel("端口：", {15, 70, 60, 25}, gfx::TextAlignment::Left));
  const auto [host, port] = YRKSoftwareInfo::firstMarketServer(sources_.serverInfoPath);
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  txtAddress_ = std::make_shared<ui::TextField>(gfx::Rect{90, 40, 150, 25});
  txtPort_ = std::make_shared<ui::TextField>(gfx::Rect{90, 70, 150, 25});
  for (const auto& [field, text] : {std::pair{txtAddress_, host}, std::pair{txtPort_, port}}) {
    field->setText(text);
    field->setDelegate(delegate);
    field->setBorderStyle(ui::TextBorderStyle::RoundedRect);
    content->addSubview(field);
  }
  gfx::Rect frame = alert.frame();
  // The port row ends at 70 + 25 = 95, so a height of 160 leaves 65 below it for the buttons.
  frame.size.height = 160;
  alert.resetFrame(frame);
}

// Both fields give up the keyboard whatever button was pressed; only index 1 goes on to save.
void YRKSoftwareInfomationViewController::CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) {
  if (alert.tag() != kDialogTag) return;
  if (txtAddress_) txtAddress_->resignFirstResponder();
  if (txtPort_) txtPort_->resignFirstResponder();
  if (index != 1 || !txtAddress_ || !txtPort_) return;
  // A returned value is the error text: it is shown and the rows are left as they are. An empty
  // result means the server was saved, and the reload makes the server row show it.
  if (auto error = YRKSoftwareInfo::saveMarketServer(sources_.serverInfoPath, txtAddress_->text(), txtPort_->text())) {
    ui::ToastCenter::shared().show(*error);
    return;
  }
  _loadDataList();
}

void YRKSoftwareInfomationViewController::textFieldDidBeginEditing(ui::TextField& field) {
  // The dialog's fields lie in the dialog's own window, which showing does not make key.
  if (auto window = field.window(); window && !window->isKeyWindow()) window->makeKeyAndVisible();
}

bool YRKSoftwareInfomationViewController::textFieldShouldReturn(ui::TextField& field) {
  // The dialog's fields and an empty address field stop here, with no page opened.
  if (field.tag() != kUrlFieldTag || field.text().empty()) return true;
  // The text is copied before the dismissal, which may release the page and its field.
  const std::string url = field.text();
  field.resignFirstResponder();
  // The dismissal is not animated and comes first, so the web view is not opened on top of a stack
  // that is on its way out.
  if (auto nav = navigationController(); nav && nav->presentingViewController()) nav->dismissViewController(false);
  YRKAboutServices::shared().openUrlInWebView(url);
  return true;
}

void YRKSoftwareInfomationViewController::addNotify() {
  std::weak_ptr<YRKSoftwareInfomationViewController> weak = sharedAs<YRKSoftwareInfomationViewController>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  observers_.push_back(center.addObserverForName("UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) page->keyboardWillShow(n);
  }));
  observers_.push_back(center.addObserverForName("UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) page->keyboardWillHide(n);
  }));
}

// Clearing the tokens makes a second call harmless, which matters because both viewWillDisappear
// and the destructor call this.
void YRKSoftwareInfomationViewController::removeNotify() {
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  observers_.clear();
}

void YRKSoftwareInfomationViewController::keyboardWillShow(const fnd::Notification& n) {
  if (!curTableView_) return;
  const gfx::Rect keyboard = ui::rectFromValue(n.userInfo["UIKeyboardFrameEndUserInfoKey"]);
  // The keyboard's top is in screen coordinates and the list's y lies below the bars, so kBars is
  // subtracted. With the keyboard's top at 352 and a list 504 high, y = 352 - 504 - 64 = -216; the
  // list then ends at 288 in the page, which is 352 on the screen.
  SIP::moveWithKeyboard(*curTableView_, keyboard.y() - curTableView_->frame().height() - SIP::kBars, n);
}

void YRKSoftwareInfomationViewController::keyboardWillHide(const fnd::Notification&) {
  if (!curTableView_) return;
  gfx::Rect frame = curTableView_->frame();
  // For a list that fills the space under the bars this gives 0: on a screen 568 high, 568 - 64 -
  // 504.
  frame.origin.y = ui::Screen::main().bounds().height() - SIP::kBars - frame.height();
  curTableView_->setFrame(frame);
}

void YRKSoftwareInfomationViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (urlTf_) urlTf_->resignFirstResponder();
  removeNotify();
}

// The factory checks the diagnostics switch at each creation, not at registration, so creating the
// page by name can answer null.
void registerSoftwareInfoClasses(fnd::ClassRegistry& registry) {
  // No factory by name: the page is made only through makeIfEnabled.
  fnd::ClassInfo info;
  info.name = std::string(YRKSoftwareInfomationViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = []() -> std::shared_ptr<fnd::Object> { return YRKSoftwareInfomationViewController::makeIfEnabled(); };
  registry.add(std::move(info));
}

}  // namespace yrk
