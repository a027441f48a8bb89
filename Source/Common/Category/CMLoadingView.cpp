/*
 * Implements the refresh and load-more strips, their looping logo and the shared caption list. A
 * concrete constructor prepares its picture, calls setupView() and then setCurrentState(), which
 * sets the title and hands the look to applyState(). Arrow strips answer with turnArrow(), the
 * logo strip by starting or ending its loop and choosing a caption. Captions live in one
 * process-wide store, filled by a background fetch that the first logo strip with a known server
 * starts. The result is stored on the main queue, and strips read it the next time they pick a
 * caption.
 */
#include "CMLoadingView.h"

#include <cmath>
#include <mutex>
#include <random>

#include "CMLoadingArtwork.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Font.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIImage+Util.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace loading_view_detail {

constexpr double kArrowTurn = 0.25;

// The mutex guards all the other fields, which the strips share. started blocks a second fetch,
// and finished means a result was delivered, even an empty one.
struct CaptionStore {
  std::mutex mutex;
  std::string server;
  std::vector<std::string> captions;
  bool started = false;
  bool finished = false;
  uint64_t round = 0;  // bumped by resetCaptions: a fetch of an older round delivers nothing
};
CaptionStore& store() {
  static CaptionStore s;
  return s;
}

// The engine is shared and has no lock, so callers have to stay on one thread, as _updateCpt()
// does on the main thread.
uint32_t randomIndex() {
  static std::mt19937 engine{std::random_device{}()};
  return uint32_t(engine());
}

// The default titles of both pull strips.
std::string pullText(int32_t state) {
  switch (state) {
    case CMLoadingViewBase::kStateArmed:
      return "松开立即刷新数据...";
    case CMLoadingViewBase::kStateLoading:
      return CMLoadingViewBase::kLoadingText;
    default:
      return "下拉重新刷新数据...";
  }
}

}  // namespace loading_view_detail

// ---- CMLoadingViewBase ----

CMLoadingViewBase::CMLoadingViewBase(const gfx::Rect& frame) : ui::View(frame) {}

CMLoadingViewBase::~CMLoadingViewBase() = default;

// Must run after setArrowImgView(), since an arrow set later would not be added or positioned, and
// before setCurrentState(), which uses the title label without a null check. It is left to the
// concrete constructors because the state change that follows needs their defaultText() and
// applyState(), which are pure virtual here.
void CMLoadingViewBase::setupView() {
  setBackgroundColor(gfx::Color::clear());
  const double w = bounds().width(), h = bounds().height();
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  const gfx::Color textColor =
      (theme ? theme->colorWithID(kTextColorID) : std::nullopt).value_or(gfx::Color::fromRGB(128, 128, 128));
  auto makeLabel = [&](double y) {
    auto label =
        ui::makeLabel({w / 3, y, w / 2, h / 3}, gfx::Font::systemFont(12), textColor, {}, gfx::TextAlignment::Left);
    addSubview(label);
    return label;
  };
  labelTitle_ = makeLabel(8);
  labelSubTitle_ = makeLabel(h / 2);
  labelSubTitle_->setText(kNeverRefreshed);
  double arrowX = 0;
  if (arrowImgView_) {
    const gfx::Size size = arrowImgView_->image().size();
    const double arrowH = 0.8 * h;
    // The width keeps the picture's proportions: in a strip 50 high the arrow is 40 high, so a 30
    // x 60 picture becomes 20 wide. An image of height 0 would divide by zero, so half the arrow
    // height is used instead.
    const double arrowW = size.height > 0 ? size.width * arrowH / size.height : arrowH / 2;
    arrowX = w / 7;
    arrowImgView_->setFrame({arrowX, h / 2 - arrowH / 2, arrowW, arrowH});
    addSubview(arrowImgView_);
  }
  const int64_t style = theme ? theme->themeIndicatorStyle() : 1;
  busyIndicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle(style));
  // Visibility is switched by hand in _doBusy() and _notBusy(), together with the arrow's, so
  // stopping must not hide the indicator on its own.
  busyIndicator_->setHidesWhenStopped(false);
  gfx::Rect f = busyIndicator_->frame();
  busyIndicator_->setFrame({arrowX, h / 2 - f.height() / 2, f.width(), f.height()});
  busyIndicator_->setHidden(true);
  addSubview(busyIndicator_);
}

