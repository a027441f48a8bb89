/*
 * Builds a sideways table and several table cells, taking some colours from the current theme by
 * number. Both labelled cells combine a cell class with DetailLabels, whose label pointers stay
 * null until makeLabels runs in the cell's constructor; the setters dereference them unchecked.
 * Frames given to the inset cells pass through CustomVirudTableCell::setFrame, which narrows them
 * before the base class sees them. Of these cells, only hasDetailLabelCell registers for theme
 * change notifications, and it must unregister on destruction.
 */
#include "CMTableCells.h"

#include <numbers>

#include "Foundation/NotificationCenter.h"
#include "ThemeAddition.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace table_cells_detail {

// The fallback covers two cases: no current theme, and a theme that has no colour under this
// number.
gfx::Color currentThemeColor(uint64_t colorID, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

std::shared_ptr<ui::Label> clearLabel(const gfx::Font& font) { return ui::makeLabel({}, font, gfx::Color::black()); }

}  // namespace table_cells_detail

// ---- HorizontalTableView

std::shared_ptr<HorizontalTableView> HorizontalTableView::initWithFrame(const gfx::Rect& frame) {
  return std::make_shared<HorizontalTableView>(frame);
}

HorizontalTableView::HorizontalTableView(const gfx::Rect& frame) : ui::TableView(frame) {
  // Turned about its top-left corner: the rows, laid out downwards in the table's own
  // coordinates, run to the right on screen. The bounds are the frame with its sides exchanged,
  // so that the turned table covers exactly the frame asked for.
  layer()->setAnchorPoint({0, 0});
  setTransform(gfx::AffineTransform::rotation(-std::numbers::pi / 2));
  setShowsVerticalScrollIndicator(false);
  setBounds({0, 0, frame.height(), frame.width()});
  // The centre places the anchor point, here the top-left corner, which the turn carries to the
  // bottom left on screen. For a frame at (10, 20) sized 300 x 50, the bounds are 50 x 300 and the
  // centre is (10, 70); the far corner (50, 300) lands at (310, 20), so the table covers the
  // frame.
  setCenter({frame.x(), frame.maxY()});
}

HorizontalTableViewCell::HorizontalTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  auto selected = std::make_shared<ui::View>(frame());
  selected->setBackgroundColor(kSelectedColor);
  setSelectedBackgroundView(selected);
  contentView()->setTransform(gfx::AffineTransform::rotation(std::numbers::pi / 2));
}

// ---- CustomVirudTableCell

CustomVirudTableCell::CustomVirudTableCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(frame());
  // Read once, at construction.
  selected->setBackgroundColor(table_cells_detail::currentThemeColor(17, gfx::Color::lightGray()));
  setSelectedBackgroundView(selected);
}

// With an inset of 10 in a parent 320 wide, inner is 300: a width of 320 becomes 300 at x = 10,
// while exactly 300 keeps its own x. The vertical position and height pass through unchanged. The
// inset is read here, so a new value takes effect at the next call.
void CustomVirudTableCell::setFrame(const gfx::Rect& frame) {
  gfx::Rect f = frame;
  if (auto parent = superview()) {
    const double inner = parent->bounds().width() - 2 * sideInset_;
    if (f.width() > inner) {
      f.origin.x = sideInset_;
      f.size.width = inner;
    }
  } else {
    f.origin.x = sideInset_;
    f.size.width = frame.width() - 2 * sideInset_;
  }
  ui::TableViewCell::setFrame(f);
}

// ---- labelled cells

void DetailLabels::makeLabels(ui::TableViewCell& cell, double subjectSize, double lendingSize) {
  namespace d = table_cells_detail;
  subject_ = d::clearLabel(gfx::Font::boldSystemFont(subjectSize));
  symbol_ = d::clearLabel(gfx::Font::boldSystemFont(19));
  detail_ = d::clearLabel(gfx::Font::systemFont(14));
  lending_ = d::clearLabel(gfx::Font::systemFont(lendingSize));
  lending_->setText("R");
  lending_->setTextAlignment(gfx::TextAlignment::Center);
  for (const auto& label : {subject_, symbol_, detail_, lending_}) cell.contentView()->addSubview(label);
  cell.setBackgroundColor(gfx::Color::clear());
}

hasDetailLabelCell::hasDetailLabelCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  auto selected = std::make_shared<ui::View>(bounds());
  // Lets the background follow the cell when it is resized after construction.
  selected->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  ThemeAddition::setThemeBackgroundColor(selected, 353);
  setSelectedBackgroundView(selected);
  // Must come before the observer is added, because its handler uses subject_.
  makeLabels(*this, 20, 9);
  // The token is dropped in the destructor, so the handler never outlives the cell.
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { themeDidChange(); });
}

hasDetailLabelCell::~hasDetailLabelCell() { fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_); }

void hasDetailLabelCell::setLendingBGColor(gfx::Color c) { lending_->layer()->setBackgroundColor(c); }

void hasDetailLabelCell::themeDidChange() {
  // Passing the present colour as fallback leaves the text unchanged when the theme offers no
  // colour 12.
  subject_->setTextColor(table_cells_detail::currentThemeColor(12, subject_->textColor()));
}

hasDetailLabelVirudCell::hasDetailLabelVirudCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CustomVirudTableCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  auto selected = std::make_shared<ui::View>(frame());
  selected->setBackgroundColor(HorizontalTableViewCell::kSelectedColor);
  // Replaces the theme-coloured background that the base constructor has just installed.
  setSelectedBackgroundView(selected);
  makeLabels(*this, 19, 12);
}

// Being virtual, this also runs for calls made through DetailLabels. The constructor does not call
// it, so the border is set up only once a caller chooses a colour.
void hasDetailLabelVirudCell::setLendingTextColor(gfx::Color c) {
  lending_->setTextColor(c);
  lending_->layer()->setBorderColor(c);
  lending_->layer()->setBorderWidth(1);
}

}  // namespace yrk
