// The room page's turning between portrait and landscape, its loading cover, the mobile-network
// alert and the switch to audio mode with its floating sign.
#include <algorithm>

#include "CMButton.h"
#include "DodEdarMicView.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "LiveArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"
#include "YRKHPCommWebAlertView.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace dod_edar_turn_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

// Anything that is not one of the two landscape values, an unknown orientation included, counts as
// not landscape.
bool isLandscape(ui::InterfaceOrientation o) {
  return o == ui::InterfaceOrientation::LandscapeLeft || o == ui::InterfaceOrientation::LandscapeRight;
}

// The screen's shorter and longer sides.
std::pair<double, double> screenSides() {
  // Taken by size and not by axis, so callers get the same pair before and after the screen has
  // turned.
  const gfx::Size s = ui::Screen::main().bounds().size;
  return {std::min(s.width, s.height), std::max(s.width, s.height)};
}

gfx::Rect at(gfx::Rect r, double x, double y) {
  r.origin = {x, y};
  return r;
}

// Turns the device to the way that shows `o`; a device already held that way is first let go,
// so that the turn is asked again.
void turnDevice(ui::InterfaceOrientation o) {
  // The names are crosswise on purpose: an interface in LandscapeRight belongs to a device held
  // LandscapeLeft, as UIKit defines them. Any `o` other than Portrait leads to landscape.
  const ui::DeviceOrientation device =
      o == ui::InterfaceOrientation::Portrait ? ui::DeviceOrientation::Portrait : ui::DeviceOrientation::LandscapeLeft;
  auto& screen = ui::Screen::main();
  if (screen.orientation() == device) screen.setOrientation(ui::DeviceOrientation::Unknown);
  screen.setOrientation(device);
}

// The navigation controller the user looks at: the current module's, else the visible page's.
std::shared_ptr<ui::NavigationController> currentNavigation() {
  auto& context = YRKProjectContext::sharedInstance();
  if (auto nav = context.currentNavigationViewControler()) return nav;
  auto visible = context.currentVisibleViewControler();
  return visible ? visible->navigationController() : nullptr;
}

}  // namespace dod_edar_turn_detail

namespace ddtn = dod_edar_turn_detail;

// ---------------------------------------------------------------------------- turning

ui::InterfaceOrientationMask YRKDodEdarViewController::supportedInterfaceOrientations() const {
  using M = ui::InterfaceOrientationMask;
  // `forceRotate_` is the switch for turning at all: while it is false the page supports portrait
  // only.
  return forceRotate_ ? M(uint32_t(M::Portrait) | uint32_t(M::LandscapeRight)) : M::Portrait;
}

ui::InterfaceOrientation YRKDodEdarViewController::preferredInterfaceOrientationForPresentation() const {
  return forceRotate_ ? ui::InterfaceOrientation::LandscapeRight : ui::InterfaceOrientation::Portrait;
}

void YRKDodEdarViewController::forceRotateToOrientation(ui::InterfaceOrientation orientation) {
  // Set before the device is turned, because the supported orientations depend on it and would
  // otherwise still exclude landscape. It is set for a turn back to portrait too, and is cleared
  // in `didRotateFromInterfaceOrientation`.
  forceRotate_ = true;
  ddtn::turnDevice(orientation == ui::InterfaceOrientation::Portrait ? orientation : ui::InterfaceOrientation::LandscapeRight);
}

void YRKDodEdarViewController::forceRotateToPortraitOrientation() {
  if (interfaceOrientation() != ui::InterfaceOrientation::Portrait)
    forceRotateToOrientation(ui::InterfaceOrientation::Portrait);
}

void YRKDodEdarViewController::forceRotateToExitVC(std::function<void(bool)> block) {
  // Already in portrait, the block runs at once. Otherwise it is kept and run when the turn has
  // ended; both ways pass false. A second call before that replaces the waiting block.
  if (interfaceOrientation() == ui::InterfaceOrientation::Portrait) {
    if (block) block(false);
    return;
  }
  // Stored before the turn starts, since `willRotateToInterfaceOrientation` looks at it to decide
  // whether to animate.
  rotateCallBack_ = std::move(block);
  forceRotateToOrientation(ui::InterfaceOrientation::Portrait);
}

