#pragma once
// WTHKPricePanel: what the two Hong Kong quote panels under the order forms share (the broker
// account's WTHKTradePriceView and the connect's WTHKPriceView): the grey (246) ground of the
// panel's width by its height less 5, the labels and the 231-grey lines they are drawn with, the
// latest price with change and change rate, the best ask and bid with their volumes, the tick and
// the shares a hand; the colours (red (1, 35/255, 35/255) above, green (58, 163, 78) below, light
// grey equal); the filling of a side (a price above 0 shows, else "--", coloured against the
// close; a volume above 0 shows, else "--"); and the clearing ("--" for latest, change and rate,
// the others empty). Each panel lays out its own rows and fills them from its own records.
// Main thread.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class WTHKPricePanel : public ui::View {
 public:
  // Red when a > b, green when a < b, light grey when equal (texts read as numbers).
  static gfx::Color getTextColor(const std::string& a, const std::string& b);
  // An amount with the yuan sign: below 10000 as it is, below 100000000 in 万, from there in 亿,
  // with the decimals given for each range.
  static std::string formatYuan(double amount, int unitDecimals, int tenThousandDecimals, int hundredMillionDecimals);

  void setPriceIncrement(const std::string& text) { tick_->setText(text); }
  virtual void clearView();

 protected:
  explicit WTHKPricePanel(const gfx::Rect& frame);

  std::shared_ptr<ui::Label> addLabel(const gfx::Rect& frame, const std::string& text, double size,
                                      gfx::TextAlignment alignment);
  void addLine(const gfx::Rect& frame);
  // A best price and its volume (texts), the price coloured against the close.
  static void showSide(ui::Label& price, ui::Label& volume, const std::string& priceText, const std::string& volumeText,
                       const std::string& closeText);
  // The change (its text formatted by the panel) and the change rate, in the latest price's colour.
  void showChange(double change, const std::string& changeText, double close, const gfx::Color& colour);

  std::shared_ptr<ui::Label> latest_, change_, rate_, bidPrice_, bidVolume_, askPrice_, askVolume_, tick_, perHand_;
};

}  // namespace yrk
