#pragma once
// ui::Button: a control with a title, a title colour, an image and a background image per
// control state (the custom button type).
//
// State fallbacks, as on the platform: a value not set for the current state (Highlighted,
// Selected, Disabled, or a combination) falls back to the value for Normal. The title colour
// for Normal is white unless set. Touches come through ui::Control: a tap sends TouchUpInside
// to the targets.
//
// Layout: the image and the title sit side by side (image first), centred in the bounds less
// contentEdgeInsets; imageEdgeInsets and titleEdgeInsets move each part (their rectangle is
// inset, and the part centred in what is left). The background image fills the bounds.

#include <map>
#include <optional>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Graphics/Image.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace ui {

enum class ButtonType : int64_t { Custom = 0, System = 1 };

class Button : public Control {
  FND_CLASS(Button)

 public:
  explicit Button(const gfx::Rect& frame = {});
  static std::shared_ptr<Button> buttonWithType(ButtonType type);
  ButtonType buttonType() const { return type_; }

  void setTitle(std::optional<std::string> title, ControlState state = ControlState::Normal);
  void setTitleColor(std::optional<gfx::Color> color, ControlState state = ControlState::Normal);
  void setImage(const gfx::Image& image, ControlState state = ControlState::Normal);
  void setBackgroundImage(const gfx::Image& image, ControlState state = ControlState::Normal);
  // The values set for exactly this state (no fallback).
  std::optional<std::string> titleForState(ControlState state) const;
  std::optional<gfx::Color> titleColorForState(ControlState state) const;
  gfx::Image imageForState(ControlState state) const;
  gfx::Image backgroundImageForState(ControlState state) const;

  // The values shown in the current state (with the fallbacks).
  std::string currentTitle() const;
  gfx::Color currentTitleColor() const;
  gfx::Image currentImage() const;
  gfx::Image currentBackgroundImage() const;

  gfx::EdgeInsets contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(gfx::EdgeInsets insets) { contentInsets_ = insets; setNeedsLayout(); }
  gfx::EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(gfx::EdgeInsets insets) { titleInsets_ = insets; setNeedsLayout(); }
  gfx::EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(gfx::EdgeInsets insets) { imageInsets_ = insets; setNeedsLayout(); }

  // The parts, laid out by the button (set fonts, alignment and the like on them).
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

  // Where the title and the image go in the current bounds.
  gfx::Rect titleRect() const;
  gfx::Rect imageRect() const;

  void stateDidChange() override;
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;
  std::string description() const override;

 private:
  template <class T>
  static std::optional<T> lookup(const std::map<uint64_t, T>& map, ControlState state);
  void refresh();
  gfx::Size titleSize() const;
  void placeParts(gfx::Rect& image, gfx::Rect& title) const;

  ButtonType type_ = ButtonType::Custom;
  std::map<uint64_t, std::string> titles_;
  std::map<uint64_t, gfx::Color> titleColors_;
  std::map<uint64_t, gfx::Image> images_;
  std::map<uint64_t, gfx::Image> backgrounds_;
  gfx::EdgeInsets contentInsets_, titleInsets_, imageInsets_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
};

// Registers the controls of this layer (Label, Button, ImageView, Switch, SegmentedControl,
// TextField) with a class registry.
void registerUIKitControlClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace ui
