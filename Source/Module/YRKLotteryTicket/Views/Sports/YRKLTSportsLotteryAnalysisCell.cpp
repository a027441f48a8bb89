/*
 * Builds the analysis row once for its kind and refills it for each match. The constructor runs
 * build, which collects the share labels in ratioLabels_ and the nine figures in valueLayers_;
 * setEntity then writes to both by position, so the order of creation and the order of the values
 * must stay in step. A provider's answer passes through setEntity again and then stops the
 * spinner. A touch on the row goes on to the delegate, which is held weakly. makeRow and
 * heightForAnalysisCellOfClass both choose by class name, so a new kind needs an entry in each.
 */
#include "YRKLTSportsLotteryAnalysisCell.h"

#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryAnalysisCell_detail {

constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kText = gfx::Color::fromRGB(130, 130, 130);

// An empty text becomes the same dash that build puts in every figure, so a field without a value
// looks as it did before the first match.
std::string shown(const std::string& value) { return value.empty() ? "-" : value; }

}  // namespace YRKLTSportsLotteryAnalysisCell_detail

namespace LTAC = YRKLTSportsLotteryAnalysisCell_detail;

// The four classes differ only in the Ratio they pass to the base. An unknown name gives null,
// which the caller has to check.
std::shared_ptr<YRKLTSportsLotteryAnalysisBaseCell> YRKLTSportsLotteryAnalysisBaseCell::makeRow(
    const std::string& className, const std::string& reuseIdentifier) {
  if (className == "YRKLTSportsLotteryAnalysisNormalCell")
    return std::make_shared<YRKLTSportsLotteryAnalysisNormalCell>(reuseIdentifier);
  if (className == "YRKLTSportsLotteryAnalysisConcedeCell")
    return std::make_shared<YRKLTSportsLotteryAnalysisConcedeCell>(reuseIdentifier);
  if (className == "YRKLTSportsLotteryAnalysisCombineCell")
    return std::make_shared<YRKLTSportsLotteryAnalysisCombineCell>(reuseIdentifier);
  if (className == "YRKLTSportsLotteryAnalysisNoProportionCell")
    return std::make_shared<YRKLTSportsLotteryAnalysisNoProportionCell>(reuseIdentifier);
  return nullptr;
}

double YRKLTSportsLotteryAnalysisBaseCell::heightForAnalysisCellOfClass(const std::string& className) {
  if (className == "YRKLTSportsLotteryAnalysisNormalCell") return heightForAnalysisCell(Ratio::Normal);
  if (className == "YRKLTSportsLotteryAnalysisConcedeCell") return heightForAnalysisCell(Ratio::Concede);
  if (className == "YRKLTSportsLotteryAnalysisCombineCell") return heightForAnalysisCell(Ratio::Combine);
  // The row without shares has no test of its own: its name, like any other name, ends here with
  // 103.
  return heightForAnalysisCell(Ratio::None);
}

YRKLTSportsLotteryAnalysisBaseCell::YRKLTSportsLotteryAnalysisBaseCell(Ratio ratio, std::string reuseIdentifier)
    : YRKLTSportsLotteryExpandCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)), ratio_(ratio) {
  // ratio_ is already set by the initializer list, which build needs for the heights and the
  // number of share labels.
  build();
}

