#pragma once
// The three rows that open a topic page, before its news list (members of the news cell family;
// the topic page makes them through the family's factory with the class name as identifier).
// W is the main screen's width; small and large screens are those of NewsCellMetrics.
//
// CMNewTopicBannerTableViewCell: a paging scroll view (0, 0, W, h), no bounce, no horizontal
// indicator, holding one AsyncImageView per picture URL at (W x i, 0, W, h), tag 100000 + i,
// placeholder "hotNewsPicture"; a non-empty URL loads into the folder "TopicPic" under its last
// path component. No page indicator, no turning by itself. Pictures are made once per index.
//
// CMNewTopicSummaryTableViewCell: the lead in an attributed label at (13, 5, W - 26, 50) (the
// height the page measured when given): characters 1-4 ("专题导语") in the text ink, the fifth
// (":") too, the rest (117, 117, 117); system font 15, word wrap. A text shorter than six
// characters shows in the text ink alone. An empty dictionary or text changes nothing.
//
// CMNewTopicRelateStockTableViewCell: a dashed line (170, 170, 170; 0.5; dashes 3 on 2 off)
// from (13, 10) to (W - 26, 10), the label "相关股票:" at (13, 20, 100, 20), and one rounded
// name button per related stock (tag 100000 + i; made once per index, a reuse keeps the first
// size), centred at centerAtIndex(i) on a grid of four columns whose first cell holds the label:
//   x = o + ((i + 1) mod 4) (W - 26)/4 + (W - 26)/8, y = 30 + 30 ((i + 1) div 4),
//   o = 13 on small screens, 0 on large ones.
// Touch down fills the button and its border in (58, 140, 215); touch cancel and touch up
// restore it (clear fill, border (199, 199, 199)). Touch up inside on a stock with a code opens
// that stock on the minute chart (NewsViewServices::openStock, stock type 1); one without a
// code only flashes.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CMNewsTableViewCells.h"
#include "Graphics/Geometry.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/ShapeLayer.h"

namespace yrk {

class CMNewTopicBannerTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewTopicBannerTableViewCell)

 public:
  static constexpr int64_t kPictureTag = 100000;
  static constexpr const char* kCacheFolder = "TopicPic";

  CMNewTopicBannerTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
  using CMNewsTableViewCellBase::renderCellWithData;
  void renderCellWithData(const fnd::Value& urls, double height);
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  // The picture of index i, when made.
  std::shared_ptr<AsyncImageView> pictureAt(size_t index) const;

 private:
  std::shared_ptr<ui::ScrollView> scrollView_;
};

class CMNewTopicSummaryTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewTopicSummaryTableViewCell)

 public:
  static constexpr gfx::Color kLeadColor = gfx::Color::fromRGB(117, 117, 117);

  CMNewTopicSummaryTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                 std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  const std::shared_ptr<ui::Label>& textOHLabel() const { return textOHLabel_; }

 private:
  std::shared_ptr<ui::Label> textOHLabel_;
};

class CMNewTopicRelateStockTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewTopicRelateStockTableViewCell)

 public:
  static constexpr int64_t kButtonTag = 100000;
  static constexpr gfx::Color kNameColor = gfx::Color::fromRGB(58, 140, 215);
  static constexpr gfx::Color kBorderColor = gfx::Color::fromRGB(199, 199, 199);

  CMNewTopicRelateStockTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                     std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& stocks) override;
  static gfx::Point centerAtIndex(size_t index);

  void handleTouchDown(ui::Button& button);
  void handleTouchCancel(ui::Button& button);
  void handleTouchUpInside(ui::Button& button);

  std::shared_ptr<ui::Button> buttonAt(size_t index) const;
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::ShapeLayer>& dashLine() const { return dashLine_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ShapeLayer> dashLine_;
};

}  // namespace yrk
