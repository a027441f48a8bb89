/*
 * Nests pages in a pager, the pager in the second row of an outer table, and decides on each
 * scroll event which of them moves. create has to be the way in, since the scroll rules
 * dereference views that exist only after build. Events of the outer table, the pager and the
 * inner pages meet in the same three callbacks, which tell them apart by address. The header's
 * state links the phases: scrolling the outer table sets normal or pulling, a drag end turns
 * pulling into refreshing, and the owner's finished-loading call or a page change by code returns
 * it to normal.
 */
#include "YRKLTCollapseView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTCollapseView_detail {

constexpr gfx::Color kBackground = gfx::Color::fromRGB(255, 233, 200);
constexpr double kArrowTurnDuration = 0.18;
constexpr double kPi = 3.14159265358979323846;

// Any value other than pulling or refreshing gets the pull-down text.
const char* statusText(int64_t state) {
  switch (state) {
    case YRKLTCollapseRefreshHeader::kPulling: return "释放刷新...";
    case YRKLTCollapseRefreshHeader::kRefreshing: return "正在刷新...";
    default: return "下拉刷新...";
  }
}

void setY(ui::ScrollView& view, double y) { view.setContentOffset({view.contentOffset().x, y}); }

}  // namespace YRKLTCollapseView_detail

namespace LTCV = YRKLTCollapseView_detail;

// ---- the refresh header ----

YRKLTCollapseRefreshHeader::YRKLTCollapseRefreshHeader(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(LTCV::kBackground);
  // The parts are placed from the bottom edge, because a pull uncovers the header from there. With
  // a height of 600 the status line starts at 552 and the date at 572.
  statusLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, frame.height() - 48, frame.width(), 20});
  statusLabel_->setFont(gfx::Font::boldSystemFont(13));
  statusLabel_->setTextColor(gfx::Color::fromRGB(150, 110, 70));
  statusLabel_->setTextAlignment(gfx::TextAlignment::Center);
  statusLabel_->setText(LTCV::statusText(kNormal));
  addSubview(statusLabel_);
  dateLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, frame.height() - 28, frame.width(), 18});
  dateLabel_->setFont(gfx::Font::systemFont(12));
  dateLabel_->setTextColor(gfx::Color::fromRGB(150, 110, 70));
  dateLabel_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(dateLabel_);
  const double h = frame.height();
  arrowView_ = std::make_shared<ui::ImageView>(gfx::Rect{25, h - 65, 30, 55});
  arrowView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  // The lottery's pull arrow until the owner gives one.
  arrowView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("refresh_down@2x.png"));
  addSubview(arrowView_);
  activityView_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  activityView_->setFrame({25, h - 38, 20, 20});
  activityView_->setHidesWhenStopped(true);
  addSubview(activityView_);
  showArrowAndActivity(false);
}

void YRKLTCollapseRefreshHeader::setState(int64_t state, bool animated) {
  // The scroll rules set the state on every step of a pull: the arrow turns only on a change.
  const bool changed = state != state_;
  // Stored before showArrowAndActivity runs, as that reads state_ and not the argument.
  state_ = state;
  statusLabel_->setText(LTCV::statusText(state));
  if (changed) showArrowAndActivity(animated);
}

void YRKLTCollapseRefreshHeader::setArrowImage(const gfx::Image& image) {
  arrowView_->setImage(image);
  showArrowAndActivity(false);
}

// Derives the spinner, the arrow's visibility and its rotation from state_ and the current
// picture, so it can be called again after either changes.
void YRKLTCollapseRefreshHeader::showArrowAndActivity(bool animated) {
  const bool refreshing = state_ == kRefreshing;
  if (refreshing) activityView_->startAnimating();
  else activityView_->stopAnimating();
  arrowView_->setHidden(refreshing || arrowView_->image().isNull());
  // Down while pulling, up once a release would refresh.
  const gfx::AffineTransform turn =
      state_ == kPulling ? gfx::AffineTransform::rotation(LTCV::kPi) : gfx::AffineTransform::identity();
  auto arrow = arrowView_;
  // On entering refreshing the arrow is already hidden, so it is set back to pointing down at once
  // and is ready for the next pull.
  if (animated && !refreshing) ui::View::animate(LTCV::kArrowTurnDuration, [arrow, turn] { arrow->setTransform(turn); });
  else ui::View::performWithoutAnimation([arrow, turn] { arrow->setTransform(turn); });
}

