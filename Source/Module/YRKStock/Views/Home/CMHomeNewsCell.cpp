/*
 * Builds a news row with three labels in the constructor and refills only their texts in setData,
 * so a reused cell keeps its frames, fonts and colours. Each setData call writes all three texts,
 * so nothing of the previous item stays behind.
 */
#include "CMHomeNewsCell.h"

#include "YDGCDetailNewsData.h"

namespace yrk {

namespace CMHomeNewsCell_detail {

// The text of a count as the reply sent it (empty when missing).
std::string countText(const fnd::Value& v) {
  if (v.isString()) return v.stringValue();
  // Nil is caught before the general conversion, so a missing value gives empty text however
  // stringValue would render nil.
  if (v.isNil()) return {};
  return v.stringValue();
}

}  // namespace CMHomeNewsCell_detail

CMHomeNewsCell::CMHomeNewsCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  const double w = bounds().width();
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  const gfx::Color grey = gfx::Color::fromRGB(161, 161, 161);
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{10, 4.5, w - 20, 32});
  titleLabel_->setTextColor(gfx::Color::white());
  titleLabel_->setFont(gfx::Font::systemFont(16));
  // The two count labels meet at x = 160 (10 to 160, then 160 to 310) whatever the cell's width;
  // only the title's width follows it.
  replayLabel_ = std::make_shared<ui::Label>(gfx::Rect{10, 52.5, 150, 12});
  browserLabel_ = std::make_shared<ui::Label>(gfx::Rect{160, 52.5, 150, 12});
  browserLabel_->setTextAlignment(gfx::TextAlignment::Right);
  for (const auto& l : {replayLabel_, browserLabel_}) {
    l->setFont(gfx::Font::systemFont(12));
    l->setTextColor(grey);
  }
  for (const auto& l : {titleLabel_, replayLabel_, browserLabel_}) {
    l->setBackgroundColor(gfx::Color::clear());
    contentView()->addSubview(l);
  }
}

void CMHomeNewsCell::setData(const std::shared_ptr<YDGCDetailNewsData>& item) {
  namespace d = CMHomeNewsCell_detail;
  // A null item clears the title and leaves the two prefixes standing alone.
  titleLabel_->setText(item ? d::countText(item->title()) : std::string());
  replayLabel_->setText("回复：" + (item ? d::countText(item->recoverc()) : std::string()));
  browserLabel_->setText("浏览：" + (item ? d::countText(item->browsec()) : std::string()));
}

}  // namespace yrk
