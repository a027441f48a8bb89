#pragma once
// Rows of buttons at the top of trade pages that jump between sibling pages.
//
// segmentedView: the quick-jump bar of the affiliated broker's five trade pages ("买入", "卖出",
// "撤单", "持仓", "查询", a fifth of the width each) and, made with 99 buttons, of the structured
// fund pages (four quarters: "买入", "卖出", "撤单", "查询"); any other count gives the four
// buttons "买入", "卖出", "撤单", "持仓", each width ÷ count wide.
//
// WTCommonSegmentdView: the quick-jump bar of the margin pages; its buttons follow the margin
// quick type (1 five buttons buy/sell/cancel/positions/query, 2 financing buy, 3 short sale, 4
// money repayment, 5 stock repayment with four, 6 collateral transfer with three, any other none).
//
// Both bars: buttons 30 high from the top, system font 15, black titles and 53/114/241 when
// highlighted or selected, tag = index, exclusive touch, background 238/239/239; button i of n
// at x = i × (width ÷ n) (single precision). A tap tells the delegate `toolbarAction` with the
// button; setTitleColor(i) marks button i (selectedIndex = i, the button selected when it exists).
//
// WTCustomSegmentedView: self-sizing text segments with dividers that report touch-down and
// touch-up per segment (the delegate's operations are optional: an empty slot is not called).
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class segmentedViewDelegate {
 public:
  virtual ~segmentedViewDelegate() = default;
  virtual void toolbarAction(ui::Button& button) {}
};

class WTCommonSegmentdViewDelegate {
 public:
  virtual ~WTCommonSegmentdViewDelegate() = default;
  virtual void toolbarAction(ui::Button& button) {}
};

namespace WTSegmentViews {
inline constexpr gfx::Color kBarColor = gfx::Color::fromRGB(238, 239, 239);
inline constexpr gfx::Color kMarkedColor = gfx::Color::fromRGB(53, 114, 241);
// The button titles of a margin quick type (empty for a type without buttons).
std::vector<std::string> marginTitles(int32_t quickType);
// The button titles of a quick-jump bar made with `count` buttons.
std::vector<std::string> quickJumpTitles(int32_t count);
}  // namespace WTSegmentViews

// The buttons shared by both bars, kept by tag.
class WTSegmentButtonBar : public ui::View {
  FND_CLASS(WTSegmentButtonBar)

 public:
  explicit WTSegmentButtonBar(const gfx::Rect& frame);
  int32_t selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int32_t i) { selectedIndex_ = i; }
  void setTitleColor(int32_t index);
  // The button of that tag, null when the bar has none.
  std::shared_ptr<ui::Button> buttonWithTag(int64_t tag) const;
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  virtual void clickPrice(ui::Button& button) = 0;

 protected:
  void makeButtons(const std::vector<std::string>& titles, double share);

 private:
  int32_t selectedIndex_ = 0;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
};

class segmentedView : public WTSegmentButtonBar {
  FND_CLASS(segmentedView)

 public:
  segmentedView(const gfx::Rect& frame, int32_t buttonNumber);
  static std::shared_ptr<segmentedView> initWithFrame(const gfx::Rect& frame, int32_t buttonNumber) {
    return std::make_shared<segmentedView>(frame, buttonNumber);
  }
  void clickPrice(ui::Button& button) override;
  std::shared_ptr<ui::Button> buyBtn() const { return buttonWithTag(0); }
  std::shared_ptr<ui::Button> sellBtn() const { return buttonWithTag(1); }
  std::shared_ptr<ui::Button> WithdrawalsBtn() const { return buttonWithTag(2); }
  std::shared_ptr<ui::Button> holdBtn() const { return buttonWithTag(3); }
  // Only with five buttons.
  std::shared_ptr<ui::Button> searchBtn() const { return buttons().size() == 5 ? buttonWithTag(4) : nullptr; }

  std::shared_ptr<segmentedViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<segmentedViewDelegate>& d) { delegate_ = d; }

 private:
  std::weak_ptr<segmentedViewDelegate> delegate_;
};

class WTCommonSegmentdView : public WTSegmentButtonBar {
  FND_CLASS(WTCommonSegmentdView)

 public:
  WTCommonSegmentdView(const gfx::Rect& frame, int32_t quickType);
  static std::shared_ptr<WTCommonSegmentdView> initWithFrame(const gfx::Rect& frame, int32_t quickType) {
    return std::make_shared<WTCommonSegmentdView>(frame, quickType);
  }
  void loadUIDataWithFrame(const gfx::Rect& frame);
  void clickPrice(ui::Button& button) override;
  std::shared_ptr<ui::Button> SegmentBtn(int64_t tag) const { return buttonWithTag(tag); }

  std::shared_ptr<WTCommonSegmentdViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTCommonSegmentdViewDelegate>& d) { delegate_ = d; }

 private:
  int32_t quickType_ = 0;
  std::weak_ptr<WTCommonSegmentdViewDelegate> delegate_;
};

class WTCustomSegmentedView : public ui::View {
  FND_CLASS(WTCustomSegmentedView)

 public:
  // 0 the first segment, 1 a middle one, 2 the last.
  enum Position { kFirst = 0, kMiddle = 1, kLast = 2 };
  static constexpr gfx::Color kDividerColor = gfx::Color::fromRGB(123, 133, 154);

  WTCustomSegmentedView(const std::vector<std::string>& titles, gfx::Size segmentSize, double dividerWidth,
                        gfx::Size dividerSize, int64_t tag);
  static std::shared_ptr<WTCustomSegmentedView> initWithSegmentTitles(const std::vector<std::string>& titles,
                                                                      gfx::Size segmentSize, double dividerWidth,
                                                                      gfx::Size dividerSize, int64_t tag);

  Position buttonAtIndex(size_t index) const;
  std::shared_ptr<ui::Button> buttonAtIndexButtonText(size_t index, const std::string& text, gfx::Size segmentSize,
                                                      double dividerWidth);
  void dimAllButtonsExcept(ui::Button& button);
  void touchDownAction(ui::Button& button);
  void touchUpInsideAction(ui::Button& button);
  void otherTouchsAction(ui::Button& button);
  void exchangeButtonState(size_t index);

  size_t segmentCount() const { return segmentCount_; }
  double buttonWidth() const { return buttonWidth_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttonArray() const { return buttonArray_; }
  size_t currentSelectedIndex() const { return currentSelectedIndex_; }
  void setCurrentSelectedIndex(size_t i) { currentSelectedIndex_ = i; }
  const std::vector<std::shared_ptr<ui::Layer>>& dividers() const { return dividers_; }

  // Empty slots are not called.
  std::function<void(size_t)> touchDownAtSegmentIndex;
  std::function<void(size_t)> touchUpInsideSegmentIndex;

 private:
  // The segment's index, or segmentCount when the button is none of them.
  size_t indexOf(const ui::Button& button) const;
  void build(const std::vector<std::string>& titles, gfx::Size segmentSize, double dividerWidth, gfx::Size dividerSize);

  size_t segmentCount_ = 0;
  double buttonWidth_ = 0;
  std::vector<std::shared_ptr<ui::Button>> buttonArray_;
  std::vector<std::shared_ptr<ui::Layer>> dividers_;
  size_t currentSelectedIndex_ = 0;
};

}  // namespace yrk
