/*
 * Builds a two-row table and opens a different share panel from each row. The sample post is made
 * in initExtendedData and handed to the first panel each time its row is tapped. That panel is
 * created on the first tap and kept, while the second is created at each opening and dropped at
 * each closing, so a non-null hotShare_ means it is open. A second tap on its row, a tap on one of
 * its buttons and leaving the page all close it.
 */
#include "YRKShareGalleryViewController.h"

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "YRKHotShareView.h"
#include "YRKMarketThemeColor.h"
#include "YRKPageRegistration.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKTransactionRecords.h"
#include "YRKTransactionShareView.h"

namespace yrk {

namespace YRKShareGalleryViewController_detail {

// An id for which the theme lookup yields no colour gives the fallback, so callers always have a
// colour to set.
gfx::Color themed(uint32_t id, gfx::Color fallback) { return YRKMarketThemeColor::colorWithID(id).value_or(fallback); }

}  // namespace YRKShareGalleryViewController_detail

namespace SGD = YRKShareGalleryViewController_detail;

void YRKShareGalleryViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("面板样例");
  post_ = std::make_shared<YRKTransactionListItem>();
  post_->setUserIP("股友8848");
  post_->setContent("今天券商板块放量领涨，大盘站上三千点。");
}

void YRKShareGalleryViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  list_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  list_->setBackgroundColor(SGD::themed(20, gfx::Color::white()));
  // shared_from_this needs a controller already owned by a shared_ptr, so this wiring cannot move
  // into a constructor.
  list_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  list_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(list_);
}

void YRKShareGalleryViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // The window-wide panel does not outlive the page on screen.
  if (transactionShare_ && !transactionShare_->isHidden()) transactionShare_->_handleTouch();
  if (hotShare_) {
    // The reset matters as much as the removal: with hotShare_ still set, the next tap on the row
    // would count as a close and show nothing.
    hotShare_->removeFromSuperview();
    hotShare_.reset();
  }
}

// The count goes with the row tests below, which treat every row other than 0 as the live panel's;
// a third row needs its own branch in both.
int64_t YRKShareGalleryViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return 2; }

std::shared_ptr<ui::TableViewCell> YRKShareGalleryViewController::cellForRowAtIndexPath(ui::TableView&,
                                                                                        const ui::IndexPath& ip) {
  auto cell = std::make_shared<ui::TableViewCell>();
  cell->setBackgroundColor(SGD::themed(20, gfx::Color::white()));
  cell->textLabel()->setText(ip.row == 0 ? kTransactionRow : kHotRow);
  cell->textLabel()->setFont(gfx::Font::systemFont(16));
  cell->textLabel()->setTextColor(SGD::themed(12, gfx::Color::black()));
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  return cell;
}

void YRKShareGalleryViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  if (ip.row == 0) showTransactionShare();
  else toggleHotShare();
}

void YRKShareGalleryViewController::showTransactionShare() {
  if (!transactionShare_) {
    const gfx::Size screen = ui::Screen::main().bounds().size;
    // Placed in screen coordinates, flush with the bottom edge: a 667-high screen gives y = 463.5.
    transactionShare_ = std::make_shared<YRKTransactionShareView>(gfx::Rect{0, screen.height - 203.5, screen.width, 203.5});
  }
  transactionShare_->showShareViewWithData(post_);
}

void YRKShareGalleryViewController::toggleHotShare() {
  if (hotShare_) {
    hotShare_->removeFromSuperview();
    hotShare_.reset();
    return;
  }
  const gfx::Rect b = view()->bounds();
  hotShare_ = std::make_shared<YRKHotShareView>();
  // Measured from the page's own view, unlike the other panel: bounds 600 high give y = 470.
  hotShare_->setFrame({0, b.height() - 130, b.width(), 130});
  hotShare_->setDelegate(this);
  view()->addSubview(hotShare_);
}

void YRKShareGalleryViewController::onShareButtons(ui::Button&) {
  // The sample has nothing of a live room to share: a choice only closes the panel, once the
  // button's own action is over.
  std::weak_ptr<YRKShareGalleryViewController> weak = sharedAs<YRKShareGalleryViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    // The page may be gone, or the panel already closed by a row tap or by leaving the page,
    // before this block runs.
    if (!self || !self->hotShare_) return;
    self->hotShare_->removeFromSuperview();
    self->hotShare_.reset();
  });
}

void registerShareGalleryPage(fnd::ClassRegistry& registry) {
  registerPageClass<YRKShareGalleryViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk
