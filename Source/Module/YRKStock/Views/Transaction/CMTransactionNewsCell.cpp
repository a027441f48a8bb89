/*
 * Builds the labels of a news row and replaces its touch highlight when the theme changes. The
 * constructor binds two label colours to the theme, makes the first highlight and then registers
 * an observer. The destructor removes that observer because its callback holds a raw pointer to
 * the cell.
 */
#include "CMTransactionNewsCell.h"

#include "Foundation/NotificationCenter.h"
#include "ThemeAddition.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMTransactionNewsCell_cpp {

std::shared_ptr<ui::Label> label(double size, gfx::TextAlignment alignment) {
  return ui::makeLabel({}, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
}

}  // namespace CMTransactionNewsCell_cpp

namespace TNC = CMTransactionNewsCell_cpp;

CMTransactionNewsCell::CMTransactionNewsCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  contentTagLabel_ = TNC::label(13, gfx::TextAlignment::Right);
  contentTagLabel_->setTextColor(gfx::Color::white());
  contentLabel_ = TNC::label(16, gfx::TextAlignment::Left);
  contentLabel_->setNumberOfLines(2);
  contentLabel_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  ThemeAddition::setThemeTextColor(contentLabel_, 310);
  timeLabel_ = TNC::label(13, gfx::TextAlignment::Right);
  ThemeAddition::setThemeTextColor(timeLabel_, 313);
  for (const auto& l : {contentTagLabel_, contentLabel_, timeLabel_}) contentView()->addSubview(l);
  // The observer below reports later changes, so the first highlight needs this direct call.
  vcMsgThemeChange();
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { vcMsgThemeChange(); });
}

CMTransactionNewsCell::~CMTransactionNewsCell() {
  if (themeObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_);
}

void CMTransactionNewsCell::setContentLabelText(const std::string& text) {
  contentLabel_->setText(text);
  // Bound after the text is set, so the new headline ends up with the theme colour whatever was
  // set before.
  ThemeAddition::setThemeTextColor(contentLabel_, 310);
}

void CMTransactionNewsCell::setTimeLabelText(const std::string& text) {
  timeLabel_->setText(text);
  ThemeAddition::setThemeTextColor(timeLabel_, 313);
}

void CMTransactionNewsCell::vcMsgThemeChange() {
  auto highlight = std::make_shared<ui::View>(bounds());
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // Clear covers two cases: there is no current theme, or the theme has no colour 314. The touched
  // row then shows no tint.
  highlight->setBackgroundColor(theme ? theme->colorWithID(314).value_or(gfx::Color::clear()) : gfx::Color::clear());
  setSelectedBackgroundView(highlight);
}

}  // namespace yrk
