/*
 * Shows the page in a window of its own and asks it for updates, by timer or on call, refitting
 * the window when an answer changes what shows.
 */
#include "WidgetHost.h"

#include <algorithm>

namespace yrk {

WidgetHost::WidgetHost(std::shared_ptr<TodayViewController> page, Options options)
    : page_(std::move(page)), options_(std::move(options)) {}

// The flag drops first, so a late answer finds it false or gone and returns before touching the
// host.
WidgetHost::~WidgetHost() {
  *alive_ = false;
  stop();
  if (window_) window_->setHidden(true);
}

void WidgetHost::start() {
  if (!window_) {
    window_ = std::make_shared<ui::Window>(gfx::Rect(0, 0, widgetWidth(), CMWidgetHeadTableViewCell::kHeight));
    window_->setBackgroundColor(kBackdrop);
    // Shown beside the application's window, never in its place as the key window.
    window_->setHidden(false);
    // The first update loads the page; its view joins the window once loaded.
    update();
    window_->addSubview(page_->view());
    fit();
  }
  // A second start adds no second timer; an interval of 0 leaves updating to direct calls.
  if (!timer_ && options_.updateInterval > 0) {
    timer_ = fnd::Timer::scheduledTimer(options_.updateInterval, true, [this](fnd::Timer&) { update(); });
  }
}

void WidgetHost::stop() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void WidgetHost::update() {
  std::weak_ptr<bool> alive = alive_;
  page_->widgetPerformUpdateWithCompletionHandler([this, alive](WidgetUpdateResult result) {
    if (!alive.lock() || !*alive.lock()) return;
    // Fitting comes first, so `updated` sees the window at its new size.
    if (result == WidgetUpdateResult::NewData) fit();
    if (options_.updated) options_.updated(result);
  });
}

void WidgetHost::fit() {
  if (!window_) return;
  const gfx::EdgeInsets margins = page_->widgetMarginInsetsForProposedMarginInsets({0, 16, 0, 0});
  const gfx::Size size = page_->preferredContentSize();
  // The header's height is the floor, so a preferred height of 0 still leaves room for that row.
  const double height = std::max(size.height, CMWidgetHeadTableViewCell::kHeight);
  window_->setFrame({0, 0, size.width + margins.left + margins.right, height + margins.top + margins.bottom});
  page_->view()->setFrame({margins.left, margins.top, size.width, height});
  window_->layoutIfNeeded();
}

}  // namespace yrk
