#pragma once
// YRKLTSportsConfirmationBaseViewController: what the sports ticket pages before payment share
// (the match ticket's confirmation, its optimisation and the world-cup champion confirmation):
// the multiple field's limits and the judgement of a typed multiple, the toasts, and the close
// alert of the whole bet flow.
//
// - Multiple: 1 to kMaxTimes, an order of at most kMaxAmount yuan (bets × multiple × 2). A typed
//   value is taken when both hold; else refused with kTooMuch, or past kMaxTimes with
//   kTooManyTimes (the page decides what its field then shows: the verdict says whether the
//   largest multiple fits the amount).
// - Close: closeSportsLottery asks "返回购彩大厅将清空所有已选的号码" ("取消"/"确定", tag
//   kCloseAlertTag); "确定" marks the page as closing (no multiple check on leaving the field),
//   ends the field's editing (resignMultipleFields) and dismisses the whole presented bet flow.

#include <cstdint>
#include <string>

#include "YRKLTMultipleRules.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTSportsConfirmationBaseViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTSportsConfirmationBaseViewController)

 public:
  static constexpr int64_t kCloseAlertTag = 1111;
  static constexpr int64_t kMaxTimes = 100000;
  static constexpr int64_t kMaxAmount = 2000000;

  enum class MultipleVerdict { Taken, TooMuch, TooManyTimes };
  struct TypedMultiple {
    MultipleVerdict verdict = MultipleVerdict::Taken;
    int64_t value = 0;          // the typed text's leading number
    bool largestFits = false;  // kMaxTimes × bets × 2 is within kMaxAmount
  };
  // The judgement of a typed text for a ticket of `notes` bets (no toast shown).
  static TypedMultiple judgeMultiple(const std::string& text, int64_t notes);
  // The toast of a refused verdict (none for Taken), shown for 3 seconds.
  void toastRefusal(MultipleVerdict verdict);
  // A typed text judged and acted on: a value taken goes to multipleTaken, a refusal is toasted.
  TypedMultiple takeTypedMultiple(const std::string& text, int64_t notes);

  // Each appearance starts with the multiple checks on (a page left closing may come back).
  void viewWillAppear(bool animated) override;

  void closeSportsLottery();
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;
  bool forceCloseKeyBoard() const { return forceCloseKeyBoard_; }

 protected:
  void toast(const std::string& text, double seconds);
  // Ends the editing of the page's fields (closing the keyboard) as the page leaves.
  virtual void resignMultipleFields() {}
  // The page's multiple becomes `value` (its figures follow).
  virtual void multipleTaken(int64_t) {}

  bool forceCloseKeyBoard_ = false;
};

}  // namespace yrk
