#pragma once
// The on-exchange subscription and redemption of structured funds, on the listed funds' form
// (IFundEntrustBase, IFundEntrustPages.h: rows, checks, confirmation, waiting alert and its
// 15-second guard):
//
// - StrFundEntrustSG ("场内申购", "申购金额", "可用金额", "申 购", "场内基金申购确认信息") sends
//   12906 with business type 2; StrFundAtone ("场内赎回", "赎回份额", "可赎份额", "赎 回",
//   "场内基金赎回确认信息") type 3; both with the fund's net value as the price.
// - Look-up of a six-character code (logged out: the progress display for at most 20 s and
//   nothing sent; the automatic re-login looks up again): the quote (11102) picks the account;
//   the available amount (11104, 1078 / 11146 of the account and code, count 1, 1061); the fund
//   information (18010): the subscription right after the quote, the redemption after its
//   holding answer. Its first record names the code as the parent (6111: name 1091, net value
//   6119), the first class (6112: 6122, 6120) or the second (6113: 6123, 6121); the name and
//   the net value come only from there.
// - The success: "委托请求提交成功。合同号为：%@" with "确认", which leaves the page. Leaving the
//   subscription page empties the fast-trade code and type.
//
// - An answer without a contract number is still the success alert (with an empty number): the
//   order went through.
//
// Mends: the net value belongs to the code it was found for: a code edited away from six
// characters forgets it, a look-up of another code (one typed over the whole field) forgets it
// with the name and the available amount shown for the code before, and an answer for a code no
// longer shown is dropped; without a net value the order is refused before its confirmation
// ("  未取得基金净值，请重新输入基金代码。"), so no order goes out with another fund's price or
// under its name. A late answer after the 15-second notice takes the notice's place once (the
// form's rule).
//
// Main thread.

#include <string>

#include "IFundEntrustPages.h"
#include "TradeStructuredFundModel.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// A structured fund's code and name.
struct StrFundInfo {
  std::string fundCode;
  std::string fundName;
};

class StrFundOrderBase : public IFundEntrustBase, public YRKJumpArgumentsReceiver {
  FND_CLASS(StrFundOrderBase)

 public:
  static constexpr char kNoNetValueText[] = "  未取得基金净值，请重新输入基金代码。";

  void init() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void requestFundCodeInfo(const std::string& code);
  void requestFundCodeInfo_18010(const std::string& code);

  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& code) { stockCode_ = code; }
  const std::string& netValue() const { return netValue_; }
  void setNetValue(const std::string& value) { netValue_ = value; }

 protected:
  StrFundOrderBase(const Wording& wording, int32_t kind) : IFundEntrustBase(wording), kind_(kind) {}

  void lookUp(const std::string& code) override { requestFundCodeInfo(code); }
  bool nameFromQuote() const override { return false; }
  void codeShortened() override { forgetFund(); }
  std::string orderProblem() const override { return netValue_.empty() ? kNoNetValueText : std::string(); }
  void placeOrder(const std::string& accountType, const std::string& shareholder, const std::string& code,
                  const std::string& amount, std::function<void(const std::string& number)> onNumber,
                  TradeRequestHelper::FailureHandler onFailure) override;

 private:
  // Forgets the net value and the code the fields were filled for.
  void forgetFund();

  int32_t kind_;
  std::string stockCode_, netValue_;
  // The code whose look-up filled the name, the available amount and the net value.
  std::string shownCode_;
  std::shared_ptr<TradeStructuredFundModel> structuredModel_;
};

class StrFundEntrustSG : public StrFundOrderBase {
  FND_CLASS(StrFundEntrustSG)

 public:
  StrFundEntrustSG();
  void viewWillDisappear(bool animated) override;
  const std::shared_ptr<ui::TextField>& sgAmountField() const { return amountField(); }

 protected:
  TradeFundModel::ListedSide side() const override { return TradeFundModel::ListedSide::Subscription; }
  void quoteTaken(const std::string& code) override { requestFundCodeInfo_18010(code); }
};

class StrFundAtone : public StrFundOrderBase {
  FND_CLASS(StrFundAtone)

 public:
  StrFundAtone();
  const std::shared_ptr<ui::TextField>& atoneAmountField() const { return amountField(); }

 protected:
  TradeFundModel::ListedSide side() const override { return TradeFundModel::ListedSide::Redemption; }
  void availableTaken(const std::string& code) override { requestFundCodeInfo_18010(code); }
};

void registerStrFundOrderPages(fnd::ClassRegistry& registry);

}  // namespace yrk
