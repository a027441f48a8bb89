#pragma once
// The match page's team statistics rows (statistics tab, under "两队数据统计"):
//
// YRKLTDoubleStatisticsCell (90 high): the title at both ends (40 wide); the home team's win,
// draw and loss counts as three bars growing toward the middle, the words "胜", "平", "负" in the
// middle (x 145, 20 wide), the away team's bars growing away from it (x 165); bars 105 wide, a
// third of the height each, red, green, blue. A bar reads "%.f%%[%d]" (count / total and the
// count) and is filled (105 − its text's width) × count / total, at least 1 point and never over
// its text (a count above the total reads above 100 %). A total below 1 hides the six bars.
//
// YRKLTGainOrLoseBallCell (120 high): goals for and against, their totals and averages per
// match: home values at the left (title, then the four values), away mirrored at the right, the
// words "进球总数", "失球总数", "平均进球", "平均失球" between them. A total of 0 leaves the last
// numbers shown.
//
// Lines 1 point (241,227,201). Texts are shown as text. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKLTMatchAnalysisReplies.h"

namespace yrk {

// One bar of a statistics row: a fill of its colour and its text.
class YRKLTDoubleGainsView : public ui::View {
  FND_CLASS(YRKLTDoubleGainsView)

 public:
  // `mirrored`: the away side (text at 47.5, fill from the left); else the fill from the right.
  YRKLTDoubleGainsView(const gfx::Rect& frame, gfx::Color colour, bool mirrored);
  // The text and the fill for count of total (total ≥ 1).
  void show(uint32_t count, int32_t total);
  const std::shared_ptr<ui::Label>& gainLabel() const { return gainLabel_; }
  const std::shared_ptr<ui::View>& gainImageView() const { return gainImageView_; }

 private:
  bool mirrored_;
  std::shared_ptr<ui::View> gainImageView_;
  std::shared_ptr<ui::Label> gainLabel_;
};

class YRKLTDoubleStatisticsCell : public ui::View {
  FND_CLASS(YRKLTDoubleStatisticsCell)

 public:
  static constexpr double kHeight = 90;
  explicit YRKLTDoubleStatisticsCell(const gfx::Rect& frame);
  void UpDataDoubleStatisticsTitle(const std::string& title, const YRKLTStatisticsIndex* home, const YRKLTStatisticsIndex* away,
                                   int32_t total);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  const std::shared_ptr<ui::Label>& leftStatisticsLabel() const { return leftStatisticsLabel_; }
  const std::shared_ptr<ui::Label>& rightStatisticsLabel() const { return rightStatisticsLabel_; }
  // Home win, draw, loss, then away win, draw, loss.
  const std::array<std::shared_ptr<YRKLTDoubleGainsView>, 6>& bars() const { return bars_; }

 private:
  std::shared_ptr<ui::Label> leftStatisticsLabel_, rightStatisticsLabel_;
  std::array<std::shared_ptr<YRKLTDoubleGainsView>, 6> bars_;
};

// One side's goals: its title and four values.
class GainsLoseBallView : public ui::View {
  FND_CLASS(GainsLoseBallView)

 public:
  GainsLoseBallView(const gfx::Rect& frame, bool mirrored);
  std::shared_ptr<ui::Label> gainTitleLab, gainTotallab, loseTotalLab, gainAveLab, loseAveLab;
};

class YRKLTGainOrLoseBallCell : public ui::View {
  FND_CLASS(YRKLTGainOrLoseBallCell)

 public:
  static constexpr double kHeight = 120;
  explicit YRKLTGainOrLoseBallCell(const gfx::Rect& frame);
  void UpDataGainOrLoseBallTitle(const std::string& title, const YRKLTStatisticsIndex* home, const YRKLTStatisticsIndex* away,
                                 int32_t total);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const std::shared_ptr<GainsLoseBallView>& leftGainView() const { return leftGainView_; }
  const std::shared_ptr<GainsLoseBallView>& rightGainView() const { return rightGainView_; }

 private:
  std::shared_ptr<GainsLoseBallView> leftGainView_, rightGainView_;
};

}  // namespace yrk
