#pragma once
// The widget's row views and their shared look:
//
// - WidgetIndexView: one index box of the header row (name, price, change amount and ratio);
// - CMWidgetHeadTableViewCell (CMWidgetHeadTableViewCell.h): the header row of three boxes;
// - CMWidgetNormalCell (CMWidgetNormalCell.h): one stock row.
//
// They are filled with quote entries: dictionaries of texts "name", "code", "new", "updn"
// (change amount) and "updnratio" (change ratio). A figure that is missing or not a text or a
// number shows as "--" (and counts as no change).

#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

namespace widget_palette {
inline constexpr gfx::Color kRiseRed = gfx::Color::fromRGB(234, 49, 65);
inline constexpr gfx::Color kFallGreen = gfx::Color::fromRGB(25, 178, 4);
inline constexpr gfx::Color kFlatGrey = gfx::Color::fromRGB(105, 105, 105);
inline constexpr gfx::Color kLineGrey = gfx::Color::fromRGB(84, 84, 88);
inline constexpr gfx::Color kSelectionGrey = gfx::Color::fromRGB(54, 54, 54);
}  // namespace widget_palette

// The widget's width W: 600 points on a pad, else the main screen's width.
double widgetWidth();
// The text of one field of a quote entry: a text as it is, a number in decimal, "--" otherwise.
std::string widgetEntryText(const fnd::Value& entry, const char* key);
// The numeric value of a text as the platform reads one (a leading number, 0 when none).
double widgetNumber(const std::string& text);

class WidgetIndexView : public ui::View {
  FND_CLASS(WidgetIndexView)

 public:
  explicit WidgetIndexView(const gfx::Rect& frame);

  void refreshViewByData(const fnd::Value& entry);
  // A centred label of any number of lines on a clear background, with the font and colour when
  // given.
  static std::shared_ptr<ui::Label> createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                         std::optional<gfx::Color> textColor,
                                                         std::optional<gfx::Font> font);

  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Label>& fallRateLabel() const { return fallRateLabel_; }
  const std::shared_ptr<ui::Label>& riseRateLabel() const { return riseRateLabel_; }

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> priceLabel_;
  std::shared_ptr<ui::Label> fallRateLabel_;
  std::shared_ptr<ui::Label> riseRateLabel_;
};

}  // namespace yrk
