#pragma once
// YRKPopoverView: the arrow popover of the chart and stock pages: a rounded panel of equal button
// cells (rows x columns, row-major) with an arrow whose tip sits on `arrowPosition` in
// `relativeView`. Direction 0 puts the panel above the point (arrow on the bottom edge), 1 below
// it. The panel is kept 1 point inside the relative view; the tip then still points at the
// caller's point, held clear of the rounded corners.
//
// Only one popover is on screen in the whole application: show() removes the one shown (its
// delegate is not told) and puts the new one in a fresh transparent touch-catching overlay over
// the relative view, which becomes the current overlay. A touch that begins anywhere but on a
// cell closes the popover (0.1 s); a cell tap tells the delegate first, then closes it. The
// delegate hears popViewWillHidden just before the overlay goes.
//
// YRKEnlargeButton takes touches within its bounds grown by `enlargeInsets`. UnderlineButton
// draws a line under its title in the title's colour.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTouchCatchView.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class YRKPopoverView;

class YRKPopoverViewProtocol {
 public:
  virtual ~YRKPopoverViewProtocol() = default;
  virtual void popViewCell(ui::Button& cell, int index) {}
  virtual void popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) {}
  virtual void popViewWillHidden(YRKPopoverView& popover) {}
};

// Cell classes, chosen by `cellStyle` 0, 1 (icon left of the title) and 2 (icon above it).
class YRKPopoverCellDefault : public ui::Button {
  FND_CLASS(YRKPopoverCellDefault)

 public:
  using ui::Button::Button;
};

class YRKPopoverCellStyle1 : public ui::Button {
  FND_CLASS(YRKPopoverCellStyle1)

 public:
  using ui::Button::Button;
  void layoutSubviews() override;
};

class YRKPopoverCellStyle2 : public ui::Button {
  FND_CLASS(YRKPopoverCellStyle2)

 public:
  using ui::Button::Button;
  void layoutSubviews() override;
};

class YRKPopoverView : public ui::View, public CMTouchCatchViewDelegate {
  FND_CLASS(YRKPopoverView)

 public:
  YRKPopoverView(gfx::Size cellSize, gfx::Size arrowSize, gfx::Point arrowPosition,
                 const std::shared_ptr<ui::View>& relativeView, int64_t rowCount, int64_t columnCount);

  void show();
  void dismiss(bool animated);
  // The frame of cell `index` in the popover; empty beyond the titles.
  gfx::Rect rectForIndex(int index) const;

  static void removeAllPopoverView();
  static bool isExists();
  static std::shared_ptr<YRKPopoverView> currentPopoverView();
  void removePopoverView() { removeAllPopoverView(); }

  // --- Properties
  gfx::Point finalPosition() const { return finalPosition_; }
  gfx::Rect contentRect() const { return contentRect_; }
  bool beingDisappear() const { return beingDisappear_; }
  bool highlightWhenClick = false;
  int direction = 0;
  int cellStyle = 0;
  std::shared_ptr<ui::View> relativeView() const { return relativeView_.lock(); }
  void setRelativeView(const std::shared_ptr<ui::View>& v) { relativeView_ = v; }
  YRKPopoverViewProtocol* delegate = nullptr;  // not owned
  gfx::Color arrowColor = gfx::Color::black();
  gfx::Color panelColor = gfx::Color::black();
  gfx::Color titleColor = gfx::Color::white();
  gfx::Font titleFont = gfx::Font::systemFont(13);
  double radius = 6;
  std::vector<std::string> titles;
  std::vector<gfx::Image> images;
  int64_t rowCount = 0;
  int64_t columnCount = 0;
  double separatorWidth = 1;
  gfx::Color separatorColor = gfx::Color::black();
  gfx::Point arrowPosition;
  gfx::Size arrowSize{15, 10};
  gfx::Size cellSize{30, 20};

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void viewTouchesBegan(CMTouchCatchView& view, const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  // The frame for the current properties; also sets contentRect and finalPosition.
  gfx::Rect computeFrame();
  void makeCells();

  gfx::Point finalPosition_;
  gfx::Rect contentRect_;
  bool beingDisappear_ = false;
  std::weak_ptr<ui::View> relativeView_;
  std::weak_ptr<CMTouchCatchView> overlay_;
};

namespace YRKPopoverView_Theme {
// Highlight on, arrow theme colour 432, panel 423, titles 424, separators 433.
void setTheme(YRKPopoverView& popover);
}  // namespace YRKPopoverView_Theme

class YRKEnlargeButton : public ui::Button {
  FND_CLASS(YRKEnlargeButton)

 public:
  using ui::Button::Button;
  gfx::EdgeInsets enlargeInsets;
  bool pointInside(gfx::Point point, const ui::Event* event = nullptr) const override;
};

class UnderlineButton : public ui::Button {
  FND_CLASS(UnderlineButton)

 public:
  using ui::Button::Button;
  // Where the line runs (its two ends), in the button's coordinates.
  std::pair<gfx::Point, gfx::Point> underline() const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

}  // namespace yrk
