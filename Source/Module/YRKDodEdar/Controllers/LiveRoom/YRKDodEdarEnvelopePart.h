#pragma once
// YRKDodEdarEnvelopePart: what a room page knows of red envelopes, kept apart from the page.
//
// The composer opens on a fresh balance: an entry (the panel's envelope item, the anchor's
// envelope button, "再发一次") marks the composer as asked for and the page queries the balance;
// every balance answer while it is asked for opens the composer. The mark lasts until the page
// comes on screen again (the composer, presented over it, has gone); meanwhile the page leaves
// the navigation bar hidden when it disappears under the composer.
//
// The room server's refusal of an envelope: 1006 (too few coins) offers the recharge road with
// the balance the page knows, anything else sending again.
//
// The composer itself: made for the room's members and the balance, answering to the page, and
// presented over the project's current navigation controller (else the page's own).
//
// An envelope a member sent: a page on screen drops its keyboard and opens the envelope's page
// (the viewer's closes the web alerts open first); its chat line is added, except on an anchor's
// page that is hidden. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "YRKBriberyMoneyViewController.h"

namespace yrk {

class YRKDodEdarEnvelopePart {
 public:
  static constexpr int32_t kTooFewCoins = 1006;
  static constexpr char kNoCoins[] = "红包发送失败，光钻余额不足\r\n当前余额：%d币";
  static constexpr char kBusy[] = "服务器忙，红包发送失败";
  static constexpr char kLine[] = "我给大家送了一个红包";

  // The alert of a refusal: its texts and what its second button does.
  struct Refusal {
    enum class Then { Recharge, SendAgain };
    std::string message, cancel, other;
    Then then;
  };
  static Refusal refusal(int32_t code, int32_t balance);

  // What a member's envelope does on a page.
  struct Arrival {
    bool openPage = false, closeWebAlerts = false, addLine = false;
  };
  static Arrival arrival(bool anchorPage, bool visible);

  // An entry asked for the composer (the page queries the balance).
  void askForComposer() { composerAsked_ = true; }
  bool composerAsked() const { return composerAsked_; }
  // The page came on screen: the composer has gone.
  void pageShown() { composerAsked_ = false; }
  // The composer for a room of `members` with `balance` coins, answering to `delegate` and
  // recharging through `recharge`, presented over the current navigation controller, else over
  // `fallbackHost`; the composer (none without a host to show it).
  static std::shared_ptr<YRKBriberyMoneyViewController> presentComposer(
      int32_t members, int32_t balance, std::weak_ptr<YRKBriberyMoneyViewControllerDelegate> delegate,
      YRKBriberyMoneyViewController::Recharge recharge, const std::shared_ptr<ui::ViewController>& fallbackHost);

 private:
  bool composerAsked_ = false;
};

}  // namespace yrk
