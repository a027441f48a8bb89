#pragma once
// YRKLTBetPageBaseViewController: the base of the fast games' bet pages (Quick3, Poker3), which
// sell a new issue every few minutes and so keep their home data fresh while they are shown.
//
// The home poll: startTimer asks for the game's home data (the game's home request type on its
// service) at once, then every kPollSeconds on a thread timer of its own, whose tick hands the
// request to the main thread. A request leaves only while the game is on sale for the home data
// held (always before the first home reply), so a reply off sale ends the requests; a tick of a
// timer already stopped or replaced asks nothing. stopTimer ends the poll; so do a memory warning
// and the page's going. homeRequests counts the home requests sent (the poll's and the page's
// own, sendHomeRequest).
//
// The deadline: the game's deadline notification (posted by the page's countdown view when the
// issue's sales end, any thread) reaches onDeadline on the main thread: the page clears its
// missing counts (clearCountsAtDeadline), and with home data it alerts
// "%d期投注已经结束，现在投注为%d期" (the issue held and the next; the issue names read as
// numbers), an alert that closes itself after 10 seconds when it is still up.
//
// Main thread, apart from the poll's tick and the notification, which hand over to it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "UIKit/AlertView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTInterface204SubType1100;

class YRKLTBetPageBaseViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTBetPageBaseViewController)

 public:
  static constexpr double kPollSeconds = 10;

  // What tells the games apart: the service and home request type ({"type": homeType}), the
  // deadline notification's name and the poll's action name (kept on the timer's holder).
  struct Game {
    int service = 0;
    int64_t homeType = 0;
    std::string deadlineNotification;
    std::string pollAction;
  };

  ~YRKLTBetPageBaseViewController() override;
  void initExtendedData() override;
  void receiveLowMemoryWarning() override;

  // ---- the home poll ----
  void startTimer();
  void stopTimer();
  bool pollRunning() const { return pollTimer_ != nullptr; }
  int homeRequests() const { return homeRequests_; }
  // One home request, only while the game is on sale for the home data held.
  void requestHomeData();
  std::shared_ptr<YRKLTInterface204SubType1100> homeData() const;

  // ---- the deadline ----
  void onDeadline();
  // The deadline's alert for the home data held (none without an issue).
  std::shared_ptr<ui::AlertView> showDeadlineAlert();
  std::shared_ptr<ui::AlertView> deadlineAlert() const { return deadlineAlert_; }

 protected:
  explicit YRKLTBetPageBaseViewController(Game game) : game_(std::move(game)) {}
  const Game& game() const { return game_; }
  void setHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& home);
  // A home request whatever the sales state, counted.
  void sendHomeRequest();
  // The sales ended: the page's missing counts show "-".
  virtual void clearCountsAtDeadline() {}

 private:
  Game game_;
  mutable std::mutex homeLock_;
  std::shared_ptr<YRKLTInterface204SubType1100> homeData_;
  std::shared_ptr<fnd::Object> pollTimer_;
  std::atomic<int> homeRequests_{0};
  std::shared_ptr<fnd::Object> deadlineObserver_;
  std::shared_ptr<ui::AlertView> deadlineAlert_;
};

}  // namespace yrk
