#pragma once
// WTOTCEntrustBaseController: the order form of the broker's OTC products, and through
// WTCollectionPlanEntrustBaseController of its collection plans; the order pages derived from it
// say which product is shown, what is asked of the counter and how the order goes
// (requestProductInfo, requestAvailableAmount, submitEntrust; empty here).
//
// The form, on the scroll view MianView (0, 0, W, H − 174; content W × its height + 60): six rows
// 35 apart from y 10, a caption at x 15 (70 × 30) and a box at x 90 (W − 105 × 30):
// "产品代码" productCodeField (typed, default keyboard), "产品名称" productNameField, "产品净值"
// productValueField, "可用资金" availableFundsField (caption availableFundsLabel), "可用额度"
// laveAmountField (no border) and "认购金额" entrustAmountField (typed, number pad; caption
// entrustAmountLabel). The read-only boxes take no touch; a long product name shrinks its font to
// fit (showProductName). RMBLabel, right-aligned under the amount box (its right edge at rmbRect's
// x, W − 15, top 215, 20 high, 13 pt), shows on a redemption form the estimate "%0.2f元" of net value × amount while the amount is typed (empty
// when the estimate reads 0.00). Except on the redemption form the tick box selectBtn at (15, 260,
// 20, 20) ("trade_unselected.png" / "trade_selected.png", selectAction toggles it) stands beside
// "本人已仔细阅读相关条款，充分了解本产品的风险。愿意承担相关风险。" (45, 250, W − 55, 40; 14 pt;
// the box grows, above the buttons, where the font's two lines need more than 40 points);
// the submit button (tag 0, titled by the page) and "重置" (tag 1) are at y 290 (235 on the
// redemption form), and listFrame is the room under them (top y + 37, down to H − 44). Each text
// box of the form gets the keyboard bar (320 × 30, "trade_close.png" 30 × 30 at its left,
// closeAction ends editing).
//
// The code rule (stopEditing): a change of the code box with fewer than six characters, or while
// it is not edited, empties the form but the code (clearView(false)); six close the keyboard and
// ask requestProductInfo; a longer text is cut to six and asks nothing. clearView empties the
// boxes (the code too when asked) and the estimate, removes the buttons of the form tagged above
// 999 (the pages' agreement links) and unticks the box. checkIsValid: the unticked box first
// ("请仔细阅读并接受相关条款", not on the redemption form), then "请输入产品代码", "请输入金额",
// "产品代码必须为完整6位", in an alert "提示信息". A six-character stockCode set by the opener goes
// into the code box, and is looked up, each time the page appears.
//
// The redemption type is 1304 here (1302 subscription, 1303 purchase); it is read when the form
// is built. The identifiers of the boxes start with "OTC".
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "TradeCollectionPlanModel.h"
#include "UIKit/ScrollView.h"
#include "WTOrderFormBase.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class WTOTCEntrustBaseController : public WTOrderFormBase<WTViewBaseController>, public YRKJumpArgumentsReceiver {
  FND_CLASS(WTOTCEntrustBaseController)

 public:
  static constexpr int64_t kOTCSubscribe = 1302;
  static constexpr int64_t kOTCPurchase = 1303;
  static constexpr int64_t kOTCRedeem = 1304;
  static constexpr char kAgreementText[] = "本人已仔细阅读相关条款，充分了解本产品的风险。愿意承担相关风险。";
  static constexpr double kRMBRight = 15;  // from the screen's right edge
  static constexpr double kRMBTop = 215;

  WTOTCEntrustBaseController() = default;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  // "entrustType", "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  virtual void requestProductInfo() {}
  virtual void requestAvailableAmount() {}
  void selectAction(ui::Button& button);
  // The product's name in its box, the font shrunk (to 8 points at least) until it fits.
  void showProductName(const std::string& name);
  // The keyboard bar on every text box and text view directly inside `container`.
  void addCloseButtonToKeyboard(ui::View& container);
  void closeAction();

  int64_t entrustType() const { return entrustType_; }
  // Whether the form is the redemption form of its family (1304 here, 1503 for collection plans).
  bool isRedemption() const { return entrustType_ == redemptionType_; }
  const std::string& identifierPrefix() const { return prefix_; }
  void setEntrustType(int64_t t) { entrustType_ = t; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(std::string c) { stockCode_ = std::move(c); }
  const gfx::Rect& listFrame() const { return listFrame_; }
  const gfx::Rect& rmbRect() const { return rmbRect_; }

  const std::shared_ptr<ui::ScrollView>& MianView() const { return mianView_; }
  const std::shared_ptr<ui::TextField>& productCodeField() const { return codeField_; }
  const std::shared_ptr<ui::TextField>& productNameField() const { return productNameField_; }
  const std::shared_ptr<ui::TextField>& productValueField() const { return productValueField_; }
  const std::shared_ptr<ui::Label>& availableFundsLabel() const { return availableFundsLabel_; }
  const std::shared_ptr<ui::TextField>& availableFundsField() const { return availableFundsField_; }
  const std::shared_ptr<ui::TextField>& laveAmountField() const { return laveAmountField_; }
  const std::shared_ptr<ui::Label>& entrustAmountLabel() const { return entrustAmountLabel_; }
  const std::shared_ptr<ui::TextField>& entrustAmountField() const { return entrustAmountField_; }
  const std::shared_ptr<ui::Label>& RMBLabel() const { return rmbLabel_; }
  const std::shared_ptr<ui::Button>& selectBtn() const { return selectBtn_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<ui::Button>& resetBtn() const { return resetBtn_; }
  const TradeCollectionPlanModel& planModel() const { return *planModel_; }

 protected:
  // A form of another product family: its redemption type, its default type and the prefix of its
  // views' identifiers.
  WTOTCEntrustBaseController(int64_t redemptionType, int64_t defaultType, std::string identifierPrefix)
      : redemptionType_(redemptionType), entrustType_(defaultType), prefix_(std::move(identifierPrefix)) {}

  // The requests of the family's products.
  virtual std::shared_ptr<TradeCollectionPlanModel> makeModel() const { return std::make_shared<TradeOtcModel>(); }
  // The unticked box first, then "请输入产品代码", "请输入金额", "产品代码必须为完整6位".
  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  // The estimate under the amount box of a redemption form.
  void updateEstimate();

  std::shared_ptr<TradeCollectionPlanModel> planModel_;

 private:
  int64_t redemptionType_ = kOTCRedeem;
  int64_t entrustType_ = kOTCSubscribe;
  std::string prefix_ = "OTC";
  std::string stockCode_;
  gfx::Rect listFrame_;
  gfx::Rect rmbRect_;
  std::shared_ptr<ui::ScrollView> mianView_;
  std::shared_ptr<ui::Label> availableFundsLabel_, entrustAmountLabel_, rmbLabel_;
  std::shared_ptr<ui::TextField> productNameField_, productValueField_, availableFundsField_, laveAmountField_,
      entrustAmountField_;
  std::shared_ptr<ui::Button> selectBtn_, submitBtn_, resetBtn_;
};

}  // namespace yrk
