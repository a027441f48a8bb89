#pragma once
// YRKLTGameLiveFilterViewController ("赛事筛选"): chooses the leagues the hall's current list
// shows. Presented by the hall's "筛选" in a navigation controller with the list of the shown
// tab. One toggle a league (70 × 37, three a row from (15, 83), 52 between rows), "全选", "反选",
// "全清", and "共%d场": the unfiltered matches of the chosen leagues. "确定" sets the list's filter
// and closes; "取消" closes and changes nothing. Content height ((n − 1)/3 + 1) × 52 + 83, or 135
// without leagues.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTGameLiveFilterViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTGameLiveFilterViewController)

 public:
  static double contentHeight(size_t leagues) { return leagues == 0 ? 135 : static_cast<double>((leagues - 1) / 3 + 1) * 52 + 83; }
  static gfx::Rect buttonFrame(size_t i) { return {15 + 105 * static_cast<double>(i % 3), 83 + 52 * static_cast<double>(i / 3), 70, 37}; }

  void setGameModel(const YRKLTGameLiveGameModelPtr& list) { gameModel_ = list; }
  void loadUIData() override;
  void selectAll(int mode);  // 0 all, 1 invert, 2 none
  void toggle(size_t i);
  void done();
  void cancel();
  const std::vector<std::string>& leagues() const { return leagues_; }
  const std::set<std::string>& chosen() const { return chosen_; }
  std::string countText() const { return countLabel_ ? countLabel_->text() : ""; }

 private:
  void refresh();
  YRKLTGameLiveGameModelPtr gameModel_;
  std::vector<std::string> leagues_;
  std::set<std::string> chosen_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::shared_ptr<ui::Label> countLabel_;
};

}  // namespace yrk
