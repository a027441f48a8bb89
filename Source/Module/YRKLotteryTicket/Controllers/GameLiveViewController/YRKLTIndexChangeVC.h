#pragma once
// YRKLTIndexChangeVC: one company's odds changes for one match (title: the company's name). It
// asks once (type lotteryId × 1000 + 108, "code", "corpid", "dMatchId") and lists the records in
// reply order under the header "更新时间" / "盘口变化", one YRKLTIndexChangeCell a record: the time,
// then the three values, the first and last coloured by their trend with its arrow (risen red,
// fallen blue); the middle one coloured with its arrow for odds kind "1", marked "升"/"降" on red
// or blue for kind "2". Every odds-log reply is taken,
// basketball's too (their services' logs parse to the same record list); a refused answer leaves
// the list as it is.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchDataCells.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTIndexChangeVC : public YRKLotteryBaseViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTIndexChangeVC)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void setItem(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item, const std::string& codeType, int32_t lotteryId,
               int32_t serviceType, const std::string& matchId);
  // Builds the list (again after a memory warning, from the records held) and asks once.
  void createInfoPage();
  void requestIndexLogInfo();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(records_.size()) + 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44.0; }

  const std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>>& records() const { return records_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }
  // The row view of record row r (1 and on), filled.
  std::shared_ptr<YRKLTIndexChangeCell> rowView(int64_t r);
  void upDataIndex(const YRKLTSportsIndexLogInfoItem& record, YRKLTIndexChangeCell& cell) const;
  // A trend's text colour, marker background, marker text and arrow; none outside -1, 0, 1.
  static std::optional<gfx::Color> getLabelTextColor(int32_t trend);
  static std::optional<gfx::Color> getLabelBackgroundColor(int32_t trend);
  static std::optional<std::string> getLabelText(int32_t trend);
  static std::optional<gfx::Image> getImage(int32_t trend);

 private:
  int32_t codeNumber() const;  // the code type's integer value (0 when it is none)
  std::shared_ptr<YRKLTSportsIndexInfoItem> item_;
  std::string codeType_ = "0", corpid_, dMatchId_;
  int32_t lotteryId_ = 121, serviceType_ = 200;
  std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>> records_;
  std::shared_ptr<ui::TableView> table_;
  bool requested_ = false;
};

}  // namespace yrk
