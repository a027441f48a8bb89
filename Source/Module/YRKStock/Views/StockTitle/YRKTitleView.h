#pragma once
// YRKTitleView: the title of one stock page in the navigation bar. The first line is the
// security's name ("Helvetica-Bold" 18, white); the second, the code line, is the code without
// its market prefix (system 14, white) with an optional flag to its right, the two centred as a
// group. When the page's content is scrolled past its price block the code line gives way, with a
// 0.3-second slide, to a price line: price, change and change percentage ("Helvetica-Bold" 13)
// in theme colour 1 above the previous close, 6 below, 415 when equal or without a price.
//
// Flags (showFlagType): 1 "R", 2 "Q" (10 x 10, orange style: background 212,135,0, border
// 255,162,0 0.8 wide, dark text 17,20,26), 3 "基础", 4 "创新" (22 x 12, red style: background
// 247,46,46, white text); any other value hides the flag. Repeating the shown type does nothing.
//
// updateTheme colours the price line again from the current theme.
//
// Layout (resizeWithFrame, W x H): line height f = (H - 2) / 2; name (0, 2, W, f); the code line
// at y f + 2 (y 2 while the price line is on) holds the code, measured in its font (the whole
// line less the flag when there is no code), the gap (3 with a visible flag) and the flag; the
// price line lies at y f + 2 while on, below the view (y H) while off.
//
// showPriceInfo / hidePriceInfo swap the lines; while a swap runs, or when the asked line is
// already shown, a call does nothing, so the page may call them on every scroll event.
//
// The stock page passes "--" as the name while none is known, and no code for codes shorter than
// three characters. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YRKTitleView : public ui::View {
  FND_CLASS(YRKTitleView)

 public:
  static constexpr double kSwapDuration = 0.3;

  explicit YRKTitleView(const gfx::Rect& frame = {0, 0, 160, 44});

  void layoutSubviews() override;
  void resizeWithFrame(const gfx::Rect& frame);
  // Also on the name label.
  void setBackgroundColor(gfx::Color color) override;

  // A missing text leaves the label empty.
  void setTitleText(const std::optional<std::string>& name, const std::optional<std::string>& code);
  void showFlagType(int32_t type);
  // `precision` is the number of price decimals.
  void setPrice(double price, double lastClose, double precision);
  // Colours the price line again from the current theme (after a theme switch).
  void updateTheme();
  // The flag is ignored: the swap always slides.
  void showPriceInfo(bool animated = true);
  void hidePriceInfo(bool animated = true);

  // What the page and the tests read.
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& codeLabel() const { return codeLabel_; }
  const std::shared_ptr<ui::Label>& priceInfoLabel() const { return priceInfoLabel_; }
  const std::shared_ptr<ui::Label>& flagLabel() const { return flagLabel_; }
  const std::shared_ptr<ui::View>& codeLine() const { return view_; }
  bool isShowingPriceInfo() const { return showPriceInfo_; }
  bool isAnimating() const { return isAnimating_; }
  int32_t specialType() const { return specialType_; }
  // Layout requests made by showFlagType and setTitleText (for tests: a repeated flag asks none).
  int64_t layoutRequests() const { return layoutRequests_; }

 private:
  void requestLayout();

  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> codeLabel_;
  std::shared_ptr<ui::Label> priceInfoLabel_;
  std::shared_ptr<ui::Label> flagLabel_;
  std::shared_ptr<ui::View> view_;
  bool codeMissing_ = true;  // no code given (as opposed to an empty one)
  bool showPriceInfo_ = false;
  bool isAnimating_ = false;
  int32_t specialType_ = 0;
  int64_t layoutRequests_ = 0;
  double price_ = 0, lastClose_ = 0;  // of the price line shown
};

}  // namespace yrk
