#pragma once
// YRKPlateLinkIntroduceView: a stock's concept description under the plate link page's plate
// table: a heading over the description's paragraphs, one paragraph a line, drawn as text.
//
// The description comes as plain text from the news server; it is drawn natively, never handed
// to a web engine, so markup or script in it shows as the characters it is and runs nothing.
// Styling follows the page's description sheet: 8-point margins; the heading 16 point in theme
// colour 368 with 10 points above it; the paragraphs 15 point in colour 367, wrapped where a line
// may break (a word longer than the line is broken anywhere, so nothing runs past the edge);
// background colour 20. applyTheme takes the current theme's
// colours again.
//
// setIntroduce lays the text out for the view's width and answers the height the text takes
// (contentHeight: the heading, the paragraphs and the margins; 0 with no paragraphs, when the
// view shows nothing). The owner sizes the view. Test entry points: titleText(), bodyText(),
// titleLabel(), bodyLabel(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YRKPlateLinkIntroduceView : public ui::View {
  FND_CLASS(YRKPlateLinkIntroduceView)

 public:
  static constexpr uint64_t kColorIDBackground = 20;
  static constexpr uint64_t kColorIDText = 367;
  static constexpr uint64_t kColorIDTitle = 368;
  static constexpr double kMargin = 8;
  static constexpr double kTitleTopPadding = 10;
  static constexpr double kTitleGap = 12;

  explicit YRKPlateLinkIntroduceView(const gfx::Rect& frame = {});

  // Shows `title` (none when empty) over `paragraphs`; answers contentHeight().
  double setIntroduce(const std::string& title, const std::vector<std::string>& paragraphs);
  double contentHeight() const { return contentHeight_; }
  void applyTheme();

  std::string titleText() const { return titleLabel_->text(); }
  std::string bodyText() const { return bodyLabel_->text(); }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& bodyLabel() const { return bodyLabel_; }

  void layoutSubviews() override;

 private:
  // Places the labels for the current width; answers the text's height.
  double layoutText();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> bodyLabel_;
  double contentHeight_ = 0;
};

}  // namespace yrk
