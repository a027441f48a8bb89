#pragma once
// YRKTradeKeypadView: the input keypad of the lightning order form's price and quantity fields,
// shown in place of the system keyboard. Keys (frame W x H, f = H - 1):
//   left column, 70 wide: "全仓" (tag 1100, the whole), "半仓" (1101, a half), "1/3仓" (1102),
//     "2/3仓" (1103), each (f - 8) / 5 high under a 2-point line, then ".";
//   three digit columns of (W - 148) / 3 at x 72, 74 + u, 76 + 2u, rows of (f - 6) / 4: 1 2 3,
//     4 5 6, 7 8 9, "000" 0 and the hide key;
//   right column at W - 70: the delete key and the buy ("买入", RGB 221/0/0) or sell ("卖出",
//     RGB 70/145/238) key, RGB 204/204/204 while disabled, each (f - 2) / 2 high.
//
// Edits go to `firstResponder` (set and cleared by the delegate), each asked of the delegate
// first: a text key replaces the selection with its title ("000" is one edit), delete removes
// the last character whatever the caret, then textFieldValueChanged. A position key sends its
// fraction, the action key tradeAction, both only to a delegate that answers them. The hide key
// ends the field's editing.
//
// For the ui::test driver: keys are identified "keypad.<title>" ("keypad.1", "keypad.000",
// "keypad.delete", "keypad.hide", "keypad.action", "keypad.全仓"...).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/AttributedString.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class TextField;
}  // namespace ui

namespace yrk {

class YRKTradeKeypadDelegate {
 public:
  virtual ~YRKTradeKeypadDelegate() = default;
  // Asked before every edit (UTF-16 range); false stops it.
  virtual bool textFieldShouldChangeInRangeReplacementString(ui::TextField&, gfx::TextRange, const std::string&) {
    return true;
  }
  virtual void textFieldValueChanged(ui::TextField&) {}
  // Whether the delegate takes position and action keys.
  virtual bool answersTradePosition() const { return false; }
  virtual void tradePosition(float) {}
  virtual bool answersTradeAction() const { return false; }
  virtual void tradeAction(bool /*buy*/) {}
};

// A 1- or 2-point line between keys: two strokes, RGB 184/184/184 then RGB 255/253/253.
class YRKKeypadSeparatorView : public ui::View {
  FND_CLASS(YRKKeypadSeparatorView)

 public:
  YRKKeypadSeparatorView(const gfx::Rect& frame, bool vertical);
  static std::shared_ptr<YRKKeypadSeparatorView> separatorViewWithFrame(const gfx::Rect& frame, bool vertical);
  bool isVertical() const { return vertical_; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  bool vertical_;
};

class YRKTradeKeypadView : public ui::View {
  FND_CLASS(YRKTradeKeypadView)

 public:
  static constexpr double kHeight = 186;
  static constexpr int64_t kPositionTag = 1100;

  YRKTradeKeypadView(const gfx::Rect& frame, bool isBuy);
  // The fraction of a position key's tag (0 for another tag).
  static float fractionOfTag(int64_t tag);

  void setActionButtonEnable(bool enable);
  void clickTextBtn(const std::string& title);
  void clickPositionBtn(int64_t tag);
  void clickDismissBtn();
  void clickDeleteBtn();
  void clickBuyBtn();
  void clickSellBtn();
  // The field's selection as a UTF-16 range.
  static gfx::TextRange selectedRange(const ui::TextField& field);

  std::shared_ptr<ui::TextField> firstResponder() const { return firstResponder_.lock(); }
  void setFirstResponder(const std::shared_ptr<ui::TextField>& field) { firstResponder_ = field; }
  YRKTradeKeypadDelegate* delegate() const { return delegate_; }
  void setDelegate(YRKTradeKeypadDelegate* delegate) { delegate_ = delegate; }
  bool enableInputClicksWhenVisible() const { return true; }

  bool isBuy() const { return isBuy_; }
  const std::shared_ptr<ui::Button>& actionBtn() const { return actionBtn_; }
  // The key identified "keypad.<name>", or null.
  std::shared_ptr<ui::Button> key(const std::string& name) const;

 private:
  std::shared_ptr<ui::Button> addKey(const gfx::Rect& frame, const std::string& name);
  void addSeparator(const gfx::Rect& frame, bool vertical);

  bool isBuy_;
  std::weak_ptr<ui::TextField> firstResponder_;
  YRKTradeKeypadDelegate* delegate_ = nullptr;
  std::shared_ptr<ui::Button> actionBtn_;
};

}  // namespace yrk
