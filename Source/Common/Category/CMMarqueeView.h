#pragma once
// CMMarqueeView: the drawn one-line index strip. It shows one entry of its list at a time, a
// stock (YRKStockListItem: name, price, change, change percent coloured by direction) or a text
// entry (a dictionary with "MarqueeTitle" and the link "MarqueeFuncId", shown by a label). It
// fetches nothing: its owner hands it the entries, the layout and the interval, and redraws it.
//
// currentItem names the entry the next display step shows; after a timer step it is the entry
// after the one on display (0, 1, 2 under the timer read 1, 2, 0).
// Layouts (viewType): 0 single-line columns (name, price, change, percent), 2 the title-bar line
// (name, price, percent in bold 15), any other the two-line layout.
// startMarqueeAndTimer runs the rotation every `interval` seconds (and once at once);
// startMarquee and endMarquee stop it. A text entry wider than the strip in layout 0 slides left
// twice per period. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMMarqueeView : public ui::View {
  FND_CLASS(CMMarqueeView)

 public:
  static constexpr const char* kTitleKey = "MarqueeTitle";
  static constexpr const char* kFuncIdKey = "MarqueeFuncId";

  explicit CMMarqueeView(const gfx::Rect& frame = {});
  ~CMMarqueeView() override;

  void setFrame(const gfx::Rect& frame) override;

  // Entries: stock items as objects, text entries as dictionaries.
  const std::vector<fnd::Value>& marqueeDatas() const { return marqueeDatas_; }
  void setMarqueeDatas(std::vector<fnd::Value> datas) { marqueeDatas_ = std::move(datas); }
  double interval() const { return interval_; }
  void setInterval(double seconds) { interval_ = seconds; }
  int32_t currentItem() const { return currentItem_; }
  void setCurrentItem(int32_t index) { currentItem_ = index; }
  int32_t viewType() const { return viewType_; }
  void setViewType(int32_t type) { viewType_ = type; }

  void startMarqueeAndTimer();
  void startMarquee();
  void endMarquee();
  void resetMarquItem();
  void marqueeAction() { displayStep(false); }
  void marqueeActionTimer() { displayStep(true); }
  // The entry on display; the first call runs a display step when none is set yet.
  const fnd::Value& item();
  const fnd::Value& currentDisplayItem() { return item(); }
  void startAnimationWithFromRect(const gfx::Rect& from, const gfx::Rect& to);
  void redraw() { setNeedsDisplay(); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // The three texts of a stock entry: price, change, percent (the percent signed in layout 2).
  struct Texts {
    std::string price, change, percent;
  };
  static Texts textsFor(const YRKStockListItem& stock, bool signedPercent);
  // Layout 0's columns in the rectangle: name, price, change, percent. A one-character name (one
  // UTF-16 unit, as 沪, 深, 创) moves the price left and widens it by 20 points.
  static std::array<gfx::Rect, 4> singleLineColumns(const std::string& name, const gfx::Rect& rect);
  // Theme colour id of the direction: 402 rising, 408 falling, 15 flat.
  static uint64_t directionColorID(const YRKStockListItem& stock);

  // For tests.
  bool isRotating() const { return timer_ && timer_->isValid(); }
  const std::shared_ptr<ui::Label>& textLabel() const { return label_; }

 private:
  void displayStep(bool advance);

  std::vector<fnd::Value> marqueeDatas_;
  double interval_ = 0;
  int32_t currentItem_ = 0;
  int32_t viewType_ = 0;
  fnd::Value item_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::Label> label_;
  uint64_t animationRun_ = 0;
};

}  // namespace yrk
