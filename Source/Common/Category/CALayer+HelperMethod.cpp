/*
 * Reads and moves a layer's centre through its frame, and builds text layers in which a missing
 * text, font or colour leaves the layer's own default untouched. The header's factory without a
 * font also ends up here.
 */
#include "CALayer+HelperMethod.h"

namespace yrk {

namespace CALayer_HelperMethod {

gfx::Point center(const ui::Layer& layer) {
  gfx::Rect f = layer.frame();
  return {f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
}

void setCenter(ui::Layer& layer, gfx::Point c) {
  gfx::Rect f = layer.frame();
  // Works back from the centre by half the size: a 40 by 20 layer centred on (100, 50) gets origin
  // (80, 40), from which center() returns (100, 50) again.
  f.origin = {c.x - f.size.width / 2, c.y - f.size.height / 2};
  layer.setFrame(f);
}

}  // namespace CALayer_HelperMethod

namespace CATextLayer_HelperMethod {

std::shared_ptr<ui::TextLayer> textLayerWithFrameTextFontFontSizeFontColor(const gfx::Rect& frame,
                                                                           const std::optional<std::string>& text,
                                                                           const std::optional<gfx::Font>& font,
                                                                           double fontSize,
                                                                           std::optional<gfx::Color> fontColor) {
  auto layer = std::make_shared<ui::TextLayer>();
  layer->setFrame(frame);
  if (text) layer->setString(*text);
  if (font) layer->setFont(*font);
  layer->setFontSize(fontSize);
  layer->setContentsScale(ui::Screen::main().scale());
  if (fontColor) layer->setForegroundColor(*fontColor);
  return layer;
}

}  // namespace CATextLayer_HelperMethod

}  // namespace yrk
