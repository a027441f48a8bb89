#pragma once
// YRKOptionListViewController ("上证50ETF期权"): the options written on one underlying (the 50ETF
// fund, "SH510050"), one sortable page of 20 at a time from interface 2987, under a 60-point
// header with the underlying's latest price, change percentage and change, above a two-segment
// switch "认购" / "认沽" (calls / puts) fixed to the bottom edge.
//
// Every fetch (appearance, refresh button, timer, pre-load, sort) is one group of the page's
// quote data module, sent in one packet:
//   1. the underlying: 2955 (makeRequestPlateStockInfo) list type 60101, field 0, [optionCode],
//      fill type 1, tag 10; its first row fills the header (price, change % with unit, change,
//      in their colours); an error or an empty reply leaves the header as it was ("--" at first);
//   2. the options: 2987 mode 1 (by underlying), field mask 0xAC1400D3, [optionCode], the page's
//      sort field (8 at first) and direction, begin p = requestPos, count 20, option side
//      currentOptionType (2 = both sides until the switch is first touched; 0 calls, 1 puts).
//      A reload scrolls to the top, starts a new row dictionary and takes the reply's totalCount
//      as the row count; a further page takes it only while the row count is 0, and files row i
//      under p + i. An error, or a reply of another kind, changes nothing.
// The group's completion redraws and ends the refresh animation.
//
// The switch sets currentOptionType to its index and reloads from the top. A tap on the header
// opens the underlying's stock page (as a one-row list "50ETF", optionCode, type 10); a row tap
// opens the tapped option with the page's rows. Cells are filled by the option list style
// (YRKQuteListType11Style); a row not here yet keeps its placeholders (no fetch is owed).
// Opened by the router as page kind 10. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "OptionListItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/SegmentedControl.h"
#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKOptionListViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKOptionListViewController)

 public:
  static constexpr int64_t kFieldType = 0xAC1400D3;
  static constexpr double kTopPanelHeight = 60;
  static constexpr double kSegHeight = 45;
  static constexpr int16_t kPageRows = 20;
  static constexpr uint16_t kUnderlyingListType = 60101;
  static constexpr int32_t kUnderlyingTag = 10;
  using OptionRows = std::map<uint64_t, std::shared_ptr<OptionListItem>>;

  YRKOptionListViewController() : YRKCommonStockListViewController(0, kFieldType) {}

  void initExtendedData() override;
  void loadUIData() override;
  // The first show, and the first after a memory warning, loads from the top; a return from
  // another page asks again around the rows shown.
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;
  // The list between the header and the switch (the views' autoresizing keeps it so).
  void layoutOptionViews();
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;
  void handleSegBtnSelected(int64_t index);
  void handleTopPanelPressed();

  const std::string& optionCode() const { return optionCode_; }
  void setOptionCode(std::string code) { optionCode_ = std::move(code); }
  int16_t currentOptionType() const { return currentOptionType_; }
  const OptionRows& optionItems() const { return optionItems_; }
  const std::shared_ptr<ui::SegmentedControl>& seg() const { return seg_; }
  const std::shared_ptr<ui::View>& topPanel() const { return topPanel_; }
  const std::shared_ptr<ui::Button>& topButton() const { return topButton_; }
  const std::shared_ptr<ui::Label>& labelPrice() const { return labelPrice_; }
  const std::shared_ptr<ui::Label>& labelZF() const { return labelZF_; }
  const std::shared_ptr<ui::Label>& labelZD() const { return labelZD_; }

 protected:
  // The replies of a group: the underlying's first row; a page of options from `pos`.
  void showUnderlying(const std::shared_ptr<YRKStockListItem>& row);
  void fileOptions(const std::vector<std::shared_ptr<OptionListItem>>& rows, int64_t total, bool reload, int64_t pos);

 private:
  void recolour();

  std::string optionCode_ = "SH510050";
  int16_t currentOptionType_ = 2;
  OptionRows optionItems_;
  // Counts the lists the page started afresh (a reload, a memory warning): an answer to a request
  // of an earlier one is not filed into the rows.
  uint64_t listGeneration_ = 0;
  std::shared_ptr<YRKStockListItem> underlyingRow_;  // the last one shown, for a theme change
  std::shared_ptr<ui::SegmentedControl> seg_;
  std::shared_ptr<ui::View> topPanel_;
  std::shared_ptr<ui::Button> topButton_;
  std::shared_ptr<ui::Label> labelPrice_, labelZF_, labelZD_, labelName_, labelCode_;
};

}  // namespace yrk
