// The market tab's side of the advertisement placement: the strips of its slots over the pages
// of tab 0, which move the pages down while they show.

#include <algorithm>

#include "MarketViewController.h"
#include "ThemeAddition.h"
#include "UIKit/Screen.h"
#include "YrkMarketWebView.h"

namespace yrk {

std::vector<int64_t> MarketViewController::AdverPcodes() { return {116, 124, 125, 126}; }

void MarketViewController::removeAdvertisements() {
  for (const auto& strip : adverViews_) {
    if (!strip->isHidden()) AdvertisementViewDidHide(*strip);  // the page gets its room back
    strip->setDelegate(nullptr);
    strip->removeFromSuperview();
  }
  adverViews_.clear();
}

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
    auto strip = yrk::AdvertisementView::viewWithFrame({double(i) * width, 0, width, kAdverHeight},
                                                       AdvertisementConfig::initWithPcode(uint64_t(pcodes[i])));
    strip->setHidden(true);
    strip->setDelegate(self);
    ThemeAddition::setThemeBackgroundColor(strip, kAdverBackgroundColorID);
    adverViews_.push_back(strip);
    // Entering the scroll view sets the strip up: it shows when its slot is showable.
    scroll->addSubview(strip);
  }
}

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
  if (std::dynamic_pointer_cast<YrkMarketWebView>(page)) {
    view.setHidden(true);
    return;
  }
  const gfx::Rect f = page->frame();
  page->setFrame({f.x(), kAdverHeight, f.width(), scroll->frame().height() - kAdverHeight});
}

void MarketViewController::AdvertisementViewDidHide(yrk::AdvertisementView& view) {
  auto page = adverPage(view);
  auto scroll = scrollViewByType(0);
  if (!page || !scroll) return;
  const gfx::Rect f = page->frame();
  page->setFrame({f.x(), 0, f.width(), scroll->frame().height()});
}

}  // namespace yrk
