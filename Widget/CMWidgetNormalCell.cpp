/*
 * Builds the views of a stock row once with placeholder texts, places them at each layout pass,
 * and rewrites their texts and the button's colour for each entry. The category type decides which
 * figure the button shows, and it is read only while an entry is being filled in, so it has to be
 * set before setData(). A tap on the button changes nothing in the row itself; it goes to the
 * delegate, which then has to set the type and fill the rows again.
 */
#include "CMWidgetNormalCell.h"

#include <algorithm>

namespace yrk {

CMWidgetNormalCell::CMWidgetNormalCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(frame());
  selected->setBackgroundColor(widget_palette::kSelectionGrey);
  setSelectedBackgroundView(selected);
  categoryType_ = 0;
  // The frames stay empty here because layoutSubviews() sets them from the content view's real
  // size.
  nameLabel_ = createLabelWithFrame({}, "--", gfx::Color::white(), gfx::Font::systemFont(16), gfx::TextAlignment::Left);
  codeLabel_ = createLabelWithFrame({}, "--", gfx::Color::white(), gfx::Font::systemFont(14), gfx::TextAlignment::Left);
  priceLabel_ = createLabelWithFrame({}, "--", gfx::Color::white(), gfx::Font::systemFont(16), gfx::TextAlignment::Right);
  changeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  changeButton_->setBackgroundColor(widget_palette::kFlatGrey);
  changeButton_->setTitle("一", ui::ControlState::Normal);
  changeButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  changeButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  changeButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  // The button belongs to the cell, so its action never outlives it.
  changeButton_->addTarget([this](ui::Control& sender, const ui::Event*) { changeContent(sender); },
                           ui::ControlEvents::TouchUpInside);
  lineImageView_ = std::make_shared<ui::ImageView>(gfx::Rect());
  lineImageView_->setBackgroundColor(widget_palette::kLineGrey);
  contentView()->addSubview(nameLabel_);
  contentView()->addSubview(priceLabel_);
  contentView()->addSubview(changeButton_);
  contentView()->addSubview(codeLabel_);
  contentView()->addSubview(lineImageView_);
}

std::shared_ptr<ui::Label> CMWidgetNormalCell::createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                                    gfx::Color textColor, const gfx::Font& font,
                                                                    gfx::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setTextColor(textColor);
  label->setFont(font);
  label->setTextAlignment(alignment);
  label->setBackgroundColor(gfx::Color::clear());
  return label;
}

// The name 16 from the left, 120 wide; the code under it; the button 80 x 32, 10 from the right;
// the price 80 wide right beside the button (10 apart) but never nearer than 5 to the name; the
// line along the bottom from 16 on.
void CMWidgetNormalCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const gfx::Rect bounds = contentView()->bounds();
  const double w = bounds.width(), h = bounds.height();
  nameLabel_->setFrame({16, 7, 120, 18});
  codeLabel_->setFrame({16, 27, 120, 20});
  changeButton_->setFrame({w - 10 - 80, 9, 80, 32});
  // At width 375 the price starts at 375 - 180 = 195. At width 320 that sum gives 140, so the
  // minimum of 141 applies.
  priceLabel_->setFrame({std::max(16.0 + 120 + 5, w - 10 - 80 - 10 - 80), 9, 80, 32});
  // The width is held at zero or more, so a content view narrower than 16 gives no negative size.
  lineImageView_->setFrame({16, h - 1, std::max(0.0, w - 16), 1});
}

// Every path below sets all the texts and the button's background, so a reused row keeps nothing
// of the entry it showed before.
void CMWidgetNormalCell::setData(const fnd::Value& entry) {
  const std::string name = widgetEntryText(entry, "name");
  const std::string code = widgetEntryText(entry, "code");
  const std::string price = widgetEntryText(entry, "new");
  const std::string amount = widgetEntryText(entry, "updn");
  const std::string ratio = widgetEntryText(entry, "updnratio");
  // A price that reads as zero, such as "0.00" or a text that is no number, shows as "--".
  priceLabel_->setText(widgetNumber(price) != 0 ? price : "--");
  nameLabel_->setText(name);
  // The code without its market prefix; its first two characters are letters (or the code is
  // shown whole), so cutting two bytes never splits a character.
  codeLabel_->setText(code.size() > 2 && static_cast<unsigned char>(code[0]) < 0x80 &&
                              static_cast<unsigned char>(code[1]) < 0x80
                          ? code.substr(2)
                          : code);
  // The sign that picks the colour is that of the figure shown, not of the price. With type 0, a
  // ratio of "1.25" becomes "+1.25" on red, while "-0.80" brings its own minus and goes on green.
  const std::string& shown = categoryType_ == 0 ? ratio : amount;
  const double value = widgetNumber(shown);
  if (value > 0) {
    changeButton_->setTitle("+" + shown, ui::ControlState::Normal);
    changeButton_->setBackgroundColor(widget_palette::kRiseRed);
  } else if (value < 0) {
    changeButton_->setTitle(shown, ui::ControlState::Normal);
    changeButton_->setBackgroundColor(widget_palette::kFallGreen);
  } else {
    changeButton_->setTitle(shown, ui::ControlState::Normal);
    changeButton_->setBackgroundColor(widget_palette::kFlatGrey);
  }
}

void CMWidgetNormalCell::changeContent(ui::Control&) {
  auto d = delegate();
  // The delegate is held weakly and its handler may be empty; in either case the tap does nothing.
  if (d && d->widgatCellTypeChangeClick) d->widgatCellTypeChangeClick();
}

}  // namespace yrk
