/*
 * Draws the overlay's pictures in code, lays them out, and runs its timed effects and its two ways
 * of closing. coinViewWithCoins creates the view under a shared pointer, builds the subviews and
 * starts the bounce, the falling coins and the rolling count; show only attaches the result to the
 * window. The falling coins and the count are chains of main-queue timers in which each step
 * schedules the next. Timers and tap handlers hold the view weakly, so a released view ends its
 * chains. A tap goes through hideCoinView, which runs the callback, while a successful exchange
 * goes through hide, which does not.
 */
#include "YRKGetHVCoinsView.h"

#include <utility>

#include "DLUserManagement.h"
#include "YRKAccountDataModule.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Animation.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKGetHVCoinsView_detail {

// The function object is allocated once and not deleted, so a delayed exchange step can still call
// it while static objects are being destroyed. It is returned by reference, which lets
// setShopOpener replace it for every overlay.
std::function<void(const std::string&)>& shopOpener() {
  static auto* opener = new std::function<void(const std::string&)>(
      [](const std::string& url) { YRKProjectContext::sharedInstance().openUrlWithWebViewController(url); });
  return *opener;
}

using gfx::Color;
// With kRollSeconds at 1.2 the count changes every 1.2 / 12 = 0.1 s.
constexpr int kRollSteps = 12;
const Color kGold = Color::fromRGB(255, 204, 0);

// Runs the drawing in a bitmap context of scale 2, so the callers' sizes and coordinates are
// points, not pixels.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  gfx::Context ctx(size, 2);
  draw(ctx);
  return ctx.makeImage();
}

// The gold disc is inset by 3 on every side, which leaves a darker rim 3 points wide. The
// character's box is 18 high and centred: for a 44-point coin at y 50 it starts at 50 + 22 - 9 =
// 63.
void coin(gfx::Context& ctx, const gfx::Rect& r) {
  ctx.setFillColor(Color::fromRGB(230, 150, 0));
  ctx.fillEllipseInRect(r);
  ctx.setFillColor(kGold);
  ctx.fillEllipseInRect({r.x() + 3, r.y() + 3, r.width() - 6, r.height() - 6});
  gfx::drawText(ctx, "澄", gfx::Rect{r.x(), r.y() + r.height() / 2 - 9, r.width(), 18}, gfx::Font::boldSystemFont(14),
                Color::fromRGB(200, 110, 0), gfx::TextAlignment::Center);
}

// The headline: a red ribbon with the words.
gfx::Image headline() {
  // Both ends are notched: at mid-height, y 30, the outline runs 14 points inward, to x 14 and x
  // 226.
  return drawn({240, 60}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(214, 40, 40));
    ctx.beginPath();
    ctx.moveTo(0, 12);
    ctx.lineTo(240, 12);
    ctx.lineTo(226, 30);
    ctx.lineTo(240, 48);
    ctx.lineTo(0, 48);
    ctx.lineTo(14, 30);
    ctx.closePath();
    ctx.fillPath();
    gfx::drawText(ctx, "恭喜发财", gfx::Rect{0, 16, 240, 28}, gfx::Font::boldSystemFont(22), kGold,
                  gfx::TextAlignment::Center);
  });
}

// The upper coin sits midway between the lower two (x 38 between 10 and 66). It is drawn last
// because its bottom edge, y 52, overlaps their top edge at y 50.
gfx::Image coinPile() {
  return drawn({120, 100}, [](gfx::Context& ctx) {
    coin(ctx, {10, 50, 44, 44});
    coin(ctx, {66, 50, 44, 44});
    coin(ctx, {38, 8, 44, 44});
  });
}

// The three kinds share one picture size but hold the coin at y 100, 90 and 80, so layers placed
// at the same height still show their coins staggered.
gfx::Image dropCoin(int64_t kind) {
  return drawn({40, 140}, [kind](gfx::Context& ctx) { coin(ctx, {6, 100 - 10.0 * static_cast<double>(kind), 28, 28}); });
}

// The frame is left empty here; layoutSubviews gives each label its place.
std::shared_ptr<ui::Label> label(const std::string& text, double size, gfx::TextAlignment alignment) {
  return ui::makeLabel({}, gfx::Font::systemFont(size), Color::white(), text, alignment);
}

