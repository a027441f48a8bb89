/*
 * Shows a floating table of titles and images next to a target view and closes it on a choice or
 * an outside touch. The constructor fixes the row height and the content size;
 * showInControllerView then picks a side and animates the frame open, and dismiss folds it back
 * the same way. An inner adapter feeds the table from the list's arrays and sends a chosen row to
 * the list, while a posted notification brings in touches made elsewhere. The list must be owned
 * by a shared_ptr, since showing and closing it use shared_from_this.
 */
#include "XDropDownPullUpListView.h"

#include <algorithm>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Event.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"

namespace yrk {

// --- XDropDownPullUpListViewCell

XDropDownPullUpListViewCell::XDropDownPullUpListViewCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  imageV_ = std::make_shared<ui::ImageView>();
  imageV_->setContentMode(ui::ContentMode::ScaleAspectFit);
  titleL_ = std::make_shared<ui::Label>();
  titleL_->setAdjustsFontSizeToFitWidth(true);
  titleL_->setTextAlignment(gfx::TextAlignment::Center);
  // Both keep their share of the row (a quarter, three quarters, or centred) when it resizes.
  using M = ui::AutoresizingMask;
  const M stretch = M::FlexibleLeftMargin | M::FlexibleWidth | M::FlexibleRightMargin | M::FlexibleHeight;
  imageV_->setAutoresizingMask(stretch);
  titleL_->setAutoresizingMask(stretch);
  contentView()->addSubview(imageV_);
  contentView()->addSubview(titleL_);
}

// Places the two parts from the content view's current width, so that must be set first. At width
// 200 a row with both has the image at 0 to 50 and the title at 50 to 200; an image alone sits at
// 75 to 125. A row with neither takes the last branch and shows nothing.
void XDropDownPullUpListViewCell::fillData(const std::optional<std::string>& title,
                                           const std::optional<std::string>& imageName) {
  const gfx::Rect b = contentView()->bounds();
  const double quarter = b.width() / 4;
  // Both contents are set on every call, so a reused cell does not keep the picture or text of its
  // former row.
  imageV_->setImage(imageName ? gfx::Image::named(*imageName) : gfx::Image());
  titleL_->setText(title.value_or(""));
  if (title && imageName) {
    imageV_->setFrame({0, 0, quarter, b.height()});
    titleL_->setFrame({quarter, 0, b.width() - quarter, b.height()});
  } else if (title) {
    imageV_->setFrame({});
    titleL_->setFrame(b);
  } else {
    imageV_->setFrame({(b.width() - quarter) / 2, 0, quarter, b.height()});
    titleL_->setFrame({});
    return;
  }
  titleL_->setTextAlignment(gfx::TextAlignment(titleAlignment_));
}

// --- XDropDownPullUpListView

class XDropDownPullUpListView::Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // A plain pointer, because the list owns this object through a shared_ptr and a strong reference
  // back would keep both alive.
  explicit Rows(XDropDownPullUpListView* list) : list_(list) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    // The longer array decides the count; rows past the end of the shorter one get no title or no
    // image.
    return int64_t(std::max(list_->titleArray_.size(), list_->imageNameArray_.size()));
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    static const std::string kReuse = "XDropDownPullUpListViewCell";
    auto cell = std::dynamic_pointer_cast<XDropDownPullUpListViewCell>(table.dequeueReusableCellWithIdentifier(kReuse));
    if (!cell) {
      cell = std::make_shared<XDropDownPullUpListViewCell>(kReuse);
      // The colour is read only when a cell is made, so a later setItemColor does not reach cells
      // that are being reused.
      cell->titleL()->setTextColor(list_->itemColor_);
    }
    // Sized before fillData, which divides up the content view's bounds.
    cell->setFrame({0, 0, table.bounds().width(), list_->rowHeight_});
    cell->contentView()->setFrame(cell->bounds());
    const auto row = size_t(ip.row);
    std::optional<std::string> title, image;
    if (row < list_->titleArray_.size()) title = list_->titleArray_[row];
    if (row < list_->imageNameArray_.size()) image = list_->imageNameArray_[row];
    cell->fillData(title, image);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return list_->rowHeight_;
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    table.deselectRowAtIndexPath(ip, true);
    list_->dismissWithClickedRowIndex(ip.row, true);
  }

 private:
  XDropDownPullUpListView* list_;
};

