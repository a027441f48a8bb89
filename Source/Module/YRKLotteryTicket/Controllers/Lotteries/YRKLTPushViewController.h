#pragma once
// YRKLTPushViewController: the lottery push settings page ("推送": 中奖信息 with a switch, 开奖信息
// leading to the draw settings), opened by the message settings page's lottery row once the
// user is logged in and bound. Its rows come with the lottery pages; until then the page shows
// its title and what will be there.

#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTPushViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTPushViewController)

 public:
  YRKLTPushViewController() = default;
  void initExtendedData() override;
  void loadUIData() override;
};

}  // namespace yrk