void YRKLTCollapseRefreshHeader::showRefreshDate(std::optional<double> date, const std::string& format) {
  // Without a date the label keeps its text, so it stays empty until the first refresh has
  // finished.
  if (!date) return;
  dateLabel_->setText(std::string("最后更新") + ": " + fnd::DateFormatter::format(fnd::Date(*date), format));
}

// ---- the collapse view ----

double& YRKLTCollapseView::lastInnerOffset() {
  static double offset = 0;
  return offset;
}

YRKLTCollapseView::YRKLTCollapseView(const gfx::Rect& frame) : ui::View(frame) {}

std::shared_ptr<YRKLTCollapseView> YRKLTCollapseView::create(const gfx::Rect& frame, ui::ViewPtr profileView,
                                                             ui::ViewPtr segmentView, std::vector<ui::ViewPtr> pages) {
  auto view = std::make_shared<YRKLTCollapseView>(frame);
  // Runs after make_shared because build calls shared_from_this, which needs an owning shared_ptr
  // and so cannot work in the constructor.
  view->build(std::move(profileView), std::move(segmentView), std::move(pages));
  return view;
}

void YRKLTCollapseView::build(ui::ViewPtr profileView, ui::ViewPtr segmentView, std::vector<ui::ViewPtr> pages) {
  profileView_ = std::move(profileView);
  segmentView_ = std::move(segmentView);
  scrollPages_ = std::move(pages);
  setBackgroundColor(gfx::Color::fromRGB(0, 122, 255));
  auto self = std::static_pointer_cast<YRKLTCollapseView>(shared_from_this());
  const double w = bounds().width(), v = bounds().height();
  scrollBGVer_ = std::make_shared<ui::TableView>(frame(), ui::TableViewStyle::Plain);
  scrollBGVer_->setShowsVerticalScrollIndicator(false);
  scrollBGVer_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  scrollBGVer_->setBackgroundColor(LTCV::kBackground);
  scrollBGVer_->setDataSource(self);
  scrollBGVer_->setTableDelegate(self);

  // The pager fills what the segment bar leaves. With a view of 600, a bar of 40 and a profile of
  // 200 the content is 200 + 40 + 560 = 800, so the outer table can scroll exactly 200, the
  // profile's height.
  scrollBGHroz_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, v - segmentHeight()});
  scrollBGHroz_->setBackgroundColor(LTCV::kBackground);
  scrollBGHroz_->setBounces(true);
  scrollBGHroz_->setDirectionalLockEnabled(true);
  scrollBGHroz_->setAlwaysBounceVertical(false);
  scrollBGHroz_->setShowsHorizontalScrollIndicator(false);
  scrollBGHroz_->setPagingEnabled(true);
  scrollBGHroz_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(self));
  scrollBGHroz_->setContentSize({w * static_cast<double>(scrollPages_.size()), v - segmentHeight()});
  for (const auto& page : scrollPages_) scrollBGHroz_->addSubview(page);

  addSubview(scrollBGVer_);
  // Ends where the table's content begins, so it shows only when the table is pulled below offset
  // 0 or given a top inset.
  headerView_ = std::make_shared<YRKLTCollapseRefreshHeader>(gfx::Rect{0, -v, w, v});
  scrollBGVer_->addSubview(headerView_);
  enableHeaderPull_ = true;
}

// Truncated to whole points: a profile of 200.7 counts as collapsed at 200. Without a profile it
// is 0, and the outer table then never takes an upward drag from a page.
double YRKLTCollapseView::profileHeight() const {
  return profileView_ ? std::trunc(profileView_->frame().height()) : 0;
}

double YRKLTCollapseView::segmentHeight() const { return segmentView_ ? segmentView_->frame().height() : 0; }

// Adapts heights only; the pager's and pages' widths and x positions stay as they were. The pager
// is resized first because the pages and the content size copy its height.
void YRKLTCollapseView::updateSubviewLayout() {
  scrollBGVer_->setFrame(frame());
  gfx::Rect pager = scrollBGHroz_->frame();
  pager.size.height = bounds().height() - segmentHeight();
  scrollBGHroz_->setFrame(pager);
  for (const auto& page : scrollPages_) {
    gfx::Rect f = page->frame();
    f.size.height = pager.height();
    page->setFrame(f);
  }
  scrollBGHroz_->setContentSize({scrollBGHroz_->contentSize().width, pager.height()});
}

void YRKLTCollapseView::setEnableHeaderPull(bool on) {
  enableHeaderPull_ = on;
  if (headerView_) headerView_->setHidden(!on);
}

