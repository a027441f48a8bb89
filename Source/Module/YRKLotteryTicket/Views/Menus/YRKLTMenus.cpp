/*
 * Builds the menus, bars and lists from which a lottery page's user picks something, and turns
 * taps and scrolling into delegate calls. A row chosen in a TitlePopMenuView goes to its delegate;
 * when the menu sits in a CancelPopMenuView, the wrapper is that delegate, passes the choice on
 * and then removes itself. Delegates are held weakly and button actions capture their view weakly,
 * so a control does not keep its page alive and does nothing once its listener is gone. The static
 * create functions are the way to make these views, as the constructors leave the subviews unset.
 */
#include "YRKLTMenus.h"

#include <cmath>
#include <numbers>

#include "Foundation/Text.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTMenus_detail {

// Looks the picture up in the shared image cache; `folder` is a short name that imagesFolder turns
// into the place to search.
gfx::Image picture(const std::string& name, const std::string& folder) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder(folder));
}

// The project's own window comes first and the key window is the fallback. The caller still tests
// the result before using it.
std::shared_ptr<ui::Window> appWindow() {
  if (auto window = YRKProjectContext::sharedInstance().appWindow()) return window;
  return ui::WindowRegistry::shared().keyWindow();
}

}  // namespace YRKLTMenus_detail

namespace LTM = YRKLTMenus_detail;

// ---------------------------------------------------------------- title menu

TitlePopMenuView::TitlePopMenuView(const gfx::Rect& frame) : ui::View(frame) {}

// Only the position and width of `frame` survive; build works out the height from the titles and
// replaces the one given.
std::shared_ptr<TitlePopMenuView> TitlePopMenuView::create(const gfx::Rect& frame,
                                                           const std::optional<std::vector<std::string>>& titles) {
  auto menu = std::make_shared<TitlePopMenuView>(frame);
  menu->build(titles);
  return menu;
}

void TitlePopMenuView::build(const std::optional<std::vector<std::string>>& titles) {
  if (titles) items_ = *titles;
  const double w = frame().width();
  // Three titles give 3 * 51.5 + 9 = 163.5. Four give exactly 215, the fixed height for longer
  // lists, so the menu stops growing there without a jump. An empty list that is given is 9 high,
  // while an absent one is 215.
  const double height = titles && items_.size() <= 4 ? static_cast<double>(items_.size()) * kRowHeight + 9 : 215;
  setBackgroundColor(gfx::Color::clear());
  // The arrow fills the top 9 points, centred: a width of 160 puts it at x = 71. The framed
  // picture starts right below it at y = 9.
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{(w - 18) / 2, 0, 18, 9});
  arrow->setImage(LTM::picture("TogetherToBuy_popuparrow.png", "TogetherToBuy"));
  addSubview(arrow);
  auto frameImage = std::make_shared<ui::ImageView>(gfx::Rect{0, 9, w, height - 9});
  // No member holds this image view, so the tag is how setTableBackGroundImag finds it again.
  frameImage->setTag(kFrameImageTag);
  frameImage->setImage(LTM::picture("TogetherToBuy_popup.png", "TogetherToBuy").stretchable({8, 2, 8, 2}));
  addSubview(frameImage);
  // Starts one point above the framed picture and ends level with it, inset by 2 points on both
  // sides.
  table_ = std::make_shared<ui::TableView>(gfx::Rect{2, 8, w - 4, height - 8}, ui::TableViewStyle::Plain);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBackgroundColor(gfx::Color::clear());
  addSubview(table_);
  setFrame({frame().minX(), frame().minY(), w, height});
  defaultSelectIndex_ = kNoSelection;
}

// An index beyond the list is ignored, and so is kNoSelection, which is larger than any list. The
// new index takes effect in layoutSubviews, hence the layout request.
void TitlePopMenuView::setDefaultSelectIndex(uint64_t index) {
  if (index == defaultSelectIndex_ || index >= items_.size()) return;
  defaultSelectIndex_ = index;
  setNeedsLayout();
}

void TitlePopMenuView::setTableBackGroundColor(gfx::Color color) { table_->setBackgroundColor(color); }