void CMLoadingViewBase::layoutSubviews() {
  const double w = bounds().width();
  for (const auto& label : {labelTitle_, labelSubTitle_}) {
    // The labels are null until setupView() has run, and a layout pass may come earlier.
    if (!label) continue;
    gfx::Rect f = label->frame();
    label->setFrame({w / 3, f.y(), w / 2, f.height()});
  }
}

void CMLoadingViewBase::willMoveToSuperview(ui::View* newSuperview) {
  // The handler is dropped only on removal; a move to another superview keeps it.
  if (!newSuperview) actionHandler_ = nullptr;
}

void CMLoadingViewBase::setLabelTitleText(const std::string& text, int32_t state) { labelTextMapping_[state] = text; }

void CMLoadingViewBase::_doBusy() {
  busyIndicator_->setHidden(false);
  if (arrowImgView_) arrowImgView_->setHidden(true);
  busyIndicator_->startAnimating();
}

void CMLoadingViewBase::_notBusy() {
  busyIndicator_->setHidden(true);
  if (arrowImgView_) arrowImgView_->setHidden(false);
  busyIndicator_->stopAnimating();
}

void CMLoadingViewBase::setCurrentState(int32_t state) {
  // Holding the delegate for the whole change keeps it alive between the two calls, though the
  // strip itself only has a weak reference.
  auto d = delegate();
  // Announced only for a real change, whereas the closing call below is made even when the state
  // stays the same. At this point currentState() still returns the old state.
  if (d && state != currentState_) d->loadingViewWillStatusChangeTo(*this, state);
  auto mapped = labelTextMapping_.find(state);
  labelTitle_->setText(mapped != labelTextMapping_.end() && !mapped->second.empty() ? mapped->second
                                                                                      : defaultText(state));
  // Runs after the title is set, so a text that applyState() stores shows from the next state
  // change on. It needs the old state too, hence currentState_ is updated afterwards.
  applyState(currentState_, state);
  currentState_ = state;
  if (d) d->loadingViewDidStatusChanged(*this);
}

void CMLoadingViewBase::turnArrow(int32_t from, int32_t to) {
  if (!arrowImgView_) return;
  auto arrow = arrowImgView_;
  switch (to) {
    case kStateNormal:
      ui::View::animate(loading_view_detail::kArrowTurn, [arrow] { arrow->setTransform(gfx::AffineTransform()); });
      _notBusy();
      break;
    case kStateArmed:
      // Only a pull from normal turns the arrow. Going from 2 to 1 leaves it upright, and a
      // repeated 1 does not start a second turn.
      if (from == kStateNormal)
        ui::View::animate(loading_view_detail::kArrowTurn,
                          [arrow] { arrow->setTransform(gfx::AffineTransform::rotation(M_PI)); });
      _notBusy();
      break;
    case kStateLoading:
      ui::View::performWithoutAnimation([arrow] { arrow->setTransform(gfx::AffineTransform()); });
      // Resetting the transform does not end a turn still under way, so its animation is removed
      // as well.
      arrow->layer()->removeAllAnimations();
      _doBusy();
      break;
    default:
      break;
  }
}

// ---- the arrow strips ----

CMPullToRefreshView::CMPullToRefreshView(const gfx::Rect& frame) : CMLoadingViewBase(frame) {
  // The arrow has to exist before setupView() lays it out, and the labels before the first state
  // is set.
  setArrowImgView(std::make_shared<ui::ImageView>(CMLoadingArtwork::image("Common", "cloudDownArrow.png")));
  setupView();
  setCurrentState(kStateNormal);
}

std::string CMPullToRefreshView::defaultText(int32_t state) const { return loading_view_detail::pullText(state); }

