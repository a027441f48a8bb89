#pragma once
// YRKLTSportsLotteryCathecticViewController: the option page of one match for the plays with
// many options (score, goals, half/full, the mixed play), pushed by the match list when the
// match's row is tapped. A red strip over the status bar, the match's row under it (its button
// disabled; the mixed play's result and handicap tiles choose like the panel's), the play's
// option panel below it, and a bar with "取消" (hands nothing back) and "确定" (hands back the choices, then
// "CathecticChangeNotification"). The choices are made on a copy of the match's record, so the
// list keeps its own until "确定". With the play's most matches chosen and this match not among
// them, every tap brings "请最多选择%d场比赛" and nothing is taken. Main thread.

#include <memory>
#include <optional>

#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKLTSportsLotteryBaseCell.h"
#include "YRKLTSportsLotteryPlayType.h"
#include "YRKLTSportsLotteryPlayView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTSportsLotteryCathecticViewController;

class YRKLTSportsLotteryCathecticControllerDelegate {
 public:
  virtual ~YRKLTSportsLotteryCathecticControllerDelegate() = default;
  // `cathectic` none: cancelled.
  virtual void cathecticViewControllerDidDismiss(YRKLTSportsLotteryCathecticViewController& page,
                                                 const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath,
                                                 const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic) = 0;
};

class YRKLTSportsLotteryCathecticViewController : public YRKLotteryBaseViewController,
                                                  public YRKLTCathecticItemViewDelegate {
  FND_CLASS(YRKLTSportsLotteryCathecticViewController)

 public:
  static constexpr char kCathecticChangeNotification[] = "CathecticChangeNotification";

  void setPlayViewProvider(const YRKLTPlayTypePtr& play) { play_ = play; }
  void setDelegate(const std::shared_ptr<YRKLTSportsLotteryCathecticControllerDelegate>& d) { delegate_ = d; }
  void setEntity(const YRKLTSportsEntityPtr& entity) { entity_ = entity; }
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  void setIndexPath(const ui::IndexPath& ip) { indexPath_ = ip; }
  void setModelIndexPath(const ui::IndexPath& ip) { modelIndexPath_ = ip; }
  void setIsOverMaxAllowed(bool on) { isOverMaxAllowed_ = on; }

  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  bool cathecticItemViewCanSelectWithEntity(YRKLTSportsLotteryCathecticItemView&, const YRKLTCathecticItemPtr&) override;
  void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                       const YRKLTCathecticItemPtr& item) override;
  void onCancel();
  void onSubmit();

  const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic() const { return cathectic_; }
  const std::shared_ptr<YRKLTSportsLotteryPlayBaseView>& playView() const { return playView_; }
  const std::shared_ptr<YRKLTSportsLotteryBaseCell>& row() const { return row_; }
  const std::shared_ptr<ui::View>& statusStrip() const { return statusStrip_; }

 private:
  YRKLTPlayTypePtr play_;
  std::weak_ptr<YRKLTSportsLotteryCathecticControllerDelegate> delegate_;
  YRKLTSportsEntityPtr entity_;
  ui::IndexPath indexPath_, modelIndexPath_;
  bool isOverMaxAllowed_ = false;
  std::shared_ptr<YRKLTSportsLotteryCathectic> cathectic_;
  std::shared_ptr<YRKLTSportsLotteryBaseCell> row_;
  std::shared_ptr<YRKLTSportsLotteryPlayBaseView> playView_;
  std::shared_ptr<ui::View> statusStrip_;
};

}  // namespace yrk
