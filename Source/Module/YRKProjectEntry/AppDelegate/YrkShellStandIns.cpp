/*
 * Builds plain placeholder pages: a heading and lines of text, centred on a dark background. The
 * constructor only keeps the strings and sets the title; the labels are made in loadView(), which
 * puts them into a column view. That column places them on each layout pass, so loadView() gives
 * them no frames.
 */
#include "YrkShellStandIns.h"

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"

namespace yrk {

namespace yrk_shell_stand_ins_detail {

// Lays its labels out as one centred column.
class CenteredColumn : public ui::View {
 public:
  // Two labels take 56 points, so in a height of 800 the first starts at 372. With more rows than
  // fit, y starts negative and the column runs past both edges equally.
  void layoutSubviews() override {
    const auto& views = subviews();
    const double rowHeight = 28;
    const double total = rowHeight * static_cast<double>(views.size());
    double y = (bounds().size.height - total) / 2;
    for (const auto& v : views) {
      v->setFrame(gfx::Rect{{16, y}, {bounds().size.width - 32, rowHeight}});
      y += rowHeight;
    }
  }
};

std::shared_ptr<ui::Label> makeLabel(const std::string& text, const gfx::Font& font, gfx::Color color) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(font);
  label->setTextColor(color);
  label->setTextAlignment(gfx::TextAlignment::Center);
  return label;
}

}  // namespace yrk_shell_stand_ins_detail

YrkStandInPage::YrkStandInPage(std::string heading, std::vector<std::string> lines)
    : heading_(std::move(heading)), lines_(std::move(lines)) {
  // Uses the member because the parameter has already been moved from.
  setTitle(heading_);
}

void YrkStandInPage::loadView() {
  namespace d = yrk_shell_stand_ins_detail;
  auto view = std::make_shared<d::CenteredColumn>();
  view->setFrame(ui::Screen::main().bounds());
  view->setBackgroundColor(gfx::Color::fromRGBHex(0x1B1E26));
  // The heading goes in first, as the column stacks its subviews in the order they were added.
  view->addSubview(d::makeLabel(heading_, gfx::Font::boldSystemFont(22), gfx::Color::fromRGBHex(0xF2F3F5)));
  for (const auto& line : lines_) {
    view->addSubview(d::makeLabel(line, gfx::Font::systemFont(14), gfx::Color::fromRGBHex(0x9AA0AC)));
  }
  setView(view);
}

ui::ViewControllerPtr makeLeftMenuStandIn() {
  return std::make_shared<YrkStandInPage>("Left menu", std::vector<std::string>{"left menu stand-in"});
}

}  // namespace yrk
