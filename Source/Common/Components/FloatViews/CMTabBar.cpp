/*
 * Lays out a row of tabs and moves the selected look between them. A layout pass on the bar runs
 * reloadTabBarItems, which places the items, tags them with their index, connects their touch-down
 * and adds them as subviews. A touch, or selectedAtIndex, runs onSelected, which asks the
 * delegate, swaps the looks and reports; the highlight methods change the looks without the
 * delegate. currentHighlightedIndex_ is the one record of the selection, since items only show a
 * look. It may be -1 or past the end, so validIndex guards its use as a subscript.
 */
#include "CMTabBar.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Layer.h"

namespace yrk {

// --- TabBarBadgeView

TabBarBadgeView::TabBarBadgeView() : ui::View({0, 0, kHeight, kHeight}) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  setUserInteractionEnabled(false);
}

void TabBarBadgeView::autoBadgeSizeWithString(const std::string& text) {
  text_ = text;
  const gfx::Point centre = center();
  const double textWidth = gfx::measureText(text_, gfx::Font::boldSystemFont(12), {}).width;
  // Text up to 9 points wide keeps the badge as wide as it is high (9 + 10 = 19). Text 21.3 wide
  // gives 22 + 10 = 32.
  const double width = std::max(kHeight, std::ceil(textWidth) + 10);
  setBounds({0, 0, width, kHeight});
  setCenter(centre);
  setNeedsDisplay();
}

void TabBarBadgeView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  // The inset leaves room for the frame: a stroke 1.5 wide reaches 0.75 beyond the path, less than
  // the 1 point left here.
  const gfx::Rect pill = bounds().insetBy(1, 1);
  const double radius = pill.height() / 2;
  ctx.setFillColor(gfx::Color::fromRGB(230, 30, 30));
  ctx.beginPath();
  ctx.addRoundedRect(pill, radius);
  ctx.fillPath();
  // The shine: a light wash over the upper half.
  ctx.save();
  ctx.beginPath();
  ctx.addRoundedRect(pill, radius);
  ctx.clip();
  ctx.setFillColor(gfx::Color::white().withAlpha(0.25));
  ctx.fillRect({pill.x(), pill.y(), pill.width(), pill.height() / 2});
  // Ends the clip as well, or the outer half of the frame stroked next would be cut off.
  ctx.restore();
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setLineWidth(1.5);
  ctx.beginPath();
  ctx.addRoundedRect(pill, radius);
  ctx.strokePath();
  if (text_.empty()) return;
  const gfx::Font font = gfx::Font::boldSystemFont(12);
  const gfx::Size size = gfx::measureText(text_, font, {});
  gfx::drawText(ctx, text_, {(bounds().width() - size.width) / 2, (bounds().height() - size.height) / 2, size.width, size.height},
                font, gfx::Color::white());
}

// --- TabBarItem

TabBarItem::TabBarItem(const gfx::Rect& frame) : ui::Control(frame) {
  setBackgroundColor(gfx::Color::clear());
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setText(title_);
  titleLabel_->setFont(titleFont_);
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel_->setTextColor(normalTitleColor_);
  titleLabel_->layer()->setShadowColor(gfx::Color::black());
  titleLabel_->layer()->setShadowOpacity(0.4);
  titleLabel_->layer()->setShadowOffset({0.5, 0.5});
  titleLabel_->setUserInteractionEnabled(false);
  addSubview(titleLabel_);
  applyBackground(normalBgImage_);
  if (!normalIconImage_.isNull()) {
    iconView_ = std::make_shared<ui::ImageView>(normalIconImage_);
    iconView_->setUserInteractionEnabled(false);
    addSubview(iconView_);
  }
  coatView_ = std::make_shared<ui::ImageView>(coatBgImage_);
  coatView_->setUserInteractionEnabled(false);
  addSubview(coatView_);
  sendSubviewToBack(coatView_.get());
  coatView_->setHidden(true);
  badgeView_ = std::make_shared<TabBarBadgeView>();
  badgeView_->autoBadgeSizeWithString("");
  // A starting place only; resizeSubViews moves the centre according to alignType_.
  badgeView_->setFrame({0, 0, badgeView_->bounds().width(), badgeView_->bounds().height()});
  addSubview(badgeView_);
}

void TabBarItem::applyBackground(const gfx::Image& image) {
  currentBgImage_ = image;
  setNeedsDisplay();
}

void TabBarItem::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (currentBgImage_.isNull()) return;
  const gfx::Size tile = currentBgImage_.size();
  // A tile without width or height would keep the loops below from advancing. The last tile may
  // pass the edge: at 80 wide, tiles of 30 start at 0, 30 and 60 and end at 90.
  if (tile.width <= 0 || tile.height <= 0) return;
  for (double y = 0; y < bounds().height(); y += tile.height)
    for (double x = 0; x < bounds().width(); x += tile.width) ctx.drawImage(currentBgImage_, {x, y, tile.width, tile.height});
}

