/*
 * Runs pull-to-refresh and load-more on one scroll view through three private helpers that refer
 * back to the control: ScrollEvents takes the scroll messages, EdgeLook builds and updates the
 * edge views, Requests passes triggers on. initWithScrollView comes first, as it creates the
 * edges; setPage then installs the interceptor, and from there a scroll event goes to the edges
 * its offset selects and afterwards to the page. Edges call back into EdgeLook for their
 * appearance and into Requests for data. The scroll view and the page are held weakly, so they are
 * locked and tested before use.
 */
#include "CMScrollRefreshControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CMLoadingArtwork.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/KeyValueObserving.h"
#include "Foundation/UserDefaults.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIImage+Util.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIScrollView+DataRequest.h"
#include "UIScrollView+RefreshControl.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace scroll_refresh_control_detail {

constexpr double kPi = std::numbers::pi;

// The arrow of the default edge view; without "blackArrow.png" among the resources, the loading
// strips' down arrow stands in.
gfx::Image arrowImage() {
  gfx::Image found = UIImage_Util::bundleImageNamed("blackArrow.png");
  return found.isNull() ? CMLoadingArtwork::image("Common", "cloudDownArrow.png") : found;
}

// Chooses the wording in defaultState: the bottom and right edges speak of loading more, the top
// and left ones of refreshing.
bool loadsMore(int64_t orientation) {
  return orientation == CMScrollRefreshHeader::kBottom || orientation == CMScrollRefreshHeader::kRight;
}

// Gives null when the view is null, the tag is absent or the tagged view has another type. Callers
// test for that, because a page may supply an edge view without the default parts.
template <class T>
std::shared_ptr<T> tagged(const ui::ViewPtr& view, int64_t tag) {
  return view ? std::dynamic_pointer_cast<T>(view->viewWithTag(tag)) : nullptr;
}

// The flexible top margin keeps a label at a fixed distance from the lower edge when the view's
// height changes; defaultView turns that edge towards the content.
std::shared_ptr<ui::Label> makeLabel(const gfx::Rect& frame, int64_t tag, const gfx::Font& font, gfx::Color color) {
  auto label = ui::makeLabel(frame, font, color, {}, gfx::TextAlignment::Center);
  label->setTag(tag);
  label->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  return label;
}

}  // namespace scroll_refresh_control_detail

// ---- scroll events: the control's step first, then the page's

class CMScrollRefreshControl::ScrollEvents : public ui::TableViewDelegate {
 public:
  explicit ScrollEvents(CMScrollRefreshControl& control) : control_(control) {}

