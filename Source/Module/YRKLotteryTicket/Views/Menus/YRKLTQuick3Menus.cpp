/*
 * Draws the Quick3 menu controls and closes them after a choice. The drop-down menu leaves list,
 * height and reporting to TitlePopMenuView and supplies its own cells, whose markers follow the
 * index of the play in force. Both menus finish a choice the same way: the delegate hears first,
 * then a view is looked up by its tag on the application window and removed. The page that shows a
 * menu must therefore put the tagged view directly on that window. The title view only recolours
 * the title and turns the arrow.
 */
#include "YRKLTQuick3Menus.h"

#include <numbers>

#include "UIKit/Window.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTQuick3Menus_detail {

constexpr char kFolder[] = "YRKLTQuick3";

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder(kFolder));
}

// Takes the view with `tag` off the application window, when there is one.
void removeFromWindow(int64_t tag) {
  // The application's own window comes first and the key window is the fallback; with neither,
  // nothing happens.
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) window = ui::WindowRegistry::shared().keyWindow();
  if (!window) return;
  // Only the window's direct subviews are looked at, so a tagged view nested deeper stays.
  for (const auto& view : window->subviews())
    if (view->tag() == tag) {
      // Only the first match goes. Returning at once also keeps the loop from running on over a
      // list that has just changed.
      view->removeFromSuperview();
      return;
    }
}

}  // namespace YRKLTQuick3Menus_detail

namespace Q3M = YRKLTQuick3Menus_detail;

// ---------------------------------------------------------------- the menu's rows

Quick3PopMenuCell::Quick3PopMenuCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(kSelectedColor);
  setSelectedBackgroundView(selected);

  curTextLabel_ = std::make_shared<ui::Label>();
  curTextLabel_->setTextAlignment(gfx::TextAlignment::Center);
  curTextLabel_->setFont(gfx::Font::systemFont(18));
  curTextLabel_->setTextColor(kTextColor);
  curTextLabel_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(curTextLabel_);
  sepLine_ = std::make_shared<ui::ImageView>(Q3M::picture("popMenuSepLine.png"));
  contentView()->addSubview(sepLine_);
  // Loops over the addresses of the two members, so each pass fills one in. Both start hidden
  // until setCounterHidden shows them.
  for (auto* marker : {&leftImg_, &rightImg_}) {
    *marker = std::make_shared<ui::ImageView>(Q3M::picture("popMenuSelected.png"));
    (*marker)->setHidden(true);
    contentView()->addSubview(*marker);
  }
}

void Quick3PopMenuCell::setCounterHidden(bool hidden) {
  leftImg_->setHidden(hidden);
  rightImg_->setHidden(hidden);
}

// Places everything from the current bounds, so a resized or reused cell comes out right. In a
// cell 150 by 51.5 the markers are 17.25 from the top, the left one at x 15 and the right one at
// 150 - 15 - 17 = 118. The separator runs from 3 to 145 along the bottom 2 points.
void Quick3PopMenuCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  sepLine_->setFrame({3, h - 2, w - 8, 2});
  curTextLabel_->setFrame({0, 0, w, h});
  leftImg_->setFrame({15, (h - kMarkerSide) / 2, kMarkerSide, kMarkerSide});
  rightImg_->setFrame({w - 15 - kMarkerSide, (h - kMarkerSide) / 2, kMarkerSide, kMarkerSide});
}

// ---------------------------------------------------------------- the drop-down menu

YRKLTQuick3PopMenuView::YRKLTQuick3PopMenuView(const gfx::Rect& frame) : TitlePopMenuView(frame) {}

std::shared_ptr<YRKLTQuick3PopMenuView> YRKLTQuick3PopMenuView::create(
    const gfx::Rect& frame, const std::optional<std::vector<std::string>>& items) {
  auto menu = std::make_shared<YRKLTQuick3PopMenuView>(frame);
  // Runs after construction, when virtual calls already reach this class's own cell and selection
  // methods; from the base constructor they would not.
  menu->build(items);
  return menu;
}

void YRKLTQuick3PopMenuView::setDefaultSelectedCellIndex(int32_t index) {
  // The index is not checked: one that matches no row, such as -1, just leaves every row without
  // markers. The reload is needed because markers are set only when a cell is handed out.
  defaultSelectedCellIndex_ = index;
  table()->reloadData();
}

void YRKLTQuick3PopMenuView::setTableBackGroundImag(const std::string& name, const std::string& folder) {
  TitlePopMenuView::setTableBackGroundImag(name, folder);
  // The base call has to come first, since it places the picture that is then moved; without a
  // view under the tag nothing moves.
  if (auto image = viewWithTag(kFrameImageTag)) {
    const gfx::Rect f = image->frame();
    image->setFrame({f.minX(), f.minY() + 5, f.width(), f.height()});
  }
}

