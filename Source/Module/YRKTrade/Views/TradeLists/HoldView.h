#pragma once
// HoldView: the paged capital panel the margin and affiliated-broker holdings pages put at their
// top (x 10, y 35, screen width − 20 wide, 160 high): one page per currency account ("人民币账户",
// "美元账户", "港币账户"; only the renminbi page on the broker HTTP gateway, YunLoginType 2), each
// with assets, market value, profit or loss, available and withdrawable money and a "银证转账"
// button that asks the delegate for the bank-transfer menu. The pages scroll sideways one at a
// time; a CustomPageControl under them (three pages only) follows the scrolling and turns them.
//
// setHoldInfo takes currency code ("0", "1", "2") -> that currency's capital record and fills the
// pages by channel: trade protocol "1087", "1065", "1064", "1078", "1079"; open platform
// "asset_balance", "market_value", (profit: page 0 untouched, pages 1 and 2 emptied),
// "enable_balance", "fetch_balance"; gateway (page "0" only) "ASSERT_VAL", "MKT_VAL",
// "OUTSTANDING", "AVAILABLE", "DRAW_AMT". Missing values show as empty.
//
// CustomPageControl: the page control whose dots are its own subviews, coloured by updateDots
// (the current one RGB 53/114/241, the others 170/170/170 at alpha 0.6).
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/PageControl.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class CustomPageControl : public ui::PageControl {
  FND_CLASS(CustomPageControl)

 public:
  static constexpr gfx::Color kCurrentColor = gfx::Color::fromRGB(53, 114, 241);
  static constexpr gfx::Color kOtherColor = gfx::Color::fromRGB(170, 170, 170);

  static std::shared_ptr<CustomPageControl> create(const gfx::Rect& frame, int64_t pages);
  explicit CustomPageControl(const gfx::Rect& frame);

  // The page, then the dots' colours.
  void setCurrentPage(int64_t page);
  void updateDots();
  const std::vector<ui::ViewPtr>& dots() const { return dots_; }

 private:
  std::vector<ui::ViewPtr> dots_;
};

class HoldViewDelegate {
 public:
  virtual ~HoldViewDelegate() = default;
  virtual void BankTransferAction() {}
};

class HoldView : public ui::View, public ui::ScrollViewDelegate {
  FND_CLASS(HoldView)

 public:
  static constexpr gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);

  // The labels of one currency page.
  struct PageLabels {
    std::shared_ptr<ui::Label> assets, value, profit, available, advisable;
  };

  static std::shared_ptr<HoldView> initWithFrame(const gfx::Rect& frame);
  explicit HoldView(const gfx::Rect& frame);

  void setHoldInfo(const fnd::Value& byCurrency);
  void setHoldProfitInfo(const std::string& text);
  void clickAction();
  void pageTurn();
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  size_t pageCount() const { return pages_.size(); }
  const PageLabels& pageLabels(size_t page) const { return pages_.at(page); }
  const std::shared_ptr<ui::ScrollView>& InfoScrView() const { return infoScrView_; }
  const std::shared_ptr<CustomPageControl>& pageCtrl() const { return pageCtrl_; }
  std::shared_ptr<HoldViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<HoldViewDelegate>& d) { delegate_ = d; }

 private:
  void build();

  std::vector<PageLabels> pages_;
  std::shared_ptr<ui::ScrollView> infoScrView_;
  std::shared_ptr<CustomPageControl> pageCtrl_;
  std::weak_ptr<HoldViewDelegate> delegate_;
};

}  // namespace yrk
