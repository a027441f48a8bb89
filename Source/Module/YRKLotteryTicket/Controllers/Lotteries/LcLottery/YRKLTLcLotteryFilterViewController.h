#pragma once
// YRKLTLcLotteryFilterViewController: "赛事筛选", the basketball list's competition filter,
// presented over the bet page in its own navigation controller. One toggle per competition of
// the list (in the order they first appear, tags 100 + position, three to a row), selected when
// shown now; "全选", "反选", "全清"; "共%d场" counts the whole list's matches of the chosen
// competitions as they change. "确定" gives the chosen set to the game model (which refilters
// only when it differs; an empty set leaves every day without rows), "取消" leaves it untouched.
// The names are the server's, shown as plain text.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIKit/ScrollView.h"
#include "UIKit/TextLayer.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTSportsLotteryFilterViewController.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTLcLotteryFilterViewController : public YRKLotteryBaseViewController, public YRKLTSportsLotteryFilterDelegate {
  FND_CLASS(YRKLTLcLotteryFilterViewController)

 public:
  void setGameModel(YRKLTLcLotteryGameModelPtr m) { gameModel_ = std::move(m); }
  const YRKLTLcLotteryGameModelPtr& gameModel() const { return gameModel_; }
  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  // The content height for n competitions.
  static double contentHeight(size_t n);
  // 0 select all, 1 invert, 2 clear.
  void tapControlButton(int64_t tag);
  void onSubmit();
  void onCancel();
  std::set<std::string> selectedSet() const;
  size_t matchCount() const;
  void filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton&, const std::string&, const fnd::Value&) override;

  const std::vector<std::shared_ptr<YRKLTSportsLotteryFilterButton>>& buttons() const { return buttons_; }
  const std::shared_ptr<ui::TextLayer>& countTextLayer() const { return countTextLayer_; }

 private:
  YRKLTLcLotteryGameModelPtr gameModel_;
  std::vector<std::shared_ptr<YRKLTSportsLotteryFilterButton>> buttons_;
  std::shared_ptr<ui::TextLayer> countTextLayer_;
};

}  // namespace yrk