void YRKLTCollapseView::setArrowImage(const gfx::Image&, const gfx::Image& downImage) {
  if (enableHeaderPull_ && headerView_) headerView_->setArrowImage(downImage);
}

void YRKLTCollapseView::pinTablePages() {
  // Pages that are not tables keep their offset.
  for (const auto& page : scrollPages_)
    if (auto table = std::dynamic_pointer_cast<ui::TableView>(page)) LTCV::setY(*table, 0);
}

// Leaves the profile fully hidden or fully shown: with a height of 200, an offset of 150 goes to 0
// and 200 or more goes to 200.
void YRKLTCollapseView::snapOuterTable() {
  const double h = profileHeight();
  scrollBGVer_->setContentOffset({0, scrollBGVer_->contentOffset().y >= h ? h : 0});
}

void YRKLTCollapseView::animateTopInset(double top) {
  auto table = scrollBGVer_;
  ui::View::animate(0.18, [table, top] { table->setContentInset({top, 0, 0, 0}); });
}

// Three cases: the pager, the outer table, and any other scroll view, which is taken for an inner
// page.
void YRKLTCollapseView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  ui::ScrollView& t = *scrollBGVer_;
  const double h = profileHeight();
  if (&scrollView == scrollBGHroz_.get()) {
    // The next page has its own offset, so the value remembered from the previous one must not
    // enter its first step.
    lastInnerOffset() = 0;
    return;
  }
  if (&scrollView == &t) {
    // The refresh inset itself moves the table, and without this return an offset of -50 would set
    // the state back to normal.
    if (headerView_->state() == YRKLTCollapseRefreshHeader::kRefreshing) return;
    const double y = t.contentOffset().y;
    // -70 means pulling and -30 normal; exactly -60, or 0 and above, leaves the state alone.
    if (y < -kPullThreshold) {
      headerView_->setState(YRKLTCollapseRefreshHeader::kPulling);
    } else if (y > -kPullThreshold && y < 0) {
      headerView_->setState(YRKLTCollapseRefreshHeader::kNormal);
      headerView_->showRefreshDate(refreshDate_, dateFormatString_);
    }
    // Until the profile is scrolled away the tables are held at their top, so that the two do not
    // scroll together.
    if (y <= h) pinTablePages();
    return;
  }
  // An inner page.
  double& last = lastInnerOffset();
  ui::ScrollView& p = scrollView;
  const double ty = t.contentOffset().y;
  const float up = static_cast<float>(p.contentOffset().y - last);
  // The profile is still partly visible, so the outer table takes the page's step. With a height
  // of 200, an outer offset of 190 and a page moved from 0 to 15, the table stops at 200, the page
  // returns to 0 and the other 5 points are dropped.
  if (ty >= 0 && ty < h && up > 0) {
    t.setContentOffset({0, std::min(ty + up, h)});
    LTCV::setY(p, 0);
  }
  if (p.contentOffset().y > 0) {
    // The page scrolls by itself unless the outer table is pulled below its top, in which case the
    // page is held at 0 until the table is back.
    if (t.contentOffset().y >= 0) {
      last = p.contentOffset().y;
      return;
    }
    LTCV::setY(p, 0);
    last = p.contentOffset().y;
    return;
  }
  const double d = p.contentOffset().y - last;
  // d minus the page's offset equals -last, so the middle test asks whether the page was within a
  // point of its top at the previous event. From 0 to -10 the outer table moves by -5; from 20 to
  // -4 it stays. A single step as large as profile and bar together is ignored.
  if (d < 0 && std::trunc(d - p.contentOffset().y) == 0 && d > -(h + std::trunc(segmentHeight())))
    t.setContentOffset({t.contentOffset().x, t.contentOffset().y + d * 0.5});
  // Putting the page back at 0 makes the next event carry just its own new step, not the sum of
  // the pull.
  LTCV::setY(p, 0);
  last = p.contentOffset().y;
}

void YRKLTCollapseView::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  ui::ScrollView& t = *scrollBGVer_;
  if (&scrollView == &t) {
    pinTablePages();
    return;
  }
  if (&scrollView == scrollBGHroz_.get()) {
    snapOuterTable();
    pinTablePages();
    const double width = scrollBGHroz_->bounds().width();
    // Division is cut to a whole page, 640 / 320 giving 2; a pager without width reports page 0.
    const auto page = width > 0 ? static_cast<int64_t>(scrollBGHroz_->contentOffset().x / width) : 0;
    if (auto d = delegate_.lock()) d->collapseViewPageNo(*this, page);
    return;
  }
  if (scrollView.contentOffset().y <= 0) {
    if (t.contentOffset().y < 0) t.setContentOffset({0, 0});
    LTCV::setY(scrollView, 0);
  }
}