  // The start offset is stored before the page hears of the drag, so a page that reads
  // beginContentOffset in its own handler gets this drag's value and not the last one's.
  void scrollViewWillBeginDragging(ui::ScrollView& s) override {
    control_.beginContentOffset_ = s.contentOffset();
    if (auto page = control_.page()) page->scrollViewWillBeginDragging(s);
  }
  void scrollViewDidScroll(ui::ScrollView& s) override {
    if (UIScrollView_RefreshControl::pullDirection(s) != 0)
      for (const auto& edge : control_.edgesForOffset(s))
        if (edge) edge->cmRefreshScrollViewDidScroll(s);
    if (auto page = control_.page()) page->scrollViewDidScroll(s);
  }
  // Lets the edges finish the drag and, when one of them changed the inset, moves the resting
  // point to match. The page is called last with the same target, so it can still override the
  // result.
  void scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point velocity, gfx::Point* target) override {
    if (UIScrollView_RefreshControl::pullDirection(s) != 0) {
      const gfx::Point now = s.contentOffset();
      const gfx::Point lo = s.minimumContentOffset(), hi = s.maximumContentOffset();
      // Taken before the edges run, since their step may change the insets and with them the
      // allowed offsets. It tells a pull beyond the content from an ordinary drag, whose target
      // stays as it was.
      const bool outside = now.x < lo.x || now.x > hi.x || now.y < lo.y || now.y > hi.y;
      const gfx::EdgeInsets before = s.contentInset();
      for (const auto& edge : control_.edgesForOffset(s))
        if (edge) edge->cmRefreshScrollViewDidEndDragging(s);
      // Clamps the current offset to the new limits. If an edge moves the minimum y from 0 to -60
      // while the content is at -80, the target becomes y = -60, so the opened edge stays in view
      // instead of being scrolled away to 0.
      if (target && outside && s.contentInset() != before) {
        const gfx::Point nlo = s.minimumContentOffset(), nhi = s.maximumContentOffset();
        const gfx::Point from = s.contentOffset();
        *target = {std::clamp(from.x, nlo.x, nhi.x), std::clamp(from.y, nlo.y, nhi.y)};
      }
    }
    if (auto page = control_.page()) page->scrollViewWillEndDragging(s, velocity, target);
  }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) override {
    // A drag that ends without deceleration is not followed by an end-of-deceleration event, so
    // the stop is reported from here.
    if (UIScrollView_RefreshControl::pullDirection(s) == 0 && UIScrollView_RefreshControl::isRollingLoad(s) &&
        !s.isDragging() && !willDecelerate)
      control_.scrollViewDidStop();
    if (auto page = control_.page()) page->scrollViewDidEndDragging(s, willDecelerate);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override {
    // A finger that catches the moving content ends the deceleration too; the dragging test keeps
    // that from counting as a stop.
    if (UIScrollView_RefreshControl::isRollingLoad(s) && !s.isDragging() && !s.isDecelerating())
      control_.scrollViewDidStop();
    if (auto page = control_.page()) page->scrollViewDidEndDecelerating(s);
  }

 private:
  // A plain reference, because the control owns this helper; a shared pointer back would form a
  // cycle and neither object would be freed.
  CMScrollRefreshControl& control_;
};

// ---- edge look: the page's answer when it gives one, else the default

class CMScrollRefreshControl::EdgeLook : public CMScrollRefreshHeaderViewDelegate {
 public:
  explicit EdgeLook(CMScrollRefreshControl& control) : control_(control) {}

  std::optional<ui::ViewPtr> cmScrollRefreshHeaderHeaderViewWithScrollViewOrientation(CMScrollRefreshHeader& e,
                                                                                     ui::ScrollView& s,
                                                                                     int64_t o) override {
    // The test is on the optional, not on the view inside it: a page that returns an engaged
    // optional holding null has answered, and no default view is built. An empty optional leads to
    // the default.
    if (auto p = pageLook())
      if (auto v = p->cmScrollRefreshHeaderHeaderViewWithScrollViewOrientation(e, s, o)) return v;
    return defaultView(e, s, o);
  }
  bool cmScrollRefreshHeaderSetState(CMScrollRefreshHeader& e, int64_t state) override {
    if (auto p = pageLook())
      if (p->cmScrollRefreshHeaderSetState(e, state)) return true;
    defaultState(e, state);
    return true;
  }
  // Without an answer from the page, this moves just the footer's tap strip. With a content height
  // of 1000 and a click height of 40, the strip's centre goes to y = 1020, directly under the last
  // row.
  bool cmScrollRefreshHeaderAdjustPosition(CMScrollRefreshHeader& e) override {
    if (auto p = pageLook())
      if (p->cmScrollRefreshHeaderAdjustPosition(e)) return true;
    auto view = e.headerView();
    auto scroll = e.scrollView();
    if (view && scroll && e.orientation() == CMScrollRefreshHeader::kBottom &&
        (e.state() == CMScrollRefreshHeader::kMore || e.state() == CMScrollRefreshHeader::kTapLoading)) {
      // Size and place are set through bounds and centre because the footer's view is rotated, and
      // a frame is not reliable on a view with a transform.
      const gfx::Rect b = view->bounds();
      view->setBounds({b.x(), b.y(), b.width(), e.clickHeight()});
      view->setCenter({view->center().x, scroll->contentSize().height + e.clickHeight() / 2});
    }
    return true;
  }
  bool cmScrollRefreshHeaderDidScroll(CMScrollRefreshHeader& e, bool loading) override {
    auto p = pageLook();
    return p && p->cmScrollRefreshHeaderDidScroll(e, loading);
  }
  // There is no default here: an empty optional tells the edge that the page gave no decision,
  // which differs from an answer of false.
  std::optional<bool> cmScrollRefreshHeaderNeedTriggerRefreshAfterEndDragging(CMScrollRefreshHeader& e,
                                                                              bool loading) override {
    auto p = pageLook();
    return p ? p->cmScrollRefreshHeaderNeedTriggerRefreshAfterEndDragging(e, loading) : std::nullopt;
  }
  bool cmScrollRefreshHeaderFinishedLoading(CMScrollRefreshHeader& e) override {
    auto p = pageLook();
    return p && p->cmScrollRefreshHeaderFinishedLoading(e);
  }
  std::optional<fnd::Date> cmScrollRefreshHeaderDataSourceLastUpdated(CMScrollRefreshHeader& e) override {
    if (auto p = pageLook())
      if (auto d = p->cmScrollRefreshHeaderDataSourceLastUpdated(e)) return d;
    // Without a date from the page, the moment of asking counts as the last update, so entering
    // the normal state stamps the current time.
    return fnd::Date::now();
  }

 private:
  // Looked up again on each call, so a newly set page takes effect at once. A page that does not
  // implement the look interface gives null, and the defaults apply.
  std::shared_ptr<CMScrollRefreshHeaderViewDelegate> pageLook() const {
    return std::dynamic_pointer_cast<CMScrollRefreshHeaderViewDelegate>(control_.page());
  }

  // Builds the default view with its texts near the lower edge, then turns it so that this edge
  // faces the content. The result depends on the edge's current state, so the state has to be set
  // before the view is requested.
  ui::ViewPtr defaultView(CMScrollRefreshHeader& e, ui::ScrollView& s, int64_t o) {
    namespace d = scroll_refresh_control_detail;
    const double W = s.frame().width(), H = s.frame().height();
    const bool sideways = o == CMScrollRefreshHeader::kLeft || o == CMScrollRefreshHeader::kRight;
    const bool tapStrip = o == CMScrollRefreshHeader::kBottom &&
                          (e.state() == CMScrollRefreshHeader::kMore || e.state() == CMScrollRefreshHeader::kTapLoading);
    // Side views are built with width and height swapped, as a quarter turn swaps them back. For a
    // 320 by 480 scroll view the left view is built 480 by 320, covers 320 by 480 once turned, and
    // with its centre at x = -160 spans -320 to 0.
    const double w = sideways ? H : W;
    const double h = tapStrip ? e.clickHeight() : (sideways ? W : H);
    auto view = std::make_shared<ui::View>(gfx::Rect{0, 0, w, h});
    view->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    // Indexed by orientation: top, bottom, left, right. The order must stay in step with the
    // orientation numbers.
    const double turn[] = {0, d::kPi, -d::kPi / 2, d::kPi / 2};
    if (o >= 0 && o < 4) view->setTransform(gfx::AffineTransform::rotation(turn[o]));
    if (o == CMScrollRefreshHeader::kTop) view->setCenter({W / 2, -H / 2});
    else if (o == CMScrollRefreshHeader::kBottom) view->setCenter({W / 2, s.contentSize().height + h / 2});
    else if (o == CMScrollRefreshHeader::kLeft) view->setCenter({-W / 2, H / 2});
    else view->setCenter({s.contentSize().width + W / 2, H / 2});

    // Positions are measured up from the height h. With h = 480 this line spans 450 to 470 and the
    // status text 432 to 452, both close to the content.
    auto last = d::makeLabel({0, h - 30, w, 20}, kLastUpdateLabelTag, gfx::Font::systemFont(12), gfx::Color::purple());
    auto status = d::makeLabel({0, h - 48, w, 20}, kStatusLabelTag, gfx::Font::boldSystemFont(13), gfx::Color::cyan());
    auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{25, h - 65, 30, 55});
    arrow->setTag(kArrowImageTag);
    // The last alternative is a temporary, so the whole expression yields a temporary copy, which
    // the reference keeps alive until the function ends. Side views get the null picture and
    // therefore the built-in arrow.
    const gfx::Image& own = o == CMScrollRefreshHeader::kTop      ? control_.downArrow_
                            : o == CMScrollRefreshHeader::kBottom ? control_.upArrow_
                                                                  : gfx::Image{};
    arrow->setImage(own.isNull() ? d::arrowImage() : own);
    arrow->setContentMode(ui::ContentMode::ScaleAspectFit);
    // Stays hidden until defaultState enters the normal state, so a strip in the tap states does
    // not show it.
    arrow->setHidden(true);
    arrow->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
    spinner->setFrame({25, h - 38, 20, 20});
    spinner->setTag(kActivityIndicatorTag);
    spinner->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    if (o == CMScrollRefreshHeader::kBottom) {
      // The view is turned upside down; its texts are turned back to read upright.
      last->setTransform(gfx::AffineTransform::rotation(d::kPi));
      status->setTransform(gfx::AffineTransform::rotation(d::kPi));
    }
    // The offsets above suit a tall view; in a strip 40 high the status text would start at 40 -
    // 48 = -8, outside it. Both parts are centred vertically instead.
    if (tapStrip) {
      status->setCenter({w / 2, h / 2});
      spinner->setCenter({spinner->center().x, h / 2});
    }
    view->addSubview(last);
    view->addSubview(status);
    view->addSubview(arrow);
    view->addSubview(spinner);
    if (tapStrip) {
      auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, h});
      button->setBackgroundColor(gfx::Color::clear());
      // The button holds this block and sits in a view placed inside the scroll view, so a strong
      // pointer here could keep the scroll view alive through its own content.
      std::weak_ptr<ui::ScrollView> weak = std::dynamic_pointer_cast<ui::ScrollView>(s.shared_from_this());
      UIButton_Util::bindTouchEvent(*button, ui::ControlEvents::TouchDown, [weak](ui::Control&) {
        if (auto scroll = weak.lock()) UIScrollView_RefreshControl::startManualLoad(*scroll);
      });
      // Added last, so it lies above the texts and the spinner and takes touches over the whole
      // strip.
      view->addSubview(button);
    }
    return view;
  }

  // Shows `state` on the parts found by tag; a missing part is skipped and the others are still
  // updated. `state` is the state to show, while e.state() is the one the edge reports at the time
  // of the call.
  void defaultState(CMScrollRefreshHeader& e, int64_t state) {
    namespace d = scroll_refresh_control_detail;
    auto view = e.headerView();
    auto status = d::tagged<ui::Label>(view, kStatusLabelTag);
    auto arrow = d::tagged<ui::ImageView>(view, kArrowImageTag);
    auto spinner = d::tagged<ui::ActivityIndicator>(view, kActivityIndicatorTag);
    const bool more = d::loadsMore(e.orientation());
    auto setStatus = [&status](const char* text) {
      if (status) status->setText(text);
    };
    switch (state) {
      case CMScrollRefreshHeader::kArmed:
        setStatus(more ? "释放加载更多..." : "释放刷新...");
        if (arrow)
          ui::View::animate(kArrowAnimationDuration,
                            [&arrow] { arrow->setTransform(gfx::AffineTransform::rotation(d::kPi)); });
        break;
      case CMScrollRefreshHeader::kNormal:
        if (e.state() == CMScrollRefreshHeader::kArmed && arrow)
          ui::View::animate(kArrowAnimationDuration,
                            [&arrow] { arrow->setTransform(gfx::AffineTransform::identity()); });
        setStatus(more ? "上拉加载更多..." : "下拉刷新...");
        if (spinner) spinner->stopAnimating();
        // Loading hides the arrow, possibly while it still has the half turn from the armed state.
        // Both are reset without animation so that the next pull starts with a visible, unturned
        // arrow.
        if (arrow)
          ui::View::performWithoutAnimation([&arrow] {
            arrow->setHidden(false);
            arrow->setTransform(gfx::AffineTransform::identity());
          });
        refreshLastUpdated(e);
        break;
      case CMScrollRefreshHeader::kLoading:
        setStatus(more ? "正在加载..." : "正在刷新...");
        if (spinner) spinner->startAnimating();
        if (arrow) ui::View::performWithoutAnimation([&arrow] { arrow->setHidden(true); });
        break;
      case CMScrollRefreshHeader::kNoMore:
      case CMScrollRefreshHeader::kMore:
      case CMScrollRefreshHeader::kTapLoading:
        setStatus(state == CMScrollRefreshHeader::kNoMore ? "没有了..."
                  : state == CMScrollRefreshHeader::kMore ? "更多..."
                                                          : "正在加载...");
        if (arrow) arrow->setHidden(true);
        if (spinner) {
          if (state == CMScrollRefreshHeader::kTapLoading) spinner->startAnimating();
          else spinner->stopAnimating();
        }
        break;
      default: break;
    }
  }

  // Asks the edge's installed delegate for the date, so the page's answer is respected. Without a
  // date the line is cleared and the stored text stays as it was.
  void refreshLastUpdated(CMScrollRefreshHeader& e) {
    auto line = scroll_refresh_control_detail::tagged<ui::Label>(e.headerView(), kLastUpdateLabelTag);
    auto delegate = e.refreshHeaderViewDelegate();
    const std::optional<fnd::Date> date =
        delegate ? delegate->cmScrollRefreshHeaderDataSourceLastUpdated(e) : std::nullopt;
    if (!date) {
      if (line) line->setText("");
      return;
    }
    const std::string text = "最后更新 : " + lastUpdatedDateText(*date, fnd::Date::now());
    if (line) line->setText(text);
    // Stored even when the view has no last-update label. The edges share one key, so the most
    // recent write from whichever edge replaces the earlier one.
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(text, kLastRefreshDefaultsKey);
    defaults.synchronize();
  }

  CMScrollRefreshControl& control_;
};