CMUpToLoadingView::CMUpToLoadingView(const gfx::Rect& frame) : CMLoadingViewBase(frame) {
  setArrowImgView(std::make_shared<ui::ImageView>(CMLoadingArtwork::image("Common", "cloudUpArrow.png")));
  setupView();
  setCurrentState(kStateNormal);
}

std::string CMUpToLoadingView::defaultText(int32_t state) const {
  switch (state) {
    case kStateArmed:
      return "松开加载更多数据...";
    case kStateLoading:
      return kLoadingText;
    default:
      return "上拉加载下一页数据...";
  }
}

// ---- YRKLimtedAnimationView ----

std::shared_ptr<YRKLimtedAnimationView> YRKLimtedAnimationView::defaultView() {
  return std::make_shared<YRKLimtedAnimationView>(gfx::Rect{0, 0, kSide, kSide});
}

YRKLimtedAnimationView::YRKLimtedAnimationView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  emptyView_ = std::make_shared<ui::ImageView>(bounds());
  emptyView_->setImage(CMLoadingArtwork::image("Common", "yrk_logo_emp.png"));
  addSubview(emptyView_);
  arrowView_ = std::make_shared<ui::ImageView>(bounds());
  arrowView_->setImage(UIImage_Util::retinaImage(CMLoadingArtwork::image("Common", "yrk_logo_arrow.png")));
  // Left alignment with clipping makes a narrower frame cut the filled logo off at the right
  // instead of shrinking it, which gives the filling effect over the empty logo below.
  arrowView_->setContentMode(ui::ContentMode::Left);
  arrowView_->setClipsToBounds(true);
  addSubview(arrowView_);
}

void YRKLimtedAnimationView::setProgress(float value) {
  // While the loop plays it owns the filled width, and a scroll event would disturb it.
  if (fPlay_) return;
  progress_ = std::min(value, 1.0f);
  gfx::Rect f = arrowView_->frame();
  arrowView_->setFrame({f.x(), f.y(), double(value) * bounds().width(), f.height()});
}

void YRKLimtedAnimationView::startAnimation() {
  fPlay_ = true;
  // fPlay_ is the wish to loop, cycling_ the fact that a cycle is running. After an end and a new
  // start within one cycle, cycling_ is still true, so no second chain begins; the running cycle
  // sees fPlay_ on completion and carries on.
  if (!cycling_) runCycle();
}

void YRKLimtedAnimationView::endAnimation() { fPlay_ = false; }

void YRKLimtedAnimationView::runCycle() {
  cycling_ = true;
  auto arrow = arrowView_;
  const double w = bounds().width();
  gfx::Rect f = arrow->frame();
  // Each cycle starts from width 0 without animation; otherwise the logo would visibly shrink back
  // first.
  ui::View::performWithoutAnimation([&] { arrow->setFrame({f.x(), f.y(), 0, f.height()}); });
  // The completion holds the view weakly, so a looping logo does not keep itself alive; once it is
  // gone the chain stops.
  std::weak_ptr<YRKLimtedAnimationView> weak = sharedAs<YRKLimtedAnimationView>();
  ui::View::animate(
      kCycle, [arrow, f, w] { arrow->setFrame({f.x(), f.y(), w, f.height()}); },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->cycling_ = false;
        if (self->fPlay_) self->runCycle();
      });
}

// ---- YRKPullToRefreshView ----

YRKPullToRefreshView::YRKPullToRefreshView(const gfx::Rect& frame) : CMLoadingViewBase(frame) {
  setupView();
  logoView_ = YRKLimtedAnimationView::defaultView();
  addSubview(logoView_);
  // The logo must exist by now for applyState() to reach it. The caption is picked after this
  // call, so a new strip first shows the default text.
  setCurrentState(kStateNormal);
  if (!captions().empty())
    _updateCpt();
  else
    startCaptionFetch();
}

std::string YRKPullToRefreshView::defaultText(int32_t state) const { return loading_view_detail::pullText(state); }

