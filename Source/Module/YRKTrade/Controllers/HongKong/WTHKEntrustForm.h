#pragma once
// WTHKEntrustForm<Order>: the form base of the two Hong Kong order pages (the broker account's
// WTHKTradeEntrustController and the connect's WTHKStockEntrustController), on the order-form
// base. What both have:
//
// - the direction (0 buy, another value sell) and the code an opener hands over ("stockCode" and
//   "entrustDirection" of a page jump too);
// - the rows (labels at (10, y, 70 x 30), controls at x 80, W - 100 wide): the price stepper at
//   115, the quantity stepper at 150, the maximum at 185 (140 wide), and at 225 the action button
//   ("买入" / "卖出", x 15, tag 0) and "清空" (x W - 150, tag 1), each 135 x 30; "清空" also ends
//   editing;
// - keyboard avoidance: when a field starts editing, d = (application frame height - 44 - 256) -
//   the field's height - the y of its bottom edge in the page's view; a negative d slides the
//   page's view up by its size in 0.3 s, and the same amount back when editing ends;
// - the order's answers: an entrust number says "委托下单成功，委托编号<n>" ("详细信息", tag 3;
//   the connect page leaves on its closing), with the risk number back at 1 and the form emptied;
//   the broker's message without a number shows in "提示" with "取消" / "确定" (tag 2), the order
//   kept: "确定" sends it once more with the next risk number (the kept order is taken as it goes:
//   one "确定", one order), "取消" resets the number; an answer with neither, or a lost answer, is
//   an unknown outcome and says so, pointing to today's orders; a refusal shows its text. Nothing
//   is sent again by itself, and a second order waits until the first is answered.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EntrustDropDownList.h"
#include "TRDOrderReplies.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"
#include "UIViewController+KeyboardButton.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTOrderFormBase.h"
#include "WTUIUtil.h"
#include "YRKPageJumpServices.h"

