#pragma once
// QVBankTransferToolView: a bar of three buttons for the bank-securities transfers, side by side,
// each a third of the bar's width and 30 high, tags 0 "银行转证券" (transferToFundBtn), 1
// "证券转银行" (transferToBankBtn), 2 "查询" (searchBtn). Background 238/239/239; titles in the
// 15-point system font, black, 53/114/241 highlighted and selected (the query button's selected
// title pure blue). It only reports a tap to its delegate (toolbarAction, when the delegate has
// it); the page that holds the bar decides what each button opens. No page places it yet: it is
// in the trade gallery.
//
// setTitleColor(tag) marks the button of tag 0, 1 or 2 selected (another value does nothing);
// nothing clears a mark.
//
// Main thread.

#include <cstdint>
#include <memory>

#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class QVBankTransferToolViewDelegate {
 public:
  virtual ~QVBankTransferToolViewDelegate() = default;
  // Whether the delegate has toolbarAction (a delegate without it gets no taps).
  virtual bool implementsToolbarAction() const { return false; }
  virtual void toolbarAction(ui::Button& button) {}
};

class QVBankTransferToolView : public ui::View {
  FND_CLASS(QVBankTransferToolView)

 public:
  static constexpr double kButtonHeight = 30;
  static constexpr gfx::Color kBackgroundColor = gfx::Color::fromRGB(238, 239, 239);
  static constexpr gfx::Color kSelectedColor = gfx::Color::fromRGB(53, 114, 241);

  static std::shared_ptr<QVBankTransferToolView> initWithFrame(const gfx::Rect& frame);
  explicit QVBankTransferToolView(const gfx::Rect& frame);

  void clickPrice(ui::Button& button);
  void setTitleColor(int64_t tag);

  const std::shared_ptr<ui::Button>& transferToFundBtn() const { return transferToFundBtn_; }
  const std::shared_ptr<ui::Button>& transferToBankBtn() const { return transferToBankBtn_; }
  const std::shared_ptr<ui::Button>& searchBtn() const { return searchBtn_; }
  std::shared_ptr<QVBankTransferToolViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<QVBankTransferToolViewDelegate>& d) { delegate_ = d; }

 private:
  void build();
  std::shared_ptr<ui::Button> transferToFundBtn_, transferToBankBtn_, searchBtn_;
  std::weak_ptr<QVBankTransferToolViewDelegate> delegate_;
};

}  // namespace yrk
