/*
 * Shows the login prompt and the notice as panels on the application window, and opens the login
 * page. Both prompts build a panel and hand it to present(), which swaps out the window's view of
 * tag kOverlayTag and gives the new overlay a strong reference to the prompt. The prompt keeps
 * only a weak one back, so removing the overlay can end the prompt too. A button tap runs
 * buttonClicked() or noMention(), which remove the overlay first and tell the delegate after.
 * openLoginPage() stands apart and uses none of the prompt's state.
 */
#include "CMLogTentionView.h"

#include "UINavigationController+CustomNaviAnimation.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace CMLogTentionView_cpp {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

std::shared_ptr<ui::Window> appWindow() { return YRKProjectContext::sharedInstance().appWindow(); }

// A new overlay of the screen's size on the application window, holding `panel` centred, with
// the panel fading in from 0.3.
std::shared_ptr<CMTentionOverlay> present(const std::shared_ptr<ui::View>& panel,
                                          const std::shared_ptr<fnd::Object>& holder) {
  // Without an application window no holder is set, so the prompt lives only as long as its caller
  // keeps it.
  auto window = appWindow();
  if (!window) return nullptr;
  // Runs before the new overlay joins the window, since both have the same tag. The guide of
  // CMDodEdarGuideOverlay has it as well and goes too.
  CMLogTentionView::removeOverlay();
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto overlay = std::make_shared<CMTentionOverlay>(gfx::Rect{0, 0, screen.width(), screen.height()});
  overlay->setTag(CMLogTentionView::kOverlayTag);
  overlay->setBackgroundColor(gfx::Color(0, 0, 0, 0.5));
  overlay->setHolder(holder);
  const gfx::Size size = panel->bounds().size;
  // On a 375 x 667 screen the 270 x 120 login panel lands at (52.5, 273.5).
  panel->setFrame({(screen.width() - size.width) / 2, (screen.height() - size.height) / 2, size.width, size.height});
  overlay->addSubview(panel);
  window->addSubview(overlay);
  panel->setAlpha(0.3);
  std::weak_ptr<ui::View> weak = panel;
  ui::View::animate(0.3, [weak] {
    if (auto p = weak.lock()) p->setAlpha(1);
  });
  return overlay;
}

std::shared_ptr<ui::ImageView> separator(const gfx::Rect& frame) {
  auto line = std::make_shared<ui::ImageView>(frame);
  line->setImage(UIImage_Util::imageWithColorSizeAlpha(gfx::Color::gray(), frame.size, 1));
  return line;
}

}  // namespace CMLogTentionView_cpp

namespace CLT = CMLogTentionView_cpp;

void CMTentionOverlay::touchesBegan(const ui::TouchSet&, const ui::Event*) {
  // Leaving the window may drop the last reference to this overlay, and holder_ is still used
  // afterwards.
  auto keep = sharedAs<ui::View>();
  removeFromSuperview();
  holder_.reset();
}

void CMLogTentionView::removeOverlay() {
  if (auto window = CLT::appWindow())
    if (auto old = window->viewWithTag(kOverlayTag)) old->removeFromSuperview();
}

std::shared_ptr<CMLogTentionView> CMLogTentionView::showLogTention(int64_t kind,
                                                                   std::weak_ptr<CMTentionViewDelegate> delegate) {
  auto prompt = std::make_shared<CMLogTentionView>();
  prompt->setAdelegate(std::move(delegate));
  // From here on the overlay holds the prompt, so a caller may drop the returned pointer.
  prompt->showLogTentionView(kind);
  return prompt;
}

void CMLogTentionView::showLogTentionView(int64_t kind) {
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, 270, 120});
  panel->setBackgroundColor(gfx::Color::white());
  panel->layer()->setCornerRadius(2);
  panel->setClipsToBounds(true);
  auto text = std::make_shared<ui::Label>(gfx::Rect{5, 0, 260, 70});
  text->setText(kind == 0 ? kPraiseText : kind == 1 ? kPostText : kind == 2 ? kVoteText : "");
  text->setFont(gfx::Font::systemFont(16));
  text->setTextColor(CLT::hex("565656"));
  text->setTextAlignment(gfx::TextAlignment::Center);
  text->setNumberOfLines(0);
  panel->addSubview(text);
  // Added before the buttons: the filled login button at the same y covers its right half, the
  // clear browse button lets the left half show.
  panel->addSubview(CLT::separator({0, 71, 270, 0.5}));
  std::weak_ptr<CMLogTentionView> weak = sharedAs<CMLogTentionView>();
  const struct {
    const char* title;
    int64_t tag;
    double x;
  } buttons[] = {{kBrowseTitle, 1, 0}, {kLoginTitle, 0, 135}};
  for (const auto& spec : buttons) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({spec.x, 71, 135, 50});
    button->setTitle(std::string(spec.title));
    button->setTag(spec.tag);
    button->setTitleColor(spec.tag == 0 ? gfx::Color::white() : CLT::hex("2376CE"));
    button->setBackgroundColor(spec.tag == 0 ? CLT::hex("2376CE") : gfx::Color::clear());
    const int64_t tag = spec.tag;
    button->addTarget(
        [weak, tag](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->buttonClicked(tag);
        },
        ui::ControlEvents::TouchUpInside);
    panel->addSubview(button);
  }
  overlay_ = CLT::present(panel, shared_from_this());
}