void TitlePopMenuView::setTableBackGroundImag(const std::string& name, const std::string& folder) {
  auto image = std::dynamic_pointer_cast<ui::ImageView>(viewWithTag(kFrameImageTag));
  if (image) image->setImage(LTM::picture(name, folder).stretchable({60, 0, 60, 0}));
}

void TitlePopMenuView::layoutSubviews() {
  ui::View::layoutSubviews();
  // The source and delegate are attached at the first layout, and later passes skip this because
  // the source is then set. The reload has to come before the selection below, which needs rows to
  // select.
  if (!table_->dataSource()) {
    table_->setDataSource(sharedAs<TitlePopMenuView>());
    table_->setTableDelegate(sharedAs<TitlePopMenuView>());
    table_->reloadData();
  }
  // While an index is set, each layout pass selects that row and scrolls it to the top again, not
  // just the first pass.
  if (defaultSelectIndex_ == kNoSelection) return;
  const auto path = ui::IndexPath::forRow(static_cast<int64_t>(defaultSelectIndex_), 0);
  table_->selectRowAtIndexPath(path, true, ui::TableViewScrollPosition::None);
  table_->scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::Top, false);
}

ui::TableViewCellPtr TitlePopMenuView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier("Cell");
  // What is the same for each row is built once, with the cell. Text and colour are set below on
  // every call, because a reused cell still shows its former row.
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell");
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // Half a point high at y = 51, so it ends exactly at the row's lower edge of 51.5.
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 51, 142, 0.5});
    line->setBackgroundColor(kRowLine);
    cell->contentView()->addSubview(line);
  }
  const auto& label = cell->textLabel();
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(18));
  label->setText(path.row >= 0 && static_cast<size_t>(path.row) < items_.size() ? items_[path.row] : std::string());
  // The cast is harmless for the comparison: a negative row turns into a number above
  // kNoSelection, and no real row reaches kNoSelection, so without a default nothing is white.
  label->setTextColor(static_cast<uint64_t>(path.row) == defaultSelectIndex_ ? gfx::Color::white() : kRowText);
  cell->setSelectedBackgroundView(nullptr);
  return cell;
}

// The order is arrow, delegate, touch layer. The locked pointer keeps the delegate alive through
// both calls to it, and the touch layer goes away even when there is no delegate.
void TitlePopMenuView::choose(int64_t row) {
  auto delegate = delegate_.lock();
  if (delegate) {
    if (auto title = delegate->curTitleView()) {
      // The flag is read before it is flipped: when it is false the arrow turns by half a circle
      // and the flag becomes true; the next choice puts the arrow back and clears it.
      if (auto arrow = title->imageView())
        arrow->setTransform(title->isTransform() ? gfx::AffineTransform::identity()
                                                 : gfx::AffineTransform::rotation(std::numbers::pi));
      title->setIsTransform(!title->isTransform());
    }
    // A row outside the list is still reported, with its number and an empty text.
    const std::string text = row >= 0 && static_cast<size_t>(row) < items_.size() ? items_[row] : std::string();
    delegate->titleMenuClick(*this, static_cast<int32_t>(row), text);
  }
  if (auto window = LTM::appWindow()) {
    // Only direct children of the window are looked at. The loop must end right after the removal,
    // as that may change the list being walked.
    for (const auto& view : window->subviews())
      if (view->tag() == kTouchLayerTag) {
        view->removeFromSuperview();
        break;
      }
  }
}

// ---------------------------------------------------------------- cancel menu

CancelPopMenuView::CancelPopMenuView() : ui::View(ui::Screen::main().bounds()) {}

// The clear button covers the whole screen and is added before the menu, so the menu lies above it
// and gets its own touches; the button receives those beside it.
std::shared_ptr<CancelPopMenuView> CancelPopMenuView::create(const gfx::Rect& menuFrame,
                                                             const std::vector<std::string>& titles) {
  auto view = std::make_shared<CancelPopMenuView>();
  view->setBackgroundColor(gfx::Color::clear());
  view->cancelButton_ = std::make_shared<ui::Button>(view->bounds());
  view->cancelButton_->setBackgroundColor(gfx::Color::clear());
  // The view owns the button and the button owns this action, so a strong capture would be a cycle
  // that never frees either.
  std::weak_ptr<CancelPopMenuView> weak = view;
  // Reacts to TouchDown, so the menu closes as the finger lands and does not wait for it to lift.
  view->cancelButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->cancelSelect();
      },
      ui::ControlEvents::TouchDown);
  view->addSubview(view->cancelButton_);
  view->popMenu_ = TitlePopMenuView::create(menuFrame, titles);
  view->popMenu_->setTableBackGroundImag("titleDownPull.png", "NavigationBarImag");
  view->popMenu_->setDelegate(view);
  view->addSubview(view->popMenu_);
  return view;
}

