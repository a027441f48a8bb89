/*
 * Builds the option page of one match and collects the choices on a copy of the match's record.
 * loadUIData() lays out the strip, row, panel and bar, and makes the page the delegate of both the
 * panel and the mixed play's row tiles, so their questions and changes arrive at the same two
 * cathecticItemView methods. The bar's buttons end in the delegate, onCancel() with null and
 * onSubmit() with the copy. The page does not close itself; that is left to the delegate. The
 * play, the match and the limit flag have to be set before the view loads.
 */
#include "YRKLTSportsLotteryCathecticViewController.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryCathecticViewController_detail {
// The page comes in with the navigation bar hidden (the list's split slide): its own red strip
// stands where the status bar is, and the match's row below it, where the slide left it.
constexpr double kStatusBarHeight = 20;
constexpr gfx::Color kRed = gfx::Color::fromRGB(227, 8, 6);
}  // namespace YRKLTSportsLotteryCathecticViewController_detail

namespace LTCV = YRKLTSportsLotteryCathecticViewController_detail;

void YRKLTSportsLotteryCathecticViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  if (play_) setTitle(play_->name());
  const double W = root.bounds().width(), H = root.bounds().height();
  statusStrip_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W, LTCV::kStatusBarHeight});
  statusStrip_->setBackgroundColor(LTCV::kRed);
  statusStrip_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  root.addSubview(statusStrip_);
  if (auto nav = navigationController(); nav && nav->navigationBar()) {
    nav->navigationBar()->setBarTintColor(LTCV::kRed);
    nav->navigationBar()->setTranslucent(false);
  }
  // A copy: the list keeps its own record until "确定".
  cathectic_ = entity_ ? entity_->cathectic->snapshot() : std::make_shared<YRKLTSportsLotteryCathectic>();
  // `top` runs down the page as parts are added. On a view 667 high without a row, the panel
  // starts at 20 and is 667 - 20 - 50 = 597 high, so it ends at 617, where the bar begins; a row
  // moves the start down and shortens the panel by its height.
  double top = LTCV::kStatusBarHeight;
  const auto self = std::static_pointer_cast<YRKLTCathecticItemViewDelegate>(sharedAs<YRKLTSportsLotteryCathecticViewController>());
  if (play_ && entity_) {
    // The row of the class the play names, as the list shows it.
    std::string rowClass = play_->sportsLotteryCellClass();
    // A play that names no row class gets the one that belongs to its game type.
    if (rowClass.empty()) rowClass = YRKLTSportsLotteryBaseCell::rowClassOfGame(play_->gameTypeId());
    row_ = YRKLTSportsLotteryBaseCell::makeRowOfClass(rowClass);
    if (row_) {
      const double h = YRKLTSportsLotteryBaseCell::heightForCellOfClass(rowClass);
      row_->setFrame({0, top, W, h});
      row_->setEntity(entity_);
      row_->setDisabled(true);
      // The mixed play's result and handicap tiles choose on the page's copy, like the board.
      if (auto combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row_)) combine->setTilesDelegate(self);
      root.addSubview(row_);
      top += h;
    }
    playView_ = YRKLTSportsLotteryPlayBaseView::makePanel(play_->sportsLotteryPlayTypeClass(), {0, top, W, H - top - 50},
                                                          entity_, self);
    // Without a panel the page still stands, with its strip, row and bar, so users of playView()
    // have to check for null.
    if (playView_) {
      playView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
      root.addSubview(playView_);
    }
  }
  auto bar = std::make_shared<ui::ImageView>(gfx::Rect{0, H - 50, W, 50});
  bar->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bar->setUserInteractionEnabled(true);
  // The bar keeps its height and its distance from the bottom while the panel takes up any change
  // in height, so the two go on meeting without a gap or overlap.
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  // The page owns the view, the view its buttons and the buttons these blocks, so a strong pointer
  // in them would keep the page alive for good.
  std::weak_ptr<YRKLTSportsLotteryCathecticViewController> weak = sharedAs<YRKLTSportsLotteryCathecticViewController>();
  YRKLTUIUtil::ButtonLook cancel;
  cancel.title = "取消";
  cancel.font = gfx::Font::boldSystemFont(16);
  cancel.titleColor = gfx::Color::fromRGB(95, 95, 95);
  bar->addSubview(YRKLTUIUtil::createButton(
      {5, 7.5, 60, 35},
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->onCancel();
      },
      cancel));
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({70, 0, 1, 50}, gfx::Color::fromRGB(183, 183, 183)));
  bar->layer()->addSublayer(
      YRKLTUIUtil::colorLayerForSeparatorWithFrame({W - 70, 0, 1, 50}, gfx::Color::fromRGB(183, 183, 183)));
  // Copied from `cancel` for its font, so whatever the two buttons share has to be set above this
  // line.
  YRKLTUIUtil::ButtonLook done = cancel;
  done.title = "确定";
  done.titleColor = gfx::Color::fromRGB(226, 8, 7);
  // Mirrors "取消": at a width of 375 the button runs from 310 to 370, 5 short of the edge, with its
  // separator at 305.
  bar->addSubview(YRKLTUIUtil::createButton(
      {W - 65, 7.5, 60, 35},
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->onSubmit();
      },
      done));
  root.addSubview(bar);
}

void YRKLTSportsLotteryCathecticViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // From here on cathectic() is null until loadUIData() takes a new copy. Taps on tiles are no
  // longer recorded, and "确定" hands the delegate null, the same as a cancel.
  cathectic_.reset();
}

bool YRKLTSportsLotteryCathecticViewController::cathecticItemViewCanSelectWithEntity(YRKLTSportsLotteryCathecticItemView&,
                                                                                    const YRKLTCathecticItemPtr&) {
  // The flag is set by whoever opens the page and is not worked out again here, so it holds for
  // the page's whole life unless set anew.
  if (!isOverMaxAllowed_) return true;
  // The cast gives %d the int it expects, whatever integer type the play returns.
  showAlterWith(fnd::format("请最多选择%d场比赛", static_cast<int>(play_ ? play_->maxAllowSelectedGame() : 15)), "确定", "", 0);
  return false;
}

void YRKLTSportsLotteryCathecticViewController::cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&,
                                                                               bool selected,
                                                                               const YRKLTCathecticItemPtr& item) {
  // The copy may have been dropped by a low-memory warning while the tiles are still on screen.
  if (!cathectic_ || !item) return;
  if (selected) cathectic_->addCathecticItem(item);
  else cathectic_->removeCathecticItem(item);
}

void YRKLTSportsLotteryCathecticViewController::onCancel() {
  if (auto d = delegate_.lock()) d->cathecticViewControllerDidDismiss(*this, indexPath_, modelIndexPath_, nullptr);
}

void YRKLTSportsLotteryCathecticViewController::onSubmit() {
  // The delegate gets the page's own record, not another copy. It is told before the notification
  // goes out, so observers find the list already up to date; the notification goes out even when
  // the delegate is gone.
  if (auto d = delegate_.lock()) d->cathecticViewControllerDidDismiss(*this, indexPath_, modelIndexPath_, cathectic_);
  fnd::NotificationCenter::defaultCenter().post(kCathecticChangeNotification, nullptr);
}

}  // namespace yrk