void YRKDodEdarViewController::switchHV(ui::Button& sender) {
  if (upperBackView_) upperBackView_->bringSubviewToFront(&sender);
  YRKCommonRequestModule::sharedInstance().addOperationItem(kSwitchOperation);
  // The tap is recorded for every source type, but the page turns only for type 2.
  if (av().avSrcType() != 2) return;
  forceRotateToOrientation(ddtn::isLandscape(interfaceOrientation()) ? ui::InterfaceOrientation::Portrait
                                                                     : ui::InterfaceOrientation::LandscapeRight);
}

void YRKDodEdarViewController::resetHVSwitchButtonWithOrientaion(ui::InterfaceOrientation orientation) {
  const bool portrait = orientation == ui::InterfaceOrientation::Portrait;
  // The title names the shape a tap leads to, not the present one: "横屏" in portrait and "竖屏" in
  // landscape.
  if (hvSwitch_) hvSwitch_->setTitle(portrait ? "横屏" : "竖屏");
  if (horSwitch_) horSwitch_->setHidden(portrait);
}

// Lays the page out for the coming shape before the turn. The order matters: the upper view and
// the legend get their frames first, then the parts placed from them, then those placed from the
// tool bar.
void YRKDodEdarViewController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) {
  YRKStockBaseViewController::willRotateToInterfaceOrientation(to, duration);
  if (!isViewLoaded() || !contentScrollView_) return;
  if (auto overlay = view()->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
  // A waiting step means the turn is only on the way to something else, so it is made without
  // animation. `didRotateFromInterfaceOrientation` switches animations on again.
  if (rotateCallBack_ || YRKAppContext::sharedInstance().rotate()) ui::View::setAnimationsEnabled(false);
  const auto [S, L] = ddtn::screenSides();
  auto& app = ui::Application::sharedApplication();
  // The interface still shows the shape it turns from.
  const bool toLandscape = interfaceOrientation() == ui::InterfaceOrientation::Portrait;
  // On a 375 by 667 screen, turning to landscape gives W 667 and H 375; turning back gives 375 and
  // 667.
  const double W = toLandscape ? L : S, H = toLandscape ? S : L;

  if (toLandscape) {
    app.setStatusBarHidden(true);
    resetHVSwitchButtonWithOrientaion(ui::InterfaceOrientation::LandscapeLeft);
    av().setAvDisplayStyle(0);
  } else {
    if (closeBtn_) closeBtn_->setHidden(false);
    app.setStatusBarHidden(false);
    if (chat_.input()) chat_.input()->resignFirst();
    resetHVSwitchButtonWithOrientaion(ui::InterfaceOrientation::Portrait);
    // Type 1 gets style 2 and type 2 gets style 1; other types keep the style they have. It is
    // chosen this early because `avCtr_` is given the style at the end of this method.
    if (av().avSrcType() == 1) av().setAvDisplayStyle(2);
    else if (av().avSrcType() == 2) av().setAvDisplayStyle(1);
  }
  contentScrollView_->setFrame({0, 0, W, H});
  // The content is two screens wide and the controls lie on the second, so size, offset and the
  // upper view's x all have to follow W. At W 667 the content is 1334 wide and scrolled to 667.
  // Height 0 leaves no vertical scrolling.
  contentScrollView_->setContentSize({2 * W, 0});
  contentScrollView_->setContentOffset({W, 0});
  upperBackView_->setFrame({W, 0, W, H});
  if (anchorBadge_) {
    anchorBadge_->setFrame(toLandscape ? ddtn::at(anchorBadge_->frame(), 52, 8) : ddtn::at(anchorBadge_->frame(), 5, 25));
    if (!toLandscape) anchorBadge_->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  }
  if (toolView_) {
    const gfx::Rect t = toolView_->frame();
    // The x is counted across both screens of the content. In landscape at L 667, a bar 200 wide
    // goes to 1334 + 5 - 252 = 1087 and ends 47 before the right edge; in portrait it starts 5
    // points into the second screen.
    toolView_->setFrame(toLandscape ? ddtn::at(t, 2 * L + 5 - (t.width() + 52), S - 45) : ddtn::at(t, S + 5, L - 45));
  }
  // Takes `toLandscape` and not `isHorizonState_`, which still holds the old shape until further
  // down.
  resetTopSubViewsWithHorizonState(toLandscape);
  if (userListView_) userListView_->listView()->reloadData();
  rerotateMsgTableView(!toLandscape);
  if (chat_.input()) {
    gfx::Rect f = chat_.input()->frame();
    // The input's top is put at H, just below the visible area, and its width follows the new
    // shape.
    chat_.input()->setFrame({f.x(), H, W, f.height()});
    if (auto mask = chat_.input()->maskView()) {
      gfx::Rect m = mask->frame();
      mask->setFrame({m.x(), m.y(), W, m.height()});
    }
  }
  // Placed from the tool bar's y, so it has to come after the bar has been moved.
  if (barrage_.board() && toolView_)
    barrage_.board()->resetBoardFrame({0, toolView_->frame().y() - kBarrageAboveToolBar, W, kBarrageHeight});
  if (topBgView_) topBgView_->setHidden(!toLandscape);
  if (toLandscape && horSwitch_) upperBackView_->bringSubviewToFront(horSwitch_.get());
  isHorizonState_ = toLandscape;
  if (closeBtn_ && toolView_) {
    const gfx::Rect c = closeBtn_->frame();
    closeBtn_->setFrame(ddtn::at(c, W - c.width() - spaceH_ + 5, toolView_->frame().y()));
  }
  if (avCtr_) {
    avCtr_->updatePostionTexCoord(av().avDisplayStyle(), {W, H});
    if (auto data = avCtr_->avData()) {
      // A copy of the record gets the new style and is handed back through `setAvData`, leaving
      // its other fields as they were.
      GL_AVData record = *data;
      record.displayStyle = av().avDisplayStyle();
      avCtr_->setAvData(record);
    }
  }
  if (toLandscape) YRKHPCommWebAlertView::removeLoadingAverALert();
}

void YRKDodEdarViewController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) {
  YRKStockBaseViewController::didRotateFromInterfaceOrientation(from);
  // Done on every turn, before the early return, because the setting is global to the views and
  // must not stay off after a turn that was made without animation.
  ui::View::setAnimationsEnabled(true);
  if (interfaceOrientation() != ui::InterfaceOrientation::Portrait) return;
  // The block is taken out and the member cleared before it runs, so a step that starts another
  // turn can store a new one without losing it. The explicit null is needed because a moved-from
  // `std::function` has an unspecified value.
  if (auto step = std::move(rotateCallBack_)) {
    rotateCallBack_ = nullptr;
    step(false);
  }
  YRKAppContext& context = YRKAppContext::sharedInstance();
  std::function<void()> step = context.rotate();
  // Cleared before the step runs, for the same reason, and so that it runs once.
  context.setRotate(nullptr);
  if (step) step();
  // With the switch hidden the user has no way to ask for landscape, so the page goes back to
  // portrait only.
  if (hvSwitch_ && hvSwitch_->isHidden()) forceRotate_ = false;
}