void CancelPopMenuView::titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) {
  // The delegate may drop the last reference to this view during the call; `keep` holds the view
  // until it has removed itself.
  auto keep = sharedAs<CancelPopMenuView>();
  if (auto d = delegate_.lock()) d->titleMenuClick(menu, index, title);
  removeFromSuperview();
}

void CancelPopMenuView::setBgViewFrame(const gfx::Rect& frame) {
  // The tag shows that an area is already dimmed, so a second call changes nothing, even with
  // another frame.
  if (viewWithTag(kDimTag)) return;
  auto dim = std::make_shared<ui::View>(frame);
  dim->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.6));
  dim->setTag(kDimTag);
  addSubview(dim);
  // The dimming view was just added on top of everything. The button is raised first and the menu
  // second, which restores their order with the menu uppermost.
  bringSubviewToFront(cancelButton_.get());
  bringSubviewToFront(popMenu_.get());
}

// ---------------------------------------------------------------- menu bar

ScrollMenuBar::ScrollMenuBar(const gfx::Rect& frame) : ui::View(frame) {}

std::shared_ptr<ScrollMenuBar> ScrollMenuBar::create(const gfx::Rect& frame, const std::vector<std::string>& titles,
                                                     int type) {
  auto bar = std::make_shared<ScrollMenuBar>(frame);
  bar->build(titles, type);
  return bar;
}

void ScrollMenuBar::build(const std::vector<std::string>& titles, int type) {
  titles_ = titles;
  const double w = frame().width(), h = frame().height();
  // Counts an empty title list as one item, so the content and the segment control keep a width
  // above zero.
  const double n = titles.empty() ? 1 : static_cast<double>(titles.size());
  // Four items fill the bar: at a width of 320 each is 80 wide, and six titles make 480 points of
  // content to scroll through.
  const double item = w / 4;
  std::string folder, bg, split, left, right;
  std::vector<gfx::Color> colours;
  // For a type other than 1 and 2 the names and colours stay empty, and the helper below then
  // returns empty images without asking the cache.
  if (type == 1) {
    folder = "YRKLTQuick3";
    bg = "gameTypeBG.png", split = "gameTypeSep.png", left = "gameTypeLeftArrow.png", right = "gameTypeRigntArrow.png";
    colours = {gfx::Color::fromRGB(226, 198, 55), gfx::Color::fromRGB(185, 119, 58)};
  } else if (type == 2) {
    folder = "YRKLTPoker3";
    bg = "poker3SegmentBG.png", split = "poker3SegmentSplit.png", left = "poker3LeftArrow.png",
    right = "poker3RightArrow.png";
    colours = {gfx::Color::fromRGB(255, 236, 35), gfx::Color::fromRGB(107, 167, 195)};
  }
  const auto image = [&](const std::string& name) { return name.empty() ? gfx::Image() : LTM::picture(name, folder); };
  auto background = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
  background->setImage(image(bg));
  addSubview(background);
  sendSubviewToBack(background.get());
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, h});
  scrollView_->setBackgroundColor(gfx::Color::clear());
  scrollView_->setContentSize({n * item, 30});
  scrollView_->setBounces(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  // The bar follows its own scrolling: the arrows and the settling on a whole item.
  scrollView_->setDelegate(sharedAs<ScrollMenuBar>());
  addSubview(scrollView_);
  segment_ = CustomSegmentControl::initWithFrame({0, 0, n * item, 30}, titles, gfx::Color::clear(), {}, colours, 14,
                                                 gfx::Image(), image(split), std::nullopt);
  // The bar owns the segment control, which keeps this action, so the action may hold the bar only
  // weakly.
  std::weak_ptr<ScrollMenuBar> weak = sharedAs<ScrollMenuBar>();
  segment_->addTargetAction([weak](CustomSegmentControl& sender) {
    auto self = weak.lock();
    if (!self) return;
    if (auto d = self->barDelegate_.lock()) d->scrollMenuBar(*self, sender.selectedSegmentIndex());
  });
  scrollView_->addSubview(segment_);
  leftArrow_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 7, 12, 15});
  leftArrow_->setImage(image(left));
  // The bar starts at offset 0, where nothing lies to the left; scrollViewDidScroll takes over
  // both arrows from the first movement.
  leftArrow_->setHidden(true);
  addSubview(leftArrow_);
  rightArrow_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 12, 7, 12, 15});
  rightArrow_->setImage(image(right));
  addSubview(rightArrow_);
}

