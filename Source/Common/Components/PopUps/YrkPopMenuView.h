#pragma once
// The menus: YrkRectMenuView, YrkPopMenuView and SmartPopMenuView.
//
// YrkRectMenuView: a rounded rectangle holding a grid of buttons (a bold 13-point title, with an
// icon of `btnSize` above it when the icon list has one for that index), row-major, separated by
// 0.5-wide inset lines chosen by `lineStytle` (0 none; 1 rows whole, columns one segment per
// cell; 2 rows one segment per cell, columns whole; 3 and others both whole; 4 both per cell).
// Its buttons are tagged by index and send "menuAcction" to the view given at creation.
// The buttons are rebuilt from the properties when the menu lays out after a setter or a size
// change.
//
// YrkPopMenuView: a rect menu (`rectView`) with an arrow of `arrowSize` (base, depth) on side
// `direction` (0 top, 1 right, 2 bottom, 3 left) whose tip sits `pointDis` along that side. The
// frame given at creation is the menu body; the view grows by the arrow depth on the arrow's
// side. A chosen item is handled on the next turn of the main loop: the application window's
// first direct subview tagged 999 is removed, the delegate gets menuItemClick(menu, index, title),
// then the window's first direct subview tagged 9199 (the overlay callers put the menu in) is
// removed, which closes the menu.
//
// SmartPopMenuView: a grid of `buttonSize` buttons, `maxColNumber` to a row, built with the
// linear layout each time it enters a superview; a tap calls `popMenuViewClick` with the index.
// With `align` 0 an incomplete last row starts under the first column once the layout settled.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"
#include "UIView+LinearLayout.h"

namespace yrk {

class YrkPopMenuView;

// The view that receives a rect menu's button actions.
class YrkMenuActionReceiver {
 public:
  virtual ~YrkMenuActionReceiver() = default;
  virtual void menuAcction(ui::Button& sender) = 0;
};

class YrkPopMenuDelegate {
 public:
  virtual ~YrkPopMenuDelegate() = default;
  virtual void menuItemClick(YrkPopMenuView& menu, int64_t index, const std::string& title) {}
};

class YrkRectMenuView : public ui::View {
  FND_CLASS(YrkRectMenuView)

 public:
  // `sview` receives the buttons' actions; not owned (the owning pop menu outlives its body).
  YrkRectMenuView(const gfx::Rect& frame, YrkMenuActionReceiver* sview);

  const std::vector<std::string>& menuItemsArray() const { return menuItemsArray_; }
  void setMenuItemsArray(std::vector<std::string> titles);
  // A null image (or a missing entry) means no icon for that button.
  const std::vector<gfx::Image>& menuItemsIcnArray() const { return menuItemsIcnArray_; }
  void setMenuItemsIcnArray(std::vector<gfx::Image> icons);
  gfx::Color fillColor() const { return fillColor_; }
  void setFillColor(gfx::Color c);
  gfx::Color boundColor() const { return boundColor_; }
  void setBoundColor(gfx::Color c);
  gfx::Color lineColor() const { return lineColor_; }
  void setLineColor(gfx::Color c);
  int64_t rowNum() const { return rowNum_; }
  void setRowNum(int64_t n);
  int64_t colNum() const { return colNum_; }
  void setColNum(int64_t n);
  gfx::Size btnSize() const { return btnSize_; }
  void setBtnSize(gfx::Size s);
  float radious() const { return radious_; }
  void setRadious(float r);
  float spaceDis() const { return spaceDis_; }
  void setSpaceDis(float d);
  int lineStytle() const { return lineStytle_; }
  void setLineStytle(int style);
  gfx::Color btnTitleColor() const { return btnTitleColor_; }
  void setBtnTitleColor(gfx::Color c);

  // The separator segments as drawn, each a (start, end) pair in the view's coordinates.
  std::vector<std::pair<gfx::Point, gfx::Point>> separatorSegments() const;

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void changed();
  void rebuildButtons();