XDropDownPullUpListView::XDropDownPullUpListView(gfx::Size size, int64_t displayRow, std::vector<std::string> titles,
                                                 RowAction selectedRowAction)
    : XDropDownPullUpListView(size, displayRow, {}, std::move(titles), std::move(selectedRowAction)) {}

XDropDownPullUpListView::XDropDownPullUpListView(gfx::Size size, int64_t displayRow,
                                                 std::vector<std::string> imageNames, std::vector<std::string> titles,
                                                 RowAction selectedRowAction)
    : ui::View({0, 0, size.width, size.height}),
      contentSize_(size),
      displayRow_(std::max<int64_t>(displayRow, 1)),
      didSelectedRowAction_(std::move(selectedRowAction)),
      titleArray_(std::move(titles)),
      imageNameArray_(std::move(imageNames)) {
  setBackgroundColor(gfx::Color::white());
  setClipsToBounds(true);
  UIView_Util::setBorderWidth(*this, 0.5);
  UIView_Util::setBorderColor(*this, gfx::Color::gray());
  // Taken before the row count is reduced, so that the rows keep their height. A height of 200 for
  // 5 rows gives 40; with three titles and no images the count becomes 3 and the list 120 high.
  // The count was raised to at least 1, so this never divides by zero.
  rowHeight_ = size.height / double(displayRow_);
  if (titleArray_.size() >= imageNameArray_.size() && displayRow_ > int64_t(titleArray_.size()) && !titleArray_.empty())
    displayRow_ = int64_t(titleArray_.size());
  contentSize_.height = rowHeight_ * double(displayRow_);
  setFrame({0, 0, contentSize_.width, contentSize_.height});

  rows_ = std::make_shared<Rows>(this);
  table_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setTableFooterView(std::make_shared<ui::View>());
  table_->setBounces(false);
  table_->setSeparatorInset({});
  table_->setRowHeight(rowHeight_);
  table_->setDataSource(rows_);
  table_->setTableDelegate(rows_);
  addSubview(table_);

  touchToken_ = std::make_shared<fnd::Object>();
  // The callback holds a plain this, so the destructor has to remove the observer by the same
  // token.
  fnd::NotificationCenter::defaultCenter().addObserver(
      touchToken_, kNotifyPopViewTouch, nullptr, [this](const fnd::Notification& n) { popViewTouched(n.userInfo); });
}

XDropDownPullUpListView::~XDropDownPullUpListView() {
  fnd::NotificationCenter::defaultCenter().removeObserver(touchToken_);
}

