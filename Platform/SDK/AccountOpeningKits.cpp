/*
 * Two pages build their views in viewDidLoad from shared helpers: a centred title, one detail line
 * and one button. The first page also has a strip whose colour may be set before or after loading,
 * and its button dismisses the page itself; the second leaves that to a stored callback. The
 * detail text is put together once, when the view loads, so the mobile number has to be set before
 * then.
 */
#include "AccountOpeningKits.h"

#include "UIKit/Label.h"

namespace sdk {

namespace AccountOpeningKits_detail {

std::shared_ptr<ui::Button> kitButton(const gfx::Rect& frame, const std::string& title, const std::string& identifier) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title);
  button->setTitleColor(gfx::Color::white());
  button->setBackgroundColor(gfx::Color::fromRGB(62, 106, 197));
  button->setIdentifier(identifier);
  button->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  return button;
}

// Both rows are inset 20 points a side, so a page 320 wide gets labels 280 wide. The lower row
// ends at 144, which keeps it clear of the button the callers place at 170.
void addLines(ui::View& page, const std::string& line) {
  const double width = page.bounds().width();
  auto title = ui::makeLabel({20, 80, width - 40, 30}, gfx::Font::boldSystemFont(18), gfx::Color::black(), "开户",
                             gfx::TextAlignment::Center);
  title->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  page.addSubview(title);
  auto detail = ui::makeLabel({20, 120, width - 40, 24}, gfx::Font::systemFont(14), gfx::Color::fromRGB(102, 102, 102),
                              line, gfx::TextAlignment::Center);
  detail->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  page.addSubview(detail);
}

}  // namespace AccountOpeningKits_detail

namespace AOKD = AccountOpeningKits_detail;

AccountOpeningEngine& AccountOpeningEngine::shared() {
  static AccountOpeningEngine engine;
  return engine;
}

void AccountOpeningPage::setStatusBarBackgroundColor(gfx::Color color) {
  statusBarColor_ = color;
  // Before viewDidLoad there is no strip yet; the stored colour is then applied when the strip is
  // built.
  if (statusBar_) statusBar_->setBackgroundColor(color);
}

void AccountOpeningPage::viewDidLoad() {
  auto& page = *view();
  const double width = page.bounds().width();
  page.setBackgroundColor(gfx::Color::white());
  statusBar_ = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 20});
  statusBar_->setBackgroundColor(statusBarColor_);
  statusBar_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  page.addSubview(statusBar_);
  AOKD::addLines(page, "券商：" + parameters_.stringFor("sec_name_en"));
  backButton_ = AOKD::kitButton({20, 170, width - 40, 40}, "返回", "AccountOpeningBack");
  // The handler holds a plain this: a shared pointer to the page would form a cycle from page to
  // button to handler and back, and the page would never be freed.
  backButton_->addTarget([this](ui::Control&, const ui::Event*) { dismissViewController(true); },
                         ui::ControlEvents::TouchUpInside);
  page.addSubview(backButton_);
}

void AccountEntryPage::viewDidLoad() {
  auto& page = *view();
  const double width = page.bounds().width();
  page.setBackgroundColor(gfx::Color::white());
  AOKD::addLines(page, mobileNo_.empty() ? std::string("手机号码开户") : "手机号码：" + mobileNo_);
  quitButton_ = AOKD::kitButton({20, 170, width - 40, 40}, "退出", "AccountEntryQuit");
  quitButton_->addTarget([this](ui::Control&, const ui::Event*) { leave(); }, ui::ControlEvents::TouchUpInside);
  page.addSubview(quitButton_);
}

void AccountEntryPage::leave() {
  // Calling an empty std::function throws, so without a callback the button does nothing.
  if (quit_) quit_();
}

}  // namespace sdk
