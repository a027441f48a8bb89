#include "YRKOpenAppAdView.h"

#include <algorithm>

#include "Foundation/Date.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "ShellArtwork.h"
#include "SystemInfoFunc.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKOpenAppAdView_detail {

std::string backgroundPath() {
  return fnd::fs::joinPath(fnd::fs::joinPath(fnd::Sandbox::documents(), "openAppEnter"), "openAppEnterBackground");
}

std::shared_ptr<ui::Window> window() { return OpenAppAdCover::window(); }

}  // namespace YRKOpenAppAdView_detail

namespace OAD = YRKOpenAppAdView_detail;

std::string YRKOpenAppAdView::launchImageName(double longestSide, bool phone, const std::string& machine) {
  const bool ipod4 = machine.find("iPod4") != std::string::npos;
  const bool ipod5 = machine.find("iPod5") != std::string::npos;
  if ((phone && longestSide < 568) || ipod4) return "Default@2x.png";
  if ((phone && longestSide == 568) || ipod5) return "Default-568h@2x.png";
  if (phone && longestSide == 667) return "Default_6@2x.png";
  if (phone && longestSide == 736) return "Default_6p@3x-1.png";
  return "Default@2x.png";
}

YRKOpenAppAdView::YRKOpenAppAdView(const gfx::Rect& frame, uint64_t pcode) : ui::View(frame) {
  setTag(kTag);
  setBackgroundColor(gfx::Color::black());
  config_ = AdvertisementConfig::initWithPcode(pcode);
  config_->setIsPreView(false);
}

void YRKOpenAppAdView::buildContent() {
  background_ = std::make_shared<ui::View>(bounds());
  background_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(background_);
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double longest = std::max(screen.width(), screen.height());
  launchImage_ = std::make_shared<ui::ImageView>(bounds());
  launchImage_->setContentMode(ui::ContentMode::ScaleToFill);
  // A device that names no idiom is taken for a phone.
  const bool phone = fnd::Device::current().userInterfaceIdiom() != fnd::UserInterfaceIdiom::Pad;
  launchImage_->setImage(ShellArtwork::image(launchImageName(longest, phone, SystemInfoFunc::deviceName())));
  background_->addSubview(launchImage_);
  if (config_->isAdvertismentViewShow()) {
    adView_ = AdvertisementView::viewWithFrame({}, config_);
    adView_->setDelegate(std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this()));
    adView_->setFrame({0, 0, bounds().width(), 0});
    adView_->setAlpha(0);
    addSubview(adView_);
  }
}

std::shared_ptr<YRKOpenAppAdView> YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(double openAppTime,
                                                                                   double showOpenAppAdTime) {
  auto view = std::make_shared<YRKOpenAppAdView>(ui::Screen::main().bounds(), kSlot);
  view->buildContent();
  view->show(openAppTime, showOpenAppAdTime);
  return view;
}

std::shared_ptr<YRKOpenAppAdView> YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(double openAppTime,
                                                                                   double showOpenAppAdTime,
                                                                                   double timePad) {
  if (!needShow(timePad)) return nullptr;
  auto view = std::make_shared<YRKOpenAppAdView>(ui::Screen::main().bounds(), kSlot);
  if (timePad > 0) view->canNotify_ = false;
  view->buildContent();
  view->show(openAppTime, showOpenAppAdTime);
  return view;
}

bool YRKOpenAppAdView::needShow(double seconds) {
  const fnd::Value stored = fnd::unarchiveValueWithFile(OAD::backgroundPath());
  const double since = stored.isNumber() ? stored.doubleValue() : 0;
  return fnd::Date::now().timeIntervalSince1970() - since >= seconds;
}

void YRKOpenAppAdView::enterBackgroundSave() {
  const std::string path = OAD::backgroundPath();
  fnd::fs::createDirectories(fnd::fs::parentPath(path));
  fnd::archiveRootObject(fnd::Value(fnd::Date::now().timeIntervalSince1970()), path);
}

