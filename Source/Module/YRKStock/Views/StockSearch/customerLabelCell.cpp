/*
 * Builds the cell's labels and buttons once and passes button taps on to the attached operation
 * object. The constructor sets fonts and colours and leaves the labels and the right button
 * without a frame, since the cell's user places and fills them through the setters; the pin button
 * is the one placed here. The tap handlers look the operation object up at the tap, so attach may
 * come after construction and the cell does not keep that object alive.
 */
#include "customerLabelCell.h"

#include <algorithm>

#include "StockSearchArtwork.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace customerLabelCell_detail {

// The flexible right margin holds a label's left edge and width when the content view changes its
// width.
std::shared_ptr<ui::Label> label(const gfx::Font& font) {
  auto l = ui::makeLabel({}, font, gfx::Color::black());
  l->setAutoresizingMask(ui::AutoresizingMask::FlexibleRightMargin);
  return l;
}

}  // namespace customerLabelCell_detail

customerLabelCell::customerLabelCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  namespace d = customerLabelCell_detail;
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(StockSearchArtwork::color(20));
  setSelectedBackgroundView(selected);
  mTypeLabel_ = d::label(gfx::Font::systemFont(16));
  mLeftLabel_ = d::label(gfx::Font::systemFont(16));
  mRigthLabel_ = d::label(gfx::Font::systemFont(12));
  mRightMemo_ = d::label(gfx::Font::boldSystemFont(13));
  for (const auto& l : {mTypeLabel_, mLeftLabel_, mRigthLabel_, mRightMemo_}) contentView()->addSubview(l);

  mRightBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  mRightBtn_->addTarget(
      [this](ui::Control& sender, const ui::Event*) {
        // Button and flag are read at the tap, so a new addOrDelFlag on a reused cell counts
        // without adding the target again.
        if (auto op = operation_.lock()) op->cellRightBtnClick(static_cast<ui::Button&>(sender), addOrDelFlag);
      },
      ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(mRightBtn_);

  const gfx::Size screen = ui::Screen::main().bounds().size;
  mTopBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // Taking the longer side makes x the same in both orientations: 320 x 568 and 568 x 320 both
  // give 130.
  mTopBtn_->setFrame({topButtonX(std::max(screen.width, screen.height)), 2, 65, 45});
  mTopBtn_->setTitle("置顶", ui::ControlState::Normal);
  mTopBtn_->titleLabel()->setFont(gfx::Font::systemFont(14));
  mTopBtn_->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  mTopBtn_->setHidden(true);
  mTopBtn_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        if (auto op = operation_.lock()) op->cellToTopBtnClick(*this);
      },
      ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(mTopBtn_);
}

void customerLabelCell::setRightLabelText(std::string text) {
  mRigthLabel_->setTextAlignment(gfx::TextAlignment::Right);
  mRigthLabel_->setText(std::move(text));
}

void customerLabelCell::setRightBtnImgWithName(const gfx::Image& background, std::string title) {
  mRightBtn_->setBackgroundImage(background, ui::ControlState::Normal);
  mRightBtn_->setTitle(std::move(title), ui::ControlState::Normal);
  mRightBtn_->titleLabel()->setFont(gfx::Font::boldSystemFont(12));
}

void customerLabelCell::layoutSubviews() {
  // The base layout runs first, so that the x written below is the one that stays.
  ui::TableViewCell::layoutSubviews();
  if (!isEditing()) return;
  for (const auto& v : {backgroundView(), selectedBackgroundView()}) {
    // Either view may be null, such as a background before setCellImage.
    if (!v) continue;
    gfx::Rect f = v->frame();
    f.origin.x = 0;
    v->setFrame(f);
  }
}

}  // namespace yrk
