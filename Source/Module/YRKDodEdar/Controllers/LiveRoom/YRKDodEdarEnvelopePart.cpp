/*
 * Decides which alert a refused envelope gets and what a member's envelope does to a page, and
 * puts the composer on screen. The two decisions are pure functions of their arguments, so the
 * caller carries out what the returned struct says; only presentComposer acts on the interface.
 */
#include "YRKDodEdarEnvelopePart.h"

#include "Foundation/Text.h"
#include "YRKProjectContext.h"

namespace yrk {

YRKDodEdarEnvelopePart::Refusal YRKDodEdarEnvelopePart::refusal(int32_t code, int32_t balance) {
  if (code == kTooFewCoins) return {fnd::format(kNoCoins, int64_t(balance)), "关闭", "去充值", Refusal::Then::Recharge};
  return {kBusy, "关闭", "再发一次", Refusal::Then::SendAgain};
}

YRKDodEdarEnvelopePart::Arrival YRKDodEdarEnvelopePart::arrival(bool anchorPage, bool visible) {
  Arrival a;
  a.openPage = visible;
  // A hidden viewer's page gets just the line, a shown anchor's page keeps its web alerts.
  a.closeWebAlerts = visible && !anchorPage;
  a.addLine = visible || !anchorPage;
  return a;
}

std::shared_ptr<YRKBriberyMoneyViewController> YRKDodEdarEnvelopePart::presentComposer(
    int32_t members, int32_t balance, std::weak_ptr<YRKBriberyMoneyViewControllerDelegate> delegate,
    YRKBriberyMoneyViewController::Recharge recharge, const std::shared_ptr<ui::ViewController>& fallbackHost) {
  std::shared_ptr<ui::ViewController> host = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!host) host = fallbackHost;
  if (!host) return nullptr;
  auto composer = YRKBriberyMoneyViewController::initRoomNumber(members, balance);
  // Both are set before presenting, so the composer can already answer when it appears.
  composer->setDelegate(std::move(delegate));
  composer->setRecharge(std::move(recharge));
  host->presentViewController(composer, true);
  return composer;
}

}  // namespace yrk