  std::vector<std::string> menuItemsArray_;
  std::vector<gfx::Image> menuItemsIcnArray_;
  gfx::Color fillColor_ = gfx::Color::clear();
  gfx::Color boundColor_ = gfx::Color::clear();
  gfx::Color lineColor_ = gfx::Color::clear();
  int64_t rowNum_ = 1;
  int64_t colNum_ = 1;
  gfx::Size btnSize_{30, 30};
  float radious_ = 5;
  float spaceDis_ = 4;
  int lineStytle_ = 0;
  YrkMenuActionReceiver* sview_;
  gfx::Color btnTitleColor_ = gfx::Color::white();
  bool buttonsDirty_ = true;
  gfx::Size builtSize_;
};

class YrkPopMenuView : public ui::View, public YrkMenuActionReceiver {
  FND_CLASS(YrkPopMenuView)

 public:
  // `frame` is the menu body's rectangle; `disSize` the tip's offset along the arrow's side.
  YrkPopMenuView(const gfx::Rect& frame, gfx::Size disSize, int direction, gfx::Size arrowSize, gfx::Color arrowColor);

  // Re-targets the menu: body and arrow as at creation, the tip pointing at `buttonRect`'s centre.
  YrkPopMenuView& restMenuView(const gfx::Rect& body, const gfx::Rect& buttonRect, int direction, gfx::Size arrowSize);
  void showMenuView(bool animated);
  void removeMenuView(bool animated);

  gfx::Size pointDis() const { return pointDis_; }
  void setPointDis(gfx::Size s) { pointDis_ = s; setNeedsDisplay(); }
  const std::shared_ptr<YrkRectMenuView>& rectView() const { return rectView_; }
  int direction() const { return direction_; }
  gfx::Size arrowSize() const { return arrowSize_; }
  gfx::Color arrowColor() const { return arrowColor_; }
  void setArrowColor(gfx::Color c);
  const gfx::Rect& rectViewFrame() const { return rectViewFrame_; }
  const gfx::Image& backImagName() const { return backImagName_; }
  void setBackImagName(const gfx::Image& image);
  float radious() const { return radious_; }
  void setRadious(float r);
  YrkPopMenuDelegate* delegate() const { return delegate_; }
  void setDelegate(YrkPopMenuDelegate* d) { delegate_ = d; }  // not owned

  // The arrow's three corners: the tip first, then the two ends of its base.
  std::vector<gfx::Point> arrowPoints() const;

  void menuAcction(ui::Button& sender) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void place(const gfx::Rect& body, int direction, gfx::Size arrowSize);

  gfx::Size pointDis_;
  std::shared_ptr<YrkRectMenuView> rectView_;
  std::shared_ptr<ui::View> backImageView_;
  int direction_ = 0;
  gfx::Size arrowSize_;
  gfx::Color arrowColor_;
  gfx::Rect rectViewFrame_;
  gfx::Image backImagName_;
  float radious_ = 5;
  YrkPopMenuDelegate* delegate_ = nullptr;
};

class SmartPopMenuView : public ui::View, public LinearLayoutSettleHook {
  FND_CLASS(SmartPopMenuView)

 public:
  static constexpr int64_t kButtonTagBase = 246879;
  static constexpr int64_t kRowTagBase = 135790;

  SmartPopMenuView(const gfx::Rect& frame, gfx::Size buttonSize, uint64_t maxCol);

  std::function<void(int64_t index)> popMenuViewClick;
  std::function<void(int64_t index, ui::Button& button)> popMenuViewRenderButton;
  std::vector<std::string> buttonTitles;
  double horizontalPadding = 0;
  double verticalPadding = 0;
  int64_t align = 0;

  uint64_t maxColNumber() const { return maxColNumber_; }
  uint64_t maxRowNumber() const { return maxRowNumber_; }
  double orgX() const { return orgX_; }
  gfx::Size buttonSize() const { return buttonSize_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  std::shared_ptr<ui::Button> buttonAtIndex(int64_t index) const;

  void didMoveToSuperview() override;
  void linearLayoutAllKvoEnd() override;

 private:
  void build();

  uint64_t maxColNumber_;
  uint64_t maxRowNumber_ = 0;
  double orgX_ = 0;
  gfx::Size buttonSize_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::vector<ui::ViewPtr> built_;  // what build() added, removed before the next build
};

}  // namespace yrk