// ---- requests: the scroll view's own hooks, or the data-request helper set

class CMScrollRefreshControl::Requests : public CMScrollRefreshHeaderReqDataDelegate {
 public:
  explicit Requests(CMScrollRefreshControl& control) : control_(control) {}
  void cmScrollRefreshHeaderDidTriggerRefresh(CMScrollRefreshHeader&, int64_t pullDirection) override {
    // The scroll view may be gone by the time an edge triggers; the request is then dropped.
    auto s = control_.scrollView();
    if (!s) return;
    if (auto* hooks = dynamic_cast<CMScrollRefreshHooks*>(s.get())) hooks->cmScrollRefreshHeaderDidTriggerRefresh(pullDirection);
    else UIScrollView_DataRequest::cmScrollRefreshHeaderDidTriggerRefresh(*s, pullDirection);
  }
  std::optional<bool> cmScrollRefreshHeaderDataSourceIsLoading(CMScrollRefreshHeader&) override {
    auto s = control_.scrollView();
    // Once the scroll view is gone this is an engaged false, meaning not loading, rather than an
    // empty optional.
    return s && UIScrollView_RefreshControl::isLoading(*s);
  }

 private:
  CMScrollRefreshControl& control_;
};

// ---- the control

CMScrollRefreshControl::CMScrollRefreshControl()
    : methodInterceptor_(std::make_shared<CMMethodInterceptor>()),
      scrollEvents_(std::make_shared<ScrollEvents>(*this)),
      edgeLook_(std::make_shared<EdgeLook>(*this)),
      requests_(std::make_shared<Requests>(*this)) {
  // This list and the overrides in ScrollEvents must match. An override that is not listed is
  // never reached through the interceptor, and a listed name without an override would swallow the
  // event before the page. The interceptor keeps its target weakly; scrollEvents_ keeps it alive.
  methodInterceptor_->setIntercept(
      scrollEvents_, {"scrollViewWillBeginDragging", std::string(CMMethodInterceptor::kDidScroll), "scrollViewWillEndDragging",
                      std::string(CMMethodInterceptor::kDidEndDragging), std::string(CMMethodInterceptor::kDidEndDecelerating)});
}

