/*
 * Shows a title with an arrow and, on a tap, a drop-down list of titles to choose from.
 * showDropDownView puts an Overlay holding a CMDropDownView into the app window. The list's table
 * is fed by Rows, and a selected row travels from Rows to dropDownViewSelectAtIndexPath, which
 * closes the list, tells the delegate and may change the title. Another tap on the title, or a
 * touch on the overlay, closes the list without a choice. arrowDown_ tells a tap whether to open
 * or close, and rotateArrowImage updates it. The list refers to the title view by plain pointer,
 * so the overlay must go before the title view does.
 */
#include "CMTitleView.h"

#include <cmath>
#include <limits>

#include "FloatViewsArtwork.h"
#include "UIKit/Application.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIView+Util.h"
#include "YRKProjectContext.h"

namespace yrk {

// --- CMDropDownView

class CMDropDownView::Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // Serves the table from the list's titles through a plain pointer. After detach() the table is
  // told of no rows and a selection goes nowhere.
  explicit Rows(CMDropDownView* list) : list_(list) {}
  void detach() { list_ = nullptr; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return list_ ? int64_t(list_->titleArray_.size()) : 0;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    return isLast(ip.row) ? kLastRowHeight : kRowHeight;
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    auto cell = table.dequeueReusableCellWithIdentifier("identifier");
    std::shared_ptr<ui::Label> label;
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "identifier");
      cell->setBackgroundColor(gfx::Color::clear());
      auto selected = std::make_shared<ui::View>();
      selected->setBackgroundColor(gfx::Color::fromRGB(73, 80, 93));
      cell->setSelectedBackgroundView(selected);
      label = std::make_shared<ui::Label>(gfx::Rect{0, 0, table.bounds().width(), 35});
      // The tag is how a reused cell finds this label again instead of getting a second one.
      label->setTag(kLabelTag);
      cell->contentView()->addSubview(label);
    } else {
      label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kLabelTag));
    }
    if (!label || !list_) return cell;
    // Every row starts plain (a reused cell may have been the last row's button).
    label->setFrame({0, 0, table.bounds().width(), 35});
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(gfx::Color::white());
    label->setFont(gfx::Font::systemFont(14));
    UIView_Util::setCornerRadius(*label, 0);
    UIView_Util::setBorderWidth(*label, 0);
    label->setText(list_->titleArray_[size_t(ip.row)]);
    if (isLast(ip.row)) {
      label->setTextColor(gfx::Color::fromRGB(160, 167, 185));
      // Replaces the height of 35 set above, as the last row has a height of its own.
      UIView_Util::setSizeHeight(*label, kLastRowHeight);
      label->setFont(gfx::Font::systemFont(12));
      label->setBackgroundColor(gfx::Color::fromHex("21242B", gfx::Color::black()));
      UIView_Util::setCornerRadius(*label, 2);
      UIView_Util::setBorderColor(*label, gfx::Color::fromHex("191B1F", gfx::Color::black()));
      UIView_Util::setBorderWidth(*label, 0.5);
    }
    return cell;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    if (list_ && list_->delegate_) list_->delegate_->dropDownViewSelectAtIndexPath(*list_, ip);
  }

 private:
  // With 4 titles, row 3 is the last. A detached list has no last row.
  bool isLast(int64_t row) const { return list_ && row + 1 == int64_t(list_->titleArray_.size()); }
  CMDropDownView* list_;
};

CMDropDownView::CMDropDownView(const gfx::Rect& frame, std::vector<std::string> titles, CMDropDownViewDelegate* delegate)
    : ui::View(frame), delegate_(delegate), titleArray_(std::move(titles)) {
  // The triangle starts 9 points above the list, so clipping would hide it.
  setClipsToBounds(false);
  // The panel's corners keep their size however far the list stretches it.
  UIView_Util::setBackgroundImage(*this,
                                  FloatViewsArtwork::image("NavigationBar", "tabledownbg.png").stretchableWithLeftCap(5, 5));
  rows_ = std::make_shared<Rows>(this);
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{1, 1, frame.width() - 2, 136}, ui::TableViewStyle::Plain);
  tableView_->setScrollEnabled(false);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  tableView_->setSeparatorColor(gfx::Color::fromRGB(50, 50, 50));
  tableView_->setSeparatorInset({});
  tableView_->setDataSource(rows_);
  tableView_->setTableDelegate(rows_);
  addSubview(tableView_);
  // In a list 200 wide the triangle spans x 87.5 to 112.5. It is 10 high from -9, so it overlaps
  // the panel by 1 point.
  triangleView_ = std::make_shared<ui::ImageView>(gfx::Rect{frame.width() / 2 - 12.5, -9, 25, 10});
  triangleView_->setImage(FloatViewsArtwork::image("NavigationBar", "tabledowntriangle.png"));
  addSubview(triangleView_);
}

// Another holder may keep the Rows object longer than the list, and its pointer must not be
// followed after this.
CMDropDownView::~CMDropDownView() { rows_->detach(); }

// --- CMTitleView

// The touch-catching overlay the list sits in: a touch beginning on it outside the list closes
// the list.
class CMTitleView::Overlay : public ui::View {
 public:
  Overlay(const gfx::Rect& frame, std::weak_ptr<CMTitleView> owner) : ui::View(frame), owner_(std::move(owner)) {}
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override {
    auto owner = owner_.lock();
    if (!owner) return;
    owner->rotateArrowImage(false);
    removeFromSuperview();
  }