// ----------------------------------------------------------------------- loading cover

void YRKDodEdarViewController::setUpGaussianView() {
  // Builds one cover at most, and none without a picture name. The other cover methods therefore
  // check for null.
  if (gaussianView_ || waitImageName_.empty()) return;
  const gfx::Rect b = view()->bounds();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  auto cover = std::make_shared<ui::ImageView>(b);
  cover->setIdentifier("dodedar-cover");
  cover->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  cover->setImage(LiveArtwork::image(waitImageName_));
  cover->setContentMode(ui::ContentMode::ScaleAspectFill);
  cover->setClipsToBounds(true);
  // The blurred picture fills the page under the video's controls until it fades: scaled once
  // into a bitmap, not again at every frame.
  cover->layer()->setShouldRasterize(true);
  gaussianView_ = cover;
  loadImg_ = std::make_shared<ui::ImageView>(gfx::Rect{screen.width / 2 - 30, screen.height / 2 - 21.5, 60, 43});
  loadImg_->setImage(LiveArtwork::image("hot_play_loading"));
  gaussianView_->addSubview(loadImg_);
  loadLabel_ = std::make_shared<ui::Label>(gfx::Rect{screen.width / 2 - 68, screen.height / 2 + 32, 134, 22});
  loadLabel_->setBackgroundColor(gfx::Color::clear());
  loadLabel_->setTextColor(gfx::Color::white());
  loadLabel_->setFont(gfx::Font::systemFont(17));
  loadLabel_->setText(kLoadingText);
  gaussianView_->addSubview(loadLabel_);
  // Put directly above the video's view, so that the controls added over the video stay on top of
  // the cover.
  if (avCtr_) view()->insertSubviewAboveSubview(gaussianView_, avCtr_->view().get());
  else view()->addSubview(gaussianView_);

  ddtn::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Repeats until `hideGaussianView` or `loadingFailure` invalidates it. The page holds the timer,
  // so the closure holds the page weakly.
  loadingTimer_ = fnd::Timer::scheduledTimer(kLoadingStep, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->loading();
  });
  // Runs the first step now, so the first dot does not wait for a full interval.
  loadingTimer_->fire();
}

