/*
 * Judges a typed multiple against the ticket's bets and runs the way out of the bet flow. A typed
 * text goes through judgeMultiple, and its verdict leads either to the page's own multipleTaken or
 * to a toast. Closing goes through an alert whose answer comes back to alertButtonClicked.
 */
#include "YRKLTSportsConfirmationBaseViewController.h"

#include "UIKit/Toast.h"
#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {

YRKLTSportsConfirmationBaseViewController::TypedMultiple YRKLTSportsConfirmationBaseViewController::judgeMultiple(
    const std::string& text, int64_t notes) {
  TypedMultiple out;
  out.value = YRKLTMultipleRules::leadingValue(text);
  // At 2 yuan a bet this holds up to 10 bets: 100000 × 10 × 2 is exactly 2000000.
  out.largestFits = kMaxTimes * notes * 2 <= kMaxAmount;
  // The times limit is tested first, so 100001 for one bet is TooManyTimes although its 200002
  // yuan would fit.
  if (out.value > kMaxTimes)
    out.verdict = MultipleVerdict::TooManyTimes;
  else if (out.value * notes * 2 > kMaxAmount)
    out.verdict = MultipleVerdict::TooMuch;
  return out;
}

void YRKLTSportsConfirmationBaseViewController::toastRefusal(MultipleVerdict verdict) {
  if (verdict == MultipleVerdict::TooMuch) toast(YRKLTMultipleRules::kTooMuch, 3);
  if (verdict == MultipleVerdict::TooManyTimes) toast(YRKLTMultipleRules::kTooManyTimes, 3);
}

YRKLTSportsConfirmationBaseViewController::TypedMultiple YRKLTSportsConfirmationBaseViewController::takeTypedMultiple(
    const std::string& text, int64_t notes) {
  const TypedMultiple typed = judgeMultiple(text, notes);
  if (typed.verdict == MultipleVerdict::Taken)
    multipleTaken(typed.value);
  else
    toastRefusal(typed.verdict);
  return typed;
}

void YRKLTSportsConfirmationBaseViewController::toast(const std::string& text, double seconds) {
  ui::ToastCenter::shared().show(text, seconds);
}

void YRKLTSportsConfirmationBaseViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  forceCloseKeyBoard_ = false;
}

void YRKLTSportsConfirmationBaseViewController::closeSportsLottery() {
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", kCloseAlertTag);
}

void YRKLTSportsConfirmationBaseViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != kCloseAlertTag || index != 1) return;
  // Must be set before the fields resign, since ending the editing can set off the check of the
  // multiple.
  forceCloseKeyBoard_ = true;
  resignMultipleFields();
  YRKLTSportsLotteryBaseViewController::dismissPresentedPage(*this);
}

}  // namespace yrk