 private:
  std::weak_ptr<CMTitleView> owner_;
};

CMTitleView::CMTitleView(const gfx::Rect& frame, std::weak_ptr<CMTitleViewDelegate> delegate)
    : ui::View(frame), delegate_(std::move(delegate)) {
  // The parameter of the same name hides the method and has been moved from, hence this->. The
  // delegate is called while the view is still being built: inside titleArrayForTitleView it must
  // not call resetTitleViewWithTitle, as the label does not exist yet.
  auto d = this->delegate();
  if (d) titleArray_ = d->titleArrayForTitleView(*this);
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 5, 100, 38});
  titleLabel_->setTextColor({0.902, 0.902, 0.902});
  titleLabel_->setFont(gfx::Font::systemFont(20));
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  addSubview(titleLabel_);
  arrowImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{frame.width() - 45, 3, 30, 30});
  if (d) arrowImageView_->setImage(d->arrowImageForTitleView(*this));
  addSubview(arrowImageView_);
  if (!titleArray_.empty()) resetTitleViewWithTitle(titleArray_.front());
}

void CMTitleView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  // The recogniser needs the view shared, which it is not yet while it is being made.
  if (tapInstalled_ || !superview()) return;
  // A later move to another superview must not add a second recogniser.
  tapInstalled_ = true;
  auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [this](ui::GestureRecognizer& r) {
        if (r.state() != ui::GestureRecognizerState::Recognized) return;
        // Keeps the view alive until the handler returns, whatever the calls below release.
        auto keep = shared_from_this();
        arrowDown_ ? showDropDownView() : closeDropDownView();
      });
  ui::addGestureRecognizer(*this, tap);
}

CMTitleView::~CMTitleView() {
  // The overlay sits in the window and could outlive this view, with its list still pointing here
  // as its delegate.
  if (auto overlay = overlay_.lock()) overlay->removeFromSuperview();
}

void CMTitleView::resetTitleViewWithTitle(const std::string& title) {
  titleLabel_->setText(title);
  // The width is left open, so the label is measured for the whole title on one line.
  const gfx::Size fit = titleLabel_->sizeThatFits({std::numeric_limits<double>::max(), 20});
  const gfx::Point origin = titleLabel_->frame().origin;
  titleLabel_->setFrame({origin, fit});
  titleLabel_->setCenter({bounds().width() / 2, bounds().height() / 2});
  gfx::Rect arrow = arrowImageView_->frame();
  // Comes after the centring because it follows the label's new right edge. In a view 200 wide, a
  // title 80 wide spans 60 to 140 and the arrow's frame starts at 135.
  arrow.origin.x = titleLabel_->frame().x() + titleLabel_->frame().width() - 5;
  arrowImageView_->setFrame(arrow);
}

void CMTitleView::rotateArrowImage(bool turned) {
  std::weak_ptr<ui::ImageView> arrow = arrowImageView_;
  ui::View::animate(0.25, [arrow, turned] {
    if (auto a = arrow.lock()) a->setTransform(turned ? gfx::AffineTransform::rotation(M_PI) : gfx::AffineTransform::identity());
  });
  // Set at once, not when the animation ends, so a tap within the 0.25 seconds already acts on the
  // new state.
  arrowDown_ = !turned;
}

void CMTitleView::showDropDownView() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  // Leaves before the arrow turns, so without a window the arrow and arrowDown_ stay as they were.
  if (!window) return;
  rotateArrowImage(true);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double statusBar = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : kStatusBarHeight;
  auto list = std::make_shared<CMDropDownView>(gfx::Rect{screen.width / 2 - kListWidth / 2, 0, kListWidth, kListHeight},
                                               titleArray_, this);
  // Starts 44 points below the status bar, so touches above that do not reach the overlay.
  auto overlay = std::make_shared<Overlay>(gfx::Rect{0, statusBar + 44, screen.width, screen.height - 44},
                                           std::static_pointer_cast<CMTitleView>(shared_from_this()));
  overlay->setTag(kOverlayTag);
  overlay->addSubview(list);
  window->addSubview(overlay);
  // Held weakly: the window keeps the overlay and the overlay keeps the list, so taking the
  // overlay off the window lets go of both.
  overlay_ = overlay;
  dropDownView_ = list;
}

void CMTitleView::closeDropDownView() {
  // Runs even when no overlay is found, which leaves the arrow and arrowDown_ in the closed state.
  rotateArrowImage(false);
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

void CMTitleView::dropDownViewSelectAtIndexPath(CMDropDownView&, const ui::IndexPath& ip) {
  // The delegate may release this view in a callback, and the title is still set after that.
  auto keep = shared_from_this();
  closeDropDownView();
  const int64_t r = ip.row;
  auto d = delegate();
  if (d) d->titleViewDeSelectAtIndex(*this, r);
  if (d) {
    // An empty answer counts as yes; an explicit false keeps the old title. The delegate has been
    // told of the choice by then in either case, and without a delegate the chosen title is shown.
    if (auto may = d->titleViewCanResetTitleViewTitle(*this, r); may && !*may) return;
  }
  if (r >= 0 && r < int64_t(titleArray_.size())) resetTitleViewWithTitle(titleArray_[size_t(r)]);
}

}  // namespace yrk
