#pragma once
// The single-game fixed pages ("单关固定": one football match bet on alone at fixed odds).
//
// YRKLTDGGDViewController: the list of the matches offered for single fixed bets, a child page of
// the football page (its "单关固定" play; installed by YRKLTSingleGamePages::install). It asks for
// the list (service 200, {"type": 1127100}) on every appearance and on every switch to the play;
// a list reply replaces the matches (none: empty) and reloads the table on the main queue. Rows
// (YRKLTDGGDTableCellView, one cell per row) are 70 high, 185 while open: the left block opens or
// closes a row's analysis grid, asking for the match's analysis ({"type": 127101, "dMatchId"})
// every time it opens; the match area pushes the detail page; the grid's strip opens the match
// live page. Several rows may be open; an analysis reply goes to the open row of the match it
// was asked for (the match id rides with the request), and is dropped when that row was closed
// or now shows another match. The expanded rows are kept by row number across lists.
//
// YRKLTDGGDDetailViewController: the bet page of one match, pushed by the list with the match:
// a header (both teams, the competition, "VS", "距投注截止" + the closing time, "赛事提点:" + the
// match note), then one panel per play the match offers single (DGTzViews.h), in the order 128,
// 121, 123, 122 whatever the order of the match's list; other ids are ignored. The multiple fields
// take digits only; dragging the page closes the keyboard; an opened panel is scrolled into view.
// A panel's bet now goes to the lottery payments (service 200, buy type 0); its "奖金优化" opens
// the optimisation page the confirmation page offers (setOptimizePageMaker), when one is installed.
//
// What a test reads: matchs(), expandedIdxs(), tableView(), cellAt(); panels(), panelView().

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CMFlexLayoutView.h"
#include "Customizer.h"
#include "DGTzViews.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTDGGDTableCellView.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTDGGDViewController : public YRKLotteryBaseViewController,
                                public Refreshable,
                                public YRKLTDGGDTableCellViewDelegate,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
  FND_CLASS(YRKLTDGGDViewController)

 public:
  static constexpr int64_t kListType = 1127100;
  static constexpr int64_t kAnalysisType = 127101;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;
  void requestExpandDataWithMMatchItem(const YRKLTMMatchItem& item);

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // ---- the rows ----
  void dggdTableCellDidLeftBtnPressed(YRKLTDGGDTableCellView& cell) override;
  void dggdTableCellDidRightBtnPressed(YRKLTDGGDTableCellView& cell) override;
  void dggdTableCellExpandDetailBtnPressed(YRKLTDGGDTableCellView& cell) override;

  // A parsed list, and a match's analysis, as their replies hand them over (main thread).
  void takeListOnMain(std::vector<std::shared_ptr<YRKLTMMatchItem>> matches);
  void takeAnalysisOnMain(const std::string& matchId, const std::shared_ptr<YRKLTInterface200SubType121101>& reply);

  // ---- what a test reads ----
  const std::vector<std::shared_ptr<YRKLTMMatchItem>>& matchs() const { return matchs_; }
  const std::vector<int64_t>& expandedIdxs() const { return expandedIdxs_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return listView_; }
  std::shared_ptr<YRKLTDGGDTableCellView> cellAt(int64_t row);
  int64_t listRequestsSent() const { return listRequestsSent_; }

 private:
  std::optional<int64_t> rowOf(const YRKLTDGGDTableCellView& cell) const;

  std::shared_ptr<ui::TableView> listView_;
  std::vector<std::shared_ptr<YRKLTMMatchItem>> matchs_;
  std::vector<int64_t> expandedIdxs_;
  std::optional<ui::IndexPath> tmpIdp_;
  int64_t listRequestsSent_ = 0;
};

class YRKLTDGGDDetailViewController : public YRKLotteryBaseViewController,
                                      public DGTzViewDelegate,
                                      public ui::TextFieldDelegate,
                                      public ui::ScrollViewDelegate {
  FND_CLASS(YRKLTDGGDDetailViewController)

 public:
  static constexpr double kHeaderHeight = 131;
  ~YRKLTDGGDDetailViewController() override;

  const std::shared_ptr<YRKLTMMatchItem>& model() const { return model_; }
  void setModel(const std::shared_ptr<YRKLTMMatchItem>& model) { model_ = model; }

  void initExtendedData() override;
  void loadUIData() override;
  void backAction();
  static bool validateNumber(const std::string& text);

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override;

  void dgtzViewDidToggleExpanded(DGTzViewBase& panel, bool expanded) override;
  bool answersBets() const override { return true; }
  bool offersOptimisation() const override;
  void dgtzViewPayOrder(DGTzViewBase& panel, const std::shared_ptr<YRKLTRequestOrderData>& order) override;
  void dgtzViewOptimise(DGTzViewBase& panel, const std::vector<YRKLTSportsEntityPtr>& games,
                        const std::vector<LotteryPassModePtr>& modes, int64_t gameTypeId) override;

  // ---- what a test reads ----
  const std::vector<std::shared_ptr<DGTzViewBase>>& panels() const { return panels_; }
  const std::shared_ptr<CMFlexLayoutView>& panelView() const { return panelView_; }
  const std::shared_ptr<ui::Label>& labelSSTD() const { return labelSSTD_; }
  const std::shared_ptr<ui::View>& headerView() const { return header_; }

 private:
  ui::ViewPtr getTopPanelView();

  std::shared_ptr<YRKLTMMatchItem> model_;
  std::shared_ptr<CMFlexLayoutView> panelView_;
  std::shared_ptr<ui::Label> labelSSTD_;
  ui::ViewPtr header_;
  std::vector<std::shared_ptr<DGTzViewBase>> panels_;
};

namespace YRKLTSingleGamePages {
// Registers both pages and installs the list as the football page's single-game page.
void install(fnd::ClassRegistry& registry);
}

}  // namespace yrk