void YRKPullToRefreshView::applyState(int32_t from, int32_t to) {
  if (!logoView_) return;
  if (to == kStateLoading) {
    logoView_->startAnimation();
    _updateCpt();
  } else {
    logoView_->endAnimation();
  }
}

void YRKPullToRefreshView::layoutSubviews() {
  CMLoadingViewBase::layoutSubviews();
  if (logoView_) logoView_->setCenter({0.2 * bounds().width(), 0.5 * bounds().height()});
}

void YRKPullToRefreshView::yrkPTRViewHandleScroll(const ui::ScrollView& scrollView, double offset) {
  startOfs_ = offset;
  // A pull to content offset -60 with offset 20 gives |20 - 60| / 80 = 0.5, which fills 22 of the
  // logo's 44.
  logoView_->setProgress(float(std::fabs(startOfs_ - std::fabs(scrollView.contentOffset().y)) / kFillDistance));
}

void YRKPullToRefreshView::_updateCpt() {
  const std::vector<std::string> list = captions();
  // Also keeps the modulo below from dividing by zero.
  if (list.empty()) return;
  const std::string& caption = list[loading_view_detail::randomIndex() % list.size()];
  // One caption serves all three states, so the text stays the same during a pull. It shares the
  // map with page texts and replaces them.
  for (int32_t state : {kStateNormal, kStateArmed, kStateLoading}) setLabelTitleText(caption, state);
}

void YRKPullToRefreshView::setCaptionServer(std::string baseUrl) {
  auto& s = loading_view_detail::store();
  std::lock_guard lock(s.mutex);
  s.server = std::move(baseUrl);
}

std::vector<std::string> YRKPullToRefreshView::captions() {
  auto& s = loading_view_detail::store();
  std::lock_guard lock(s.mutex);
  return s.captions;
}

bool YRKPullToRefreshView::captionFetchFinished() {
  auto& s = loading_view_detail::store();
  std::lock_guard lock(s.mutex);
  return s.finished;
}

void YRKPullToRefreshView::resetCaptions() {
  auto& s = loading_view_detail::store();
  std::lock_guard lock(s.mutex);
  s.captions.clear();
  s.started = false;
  s.finished = false;
  // A fetch still in flight carries the old number and is discarded on arrival, so it cannot
  // refill the cleared list.
  ++s.round;
}

void YRKPullToRefreshView::startCaptionFetch() {
  auto& s = loading_view_detail::store();
  std::string server;
  uint64_t round = 0;
  {
    std::lock_guard lock(s.mutex);
    // This check and the setting of started are separate locked steps, so a single fetch relies on
    // callers staying on one thread.
    if (s.started) return;
    server = s.server;
    round = s.round;
  }
  if (server.empty()) server = fnd::UserDefaults::standard().stringForKey("NewsConfigServer").value_or("");
  if (server.empty()) return;  // no server configured: the default texts stay
  {
    std::lock_guard lock(s.mutex);
    // Set only once a server is known, so a strip created before configuration does not use up the
    // one fetch.
    s.started = true;
  }
  const std::string url = server + kCaptionPath;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([url, round] {
    std::string error;
    const fnd::Value json = JSONFormatFunc::jsonObjectFromUrl(url, &error);
    std::vector<std::string> list;
    // On an error the empty list is still delivered: finished becomes true, the defaults stay, and
    // started prevents another try until resetCaptions().
    if (error.empty()) {
      const fnd::Value upPull = JSONFormatFunc::arrayValueForKey(
          "upPull", JSONFormatFunc::dictionaryValueForKey("data", json));
      // Entries that are not text, or are empty, are skipped, so each stored caption can be shown.
      for (size_t i = 0; i < upPull.count(); ++i)
        if (const fnd::Value item = upPull.at(i); item.isString() && !item.str().empty()) list.push_back(item.str());
    }
    fnd::DispatchQueue::mainQueue().async([list = std::move(list), round] {
      auto& st = loading_view_detail::store();
      std::lock_guard lock(st.mutex);
      if (st.round != round) return;
      st.captions = list;
      st.finished = true;
    });
  });
}

}  // namespace yrk