bool YRKOpenAppAdView::isOpenAppViewShow() { return OpenAppAdCover::isShowing(); }

void YRKOpenAppAdView::show(double openAppTime, double showOpenAppAdTime) {
  if (showAdtime_ != kSkipTime) showAdtime_ = showOpenAppAdTime;
  auto w = OAD::window();
  if (w) w->addSubview(sharedAs<ui::View>());
  std::weak_ptr<YRKOpenAppAdView> weak = sharedAs<YRKOpenAppAdView>();
  if (!adView_ || !config_->isAdvertismentViewShow()) {
    fnd::DispatchQueue::mainQueue().after(openAppTime, [weak] {
      if (auto self = weak.lock()) self->removeOpenAppView();
    });
    return;
  }
  adView_->addExposureCount();
  ui::View::animate(kFadeTime, [weak] {
    if (auto self = weak.lock())
      if (self->adView_) self->adView_->setAlpha(1);
  });
  fnd::DispatchQueue::mainQueue().after(showAdtime_, [weak] {
    if (auto self = weak.lock()) self->removeOpenAppView();
  });
}

void YRKOpenAppAdView::removeOpenAppView() {
  if (removed_) return;
  removed_ = true;
  // A screen whose window is gone (with its application) has nothing left to announce.
  if (!superview()) return;
  std::weak_ptr<YRKOpenAppAdView> weak = sharedAs<YRKOpenAppAdView>();
  auto keep = sharedAs<YRKOpenAppAdView>();
  ui::View::animate(
      kFadeTime,
      [weak] {
        if (auto self = weak.lock()) {
          self->setAlpha(0);
          self->setTransform(gfx::AffineTransform::scale(1.2, 1.2));
        }
      },
      [keep](bool) {
        if (keep->adView_) keep->adView_->setDelegate(nullptr);
        keep->removeFromSuperview();
        if (keep->canNotify_) fnd::NotificationCenter::defaultCenter().post(kDismissNotification);
      });
}

void YRKOpenAppAdView::resetHeight() {
  if (!adView_) return;
  const double width = bounds().width();
  adView_->setFrame({0, 0, width, config_->getFitHeightWithWidth(width)});
  adView_->sizeToFit();
}

void YRKOpenAppAdView::styleSkipButton() {
  if (!adView_) return;
  auto skip = adView_->closeBtn();
  if (!skip) return;
  const gfx::Rect f{adView_->bounds().width() - 71, 30, 61, 30};
  skip->setFrame(f);
  skip->setTitle("跳过", ui::ControlState::Normal);
  skip->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  skip->titleLabel()->setFont(gfx::Font::font("Helvetica-Bold", 15));
  // The advertisement shows again when its slot is rebuilt: the backing of the earlier showing
  // goes, so that it neither doubles nor stays behind a button that is hidden now.
  if (skipBacking_) skipBacking_->removeFromSuperview();
  skipBacking_.reset();
  if (skip->isHidden()) return;
  auto backing = std::make_shared<ui::View>(f);
  skipBacking_ = backing;
  backing->setBackgroundColor(gfx::Color::black().withAlpha(0.2));
  backing->setClipsToBounds(true);
  backing->layer()->setBorderColor(gfx::Color::white());
  backing->layer()->setBorderWidth(1);
  backing->layer()->setCornerRadius(15);
  adView_->insertSubviewBelowSubview(backing, skip.get());
  showAdtime_ = kSkipTime;
}

void YRKOpenAppAdView::AdvertisementViewClickCloseBtn(AdvertisementView&) { removeOpenAppView(); }

void YRKOpenAppAdView::AdvertisementViewDidClick(AdvertisementView&) { setHidden(true); }

void YRKOpenAppAdView::AdvertisementViewDidShow(AdvertisementView&) {
  resetHeight();
  styleSkipButton();
}

}  // namespace yrk
