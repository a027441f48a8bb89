#pragma once
// The match page's row views: each is made once per table cell at the table's width and filled by
// the page (the statistics tab's bar rows are in YRKLTStatisticsCells.h).
//
// YRKLTLineUpCell: one line of both line-ups: shirt, number and player of the home side at the
// left, of the away side mirrored at the right; a side without a number hides its shirt.
// YRKLTGameCompetitionCell: one match event: its icon and player on the side that made it, the
// minute in the middle (icons by event code: 1 goal, 2 red card, 3 yellow card, 7 penalty, 8 own
// goal, 9 second yellow; other codes none). upEventData writes only the event's side; a reused
// row is cleared first (clearEvent), so that an earlier event's player does not stay beside it.
// YRKLTStrokeAnalysisCell: labelled columns of given widths (font 11, tags 1234 + column).
// YRKLTTradeGainOrLoseCell: the same at font 12, with a share bar under the fourth column.
// YRKLTIndexCell: one odds company: name, the opening ("初") and current ("即时") odds lines
// (YRKLTIndexView each) and a button with the payout rate, whose tap tells indexChangeDelegate.
// YRKLTIndexChangeCell: one change of a company's odds: its time and three values with arrows;
// code type 2 shows a square badge after the middle value instead of its arrow.
// YRKLTBetPopularityCell: the bet popularity of two plays side by side (name with the handicap
// badge, three bars with their shares, three lines of share and odds); without a right play a
// white cover hides the right half.
//
// Inner views: YRKLTDoubleColorView (a track with a fill from the left), YRKLTStatisticsView
// (three such bars with their percent labels), YRKLTIndexView (three odds labels with arrows and
// a freshness mark), YRKLTEventsAngleView (a triangular pointer, tip at the bottom centre, drawn
// by a shape layer over the view's bounds).
//
// Lines 1 point (241,227,201); default text (50,50,50). Texts from the server are shown as text.
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLTLiveScoreReplies.h"
#include "YRKLTMatchAnalysisReplies.h"

namespace yrk {

namespace YRKLTMatchDataCells {
// The picture of a bundle file of the live page's folder ("uparrow@2x.png" and the others).
gfx::Image gameLiveImage(const std::string& name);
// The event icon's file for an event code, or empty.
std::string eventIconName(int32_t code);
}  // namespace YRKLTMatchDataCells

// ---------------------------------------------------------------- inner views

class YRKLTDoubleColorView : public ui::View {
  FND_CLASS(YRKLTDoubleColorView)

 public:
  explicit YRKLTDoubleColorView(const gfx::Rect& frame);
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  // The fill `share` (0 to 1, clamped) of the track's width from the left.
  void setShare(double share);
  void setFillColor(gfx::Color c) { imageView_->setBackgroundColor(c); }

 private:
  std::shared_ptr<ui::ImageView> imageView_;
};

class YRKLTEventsAngleView : public ui::ImageView {
  FND_CLASS(YRKLTEventsAngleView)

 public:
  explicit YRKLTEventsAngleView(const gfx::Rect& frame);
  void setFillColor(gfx::Color c) { shape_->setFillColor(c); }
  const std::shared_ptr<ui::ShapeLayer>& shapeLayer() const { return shape_; }

 private:
  std::shared_ptr<ui::ShapeLayer> shape_;
};

class YRKLTStatisticsView : public ui::View {
  FND_CLASS(YRKLTStatisticsView)

 public:
  explicit YRKLTStatisticsView(const gfx::Rect& frame);
  const std::shared_ptr<YRKLTDoubleColorView>& winView() const { return bars_[0]; }
  const std::shared_ptr<YRKLTDoubleColorView>& equalView() const { return bars_[1]; }
  const std::shared_ptr<YRKLTDoubleColorView>& loseView() const { return bars_[2]; }
  const std::array<std::shared_ptr<YRKLTDoubleColorView>, 3>& bars() const { return bars_; }
  // statistcsPerenctlab1 to 3.
  const std::array<std::shared_ptr<ui::Label>, 3>& percentLabels() const { return labels_; }

 private:
  std::array<std::shared_ptr<YRKLTDoubleColorView>, 3> bars_;
  std::array<std::shared_ptr<ui::Label>, 3> labels_;
};

class YRKLTIndexView : public ui::View {
  FND_CLASS(YRKLTIndexView)

