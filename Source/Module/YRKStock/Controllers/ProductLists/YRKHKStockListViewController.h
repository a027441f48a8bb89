#pragma once
// YRKHKStockListViewController: the Hong Kong lists ("香港市场"), one list type of 2955 with the
// field type 145 columns, sorted by change. The list type is decided before the view loads (the
// router's "QuoteType", kind 4; the market tab embeds list type 39).
//
//   list type 39 (Stock Connect): the list ends 80 points above the page's bottom, where the
//     quota panel (mBMPMarketView, 80 high) shows "时间", "买入价(汇率)", "卖出价(汇率)",
//     "初始化额度", "当前额度" (value labels tagged 80000-80004) from one 2989 request sent when
//     the view loads (neither refreshes nor timers ask again; a failed request leaves "").
//   any other list type: at most 20 rows (the rows the exchange allows in free quotes), with
//     the note "免费港股行情根据交易所规定只能展示前 20 只。" under the last of them (as wide as the
//     rows but no wider than the list on screen), following the content height as it scrolls.
// On appearance the first column is titled with the list type's name ("港股通" for 39).
// No refresh timer.
//
// Main thread only.

#include <memory>
#include <string>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class MRDPackageData2989;

class YRKHKStockListViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKHKStockListViewController)

 public:
  static constexpr uint16_t kStockConnectListType = 39;
  static constexpr int64_t kFieldType = 145;
  static constexpr int64_t kMaxFreeRows = 20;
  static constexpr double kPanelHeight = 80;
  static constexpr double kNoteHeight = 50;
  static constexpr int64_t kValueTagBase = 80000;
  static constexpr const char* kNoteText = "免费港股行情根据交易所规定只能展示前 20 只。";

  static std::string getTimeString(int32_t seconds);
  static std::string getRateString(int32_t rate);
  static std::string getlineString(int32_t lines);

  void initExtendedData() override;
  void loadUIData() override;
  // The layout once the page has its size: the list takes the bounds less 80 points at the
  // bottom and the quota panel sits under it (nothing without the panel); later size changes
  // of the page keep that layout.
  void layoutQuotaPanel();
  void viewWillAppear(bool animated) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module, const YRKQuoteListItemCache& listItems,
                                                  int64_t maxCount) override;
  void addBMPMarketView();
  void requestBMPData();
  // Fills the panel's value labels from a quota reply.
  void showBMPData(const MRDPackageData2989& reply);

  const std::shared_ptr<ui::View>& mBMPMarketView() const { return mBMPMarketView_; }
  const std::shared_ptr<ui::View>& note() const { return note_; }

 private:
  void placeNote();
  double noteWidth() const;

  std::shared_ptr<ui::View> mBMPMarketView_;
  std::shared_ptr<ui::View> note_;
};

}  // namespace yrk