// A null image leaves the background or icon that is showing, while the title colour changes both
// ways. The coat is hidden again at the end if the item is not coated, so isCoated_ has the last
// word.
void TabBarItem::setSelected(bool selected) {
  coatView_->setHidden(!selected);
  if (selected) {
    if (!selectedBgImage_.isNull()) applyBackground(selectedBgImage_);
    if (!selectedIconImage_.isNull() && iconView_) iconView_->setImage(selectedIconImage_);
    titleLabel_->setTextColor(selectedTitleColor_);
  } else {
    if (!normalBgImage_.isNull()) applyBackground(normalBgImage_);
    if (!normalIconImage_.isNull() && iconView_) iconView_->setImage(normalIconImage_);
    titleLabel_->setTextColor(normalTitleColor_);
  }
  if (!isCoated_) coatView_->setHidden(true);
}

void TabBarItem::setIsCoated(bool coated) {
  isCoated_ = coated;
  // Turning the coat on shows it at once, selected or not. To have it on the selected item alone,
  // call setSelected afterwards, as reloadTabBarItems does.
  coatView_->setHidden(!coated);
}

void TabBarItem::setTitle(const std::string& title) {
  title_ = title;
  titleLabel_->setText(title);
}

void TabBarItem::setTitleFont(const gfx::Font& font) {
  titleFont_ = font;
  titleLabel_->setFont(font);
}

void TabBarItem::setBadgeValue(const std::string& value) {
  badgeValue_ = value;
  badgeView_->autoBadgeSizeWithString(value);
}

void TabBarItem::setTitleShadowColor(gfx::Color color) { titleLabel_->layer()->setShadowColor(color); }

void TabBarItem::setTitleShadowOffset(gfx::Size offset) { titleLabel_->layer()->setShadowOffset(offset); }

gfx::Rect TabBarItem::rectForEdge(const gfx::Rect& rect, gfx::EdgeInsets insets) {
  return {rect.x() + insets.left, rect.y() + insets.top, rect.width() - insets.left - insets.right,
          rect.height() - insets.top - insets.bottom};
}

void TabBarItem::layoutSubviews() { resizeSubViews(); }

void TabBarItem::resizeSubViews() {
  const double t = topOffset_, w = bounds().width(), h = bounds().height();
  // The icon view is kept from pass to pass (adding a view asks for another layout pass).
  if (normalIconImage_.isNull()) {
    if (iconView_) iconView_->removeFromSuperview();
    iconView_.reset();
  } else if (!iconView_) {
    iconView_ = std::make_shared<ui::ImageView>(normalIconImage_);
    iconView_->setUserInteractionEnabled(false);
    // Just above the coat, which leaves the icon below the title and the badge added earlier.
    insertSubviewAboveSubview(iconView_, coatView_.get());
  } else {
    iconView_->setImage(normalIconImage_);
  }
  coatView_->setImage(coatBgImage_);
  applyBackground(normalBgImage_);
  if (iconView_) {
    const gfx::Size icon = normalIconImage_.size();
    // With h 50, t 5 and an icon 20 high, the icon spans 5 to 25 and the title takes the rest, 25
    // to 50.
    iconView_->setFrame({(w - icon.width) / 2, t, icon.width, icon.height});
    titleLabel_->setFrame({0, t + icon.height, w, h - t - icon.height});
  } else {
    // With h 50 and t 5 the title is 42.5 high and its centre then moves to 22.5, so it spans 1.25
    // to 43.75.
    titleLabel_->setFrame({0, t, w, h - 1.5 * t});
    titleLabel_->setCenter({titleLabel_->center().x, (h - t) / 2});
  }
  titleLabel_->setTextColor(normalTitleColor_);
  if (isCoated_) {
    const gfx::Size coat = coatBgImage_.isNull() ? gfx::Size{} : coatBgImage_.size();
    coatView_->setFrame({(w - coat.width) / 2, (h - coat.height) / 2, coat.width, coat.height});
  }
  // The centre lands on whole points: with t 5 on the right, a width of 81.5 gives 81 / 2 = 40.5,
  // plus 5 is 45.5, cut to 45. Values of alignType_ other than 0 and 1 count as right.
  double x = std::trunc(w) / 2;
  if (alignType_ == 0)
    x -= t;
  else if (alignType_ != 1)
    x += t;
  const double y = t / 2 + badgeView_->bounds().height() / 2;
  badgeView_->setCenter({std::trunc(x), std::trunc(y)});
}

// --- CMTabBar

CMTabBar::CMTabBar(const gfx::Rect& frame) : CMView(frame) {
  setClipsToBounds(true);
  backgroundView_ = std::make_shared<ui::ImageView>(bounds());
  backgroundView_->setImage(bgImage_);
  addSubview(backgroundView_);
}

CMTabBar::~CMTabBar() = default;

// The new items become subviews in the next layout pass, not here, and must not be null. The
// current index is kept, so the item that lands on it takes the selected look.
void CMTabBar::setTabBarItems(std::vector<std::shared_ptr<TabBarItem>> items) {
  for (const auto& old : tabBarItems_) old->removeFromSuperview();
  tabBarItems_ = std::move(items);
  setNeedsLayout();
}

