#include "YRKLiveHomeViewController.h"

#include "CMLiveHeaderCell.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "LiveArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAlertAdverView.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"
#include "YRKShellInterfaces.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKTovraDataSource.h"

namespace yrk {

namespace live_home_detail {

std::function<void(int64_t)>& switcher() {
  static auto* kept = new std::function<void(int64_t)>();
  return *kept;
}

void switchLiveTab(int64_t index) {
  if (switcher()) return switcher()(index);
  auto tabs = YRKProjectContext::sharedInstance().shell()->tabViewController(YRKProjectContext::kModuleLive);
  if (auto container = std::dynamic_pointer_cast<CMCommonTabBarViewControllerInterface>(tabs))
    container->switchTabBarViewCtrlWithIndex(index);
}

}  // namespace live_home_detail

namespace lhd = live_home_detail;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

void YRKLiveHomeViewController::setTabSwitcher(std::function<void(int64_t)> switcher) {
  lhd::switcher() = std::move(switcher);
}

YRKLiveHomeViewController::~YRKLiveHomeViewController() {
  if (configObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(configObserver_);
}

void YRKLiveHomeViewController::initExtendedData() {
  YRKLiveGridPage::initExtendedData();
  setTitle("映台");
}

double YRKLiveHomeViewController::bannerHeight() const { return ui::Screen::main().bounds().width() * 90 / 320; }

gfx::Size YRKLiveHomeViewController::headerSize() const {
  return {ui::Screen::main().bounds().width(), bannerHeight() + CMLiveHeaderCell::kHeight};
}

void YRKLiveHomeViewController::loadUIData() {
  const double w = view()->bounds().width();
  topView_ = std::make_shared<ui::CollectionReusableView>(gfx::Rect{0, 0, w, bannerHeight() + CMLiveHeaderCell::kHeight});
  bannerView_ = std::make_shared<YRKLiveBannerView>(gfx::Rect{0, 0, w, bannerHeight()});
  topView_->addSubview(bannerView_);
  headerCell_ = std::make_shared<CMLiveHeaderCell>(gfx::Rect{0, bannerHeight(), w, CMLiveHeaderCell::kHeight});
  topView_->addSubview(headerCell_);
  std::weak_ptr<YRKLiveHomeViewController> weak = sharedAs<YRKLiveHomeViewController>();
  headerCell_->seg()->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleSubListTypePressed();
      },
      ui::ControlEvents::TouchUpInside);
  UIButton_Util::bindTouchUpInsideEventCallback(*headerCell_->hbBtn(), [weak](ui::Control&) {
    if (auto self = weak.lock()) self->handleRedPacketPressed();
  });
  YRKLiveGridPage::loadUIData();
  // A configuration fetched while the page shows rebuilds its categories at once and lists the
  // rooms again from its own addresses (they may name another server than the one before).
  configObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      YRKTovraDataSource::kConfigChangedNotification, nullptr, [weak](const fnd::Notification&) {
        auto self = weak.lock();
        if (!self || !self->isVisible()) return;
        self->curVer_.reset();
        self->setLastFetch(0);
        self->refreshCurrentView();
      });
  setWoBoBtn();
  CNI::setMsgEntryToLeft(*this);
  CNI::setOwnerSearchView(*this);
}

ui::CollectionReusableViewPtr YRKLiveHomeViewController::headerView(ui::CollectionView&) { return topView_; }

ui::ViewPtr YRKLiveHomeViewController::makeNoDataContent(double width) {
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, width, kNoDataHeight});
  picture->setImage(LiveArtwork::image("trade_noRecord.png"));
  picture->setContentMode(ui::ContentMode::ScaleAspectFit);
  return picture;
}

void YRKLiveHomeViewController::viewWillAppear(bool animated) {
  YRKLiveGridPage::viewWillAppear(animated);
  YRKAlertAdverView::registeAlertAdverWithVC(sharedAs<ui::ViewController>());
  refreshCurrentView();
}