CMScrollRefreshControl::~CMScrollRefreshControl() {
  auto s = scrollView_.lock();
  // A token of 0 means that no observer was registered, as for a control created without a scroll
  // view.
  if (s && contentSizeToken_) fnd::KeyValueObserving::removeObserver(*s, contentSizeToken_);
  for (const auto& edge : edges()) {
    if (auto view = edge->headerView()) view->removeFromSuperview();
    // Others may hold an edge longer than the control lives. Clearing both delegates stops it from
    // calling helpers whose reference to the control would no longer be valid.
    edge->setRefreshHeaderViewDelegate(nullptr);
    edge->setRefreshHeaderReqDataDelegate(nullptr);
  }
}

std::shared_ptr<CMScrollRefreshControl> CMScrollRefreshControl::initWithScrollView(
    const std::shared_ptr<ui::ScrollView>& scrollView, int64_t pullDirection, bool rollingLoad) {
  auto control = std::make_shared<CMScrollRefreshControl>();
  control->scrollView_ = scrollView;
  control->pullDirection_ = pullDirection;
  // A null scroll view gives a control without edges or observer; its other methods tolerate that
  // state.
  if (!scrollView) return control;
  UIScrollView_RefreshControl::setPullDirection(*scrollView, int32_t(pullDirection));
  UIScrollView_RefreshControl::setIsRollingLoad(*scrollView, rollingLoad);
  UIScrollView_RefreshControl::setScrollRefreshControl(*scrollView, control);
  // Ordered by orientation number, with left before right, because the loop indexes it. edges()
  // lists right before left, so the two orders must not be mixed.
  CMScrollRefreshHeaderPtr* slots[] = {&control->refreshHeader_, &control->refreshFooter_, &control->refreshLefter_,
                                       &control->refreshRighter_};
  for (int64_t o = 0; o < 4; ++o) {
    // Bit o asks for orientation o: 3 creates the header and the footer, 12 the two side views.
    // Bits above the fourth create no edge.
    if (!(pullDirection & (int64_t(1) << o))) continue;
    auto edge = CMScrollRefreshHeader::initWithScrollView(scrollView, o);
    // Set before the view delegate, since setting that one builds the edge's view; the edge then
    // already has its request side.
    edge->setRefreshHeaderReqDataDelegate(control->requests_);
    edge->setRefreshHeaderViewDelegate(control->edgeLook_);
    *slots[o] = edge;
  }
  // The observer must not own the control: the destructor is what removes the observer, and a
  // strong capture could keep it from ever running.
  std::weak_ptr<CMScrollRefreshControl> weak = control;
  control->contentSizeToken_ = fnd::KeyValueObserving::addObserver(
      *scrollView, "contentSize", fnd::KeyValueObservingOptionNew, [weak](const std::string&, fnd::Object&, const fnd::Value&) {
        if (auto c = weak.lock()) c->adjustAllRefreshView();
      });
  // The observer asks for new values and reports later changes, so the first placement is made
  // here.
  control->adjustAllRefreshView();
  return control;
}

