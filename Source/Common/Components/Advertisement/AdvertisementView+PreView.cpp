// The preview side of the advertisement view: a slot whose previewtype is "1" or "2" shows its
// small preview picture in place of its advertisements. Tapping it, or (previewtype "1") the
// first showing after a new preview was downloaded, pulls the slot's first picture down from
// under the navigation bar over a dimmed screen (UIWindow+AdvertisementPreView); 5 s later it
// rolls up by itself (the transparent mask stays until it is tapped). Tapping the large picture
// removes the layer and opens the first advertisement by the common tap rule.

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AdvertisementView.h"
#include "CMLoadingStatusViews.h"
#include "Foundation/Dispatch.h"
#include "Graphics/Image.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/ImageView.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIWindow+AdvertisementPreView.h"

namespace yrk {

namespace AdvertisementView_PreView_detail {
constexpr double kAutoPullDelay = 0.2;
constexpr double kAutoRollUpDelay = 5;
}  // namespace AdvertisementView_PreView_detail

namespace AVP = AdvertisementView_PreView_detail;
namespace PreviewWindow = UIWindow_AdvertisementPreView;

void AdvertisementView::renderAdvertisementPreView() {
  tapRule_ = TapRule::None;
  auto picture = std::make_shared<GifView>(bounds());
  picture->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  picture->setUserInteractionEnabled(true);
  picture->setContentMode(ui::ContentMode::ScaleToFill);
  scrollview_->setContentSize(bounds().size);
  const auto& record = config_->advertiementConfigData();
  if (record && !record->previewData().empty()) picture->setMyImageData(record->previewData());
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->_pullingAdvertismentViewON();
  });
  UIGestureRecognizer_TargetAction::setRecognizerLevel(*tap, kPageRecognizerLevel);
  ui::addGestureRecognizer(*picture, tap);
  scrollview_->addSubview(picture);
}

void AdvertisementView::preViewAdvertisementShow() {
  if (!config_ || !config_->isPreView()) return;
  const auto& record = config_->advertiementConfigData();
  const int64_t code = int64_t(config_->pcode());
  if (!record || record->previewtype() != "1" || config_->factory().isDoneAutoPreView(code)) return;
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  fnd::DispatchQueue::mainQueue().after(AVP::kAutoPullDelay, [weak] {
    if (auto self = weak.lock()) self->_pullingAdvertismentViewON();
  });
  config_->factory().setDoneAutoPreView(true, code);
}

void AdvertisementView::_pullingAdvertismentViewON() {
  if (passthough_ && passthough_->AdvertisementViewIsForbidPreView(*this)) return;
  PreviewWindow::addMaskViewUnderNavigationBar();
  auto window = PreviewWindow::keyWindow();
  auto mask = window ? PreviewWindow::maskView(*window) : nullptr;
  if (!mask) return;
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  ui::addGestureRecognizer(*mask, 
      UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->_pullingAdvertismentViewOFF();
      }));
  const auto& record = config_ ? config_->advertiementConfigData() : nullptr;
  if (record) PreviewWindow::maskViewUnderNavigationBarAddSmallImage(record->previewData(), frame());
  const fnd::Value first = config_ ? config_->advertimentPicArray().at(0) : fnd::Value();
  if (!first.isData() || first.bytes().empty()) return;
  PreviewWindow::maskViewUnderNavigationBarAddBigImage(first.bytes());
  if (auto big = PreviewWindow::bigImage(*window)) {
    ui::addGestureRecognizer(*big, 
        UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          auto self = weak.lock();
          if (!self) return;
          PreviewWindow::removeMaskViewUnderNavigationBar();
          if (!self->config_ || self->config_->dataList().count() == 0) return;
          const auto& slot = self->config_->advertiementConfigData();
          self->commonTap(0, slot && slot->hasPreview());
        }));
  }
  PreviewWindow::maskViewUnderNavigationBarPulON([](bool) {
    fnd::DispatchQueue::mainQueue().after(AVP::kAutoRollUpDelay,
                                          [] { PreviewWindow::maskViewUnderNavigationBarPulOFF(nullptr); });
  });
}

void AdvertisementView::_pullingAdvertismentViewOFF() {
  PreviewWindow::maskViewUnderNavigationBarPulOFF([](bool) { PreviewWindow::removeMaskViewUnderNavigationBar(); });
}

}  // namespace yrk