// Handles a finger lifted from the outer table or a page. A drag end during a refresh is ignored,
// so a second one cannot start.
void YRKLTCollapseView::endDragOfInnerOrOuter(ui::ScrollView& scrollView, bool inner) {
  ui::ScrollView& t = *scrollBGVer_;
  if (headerView_->state() == YRKLTCollapseRefreshHeader::kRefreshing) return;
  if (headerView_->state() == YRKLTCollapseRefreshHeader::kPulling) {
    // With the pull disabled, a release past the threshold ends here and the delegate hears
    // nothing.
    if (!enableHeaderPull_) return;
    headerView_->setState(YRKLTCollapseRefreshHeader::kRefreshing);
    animateTopInset(kRefreshInset);
  }
  if (auto d = delegate_.lock()) {
    // Sent for short pulls too: an offset of -70 gives true, -30 gives false. The state is read
    // again for the second call, so a delegate that finishes loading inside the first one is then
    // told 0.
    d->collapseViewIsLoading(*this, t.contentOffset().y + kRefreshInset < 0);
    d->collapseViewRpState(*this, headerView_->state());
  }
  if (inner) {
    if (scrollView.contentOffset().y <= 0) {
      if (t.contentOffset().y < 0) t.setContentOffset({0, 0});
      LTCV::setY(scrollView, 0);
    }
  } else {
    pinTablePages();
  }
}

void YRKLTCollapseView::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  // The page number is not reported here but when the pager has stopped decelerating.
  if (&scrollView == scrollBGHroz_.get()) {
    snapOuterTable();
    pinTablePages();
    return;
  }
  endDragOfInnerOrOuter(scrollView, &scrollView != scrollBGVer_.get());
}

void YRKLTCollapseView::tableViewDidFinishedLoadingWithMessage(const std::string&) {
  // A call without a refresh under way changes nothing, not even the date. The message is not
  // used.
  if (!headerView_->isRefreshing()) return;
  headerView_->setState(YRKLTCollapseRefreshHeader::kNormal, false);
  refreshDate_ = fnd::Clock::wall();
  headerView_->showRefreshDate(refreshDate_, dateFormatString_);
  animateTopInset(0);
}

// Besides scrolling to the page it ends a running refresh without a new date; a later
// finished-loading call is then ignored.
void YRKLTCollapseView::setScrollBGHrozPage(int64_t page) {
  const gfx::Rect pager = scrollBGHroz_->bounds();
  scrollBGHroz_->scrollRectToVisible({pager.width() * static_cast<double>(page), 0, pager.width(), pager.height()}, true);
  headerView_->setState(YRKLTCollapseRefreshHeader::kNormal, false);
  animateTopInset(0);
}

ui::TableViewCellPtr YRKLTCollapseView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const bool top = path.section == 0;
  // Separate identifiers keep the profile's cell and the pager's cell from being reused for each
  // other.
  const std::string identifier = top ? "identifier0" : "identifier1";
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->contentView()->setBackgroundColor(LTCV::kBackground);
  }
  const ui::ViewPtr& part = top ? profileView_ : std::static_pointer_cast<ui::View>(scrollBGHroz_);
  // The part is added once, as the table may ask for the cell again; a missing profile leaves the
  // row empty.
  if (part && !part->superview()) cell->contentView()->addSubview(part);
  return cell;
}

std::optional<double> YRKLTCollapseView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (path.section == 0) return profileView_ ? profileView_->frame().height() : 0.0;
  // Read from the pager's current frame, so a height set by updateSubviewLayout counts the next
  // time the table asks.
  return scrollBGHroz_->frame().height();
}

std::optional<double> YRKLTCollapseView::heightForHeaderInSection(ui::TableView&, int64_t section) {
  // The segment bar is the second section's header because a plain table keeps a section header at
  // the top while its rows scroll, which is what makes the bar stay.
  return section == 1 ? segmentHeight() : 0.0;
}

ui::ViewPtr YRKLTCollapseView::viewForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 1 ? segmentView_ : nullptr;
}

void YRKLTCollapseView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
}

}  // namespace yrk
