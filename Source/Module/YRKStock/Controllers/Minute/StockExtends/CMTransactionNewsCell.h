#pragma once
// CMTransactionNewsCell: one news row of a stock's lists: the title (16 points, theme colour
// 310), the time and the tag (the news kind, 12 points) in the line under it, and a separator
// (tag 101) that the owner keeps at the bottom. The owner sets texts, frames and the tag colour.
// Main thread.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMTransactionNewsCell : public ui::TableViewCell {
  FND_CLASS(CMTransactionNewsCell)

 public:
  static constexpr int64_t kSeparatorTag = 101;
  explicit CMTransactionNewsCell(std::string reuseIdentifier);

  void setContentLabelText(const std::string& text) { contentLabel_->setText(text); }
  void setContentLabelFrame(const gfx::Rect& frame) { contentLabel_->setFrame(frame); }
  void setTimeLabelText(const std::string& text) { timeLabel_->setText(text); }
  void setTimeLabelFrame(const gfx::Rect& frame) { timeLabel_->setFrame(frame); }
  void setContentTagLabelText(const std::string& text) { tagLabel_->setText(text); }
  void setContentTagLabelFrame(const gfx::Rect& frame) { tagLabel_->setFrame(frame); }
  void setContentTagLabelTextColor(gfx::Color color) { tagLabel_->setTextColor(color); }
  // Theme colours of title, time and separator again.
  void recolour();

  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<ui::Label>& contentTagLabel() const { return tagLabel_; }
  const ui::ViewPtr& separator() const { return separator_; }

 private:
  std::shared_ptr<ui::Label> contentLabel_, timeLabel_, tagLabel_;
  ui::ViewPtr separator_;
};

}  // namespace yrk