 public:
  explicit YRKLTIndexView(const gfx::Rect& frame);
  // leftIndexLab, midIndexLab, rightIndexLab and their arrows leftIndexImage, midIndexImage,
  // rightIndexImage (each inside its label).
  const std::array<std::shared_ptr<ui::Label>, 3>& labels() const { return labels_; }
  const std::array<std::shared_ptr<ui::ImageView>, 3>& arrows() const { return arrows_; }
  const std::shared_ptr<ui::View>& rightmostIndexImage() const { return rightmost_; }
  // The odds page's columns for its odds type: type 1 (a handicap in the middle, font 10, left
  // aligned) or the even columns of the other types.
  void layoutForIndexType(int32_t indexType);

 private:
  std::array<std::shared_ptr<ui::Label>, 3> labels_;
  std::array<std::shared_ptr<ui::ImageView>, 3> arrows_;
  std::shared_ptr<ui::View> rightmost_;
};

// ---------------------------------------------------------------- rows

class YRKLTLineUpCell : public ui::View {
  FND_CLASS(YRKLTLineUpCell)

 public:
  explicit YRKLTLineUpCell(const gfx::Rect& frame);
  void updateData(const LineUpItemEntity* item);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const std::shared_ptr<ui::Label>& leftNoLab() const { return leftNoLab_; }
  const std::shared_ptr<ui::Label>& leftNameLab() const { return leftNameLab_; }
  const std::shared_ptr<ui::Label>& rightNoLab() const { return rightNoLab_; }
  const std::shared_ptr<ui::Label>& rightNameLab() const { return rightNameLab_; }
  const std::shared_ptr<ui::ImageView>& leftImageView() const { return leftImageView_; }
  const std::shared_ptr<ui::ImageView>& rightImageView() const { return rightImageView_; }

 private:
  std::shared_ptr<ui::Label> leftNoLab_, leftNameLab_, rightNoLab_, rightNameLab_;
  std::shared_ptr<ui::ImageView> leftImageView_, rightImageView_;
};

class YRKLTGameCompetitionCell : public ui::View {
  FND_CLASS(YRKLTGameCompetitionCell)

 public:
  explicit YRKLTGameCompetitionCell(const gfx::Rect& frame);
  void upEventData(const YRKLTSportsEventInfoItem* item);
  // The icon of `code` on the home side (home) or the away side.
  void setballState(int32_t code, bool home);
  // Empty labels and no icons (before a reused row shows another event).
  void clearEvent();
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const std::shared_ptr<ui::Label>& leftNameLab() const { return leftNameLab_; }
  const std::shared_ptr<ui::Label>& midTimeLab() const { return midTimeLab_; }
  const std::shared_ptr<ui::Label>& rightNameLab() const { return rightNameLab_; }
  const std::shared_ptr<ui::ImageView>& leftImageView() const { return leftImageView_; }
  const std::shared_ptr<ui::ImageView>& rightImageView() const { return rightImageView_; }

 private:
  std::shared_ptr<ui::Label> leftNameLab_, midTimeLab_, rightNameLab_;
  std::shared_ptr<ui::ImageView> leftImageView_, rightImageView_;
};

class YRKLTStrokeAnalysisCell : public ui::View {
  FND_CLASS(YRKLTStrokeAnalysisCell)

 public:
  YRKLTStrokeAnalysisCell(const gfx::Rect& frame, std::vector<double> layoutArray, double fontSize = 11);
  void setLabelStr(int64_t column, const std::string& text);
  void setLabeColor(gfx::Color colour, int64_t column);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const std::vector<double>& layoutArray() const { return layoutArray_; }
  const std::vector<std::shared_ptr<ui::Label>>& labels() const { return labels_; }
  std::shared_ptr<ui::Label> labelAt(int64_t column) const;

 private:
  std::vector<double> layoutArray_;
  std::vector<std::shared_ptr<ui::Label>> labels_;
};

class YRKLTTradeGainOrLoseCell : public YRKLTStrokeAnalysisCell {
  FND_CLASS(YRKLTTradeGainOrLoseCell)

 public:
  YRKLTTradeGainOrLoseCell(const gfx::Rect& frame, std::vector<double> layoutArray);
  void setTrandeLableStr(const std::string& text, int64_t column) { setLabelStr(column, text); }
  // Colour types: 0 red, 1 green, 2 blue, 3 dark grey; others change nothing.
  void setLabelTextColor(int32_t colourType, int64_t column);
  // The bar's fill: `ratio` of its width; colour types 0 and 3 red, 1 green, 2 and 4 blue, others
  // keep the colour.
  void setDoubleViewInfo(double ratio, int32_t colourType);
  // None when the layout has fewer than four columns.
  const std::shared_ptr<YRKLTDoubleColorView>& doubleView() const { return doubleView_; }

