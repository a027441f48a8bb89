// The room page's barrage board and its likes (floating hearts).
#include "YRKDodEdarViewController.h"

namespace yrk {

namespace dod_edar_barrage_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

}  // namespace dod_edar_barrage_detail

namespace ddbd = dod_edar_barrage_detail;

// ------------------------------------------------------------------------------ barrage

gfx::Rect YRKDodEdarViewController::barrageRect() {
  const double width = view()->bounds().width();
  const double toolTop = toolView_ ? toolView_->frame().y() : view()->bounds().height();
  return {0, toolTop - kBarrageAboveToolBar, width, kBarrageHeight};
}

void YRKDodEdarViewController::setupBarrage() {
  barrage_.buildBoard(barrageRect(), upperBackView_);
  ddbd::Weak weak = sharedAs<YRKDodEdarViewController>();
  barrage_.buildShowLinks({spaceH_, 0, 40, 40}, *toolView_, [weak](const IMShowLink& link) {
    if (auto self = weak.lock()) self->selectCarouseWithData(link);
  });

  // A tap on the control layer's free space is one like.
  YRKDodEdarBarragePart::buildLikeTap(*upperBackView_, [weak] {
    if (auto self = weak.lock()) self->loveTap();
  });
}

void YRKDodEdarViewController::sendBarrage(const std::string& name, const std::string& text, const std::string& iconUrl) {
  barrage_.say(name, text, iconUrl);
}

void YRKDodEdarViewController::resetCarouseViewWithData(const std::vector<IMShowLink>& links) {
  barrage_.showLinksFor(links);
}

void YRKDodEdarViewController::hideCarouse() {
  barrage_.hideShowLinks();
}

// -------------------------------------------------------------------------------- likes

void YRKDodEdarViewController::loveTap() {
  // With the gift panel open the tap only closes it.
  if (presents_.panelShowing()) return hideGiftViewWithCompletion(nullptr);
  barrage_.tap();
  addLoveWithIndex(1, barrage_.colorIndex());
}

void YRKDodEdarViewController::addLove(int32_t count) { addLoveWithIndex(count, -1); }

// A negative colour index draws each heart's colour on its own.
void YRKDodEdarViewController::addLoveWithIndex(int32_t count, int32_t colorIndex) {
  barrage_.sendHearts(
      count, colorIndex, [this](int32_t index) { sendLove(index); },
      [this](double at, int32_t index) { later(at, [index](YRKDodEdarViewController& self) { self.sendLove(index); }); });
}

void YRKDodEdarViewController::sendLove(int32_t colorIndex) {
  if (!contentScrollView_) return;
  const double W = view()->bounds().width();
  const double x0 = 2 * W - kHeartSize;
  const double y0 = (toolView_ ? toolView_->frame().y() : view()->bounds().height()) - 10;
  // Over the layers (the gift panel, when it opens, covers them).
  barrage_.floatHeart(*contentScrollView_, {x0, y0}, colorIndex);
}

}  // namespace yrk
