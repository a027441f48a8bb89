/*
 * Runs a table that is always in editing mode over two display copies, one of the self list and
 * one of the history, with the selected segment deciding which copy the table callbacks read. User
 * actions go to the stock cache; the copies are then either read again from it or changed in step,
 * and the table is reloaded. Both copies are filled when the page is about to appear, and the self
 * list is uploaded when it is about to disappear. In the history segment row 0 is a switch, so
 * list indexes there are one less than row numbers.
 */
#include "YRKSelfStockEditViewController.h"

#include <cmath>

#include "CMLogMessage.h"
#include "CustomSegmentControl.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "ShellArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/AlertView.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKStockCachManager.h"
#include "YRKThemeStyleBase.h"
#include "Foundation/Text.h"

namespace yrk {

namespace YRKSelfStockEditViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

constexpr char kSwitchIdentifier[] = "identifier";
constexpr char kStockIdentifier[] = "Cell";
constexpr char kSearchPageName[] = "YRKkeyPadViewController";
// Marks the drag label so that willDisplayCell finds it again on a reused cell instead of adding a
// second one.
constexpr int64_t kDragLabelTag = 52001;

// Falls back when there is no current theme as well as when the theme lacks the id, so callers
// always get a usable colour.
gfx::Color color(uint64_t id, gfx::Color fallback = gfx::Color::fromWhite(0.5)) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::Color textColor, double size) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), textColor, text);
}

// "清空" (the cancel position) clears, "取消" does nothing.
class ClearAlertDelegate : public fnd::Object, public ui::AlertViewDelegate {
 public:
  explicit ClearAlertDelegate(std::function<void()> clear) : clear_(std::move(clear)) {}
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override {
    if (index == alert.cancelButtonIndex() && clear_) clear_();
  }
  // The alert gets its delegate as a raw pointer, so both are kept together: this object holds the
  // alert, and the page holds this object.
  std::shared_ptr<ui::AlertView> alert;

 private:
  std::function<void()> clear_;
};

}  // namespace YRKSelfStockEditViewController_detail

namespace SSE = YRKSelfStockEditViewController_detail;

// ---- the page ----

YRKSelfStockEditViewController::~YRKSelfStockEditViewController() {
  // The table can outlive the page if something else still holds it, so it must not keep calling a
  // destroyed data source or delegate. The pointer is null when the view was never loaded.
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
}

// Looked up on each call, so a cache handed to setCache is used from then on and the shared one is
// touched just when none was given.
YRKStockCachManager& YRKSelfStockEditViewController::cache() const {
  return cache_ ? *cache_ : YRKStockCachManager::sharedYRKStockCachManager();
}

void YRKSelfStockEditViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("编辑");
  setShowNav(true);
  currentSelectIndex_ = 0;
}

void YRKSelfStockEditViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const double width = view()->bounds().width();
  view()->setBackgroundColor(SSE::color(20));

  const bool large = fnd::Device::current().machine() == "iPhone7,1";
  // The height also places the table: it starts at h + 16, which is 46 for a height of 30 and 51
  // for 35.
  const double h = large ? 35 : 30;
  const double fontSize = large ? 15 : 14;
  // The two colour pairs are the same colours in reverse order, so the selected segment shows as
  // the inverse of the other.
  segmentCtrl_ = CustomSegmentControl::initWithFrame(
      {10, 10, width - 20, h}, {kSelfSegmentTitle, kHistorySegmentTitle}, gfx::Color::clear(),
      {SSE::color(20), SSE::color(9)}, {SSE::color(9), SSE::color(20)}, fontSize, gfx::Image(), gfx::Image(),
      std::nullopt);
  segmentCtrl_->layer()->setCornerRadius(4);
  segmentCtrl_->setClipsToBounds(true);
  segmentCtrl_->layer()->setBorderWidth(1);
  segmentCtrl_->layer()->setBorderColor(SSE::color(9));
  auto divider = std::make_shared<ui::View>(gfx::Rect{(width - 20) / 2, 0, 1, h});
  divider->setBackgroundColor(SSE::color(17));
  segmentCtrl_->addSubview(divider);
  // The page owns the control and the control owns this action; a strong pointer here would keep
  // the page alive for ever.
  std::weak_ptr<YRKSelfStockEditViewController> weak = sharedAs<YRKSelfStockEditViewController>();
  segmentCtrl_->addTargetAction([weak](CustomSegmentControl& sender) {
    if (auto page = weak.lock()) page->segmentSelect(sender.selectedSegmentIndex());
  });
  view()->addSubview(segmentCtrl_);

  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, h + 16, width, view()->bounds().height() - 106},
                                               ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setSeparatorInset({});
  auto self = sharedAs<YRKSelfStockEditViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  // Editing mode is never switched off, as deleting and dragging rows are what the page is for.
  tableView_->setEditing(true);
  tableView_->setIdentifier("SelfStockEditTable");
  view()->addSubview(tableView_);

  SSE::CNI::setBackBtn(*this);
  SSE::CNI::setCleanBtnItem(*this);
  SSE::CNI::setAddBtnItem(*this);
}

void YRKSelfStockEditViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Reading both lists here, not at load time, is what makes stocks added on the search page show
  // on return.
  latestList_ = cache().historyStockItemArray();
  dataList_ = cache().selfStockItemArray();
  reload();
}

void YRKSelfStockEditViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  cache().uploadLocalSelfStockWithType(2, [](int32_t, const fnd::Value&) {});
}

void YRKSelfStockEditViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  dataList_.clear();
}

void YRKSelfStockEditViewController::reload() {
  // Does nothing before loadUIData has made the table; the first viewWillAppear draws the rows
  // then.
  if (tableView_) tableView_->reloadData();
}

void YRKSelfStockEditViewController::refreshSelfCopy() {
  // Pinning can change the order of the list as well as the pin state, so the whole copy is taken
  // again.
  dataList_ = cache().selfStockItemArray();
  reload();
}

void YRKSelfStockEditViewController::segmentSelect(int64_t index) {
  // The index must be set before the reload, because the row count, heights and cells all depend
  // on it. The scroll position goes back to the top, as the old offset belongs to the other list.
  currentSelectIndex_ = static_cast<int32_t>(index);
  changeRightBarItem(index);
  reload();
  if (tableView_) tableView_->setContentOffset({0, 0});
}

void YRKSelfStockEditViewController::changeRightBarItem(int64_t index) {
  // Works on the last of the right bar items and hides it in every segment but 0. It returns
  // quietly if there is no such item or it has no custom view.
  const auto items = SSE::CNI::rightBarButtonItems(*this);
  if (items.empty() || !items.back() || !items.back()->customView()) return;
  items.back()->customView()->setHidden(index != 0);
}

void YRKSelfStockEditViewController::handleAddBtnPressed(const Sender&) {
  // The search page is made by its registered name, so this file needs no header of it. Without a
  // registration the tap ends in a log warning.
  std::shared_ptr<ui::ViewController> search = fnd::ClassRegistry::shared().createAs<ui::ViewController>(SSE::kSearchPageName);
  if (!search) {
    CMLOG(CMLogLevelWarn, "self-stock edit: no stock search page registered");
    return;
  }
  // The search page opens without jumping to the stock page of a chosen row: setNotAutoJumpSTK
  // YES once the page offers it (through its "notAutoJumpSTK" property).
  auto& registry = fnd::ClassRegistry::shared();
  // Walks from the page's own class up through its superclasses, since the property may be
  // declared on a base class. The walk ends at the first class that has a setter for it, or at
  // NSObject; a page without the property is presented all the same.
  for (std::string cls = std::string(search->className()); !cls.empty() && cls != "NSObject";
       cls = registry.superclassOf(cls)) {
    bool set = false;
    for (const auto& p : registry.propertiesOf(cls))
      if (p.name == "notAutoJumpSTK" && p.setter) {
        p.setter(*search, fnd::Value(true));
        set = true;
      }
    if (set) break;
  }
  presentViewController(std::make_shared<ui::NavigationController>(search), true);
}

