#pragma once
// ui::TextLayer: a layer that draws a text at its top left, as the platform's text layers: a
// plain string in one font, size and colour (default white, 36 points, the system font), or an
// attributed string with its own attributes. Not wrapped by default (one line, cut at the right
// edge or shortened by the truncation mode); wrapped text breaks at words. Animatable:
// fontSize, foregroundColor.

#include <optional>
#include <string>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Layer.h"

namespace ui {

class TextLayer : public Layer {
  FND_CLASS(TextLayer)

 public:
  enum class AlignmentMode { Natural, Left, Right, Center, Justified };
  enum class TruncationMode { None, Start, End, Middle };

  TextLayer() = default;

  const std::string& string() const { return text_; }
  // A plain text (drops an attributed one).
  void setString(std::string text);
  const std::optional<gfx::AttributedString>& attributedString() const { return attributed_; }
  void setAttributedString(gfx::AttributedString text);
  // The face; its size is replaced by fontSize().
  const gfx::Font& font() const { return font_; }
  void setFont(gfx::Font font);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  gfx::Color foregroundColor() const { return color_; }
  void setForegroundColor(gfx::Color c);
  bool isWrapped() const { return wrapped_; }
  void setWrapped(bool on);
  AlignmentMode alignmentMode() const { return alignment_; }
  void setAlignmentMode(AlignmentMode m);
  TruncationMode truncationMode() const { return truncation_; }
  void setTruncationMode(TruncationMode m);

  // The size the text takes (one line unless wrapped, wrapped at the bounds' width).
  gfx::Size preferredFrameSize() const override;

  LayerValue animatableValue(std::string_view key) const override;
  bool setAnimatableValue(std::string_view key, const LayerValue& value) override;

 protected:
  void renderContent(gfx::Context& ctx, const Presentation& p) const override;

 private:
  gfx::LineBreakMode lineBreakMode() const;
  gfx::TextAlignment textAlignment() const;

  std::string text_;
  std::optional<gfx::AttributedString> attributed_;
  gfx::Font font_ = gfx::Font::systemFont(36);
  double fontSize_ = 36;
  gfx::Color color_ = gfx::Color::white();
  bool wrapped_ = false;
  AlignmentMode alignment_ = AlignmentMode::Natural;
  TruncationMode truncation_ = TruncationMode::None;
};

}  // namespace ui
