/*
 * Joins a description's paragraphs into one text, shows it under a heading in two stacked labels
 * and measures the height they need. setIntroduce fills the labels first and then lets layoutText
 * measure them; layoutSubviews runs the same placement again while there is text to show.
 */
#include "YRKPlateLinkIntroduceView.h"

#include <algorithm>

#include "CMMatrixCellView.h"

namespace yrk {

YRKPlateLinkIntroduceView::YRKPlateLinkIntroduceView(const gfx::Rect& frame)
    : ui::View(frame), titleLabel_(std::make_shared<ui::Label>()), bodyLabel_(std::make_shared<ui::Label>()) {
  titleLabel_->setFont(gfx::Font::systemFont(16));
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  titleLabel_->setTextAlignment(gfx::TextAlignment::Left);
  bodyLabel_->setFont(gfx::Font::systemFont(15));
  bodyLabel_->setNumberOfLines(0);
  bodyLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  bodyLabel_->setTextAlignment(gfx::TextAlignment::Left);
  addSubview(titleLabel_);
  addSubview(bodyLabel_);
  applyTheme();
}

void YRKPlateLinkIntroduceView::applyTheme() {
  setBackgroundColor(matrixThemeColor(kColorIDBackground));
  titleLabel_->setTextColor(matrixThemeColor(kColorIDTitle));
  bodyLabel_->setTextColor(matrixThemeColor(kColorIDText));
}

double YRKPlateLinkIntroduceView::setIntroduce(const std::string& title, const std::vector<std::string>& paragraphs) {
  std::string body;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) body += '\n';
    body += paragraphs[i];
  }
  titleLabel_->setText(paragraphs.empty() ? std::string() : title);
  bodyLabel_->setText(body);
  contentHeight_ = paragraphs.empty() ? 0 : layoutText();
  setNeedsDisplay();
  return contentHeight_;
}

// Runs down the view with y: a heading 20 high and a body 40 high give 8 + 10 = 18, then 18 + 20 +
// 12 = 50, then 50 + 40 + 8 = 98 as the answer.
double YRKPlateLinkIntroduceView::layoutText() {
  // A view narrower than its two margins, such as one with the default empty frame, would give a
  // negative width; it becomes 0.
  const double width = std::max(0.0, bounds().width() - 2 * kMargin);
  double y = kMargin;
  if (!titleLabel_->text().empty()) {
    y += kTitleTopPadding;
    const double h = titleLabel_->sizeThatFits({width, 0}).height;
    titleLabel_->setFrame({{kMargin, y}, {width, h}});
    y += h + kTitleGap;
  } else {
    titleLabel_->setFrame({{kMargin, y}, {width, 0}});
  }
  const double h = bodyLabel_->text().empty() ? 0 : bodyLabel_->sizeThatFits({width, 0}).height;
  bodyLabel_->setFrame({{kMargin, y}, {width, h}});
  return y + h + kMargin;
}

void YRKPlateLinkIntroduceView::layoutSubviews() {
  if (contentHeight_ > 0) layoutText();
}

}  // namespace yrk
