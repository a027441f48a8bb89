/*
 * Keeps a playback's state and lays out the page that shows it. The page makes its controller at
 * construction and starts it on appearing; the button asks it to finish. The end is told through
 * the notification centre, not by a call into the page.
 */
#include "MoviePlayerViewController.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "UIKit/Label.h"

namespace media {

void MoviePlayerController::play() {
  prepared_ = true;
  state_ = MoviePlaybackState::Playing;
}

void MoviePlayerController::stop() { state_ = MoviePlaybackState::Stopped; }

// The state changes before the post, so an observer that calls finish again returns at the check
// and nothing is posted twice.
void MoviePlayerController::finish(MovieFinishReason reason) {
  if (state_ != MoviePlaybackState::Playing) return;
  state_ = MoviePlaybackState::Stopped;
  fnd::NotificationCenter::defaultCenter().post(
      kMoviePlayerPlaybackDidFinishNotification, shared_from_this(),
      fnd::Value::dictionary({{kMoviePlayerPlaybackDidFinishReasonKey, int64_t(reason)}}));
}

MoviePlayerViewController::MoviePlayerViewController(std::string contentUrl)
    : player_(std::make_shared<MoviePlayerController>(std::move(contentUrl))) {}

void MoviePlayerViewController::viewDidLoad() {
  using Mask = ui::AutoresizingMask;
  auto& page = *view();
  const double width = page.bounds().width(), height = page.bounds().height();
  page.setBackgroundColor(gfx::Color::black());
  // The note is 24 high and centred: a page 480 high puts it from 228 to 252.
  auto note = ui::makeLabel({20, height / 2 - 12, width - 40, 24}, gfx::Font::systemFont(14),
                            gfx::Color::fromRGB(170, 170, 170), "正在播放", gfx::TextAlignment::Center);
  note->setAutoresizingMask(Mask::FlexibleWidth | Mask::FlexibleTopMargin | Mask::FlexibleBottomMargin);
  page.addSubview(note);
  doneButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  doneButton_->setFrame({8, 24, 52, 36});
  doneButton_->setTitle(std::string("完成"));
  doneButton_->setTitleColor(gfx::Color::white());
  doneButton_->setIdentifier("MoviePlayerDone");
  // Held weakly, so the button's handler does not keep the player alive.
  std::weak_ptr<MoviePlayerController> player = player_;
  doneButton_->addTarget(
      [player](ui::Control&, const ui::Event*) {
        if (auto p = player.lock()) p->finish(MovieFinishReason::UserExited);
      },
      ui::ControlEvents::TouchUpInside);
  page.addSubview(doneButton_);
}

void MoviePlayerViewController::viewDidAppear(bool animated) {
  ui::ViewController::viewDidAppear(animated);
  // The page can appear more than once; a running playback is left alone, a stopped one starts
  // again.
  if (player_->playbackState() != MoviePlaybackState::Playing) player_->play();
}

}  // namespace media