void YRKLTSportsLotteryAnalysisBaseCell::build() {
  // The width comes from the screen when the row is made, and nothing here lays the row out again
  // for another width.
  const double W = ui::Screen::main().bounds().width(), H = heightForAnalysisCell(ratio_), hr = heightForRatio(ratio_);
  // m is the width of one value column. The 80 points taken off are the 75 of the titles, three
  // separators and a point of space on either side of the columns: a screen of 375 gives f = 365
  // and m = 285 / 3 = 95.
  const double f = W - 10, m = (f - 75 - 5) / 3;
  setFrame({0, 0, W, H});
  setBackgroundColor(gfx::Color::clear());
  setSelectedBackgroundView(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(54, 54, 54), {0, 0, W, H}));
  // The card leaves 5 points at each side, 2 above and 6 below. With plain shares it is 116 high
  // and holds 85 of content and 30 of footer.
  auto card = YRKLTUIUtil::viewForColor(gfx::Color::white(), {5, 2, f, H - 8});
  addSubview(card);
  // The rows take hr + 64 (63 without shares); the footer starts under the content area.
  const double contentHeight = hr + 65;
  auto content = std::make_shared<ui::View>(gfx::Rect{0, 0, f, contentHeight});
  card->addSubview(content);
  // At m = 95 the separators stand at x 76, 172 and 268, each one point before its column.
  for (double x : {76.0, m + 77, 2 * m + 78})
    content->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({x, 0, 1, contentHeight}, LTAC::kLine));
  const auto font = gfx::Font::systemFont(13);
  double y = 0;
  // y is captured by reference, so a title lands on the row being built at the time of the call.
  // The 16-point text is centred: 2 points down in a row of 20, 12.5 in one of 41.
  const auto rowTitle = [&](const char* title, double height) {
    auto layer = YRKLTUIUtil::createTextLayerWithFrame({0, y + (height - 16) / 2, 75, 16}, title, 13, LTAC::kText);
    layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
    content->layer()->addSublayer(layer);
  };
  if (ratio_ != Ratio::None) {
    rowTitle("投注比例", hr);
    // The width f - 78 equals 3m + 2: three labels with a one-point gap between neighbours.
    auto area = std::make_shared<ui::View>(gfx::Rect{77, y, f - 78, hr});
    content->addSubview(area);
    const int lines = ratio_ == Ratio::Combine ? 2 : 1;
    for (int line = 0; line < lines; ++line) {
      for (int i = 0; i < 3; ++i) {
        auto label = YRKLTUIUtil::createLabelWithFrame({i * (m + 1), line * 21.0, m, 20}, "-", gfx::Color::white(), font);
        area->addSubview(label);
        // The order matters to setEntity: 0 to 2 are the plain shares, or the handicap shares in a
        // Concede row, and 3 to 5 are the handicap shares of a Combine row.
        ratioLabels_.push_back(label);
      }
    }
    // The rule fills the one-point gap between the two lines, which start at 0 and 21.
    if (ratio_ == Ratio::Combine)
      area->layer()->addSublayer(
          YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 20, f - 78, 1}, gfx::Color::fromRGB(225, 193, 141)));
    // y moves only when there is a shares row, so the three rows below start at 21, at 42 for
    // Combine, or at 0 without shares.
    y += hr;
    content->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, y, f, 1}, LTAC::kLine));
    y += 1;
  }
  const double columns[] = {77, m + 78, 2 * m + 79};
  // Three layers are added per row, in the order of the values array in setEntity: record, average
  // odds, probabilities.
  for (const char* title : {"历史交锋", "平均赔率", "最新概率"}) {
    rowTitle(title, 20);
    for (double x : columns) {
      auto layer = YRKLTUIUtil::createTextLayerWithFrame({x, y + 2, m, 16}, "-", 13, LTAC::kText);
      layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
      content->layer()->addSublayer(layer);
      valueLayers_.push_back(layer);
    }
    y += 20;
    content->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, y, f, 1}, LTAC::kLine));
    y += 1;
  }
  auto footer = YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(245, 245, 245), {0, contentHeight, f, 30});
  footer->addSubview(YRKLTUIUtil::createLabelWithFrame({0, 0, f, 30}, "详细赛事分析 >>", gfx::Color::fromRGB(81, 81, 81),
                                                       gfx::Font::boldSystemFont(12)));
  card->addSubview(footer);
  indicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  indicator_->setFrame({(f - 50) / 2, (contentHeight - 50) / 2, 50, 50});
  indicator_->setHidesWhenStopped(true);
  // Added after the content, so the spinner lies over the figures while it turns.
  card->addSubview(indicator_);
  // Before the first match: the handicap colours of no handicap.
  if (ratio_ == Ratio::Concede)
    for (const auto& l : ratioLabels_) l->setBackgroundColor(gfx::Color::fromRGB(118, 181, 25));
  // setEntity does not touch the colours of a Normal row, so this one stays; the Concede colour
  // above lasts only until the first match.
  if (ratio_ == Ratio::Normal)
    for (const auto& l : ratioLabels_) l->setBackgroundColor(gfx::Color::fromRGB(226, 176, 91));
  if (ratio_ == Ratio::Combine)
    for (size_t i = 0; i < ratioLabels_.size(); ++i) {
      // The first line keeps these colours, while setEntity recolours the second line by the
      // handicap.
      ratioLabels_[i]->setBackgroundColor(i < 3 ? gfx::Color::fromRGB(255, 225, 179) : gfx::Color::fromRGB(144, 205, 255));
      ratioLabels_[i]->setTextColor(gfx::Color::fromRGB(180, 120, 34));
    }
}

