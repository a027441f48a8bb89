/*
 * Lays out one banner in a single pass and, apart from any instance, keeps a process-wide list of
 * notices waiting to be shown. initWithFrame stores the type and the callback before it runs
 * build, because build reads the type to pick the layout. The static queue methods share one list,
 * and notices are copied on the way in and again on the way out. A tap on the close button runs
 * through close() to the callback; nothing here takes the view off its superview.
 */
#include "OwnerMessageView.h"

#include <cstdlib>
#include <deque>

#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"

namespace yrk {

namespace owner_message_view_detail {

// Null until the first add; cleanDataArray forgets it.
std::unique_ptr<std::deque<fnd::Value>>& queue() {
  // The holder is allocated once and not freed, so the list stays reachable even while static
  // objects are destroyed at exit. The inner pointer is what cleanDataArray resets.
  static auto* kept = new std::unique_ptr<std::deque<fnd::Value>>();
  return *kept;
}

}  // namespace owner_message_view_detail

namespace omvd = owner_message_view_detail;

void OwnerMessageView::addOwnerMessage(const fnd::Value& notice) {
  auto& q = omvd::queue();
  // Covers both the very first add and the first one after cleanDataArray.
  if (!q) q = std::make_unique<std::deque<fnd::Value>>();
  while (q->size() >= kQueueLimit) q->pop_front();
  // The loop above leaves at most nine entries, so this push ends at ten or fewer: an eleventh
  // notice costs the first one its place.
  q->push_back(notice.copy());
}

fnd::Value OwnerMessageView::getDataArrayItem() {
  auto& q = omvd::queue();
  // A list not yet created and one that has run empty give the same null value.
  if (!q || q->empty()) return fnd::Value();
  // Copied before the pop, which destroys the element that front() refers to.
  fnd::Value item = q->front().copy();
  q->pop_front();
  return item;
}

void OwnerMessageView::cleanDataArray() { omvd::queue().reset(); }

size_t OwnerMessageView::queuedCount() {
  const auto& q = omvd::queue();
  return q ? q->size() : 0;
}

// Takes seconds, not milliseconds. The difference is negative for the past, so a date still to
// come also lands in the first branch.
std::string OwnerMessageView::compareCurrentTime(double date) {
  const double d = date - fnd::Clock::wall();
  if (d > -60) return "刚刚";
  // At least 1 here, and truncated: 150 seconds ago gives -150 / -60 = 2.5, shown as 2 minutes.
  const long m = long(d / -60);
  if (m <= 59) return fnd::format("%ld分钟前", m);
  // Whole hours again: 90 minutes show as 1 hour and 1439 as 23; 1440 goes on to the date.
  if (m <= 1439) return fnd::format("%ld小时前", m / 60);
  return fnd::DateFormatter::format(fnd::Date(date), "MM月dd日 HH:mm");
}

std::shared_ptr<OwnerMessageView> OwnerMessageView::initWithFrame(const gfx::Rect& frame, const std::string& message,
                                                                  const std::string& userlogo, CloseCB close,
                                                                  double alpha, int32_t type,
                                                                  const std::string& publishtime) {
  // The view has to be owned by a shared pointer before build runs, since build takes a weak
  // reference to it through sharedAs.
  auto view = std::make_shared<OwnerMessageView>();
  view->type_ = type;
  view->viewCloseCB_ = std::move(close);
  view->build(frame, message, userlogo, alpha, publishtime);
  return view;
}

void OwnerMessageView::build(const gfx::Rect& frame, const std::string& message, const std::string& userlogo,
                             double alpha, const std::string& publishtime) {
  // The moment the banner was built, not the notice's publish time, which reaches just the label.
  date_ = fnd::Clock::wall();
  const double W = frame.width(), H = frame.height();
  setBackgroundColor(gfx::Color::clear());

  messageView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H});
  messageView_->setBackgroundColor(gfx::Color::black().withAlpha(alpha));
  messageView_->layer()->setCornerRadius(10);
  addSubview(messageView_);

  // Half of the avatar stands above the top edge, so clipping this view to its bounds would cut
  // it.
  logoImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, -20, 40, 40});
  logoImageView_->layer()->setCornerRadius(20);
  logoImageView_->setClipsToBounds(true);
  logoImageView_->layer()->setBorderColor(gfx::Color::white());
  logoImageView_->layer()->setBorderWidth(1);
  if (!userlogo.empty())
    UIImageView_YRKURLCache::yrk_setImageWithURL(logoImageView_, userlogo, UIImage_Util::imageWithColorSizeAlpha(gfx::Color::white(), {40, 40}, 1));
  else
    logoImageView_->setImage(LiveArtwork::image("default_head.jpg"));
  addSubview(logoImageView_);

  // Decides the text's frame here and, below, whether there is a close button or a time at all. A
  // compact banner of 300 x 50 gives its text (45, 0, 235, 42).
  const bool compact = type_ == kBarrageType;
  textview_ = std::make_shared<ui::Label>(compact ? gfx::Rect{45, 0, W - 65, H - 8} : gfx::Rect{10, 25, W - 20, H - 53});
  textview_->setText(message);
  textview_->setTextColor(gfx::Color::white());
  textview_->setFont(gfx::Font::systemFont(17));
  textview_->setTextAlignment(gfx::TextAlignment::Left);
  // Zero lifts the line limit, so long text wraps within the frame.
  textview_->setNumberOfLines(0);
  textview_->setBackgroundColor(gfx::Color::clear());
  addSubview(textview_);

  if (!compact) {
    // The view owns the button and the button owns the handler; a strong reference in it would
    // close a cycle and keep the banner alive.
    std::weak_ptr<OwnerMessageView> weak = sharedAs<OwnerMessageView>();
    closeButton_ = std::make_shared<ui::Button>(gfx::Rect{W - 22, 5, 18, 18});
    closeButton_->setIdentifier("owner-message-close");
    closeButton_->setBackgroundColor(gfx::Color::clear());
    closeButton_->setImage(LiveArtwork::image("ownerclose.png"));
    closeButton_->setTitleColor(gfx::Color::white());
    closeButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->close();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(closeButton_);
    if (!publishtime.empty()) {
      timeLabel_ = std::make_shared<ui::Label>(gfx::Rect{W - 150, H - 25, 140, 20});
      timeLabel_->setTextAlignment(gfx::TextAlignment::Right);
      timeLabel_->setFont(gfx::Font::systemFont(14));
      timeLabel_->setTextColor(gfx::Color::white());
      timeLabel_->setBackgroundColor(gfx::Color::clear());
      // Milliseconds become the seconds compareCurrentTime expects. The text is worked out once,
      // so it does not age while the banner stays up.
      timeLabel_->setText(compareCurrentTime(std::strtod(publishtime.c_str(), nullptr) / 1000));
      addSubview(timeLabel_);
    }
  }
  // The children were sized from the frame argument, not from this view's bounds, so setting the
  // frame last does no harm; a later resize does not run build again.
  setFrame(frame);
}

void OwnerMessageView::close() {
  // An empty callback is allowed and makes this a no-op. The callback is kept, so a second call
  // invokes it again.
  if (viewCloseCB_) viewCloseCB_(kCloseText);
}

}  // namespace yrk
