#pragma once
// The three list pages of the open fund page, placed side by side in its paged area:
//   YRKOpenFundHolderViewController  "持股"  2312 rows (YRKOpenFundShareholdingItem)
//     名称 | 本期持股 | 占基金 | 占流通 | 上期持股 | 增减幅度
//     name; shares x 0.01 (0 decimals); fundper x 0.01 (2); fundstock x 0.01 (2);
//     prevShares x 0.01 (0), all cut to 5 characters; change of shares against prevShares
//     (percent, 2 decimals, 5 characters; "--" without a previous holding)
//   YRKOpenFundSharesViewController  "份额"  2313 rows (YRKOpenFundSharesItem)
//     截止日期 | 期初份额 | 本期申购 | 本期赎回
//     date modulo 1000000 (yymmdd); sharesNum, purchaseNum, redemptionNum as volumes
//   YRKOpenFundStructViewController  "结构"  2314 rows (YRKOpenFundHolderStructureItem)
//     截止日期 | 持有户数 | 户均份额 | 机构份额 | 机构比例 | 个人份额 | 个人比例
//     date, holderNum, userAveShares, organShares as integers; organShares x 100 / (organ + user)
//     (2 decimals); userShares as a volume; userShares x 100 / (organ + user) (2 decimals). With
//     no shares at all both ratios read "--" (there is nothing to divide).
//
// The fund page feeds them (refreshOpenFundData: the rows, or nothing to empty the page); they
// request nothing themselves, have no refresh timer, ignore row taps and never sort (no column
// has a sort field). Every column is 100 wide, the last one widened to the screen's width.
// cellText is the text of one cell, for the table and for tests. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKOpenFundListPage : public YRKCommonStockListViewController {
  FND_CLASS(YRKOpenFundListPage)

 public:
  using Rows = std::vector<std::shared_ptr<fnd::Object>>;

  void initExtendedData() override;
  void loadUIData() override;

  void refreshOpenFundData(Rows rows);
  const Rows& datas() const { return datas_; }
  virtual std::vector<std::string> columnTitles() const = 0;
  // "" for a row or column outside the list.
  std::string cellText(size_t row, size_t column) const;
  virtual bool shouldSortColumnWithColumnIndex(int64_t) const { return false; }

  // Nothing is fetched, tapped or sorted here.
  void refreshStockList(bool) override {}
  void handleStockListRowSelectedWithRowIndex(int64_t) override {}
  void handleStockListHeaderPressedWithColumnIndex(int64_t) override {}
  void handleRootCellPressed(CMMatrixCellView&) override {}
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;

 protected:
  virtual std::vector<std::string> rowTexts(const fnd::Object& row) const = 0;

 private:
  Rows datas_;
};

class YRKOpenFundHolderViewController : public YRKOpenFundListPage {
  FND_CLASS(YRKOpenFundHolderViewController)
 public:
  std::vector<std::string> columnTitles() const override;

 protected:
  std::vector<std::string> rowTexts(const fnd::Object& row) const override;
};

class YRKOpenFundSharesViewController : public YRKOpenFundListPage {
  FND_CLASS(YRKOpenFundSharesViewController)
 public:
  std::vector<std::string> columnTitles() const override;

 protected:
  std::vector<std::string> rowTexts(const fnd::Object& row) const override;
};

class YRKOpenFundStructViewController : public YRKOpenFundListPage {
  FND_CLASS(YRKOpenFundStructViewController)
 public:
  std::vector<std::string> columnTitles() const override;

 protected:
  std::vector<std::string> rowTexts(const fnd::Object& row) const override;
};

}  // namespace yrk
