#pragma once
// YRKThemeRows: the plain list rows of the about and settings pages, in the current theme's
// row metrics (row height, cell font size, row background, row text, separator and page
// background colours).
//
// A decorated cell is as wide as the screen, takes the row colours and font, and carries
// 0.5-point separator lines: one along the top of the first row of a section, and one along the
// bottom of every row, starting at `inset` (at 0 for the last row of its section).
//
// Main thread (reads the project context's current theme).

#include <memory>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Foundation/Object.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"

namespace yrk::YRKThemeRows {

struct Metrics {
  double rowHeight = 44;
  double fontSize = 14;
  gfx::Color cell = gfx::Color::white();
  gfx::Color text = gfx::Color::black();
  gfx::Color separator = gfx::Color::fromRGB(200, 200, 200);
  gfx::Color background = gfx::Color::fromRGB(240, 240, 245);
};

// The current theme's metrics (the defaults above when no theme is installed).
Metrics current();

// A 0.5-point (or `frame`-high) line in `color`.
ui::ViewPtr line(const gfx::Rect& frame, gfx::Color color);

// Applies the row colours and font and adds the separator lines (see above).
void decorate(ui::TableViewCell& cell, const Metrics& metrics, double width, bool firstInSection,
              bool lastInSection, double inset);

// A list whose data source and delegate are `owner` (a page adopting both), and the reverse.
void bindList(ui::TableView& list, const std::shared_ptr<fnd::Object>& owner);
void unbindList(const std::shared_ptr<ui::TableView>& list);

// The disclosure chevron at the right of a row (the platform's cells draw no accessory).
void addDisclosureIndicator(ui::TableViewCell& cell, const Metrics& metrics, double width);

}  // namespace yrk::YRKThemeRows
