#pragma once
// CMTransactionNewsCell: a plain themed row with three labels, for the news lists of a security
// (the stock page's news block, the stock news page): the headline (system 16, theme colour 310,
// at most two lines ending in "…"), the time (system 13, right aligned, theme colour 313) and a
// small tag (system 13, right aligned, white until the list colours it). The list sets every
// frame, text and the tag's colour; the cell holds no data and lays nothing out.
//
// Headline and time follow theme changes by themselves (their colours are bound); the tag keeps
// the colour the list gave it. The highlight of a touched row is theme colour 314, replaced on
// "ThemeChangeNotification". Main thread.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMTransactionNewsCell : public ui::TableViewCell {
  FND_CLASS(CMTransactionNewsCell)

 public:
  explicit CMTransactionNewsCell(std::string reuseIdentifier);
  ~CMTransactionNewsCell() override;

  void setContentLabelFrame(const gfx::Rect& frame) { contentLabel_->setFrame(frame); }
  void setTimeLabelFrame(const gfx::Rect& frame) { timeLabel_->setFrame(frame); }
  void setContentTagLabelFrame(const gfx::Rect& frame) { contentTagLabel_->setFrame(frame); }
  // Sets the headline and binds its colour (310) again.
  void setContentLabelText(const std::string& text);
  // Sets the time and binds its colour (313) again.
  void setTimeLabelText(const std::string& text);
  void setContentTagLabelText(const std::string& text) { contentTagLabel_->setText(text); }
  void setContentTagLabelTextColor(gfx::Color color) { contentTagLabel_->setTextColor(color); }
  // A new highlight view in the current theme's colour 314.
  void vcMsgThemeChange();

  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<ui::Label>& contentTagLabel() const { return contentTagLabel_; }

 private:
  std::shared_ptr<ui::Label> contentTagLabel_, contentLabel_, timeLabel_;
  std::shared_ptr<fnd::Object> themeObserver_;
};

}  // namespace yrk