void YRKSelfStockEditViewController::handleCleanBtnPressed(const Sender&) {
  // Clearing the history takes effect at once. Clearing the self list goes through the alert and
  // then waits for the cache's answer.
  if (currentSelectIndex_ == 1) {
    cache().deleteAllHistoryStock();
    latestList_.clear();
    reload();
    return;
  }
  std::weak_ptr<YRKSelfStockEditViewController> weak = sharedAs<YRKSelfStockEditViewController>();
  auto holder = std::make_shared<SSE::ClearAlertDelegate>([weak] {
    auto page = weak.lock();
    if (!page) return;
    page->cache().deleteAllSelfStockComplete([weak](int32_t status, const fnd::Value&) {
      // The answer may come after the page has gone, hence the second lock. Any status other than
      // 2 leaves the rows as they are.
      auto p = weak.lock();
      if (!p || status != 2) return;
      p->dataList_.clear();
      p->reload();
    });
    if (page->tableView_ && page->tableView_->tableFooterView()) page->tableView_->tableFooterView()->setHidden(true);
  });
  holder->alert = std::make_shared<ui::AlertView>("提示", kClearSelfMessage, holder.get(), "清空",
                                                  std::vector<std::string>{"取消"});
  // The delegate lives with the page (one alert at a time).
  alertKeeper_ = holder;
  holder->alert->show();
}

// A cell doesn't know its row, so the row is found by comparing the cell with those of the visible
// rows. The code is then read from the display copy, which must therefore match what the table
// shows.
void YRKSelfStockEditViewController::cellToTopBtnClick(customerLabelCell& cell) {
  if (currentSelectIndex_ != 0 || !tableView_) return;
  for (const auto& ip : tableView_->indexPathsForVisibleRows()) {
    if (tableView_->cellForRowAtIndexPath(ip).get() != &cell) continue;
    if (ip.row >= 0 && static_cast<size_t>(ip.row) < dataList_.size() && dataList_[static_cast<size_t>(ip.row)])
      toggleTop(dataList_[static_cast<size_t>(ip.row)]->code());
    return;
  }
}

void YRKSelfStockEditViewController::toggleTop(const std::string& code) {
  if (code.empty()) return;
  // The cache decides the direction, not the title on the button, so a title that is out of date
  // can't reverse the action.
  if (cache().assertIsTopSelfStockWith(code)) cache().deleteTopStockWithCode(code);
  else cache().addTopStockWithCode(code);
  refreshSelfCopy();
}

void YRKSelfStockEditViewController::swithClick(bool on) { YRKAppContext::sharedInstance().setShowHomeLatest(on); }

double YRKSelfStockEditViewController::nameFontSize(const std::string& name) {
  const double length = static_cast<double>(fnd::text::utf16Length(name));
  // Length is counted in UTF-16 units: 4 give size 16, 6 give 16 - 1.5 = 14.5, and 8 give 14.
  return length > 4 ? 16 - length / 4 : 16;
}

// ---- table ----

int64_t YRKSelfStockEditViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The extra history row is the switch, so an empty history still shows one row.
  return currentSelectIndex_ == 0 ? static_cast<int64_t>(dataList_.size()) : static_cast<int64_t>(latestList_.size()) + 1;
}

std::optional<double> YRKSelfStockEditViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return currentSelectIndex_ == 1 && ip.row == 0 ? kSwitchRowHeight : kStockRowHeight;
}

ui::TableViewCellPtr YRKSelfStockEditViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (currentSelectIndex_ == 1 && ip.row == 0) return switchCell(table);
  const auto& list = currentSelectIndex_ == 0 ? dataList_ : latestList_;
  // History row 1 is list index 0, because the switch takes row 0.
  const int64_t index = currentSelectIndex_ == 0 ? ip.row : ip.row - 1;
  // A row beyond the list or a null item gets a plain empty cell, since the table needs a cell for
  // every row it asks about.
  if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, SSE::kStockIdentifier);
  }
  return stockCell(table, *list[static_cast<size_t>(index)]);
}