void YRKDodEdarViewController::loading() {
  if (!loadLabel_) return;
  std::string text = loadLabel_->text() + ".";
  // The text cycles through one, two and three dots and then none: adding a fourth dot resets it
  // to the bare text.
  if (text == std::string(kLoadingText) + "....") text = kLoadingText;
  loadLabel_->setText(text);
}

void YRKDodEdarViewController::hideGaussianView() {
  // Stopped before the early return, so the timer does not outlive a cover that is absent or
  // already faded.
  if (loadingTimer_ && loadingTimer_->isValid()) loadingTimer_->invalidate();
  if (!gaussianView_ || gaussianView_->alpha() == 0) return;
  loadingFailureArmed_.reset();
  std::weak_ptr<ui::View> cover = gaussianView_;
  ui::View::animate(isAnchorPage() ? kAnchorCoverFade : kCoverFade, [cover] {
    // The cover is faded but stays in the view tree; alpha 0 is what this method and
    // `loadingFailure` take as gone.
    if (auto c = cover.lock()) c->setAlpha(0);
  });
}

void YRKDodEdarViewController::loadingFailure() {
  loadingFailureArmed_.reset();
  // A failure that arrives after the cover has faded changes nothing and sends nothing.
  if (!gaussianView_ || gaussianView_->alpha() == 0) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  if (loadImg_) {
    loadImg_->setImage(LiveArtwork::image("hot_play_loading_failure"));
    loadImg_->setFrame({screen.width / 2 - 21, screen.height / 2 - 21.5, 43, 43});
  }
  if (loadLabel_) {
    const gfx::Rect f = loadLabel_->frame();
    loadLabel_->setFrame({f.x(), f.y(), 150, f.height()});
    loadLabel_->setText(kNoAnchorText);
  }
  // Without this the next tick of `loading` would append a dot to the failure text.
  if (loadingTimer_ && loadingTimer_->isValid()) loadingTimer_->invalidate();
  if (messageTools_) messageTools_->sendClientInfo(7, false);
}

// ----------------------------------------------------------------------- network alert

void YRKDodEdarViewController::getNetWorkStates() {
  // Cleared before the returns below, so the mark does not stay set when no alert is due.
  netCheckPending_ = false;
  if (!fnd::Reachability::reachabilityForInternetConnection()->isReachableViaWWAN()) return;
  // The flag goes false once the user has chosen to keep watching, which ends these alerts.
  if (av().showNetAlertFlag()) netChangeAlert();
}

