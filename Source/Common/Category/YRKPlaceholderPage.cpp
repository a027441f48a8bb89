/*
 * Draws one centred block of heading, detail line and outlined note on a clear view. loadUIData()
 * lays it over the whole page after the base class has done its own set-up. makeLook() is static
 * and reads no page state, so another view can hold the same block; its text and border colours go
 * through ThemeAddition.
 */
#include "YRKPlaceholderPage.h"

#include "ThemeAddition.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"

namespace yrk {

YRKPlaceholderPage::YRKPlaceholderPage(std::string pageName, std::string title, std::string line)
    : pageName_(std::move(pageName)), line_(std::move(line)) {
  setTitle(std::move(title));
}

void YRKPlaceholderPage::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  // The heading starts at 32% of the height: on a 600-point page at 192, with the detail at 232
  // and the note at 288.
  auto look = makeLook(bounds, title(), line_, bounds.height() * 0.32);
  look->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(look);
}

ui::ViewPtr YRKPlaceholderPage::makeLook(const gfx::Rect& frame, const std::string& title, const std::string& line,
                                         double top) {
  auto look = std::make_shared<ui::View>(frame);
  look->setBackgroundColor(gfx::Color::clear());
  const double width = frame.width();
  // Flexible top and bottom margins share out a change of height, so the labels move but keep
  // their own heights.
  const auto keepCentred = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin |
                           ui::AutoresizingMask::FlexibleBottomMargin;
  auto heading = std::make_shared<ui::Label>(gfx::Rect{16, top, width - 32, 30});
  heading->setText(title);
  heading->setFont(gfx::Font::boldSystemFont(22));
  heading->setTextAlignment(gfx::TextAlignment::Center);
  heading->setAutoresizingMask(keepCentred);
  look->addSubview(heading);
  ThemeAddition::setThemeTextColor(heading, 12);

  auto detail = std::make_shared<ui::Label>(gfx::Rect{24, top + 40, width - 48, 44});
  detail->setText(line);
  detail->setFont(gfx::Font::systemFont(14));
  // Zero means no line limit, so a long text wraps inside the 44 points.
  detail->setNumberOfLines(0);
  detail->setTextAlignment(gfx::TextAlignment::Center);
  detail->setAutoresizingMask(keepCentred);
  look->addSubview(detail);
  ThemeAddition::setThemeTextColor(detail, 15);

  const double noteWidth = 96;
  auto note = std::make_shared<ui::Label>(gfx::Rect{(width - noteWidth) / 2, top + 96, noteWidth, 28});
  note->setText(kComingSoon);
  note->setFont(gfx::Font::systemFont(13));
  note->setTextAlignment(gfx::TextAlignment::Center);
  note->setIdentifier(kNoteIdentifier);
  // Flexible side margins keep the note 96 wide and centred, where the two labels stretch.
  note->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin |
                            ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleBottomMargin);
  // Half the height of 28, which makes the ends round.
  note->layer()->setCornerRadius(14);
  note->layer()->setBorderWidth(1);
  look->addSubview(note);
  ThemeAddition::setThemeTextColor(note, 15);
  ThemeAddition::setThemeBorderColor(note->layer(), 15);
  return look;
}

}  // namespace yrk