// At the start only the right arrow shows, in between both do, and at the far end only the left.
// With 480 points of content in a 320 wide bar, the right arrow disappears from an offset of 160
// on.
void ScrollMenuBar::scrollViewDidScroll(ui::ScrollView& sv) {
  const double x = sv.contentOffset().x;
  if (x == 0) {
    leftArrow_->setHidden(true);
    rightArrow_->setHidden(false);
    return;
  }
  leftArrow_->setHidden(false);
  rightArrow_->setHidden(x >= sv.contentSize().width - sv.frame().width());
}

// Moves to the nearest item boundary. With items 80 wide, an offset of 130 lies 50 into item 1,
// more than half, and goes on to 160; an offset of 110 lies 30 into it and goes back to 80.
void ScrollMenuBar::scrollViewDidEndDecelerating(ui::ScrollView& sv) {
  const double a = frame().width() / 4;
  const double x = sv.contentOffset().x;
  const double k = std::floor(x / a);
  const int64_t ia = static_cast<int64_t>(a);
  // The remainder is taken on whole numbers, so an item narrower than one point would mean
  // dividing by zero; it counts as no remainder.
  const double r = ia > 0 ? static_cast<double>(static_cast<int64_t>(x) % ia) : 0;
  sv.setContentOffset({r > a / 2 ? a * (k + 1) : a * k, sv.contentOffset().y}, true);
}

// The item is selected in every case, but the bar scrolls only if asked to and only from index 4
// on, since the first four items fit without scrolling. Of six titles, index 5 gives a first item
// of min(5, 2) = 2, which shows items 2 to 5.
void ScrollMenuBar::setButtonSelectIndexMoveToFirst(int64_t index, bool moveToFirst) {
  segment_->setSelectedSegmentIndex(index);
  const int64_t n = static_cast<int64_t>(titles_.size());
  if (index < 4 || !moveToFirst) return;
  // A bar of fewer than four items never scrolls past its start.
  const int64_t first = std::max<int64_t>(0, std::min(index, n - 4));
  scrollView_->setContentOffset({static_cast<double>(first) * (frame().width() / 4), 0}, true);
}

// `s` is the item to select, `v` the number of items to a width, `m` a position among those, and
// `f` the item that ends up at the left edge. With 8 titles, s = 6, m = 3 and v = 4, f is first 6
// + 3 + 1 - 4 = 6; only two items would remain from there, so it drops to 4 and items 4 to 7 show.
void ScrollMenuBar::setButtonSelectIndexMoveToIndexVisibleCount(int64_t s, int64_t m, int64_t v) {
  segment_->setSelectedSegmentIndex(s);
  const int64_t n = static_cast<int64_t>(titles_.size());
  // The selection above stands even when these numbers rule out scrolling. The test for v <= 0
  // also guards the division by v below.
  if (m > v || n < v || v <= 0) return;
  int64_t f = s <= m ? s : s + m + 1 - v;
  if (n - f < v) f = n - v;
  scrollView_->setContentOffset({(frame().width() / static_cast<double>(v)) * static_cast<double>(f), 0}, true);
}

// ---------------------------------------------------------------- issue list

YRKLTGameNameSelectView::YRKLTGameNameSelectView(const gfx::Rect& frame) : CMView(frame) {}