 private:
  std::shared_ptr<YRKLTDoubleColorView> doubleView_;
};

class YRKLTIndexCell;
class GameLiveIndexChangeDelegate {
 public:
  virtual ~GameLiveIndexChangeDelegate() = default;
  virtual void GameLiveIndexChange(YRKLTIndexCell& cell) = 0;
};

class YRKLTIndexCell : public ui::View {
  FND_CLASS(YRKLTIndexCell)

 public:
  static constexpr double kHeight = 60;
  explicit YRKLTIndexCell(const gfx::Rect& frame);
  void setIndexChangeDelegate(const std::shared_ptr<GameLiveIndexChangeDelegate>& d) { indexChangeDelegate_ = d; }
  void setItemObj(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item) { itemObj_ = item; }
  const std::shared_ptr<YRKLTSportsIndexInfoItem>& itemObj() const { return itemObj_; }
  // The payout button's touch-up-inside.
  void indexChangeClick();
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  const std::shared_ptr<ui::Label>& leftIndexlabel() const { return leftIndexlabel_; }
  const std::shared_ptr<ui::Button>& rightIndexBtn() const { return rightIndexBtn_; }
  const std::shared_ptr<ui::Label>& midTopTitleIndexLabel() const { return midTop_; }
  const std::shared_ptr<ui::Label>& midBottomTitleIndexLabel() const { return midBottom_; }
  const std::shared_ptr<YRKLTIndexView>& topIndexView() const { return topIndexView_; }
  const std::shared_ptr<YRKLTIndexView>& bottomIndexView() const { return bottomIndexView_; }

 private:
  std::shared_ptr<ui::Label> leftIndexlabel_, midTop_, midBottom_;
  std::shared_ptr<ui::Button> rightIndexBtn_;
  std::shared_ptr<YRKLTIndexView> topIndexView_, bottomIndexView_;
  std::shared_ptr<YRKLTSportsIndexInfoItem> itemObj_;
  std::weak_ptr<GameLiveIndexChangeDelegate> indexChangeDelegate_;
};

class YRKLTIndexChangeCell : public ui::View {
  FND_CLASS(YRKLTIndexChangeCell)

 public:
  YRKLTIndexChangeCell(const gfx::Rect& frame, int32_t codeType);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<ui::Label>& leftChangLab() const { return leftChangLab_; }
  const std::shared_ptr<ui::Label>& midChangLab() const { return midChangLab_; }
  const std::shared_ptr<ui::Label>& rightChangLab() const { return rightChangLab_; }
  const std::shared_ptr<ui::ImageView>& leftChangView() const { return leftChangView_; }
  // None for code type 2.
  const std::shared_ptr<ui::ImageView>& midChangView() const { return midChangView_; }
  const std::shared_ptr<ui::ImageView>& rightChangView() const { return rightChangView_; }
  // The badge of code type 2, else none.
  const std::shared_ptr<ui::Label>& midIndexLab() const { return midIndexLab_; }

 private:
  std::shared_ptr<ui::Label> timeLabel_, leftChangLab_, midChangLab_, rightChangLab_, midIndexLab_;
  std::shared_ptr<ui::ImageView> leftChangView_, midChangView_, rightChangView_;
};

class YRKLTBetPopularityCell : public ui::View {
  FND_CLASS(YRKLTBetPopularityCell)

 public:
  static constexpr double kHeight = 190;
  explicit YRKLTBetPopularityCell(const gfx::Rect& frame);
  void UpDataPopularity(const YRKLTStatisticsPopularityIndex* left, const YRKLTStatisticsPopularityIndex* right);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  static std::string getBetRqLabelStr(int16_t rqs);
  static gfx::Color getBetRqLabelColor(int16_t rqs);
  // The number a rate text starts with, a hundredth of it when the text ends in "%"; 0 for none.
  static double getChangedStringForPercent(const std::optional<std::string>& text);

  struct Half {
    std::shared_ptr<ui::Label> title, badge;
    std::shared_ptr<YRKLTStatisticsView> statistics;
    std::array<std::shared_ptr<ui::Label>, 3> values;
  };
  const Half& left() const { return halves_[0]; }
  const Half& right() const { return halves_[1]; }
  const std::shared_ptr<ui::Label>& leftTitleLabel() const { return halves_[0].title; }
  const std::shared_ptr<ui::Label>& rightTitleLabel() const { return halves_[1].title; }
  // The white cover over the right half (shown while there is no right play).
  const std::shared_ptr<ui::View>& rightCover() const { return cover_; }

 private:
  void fill(Half& half, const YRKLTStatisticsPopularityIndex& item);
  std::array<Half, 2> halves_;
  std::shared_ptr<ui::View> cover_;
};

}  // namespace yrk