ui::TableViewCellPtr YRKSelfStockEditViewController::switchCell(ui::TableView& table) {
  auto cell = table.dequeueReusableCellWithIdentifier(SSE::kSwitchIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, SSE::kSwitchIdentifier);
  // A reused switch cell still carries its old strip, labels and switch; they are removed because
  // everything below is built anew.
  for (const auto& sub : cell->contentView()->subviews()) sub->removeFromSuperview();
  cell->setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::clear());
  cell->setSelectedBackgroundView(selected);
  const double w = SSE::screenWidth();
  // One point wider than the screen on each side, which puts the left and right borders out of
  // sight and leaves the top and bottom lines.
  auto strip = std::make_shared<ui::View>(gfx::Rect{-1, 0, w + 2, 45});
  strip->layer()->setBorderWidth(1);
  strip->layer()->setBorderColor(SSE::color(17));
  strip->setBackgroundColor(SSE::color(19));
  cell->contentView()->addSubview(strip);
  cell->contentView()->addSubview(SSE::label({10, 0, w, 45}, kSwitchRowTitle, SSE::color(12), 15));
  auto toggle = std::make_shared<ui::Switch>(gfx::Rect{w - 65, 7, 65, 45});
  // The stored setting is read each time the cell is built, so the switch is right again after
  // scrolling or a reload.
  toggle->setOn(YRKAppContext::sharedInstance().showHomeLatest());
  toggle->setIdentifier("SelfStockEditHistorySwitch");
  std::weak_ptr<YRKSelfStockEditViewController> weak = sharedAs<YRKSelfStockEditViewController>();
  toggle->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto page = weak.lock();
        auto* s = dynamic_cast<ui::Switch*>(&sender);
        if (page && s) page->swithClick(s->isOn());
      },
      ui::ControlEvents::ValueChanged);
  cell->contentView()->addSubview(toggle);
  // The note fills the space under the 45-point strip: 45 + 25 = 70, the height of the switch row.
  cell->contentView()->addSubview(SSE::label({10, 45, w, 25}, kSwitchRowNote, SSE::color(14), 13));
  return cell;
}

ui::TableViewCellPtr YRKSelfStockEditViewController::stockCell(ui::TableView& table, const YRKStockListItem& item) {
  // The plain empty cells share this reuse identifier. The cast turns such a cell into null, and a
  // proper stock cell is made instead.
  auto cell = std::dynamic_pointer_cast<customerLabelCell>(table.dequeueReusableCellWithIdentifier(SSE::kStockIdentifier));
  if (!cell) {
    cell = std::make_shared<customerLabelCell>(SSE::kStockIdentifier);
    // Added just once per cell, since reuse would otherwise stack up lines. It ends at 48.2 + 0.8
    // = 49, the bottom edge of a stock row.
    auto line = std::make_shared<ui::ImageView>(gfx::Rect{0, 48.2, cell->bounds().width() + 50, 0.8});
    line->setImage(UIImage_Util::fillImageWithColor(ShellArtwork::image("leftsparkline.png"), SSE::color(17)));
    line->setBackgroundColor(SSE::color(17));
    cell->contentView()->addSubview(line);
    cell->mTopBtn()->setTitleColor(SSE::color(371));
  }
  const double cellWidth = cell->bounds().width();
  const gfx::Font nameFont = gfx::Font::systemFont(nameFontSize(item.name()));
  cell->setLeftLabelFont(nameFont);
  cell->setLeftLabelText(item.name());
  cell->setLeftTextColor(SSE::color(12));
  cell->setLeftTextAlignment(gfx::TextAlignment::Left);
  const gfx::Font sixteen = gfx::Font::systemFont(16);
  // Based on the size 16 font even when the name is drawn smaller, so the label's top is the same
  // in every row. If the two heights add up to 19.5, for example, this gives floor((29.4 - 19) /
  // 2) = 5.
  const double y = std::floor((29.4 - std::floor(sixteen.xHeight() + sixteen.capHeight())) / 2);
  cell->setLeftLabelFrame({10, y, cellWidth - 60, 29.4});
  cell->setRightLabelFont(gfx::Font::systemFont(12));
  // setRightLabelText right-aligns; the code stands left under the name.
  cell->setRightLabelText(item.code());
  cell->setRightTextColor(SSE::color(372));
  cell->setRightTextAlignment(gfx::TextAlignment::Left);
  cell->setRightLabelFrame({10, 28, cellWidth - 60, 19.6});
  // Both branches set the button fully, because a cell used in one segment may come back in the
  // other.
  if (currentSelectIndex_ == 0) {
    cell->setTopBtnHidden(false);
    cell->setTopBtnName(cache().assertIsTopSelfStockWith(item.code()) ? "取消置顶" : "置顶");
  } else {
    cell->setTopBtnHidden(true);
    cell->setTopBtnName("");
  }
  cell->attach(sharedAs<YRKSelfStockEditViewController>());
  return cell;
}

void YRKSelfStockEditViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
  // The platform draws its own grip; the "按住拖动" label covers it, in the grip's place.
  const gfx::Rect grip = cell.reorderControlRect();
  auto existing = cell.viewWithTag(SSE::kDragLabelTag);
  if (grip.isNull()) {
    if (existing && existing.get() != &cell) existing->removeFromSuperview();
    return;
  }
  // The tag search can return the cell itself, which must be neither removed nor treated as the
  // label.
  std::shared_ptr<ui::Label> drag = existing && existing.get() != &cell ? std::dynamic_pointer_cast<ui::Label>(existing) : nullptr;
  if (!drag) {
    drag = SSE::label({}, kDragHandleText, SSE::color(371), 14);
    drag->setTag(SSE::kDragLabelTag);
    // Touches have to pass through the label to the grip beneath it, or the row could not be
    // dragged.
    drag->setUserInteractionEnabled(false);
    cell.addSubview(drag);
  }
  drag->setBackgroundColor(SSE::color(20));
  // Starts 20 points left of the grip and keeps its right edge: a grip at x 330 with width 45
  // gives a label from 310 to 375.
  drag->setFrame({grip.x() - 20, 0, grip.width() + 20, grip.height()});
}

bool YRKSelfStockEditViewController::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Keeps the switch row from being deleted or dragged; canMoveRowAtIndexPath relies on the same
  // answer.
  return !(currentSelectIndex_ == 1 && ip.row == 0);
}

bool YRKSelfStockEditViewController::canMoveRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  return canEditRowAtIndexPath(table, ip);
}

void YRKSelfStockEditViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle,
                                                        const ui::IndexPath& ip) {
  // The style is not looked at, so each commit counts as a delete. The cache deletes by code while
  // the copy is erased by index; an item that is null or has no code leaves just the copy.
  if (currentSelectIndex_ == 0) {
    if (ip.row < 0 || static_cast<size_t>(ip.row) >= dataList_.size()) return;
    const auto item = dataList_[static_cast<size_t>(ip.row)];
    if (item && !item->code().empty()) cache().deleteStock(item->code(), nullptr);
    dataList_.erase(dataList_.begin() + ip.row);
  } else {
    const int64_t index = ip.row - 1;
    if (index < 0 || static_cast<size_t>(index) >= latestList_.size()) return;
    const auto item = latestList_[static_cast<size_t>(index)];
    if (item && !item->code().empty()) cache().deleteHistoryStock(item->code());
    latestList_.erase(latestList_.begin() + index);
  }
  reload();
}

void YRKSelfStockEditViewController::moveRowAtIndexPath(ui::TableView&, const ui::IndexPath& from,
                                                        const ui::IndexPath& to) {
  // The table moves its rows after this call: the rows are drawn again from the lists once it
  // has (the pin titles change with a move into or out of the pinned block).
  std::weak_ptr<YRKSelfStockEditViewController> weak = sharedAs<YRKSelfStockEditViewController>();
  // Queued before the segments part ways, so a history move that is refused below is redrawn in
  // its old place too.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = weak.lock()) page->reload();
  });
  if (currentSelectIndex_ == 0) {
    // The list order is changed first and the pinned block second; the copy is read after both, so
    // it holds the final order.
    cache().exchangeSelfStockObjectAtIndexWithObjectAtIndex(static_cast<int32_t>(from.row), static_cast<int32_t>(to.row));
    cache().exchangeTopSelfStockArrayFromIndexToIndex(from.row, to.row);
    dataList_ = cache().selfStockItemArray();
    return;
  }
  // The switch row stays first: a move onto it leaves the row where it was.
  const int64_t a = from.row - 1, b = to.row - 1;
  if (a < 0 || b < 0 || static_cast<size_t>(a) >= latestList_.size() || static_cast<size_t>(b) >= latestList_.size())
    return;
  auto item = latestList_[static_cast<size_t>(a)];
  latestList_.erase(latestList_.begin() + a);
  // The target index applies to the list after the erase. Dragging row 3 to row 1 gives a = 2 and
  // b = 0, so A, B, C becomes C, A, B. As b was below the old size, it is at most the end of the
  // shortened list.
  latestList_.insert(latestList_.begin() + b, item);
  cache().exchangeHistoryStockObjectAtIndexWithObjectAtIndex(static_cast<int32_t>(a), static_cast<int32_t>(b));
}

void YRKSelfStockEditViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // A tap on a row has no action of its own, so the highlight is simply taken away again.
  table.deselectRowAtIndexPath(ip, true);
}

}  // namespace yrk
