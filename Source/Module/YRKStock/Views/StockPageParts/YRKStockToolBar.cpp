/*
 * Shows a stock's name and code beside a refresh button that reports its tap through itemClicked.
 * Each setter stores through the base class first and then rebuilds the whole label, so name and
 * code may arrive in either order.
 */
#include "YRKStockToolBar.h"

#include "Graphics/Context.h"
#include "PopUpsTheme.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

using popups::themeColor;

YRKStockToolBarStandIn::YRKStockToolBarStandIn(const gfx::Rect& frame) : YRKStockToolBar(frame) {
  label_ = std::make_shared<ui::Label>();
  label_->setFont(gfx::Font::systemFont(13));
  refresh_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refresh_->setIdentifier("toolbar-refresh");
  refresh_->setTitle("刷新");
  refresh_->titleLabel()->setFont(gfx::Font::systemFont(14));
  refresh_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        // The bar is found through the button's superview, so the button's handler holds no
        // reference back to its owner; the button must stay a direct subview.
        if (auto bar = std::dynamic_pointer_cast<YRKStockToolBarStandIn>(sender.superview()))
          bar->itemClicked(kRefreshItem);
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(label_);
  addSubview(refresh_);
  updateTheme();
}

void YRKStockToolBarStandIn::setStockCode(const std::string& code) {
  YRKStockToolBar::setStockCode(code);
  updateLabel();
}

void YRKStockToolBarStandIn::setStockName(const std::string& name) {
  YRKStockToolBar::setStockName(name);
  updateLabel();
}

void YRKStockToolBarStandIn::updateLabel() {
  const std::string& code = stockCode();
  // Drops the first two characters: "SH600000" adds " 600000", while a code of two characters or
  // fewer adds nothing.
  label_->setText(stockName() + (code.size() > 2 ? " " + code.substr(2) : std::string()));
}

void YRKStockToolBarStandIn::updateTheme() {
  setBackgroundColor(themeColor(420, gfx::Color::white()));
  label_->setTextColor(themeColor(429, gfx::Color::black()));
  refresh_->setTitleColor(themeColor(429, gfx::Color::black()));
  // The top line takes its colour in drawRect, so a theme change needs a redraw.
  setNeedsDisplay();
}

void YRKStockToolBarStandIn::layoutSubviews() {
  const gfx::Rect b = bounds();
  // At width 375 the label spans 12 to 250 and the button 295 to 375, both below the one-point top
  // line.
  label_->setFrame({12, 1, b.width() / 3 * 2 - 12, b.height() - 1});
  refresh_->setFrame({b.width() - 80, 1, 80, b.height() - 1});
}

void YRKStockToolBarStandIn::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  ctx.setFillColor(themeColor(510, gfx::Color::fromRGB(200, 200, 200)));
  ctx.fillRect({0, 0, bounds().width(), 1});
}

}  // namespace yrk
