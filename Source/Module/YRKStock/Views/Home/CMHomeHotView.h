#pragma once
// CMHomeHotView: the floating one-row bar of hot live-room anchors above the tab bar. It shows one
// anchor (CMHomeHotCell) at a time and cross-fades to the next after the anchor's period
// (ownerPeriod / 1000 whole seconds, 3 for 0); a trailing "更多" row never rotates.
//
// States: 0 normal (x 0, one row, rotating); 1 pushed aside (x = W - 17, only the "映台" handle
// shows); 2 opened (all rows, grown upwards, settings button shown). The handle (or a drag of more
// than 20 points) pushes aside and pulls back; the arrow opens and closes the list. A row tap
// opens the anchor's link and records operation 20267 with the owner's name.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Timer.h"
#include "OwnerInfo.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace ui {
class PanGestureRecognizer;
}

namespace yrk {

class YRKWSHomeHotResp;

class CMHomeHotCell : public ui::Control {
  FND_CLASS(CMHomeHotCell)

 public:
  explicit CMHomeHotCell(const gfx::Rect& frame);
  void setData(const OwnerInfoPtr& info);
  const OwnerInfoPtr& info() const { return info_; }
  void refreshViewsThemeChange();
  void tapAction();

  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& countsLabel() const { return countsLabel_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::View>& poitView() const { return poitView_; }
  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }

 private:
  OwnerInfoPtr info_;
  std::shared_ptr<ui::ImageView> imgView_, tagImgView_;
  std::shared_ptr<ui::View> poitView_;
  std::shared_ptr<ui::Label> nameLabel_, countsLabel_, titleLabel_;
};

class CMHomeHotView : public ui::View {
  FND_CLASS(CMHomeHotView)

 public:
  static constexpr double kRowHeight = 44;
  static constexpr double kHandleWidth = 17;
  static constexpr size_t kMaxRows = 5;
  static constexpr int64_t kRowOperation = 20267;

  explicit CMHomeHotView(const gfx::Rect& frame);
  ~CMHomeHotView() override;

  void showHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data);
  void animationShowHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data);
  void removeHomeHotView();
  void startTimer();
  void endTimer();
  void setType(int32_t type);
  int32_t type() const { return type_; }
  void resetSubviewsWithData(const std::vector<OwnerInfoPtr>& list);

  void lShrinkButtonClick();
  void rShrinkButtonClick();
  // A horizontal drag of `t` points; `ended` when the finger left.
  void dragBy(double t, bool ended);

  // The delay before the row at `index` gives way (seconds).
  double delayOfRow(size_t index) const;
  // The row index the rotation goes to after `n`.
  size_t normalIndex(size_t n) const;
  void showNext();

  const std::vector<OwnerInfoPtr>& listArray() const { return listArray_; }
  const std::vector<std::shared_ptr<CMHomeHotCell>>& itemCelViews() const { return itemCelViews_; }
  size_t currentIdx() const { return currentIdx_; }
  bool containMore() const { return containMore_; }
  bool isRunning() const { return bool(timer_); }
  const std::shared_ptr<ui::Button>& lShrinkBtn() const { return lShrinkBtn_; }
  const std::shared_ptr<ui::Button>& rShrinkBtn() const { return rShrinkBtn_; }
  const std::shared_ptr<ui::Button>& settingBtn() const { return settingBtn_; }

 private:
  void switchToIndex(size_t n);
  void moveTo(double x, double seconds, std::function<void()> done);
  void setHairlinesHidden(bool hidden);
  void applyClosedLook();
  void updateTheme();
  double screenShorter() const;
  double restingY() const;

  int32_t type_ = 0;
  std::vector<OwnerInfoPtr> listArray_;
  std::vector<std::shared_ptr<CMHomeHotCell>> itemCelViews_;
  std::vector<std::shared_ptr<ui::View>> itemSepLines_;
  size_t currentIdx_ = 0;
  bool isAnimating_ = false;
  bool containMore_ = false;
  gfx::Rect originFrame_;
  std::shared_ptr<ui::Button> lShrinkBtn_, rShrinkBtn_, settingBtn_;
  std::shared_ptr<ui::ImageView> handleArrow_;
  std::shared_ptr<ui::View> handleLine_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::PanGestureRecognizer> pan_;
  bool panAttached_ = false;
  std::shared_ptr<fnd::Object> themeToken_;
};

}  // namespace yrk