void YRKDodEdarViewController::netChangeAlert() {
  if (!netAlertView_) netAlertView_ = UIAlertView_Util::initWithTitle("提示", kNetAlertMessage, "继续观看", "暂停观看");
  const double now = fnd::Clock::wall();
  // A stamp of 0 means the user has not paused from the alert. Otherwise, paused at 1000, the
  // alert stays away until the clock passes 1000 + `kNetAlertPause`. A clock set back gives a
  // negative difference and also counts as recent.
  const bool recentlyPaused = netChangeAlertTimeinterval_ != 0 && now - netChangeAlertTimeinterval_ <= kNetAlertPause;
  if (!isVisible() || netAlertView_->isVisible() || recentlyPaused || isStopDodEdar_ || !av().isVisible()) return;
  shownAlert_ = netAlertView_;
  ddtn::Weak weak = sharedAs<YRKDodEdarViewController>();
  UIAlertView_Util::showWithCompletion(netAlertView_, [weak](int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    // Index 1 is the second button, "暂停观看"; it stamps the time and closes the room. Every other
    // index counts as going on watching.
    if (index == 1) {
      self->netChangeAlertTimeinterval_ = fnd::Clock::wall();
      self->closeDodEdar();
      return;
    }
    self->av().setShowNetAlertFlag(false);
  });
}

// -------------------------------------------------------------------------- audio mode

void YRKDodEdarViewController::switchAuido() {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kAudioOperation);
  // Comes before the check on the context, so the chat is left whether the sound is kept or the
  // whole room is exited.
  exitChatRoom();
  // Without an audio/video context there is no sound to keep: the room is simply left.
  if (!av().context()) {
    exitRoom();
    return;
  }
  av().setAvModel(1);
  ddtn::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().cancelAllview([weak](int) {
    auto self = weak.lock();
    if (!self) return;
    self->leftRoom_ = true;
    self->setIsStopDodEdar(true);
    self->switchAuidoHandle();
    self->av().setIsVisible(false);
    // The page is popped only if it is on top, so a page opened over it is not removed by mistake.
    // The local `self` keeps this page alive through the pop, since `setUpAudioSignView` still
    // reads its room data.
    if (auto nav = self->navigationController())
      if (nav->topViewController() == self) nav->popViewController(true);
    self->setUpAudioSignView();
  });
}

void YRKDodEdarViewController::setUpAudioSignView() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  // The tag keeps it to one sign per window; a second call leaves the existing sign with its own
  // room.
  if (!window || window->viewWithTag(kAudioSignTag)) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The tap closure works on copies because the page that made the sign may be gone by the time it
  // is tapped. The page factory is taken now for the same reason.
  const std::string roomId = roomId_, viewId = viewId_;
  const fnd::Value liveInfo = liveInfo_.copy();
  auto factory = roomPageFactory();
  // Starts 80 points from the right and 49 + 80 = 129 above the bottom: (295, 538) on a 375 by 667
  // screen.
  auto sign = DodEdarMicView::initWithFrame({screen.width - 80, screen.height - 49 - 80, 40, 40},
                                            [roomId, viewId, liveInfo, factory](DodEdarMicView& sign) {
                                              fnd::NotificationCenter::defaultCenter().post(kAudioNotification);
                                              auto page = factory();
                                              // The new page gets its room arguments before it is
                                              // pushed, so they are in place when it appears.
                                              page->applyJumpArguments(fnd::Value::dictionary({{"roomId", roomId},
                                                                                               {"viewId", viewId},
                                                                                               {"liveInfo", liveInfo},
                                                                                               {"waitImage", "hot_play_back_default"}}));
                                              if (auto nav = ddtn::currentNavigation()) nav->pushViewController(page, true);
                                              sign.stopDisplayLink();
                                              sign.removeFromSuperview();
                                            },
                                            environment().av);
  sign->setIdentifier("dodedar-audio-sign");
  sign->setLimitSpace({45, 45, 69, 45});
  sign->setTag(kAudioSignTag);
  sign->setAlpha(0);
  // Puts the room's data on the sign itself, so code that finds the sign by its tag can read them
  // without the page.
  sign->setAssociatedValue("roomId", fnd::Value(roomId_));
  sign->setAssociatedValue("viewId", fnd::Value(viewId_));
  sign->setAssociatedValue("liveInfo", liveInfo);
  window->addSubview(sign);
  std::weak_ptr<DodEdarMicView> weakSign = sign;
  ui::View::animate(1, [weakSign] {
    if (auto s = weakSign.lock()) s->setAlpha(1);
  });
}

}  // namespace yrk
