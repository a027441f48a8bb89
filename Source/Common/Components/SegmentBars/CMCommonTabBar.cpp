/*
 * Builds tab items from stored properties and runs them as a bar that marks the item at its
 * current index. A touch-down on an item's button calls back into the bar, which first updates the
 * selected state of its items and then tells its delegate. Items must be set up before the bar is
 * made: setupView replaces the button, and the bar binds its press handler to the button it finds.
 * Selecting by program takes the same path or leaves the delegate out.
 */
#include "CMCommonTabBar.h"

#include <cmath>

#include "Graphics/Font.h"
#include "UIColor+Util.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIImage+Util.h"
#include "UIView+RedPointExt.h"

namespace yrk {

// ---------------------------------------------------------------------------------------------
// CMCommonTabBarItem

CMCommonTabBarItem::CMCommonTabBarItem(const gfx::Rect& frame) : ui::View(frame) {
  // Placeholders that are not yet subviews: they keep setSelected and layoutSubviews from meeting
  // a null view before setupView.
  itemLabel_ = std::make_shared<ui::Label>();
  iconView_ = std::make_shared<ui::ImageView>();
  bgImageView_ = std::make_shared<ui::ImageView>();
  handleBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
}

// Makes all four views anew, so nothing bound to the previous button or set on the previous views
// is carried over. The order of adding is the stacking order.
void CMCommonTabBarItem::setupView() {
  for (const auto& sub : subviews()) sub->removeFromSuperview();
  const double w = bounds().width(), h = bounds().height();

  bgImageView_ = std::make_shared<ui::ImageView>(bounds());
  if (!bgImage_.isNull()) bgImageView_->setImage(UIImage_Util::centerResizeImage(bgImage_));
  if (!selectedBgImage_.isNull()) bgImageView_->setHighlightedImage(UIImage_Util::centerResizeImage(selectedBgImage_));
  addSubview(bgImageView_);

  // The fallback is written back to the property, so after setup the getter returns white and
  // setSelected has a colour for both states.
  if (!labelTitleColor_) labelTitleColor_ = gfx::Color::white();
  if (!labelTitleSelectedColor_) labelTitleSelectedColor_ = gfx::Color::white();
  itemLabel_ = UILabel_FastCreation::labelWithText(title_, int32_t(std::trunc(fontSize())), *labelTitleColor_);
  itemLabel_->setBackgroundColor(gfx::Color::clear());
  const gfx::Size label = itemLabel_->frame().size;
  // With an icon, an item 49 high ends its label at 45, whatever the label's own height.
  const double labelY = icon_.isNull() ? (h - label.height) / 2 : h - 4 - label.height;
  itemLabel_->setFrame({w / 2 - label.width / 2, labelY, label.width, label.height});
  addSubview(itemLabel_);

  iconView_ = std::make_shared<ui::ImageView>();
  iconView_->setImage(icon_);
  iconView_->setHighlightedImage(selectedIcon_);
  const gfx::Size icon = iconSize_.value_or(gfx::Size{25, 25});
  iconView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  iconView_->setClipsToBounds(true);
  iconView_->setFrame({w / 2 - icon.width / 2, 5, icon.width, icon.height});
  addSubview(iconView_);

  handleBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  handleBtn_->setFrame(bounds());
  addSubview(handleBtn_);
  // The new views know nothing of an earlier selection, so it is put on them here.
  setSelected(selected_);
}

void CMCommonTabBarItem::setSelected(bool selected) {
  selected_ = selected;
  bgImageView_->setHighlighted(selected);
  iconView_->setHighlighted(selected);
  const auto color = selected ? labelTitleSelectedColor_ : labelTitleColor_;
  if (color) itemLabel_->setTextColor(*color);
}

// Passes a selected item through the unselected state and back, so the views get a change of state
// and not a repeat of the value they hold; selected_ ends as it began.
void CMCommonTabBarItem::reapplySelection() {
  const bool was = selected_;
  setSelected(false);
  if (was) setSelected(true);
}

void CMCommonTabBarItem::updateIcon() {
  iconView_->setImage(icon_);
  iconView_->setHighlightedImage(selectedIcon_);
  reapplySelection();
  iconView_->setNeedsDisplay();
}

// A null picture is put in too, to clear one set earlier; setupView can skip that because its view
// is new.
void CMCommonTabBarItem::reload() {
  bgImageView_->setImage(bgImage_.isNull() ? gfx::Image() : UIImage_Util::centerResizeImage(bgImage_));
  bgImageView_->setHighlightedImage(selectedBgImage_.isNull() ? gfx::Image()
                                                              : UIImage_Util::centerResizeImage(selectedBgImage_));
  reapplySelection();
}

// At 120 wide the label starts at 60 - 17 = 43 and the icon at 40 - 17 = 23.
void CMCommonTabBarItem::setBackView() {
  const double w = bounds().width(), h = bounds().height();
  handleBtn_->setFrame({handleBtn_->frame().origin.x, handleBtn_->frame().origin.y, w, handleBtn_->frame().height()});
  bgImageView_->setFrame({bgImageView_->frame().origin.x, 2, w, bgImageView_->frame().height()});
  bgImageView_->setBackgroundColor(UIColor_Util::getColor("2a2c33"));
  itemLabel_->setFont(gfx::Font::systemFont(16));
  itemLabel_->setFrame({w / 2 - 17, 0, w, h});
  itemLabel_->setCenter({itemLabel_->center().x, h / 2});
  const gfx::Rect icon = iconView_->frame();
  iconView_->setFrame({w / 3 - 17, h / 2 - icon.height() / 2, icon.width(), icon.height()});
}

// Only the horizontal centres follow a new width; the vertical ones stay, since they depend on
// whether there is an icon.
void CMCommonTabBarItem::layoutSubviews() {
  handleBtn_->setFrame(bounds());
  bgImageView_->setFrame(bounds());
  const double cx = bounds().width() / 2;
  itemLabel_->setCenter({cx, itemLabel_->center().y});
  iconView_->setCenter({cx, iconView_->center().y});
}

// ---------------------------------------------------------------------------------------------
// CMCommonTabBar

CMCommonTabBar::CMCommonTabBar(const gfx::Rect& frame) : ui::View(frame) {}

std::shared_ptr<CMCommonTabBar> CMCommonTabBar::initWithFrame(
    const gfx::Rect& frame, const std::vector<std::shared_ptr<CMCommonTabBarItem>>& items) {
  auto bar = std::make_shared<CMCommonTabBar>(frame);
  bar->itemCount_ = int64_t(items.size());
  bar->tabItems_ = items;
  std::weak_ptr<CMCommonTabBar> weak = bar;
  double x = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    // The bar holds the items and they hold their buttons, so a strong capture would form a cycle;
    // with the weak one a press after the bar is gone does nothing.
    UIButton_Util::bindTouchEvent(*item->handleBtn(), ui::ControlEvents::TouchDown, [weak, i](ui::Control&) {
      if (auto b = weak.lock()) b->handleTabbarItemPressedWithIndex(i);
    });
    item->setSelected(i == 0);
    gfx::Rect f = item->frame();
    f.origin.x = x;
    item->setFrame(f);
    x += f.width();
    bar->addSubview(item);
  }
  bar->backgroundImageView_ = std::make_shared<ui::ImageView>(bar->bounds());
  bar->insertSubviewAtIndex(bar->backgroundImageView_, 0);
  return bar;
}

