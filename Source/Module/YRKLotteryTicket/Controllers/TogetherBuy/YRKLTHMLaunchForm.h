#pragma once
// YRKLTHMLaunchForm: the rules of the joint-purchase launch form, apart from its page so that
// they can be checked without a window.
//
// A plan of total T yuan is launched with a subscription S (认购, shares the organiser buys) and
// a guarantee G (保底, shares the organiser pledges to fill at the close). Each edit of one of
// the two fields is judged on the text the field will hold after the edit: the field's text with
// the edited range replaced. (Judging the field's text with the replacement appended, or for a
// deletion the text less its last character, judged a text the field would never hold whenever
// the caret was not at the end or a selection was replaced, and let a wrong amount pass.)
//   - a non-empty text that is not digits only (at most 15) is refused;
//   - subscription: S > T alerts kSubscriptionOverTotal, else S + G > T alerts kSubscriptionSum;
//     guarantee: G > T alerts kGuaranteeOverTotal, else S + G > T alerts kGuaranteeSum;
//   - otherwise the total line shows S + G to pay.
// An alert does not refuse the edit; its button repairs the form (kSubscriptionOverTotal empties
// the subscription, kGuaranteeOverTotal the guarantee, kGuaranteeSum sets G = T - S,
// kSubscriptionSum sets S = T - G), so the form is valid again before the user can pay.
//
// The order's fields before payment: commisionRate "%f" of the fraction when the commission row
// is shown (six decimals, "0.050000"), else "0"; firstBuyAmmount and aInitFillAmount "%f" of the
// two amounts; projectAccessTypeId the visibility; proejctBuyTypeId 2.

#include <cstdint>
#include <optional>
#include <string>

#include "Graphics/AttributedString.h"

namespace yrk::YRKLTHMLaunchForm {

enum class Field { Subscription, Guarantee };

// Alert tags (the page's alerts carry them).
inline constexpr int64_t kSubscriptionOverTotal = 1;
inline constexpr int64_t kGuaranteeOverTotal = 2;
inline constexpr int64_t kGuaranteeSum = 3;
inline constexpr int64_t kSubscriptionSum = 4;

// The four visibility choices in the order of the segmented control, and their values.
inline constexpr const char* kVisibilityTitles[] = {"公开", "保密", "跟单公开", "截止后公开"};
inline constexpr int32_t kVisibilityValues[] = {1, 2, 4, 3};
inline constexpr int64_t kDefaultVisibilityIndex = 1;

// The text `current` becomes when `range` (UTF-16 units) is replaced by `replacement`; a range
// past the text is clamped to it.
std::string editedText(const std::string& current, gfx::TextRange range, const std::string& replacement);
// The whole amount a field's text stands for (0 for an empty or unreadable text).
uint64_t amountOf(const std::string& text);

struct EditJudgement {
  bool accepted = true;
  int64_t alertTag = 0;             // 0: no alert
  std::optional<uint64_t> toPay;    // the sum for the total line when the form holds
};
// Judges an edit of `field` that would make it `candidate`, the other field holding `other`.
EditJudgement judgeEdit(Field field, const std::string& candidate, const std::string& other, uint64_t total);
// The alert's message for a tag ("" for none).
std::string alertMessage(int64_t tag);

// "方案总金额：%ld元，应支付%d元".
std::string totalLine(uint64_t total, uint64_t toPay);
// The commission as the order carries it.
std::string commissionText(bool shown, double rate);
// "%f" of an amount.
std::string amountText(uint64_t amount);

}  // namespace yrk::YRKLTHMLaunchForm
