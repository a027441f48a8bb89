#pragma once
// CMTabBarButton: the icon-over-title button of the bottom tool bars (stock pages, news detail,
// fund trade bars). It draws a background colour, an optional 2-point line across its top (shown
// only while pressed), an icon in the upper two thirds of its parent's height and a title below,
// switches to its pressed look while a finger is on it and back 0.1 s after, and runs callbacks
// registered per touch event.
//
// Inner views are built at the first layout pass from the properties set by then (H = the
// parent's height, w = the button's width): top line (0, 0, w, 2); icon area
// (0, 2, w, 2H/3 - 2); title area (0, 2H/3 + yPadding, w, H/3 + 2). Later changes of the title,
// font, insets or yPadding do not show; setBackColor, setTextColor and setIconImage show at once.
// The icon and title sit in two inner buttons that take no touches.
//
// Touches (each phase first handled by the control itself): began runs the touch-down callback
// and shows the pressed look; moved shows the pressed look inside the bounds, the normal look
// 0.1 s later outside; ended and cancelled run the touch-up-inside callback wherever the finger
// lifted and return to the normal look 0.1 s later.
//
// addActionBlock accepts touch-down (1) and touch-up-inside (64) only, one callback each (a new
// one replaces the old); any other value, combinations included, throws
// CMTabBarButtonEventException (name "添加controlEvents错误").
//
// A button added with an empty frame to a parent takes (0, 0, H, H).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"

namespace yrk {

class CMTabBarButtonEventException : public std::invalid_argument {
 public:
  CMTabBarButtonEventException();
  static constexpr const char* kName = "添加controlEvents错误";
  static constexpr const char* kReason = "只能添加UIControlEventTouchUpInside和UIControlEventTouchDown方法";
  const char* name() const noexcept { return kName; }
  const char* reason() const noexcept { return kReason; }
};

class CMTabBarButton : public ui::Control {
  FND_CLASS(CMTabBarButton)

 public:
  using ActionBlock = std::function<void(CMTabBarButton& button, ui::ControlEvents event)>;

  CMTabBarButton();
  // initWithIconImage:iconSelectedImage:backColor:backSelectedColor:textContent:textFont:
  // textColor:textSelectedColor:topSplitViewColor: (empty frame).
  static std::shared_ptr<CMTabBarButton> initWithIconImage(
      const gfx::Image& iconImage, const gfx::Image& iconSelectedImage, std::optional<gfx::Color> backColor,
      std::optional<gfx::Color> backSelectedColor, const std::string& textContent, std::optional<gfx::Font> textFont,
      std::optional<gfx::Color> textColor, std::optional<gfx::Color> textSelectedColor,
      std::optional<gfx::Color> topSplitViewColor);
  // Themed: background colour 507, title colour 508, icon filled with colour 514, in both
  // looks, applied again on every theme change; system font 11, yPadding -3.
  static std::shared_ptr<CMTabBarButton> commonBarButton(const std::string& title, const gfx::Image& image);
  // News detail: clear background, pressed RGB (234, 234, 241), title RGB (102, 102, 102) in
  // both looks, system font 12, yPadding -3; not themed.
  static std::shared_ptr<CMTabBarButton> newsDetailBarButton(const std::string& title, const gfx::Image& image);

  static constexpr uint64_t kBackColorID = 507;
  static constexpr uint64_t kTextColorID = 508;
  static constexpr uint64_t kIconColorID = 514;

  const gfx::Image& iconImage() const { return iconImage_; }
  void setIconImage(const gfx::Image& image);
  const gfx::Image& iconSelectedImage() const { return iconSelectedImage_; }
  void setIconSelectedImage(const gfx::Image& image) { iconSelectedImage_ = image; }
  std::optional<gfx::Color> backColor() const { return backColor_; }
  void setBackColor(std::optional<gfx::Color> color);
  std::optional<gfx::Color> backSelectedColor() const { return backSelectedColor_; }
  void setBackSelectedColor(std::optional<gfx::Color> color) { backSelectedColor_ = color; }
  const std::string& textContent() const { return textContent_; }
  void setTextContent(std::string text) { textContent_ = std::move(text); }
  std::optional<gfx::Font> textFont() const { return textFont_; }
  void setTextFont(std::optional<gfx::Font> font) { textFont_ = std::move(font); }
  std::optional<gfx::Color> textColor() const { return textColor_; }
  void setTextColor(std::optional<gfx::Color> color);
  std::optional<gfx::Color> textSelectedColor() const { return textSelectedColor_; }
  void setTextSelectedColor(std::optional<gfx::Color> color) { textSelectedColor_ = color; }
  std::optional<gfx::Color> topSplitViewColor() const { return topSplitViewColor_; }
  void setTopSplitViewColor(std::optional<gfx::Color> color) { topSplitViewColor_ = color; }
  gfx::EdgeInsets iconEdgeInsets() const { return iconEdgeInsets_; }
  void setIconEdgeInsets(gfx::EdgeInsets insets) { iconEdgeInsets_ = insets; }
  gfx::EdgeInsets textEdgeInsets() const { return textEdgeInsets_; }
  void setTextEdgeInsets(gfx::EdgeInsets insets) { textEdgeInsets_ = insets; }
  double yPadding() const { return yPadding_; }
  void setYPadding(double padding) { yPadding_ = padding; }

  // Bit set of the event kinds that have a callback.
  uint64_t registeredControlEvents() const { return allControlEvents_; }
  void addActionBlock(ActionBlock block, ui::ControlEvents events);

  void onSelected();
  void onDisSelected();
  bool isShowingSelectedLook() const { return selectedLook_; }

  // Inner views (null before the first layout pass).
  const std::shared_ptr<ui::Button>& iconButton() const { return iconButton_; }
  const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }
  const std::shared_ptr<ui::View>& topSplitView() const { return topSplitView_; }

  void layoutSubviews() override;
  void didMoveToSuperview() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  void buildInnerViews();
  void showIcon(const gfx::Image& image);
  void runBlock(ui::ControlEvents event);
  void disSelectLater();

  gfx::Image iconImage_, iconSelectedImage_;
  std::optional<gfx::Color> backColor_, backSelectedColor_;
  std::string textContent_;
  std::optional<gfx::Font> textFont_;
  std::optional<gfx::Color> textColor_, textSelectedColor_, topSplitViewColor_;
  gfx::EdgeInsets iconEdgeInsets_, textEdgeInsets_;
  double yPadding_ = 0;
  std::map<uint64_t, ActionBlock> actionBlocks_;
  uint64_t allControlEvents_ = 0;
  bool built_ = false;
  bool selectedLook_ = false;
  std::shared_ptr<ui::Button> iconButton_, titleButton_;
  std::shared_ptr<ui::View> topSplitView_;
};

}  // namespace yrk
