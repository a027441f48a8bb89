#pragma once
// WTMarketLevelsForm<Page>: the quoted order form with the market's five levels beside it, shared
// by the margin order form (WTMarginEntrustBaseController, on WTCommonQuickJumpViewController),
// the affiliated broker's order form (QVEntrustBaseController, on WTQuickJumpViewController) and
// the structured-fund order form (StrFundEntrustBaseController, on
// StrFundQuickJumpViewController, which takes its decimals from the quote's price unit).
// It sits on WTQuotedOrderForm (WTOrderFormBase.h) and adds what the two have alike:
//
// Views (built by loadUIData at the frames the form gives, levelsFrames; the bar 30 high on top):
// the shareholder account box; the code field ("股票代码") with the name right-aligned over it;
// the price stepper (buy side PriceUpdownTextField, sell side PriceSellUpdownTextField; step 0.01
// and 2 decimals until the security's decimals are known); "跌停:" (value green 62/163/81) and
// "涨停:" (value red, the form's limitUpColor), "--" until a quote, each pair under a button
// taking its value as the price;
// the quantity field with the position keypad (YRKKeyPadView type 3) as its keyboard and the
// maximum quantity right-aligned over it (grey 163, font 12); the order value line (font 13,
// 84/79/86, right-aligned); the submit button with the side's picture; the five levels
// (QVEntrustPriceView). The side colour (buy 233/48/48, sell 53/114/241) borders the account
// box, the three fields and the levels. The navigation bar's refresh button reloads the page's
// positions (requestHoldList). Identifiers are the form's prefix before "Account", "Code",
// "Name", "Price", "LimitDown", "LimitUp", "Amount", "KeyPad", "Available", "Submit", "Levels",
// "Refresh"; the value line's is the form's own.
//
// The market path: a quote answer (quoteAnswered) fills the form (initPriceData: the quote kept,
// the account type, the name, the form's own quote texts (showQuoteTexts), the price decimals of
// priceUnit, the default price once per quote request (offerDefaultPrice: the price field empty
// and the quote with its levels), the previous close, the value line, the 5-second refresh while
// a form of the family is in front), then asks the market's static data (2939, the account
// type's market prefix before the code) and dynamic data (2940; again at every refresh while the
// name shows). The static data sets the decimals (the stepper's digits, step and pictures); a
// failure leaves them unknown. A levels answer with sell levels, while the code is whole, fills
// the five levels against the previous close when the decimals are known and then calls
// levelsShown (setpriceSynchronousWithHQ: the form's default price, account and maximum
// quantity); before the decimals are known it only asks the static data again, and the levels
// are asked again as soon as the decimals come (not at the next refresh).
//
// How each market request travels is a hook read when the request is made
// (sendStaticDataRequest, sendLevelsRequest: the market socket by default); whatever carries
// them hands the answers back through staticDataAnswered, staticDataFailed and levelsAnswered.
//
// The code: a text change of the code field with fewer than six characters (or while it is not
// edited) clears the form but the code; six end editing and ask the quote (codeEdited); more are
// cut to six and ask nothing. Quantity and price changes recompute the value line ("￥%0.3f" of
// quantity x price, empty for 0); the quantity is cut to nine characters. Position keys ("全仓",
// "半仓", "1/3仓", "1/4仓"): the maximum quantity times the fraction, cut to whole hundreds.
// Clearing (clearView) empties the name, price, maximum, quantity and value, the limits back to
// "--", the levels, and the quick-trade hand-overs (clearHandOvers). Appearing forgets the
// decimals and quotes a handed-over code (stockCode, six characters); leaving forgets them too.
//
// Openers set busSellType and may set stockCode, as jump arguments too. Main thread; answers do
// nothing once the page is gone. Instances: WTCommonQuickJumpViewController and
// WTQuickJumpViewController (WTMarketLevelsForm.cpp), StrFundQuickJumpViewController
// (StrFundPages.cpp); the definitions are in WTMarketLevelsFormImpl.h.