namespace yrk {

// The page's lift while a field is edited (see above): 0 when the field stays clear of the
// keyboard.
double hkEntrustKeyboardLift(double applicationHeight, double fieldHeight, double fieldBottom);

// What an order's answer says (see above): an entrust number placed it, whatever else came; a
// message without one asks a risk confirmation; neither leaves the outcome unknown.
enum class HKOrderAnswer { Placed, Risk, Unknown };
HKOrderAnswer hkOrderAnswer(const std::string& entrustNumber, const std::string& message);

template <class Order>
class WTHKEntrustForm : public WTOrderFormBase<WTViewBaseController>,
                        public UpdownTextFieldDelegate,
                        public EntrustDropDownListDelegate,
                        public YRKJumpArgumentsReceiver {
 public:
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kRiskTag = 2;
  static constexpr int64_t kSuccessTag = 3;
  static constexpr double kAvoidSeconds = 0.3;

  void applyJumpArguments(const fnd::Value& arguments) override {
    if (arguments["stockCode"].isString()) stockCode_ = arguments["stockCode"].stringValue();
    if (arguments["entrustDirection"]) entrustDirection_ = int32_t(arguments["entrustDirection"].intValue());
  }

  void textFieldDidBeginEditing(ui::TextField& field) override {
    if (lifted_ != 0 || !view()) return;
    const gfx::Rect inPage = field.convertRectToView(field.bounds(), view().get());
    const double lift = hkEntrustKeyboardLift(ui::Screen::main().bounds().height() - WTMenuBases::statusBarHeight(),
                                              inPage.height(), inPage.maxY());
    if (lift <= 0) return;
    lifted_ = lift;
    slide(-lift);
  }
  void textFieldDidEndEditing(ui::TextField&) override {
    if (lifted_ == 0) return;
    const double lift = lifted_;
    lifted_ = 0;
    slide(lift);
  }
  // How far the page's view is slid up now.
  double liftedBy() const { return lifted_; }

  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override {
    if (alert.tag() == kConfirmTag) {
      if (index == 1) sendTradeRequest();
    } else if (alert.tag() == kRiskTag) {
      // The kept order is taken as it goes: one "确定", one order.
      std::optional<Order> order;
      order.swap(keptOrder_);
      if (!order) return;  // a second tap on the same alert: its order went already
      if (index == 1) {
        ++riskNumber_;
        sendOrder(orderAfterRisk(*order));
      } else {
        riskNumber_ = 1;
      }
    } else if (alert.tag() == kSuccessTag && leavesAfterSuccess()) {
      if (auto nav = navigationController()) nav->popViewController(true);
    }
  }

  void iconAction(int64_t tag) {
    formAction(tag);
    if (tag == 1) UIViewController_KeyboardButton::endEditing(*view());
  }

  // The checked and confirmed form's order: built, the form emptied, sent.
  virtual void sendTradeRequest() = 0;

  int32_t entrustDirection() const { return entrustDirection_; }
  void setEntrustDirection(int32_t d) { entrustDirection_ = d; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(std::string code) { stockCode_ = std::move(code); }
  int32_t riskNumber() const { return riskNumber_; }
  const std::shared_ptr<UpdownTextField>& priceField() const { return priceField_; }
  const std::shared_ptr<ui::Button>& actionButton() const { return actionButton_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::optional<Order>& keptOrder() const { return keptOrder_; }
  bool orderOut() const { return orderOut_; }

 protected:
  WTHKEntrustForm() = default;

  bool buying() const { return entrustDirection_ == 0; }
  void showFormProblem(const std::string& text) override { showAlert("提示信息", text, 0, "确定"); }
  void showAlert(const std::string& title, const std::string& message, int64_t tag, const std::string& cancel,
                 std::vector<std::string> others = {}) {
    lastAlert_ = showDialog(title, message, tag, cancel, std::move(others));
  }

  // ---- the rows ----
  std::shared_ptr<ui::Label> rowLabel(double y, const std::string& text) {
    auto label = WTUIUtil::createLabelWithFrameText({10, y, 70, 30}, text);
    view()->addSubview(label);
    return label;
  }
  // A stepper field at x 80 of row `y`, the page its delegates.
  std::shared_ptr<UpdownTextField> addStepper(double y, ui::KeyboardType keyboard, const std::string& identifier) {
    const double W = ui::Screen::main().bounds().width();
    auto field = UpdownTextField::create<UpdownTextField>({80, y, W - 100, 30});
    field->setKeyboardType(keyboard);
    field->setIdentifier(identifier);
    field->setDelegate(sharedAs<ui::TextFieldDelegate>());
    view()->addSubview(field);
    return field;
  }
  // The price row (115) and the quantity row (150) with their titles.
  std::shared_ptr<UpdownTextField> addPriceRow(const std::string& identifier) {
    rowLabel(115, "委托价格");
    priceField_ = addStepper(115, ui::KeyboardType::DecimalPad, identifier);
    priceField_->setUpdownDelegate(sharedAs<UpdownTextFieldDelegate>());
    return priceField_;
  }
  std::shared_ptr<UpdownTextField> addQuantityRow(const std::string& identifier) {
    quantityTitle_ = rowLabel(150, buying() ? "买入数量" : "卖出数量");
    return addStepper(150, ui::KeyboardType::NumberPad, identifier);
  }
  // The maximum row (185).
  std::shared_ptr<ui::Label> addMaximumRow(const std::string& identifier) {
    maximumTitle_ = rowLabel(185, buying() ? "可买数量" : "可卖数量");
    auto label = WTUIUtil::createLabelWithFrameText({80, 185, 140, 30}, "");
    label->setIdentifier(identifier);
    view()->addSubview(label);
    return label;
  }
  // The action button and "清空" (225).
  void addButtons(const std::string& submitIdentifier, const std::string& clearIdentifier) {
    const double W = ui::Screen::main().bounds().width();
    actionButton_ = WTUIUtil::createButtonText({15, 225, 135, 30}, buying() ? "买入" : "卖出");
    actionButton_->setTag(0);
    actionButton_->setIdentifier(submitIdentifier);
    clearButton_ = WTUIUtil::createBoardButton({W - 150, 225, 135, 30}, "清空");
    clearButton_->setTag(1);
    if (!clearIdentifier.empty()) clearButton_->setIdentifier(clearIdentifier);
    std::weak_ptr<WTHKEntrustForm> weak = sharedAs<WTHKEntrustForm>();
    for (const auto& b : {actionButton_, clearButton_}) {
      const int64_t tag = b->tag();
      b->addTarget([weak, tag](ui::Control&, const ui::Event*) {
        if (auto p = weak.lock()) p->iconAction(tag);
      }, ui::ControlEvents::TouchUpInside);
      view()->addSubview(b);
    }
  }

  // ---- the order ----
  // Sends an order through the account kind's model; its answer comes to orderAnswered or
  // orderFailed.
  virtual void placeOrder(const Order& order) = 0;
  // The kept order as "确定" of the risk alert sends it again.
  virtual Order orderAfterRisk(Order order) const { return order; }
  // Whether closing the success alert leaves the page.
  virtual bool leavesAfterSuccess() const { return false; }

  void sendOrder(const Order& order) {
    orderOut_ = true;
    placeOrder(order);
  }
  void orderAnswered(const Order& order, const TRDSimplyResult& result) {
    orderOut_ = false;
    const std::string number = result.entrustNumber().value_or("");
    const std::string message = result.resultMessage().value_or("");
    switch (hkOrderAnswer(number, message)) {
      case HKOrderAnswer::Placed:
        riskNumber_ = 1;
        clearView(true);
        showAlert("详细信息", "委托下单成功，委托编号" + number, kSuccessTag, "确定");
        break;
      case HKOrderAnswer::Risk:
        keptOrder_ = order;
        showAlert("提示", message, kRiskTag, "取消", {"确定"});
        break;
      case HKOrderAnswer::Unknown:
        // The page does not claim the order placed.
        riskNumber_ = 1;
        showAlert("提示信息", WTEntrustPages::unknownOutcomeText("委托应答无记录"), 0, "确定");
        break;
    }
  }
  void orderFailed(const std::string& text) {
    orderOut_ = false;
    riskNumber_ = 1;
    showAlert("提示信息", WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text, 0, "确定");
  }

  int32_t entrustDirection_ = 0;
  std::string stockCode_;
  int32_t riskNumber_ = 1;
  std::optional<Order> keptOrder_;
  bool orderOut_ = false;
  std::shared_ptr<UpdownTextField> priceField_;
  std::shared_ptr<ui::Label> quantityTitle_, maximumTitle_;
  std::shared_ptr<ui::Button> actionButton_, clearButton_;
  std::shared_ptr<ui::AlertView> lastAlert_;

 private:
  void slide(double dy) {
    auto root = view();
    ui::View::animate(kAvoidSeconds, [root, dy] {
      gfx::Rect f = root->frame();
      f.origin.y += dy;
      root->setFrame(f);
    });
  }

  double lifted_ = 0;
};

}  // namespace yrk
