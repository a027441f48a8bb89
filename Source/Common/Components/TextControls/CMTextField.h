#pragma once
// Text fields of the search and fund pages.
//
// CMTextField: draws its placeholder in its own colour (white unless set) and font (system 15
// unless set) inside placeHolderRect, the bounds less placeholderInset. The clear button's place
// is always the rightmost 50 points at full height; while the dark theme is current, a layout
// pass lays the field's own clear-button picture ("homeAD_cancle", NewsModule) over it, made on
// first need and kept when the theme changes back. A field made by CMTextField::init observes
// text changes and shows that picture only while its text is not empty; fields made otherwise
// never observe, so the picture stays hidden. A tap on the picture clears the text, as the
// platform's clear button does (with its text-change notification).
//
// The placeholder is the field's own: set it with CMTextField::setPlaceholder (the platform
// field's own placeholder drawing stays unused).
//
// InsetsTextField: keeps its text 10 points from its left and right edges, shown and edited.
//
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"

namespace yrk {

class CMTextField : public ui::TextField {
  FND_CLASS(CMTextField)

 public:
  explicit CMTextField(const gfx::Rect& frame = {});
  ~CMTextField() override;
  // The initialiser that also observes text changes for the field's whole life.
  static std::shared_ptr<CMTextField> init();

  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder);
  std::optional<gfx::Color> placeholderTextColor() const { return placeholderTextColor_; }
  void setPlaceholderTextColor(std::optional<gfx::Color> color);
  std::optional<gfx::Font> placeholderTextFont() const { return placeholderTextFont_; }
  void setPlaceholderTextFont(std::optional<gfx::Font> font);
  gfx::EdgeInsets placeholderInset() const { return placeholderInset_; }
  void setPlaceholderInset(gfx::EdgeInsets inset);
  const std::shared_ptr<ui::Button>& selfClearBtn() const { return selfClearBtn_; }
  void setSelfClearBtn(std::shared_ptr<ui::Button> button) { selfClearBtn_ = std::move(button); }

  gfx::Rect placeHolderRect() const;
  void drawPlaceholderInRect(gfx::Context& ctx, const gfx::Rect& rect);
  // The clear button's place: the rightmost 50 points at full height (the platform's button sits
  // there; the own picture is laid over it by the layout pass).
  gfx::Rect clearButtonRectForBounds(const gfx::Rect& bounds) const override;
  void handleUITextFieldTextDidChangeNotification();

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void placeSelfClearBtn(const gfx::Rect& place);

  std::string placeholder_;
  std::optional<gfx::Color> placeholderTextColor_;
  std::optional<gfx::Font> placeholderTextFont_;
  std::shared_ptr<ui::Button> selfClearBtn_;
  gfx::EdgeInsets placeholderInset_;
  bool observing_ = false;
};

class InsetsTextField : public ui::TextField {
  FND_CLASS(InsetsTextField)

 public:
  static constexpr double kInset = 10;
  explicit InsetsTextField(const gfx::Rect& frame = {});

  static gfx::Rect textRectForBounds(const gfx::Rect& bounds);
  static gfx::Rect editingRectForBounds(const gfx::Rect& bounds) { return textRectForBounds(bounds); }
};

}  // namespace yrk