std::shared_ptr<YRKLTGameNameSelectView> YRKLTGameNameSelectView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<YRKLTGameNameSelectView>(frame);
  const double w = frame.width(), h = frame.height();
  view->setBackgroundColor(gfx::Color::clear());
  auto bg = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h - 1});
  bg->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName("titlePopView_BG.png"));
  view->addSubview(bg);
  // Inset within the background picture so that the picture's border stays visible around the
  // rows.
  view->table_ = std::make_shared<ui::TableView>(gfx::Rect{2, 5, w - 4, h - 8}, ui::TableViewStyle::Plain);
  view->table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  view->table_->setSeparatorInset({0, 0, 0, 0});
  view->table_->setBackgroundColor(gfx::Color::clear());
  view->table_->setDataSource(view);
  view->table_->setTableDelegate(view);
  view->addSubview(view->table_);
  return view;
}

void YRKLTGameNameSelectView::setGameItemArray(const Items& items) {
  // The comparison is between the item pointers. A list of the same objects with changed contents
  // counts as equal and does not reload the table.
  if (items == items_) return;
  items_ = items;
  table_->reloadData();
}

void YRKLTGameNameSelectView::setSelectStr(const std::string& name) {
  if (name == selectStr_) return;
  // Stored before the reload, because cellForRowAtIndexPath reads it to decide which row is
  // chosen.
  selectStr_ = name;
  // The rows already shown were drawn with the former name.
  table_->reloadData();
}

// Null entries are passed over, and a name that is not found leaves the present selection alone.
// This does not change selectStr, so the two can name different rows.
void YRKLTGameNameSelectView::setCurrentName(const std::string& name) {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i] || items_[i]->gameName != name) continue;
    table_->selectRowAtIndexPath(ui::IndexPath::forRow(static_cast<int64_t>(i), 0), false,
                                 ui::TableViewScrollPosition::Middle);
    return;
  }
}

ui::TableViewCellPtr YRKLTGameNameSelectView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier("GameNameCell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "GameNameCell");
    cell->setBackgroundColor(gfx::Color::clear());
    // Used as the selected background, so the orange bar, 10 points in from both sides, appears
    // and disappears with the cell's selected state.
    auto chosen = std::make_shared<ui::View>(gfx::Rect{10, 0, cell->frame().width() - 20, kRowHeight});
    chosen->setBackgroundColor(gfx::Color::fromRGB(255, 153, 0));
    cell->setSelectedBackgroundView(chosen);
  }
  const auto& label = cell->textLabel();
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(gfx::Color::black());
  label->setFont(gfx::Font::systemFont(10));
  label->setBackgroundColor(gfx::Color::clear());
  // A row outside the list and a null entry both end as null, giving an empty name. The reference
  // binds to a temporary pointer that lives until the end of the function.
  const auto& item = path.row >= 0 && static_cast<size_t>(path.row) < items_.size() ? items_[path.row] : nullptr;
  const std::string name = item ? item->gameName : std::string();
  label->setText(fnd::format("第%@期", name));
  // An empty selectStr means nothing is chosen, so a row without a name is not marked. The cell is
  // marked directly as well as through the table, since it has not been returned to the table yet.
  if (!selectStr_.empty() && name == selectStr_) {
    table.selectRowAtIndexPath(path, false, ui::TableViewScrollPosition::None);
    cell->setSelected(true, false);
  }
  return cell;
}

// The delegate gets the row together with the whole list, so it can look the item up itself. The
// view is hidden and not removed, with or without a delegate, and can be shown again.
void YRKLTGameNameSelectView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (auto d = delegate_.lock()) d->gameNameViewOnClick(path, items_);
  setHidden(true);
}

void YRKLTGameNameSelectView::touchOutside() {
  if (auto d = delegate_.lock()) d->gameNameViewOnClickSpace(*this);
  setHidden(true);
}

void YRKLTGameNameSelectView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  CMView::touchesBegan(touches, event);
  // The list passes the touches of its rows on to here as well; those are a choice, not a touch
  // beside the list.
  if (!touches.empty() && touches.front()) {
    // In the table's own coordinates. A touch counts as a choice only if it is inside the visible
    // table and on a row; one in the empty space below the last row closes the list like a touch
    // beside it.
    const gfx::Point p = touches.front()->locationInView(table_.get());
    if (table_->bounds().contains(p) && table_->indexPathForRowAtPoint(p)) return;
  }
  touchOutside();
}