ui::TableViewCellPtr YRKLTQuick3PopMenuView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<Quick3PopMenuCell>(table.dequeueReusableCellWithIdentifier("Cell"));
  if (!cell) cell = std::make_shared<Quick3PopMenuCell>(ui::TableViewCellStyle::Default, "Cell");
  // Set on every pass and not only for new cells, because a reused cell may still show the markers
  // of its former row.
  cell->setCounterHidden(path.row != defaultSelectedCellIndex_);
  const auto& items = itemsArray();
  if (path.row >= 0 && static_cast<size_t>(path.row) < items.size()) cell->curTextLabel()->setText(items[path.row]);
  return cell;
}

void YRKLTQuick3PopMenuView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  // The title menu's handling, which tells the delegate, is finished before the tagged view is
  // taken away.
  TitlePopMenuView::didSelectRowAtIndexPath(table, path);
  Q3M::removeFromWindow(kPickedViewTag);
}

// ---------------------------------------------------------------- the two-button menu

YRKLTQuick3MenuView::YRKLTQuick3MenuView(const gfx::Rect& frame,
                                         const std::shared_ptr<YRKLTQuick3MenuViewDelegate>& delegate)
    : CMView(frame), delegate_(delegate) {
  const double w = frame.width(), h = frame.height();
  auto background = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
  background->setImage(Q3M::picture("quick3MenuBG.png"));
  background->setClipsToBounds(true);
  addSubview(background);
  const char* titles[] = {"历史走势", "玩法介绍"};
  for (int64_t tag = 0; tag < 2; ++tag) {
    // Each button takes half the width and leaves the bottom 15 points free. At 160 by 90 they are
    // 80 by 75, at x 0 and 80.
    auto b = std::make_shared<ui::Button>(gfx::Rect{tag * w / 2, 0, w / 2, h - 15});
    b->setBackgroundColor(gfx::Color::clear());
    b->setTitle(titles[tag]);
    b->setTitleColor(kTitleColor);
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    // The title at the bottom of the button, under its icon.
    b->setContentEdgeInsets({std::max(0.0, h - 15 - 20), 0, 0, 0});
    b->setTag(tag);
    b->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonAcction(tag); }, ui::ControlEvents::TouchUpInside);
    addSubview(b);
    (tag == 0 ? left_ : right_) = b;
  }
  // 76 is the width of both icons, so a quarter of what remains centres each in its half: (160 -
  // 76) / 4 = 21, and 21 + 38 + 21 = 80.
  auto history = std::make_shared<ui::ImageView>(gfx::Rect{(w - 76) / 4, 27, 38, 33});
  history->setImage(Q3M::picture("quick3History.png"));
  addSubview(history);
  auto introduction = std::make_shared<ui::ImageView>(gfx::Rect{(w - 76) / 4 + w / 2, 27, 38, 33});
  introduction->setImage(Q3M::picture("quick3Introduction.png"));
  addSubview(introduction);
  auto separator = std::make_shared<ui::ImageView>(gfx::Rect{w / 2, 16, 1, h - 22});
  separator->setImage(Q3M::picture("quick3MenuSep.png"));
  addSubview(separator);
}

void YRKLTQuick3MenuView::buttonAcction(int64_t tag) {
  // The delegate is held weakly; when it is gone the tap still closes the menu.
  if (auto delegate = delegate_.lock()) delegate->quick3MenuView(*this, tag);
  Q3M::removeFromWindow(kMenuHolderTag);
}

// ---------------------------------------------------------------- the title

void YRKLTQuick3TitleView::changeTitleColor(gfx::Color color, const gfx::Image& arrow) {
  if (titleS()) titleS()->setTextColor(color);
  // Half the picture's size in points, so a 20 by 12 picture shows as 10 by 6. The sizes are kept
  // even when there is no image view yet.
  arrowWidth_ = arrow.size().width / 2;
  arrowHeight_ = arrow.size().height / 2;
  if (const auto& image = imageView()) {
    const gfx::Rect f = image->frame();
    image->setFrame({f.minX(), f.minY(), arrowWidth_, arrowHeight_});
    image->setImage(arrow);
  }
}

void YRKLTQuick3TitleView::setArrowDirctionIsUp(bool up) {
  // Held weakly, so a running animation does not keep the arrow alive; both blocks check that it
  // is still there.
  std::weak_ptr<ui::ImageView> arrow = imageView();
  if (!imageView()) return;
  ui::View::animate(
      0.1,
      [arrow] {
        // Adds half a turn to whatever the arrow has now, so the movement starts from its present
        // position.
        if (auto a = arrow.lock()) a->setTransform(a->transform().concat(gfx::AffineTransform::rotation(std::numbers::pi)));
      },
      [arrow, up](bool) {
        auto a = arrow.lock();
        if (!a) return;
        // Sets the exact end position from the argument, so rounding from repeated half turns
        // cannot add up and the direction does not depend on where the arrow started.
        a->setTransform(up ? gfx::AffineTransform::identity() : gfx::AffineTransform::rotation(std::numbers::pi));
        a->setImage(Q3M::picture("titleArrowDown.png"));
      });
}

}  // namespace yrk
