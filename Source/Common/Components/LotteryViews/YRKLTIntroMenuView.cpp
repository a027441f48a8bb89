#include "YRKLTIntroMenuView.h"

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Window.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTIntroMenuView_detail {

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("TogetherToBuy"));
}

constexpr gfx::Color kRowLine = gfx::Color::fromRGB(77, 77, 77);
constexpr gfx::Color kRowText = gfx::Color::fromRGB(170, 170, 170);

}  // namespace YRKLTIntroMenuView_detail

namespace LTIM = YRKLTIntroMenuView_detail;

YRKLTIntroMenuView::YRKLTIntroMenuView(const gfx::Rect& frame) : ui::View(frame) {}

double YRKLTIntroMenuView::heightFor(size_t count) {
  return count >= 1 && count <= 4 ? kRowHeight * static_cast<double>(count) + 10 : kDefaultHeight;
}

std::shared_ptr<YRKLTIntroMenuView> YRKLTIntroMenuView::create(const gfx::Rect& frame, std::vector<std::string> titles,
                                                               std::vector<gfx::Image> images) {
  auto menu = std::make_shared<YRKLTIntroMenuView>(frame);
  menu->items_ = std::move(titles);
  menu->images_ = std::move(images);
  const double w = frame.width();
  const double h = heightFor(menu->items_.size());
  menu->setBackgroundColor(gfx::Color::clear());
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{114, 0, 18, 10});
  arrow->setImage(LTIM::picture("TogetherToBuy_popuparrow.png").stretchable({2, 2, 2, 2}));
  menu->addSubview(arrow);
  auto panel = std::make_shared<ui::ImageView>(gfx::Rect{0, 10, w, h - 10});
  panel->setTag(kPanelTag);
  panel->setImage(LTIM::picture("TogetherToBuy_popup.png").stretchable({9, 6, 9, 6}));
  menu->addSubview(panel);
  menu->table_ = std::make_shared<ui::TableView>(gfx::Rect{2, 10, w - 4, h - 10}, ui::TableViewStyle::Plain);
  menu->table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  menu->table_->setBackgroundColor(gfx::Color::clear());
  // Rows past the panel are reached by scrolling.
  menu->table_->setScrollEnabled(static_cast<double>(menu->items_.size()) * kRowHeight > h - 10);
  menu->addSubview(menu->table_);
  menu->setFrame({frame.minX(), frame.minY(), w, h});
  return menu;
}

void YRKLTIntroMenuView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!table_->dataSource()) {
    table_->setDataSource(sharedAs<YRKLTIntroMenuView>());
    table_->setTableDelegate(sharedAs<YRKLTIntroMenuView>());
    table_->reloadData();
  }
}

ui::TableViewCellPtr YRKLTIntroMenuView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  // The icon at the left and the title centred in the room beside it, so that four characters
  // fit the 141-point menu.
  constexpr int64_t kIconTag = 1, kTitleTag = 2;
  const double w = table.bounds().width();
  auto cell = table.dequeueReusableCellWithIdentifier("IntroCell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "IntroCell");
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setSelectedBackgroundView(nullptr);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{10, 13.5, 24, 24});
    icon->setTag(kIconTag);
    cell->contentView()->addSubview(icon);
    auto title = std::make_shared<ui::Label>(gfx::Rect{38, 0, w - 42, 51});
    title->setTag(kTitleTag);
    title->setTextAlignment(gfx::TextAlignment::Center);
    title->setFont(gfx::Font::systemFont(15));
    title->setTextColor(LTIM::kRowText);
    title->setBackgroundColor(gfx::Color::clear());
    cell->contentView()->addSubview(title);
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 51, 142, 0.5});
    line->setBackgroundColor(LTIM::kRowLine);
    cell->contentView()->addSubview(line);
  }
  const size_t row = static_cast<size_t>(std::max<int64_t>(0, path.row));
  if (auto title = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kTitleTag)))
    title->setText(row < items_.size() ? items_[row] : std::string());
  if (auto icon = std::dynamic_pointer_cast<ui::ImageView>(cell->contentView()->viewWithTag(kIconTag))) {
    icon->setImage(row < images_.size() ? images_[row] : gfx::Image());
    icon->setContentMode(ui::ContentMode::ScaleAspectFit);
  }
  return cell;
}

void YRKLTIntroMenuView::choose(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= items_.size()) return;
  // The layer holds this menu: it goes last.
  auto self = shared_from_this();
  if (auto d = delegate_.lock()) d->introMenuClick(*this, row, items_[static_cast<size_t>(row)]);
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  for (const auto& sub : window->subviews())
    if (sub->tag() == kTouchLayerTag) {
      sub->removeFromSuperview();
      break;
    }
}

}  // namespace yrk
