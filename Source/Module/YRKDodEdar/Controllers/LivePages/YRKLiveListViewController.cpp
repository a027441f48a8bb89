#include "YRKLiveListViewController.h"

#include "DLUserManagement.h"
#include "Foundation/Date.h"
#include "LiveArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIView+Util.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKTovraDataSource.h"

namespace yrk {

void YRKLiveListViewController::loadUIData() {
  YRKLiveGridPage::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  noLoginView_ = std::make_shared<ui::View>(bounds);
  noLoginView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  auto prompt = ui::makeLabel({0, 150, bounds.width(), 40}, gfx::Font::systemFont(15), gfx::Color::fromRGB(120, 120, 120),
                              "登录后查看关注的主播", gfx::TextAlignment::Center);
  noLoginView_->addSubview(prompt);
  logbtn_ = std::make_shared<ui::Button>(gfx::Rect{(bounds.width() - 160) / 2, 200, 160, 40});
  logbtn_->setTitle(std::string("登录"));
  logbtn_->setTitleColor(gfx::Color::white());
  logbtn_->setBackgroundImage(gfx::Image::solidColor(gfx::Color::fromRGB(62, 106, 197), {160, 40}));
  UIView_Util::setCornerRadius(*logbtn_, 5);
  std::weak_ptr<YRKLiveListViewController> weak = sharedAs<YRKLiveListViewController>();
  UIButton_Util::bindTouchUpInsideEventCallback(*logbtn_, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->handleLoginBtn();
  });
  noLoginView_->addSubview(logbtn_);
  noLoginView_->setHidden(true);
  view()->addSubview(noLoginView_);
  YRKStockBaseViewController_CustomNavigationItem::setMsgEntryToLeft(*this);
  setGuanTx();
}

void YRKLiveListViewController::viewWillAppear(bool animated) {
  YRKLiveGridPage::viewWillAppear(animated);
  if (!collectionView()) return;
  const bool loggedIn = DLUserManagement::sharedDLUserManagement().isLogin();
  noLoginView_->setHidden(loggedIn);
  collectionView()->setHidden(!loggedIn);
  if (loggedIn) refreshCurrentView();
}

void YRKLiveListViewController::refreshCurrentView() {
  if (!curlist() && !liveUrl_.empty()) return fetchLiveListForUrl(liveUrl_);
  if (fnd::Date::now().timeIntervalSince1970() - lastFetch() > kRefreshInterval) fetchLiveListForUrl(liveUrl_);
}

void YRKLiveListViewController::fetchLiveListForUrl(const std::string& url) {
  setLastFetch(fnd::Date::now().timeIntervalSince1970());
  std::weak_ptr<YRKLiveListViewController> weak = sharedAs<YRKLiveListViewController>();
  YRKTovraDataSource::sharedInstance().fetchVideoList(url, [weak](YRKHpLiveListPtr list, std::optional<YRKLiveError> error) {
    auto self = weak.lock();
    if (!self || !self->collectionView()) return;
    UIScrollView_LoadingFunc::endRefresh(*self->collectionView());
    if (error || !list) return;
    self->setCurlist(list);
    self->reloadGrid();
  });
}

void YRKLiveListViewController::handleLoginBtn() {
  std::weak_ptr<YRKLiveListViewController> weak = sharedAs<YRKLiveListViewController>();
  doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>& loginPage) {
    auto self = weak.lock();
    if (!self || !loginPage) return;
    if (auto nav = self->navigationController()) nav->popViewController(true);
  });
}

ui::ViewPtr YRKLiveListViewController::makeNoDataContent(double width) {
  auto content = std::make_shared<ui::View>(gfx::Rect{0, 0, width, kNoDataHeight});
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, width, kNoDataHeight});
  picture->setImage(LiveArtwork::image("liveNoData.png"));
  picture->setContentMode(ui::ContentMode::Center);
  content->addSubview(picture);
  auto label = ui::makeLabel({(width - 150) / 2, kNoDataHeight - 58, 150, 48}, gfx::Font::systemFont(14),
                             gfx::Color::fromRGB(170, 170, 170), kEmptyText, gfx::TextAlignment::Center);
  label->setNumberOfLines(2);
  content->addSubview(label);
  return content;
}

}  // namespace yrk
