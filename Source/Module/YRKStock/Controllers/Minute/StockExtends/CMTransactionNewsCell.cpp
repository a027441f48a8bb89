/*
 * Builds the three labels and the separator of a news row and colours them from the matrix theme.
 */
#include "CMTransactionNewsCell.h"

#include "CMMatrixCellView.h"

namespace yrk {

CMTransactionNewsCell::CMTransactionNewsCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  auto content = contentView();
  contentLabel_ = std::make_shared<ui::Label>();
  contentLabel_->setFont(gfx::Font::systemFont(16));
  contentLabel_->setNumberOfLines(2);
  timeLabel_ = std::make_shared<ui::Label>();
  timeLabel_->setFont(gfx::Font::systemFont(12));
  timeLabel_->setTextAlignment(gfx::TextAlignment::Right);
  tagLabel_ = std::make_shared<ui::Label>();
  tagLabel_->setFont(gfx::Font::systemFont(12));
  for (const auto& l : {contentLabel_, timeLabel_, tagLabel_}) {
    l->setBackgroundColor(gfx::Color::clear());
    content->addSubview(l);
  }
  separator_ = std::make_shared<ui::View>();
  separator_->setTag(kSeparatorTag);
  content->addSubview(separator_);
  // Needs the labels and the separator to exist, so it comes last.
  recolour();
}

// The colours are read at the moment of the call, so a row already built keeps its old ones until
// this runs again. The tag label is left out because its colour comes from the owner.
void CMTransactionNewsCell::recolour() {
  contentLabel_->setTextColor(matrixThemeColor(310));
  timeLabel_->setTextColor(matrixThemeColor(312));
  separator_->setBackgroundColor(matrixThemeColor(311));
}

}  // namespace yrk