std::vector<CMScrollRefreshHeaderPtr> CMScrollRefreshControl::edges() const {
  std::vector<CMScrollRefreshHeaderPtr> out;
  for (const auto* e : {&refreshHeader_, &refreshFooter_, &refreshRighter_, &refreshLefter_})
    if (*e) out.push_back(*e);
  return out;
}

void CMScrollRefreshControl::setStartOffset(double v) {
  startOffset_ = v;
  for (const auto& e : edges()) e->setStartOffset(v);
}

// showFooterTapStrip reads the height at the moment it is called, so set a custom height before
// it.
void CMScrollRefreshControl::setClickHeight(double v) {
  clickHeight_ = v;
  for (const auto& e : edges()) e->setClickHeight(v);
}

void CMScrollRefreshControl::adjustAllRefreshView() {
  for (const auto& e : edges()) e->adjustPosition();
}

void CMScrollRefreshControl::showFooterTapStrip() {
  auto s = scrollView_.lock();
  if (!refreshFooter_ || !s) return;
  // Comes before the rebuild because defaultView reads it: in this state the footer's view gets
  // the click height, otherwise the full height of the scroll view.
  refreshFooter_->setState(CMScrollRefreshHeader::kMore);
  // The strip's view is built for the state it is in; then it shows the state's words.
  refreshFooter_->setRefreshHeaderViewDelegate(refreshFooter_->refreshHeaderViewDelegate());
  refreshFooter_->setState(CMScrollRefreshHeader::kMore);
  refreshFooter_->adjustPosition();
  // The other three insets are kept, while the bottom one is replaced, not added to: an earlier 20
  // with a click height of 40 gives 40.
  gfx::EdgeInsets inset = s->contentInset();
  inset.bottom = refreshFooter_->clickHeight();
  s->setContentInset(inset);
}