// The setting is read on each call, so a changed server address applies to the next exchange.
// Trailing slashes are stripped so that the path is joined with exactly one.
std::string shopExchangeUrl() {
  std::string base = YRKConfiguredSetting("ShopWebServer").stringValue();
  if (base.empty()) base = YRKAccountLinks::accountWebServer();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/exchange?YRKSPECIAL=40";
}

}  // namespace YRKGetHVCoinsView_detail

namespace YRKGHVCVD = YRKGetHVCoinsView_detail;

// An empty function is ignored, which keeps the stored opener callable; exchange calls it without
// a check.
void YRKGetHVCoinsView::setShopOpener(std::function<void(const std::string&)> opener) {
  if (opener) YRKGHVCVD::shopOpener() = std::move(opener);
}

// Setup cannot move into the constructor: setupView and the timers take a weak pointer to the view
// through sharedAs, which needs an owning shared pointer. The animation comes last because it
// reads the sizes and coin layers that setupView makes.
std::shared_ptr<YRKGetHVCoinsView> YRKGetHVCoinsView::coinViewWithCoins(int64_t coins) {
  auto view = std::make_shared<YRKGetHVCoinsView>(coins);
  view->setupView();
  view->playAnimation();
  return view;
}

// Starting at the screen's size gives the layout in setupView real dimensions before the view has
// a window; show replaces the frame later.
YRKGetHVCoinsView::YRKGetHVCoinsView(int64_t coins) : ui::View(ui::Screen::main().bounds()), coinNumber_(coins) {}

void YRKGetHVCoinsView::setupView() {
  setBackgroundColor(gfx::Color::fromWhite(0, 0.8));
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  dlcg_ = std::make_shared<ui::ImageView>(YRKGHVCVD::headline());
  coins_ = std::make_shared<ui::ImageView>(YRKGHVCVD::coinPile());
  labelH_ = YRKGHVCVD::label("恭喜您获得", 18, gfx::TextAlignment::Right);
  labelB_ = YRKGHVCVD::label("澄光币", 18, gfx::TextAlignment::Left);
  // The text stays empty until rollDigits(0) fills it; the label's width comes from the final
  // count, not from this text.
  number_ = YRKGHVCVD::label("", 42, gfx::TextAlignment::Center);
  number_->setFont(gfx::Font::boldSystemFont(42));
  number_->setTextColor(YRKGHVCVD::kGold);
  goToGPC_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  goToGPC_->setTitle("兑换礼品");
  goToGPC_->setTitleColor(gfx::Color::white());
  goToGPC_->titleLabel()->setFont(gfx::Font::systemFont(16));
  goToGPC_->setBackgroundColor(gfx::Color::fromRGB(255, 87, 0));
  goToGPC_->layer()->setCornerRadius(20);
  for (const auto& v : std::initializer_list<ui::ViewPtr>{dlcg_, coins_, labelH_, number_, labelB_, goToGPC_}) addSubview(v);
  // Laid out at once because the coin layers below take their position from the button's frame,
  // and the bounce takes its full size from the picture layers.
  layoutSubviews();
  // The view owns the recognizer and the button, and they own these closures, so a strong pointer
  // here would keep the view alive for good.
  std::weak_ptr<YRKGetHVCoinsView> weak = sharedAs<YRKGetHVCoinsView>();
  ui::addGestureRecognizer(*this, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto self = weak.lock()) self->hideCoinView();
                           }));
  UIButton_Util::bindTouchUpInsideEventCallback(*goToGPC_, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->exchange();
  });
  for (int64_t kind = 0; kind < 3; ++kind) _setCoinsForKind(kind);
}