void CMTabBar::layoutSubviews() {
  // Items stay in the bar between passes: taking them out and adding them again would ask for
  // another pass each time, and the bar would never settle.
  const gfx::Point centre = backgroundView_->center();
  backgroundView_->setBounds({0, 0, bounds().width(), bounds().height()});
  backgroundView_->setCenter(centre);
  backgroundView_->setImage(bgImage_);
  reloadTabBarItems();
}

void CMTabBar::reloadTabBarItems() {
  const size_t n = tabBarItems_.size();
  if (n == 0) return;
  const double w = bounds().width() / double(n), h = bounds().height();
  for (size_t i = 0; i < n; ++i) {
    const auto& item = tabBarItems_[i];
    item->setFrame({double(i) * w, 0, w, h});
    item->setIsCoated(true);
    item->setCoatBgImage(coatBgImage_);
    item->setTag(int64_t(i));
    item->setSelected(int64_t(i) == currentHighlightedIndex_);
    // The touch-down is connected once per item, whatever the number of layout passes.
    const bool wired = std::any_of(wired_.begin(), wired_.end(), [&](const auto& w) { return w.lock() == item; });
    // An entry whose item is gone locks to null and matches nothing. Entries outlive
    // setTabBarItems, so an item handed over again is not connected twice.
    if (!wired) {
      // Owners may keep their items longer than the bar: neither is kept by the other here.
      std::weak_ptr<TabBarItem> weakItem = item;
      std::weak_ptr<CMTabBar> weakBar = std::static_pointer_cast<CMTabBar>(shared_from_this());
      item->addTarget(
          [weakBar, weakItem](ui::Control&, const ui::Event*) {
            auto bar = weakBar.lock();
            auto it = weakItem.lock();
            if (bar && it) bar->onSelected(*it);
          },
          ui::ControlEvents::TouchDown);
      wired_.push_back(item);
    }
    if (item->superview().get() != this) addSubview(item);
  }
}

// Pressing the current tab still asks and reports but changes no look: on tab 1 the delegate hears
// (1, 1).
void CMTabBar::onSelected(TabBarItem& item) {
  const int32_t old = currentHighlightedIndex_;
  auto d = delegate();
  if (!d) return;
  // The tag is the index given by reloadTabBarItems, so an item has to be laid out before it can
  // be selected.
  const auto tag = int32_t(item.tag());
  if (!d->tabBarShouldSelectedItem(*this, tag)) return;
  if (tag != currentHighlightedIndex_) {
    if (validIndex(currentHighlightedIndex_)) tabBarItems_[size_t(currentHighlightedIndex_)]->setSelected(false);
    currentHighlightedIndex_ = tag;
    item.setSelected(true);
  }
  // Read again because the delegate may have been replaced while it was answering.
  if (auto still = delegate()) still->tabBarSelectedItemChanged(*this, currentHighlightedIndex_, old);
}

void CMTabBar::selectedAtIndex(uint64_t index) {
  if (index < tabBarItems_.size()) onSelected(*tabBarItems_[index]);
}

void CMTabBar::highlightMenuItemAtIndex(int32_t index) {
  std::weak_ptr<CMTabBar> weak = std::static_pointer_cast<CMTabBar>(shared_from_this());
  // If the bar is destroyed before the block runs, nothing happens. Until it runs,
  // currentHighlightedIndex() still returns the old index.
  fnd::DispatchQueue::mainQueue().async([weak, index] {
    if (auto bar = weak.lock()) bar->doHighlightMenuItemAtIndex(index);
  });
}

void CMTabBar::doHighlightMenuItemAtIndex(int32_t index) {
  if (index != currentHighlightedIndex_ || index < 0) {
    if (validIndex(currentHighlightedIndex_)) tabBarItems_[size_t(currentHighlightedIndex_)]->setSelected(false);
    currentHighlightedIndex_ = index;
  }
  // Also guards a repeated out-of-range index, which would otherwise be selected as an item.
  if (validIndex(index)) tabBarItems_[size_t(index)]->setSelected(true);
}

void CMTabBar::removeHighlightMenuItem() {
  // The index is forgotten too, so a later layout pass does not bring the highlight back.
  currentHighlightedIndex_ = -1;
  for (const auto& item : tabBarItems_) item->setSelected(false);
}

void CMTabBar::addHighlightMenuItemAtIndex() {
  if (validIndex(currentHighlightedIndex_)) tabBarItems_[size_t(currentHighlightedIndex_)]->setSelected(true);
}

// Changes the look only. The index stays, so addHighlightMenuItemAtIndex or the next layout pass
// of the bar brings the selected look back.
void CMTabBar::removeHighlightMenuItemAtIndex() {
  if (validIndex(currentHighlightedIndex_)) tabBarItems_[size_t(currentHighlightedIndex_)]->setSelected(false);
}

}  // namespace yrk
