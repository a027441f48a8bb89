// The market tab's side of the advertisement placement: the strips of its slots over the pages
// of tab 0, which move the pages down while they show, and the text advertisements it draws.

#include <algorithm>
#include <cmath>

#include "MarketViewController.h"
#include "ADDataSubItem2988.h"
#include "NavigationItemArtwork.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YrkMarketWebView.h"

namespace yrk {

namespace MarketViewController_AdverBridge_detail {

// The arrow's left edge lies 28 in from the item's right edge, so at 18 wide it ends 10 short of
// that edge, the same margin as kTextX gives the text.
constexpr double kArrowSize = 18;
constexpr double kArrowRight = 28;
constexpr double kTextX = 10;
constexpr double kTextSize = 14;
constexpr double kSmallestTextSize = 12;
constexpr uint64_t kTextColorID = 12;

// Dark gray stands in both when there is no current theme and when the theme has no colour for the
// ID.
gfx::Color themeColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::darkGray()) : gfx::Color::darkGray();
}

}  // namespace MarketViewController_AdverBridge_detail

namespace AdverD = MarketViewController_AdverBridge_detail;

// The order matters: the position of a code is the index of the page in tab 0 that its strip lies
// over. setUpAdvermentOnScrollView places strips by it and adverPage finds pages by it.
std::vector<int64_t> MarketViewController::AdverPcodes() { return {116, 124, 125, 126}; }

// Only a strip that shows has pushed its page down, so only those restore a frame. That is done by
// a direct call, before the delegate is dropped and the strip leaves the scroll view.
void MarketViewController::removeAdvertisements() {
  for (const auto& strip : adverViews_) {
    if (!strip->isHidden()) AdvertisementViewDidHide(*strip);  // the page gets its room back
    strip->setDelegate(nullptr);
    strip->removeFromSuperview();
  }
  adverViews_.clear();
}

// Starts from nothing each time, so it can be called again after a rebuild without doubling
// strips. It needs the pages of tab 0 to exist already; without them the old strips are gone and
// no new ones are made.
void MarketViewController::setUpAdvermentOnScrollView() {
  removeAdvertisements();
  auto pages = pageByIndex(0);
  auto scroll = scrollViewByType(0);
  if (!pages || !scroll) return;
  const double width = ui::Screen::main().bounds().width();
  const auto pcodes = AdverPcodes();
  const auto& list = pages->listViewArray();
  auto self = std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this());
  for (size_t i = 0; i < pcodes.size(); ++i) {
    // Over a web page there is no strip.
    if (i < list.size() && std::dynamic_pointer_cast<YrkMarketWebView>(list[i])) continue;
    // Strips stand side by side like the pages: with a 390 wide screen, the strip of slot 125 (i =
    // 2) starts at x = 780.
    auto strip = yrk::AdvertisementView::viewWithFrame({double(i) * width, 0, width, kAdverHeight},
                                                       AdvertisementConfig::initWithPcode(uint64_t(pcodes[i])));
    // The hidden state and the delegate are set before addSubview, because entering the scroll
    // view may already make the strip show and report it.
    strip->setHidden(true);
    strip->setDelegate(self);
    ThemeAddition::setThemeBackgroundColor(strip, kAdverBackgroundColorID);
    adverViews_.push_back(strip);
    // Entering the scroll view sets the strip up: it shows when its slot is showable.
    scroll->addSubview(strip);
  }
}

// Finds the page under a strip by its slot code: 125 is at position 2, so the result is
// listViewArray()[2]. Null when the strip has no configuration, the code is not one of
// AdverPcodes(), or tab 0 has no page at that position.
std::shared_ptr<ui::View> MarketViewController::adverPage(const yrk::AdvertisementView& view) const {
  if (!view.config()) return nullptr;
  const auto pcodes = AdverPcodes();
  auto at = std::find(pcodes.begin(), pcodes.end(), int64_t(view.config()->pcode()));
  auto pages = pageByIndex(0);
  if (at == pcodes.end() || !pages) return nullptr;
  const size_t index = size_t(at - pcodes.begin());
  const auto& list = pages->listViewArray();
  return index < list.size() ? list[index] : nullptr;
}

void MarketViewController::AdvertisementViewDidShow(yrk::AdvertisementView& view) {
  auto page = adverPage(view);
  auto scroll = scrollViewByType(0);
  if (!page || !scroll) return;
  // Over a web page the strip is hidden again and the page keeps its full height.
  if (std::dynamic_pointer_cast<YrkMarketWebView>(page)) {
    view.setHidden(true);
    return;
  }
  const gfx::Rect f = page->frame();
  // Computed from the scroll view's height, not from the page's present one, so a repeated call
  // gives the same frame instead of shrinking the page further.
  page->setFrame({f.x(), kAdverHeight, f.width(), scroll->frame().height() - kAdverHeight});
}

void MarketViewController::AdvertisementViewDidHide(yrk::AdvertisementView& view) {
  auto page = adverPage(view);
  auto scroll = scrollViewByType(0);
  if (!page || !scroll) return;
  const gfx::Rect f = page->frame();
  page->setFrame({f.x(), 0, f.width(), scroll->frame().height()});
}

// Returns true only after adding a label and an arrow to `itemView`. Each refusal comes before the
// first addSubview, so a false leaves the item view untouched.
bool MarketViewController::AdvertisementViewViewForItemViewAtIndex(yrk::AdvertisementView& view, ui::View& itemView,
                                                                   int32_t index) {
  const auto& config = view.config();
  const auto pcodes = AdverPcodes();
  if (!config || std::find(pcodes.begin(), pcodes.end(), int64_t(config->pcode())) == pcodes.end() ||
      config->type() != 2) {
    return false;
  }
  const fnd::Value list = config->dataList();
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || size_t(index) >= list.count()) return false;
  auto entry = list.at(size_t(index)).objectAs<ADDataSubItem2988>();
  const gfx::Rect frame = itemView.frame();
  auto label = std::make_shared<ui::Label>(gfx::Rect{AdverD::kTextX, frame.y(), frame.width(), frame.height()});
  label->setFont(gfx::Font::systemFont(AdverD::kTextSize));
  label->setAdjustsFontSizeToFitWidth(true);
  // The scale is 12 / 14, about 0.86, so long text shrinks to 12 points at the least.
  label->setMinimumScaleFactor(AdverD::kSmallestTextSize / AdverD::kTextSize);
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setBackgroundColor(gfx::Color::clear());
  const gfx::Color textColor = view.textColor().value_or(AdverD::themeColor(AdverD::kTextColorID));
  label->setTextColor(textColor);
  // An entry of another class gives an empty label; the arrow is still drawn.
  label->setText(entry ? entry->text() : std::string());
  itemView.addSubview(label);
  // The arrow takes the text's colour, so it shows on either theme's strip.
  auto arrow = std::make_shared<ui::ImageView>(NavigationItemArtwork::image("nav_back").tinted(textColor));
  // In an item 375 wide and 30 high the arrow is at x = 347, y = 6.
  arrow->setFrame({frame.width() - AdverD::kArrowRight, (frame.height() - AdverD::kArrowSize) / 2, AdverD::kArrowSize,
                   AdverD::kArrowSize});
  // Half a turn about the centre makes the back image point the other way and leaves its place
  // unchanged. It is applied after the frame, which should not be set on a transformed view.
  arrow->setTransform(gfx::AffineTransform::rotation(M_PI));
  itemView.addSubview(arrow);
  return true;
}

}  // namespace yrk
