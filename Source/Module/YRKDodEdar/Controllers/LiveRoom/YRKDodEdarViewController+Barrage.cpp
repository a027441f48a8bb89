// The room page's barrage board and its likes (floating hearts).
#include <random>

#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIKit/Animation.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKDodEdarViewController.h"

namespace yrk {

namespace dod_edar_barrage_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

const gfx::Color kBarrageName = gfx::Color::fromRGB(247, 242, 98);

// The page's random source, made on first use.
std::function<uint32_t()>& ensureRandom(std::function<uint32_t()>& random) {
  if (!random) random = [engine = std::make_shared<std::mt19937>(std::random_device{}())] { return uint32_t((*engine)()); };
  return random;
}

// Lets the like tap see only touches on the layer's own free space: a touch on a view of the layer
// (a member of the strip, the legend, the badge, a button) stays that view's.
class FreeSpaceOnly : public ui::GestureRecognizerDelegate {
 public:
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) override {
    return touch.view() == recognizer.view();
  }
};

}  // namespace dod_edar_barrage_detail

namespace ddbd = dod_edar_barrage_detail;

// ------------------------------------------------------------------------------ barrage

gfx::Rect YRKDodEdarViewController::barrageRect() {
  const double width = view()->bounds().width();
  const double toolTop = toolView_ ? toolView_->frame().y() : view()->bounds().height();
  return {0, toolTop - kBarrageAboveToolBar, width, kBarrageHeight};
}

void YRKDodEdarViewController::setupBarrage() {
  barrageContext_ = BarrageContext::contextWithFrame(barrageRect());
  barrageContext_->board()->setIdentifier("dodedar-barrage");
  // The board lies over the top of the chat list: touches go through it to the list and the layer.
  barrageContext_->board()->setUserInteractionEnabled(false);
  barrageContext_->appendTo(upperBackView_);

  carouselView_ = std::make_shared<DodEdarScrollView>(gfx::Rect{5, 0, 40, 40});
  carouselView_->setIdentifier("dodedar-showlinks");
  carouselView_->setTag(1);
  carouselView_->setHidden(true);
  toolView_->addSubview(carouselView_);
  ddbd::Weak weakPage = sharedAs<YRKDodEdarViewController>();
  carouselView_->setDelegate([weakPage](const IMShowLink& link) {
    if (auto self = weakPage.lock()) self->selectCarouseWithData(link);
  });

  // A tap on the control layer's free space is one like.
  ddbd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto freeSpace = std::make_shared<ddbd::FreeSpaceOnly>();  // the recognizer keeps it through its action
  auto like = std::make_shared<ui::TapGestureRecognizer>([weak, freeSpace](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->loveTap();
  });
  like->setDelegate(freeSpace);
  ui::addGestureRecognizer(*upperBackView_, like);
}

void YRKDodEdarViewController::sendBarrage(const std::string& name, const std::string& text, const std::string& iconUrl) {
  if (!barrageContext_) return;
  auto policy = std::make_shared<BarragePolicy>();
  policy->barrageType = BarragePolicy::kMix;
  policy->name = name;
  policy->text = text;
  policy->iconUrl = iconUrl;
  policy->textColor = gfx::Color::white();
  policy->nameColor = ddbd::kBarrageName;
  barrageContext_->insertBarrage({policy});
}

void YRKDodEdarViewController::resetCarouseViewWithData(const std::vector<IMShowLink>& links) {
  if (!carouselView_) return;
  if (links.empty()) return hideCarouse();
  carouselView_->setHidden(false);
  carouselView_->resetData(links);
}

void YRKDodEdarViewController::hideCarouse() {
  if (!carouselView_) return;
  carouselView_->setHidden(true);
  carouselView_->removeTimer();
}

// -------------------------------------------------------------------------------- likes

void YRKDodEdarViewController::loveTap() {
  // With the gift panel open the tap only closes it.
  if (giftGivingView_ && giftGivingView_->isShowing()) return hideGiftViewWithCompletion(nullptr);
  ++currentupnumber_;
  addLoveWithIndex(1, colorindex_);
}

void YRKDodEdarViewController::addLove(int32_t count) { addLoveWithIndex(count, -1); }

// A negative colour index draws each heart's colour on its own.
void YRKDodEdarViewController::addLoveWithIndex(int32_t count, int32_t colorIndex) {
  ddbd::ensureRandom(loveRandom_);
  double at = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t index = colorIndex >= 0 ? colorIndex : int32_t(loveRandom_() % 6);
    if (i == 0) {
      sendLove(index);
    } else {
      later(at, [index](YRKDodEdarViewController& self) { self.sendLove(index); });
    }
    at += double(loveRandom_() % 2 + 3) / 10;  // 0.3 or 0.4 s to the next heart
  }
}

void YRKDodEdarViewController::sendLove(int32_t colorIndex) {
  if (!contentScrollView_) return;
  ddbd::ensureRandom(loveRandom_);
  const double W = view()->bounds().width();
  const double x0 = 2 * W - kHeartSize;
  const double y0 = (toolView_ ? toolView_->frame().y() : view()->bounds().height()) - 10;
  const double l = 15 + loveRandom_() % 10, v = 50 + loveRandom_() % 20;
  const uint32_t g = loveRandom_() % 3;
  const gfx::Point p0{x0, y0};
  const gfx::Point sway[3][4] = {
      {{x0 - l, y0 - v}, {x0, y0 - 2 * v}, {x0 + l, y0 - 3 * v}, {x0, y0 - 4 * v}},
      {{x0, y0 - v}, {x0 - l, y0 - 2 * v}, {x0, y0 - 3 * v}, {x0 + l, y0 - 4 * v}},
      {{x0 + l, y0 - v}, {x0, y0 - 2 * v}, {x0 - l, y0 - 3 * v}, {x0, y0 - 4 * v}},
  };
  gfx::Path path;
  path.moveTo(p0);
  for (const auto& p : sway[g]) path.lineTo(p);

  auto heart = std::make_shared<ui::ImageView>(gfx::Rect{x0, y0, kHeartSize, kHeartSize});
  heart->setIdentifier("dodedar-heart");
  heart->setImage(LiveArtwork::image(fnd::format("heart%d.png", colorIndex % 6)));
  // Over the layers (the gift panel, when it opens, covers them).
  contentScrollView_->addSubview(heart);

  auto move = std::make_shared<ui::KeyframeAnimation>("position");
  move->setPath(path);
  move->setCalculationMode(ui::KeyframeAnimation::CalculationMode::Paced);
  move->setDuration(kHeartLife);
  move->setRepeatCount(1);
  move->setFillMode(ui::FillMode::Forwards);
  move->setRemovedOnCompletion(false);
  heart->layer()->addAnimation(move, "moveTheSquare");
  auto pop = std::make_shared<ui::KeyframeAnimation>("transform");
  pop->setDuration(0.5);
  pop->setValues({gfx::AffineTransform::scale(0.1, 0.1), gfx::AffineTransform::scale(0.5, 0.5), gfx::AffineTransform::scale(1.2, 1.2),
                  gfx::AffineTransform::scale(0.9, 0.9), gfx::AffineTransform::identity()});
  heart->layer()->addAnimation(pop, "transformUp");
  std::weak_ptr<ui::ImageView> weakHeart = heart;
  ui::View::animate(kHeartLife, [heart] { heart->setAlpha(0); }, [weakHeart](bool) {
    if (auto h = weakHeart.lock()) h->removeFromSuperview();
  });
}

}  // namespace yrk