void YRKLiveHomeViewController::viewWillDisappear(bool animated) {
  YRKLiveGridPage::viewWillDisappear(animated);
  YRKAlertAdverView::unRegisteAlertAdver();
}

void YRKLiveHomeViewController::refreshCurrentView() {
  if (!headerCell_) return;
  const std::optional<std::string> version = YRKTovraDataSource::sharedInstance().headerVer();
  if (!curVer_ || *curVer_ != version.value_or("")) {
    headerCell_->refreshView();
    if (headerCell_->selIdx() < 0 && !headerCell_->hbBtn()->isSelected())
      headerCell_->seg()->setSelectedSegmentIndex(std::max<int64_t>(0, lastSelIdx_), false, false);
    curVer_ = version.value_or("");
  }
  if (curlist()) {
    if (fnd::Date::now().timeIntervalSince1970() - lastFetch() <= kRefreshInterval) return;
    collectionView()->setContentOffset({collectionView()->contentOffset().x, 0});
  }
  fetchLiveListForIndex(selectedIndex());
}

int64_t YRKLiveHomeViewController::selectedIndex() const {
  // A bar just filled may not have taken its first selection yet.
  const int64_t index = headerCell_->selIdx();
  if (index < 0 && !headerCell_->hbBtn()->isSelected()) return std::max<int64_t>(0, lastSelIdx_);
  return index;
}

void YRKLiveHomeViewController::pulledToRefresh() {
  if (headerCell_) fetchLiveListForIndex(selectedIndex());
}

void YRKLiveHomeViewController::request(const fnd::Value& entry) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(entry["countid"].intValue());
  const uint64_t generation = ++generation_;
  std::weak_ptr<YRKLiveHomeViewController> weak = sharedAs<YRKLiveHomeViewController>();
  YRKTovraDataSource::sharedInstance().fetchVideoList(
      entry["url"].stringValue(), [weak, generation](YRKHpLiveListPtr list, std::optional<YRKLiveError> error) {
        auto self = weak.lock();
        if (!self || !self->collectionView()) return;
        UIScrollView_LoadingFunc::endRefresh(*self->collectionView());
        if (generation != self->generation_ || error || !list) return;
        self->setCurlist(list);
        self->reloadGrid();
      });
}

void YRKLiveHomeViewController::fetchLiveListForIndex(int64_t index) {
  if (!headerCell_) return;
  auto& source = YRKTovraDataSource::sharedInstance();
  const auto& seg = headerCell_->seg();
  if (headerCell_->hbBtn()->isSelected()) {
    seg->selectNoneSegment();
    setLastFetch(fnd::Date::now().timeIntervalSince1970());
    request(source.redPacketCfg());
  } else if (index >= 0 && size_t(index) < source.segAry().count()) {
    setLastFetch(fnd::Date::now().timeIntervalSince1970());
    const fnd::Value entry = source.segAry()[size_t(index)];
    if (entry["type"].intValue() == YRKTovraDataSource::kOtherTabType) {
      lhd::switchLiveTab(kOtherTabIndex);
      seg->setSelectedSegmentIndex(lastSelIdx_, true, true);
    } else {
      request(entry);
    }
  }
  lastSelIdx_ = seg->selectedSegmentIndex();
}

void YRKLiveHomeViewController::handleSubListTypePressed() {
  headerCell_->hbBtn()->setSelected(false);
  ++generation_;
  setCurlist(nullptr);
  reloadGrid();
  fetchLiveListForIndex(selectedIndex());
}

void YRKLiveHomeViewController::handleRedPacketPressed() {
  headerCell_->hbBtn()->setSelected(true);
  headerCell_->seg()->selectNoneSegment();
  ++generation_;
  setCurlist(nullptr);
  reloadGrid();
  fetchLiveListForIndex(-1);
}

}  // namespace yrk
