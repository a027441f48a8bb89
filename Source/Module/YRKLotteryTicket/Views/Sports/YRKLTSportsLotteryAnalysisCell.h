#pragma once
// The analysis row under an opened match of the match lists: a white card with the bet shares
// ("投注比例", by the play), the head-to-head record ("历史交锋"), the average odds ("平均赔率") and
// the newest probabilities ("最新概率") of the match, and the footer "详细赛事分析 >>". Every value is
// the match's field as the server sent it, "-" while absent, shown as plain text.
//
// The four rows differ in the shares line: the plain shares (Normal), the handicap shares
// (Concede, blue for a home handicap or none, red for an away one), both on two lines (Combine),
// or no shares line (NoProportion). Heights: 124, 124, 145, 103.
//
// The page opens the row, starts the spinner and sends the match's analysis request with the row
// as the provider's delegate (YRKLTAnalysisDataProvider); the completion shows the match again
// and stops the spinner, unless the row shows another match by then (a reused row: the answer
// is that match's no longer, and the row's own answer is still to come). A tap on the row asks the delegate to show the match in detail. Main
// thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/ActivityIndicator.h"
#include "UIKit/Label.h"
#include "UIKit/TextLayer.h"
#include "YRKLTDataProvider.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryAnalysisBaseCell;

class YRKLTSportsLotteryAnalysisDelegate {
 public:
  virtual ~YRKLTSportsLotteryAnalysisDelegate() = default;
  virtual void analysisShowMatchDetail(YRKLTSportsLotteryAnalysisBaseCell& cell) {}
};

class YRKLTSportsLotteryAnalysisBaseCell : public YRKLTSportsLotteryExpandCell, public YRKLTDataProviderDelegate {
  FND_CLASS(YRKLTSportsLotteryAnalysisBaseCell)

 public:
  enum class Ratio { None, Normal, Concede, Combine };
  static double heightForRatio(Ratio ratio) { return ratio == Ratio::Combine ? 41 : ratio == Ratio::None ? 0 : 20; }
  static double heightForAnalysisCell(Ratio ratio) { return ratio == Ratio::None ? 103 : heightForRatio(ratio) + 104; }
  // The row of the play's analysis class name; none for an unknown name.
  static std::shared_ptr<YRKLTSportsLotteryAnalysisBaseCell> makeRow(const std::string& className,
                                                                    const std::string& reuseIdentifier = {});
  static double heightForAnalysisCellOfClass(const std::string& className);

  YRKLTSportsLotteryAnalysisBaseCell(Ratio ratio, std::string reuseIdentifier);
  Ratio ratio() const { return ratio_; }
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  void setEntity(const YRKLTSportsEntityPtr& entity);
  void startActivityAnimation() { indicator_->startAnimating(); }
  void stopActivityAnimation() { indicator_->stopAnimating(); }
  void setDelegate(const std::shared_ptr<YRKLTSportsLotteryAnalysisDelegate>& d) { delegate_ = d; }
  void dataProviderCompleteWithObject(YRKLTDataProviderDefault& provider, const fnd::Value& object) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void showDetail();

  // What a test reads: the shares (one or two lines of three), then the record, the average odds
  // and the probabilities, three each.
  const std::vector<std::shared_ptr<ui::Label>>& ratioLabels() const { return ratioLabels_; }
  const std::vector<std::shared_ptr<ui::TextLayer>>& valueLayers() const { return valueLayers_; }
  const std::shared_ptr<ui::ActivityIndicator>& indicator() const { return indicator_; }

 private:
  void build();

  Ratio ratio_;
  YRKLTSportsEntityPtr entity_;
  std::vector<std::shared_ptr<ui::Label>> ratioLabels_;
  std::vector<std::shared_ptr<ui::TextLayer>> valueLayers_;
  std::shared_ptr<ui::ActivityIndicator> indicator_;
  std::weak_ptr<YRKLTSportsLotteryAnalysisDelegate> delegate_;
};

#define YRKLT_SPORTS_ANALYSIS_CELL(Class, R)                                                       \
  class Class : public YRKLTSportsLotteryAnalysisBaseCell {                                       \
    FND_CLASS(Class)                                                                              \
                                                                                                  \
   public:                                                                                        \
    explicit Class(std::string reuseIdentifier = {}) : YRKLTSportsLotteryAnalysisBaseCell(R, std::move(reuseIdentifier)) {} \
  };
YRKLT_SPORTS_ANALYSIS_CELL(YRKLTSportsLotteryAnalysisNormalCell, Ratio::Normal)
YRKLT_SPORTS_ANALYSIS_CELL(YRKLTSportsLotteryAnalysisConcedeCell, Ratio::Concede)
YRKLT_SPORTS_ANALYSIS_CELL(YRKLTSportsLotteryAnalysisCombineCell, Ratio::Combine)
YRKLT_SPORTS_ANALYSIS_CELL(YRKLTSportsLotteryAnalysisNoProportionCell, Ratio::None)
#undef YRKLT_SPORTS_ANALYSIS_CELL

}  // namespace yrk