#include <cstdint>
#include <memory>
#include <string>

#include "QVEntrustPriceView.h"
#include "WTOrderFormBase.h"
#include "WTSubMenus.h"
#include "YRKKeyPadView.h"
#include "YRKPageJumpServices.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

class MRDPackageData2940;

extern template class WTOrderFormBase<WTCommonQuickJumpViewController>;
extern template class WTQuotedOrderForm<WTCommonQuickJumpViewController>;
extern template class WTOrderFormBase<WTQuickJumpViewController>;
extern template class WTQuotedOrderForm<WTQuickJumpViewController>;

// Where a levels form puts its views (the forms differ in nearly every frame).
struct WTMarketLevelsFrames {
  // The form's column width (the screen width less 140) and the screen width.
  double columnWidth = 0;
  double screenWidth = 0;
  gfx::Rect account, code, name, price, amount, available, orderValue, submit, levels;
  // Each limit pair from its left edge x (10 for "跌停:", columnWidth / 2 + 10 for "涨停:"): the
  // caption (x, limitY, captionWidth, 25), the value after it (valueWidth wide), the button
  // (x, buttonY, buttonWidth, buttonHeight).
  double limitY = 159;
  double captionWidth = 36;
  double valueWidth = 0;
  bool valueFitsWidth = false;
  double buttonY = 159;
  double buttonWidth = 0;
  double buttonHeight = 25;
  // The limit-up value's colour.
  gfx::Color limitUpColor = gfx::Color::fromRGB(233, 48, 48);
  ui::KeyboardType codeKeyboard = ui::KeyboardType::NumberPad;
  bool decimalPriceKeyboard = false;
  std::string identifierPrefix;
  std::string orderValueIdentifier;

  // The frames both forms share for a screen width; the limits and levels as the margin form's.
  static WTMarketLevelsFrames standard(double screenWidth);
};

