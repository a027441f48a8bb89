#pragma once
// Technical analysis of a security: three blocks of short texts, "1.日分析" (the day's inflow, the
// buy/sell point hint and the short-term hint), "2.周分析" and "3.月分析" (gain, highest, average
// close, inflow, lowest and turnover over the last 5 and 30 trading days).
//
// TechnologyDataItem builds the texts from the stock analysis (2973: hints, inflows, gains,
// turnover) and the daily K-lines (highs, lows, average closes over the most recent 5 and 30
// bars, in the bars' integer price units). Without K-lines every block shows its labels alone.
// TechnologyDataHandler sends the 2973 request (all four parts, tag 2) and hands out titles and
// texts. CMTechnologyExtendObject shows the blocks as a content block (3 rows of 107); it takes
// daily K-lines only (type 7). YRKTechnologyViewController is the page "技术面" (opened from the
// minute menu with a code): each time it shows it asks for the static data and 30 daily K-lines
// in one group, then for the analysis. CMTechnologySideCell shows one block.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2973.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKKLineItem.h"
#include "YRKMarketDataCenter.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class TechnologyDataItem {
 public:
  int32_t decimal = 0;
  float highPrice5Days = 0, avePrice5Days = 0, lowPrice5Days = 0;
  float highPrice30Days = 0, avePrice30Days = 0, lowPrice30Days = 0;
  std::shared_ptr<StockAnalysisBasisData> basisData = std::make_shared<StockAnalysisBasisData>();
  std::shared_ptr<StockAnalysisFundFlow> flowData = std::make_shared<StockAnalysisFundFlow>();
  std::shared_ptr<StockAnalysisStageOfStatistic> staticData = std::make_shared<StockAnalysisStageOfStatistic>();
  std::vector<YRKKLineItem> klineArray;

  void fillAnalysisData(const MRDPackageData2973& reply);
  void getKlineData();
  void resetData();

  std::string getFlowInDayString() const;
  std::string getBSTSString() const;
  std::string getBSDXString() const;
  // days: 5 or 30.
  std::string getZFString(int days) const;
  std::string getHighPriceString(int days) const;
  std::string getAvePriceString(int days) const;
  std::string getFlowInString(int days) const;
  std::string getLowPriceString(int days) const;
  std::string getHSString(int days) const;
  // The builders by name, one per text of the 5- and 30-day blocks.
  std::string getZF5DaysString() const { return getZFString(5); }
  std::string getHighPrice5DaysString() const { return getHighPriceString(5); }
  std::string getAvePrice5DaysStirng() const { return getAvePriceString(5); }
  std::string getFlowIn5DaysString() const { return getFlowInString(5); }
  std::string getLowPrice5DaysString() const { return getLowPriceString(5); }
  std::string getHS5DaysString() const { return getHSString(5); }
  std::string getZF30DaysString() const { return getZFString(30); }
  std::string getHighPrice30DaysString() const { return getHighPriceString(30); }
  std::string getAvePrice30DaysStirng() const { return getAvePriceString(30); }
  std::string getFlowIn30DaysString() const { return getFlowInString(30); }
  std::string getLowPrice30DaysString() const { return getLowPriceString(30); }
  std::string getHS30DaysString() const { return getHSString(30); }
};

class TechnologyDataHandler {
 public:
  TechnologyDataHandler();
  void requestTechnologyWithCodeSuccessFailure(const std::string& code, std::function<void(const fnd::Value&)> success,
                                               std::function<void(const std::string&)> failure);
  void setKlineDataArrayWithStaticData(const std::vector<YRKKLineItem>& klines, const MRDPackageData2939* staticData);
  static std::string getCellTitleStringWithIndex(int64_t index);
  // 3 texts (index 0), 6 (1 and 2), none otherwise.
  std::vector<std::string> getCellContentWithIndex(int64_t index) const;
  void resetData() { dataItem_->resetData(); }
  void clearAllRequest() { socketDataRequest_->clearAllRequest(); }
  const std::shared_ptr<TechnologyDataItem>& dataItem() const { return dataItem_; }

 private:
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::shared_ptr<TechnologyDataItem> dataItem_;
};

class CMTechnologySideCell : public ui::TableViewCell {
  FND_CLASS(CMTechnologySideCell)

 public:
  CMTechnologySideCell(ui::TableViewCellStyle style, std::string reuseIdentifier);
  void setTitleString(const std::string& title) { titleLabel_->setText(title); }
  void setContentArray(const std::vector<std::string>& texts);
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  // 0-2 the left labels, 3-5 the right ones.
  const std::shared_ptr<ui::Label>& valueLabel(int i) const { return labels_[size_t(i)]; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::vector<std::shared_ptr<ui::Label>> labels_;
};

class CMTechnologyExtendObject : public CMextendBaseObject {
  FND_CLASS(CMTechnologyExtendObject)

 public:
  static constexpr double kRowHeight = 107;
  static std::shared_ptr<CMTechnologyExtendObject> initWithCode(const std::string& code);

  void resetExtendContentWithCode(const std::string&) override { handler_.resetData(); }
  // Asks for the analysis of the block's code; the results go to the two callbacks.
  void loadTechnologyDataSuccessFailure(std::function<void(const fnd::Value&)> success,
                                        std::function<void(const std::string&)> failure);
  void loadData() override;
  void refreshExtendContent() override { loadData(); }
  void setKLineArray(const fnd::Value& kLines, const fnd::Value& staticData, int64_t kLineType) override;
  int64_t numberOfSections() override { return 0; }
  int64_t numberOfRows(int64_t) override { return 3; }
  double heightForRowAtIndex(const ui::IndexPath&) override { return kRowHeight; }
  double heightForSectionView(int64_t) override { return 30; }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void clearAllData() override { handler_.clearAllRequest(); }
  TechnologyDataHandler& handler() { return handler_; }

 private:
  TechnologyDataHandler handler_;
};

class YRKTechnologyViewController : public YRKStockBaseViewController,
                                    public YRKMarketDataCenterDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
  FND_CLASS(YRKTechnologyViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 107.0; }

  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  TechnologyDataHandler& dataHandler() { return handler_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

 private:
  TechnologyDataHandler handler_;
  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
  std::shared_ptr<ui::TableView> tableView_;
  std::string code_;
  std::vector<YRKKLineItem> klineArray_;
  std::shared_ptr<MRDPackageData2939> staticData_;
};

void registerTechnologyPage(fnd::ClassRegistry& registry);

}  // namespace yrk