void CMLogTentionView::buttonClicked(int64_t tag) {
  auto keep = shared_from_this();  // the overlay may hold the last reference
  // Goes before the delegate hears of the tap: a prompt the delegate shows in reply has the same
  // tag and would otherwise be removed here.
  removeOverlay();
  overlay_.reset();
  if (auto d = delegate_.lock()) d->logTentionBtnClick(tag);
}

void CMLogTentionView::openLoginPage(std::function<void()> afterLogin) {
  namespace Anim = UINavigationController_CustomNaviAnimation;
  auto& context = YRKProjectContext::sharedInstance();
  auto login = context.defaultLoginViewController();
  auto nav = context.currentNavigationViewControler();
  // When either is missing, afterLogin is dropped without being run.
  if (!login || !nav) return;
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  const auto pop = [weakNav](const ui::ViewControllerPtr& page) {
    // The page's own controller comes first; the one it was pushed on serves only when the page
    // has none.
    auto n = page && page->navigationController() ? page->navigationController() : weakNav.lock();
    if (n) Anim::popViewControllerAnimation(*n, 7);
  };
  // Shared between copies of the callback, so that the action runs once whichever copy is called.
  auto resume = std::make_shared<std::function<void()>>(std::move(afterLogin));
  YRKBindLoginCallbacks(
      login,
      [pop, resume](const ui::ViewControllerPtr& page) {
        // The login page is popped first, so that the action starts from the page beneath it.
        pop(page);
        if (*resume) {
          // Moved out and cleared before the call: a second login report, even one raised inside
          // run(), finds nothing to run.
          auto run = std::move(*resume);
          *resume = nullptr;
          run();
        }
      },
      pop);
  Anim::pushViewController(*nav, login, 6);
}

// ---- CMTentionView ----

void CMTentionView::showTentionViewWithString(const std::string& text) {
  const gfx::Font font = gfx::Font::systemFont(16);
  const double h = gfx::measureText(text, font, {230, 0}, gfx::LineBreakMode::CharWrap).height;
  // The 70 is 10 above the label, 10 extra in the label, a gap of 10 and the button's 40. A text
  // 20 high gives a label from 10 to 40, the line and the button at 50 and a panel of 90.
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, 250, h + 70});
  panel->setBackgroundColor(gfx::Color::white());
  panel->layer()->setCornerRadius(2);
  panel->setClipsToBounds(true);
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 10, 230, h + 10});
  label->setNumberOfLines(0);
  label->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  label->setFont(font);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setText(text);
  panel->addSubview(label);
  panel->addSubview(CLT::separator({0, h + 30, 250, 0.5}));
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, h + 30, 250, 40});
  button->setBackgroundColor(gfx::Color::clear());
  button->setTitle(std::string(kAcknowledgeTitle));
  button->setTitleColor(CLT::hex("2376CE"));
  std::weak_ptr<CMTentionView> weak = sharedAs<CMTentionView>();
  button->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->noMention();
      },
      ui::ControlEvents::TouchUpInside);
  panel->addSubview(button);
  overlay_ = CLT::present(panel, shared_from_this());
}

void CMTentionView::noMention() {
  auto keep = shared_from_this();
  CMLogTentionView::removeOverlay();
  overlay_.reset();
  if (auto d = delegate_.lock()) d->tentionBtnClick();
}

bool CMTentionView::isShowTentionView() {
  auto& defaults = fnd::UserDefaults::standard();
  // Asking uses the answer up: the flag is stored here and not when the notice shows, so ask only
  // when the notice will follow a true.
  if (defaults.stringForKey(kFirstCommitKey).value_or("") == kFirstCommitKey) return false;
  defaults.setString(kFirstCommitKey, kFirstCommitKey);
  defaults.synchronize();
  return true;
}

}  // namespace yrk
