#pragma once
// Quote columns that draw their texts themselves instead of holding labels.
//
// CMColumnText is one text such a column draws: measured in its rectangle, centred vertically
// there and aligned as given; drawColumnTexts draws a list of them.
//
// CMStockDodEdarColView: one security on one line, on a light ground (RGB 247/247/252): the
// whole name at the left (2, 3, 60, 14, system font 14, dark grey), the price centred in (60, 3, 65, 14)
// and the change rate centred in (125, 3, 45, 14), both "Helvetica-Bold" 14 in fixed colours:
// RGB 235/26/40 above the last close, 76/169/42 below, 130/135/143 level. Without a stock it
// draws nothing. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"
#include "YRKStockListItem.h"

namespace gfx {
class Context;
}

namespace yrk {

struct CMColumnText {
  std::string text;
  gfx::Rect rect;
  gfx::Font font;
  gfx::Color color;
  gfx::TextAlignment alignment = gfx::TextAlignment::Center;
};

void drawColumnTexts(gfx::Context& ctx, const std::vector<CMColumnText>& texts);

class CMStockDodEdarColView : public ui::View {
  FND_CLASS(CMStockDodEdarColView)

 public:
  static gfx::Color riseColor() { return gfx::Color::fromRGB(235, 26, 40); }
  static gfx::Color fallColor() { return gfx::Color::fromRGB(76, 169, 42); }
  static gfx::Color levelColor() { return gfx::Color::fromRGB(130, 135, 143); }

  explicit CMStockDodEdarColView(const gfx::Rect& frame = {});

  const std::shared_ptr<YRKStockListItem>& stock() const { return stock_; }
  void setStock(std::shared_ptr<YRKStockListItem> stock);
  // What drawRect draws: name, price and change, or nothing without a stock.
  std::vector<CMColumnText> columnTexts() const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<YRKStockListItem> stock_;
};

}  // namespace yrk