void YRKGetHVCoinsView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().width();
  const double top = bounds().height() * 0.2;
  dlcg_->setFrame({(w - 240) / 2, top, 240, 60});
  coins_->setFrame({(w - 120) / 2, top + 80, 120, 100});
  const std::string count = fnd::format("%ld", static_cast<long>(coinNumber_));
  // The width is measured for the final count in the font that setupView gives number_, so the row
  // does not shift while the digits roll. The two fonts must be changed together.
  const double numberWidth = gfx::measureText(count, gfx::Font::boldSystemFont(42)).width + 4;
  const double rowY = top + 200;
  const double left = (w - (numberWidth + 2 * 110)) / 2;
  labelH_->setFrame({left, rowY + 14, 100, 24});
  number_->setFrame({labelH_->frame().maxX() + 5, rowY, numberWidth, 50});
  labelB_->setFrame({number_->frame().maxX() + 5, rowY + 14, 100, 24});
  goToGPC_->setFrame({(w - 140) / 2, rowY + 90, 140, 40});
}

void YRKGetHVCoinsView::_setCoinsForKind(int64_t kind) {
  // Keeps a non-negative kind inside the three-entry offset table.
  kind %= 3;
  auto coinLayer = std::make_shared<ui::Layer>();
  coinLayer->setFrame({0, 0, 40, 140});
  coinLayer->setContents(YRKGHVCVD::dropCoin(kind));
  const gfx::Rect button = goToGPC_->frame();
  const double offsets[] = {0, 20, -20};
  coinLayer->setPosition({button.midX() + offsets[kind], static_cast<double>(static_cast<float>(button.maxY() - 50))});
  // Index 0 puts the coin behind the subviews' layers, so it passes under the button and the
  // labels.
  layer()->insertSublayerAtIndex(coinLayer, 0);
  dropCoins_.push_back(coinLayer);
}

void YRKGetHVCoinsView::playAnimation() {
  // The headline and the coin picture bounce from a fraction of their size to their full size.
  auto bounce = [](const std::shared_ptr<ui::View>& view, double fraction, int bounces) {
    const gfx::Rect full = view->layer()->bounds();
    const gfx::Rect small{0, 0, full.width() * fraction, full.height() * fraction};
    auto a = std::make_shared<ui::KeyframeAnimation>("bounds");
    std::vector<ui::LayerValue> values{small};
    for (int i = 0; i < bounces; ++i) {
      // The overshoot alternates in direction and shrinks: 1.12, 0.94, 1.04, 0.97 and so on. The
      // coin picture has one bounce and so goes 1/3, 1.12, 1.
      const double over = 1 + 0.12 / (i + 1) * (i % 2 == 0 ? 1 : -1);
      values.push_back(gfx::Rect{0, 0, full.width() * over, full.height() * over});
    }
    // Ending on the layer's real bounds avoids a jump when the animation is removed.
    values.push_back(full);
    a->setValues(std::move(values));
    a->setDuration(2);
    view->layer()->addAnimation(a, "sizeKey");
  };
  bounce(dlcg_, 0.2, 10);
  bounce(coins_, 1.0 / 3, 1);
  _playDropCoins(0);
  rollDigits(0);
}

// Starts one coin and schedules the next, in the order of dropCoins_, until the position passes
// the last one.
void YRKGetHVCoinsView::_playDropCoins(size_t position) {
  if (position >= dropCoins_.size()) return;
  const auto& coinLayer = dropCoins_[position];
  gfx::Path path;
  path.moveTo(coinLayer->position());
  // The x stays the same, so the coin moves straight up or down to the top edge of the coin
  // picture.
  path.lineTo({coinLayer->position().x, coins_->frame().y()});
  auto drop = std::make_shared<ui::KeyframeAnimation>("position");
  drop->setPath(path);
  drop->setDuration(0.3);
  drop->setRepeatCount(ui::Animation::kForever);
  coinLayer->addAnimation(drop, "DropIcons");
  std::weak_ptr<YRKGetHVCoinsView> weak = sharedAs<YRKGetHVCoinsView>();
  fnd::DispatchQueue::mainQueue().after(kCoinInterval, [weak, position] {
    if (auto self = weak.lock()) self->_playDropCoins(position + 1);
  });
}

std::string YRKGetHVCoinsView::shownNumber() const { return number_->text(); }