// Slot 0 is the vertical edge and slot 1 the horizontal one; an offset of exactly 0 leaves its
// slot null. (0, -30) gives the header alone. (0, 300) gives the footer even in mid-content, so
// being selected does not mean that the end was reached.
std::array<CMScrollRefreshHeaderPtr, 2> CMScrollRefreshControl::edgesForOffset(const ui::ScrollView& s) const {
  const gfx::Point o = s.contentOffset();
  std::array<CMScrollRefreshHeaderPtr, 2> out;
  if (o.y < 0) out[0] = refreshHeader_;
  else if (o.y > 0) out[0] = refreshFooter_;
  if (o.x < 0) out[1] = refreshLefter_;
  else if (o.x > 0) out[1] = refreshRighter_;
  return out;
}

void CMScrollRefreshControl::scrollViewDidStop() {
  auto view = scrollView_.lock();
  if (!view || !UIScrollView_RefreshControl::isRollingLoad(*view)) return;
  if (auto* hooks = dynamic_cast<CMScrollRefreshHooks*>(view.get())) hooks->onEndScroll();
  else UIScrollView_DataRequest::onEndScroll(*view);
}

// The receiver is set before the interceptor is installed, so no event arrives while the old page
// is still the receiver. The page is held weakly and must be kept alive by its owner; with null,
// the control still works with its default look.
void CMScrollRefreshControl::setPage(const std::shared_ptr<ui::TableViewDelegate>& page) {
  methodInterceptor_->setReceiver(page);
  if (auto s = scrollView_.lock()) {
    // A table has its own setter because its delegate also answers the row and section messages,
    // which the interceptor forwards to the page.
    if (auto* table = dynamic_cast<ui::TableView*>(s.get())) table->setTableDelegate(methodInterceptor_);
    else s->setDelegate(methodInterceptor_);
  }
  for (const auto& e : edges()) e->setRefreshHeaderViewDelegate(edgeLook_);
  adjustAllRefreshView();
}

void CMScrollRefreshControl::setArrowImages(gfx::Image down, gfx::Image up) {
  namespace d = scroll_refresh_control_detail;
  downArrow_ = std::move(down);
  upArrow_ = std::move(up);
  // An edge that is absent, or whose view comes from the page and has no image view under this
  // tag, is passed over. A null picture puts the built-in arrow back.
  for (const auto& [edge, own] : {std::pair{refreshHeader_, &downArrow_}, std::pair{refreshFooter_, &upArrow_}})
    if (auto arrow = edge ? d::tagged<ui::ImageView>(edge->headerView(), kArrowImageTag) : nullptr)
      arrow->setImage(own->isNull() ? d::arrowImage() : *own);
}

void CMScrollRefreshControl::useLotteryArrowImages() {
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  setArrowImages(images.bundleImageWithName("refresh_down@2x.png"), images.bundleImageWithName("refresh_up@2x.png"));
}

std::string CMScrollRefreshControl::lastUpdatedDateText(fnd::Date date, fnd::Date now) {
  const double ago = now - date;
  const char* const days[] = {"今天", "昨天", "前天"};
  // A date later than `now` is handled first: its day count would be negative and index before the
  // start of `days`.
  if (ago < 0) return std::string(days[0]) + " " + fnd::DateFormatter::format(date, "HH:mm");
  // Days are counted as full spans of 86400 seconds before `now`. 90000 seconds give 1 and "昨天";
  // 259200 give 3, which is past the table, so the full date is written.
  const auto whole = int64_t(std::floor(ago / 86400));
  if (whole <= 2) return std::string(days[whole]) + " " + fnd::DateFormatter::format(date, "HH:mm");
  return fnd::DateFormatter::format(date, "MM/dd/yyyy hh:mm:ss");
}

}  // namespace yrk