// ---------------------------------------------------------------- sort bar

YRKLTSortButton::YRKLTSortButton(const gfx::Rect& frame, int32_t type) : ui::Button(frame), sortButtonType_(type) {}

YRKLTSortView::YRKLTSortView(const gfx::Rect& frame) : CMView(frame) {}

std::shared_ptr<YRKLTSortView> YRKLTSortView::create(const gfx::Rect& frame, const std::vector<std::string>& titles,
                                                     const std::shared_ptr<YRKLTSortViewDelegate>& delegate,
                                                     const gfx::Image& bgImage) {
  auto view = std::make_shared<YRKLTSortView>(frame);
  view->titles_ = titles;
  view->delegate_ = delegate;
  const double w = frame.width(), h = frame.height();
  // The picture is optional; without one only the plain background colour shows behind the
  // columns.
  if (!bgImage.isNull()) {
    auto bg = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
    bg->setImage(bgImage);
    view->addSubview(bg);
  }
  view->setBackgroundColor(kBackground);
  const double n = titles.empty() ? 1 : static_cast<double>(titles.size());
  std::weak_ptr<YRKLTSortView> weak = view;
  for (size_t i = 0; i < titles.size(); ++i) {
    // The columns share the width equally: four titles on 320 points give 80 each, with column 2
    // starting at 160.
    auto column = std::make_shared<YRKLTSortButton>(gfx::Rect{static_cast<double>(i) * w / n, 0, w / n, h}, 2);
    // The tag is the base plus the column number, and column() relies on this to find the button
    // again.
    column->setTag(kColumnTag + static_cast<int64_t>(i));
    column->setTitle(titles[i]);
    column->titleLabel()->setFont(gfx::Font::systemFont(15));
    column->setTitleColor(kTitle);
    // Copied into the action by value, so each button reports its own column after the loop has
    // moved on. The view is captured weakly because it owns the buttons.
    const auto index = static_cast<int32_t>(i);
    column->addTarget(
        [weak, index](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->buttonAction(index);
        },
        ui::ControlEvents::TouchUpInside);
    view->addSubview(column);
  }
  // Shows the starting state, column 0 chosen and descending, without telling the delegate.
  view->redraw();
  return view;
}

std::shared_ptr<YRKLTSortButton> YRKLTSortView::column(int32_t index) const {
  // The cast is needed because the tag lookup is not a const method. An index without a column
  // gives null, which redraw checks for.
  return std::dynamic_pointer_cast<YRKLTSortButton>(const_cast<YRKLTSortView*>(this)->viewWithTag(kColumnTag + index));
}

// Column 0 is chosen from the start, so a first tap on it flips it to ascending (0), while a first
// tap on another column gives descending (1). The state is stored and drawn before the delegate is
// told, so a delegate that reads the view finds the new values.
void YRKLTSortView::buttonAction(int32_t index) {
  if (index != curSelectIndex_) curSortButtonType_ = 1;
  else curSortButtonType_ = curSortButtonType_ == 1 ? 0 : 1;
  curSelectIndex_ = index;
  redraw();
  if (auto d = delegate_.lock()) d->sortView(*this, curSelectIndex_, curSortButtonType_);
}

// The index is not checked: one that fits no column, such as -1, leaves all columns unchosen.
void YRKLTSortView::setSelection(int32_t index, int32_t direction) {
  curSelectIndex_ = index;
  curSortButtonType_ = direction;
  redraw();
}

void YRKLTSortView::redraw() {
  for (size_t i = 0; i < titles_.size(); ++i) {
    auto c = column(static_cast<int32_t>(i));
    if (!c) continue;
    const bool chosen = static_cast<int32_t>(i) == curSelectIndex_;
    c->setSelected(chosen);
    c->setTitleColor(chosen ? kChosenTitle : kTitle);
    // The text is built from the stored title each time and not from the button's present one, so
    // arrows do not pile up. A direction other than 1 shows as ascending.
    c->setTitle(chosen ? titles_[i] + (curSortButtonType_ == 1 ? "↓" : "↑") : titles_[i]);
    // Only the chosen column is told the direction; the others keep the last one they were given.
    if (chosen) c->setArrowDirection(curSortButtonType_);
  }
}

}  // namespace yrk