// One step of the roll. The last step writes the count itself, then starts the delay after which
// the coins disappear.
void YRKGetHVCoinsView::rollDigits(int step) {
  const std::string count = fnd::format("%ld", static_cast<long>(coinNumber_));
  if (step >= YRKGHVCVD::kRollSteps) {
    number_->setText(count);
    std::weak_ptr<YRKGetHVCoinsView> weak = sharedAs<YRKGetHVCoinsView>();
    fnd::DispatchQueue::mainQueue().after(kFadeDelay, [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->faded_ = true;
      // The drop animation repeats forever, so the coins are hidden by opacity rather than by
      // waiting for it to end.
      for (const auto& coinLayer : self->dropCoins_) coinLayer->setOpacity(0);
    });
    return;
  }
  // The columns roll: each shows the count's part so far, as wide as the count.
  const int64_t value = coinNumber_ * step / YRKGHVCVD::kRollSteps;
  std::string digits = fnd::format("%ld", static_cast<long>(value));
  // Padding keeps the number of digits constant: 250 coins show "000" at step 0, "020" at step 1
  // (250 / 12, truncated), "125" at step 6 and "250" at step 12.
  if (digits.size() < count.size()) digits.insert(0, count.size() - digits.size(), '0');
  number_->setText(digits);
  std::weak_ptr<YRKGetHVCoinsView> weak = sharedAs<YRKGetHVCoinsView>();
  fnd::DispatchQueue::mainQueue().after(kRollSeconds / YRKGHVCVD::kRollSteps, [weak, step] {
    if (auto self = weak.lock()) self->rollDigits(step + 1);
  });
}

void YRKGetHVCoinsView::show() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  // Without a window the overlay is not attached, and the callback does not run.
  if (!window) return;
  setFrame(window->bounds());
  window->addSubview(sharedAs<ui::View>());
}

void YRKGetHVCoinsView::hide() {
  setHidden(true);
  removeFromSuperview();
}

// The callback is moved out before it is called, so a second tap, or a callback that closes the
// overlay again, cannot run it twice.
void YRKGetHVCoinsView::hideCoinView() {
  hide();
  if (auto callback = std::exchange(callback_, nullptr)) callback();
}

void YRKGetHVCoinsView::exchange() {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  if (!user.isLogin()) {
    hideCoinView();
    return;
  }
  std::weak_ptr<YRKGetHVCoinsView> weak = sharedAs<YRKGetHVCoinsView>();
  // Runs at once or after the token fetch. Only hiding needs the view; the return to the root page
  // and the shop page go ahead even if the view is gone.
  auto step = [weak] {
    auto self = weak.lock();
    if (self) self->hide();
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popToRootViewController(false);
    fnd::DispatchQueue::mainQueue().after(kExchangeDelay,
                                          [] { YRKGHVCVD::shopOpener()(YRKGHVCVD::shopExchangeUrl()); });
  };
  // A missing token and an empty one are treated alike.
  if (!user.browserValidToken().value_or("").empty()) {
    step();
    return;
  }
  // The token is asked for again after the account service's retry delay. A fetch that fails,
  // or brings no answer within kTokenWait, still closes the overlay (the flow that opened it
  // goes on) and says why, rather than leaving a button that does nothing. Each outcome is
  // taken on the main queue, the first one only.
  auto settled = std::make_shared<bool>(false);
  // Both closures share one flag. std::exchange returns its old value, so the first outcome sets
  // it and a later one finds it true and does nothing.
  auto failed = [weak, settled] {
    if (std::exchange(*settled, true)) return;
    if (auto self = weak.lock()) self->hideCoinView();
    ui::ToastCenter::shared().show(kTokenFailedToast);
  };
  auto arrived = [step, settled] {
    if (!std::exchange(*settled, true)) step();
  };
  fnd::DispatchQueue::mainQueue().after(DLUserManagement::kTokenRetryDelay, [arrived, failed] {
    DLUserManagement::sharedDLUserManagement().realService().doGetBrowserVerifyTokenWithCompetition(
        [arrived, failed](const fnd::Value&, const DLErrorPtr& error) {
          if (error) return fnd::DispatchQueue::mainQueue().async(failed);
          arrived();
        });
  });
  // Counted from the tap, so the fetch itself gets kTokenWait. The timer is not cancelled on
  // success; it then finds the flag set.
  fnd::DispatchQueue::mainQueue().after(DLUserManagement::kTokenRetryDelay + kTokenWait, failed);
}

}  // namespace yrk