template <class Page>
class WTMarketLevelsForm : public WTQuotedOrderForm<Page>,
                           public QVEntrustPriceViewDelegate,
                           public YRKKeyPadViewDelegate,
                           public YRKJumpArgumentsReceiver {
 public:
  static constexpr char kNoLimit[] = "--";

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // "busSellType", "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  void setRMBContent();
  void priceClick(const ui::Button& button);
  void initPriceData(const std::shared_ptr<TRDPackageData11102>& data) override;
  void requestStaticData();
  void requestMarketFormHQ();
  virtual void setpriceSynchronousWithHQ() = 0;
  void selectPrice(const std::string& price) override { WTQuotedOrderForm<Page>::selectPrice(price); }
  uint32_t keyPadOperations() const override { return YRKKeyPadViewDelegate::kPosition; }
  void YRKKeyPadViewPosition(YRKKeyPadView& keyPad, double scale) override;

  // Reloads the positions under the form.
  virtual void requestHoldList() {}

  // The market prefix of an account type (TradeMargin::marketPrefix).
  static std::string prefixWithExchangeCode(const std::string& accountType);

  // ---- form ----
  const std::shared_ptr<ui::Label>& upLimitTitle() const { return upLimitTitle_; }
  const std::shared_ptr<ui::Label>& downLimitTitle() const { return downLimitTitle_; }
  const std::shared_ptr<ui::Label>& upLimitLabel() const { return upLimitLabel_; }
  const std::shared_ptr<ui::Label>& downLimitLabel() const { return downLimitLabel_; }
  const std::shared_ptr<ui::Button>& upLimitButton() const { return upLimitButton_; }
  const std::shared_ptr<ui::Button>& downLimitButton() const { return downLimitButton_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& RMBLabel() const { return RMBLabel_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<QVEntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  const std::shared_ptr<YRKKeyPadView>& keyPad() const { return keyPad_; }

  int32_t busSellType() const { return busSellType_; }
  void setBusSellType(int32_t v) { busSellType_ = v; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& v) { stockCode_ = v; }
  int32_t decimalPoint() const { return decimalPoint_; }
  float lastClosePrice() const { return lastClosePrice_; }

 protected:
  WTMarketLevelsForm() = default;

  // The form's frames for a screen width, and its side.
  virtual WTMarketLevelsFrames levelsFrames(double screenWidth) const = 0;
  virtual bool buySide() const = 0;

  // The market prefix before the code of the static data (the account type's by default), and
  // the market code the levels are asked for (the prefix and the code field's text).
  virtual std::string marketPrefix() const { return prefixWithExchangeCode(this->accountType_); }
  virtual std::string levelsMarketCode() const;
  // The market requests of a prefixed code; override to carry them another way.
  virtual void sendStaticDataRequest(const std::string& marketCode);
  virtual void sendLevelsRequest(const std::string& marketCode);
  // The market socket's answers to those requests: by default a static data record
  // (staticDataAnswered) and a levels record (levelsAnswered).
  virtual void staticDataReplied(const fnd::Value& reply);
  virtual void levelsReplied(const MRDPackageData2940& data);
  // The answers, whatever carried them. levelsAnswered answers whether the levels were shown.
  void staticDataAnswered(int32_t decimal, int32_t securityType);
  void staticDataFailed() { decimalPoint_ = -1; }
  bool levelsAnswered(const QVEntrustPriceView::Levels& sell, const QVEntrustPriceView::Levels& buy);
  // After the levels are shown.
  virtual void levelsShown() { setpriceSynchronousWithHQ(); }

  // The form's texts of a quote (before the decimals and the default price).
  virtual void showQuoteTexts(const TRDPackageData11102&) {}
  // A code edit of the code rule (see WTOrderFormBase): a whole code asks the quote.
  virtual void codeEdited(typename WTOrderFormBase<Page>::CodeEdit edit);
  // Empties the quick-trade hand-overs (the data manager's tradePrice).
  virtual void clearHandOvers();
  // The default price once per quote request (the price field empty, the quote with its levels).
  void offerDefaultPrice(const TRDPackageData11102& data);

  // Sets the price field's decimals, step and step pictures.
  void setPriceDigits(int32_t digits) override;
  // The bottom of the five levels, where a subclass puts its positions.
  double formBottom() const;

  void quoteWillBeAsked() override { noNeedRefreshPrice_ = false; }
  void quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) override;
  void refreshQuote() override { requestMarketFormHQ(); }
  void updateOrderAmount() override { setRMBContent(); }

  int32_t securityType() const { return stkType_; }

 private:
  std::shared_ptr<ui::Label> upLimitTitle_, downLimitTitle_, upLimitLabel_, downLimitLabel_;
  std::shared_ptr<ui::Button> upLimitButton_, downLimitButton_;
  std::shared_ptr<ui::TextField> amountField_;
  std::shared_ptr<ui::Label> RMBLabel_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<QVEntrustPriceView> entrustPriceView_;
  std::shared_ptr<YRKKeyPadView> keyPad_;
  std::shared_ptr<YRKSocketDataRequest> socketHelper_;

  int32_t busSellType_ = 0;
  std::string stockCode_;
  bool noNeedRefreshPrice_ = false;

 protected:
  // What the market data gave: the price decimals (-1 unknown), the security type, the previous
  // close. A channel whose quote is read another way fills them from its own answers.
  int32_t decimalPoint_ = -1;
  int32_t stkType_ = 0;
  float lastClosePrice_ = 0;
  // A levels answer came before the decimals and was set aside: asked again once they come.
  bool levelsAwaitDigits_ = false;
};

extern template class WTMarketLevelsForm<WTCommonQuickJumpViewController>;
extern template class WTMarketLevelsForm<WTQuickJumpViewController>;

}  // namespace yrk
