/*
 * Lays out the agreement box inside the shared message box and turns taps into the caller's
 * handlers. show() stores the agreements, identifier and handlers before it asks for the box,
 * because the render callback and the tile callback both read them. The tile panel then calls back
 * for its tiles, and each one with a title gets a link button. Only one set of agreements and
 * buttons is kept, so a new show() replaces the last.
 */
#include "WTCashAgreementBox.h"

#include <algorithm>
#include <cmath>

#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"
#include "UIViewController+Util.h"

namespace yrk {

namespace wt_cash_agreement_box {

constexpr gfx::Color kBoxColor = gfx::Color::fromRGB(237, 237, 237);
constexpr gfx::Color kLinkColor = gfx::Color::fromRGB(64, 74, 125);
constexpr gfx::Color kLineColor = gfx::Color::fromRGB(170, 170, 170);
constexpr gfx::Color kButtonColor = gfx::Color::fromRGB(43, 142, 255);

std::shared_ptr<ui::View> line(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(kLineColor);
  return v;
}

std::shared_ptr<ui::Button> boxButton(const gfx::Rect& frame, const char* title, const std::string& identifier) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(kButtonColor);
  b->setIdentifier(identifier);
  return b;
}

}  // namespace wt_cash_agreement_box

namespace wcab = wt_cash_agreement_box;

// The loaded check comes first because asking a view controller for its view would otherwise load
// it, just to look for a box.
std::shared_ptr<ui::View> WTCashAgreementBox::boxOn(ui::ViewController& page) {
  return page.isViewLoaded() ? page.view()->viewWithTag(UIViewController_Util::kMessageBoxTag) : nullptr;
}

void WTCashAgreementBox::hide(ui::ViewController& page) { UIViewController_Util::hideMessageBox(page); }

// The button closures hold this object and the page as plain pointers, so both must outlive the
// box's views.
void WTCashAgreementBox::show(ui::ViewController& page, std::vector<std::vector<std::string>> agreements,
                              const std::string& note, const std::string& identifier, Handlers handlers) {
  UIViewController_Util::hideMessageBox(page);
  agreements_ = std::move(agreements);
  identifier_ = identifier;
  handlers_ = std::move(handlers);
  // The tile callback appends to this list, so buttons of an earlier box would otherwise stay in
  // front of the new ones.
  agreementButtons_.clear();
  ui::ViewController* owner = &page;
  UIViewController_Util::showMessageBoxWithRenderCallback(page, [this, owner, note](ui::View& box) {
    const double n = double(agreements_.size());
    // For two agreements H is 150: the list part ends at 70, the note runs from 72 to 108, the
    // line lies at 110 and the 40-point buttons end at 150. Only height and y are changed; x and
    // width stay as the message box set them.
    const double H = n * kRowHeight + 90;
    const double W = box.frame().width();
    box.setFrame({box.frame().x(), (owner->view()->bounds().height() - H) / 2, W, H});
    box.setBackgroundColor(wcab::kBoxColor);
    box.layer()->setCornerRadius(5);
    box.setClipsToBounds(true);
    box.setIdentifier(identifier_ + "Box");
    const double listHeight = n * kRowHeight + 10;
    // With two agreements and the inset at 10 the panel is 50 high, 25 a row; an inset of 0 gives
    // 60, the full 30 a row.
    auto panel = CMTilePanelView::initWithFrame({10, 10, W - 20, listHeight - 10 - listBottomInset_}, 1, int64_t(agreements_.size()), this);
    box.addSubview(panel);
    // Two lines of 11 points need a little more than the 30 points left inside the part's insets.
    auto label = ui::makeLabel({10, listHeight + 2, W - 20, 36}, gfx::Font::systemFont(11), gfx::Color::black(), note,
                               gfx::TextAlignment::Left);
    label->setNumberOfLines(2);
    label->setLineBreakMode(gfx::LineBreakMode::CharWrap);
    box.addSubview(label);
    const double bar = listHeight + 40;
    box.addSubview(wcab::line({0, bar, W, 1}));
    cancelButton_ = wcab::boxButton({0, bar, W / 2, 40}, "取消", identifier_ + "Cancel");
    // The divider is the last point inside the cancel button, x 139 to 140 in a 280-wide box, so
    // the sign button beside it doesn't cover it.
    cancelButton_->addSubview(wcab::line({W / 2 - 1, 0, 1, 40}));
    cancelButton_->addTarget([owner](ui::Control&, const ui::Event*) { UIViewController_Util::hideMessageBox(*owner); },
                             ui::ControlEvents::TouchUpInside);
    signButton_ = wcab::boxButton({W / 2, bar, W / 2, 40}, kSign, identifier_ + "Sign");
    // Signing doesn't hide the box here; it stays until hide() or another show(), as the handler
    // decides.
    signButton_->addTarget(
        [this](ui::Control&, const ui::Event*) {
          if (handlers_.onSign) handlers_.onSign();
        },
        ui::ControlEvents::TouchUpInside);
    box.addSubview(cancelButton_);
    box.addSubview(signButton_);
  });
}

// An agreement without strings leaves its tile blank and adds no button, so later buttons move up
// in agreementButtons_. The row number in the identifier and in the reported index still matches
// the agreement.
void WTCashAgreementBox::cmTilePanelViewDoRenderTileView(CMTilePanelView&, const std::shared_ptr<CMTileView>& tile) {
  const size_t index = size_t(tile->numRow());
  if (index >= agreements_.size() || agreements_[index].empty()) return;
  const std::string& name = agreements_[index][0];
  gfx::TextAttributes attributes;
  attributes.font = gfx::Font::font("Arial-BoldItalicMT", 14);
  attributes.foregroundColor = wcab::kLinkColor;
  attributes.underline = gfx::UnderlineStyle::Single;
  const gfx::AttributedString title(name, attributes);
  const gfx::Size fit = gfx::measureText(title);
  // A little room beyond the measured width: the italic's last stroke leans past it.
  const double width = std::min(std::ceil(fit.width) + 4, tile->bounds().width() - 15);
  // A measured width of 100.3 gives 101 + 4 = 105. The cap keeps a long title's button, which
  // starts at 15, from running past the tile's right edge.
  const double height = std::ceil(fit.height);
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({15, (tile->bounds().height() - height) / 2, width, height});
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 0, width, height});
  label->setAttributedText(title);
  // The label covers the whole button, so it must let touches through for the button to receive
  // the tap.
  label->setUserInteractionEnabled(false);
  button->addSubview(label);
  button->setIdentifier(identifier_ + "Row" + std::to_string(index));
  button->addTarget(
      [this, index](ui::Control&, const ui::Event*) {
        if (handlers_.onAgreement) handlers_.onAgreement(index);
      },
      ui::ControlEvents::TouchUpInside);
  tile->addSubview(button);
  agreementButtons_.push_back(button);
}

}  // namespace yrk
