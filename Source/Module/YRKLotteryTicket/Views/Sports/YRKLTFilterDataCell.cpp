/*
 * Lays out and fills the row for one filter condition. The constructor builds the fixed 30-point
 * header with its number column, name and separators. updateData then stretches the number column
 * and adds one line view per sub-condition, which drawFilterDataItem fills with the texts of
 * itemTexts. The lines fit only in a row as high as getHeightWithData says, since updateData sizes
 * the number column by the same method.
 */
#include "YRKLTFilterDataCell.h"

#include "UIKit/Screen.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTFilterDataCell_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(64, 63, 59);
constexpr gfx::Color kLine = gfx::Color::fromRGB(224, 187, 137);

std::shared_ptr<ui::ImageView> vertical(double x, double y, double h) {
  return YRKLTUIUtil::verticalLineSeparatorWithFrame({x, y, 1, h}, kLine);
}

std::shared_ptr<ui::ImageView> horizontal(double x, double y, double w) {
  return YRKLTUIUtil::horizonLineSeparatorWithFrame({x, y, w, 1}, kLine);
}

std::shared_ptr<ui::Label> centred(const gfx::Rect& frame, const std::string& text) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, kText, gfx::Font::systemFont(10));
  l->setTextAlignment(gfx::TextAlignment::Center);
  return l;
}

// An absent list of sub-conditions counts as zero, the same as an empty one.
size_t subCount(const YRKLTFilteringCondition& c) { return c.conditions ? c.conditions->size() : 0; }

}  // namespace YRKLTFilterDataCell_detail

namespace FDC = YRKLTFilterDataCell_detail;

YRKLTFilterDataCell::YRKLTFilterDataCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  const double W = ui::Screen::main().bounds().width();
  setBackgroundColor(gfx::Color::fromRGB(255, 233, 201));
  contentView()->setBackgroundColor(gfx::Color::fromRGB(255, 233, 201));
  numberLabel_ = YRKLTUIUtil::createLabelWithFrame({5, 0, 30, 30}, "", gfx::Color::fromRGB(220, 40, 5), gfx::Font::systemFont(13));
  numberLabel_->setTextAlignment(gfx::TextAlignment::Center);
  contentView()->addSubview(numberLabel_);
  edgeNumberLabel();
  conditonTitleLabel_ = YRKLTUIUtil::createLabelWithFrame({40, 0, 230, 30}, "", FDC::kText, gfx::Font::systemFont(13));
  conditonTitleLabel_->setTextAlignment(gfx::TextAlignment::Left);
  contentView()->addSubview(conditonTitleLabel_);
  for (double x : {35.0, 265.0, 315.0}) contentView()->addSubview(FDC::vertical(x, 0, 30));
  contentView()->addSubview(FDC::horizontal(35, 29, W - 40));
}

void YRKLTFilterDataCell::edgeNumberLabel() {
  // Walks a copy, because removing a view changes the subview list itself. The old edges have to
  // go since the bottom one is placed by the label's height, which updateData changes.
  for (const auto& v : std::vector<ui::ViewPtr>(numberLabel_->subviews())) v->removeFromSuperview();
  const double h = numberLabel_->frame().height();
  numberLabel_->addSubview(FDC::vertical(0, 0, h));
  numberLabel_->addSubview(FDC::horizontal(0, h - 1, numberLabel_->frame().width()));
}

double YRKLTFilterDataCell::getHeightWithData(const std::shared_ptr<YRKLTFilteringCondition>& condition) {
  // Three sub-conditions give 30 × 3 + 30 = 120; a null condition still gets the header's 30.
  return condition ? 30.0 * static_cast<double>(FDC::subCount(*condition)) + 30 : 30;
}

std::vector<std::string> YRKLTFilterDataCell::itemTexts(const YRKLTFilteringCondition& sub) {
  std::string description = sub.description;
  // A description that is present wins; the count stands in only when there are nested conditions,
  // otherwise the text stays empty.
  if (description.empty() && FDC::subCount(sub) > 0) description = "子条件数" + std::to_string(FDC::subCount(sub));
  return {sub.name, description, sub.isFaultAllowed ? "是" : "否"};
}

void YRKLTFilterDataCell::updateData(const std::shared_ptr<YRKLTFilteringCondition>& condition, int32_t index) {
  // The comparison is by pointer: the same object with changed contents, or with another index, is
  // not redrawn. Null leaves the row as it was.
  if (!condition || condition == curData_) return;
  curData_ = condition;
  for (const auto& v : items_) v->removeFromSuperview();
  items_.clear();
  // The number stays blank until drawFilterDataItem sets it, so a condition without sub-conditions
  // shows none.
  numberLabel_->setText(std::string());
  gfx::Rect f = numberLabel_->frame();
  numberLabel_->setFrame({f.x(), f.y(), f.width(), getHeightWithData(condition)});
  edgeNumberLabel();
  conditonTitleLabel_->setText(condition->name);
  if (!condition->conditions) return;
  for (size_t i = 0; i < condition->conditions->size(); ++i) {
    // Line i = 2 starts at 30 + 30 × 2 = 90. From x 35 the 280 points end at 315, the header's
    // last separator.
    auto line = std::make_shared<ui::View>(gfx::Rect{35, 30 + 30 * static_cast<double>(i), 280, 30});
    line->setBackgroundColor(gfx::Color::clear());
    contentView()->addSubview(line);
    items_.push_back(line);
    // A null entry keeps its blank line, so the lines after it stay in step with the computed
    // height.
    if (const auto& sub = (*condition->conditions)[i]) drawFilterDataItem(*sub, line, index);
  }
}

void YRKLTFilterDataCell::drawFilterDataItem(const YRKLTFilteringCondition& sub, const std::shared_ptr<ui::View>& view,
                                             int32_t index) {
  numberLabel_->setText(std::to_string(index));
  edgeNumberLabel();
  const auto texts = itemTexts(sub);
  // Offsets 0, 70, 230 and 280 fall at 35, 105, 265 and 315 in the cell; all but 105 continue a
  // header separator.
  view->addSubview(FDC::vertical(0, 0, 30));
  view->addSubview(FDC::centred({0, 0, 70, 30}, texts[0]));
  view->addSubview(FDC::vertical(70, 0, 30));
  view->addSubview(FDC::centred({70, 0, 160, 30}, texts[1]));
  view->addSubview(FDC::vertical(230, 0, 30));
  view->addSubview(FDC::centred({230, 0, 50, 30}, texts[2]));
  view->addSubview(FDC::vertical(280, 0, 30));
  view->addSubview(FDC::horizontal(0, 29, 280));
}

}  // namespace yrk