void XDropDownPullUpListView::showInControllerView(const ui::ViewPtr& container, const ui::ViewPtr& target) {
  if (!container || !target) return;
  removeFromSuperview();
  selfSuperView_ = container;
  selfTargetView_ = target;
  // The target's origin in container coordinates, the system the list's frame uses once it is
  // added there.
  const gfx::Point p = target->convertPointToView({0, 0}, container.get());
  container->addSubview(shared_from_this()->sharedAs<ui::View>());

  const double w = contentSize_.width, h = contentSize_.height, th = target->bounds().height();
  const gfx::Rect c = container->frame();
  // In a container from 0 to 667, a target at y = 500 that is 40 high and a list of 150 reach 690,
  // so the list opens upward.
  direction_ = p.y + th + h > c.y() + c.height() ? 1 : 0;
  double x = p.x;
  const double screenWidth = ui::Screen::main().bounds().width();
  // On a 375-point screen, a list 120 wide at x = 300 would end at 420 and is moved to x = 255.
  if (p.x + w > screenWidth) x = screenWidth - w;

  // Upward, the list starts flat on the target's top edge and moves its y while growing: from y =
  // 500 with height 0 to y = 350 with height 150, so its bottom edge ends where it began.
  const gfx::Rect start = direction_ == 0 ? gfx::Rect{x, p.y + th, w, 0} : gfx::Rect{x, p.y, w, 0};
  const gfx::Rect end = direction_ == 0 ? gfx::Rect{x, p.y + th, w, h} : gfx::Rect{x, p.y - h, w, h};
  // Put in place without animation, so the growth starts at the target and not at the frame left
  // from an earlier showing.
  ui::View::performWithoutAnimation([&] { setFrame(start); });
  std::weak_ptr<ui::View> weak = shared_from_this()->sharedAs<ui::View>();
  ui::View::animate(kOpenDuration, [weak, end] {
    if (auto v = weak.lock()) v->setFrame(end);
  });
  // Set before the animation ends, so an outside touch can already close a list that is still
  // opening.
  isShow_ = true;
  // A list shown again starts at its first row.
  table_->setContentOffset({0, 0});
}

void XDropDownPullUpListView::dismiss(bool animated) {
  if (!animated) {
    // Cleared before the removal, since the superview may hold the last reference to the list.
    isShow_ = false;
    removeFromSuperview();
    return;
  }
  const gfx::Rect f = frame();
  gfx::Rect end;
  if (direction_ == 0)
    end = {f.x(), f.y(), f.width(), 0};
  else if (direction_ == 1)
    end = {f.x(), f.y() + contentSize_.height, f.width(), 0};
  else
    return;  // an unknown direction leaves the list where it is
  std::weak_ptr<XDropDownPullUpListView> weak = std::static_pointer_cast<XDropDownPullUpListView>(shared_from_this());
  ui::View::animate(kOpenDuration, [weak, end] {
    if (auto v = weak.lock()) v->setFrame(end);
  }, [weak](bool) {
    // The list may be gone by the time the animation ends, so the completion checks first. Until
    // then the list stays in its superview and isShow() remains true.
    if (auto v = weak.lock()) {
      v->removeFromSuperview();
      v->isShow_ = false;
    }
  });
}

void XDropDownPullUpListView::dismissWithClickedRowIndex(int64_t row, bool) {
  // The callback may drop the owner's reference; this one keeps the list alive until dismiss has
  // returned.
  auto keep = shared_from_this();
  if (didSelectedRowAction_) didSelectedRowAction_(row);
  dismiss(true);
}

void XDropDownPullUpListView::popViewTouched(const fnd::Value& userInfo) {
  if (!isShow_) return;
  auto container = selfSuperView_.lock();
  if (!container) return;
  const fnd::Value value = userInfo[kPopViewTouchKey];
  auto object = value.object();
  ui::TouchPtr touch = std::dynamic_pointer_cast<ui::Touch>(object);
  // The notification carries either a touch or an event. For an event one of its touches stands
  // for the whole; an event without touches leaves nothing to judge.
  if (auto event = std::dynamic_pointer_cast<ui::Event>(object); event && !event->allTouches().empty())
    touch = *event->allTouches().begin();
  if (!touch) return;  // nothing to place: not a touch this list can judge
  const gfx::Point p = touch->locationInView(container.get());
  bool onTarget = false;
  if (auto target = selfTargetView_.lock())
    onTarget = target->convertRectToView(target->bounds(), container.get()).contains(p);
  // The point, the target's rectangle and the list's own frame are all in container coordinates
  // here, so they can be compared directly. A touch on the target does not close the list.
  if (onTarget || frame().contains(p)) return;
  // Held for the same reason as in dismissWithClickedRowIndex: the action runs the owner's code
  // before the list is closed.
  auto keep = shared_from_this();
  if (touchDismissAction_) touchDismissAction_();
  dismiss(false);
}

}  // namespace yrk
