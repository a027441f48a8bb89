#pragma once
// WTAssertController: the assets page ("资产查询") of an ordinary account on the trade protocol,
// opened from the trade menu's "资产查询" and from the stock page's pop menu.
//
// What it shows: a currency segment ("人民币", "美元", "港币") at the top; under it the capital of
// the chosen currency in two columns of title and value, one entry per column of the capital
// reply's table header "11105" except the currency ("1028"), each value "--" until a reply has
// it; a grey band; then the positions in a trade grid (header key "11147") down to the tab bar.
//
// What it requests: on load the capital of every currency (11104, currency ""), then, after the
// capital reply, the first 15 positions (11146); paging the grid asks the further pages. After
// an automatic re-login while on screen, the capital again.
//
// Capital reply: one record kept per currency ("1028"): the first, unless a later one is marked
// main account ("1415" = "1"; the last such one wins); the renminbi record is shown and
// goes to the offline position book as the account's entry (broker, account, "MM-dd HH:mm",
// "1087", "1065", "1078", "1064", offline type "1"); the book ignores an entry without account.
// Position reply: a reply that holds every position goes to the offline position book (with the
// account known; a later page alone would leave the book with that page), the book is asked to
// catch up with today's deals, and the grid shows the page.
//
// A tapped position asks "委托卖出" with the row's fields; "确定" opens the sell page with the
// row's code.
//
// Mends: a failed capital request shows its text and still asks the positions, whose answer (or
// failure) hides the progress display; the capital labels keep what they showed. The offline
// book is given the renminbi record when the reply has one (the book keeps one entry per
// account, which a later foreign-currency record would otherwise overwrite with its totals).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CustomSegmentControl.h"
#include "Foundation/Value.h"
#include "TradeQueryModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "WTGridView.h"
#include "WTViewBaseController.h"

namespace yrk {


class WTAssertController : public WTViewBaseController, public WTGridViewDelegate, public ui::AlertViewDelegate {
  FND_CLASS(WTAssertController)

 public:
  static constexpr char kTitle[] = "资产查询";
  static constexpr char kCapitalHeaderKey[] = "11105";
  static constexpr char kPositionsHeaderKey[] = "11147";
  static constexpr double kSegmentHeight = 34;
  static constexpr double kRowTop = 35;
  static constexpr double kRowHeight = 30;
  static constexpr double kBandHeight = 5;

  void init() override;
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void requestCapital();
  void requestPageDataNum(int32_t position, int32_t count) override;
  void changeCurrencyType(CustomSegmentControl& sender);
  void loadCapitalData(int32_t currencyIndex);
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // The capital record kept per currency of the last reply.
  static fnd::Value capitalByCurrency(const fnd::Value& records);
  // The rows of the capital block: y of row r is 35 + 30 r; the grid starts 5 below the last.
  static double gridTop(size_t entries);

  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<CustomSegmentControl>& segmentControl() const { return segment_; }
  const std::vector<std::shared_ptr<ui::Label>>& valueLables() const { return valueLables_; }
  const std::vector<std::shared_ptr<ui::Label>>& titleLabels() const { return titleLabels_; }
  const fnd::Value& capitalDict() const { return capitalDict_; }
  const TradeQueryModel& queryModel() const { return *queryModel_; }
  const std::shared_ptr<ui::AlertView>& sellAlert() const { return sellAlert_; }

 private:
  void capitalArrived(const fnd::Value& records);
  void positionsArrived(const fnd::Value& records, int32_t total);
  void showFailure(const fnd::Value& failure);

  std::shared_ptr<TradeQueryModel> queryModel_;
  std::shared_ptr<CustomSegmentControl> segment_;
  std::shared_ptr<WTGridView> stockGridView_;
  std::vector<std::shared_ptr<ui::Label>> valueLables_;
  std::vector<std::shared_ptr<ui::Label>> titleLabels_;
  fnd::Value capitalDict_ = fnd::Value::dictionary();
  std::shared_ptr<ui::AlertView> sellAlert_;
  std::string lastFailure_;
};

void registerAssetsPages(fnd::ClassRegistry& registry);

}  // namespace yrk
