#pragma once
// Layer factories at the main screen's scale, a layer's centre, and a reuse identifier per index
// path.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"

namespace yrk {

namespace CALayer_HelperMethod {
// A new layer of class T: contents scale = the main screen's, the frame, and the colour as
// background when one is given.
template <class T = ui::Layer>
std::shared_ptr<T> layerWithFrame(const gfx::Rect& frame, std::optional<gfx::Color> color = std::nullopt) {
  auto layer = std::make_shared<T>();
  layer->setContentsScale(ui::Screen::main().scale());
  layer->setFrame(frame);
  if (color) layer->setBackgroundColor(*color);
  return layer;
}
// Frame origin + half the frame size.
gfx::Point center(const ui::Layer& layer);
// Moves the frame so that its centre lands on the point (size kept).
void setCenter(ui::Layer& layer, gfx::Point center);
}  // namespace CALayer_HelperMethod

namespace CATextLayer_HelperMethod {
// A text layer with the frame; the text and the font when given; the font size; contents scale
// = the main screen's; the colour as foreground when given.
std::shared_ptr<ui::TextLayer> textLayerWithFrameTextFontFontSizeFontColor(const gfx::Rect& frame,
                                                                           const std::optional<std::string>& text,
                                                                           const std::optional<gfx::Font>& font,
                                                                           double fontSize,
                                                                           std::optional<gfx::Color> fontColor);
inline std::shared_ptr<ui::TextLayer> textLayerWithFrameTextFontSizeFontColor(const gfx::Rect& frame,
                                                                              const std::optional<std::string>& text,
                                                                              double fontSize,
                                                                              std::optional<gfx::Color> fontColor) {
  return textLayerWithFrameTextFontFontSizeFontColor(frame, text, std::nullopt, fontSize, fontColor);
}
}  // namespace CATextLayer_HelperMethod

namespace NSIndexPath_HelperMethod {
// "section-row", a cell reuse identifier of its own for every row.
inline std::string dequeueReuseIdf(const ui::IndexPath& indexPath) {
  return std::to_string(indexPath.section) + "-" + std::to_string(indexPath.row);
}
}  // namespace NSIndexPath_HelperMethod

}  // namespace yrk
