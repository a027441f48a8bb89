/*
 * Dresses list rows from a Metrics snapshot: a page takes one from current and passes it to
 * decorate and addDisclosureIndicator for its cells. The snapshot does not follow a later theme
 * change, so the page must take a new one and decorate again.
 */
#include "YRKThemeRows.h"

#include "UIKit/Label.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::YRKThemeRows {

Metrics current() {
  Metrics m;
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) {
    m.rowHeight = theme->heightForTableViewCell();
    m.fontSize = theme->fontSizeForCell();
    m.cell = theme->colorForTableViewCell();
    m.text = theme->colorForCellTextColor();
    m.separator = theme->colorForCellSperator();
    m.background = theme->colorForBackgroundView();
  }
  return m;
}

ui::ViewPtr line(const gfx::Rect& frame, gfx::Color color) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(color);
  // Takes no touches of its own, so a tap on a separator is left to the row.
  v->setUserInteractionEnabled(false);
  return v;
}

// Adds new line views on each call and removes none, so a cell should pass through here once.
void decorate(ui::TableViewCell& cell, const Metrics& metrics, double width, bool firstInSection,
              bool lastInSection, double inset) {
  cell.setFrame({0, 0, width, metrics.rowHeight});
  cell.setBackgroundColor(metrics.cell);
  cell.contentView()->setBackgroundColor(metrics.cell);
  if (const auto& label = cell.textLabel()) {
    label->setTextColor(metrics.text);
    label->setFont(gfx::Font::systemFont(metrics.fontSize));
    label->setBackgroundColor(gfx::Color::clear());
  }
  if (firstInSection) cell.addSubview(line({0, 0, width, 0.5}, metrics.separator));
  // With a row height of 44 the bottom line lies at y 43.5, inside the cell.
  const double x = lastInSection ? 0 : inset;
  cell.addSubview(line({x, metrics.rowHeight - 0.5, width, 0.5}, metrics.separator));
}

void bindList(ui::TableView& list, const std::shared_ptr<fnd::Object>& owner) {
  // An owner that lacks one of the two interfaces gives a null cast, which leaves that role empty.
  list.setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(owner));
  list.setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(owner));
}

void unbindList(const std::shared_ptr<ui::TableView>& list) {
  if (!list) return;
  list->setDataSource(nullptr);
  list->setTableDelegate(nullptr);
}

void addDisclosureIndicator(ui::TableViewCell& cell, const Metrics& metrics, double width) {
  // In a row 320 wide the chevron spans x 296 to 310.
  auto chevron = std::make_shared<ui::Label>(gfx::Rect{width - 24, 0, 14, metrics.rowHeight});
  chevron->setText("›");
  chevron->setFont(gfx::Font::systemFont(22));
  chevron->setTextColor(gfx::Color::fromRGB(187, 187, 192));
  chevron->setBackgroundColor(gfx::Color::clear());
  chevron->setUserInteractionEnabled(false);
  cell.contentView()->addSubview(chevron);
}

}  // namespace yrk::YRKThemeRows
