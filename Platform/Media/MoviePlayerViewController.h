#pragma once
// The platform's full-screen movie player (a stand-in: it decodes no video). A
// MoviePlayerViewController is made for a content address and owns its MoviePlayerController.
// The page shows, on black, the note "正在播放" and the button "完成" (identifier
// "MoviePlayerDone") in the top left corner; like the platform's player it does not show its
// title (a browser command gives it as sent, percent-encoded); "完成" ends the playback as the person
// leaving it does: the player stops and posts kMoviePlayerPlaybackDidFinishNotification with
// itself as object and {"MoviePlayerPlaybackDidFinishReason": 2} (user exited). The page does not
// dismiss itself: whoever presented it observes the notification and dismisses it, as the
// platform's player asks.
//
// MoviePlayerController: prepareToPlay marks it prepared; play starts the playback (preparing
// first when needed); stop ends it without a notification. A playback ends, and notifies, once.
// Main thread.

#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "UIKit/Button.h"
#include "UIKit/ViewController.h"

namespace media {

inline constexpr char kMoviePlayerPlaybackDidFinishNotification[] = "MoviePlayerPlaybackDidFinishNotification";
inline constexpr char kMoviePlayerPlaybackDidFinishReasonKey[] = "MoviePlayerPlaybackDidFinishReason";

enum class MovieControlStyle { None = 0, Embedded = 1, Fullscreen = 2 };
enum class MoviePlaybackState { Stopped = 0, Playing = 1 };
enum class MovieFinishReason { PlaybackEnded = 0, PlaybackError = 1, UserExited = 2 };

class MoviePlayerController : public fnd::Object {
  FND_CLASS(MoviePlayerController)

 public:
  explicit MoviePlayerController(std::string contentUrl) : contentUrl_(std::move(contentUrl)) {}

  const std::string& contentURL() const { return contentUrl_; }
  MovieControlStyle controlStyle() const { return controlStyle_; }
  void setControlStyle(MovieControlStyle style) { controlStyle_ = style; }
  gfx::Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(gfx::Color color) { backgroundColor_ = color; }

  void prepareToPlay() { prepared_ = true; }
  bool isPreparedToPlay() const { return prepared_; }
  void play();
  void stop();
  MoviePlaybackState playbackState() const { return state_; }
  // Ends a running playback and posts the finished notification with `reason`.
  void finish(MovieFinishReason reason);

 private:
  std::string contentUrl_;
  MovieControlStyle controlStyle_ = MovieControlStyle::Embedded;
  gfx::Color backgroundColor_ = gfx::Color::black();
  bool prepared_ = false;
  MoviePlaybackState state_ = MoviePlaybackState::Stopped;
};

class MoviePlayerViewController : public ui::ViewController {
  FND_CLASS(MoviePlayerViewController)

 public:
  explicit MoviePlayerViewController(std::string contentUrl);

  const std::shared_ptr<MoviePlayerController>& moviePlayer() const { return player_; }
  const std::shared_ptr<ui::Button>& doneButton() const { return doneButton_; }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

 private:
  std::shared_ptr<MoviePlayerController> player_;
  std::shared_ptr<ui::Button> doneButton_;
};

}  // namespace media