// No range check: an index past the end is stored and matches no item, which clears the selection.
void CMCommonTabBar::applySelection(uint64_t index) {
  selectedItemIndex_ = index;
  for (size_t i = 0; i < tabItems_.size(); ++i) tabItems_[i]->setSelected(i == index);
}

void CMCommonTabBar::handleTabbarItemPressedWithIndex(uint64_t index) {
  // Holds the bar until the call returns, in case the delegate drops the last other reference; the
  // bar must therefore be owned by a shared_ptr.
  auto keep = shared_from_this();
  // Done before the delegate is told, so that it reads the new index from the bar.
  applySelection(index);
  if (auto d = delegate_.lock()) d->commonTabBar(*this, index);
}

void CMCommonTabBar::selectTabBarIndex(uint64_t index) {
  if (index >= tabItems_.size()) return;
  handleTabbarItemPressedWithIndex(index);
}

void CMCommonTabBar::selectTabBarIndexWithoutEvents(uint64_t index) { applySelection(index); }

void CMCommonTabBar::setBackgroundImage(const gfx::Image& image) {
  backgroundImage_ = image;
  if (backgroundImageView_) backgroundImageView_->setImage(image);
}

void CMCommonTabBar::setNoticeTipHidden(bool hidden, uint64_t index) {
  if (index >= tabItems_.size()) return;
  UIView_RedPointExt::redNoticePoint(*tabItems_[index])->setHidden(hidden);
}

// The icons set the count: four in a width of 320 give items 80 wide, and an empty list returns
// before any division. Each item starts at x 0; the bar spreads them.
std::vector<std::shared_ptr<CMCommonTabBarItem>> makeCommonTabBarItems(
    double width, double height, const std::vector<std::string>& titles, const std::vector<gfx::Image>& icons,
    const std::vector<gfx::Image>& selectedIcons, const gfx::Image& bgImage, const gfx::Image& selectedBgImage,
    std::optional<gfx::Color> titleColor, std::optional<gfx::Color> selectedTitleColor) {
  std::vector<std::shared_ptr<CMCommonTabBarItem>> items;
  for (size_t i = 0; i < icons.size(); ++i) {
    auto item = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, width / static_cast<double>(icons.size()), height});
    if (i < titles.size()) item->setTitle(titles[i]);
    item->setIcon(icons[i]);
    if (i < selectedIcons.size()) item->setSelectedIcon(selectedIcons[i]);
    item->setBgImage(bgImage);
    item->setSelectedBgImage(selectedBgImage);
    item->setLabelTitleColor(titleColor);
    item->setLabelTitleSelectedColor(selectedTitleColor);
    item->setupView();
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace yrk