void YRKLTSportsLotteryAnalysisBaseCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  entity_ = entity;
  // A null match is forgotten by the row, but the texts on show stay as they are.
  if (!entity_) return;
  const YRKLTSportsLotteryEntity& e = *entity_;
  const std::string values[] = {e.historyVictory,           e.historyTie,           e.historyLoss,
                                e.averageOddsVictory,       e.averageOddsTie,       e.averageOddsLoss,
                                e.newestProbabilityVictory, e.newestProbabilityTie, e.newestProbabilityLoss};
  // The loop runs over the nine layers of build, so another row there needs three more entries in
  // values.
  for (size_t i = 0; i < valueLayers_.size(); ++i) valueLayers_[i]->setString(LTAC::shown(values[i]));
  const std::string plain[] = {e.victoryCathectic, e.tieCathectic, e.lossCathectic};
  const std::string given[] = {e.concedeVictoryCathectic, e.concedeTieCathectic, e.concedeLossCathectic};
  // A handicap of 0 counts with the negative ones: -1 and 0 give the blue colours, 1 the red.
  const bool homeGives = e.concedePoints < 1;
  // The indexes are not checked; they rely on build having made three labels for Normal and
  // Concede and six for Combine.
  switch (ratio_) {
    case Ratio::Normal:
      for (int i = 0; i < 3; ++i) ratioLabels_[i]->setText(LTAC::shown(plain[i]));
      break;
    case Ratio::Concede:
      for (int i = 0; i < 3; ++i) {
        ratioLabels_[i]->setText(LTAC::shown(given[i]));
        ratioLabels_[i]->setBackgroundColor(homeGives ? gfx::Color::fromRGB(60, 81, 162) : gfx::Color::fromRGB(220, 40, 5));
      }
      break;
    case Ratio::Combine:
      for (int i = 0; i < 3; ++i) {
        ratioLabels_[i]->setText(LTAC::shown(plain[i]));
        ratioLabels_[3 + i]->setText(LTAC::shown(given[i]));
        ratioLabels_[3 + i]->setBackgroundColor(homeGives ? gfx::Color::fromRGB(144, 205, 255)
                                                          : gfx::Color::fromRGB(255, 157, 158));
        ratioLabels_[3 + i]->setTextColor(homeGives ? gfx::Color::fromRGB(53, 116, 170) : gfx::Color::fromRGB(160, 69, 170));
      }
      break;
    case Ratio::None:
      break;
  }
}

void YRKLTSportsLotteryAnalysisBaseCell::dataProviderCompleteWithObject(YRKLTDataProviderDefault&, const fnd::Value& object) {
  // The provider tells on the main queue, with the match it filled. A row reused for another
  // match meanwhile keeps showing that match (its own request is out): the answer stays with
  // the match it was asked for.
  const auto match = object.objectAs<YRKLTSportsLotteryEntity>();
  // Matches are compared by pointer, so the provider has to answer with the object it was given
  // and not with an equal one. A row without a match takes whichever match arrives. The early
  // return also leaves the spinner turning.
  if (entity_ && match != entity_) return;
  // Needed even for the match already on show, because its fields were filled after the row last
  // read them.
  setEntity(match);
  stopActivityAnimation();
}

void YRKLTSportsLotteryAnalysisBaseCell::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  // The base class handles the end of the touch first; then the detail is asked for, wherever on
  // the row the touch was.
  YRKLTSportsLotteryExpandCell::touchesEnded(touches, event);
  showDetail();
}

void YRKLTSportsLotteryAnalysisBaseCell::showDetail() {
  // If the delegate no longer exists, the tap does nothing.
  if (auto d = delegate_.lock()) d->analysisShowMatchDetail(*this);
}

}  // namespace yrk
