#pragma once
// YRKLTWorldCupTransferViewController: the confirmation page of the world-cup champion bet (play
// 125, service 200). It lists the teams picked on the team list (YRKLTWorldCupTransferCell: the
// team's name and "（%@）" with its SP), one note of 2 yuan each, takes a multiple, shows
// "%d注 %d倍 共%d元" and "奖金范围:%.2f~%.2f" (the lowest and the highest SP × 2 × the multiple) and
// sends the order to the lottery payments ("付款").
//
// - Rows: a swipe deletes a team ("删除"; the team list hears of it); a tap goes back to the
//   team list with that team; "继续选择球队" goes back with none.
// - Multiple (1 to 100000, at most 2000000 yuan in all): while typing, a value whose cost passes
//   2000000 yuan is refused ("土豪对不起,我们最多只能处理200万元"); above 100000: "最大允许10万倍",
//   the field shows 100000 and takes it when its cost fits, else the field keeps showing the
//   multiple kept. A text other than digits is refused. When editing ends a value below 1 becomes
//   1 ("倍数至少为1"), except while the page is being closed. Toasts stay 3 seconds.
// - "付款": no team: "请至少选择1场比赛" (2 seconds); else the order 125102 ("单式" for one team,
//   "复式" for more; bet numbers ",id1,id2,"; the description {"__type": "Jcgj", "Numbers",
//   "Sps"} written by the JSON writer) with buy type 0.
// - Back button: "返回购彩大厅将清空所有已选的号码" asks (tag 1111); "确定" closes the whole bet flow.
// No page of this program opens it: the team list that would is another module's; a driver
// (the tour, a test) creates it by name and hands it the teams.
// What a test reads: the accessors below.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayer.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSportsConfirmationBaseViewController.h"

namespace yrk {

class YRKLTWorldCupTransferViewController;
class YRKLTRequestOrderData;

class YRKLTWorldCupViewTransferDelegate {
 public:
  virtual ~YRKLTWorldCupViewTransferDelegate() = default;
  virtual void transferControllerDidRemoveSelectedTeam(YRKLTWorldCupTransferViewController&,
                                                       const std::shared_ptr<YRKLTWorldCupTeam>&) {}
  // `team` none: "继续选择球队".
  virtual void transferControllerWillBackWithteam(YRKLTWorldCupTransferViewController&,
                                                  const std::shared_ptr<YRKLTWorldCupTeam>&) {}
};

class YRKLTWorldCupTransferCell : public ui::TableViewCell {
  FND_CLASS(YRKLTWorldCupTransferCell)

 public:
  static constexpr double kHeight = 45;
  YRKLTWorldCupTransferCell(const std::string& reuseIdentifier, double width);
  const std::shared_ptr<ui::Label>& teamNameLabel() const { return teamNameLabel_; }
  const std::shared_ptr<ui::Label>& teamSpLabel() const { return teamSpLabel_; }

 private:
  std::shared_ptr<ui::Label> teamNameLabel_, teamSpLabel_;
};

class YRKLTWorldCupTransferViewController : public YRKLTSportsConfirmationBaseViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate,
                                            public ui::TextFieldDelegate {
  FND_CLASS(YRKLTWorldCupTransferViewController)

 public:
  using TeamPtr = std::shared_ptr<YRKLTWorldCupTeam>;

  // ---- set before the push ----
  void setSelectedTeams(std::vector<TeamPtr> teams) { selectedTeams_ = std::move(teams); }
  const std::vector<TeamPtr>& selectedTeams() const { return selectedTeams_; }
  void setGameId(const std::string& id) { gameId_ = id; }
  void setGameName(const std::string& name) { gameName_ = name; }
  void setDelegate(const std::shared_ptr<YRKLTWorldCupViewTransferDelegate>& d) { delegate_ = d; }

  // ---- life ----
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  ~YRKLTWorldCupTransferViewController() override;

  // ---- actions ----
  void continueSelectGame();
  void backToTeamListWithTeamEntity(const TeamPtr& team);
  void onBtnClick();
  void payment();
  void deleteRow(size_t row);
  // The order the teams and multiple make now (what "付款" hands over).
  std::shared_ptr<YRKLTRequestOrderData> orderData() const;

  // ---- figures ----
  void calculateBonus();
  void updateInfo();

  // ---- delegates ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return YRKLTWorldCupTransferCell::kHeight;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;

  // ---- what a test reads ----
  int64_t times() const { return times_; }
  float minBonus() const { return minBonus_; }
  float maxBonus() const { return maxBonus_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::shared_ptr<ui::TextLayer>& costLayer() const { return costLayer_; }
  const std::shared_ptr<ui::TextLayer>& bonusLayer() const { return bonusLayer_; }

 private:
  void resignMultipleFields() override;
  void multipleTaken(int64_t value) override;

  std::vector<TeamPtr> selectedTeams_;
  std::string gameId_, gameName_;
  std::weak_ptr<YRKLTWorldCupViewTransferDelegate> delegate_;
  int64_t times_ = 1;
  float minBonus_ = 0, maxBonus_ = 0;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::TextLayer> costLayer_, bonusLayer_;
};

}  // namespace yrk
