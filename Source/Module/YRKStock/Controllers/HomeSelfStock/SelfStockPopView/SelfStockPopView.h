#pragma once
// SelfStockPopView: the small button bar that pops up over a long-pressed self-stock row (or the
// order panel of the minute page) and offers the actions on one security. It draws its buttons
// on a speech-bubble picture and tells its delegate which one was tapped, with the index path of
// the row it was opened for; the delegate carries the action out and dismisses the menu.
//
// Buttons, from the left (each 33 high, system font 13, a 1 x 17 divider in theme colour 433 at
// y 7.5 after every button but the last, half a point before the boundary):
//   trade mode         "买入" (55, colour 402), "卖出" (55, colour 408)           bubble 110
//   otherwise          with canOperation "买入" and "卖出" first (x 0 and 55), then
//                      "删除" (55, colour 424) and the right button (colour 424):
//                      "添自选" (55) for a history row, else "取消置顶" (75) for a
//                      pinned row, else "置顶" (55)                              bubble 110, 130,
//                                                                                 220 or 240
// The bubble (height 40, at the view's origin) is "homecellpopview4.png" with the buy and sell
// buttons, "homecellpopview.png" without (the "_white" pictures in the light theme), read from
// Resource.bundle/Image/Home when the resources ship them, otherwise drawn here.
//
// Choices: "删除" -> deleteSelectPopView; "置顶" and "添自选" -> rightBtnSelectPopView;
// "卖出" -> selectType 3, "买入" -> 4, "取消置顶" -> 6. Each goes to the delegate only when it
// answers that operation; the menu never dismisses itself on a choice.
//
// Placement: with a sender view the menu's origin is x = sender's centre x - frame width / 2,
// y = sender's centre y - 50 (the sender's superview's coordinates), size kept; without one the
// frame stands as given.
//
// dismiss(): tells the delegate (when it answers), hides the menu and removes the window's view
// tagged 2313 (the container its opener put it in). A touch on a backdrop that forwards to the
// menu (viewTouchesBegan) dismisses; so does the menu's release, when it was not dismissed before.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/IndexPath.h"
#include "UIKit/View.h"

namespace yrk {

class SelfStockPopView;

// Every operation is optional: a delegate answers one by overriding its answers... flag.
class SelfStockPopViewDelegate {
 public:
  virtual ~SelfStockPopViewDelegate() = default;
  virtual bool answersDeleteSelectPopView() const { return false; }
  virtual void deleteSelectPopView(SelfStockPopView& menu, const ui::IndexPath& indexPath) {}
  virtual bool answersRightBtnSelectPopView() const { return false; }
  virtual void rightBtnSelectPopView(SelfStockPopView& menu, const ui::IndexPath& indexPath) {}
  virtual bool answersSelfStockPopViewSelectType() const { return false; }
  virtual void selfStockPopViewSelectType(SelfStockPopView& menu, int type, const ui::IndexPath& indexPath) {}
  virtual bool answersSelfStockPopViewDismiss() const { return false; }
  virtual void selfStockPopViewDismiss(SelfStockPopView& menu, const ui::IndexPath& indexPath) {}
};

class SelfStockPopView : public ui::View {
  FND_CLASS(SelfStockPopView)

 public:
  static constexpr int64_t kContainerTag = 2313;
  static constexpr double kHeight = 40;
  static constexpr double kButtonHeight = 33;
  // The choices of selfStockPopViewSelectType.
  static constexpr int kSelectSell = 3;
  static constexpr int kSelectBuy = 4;
  static constexpr int kSelectUnpin = 6;

  using DelegatePtr = std::weak_ptr<SelfStockPopViewDelegate>;

  // The designated form; the others below end in it.
  SelfStockPopView(const gfx::Rect& frame, DelegatePtr delegate, bool isHistoryStock, bool canOperation, bool isTrade,
                   const ui::ViewPtr& sender, bool toTop);
  SelfStockPopView(const gfx::Rect& frame, DelegatePtr delegate, bool isHistoryStock, bool canOperation, bool toTop)
      : SelfStockPopView(frame, std::move(delegate), isHistoryStock, canOperation, false, nullptr, toTop) {}
  // Trade mode whatever `isTrade` says (buy and sell only).
  static std::shared_ptr<SelfStockPopView> initWithFrameDelegateIsTradeSender(const gfx::Rect& frame,
                                                                            DelegatePtr delegate, bool isTrade,
                                                                            const ui::ViewPtr& sender);
  SelfStockPopView(const gfx::Rect& frame, DelegatePtr delegate, bool isHistoryStock, bool canOperation)
      : SelfStockPopView(frame, std::move(delegate), isHistoryStock, canOperation, false, nullptr, false) {}
  SelfStockPopView(const gfx::Rect& frame, DelegatePtr delegate, bool isHistoryStock)
      : SelfStockPopView(frame, std::move(delegate), isHistoryStock, false, false, nullptr, false) {}
  ~SelfStockPopView() override;

  // The bubble's width for these settings.
  static double bubbleWidth(bool isTrade, bool canOperation, bool isHistoryStock, bool toTop);

  void dismiss();
  // A touch on the opener's backdrop.
  void viewTouchesBegan() { dismiss(); }

  // --- Fields
  DelegatePtr delegate() const { return delegate_; }
  void setDelegate(DelegatePtr delegate) { delegate_ = std::move(delegate); }
  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& indexPath) { indexPath_ = indexPath; }
  bool historyStock() const { return historyStock_; }
  bool canOperation() const { return canOperation_; }
  bool isTrade() const { return isTrade_; }
  bool isToTop() const { return isToTop_; }
  const std::shared_ptr<ui::ImageView>& bubbleView() const { return bubble_; }
  // The buttons from the left.
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  bool dismissed() const { return dismissed_; }

 private:
  void addButton(const std::string& title, double x, double width, uint64_t colorID, int choice);
  void choose(int choice);

  DelegatePtr delegate_;
  ui::IndexPath indexPath_;
  bool historyStock_ = false;
  bool canOperation_ = false;
  bool isTrade_ = false;
  bool isToTop_ = false;
  bool dismissed_ = false;
  std::shared_ptr<ui::ImageView> bubble_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
};

}  // namespace yrk
