// The market tab's side of the advertisement placement: the strips of its slots over the pages
// of tab 0, the text advertisements it draws itself, and the public message bar it closes.

#include <algorithm>
#include <cmath>

#include "MarketViewController.h"
#include "NavigationItemArtwork.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YrkMarketWebView.h"

namespace yrk {

namespace MarketViewController_AdverBridge_detail {

constexpr double kArrowSize = 18;
constexpr double kArrowRight = 28;
constexpr double kTextX = 10;
constexpr double kTextSize = 14;
constexpr double kSmallestTextSize = 12;

gfx::Color themeColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::darkGray()) : gfx::Color::darkGray();
}

// Moves a page down by the strip's height (and makes it as much shorter), or back.
void makeRoom(ui::View& page, bool shown) {
  auto frame = page.frame();
  const double d = shown ? MarketViewController::kAdverHeight : -MarketViewController::kAdverHeight;
  page.setFrame({frame.x(), frame.y() + d, frame.width(), frame.height() - d});
}

}  // namespace MarketViewController_AdverBridge_detail

namespace AdverD = MarketViewController_AdverBridge_detail;

std::vector<int64_t> MarketViewController::AdverPcodes() { return {116, 124, 125, 126}; }

void MarketViewController::removeAdvertisements() {
  for (const auto& strip : adverViews_) {
    strip->setConfig(AdvertisementConfig(strip->config().pcode));  // a shown strip gives its page the room back
    strip->removeFromSuperview();
  }
  adverViews_.clear();
  adverPlaces_.clear();
}

void MarketViewController::setUpAdvermentOnScrollView() {
  removeAdvertisements();
  auto pages = pageByIndex(0);
  auto scroll = scrollViewByType(0);
  if (!pages || !scroll) return;
  const double width = ui::Screen::main().bounds().width();
  const auto pcodes = AdverPcodes();
  std::weak_ptr<AdvertisementViewDelegate> self = sharedAs<MarketViewController>();
  for (size_t i = 0; i < pcodes.size(); ++i) {
    const auto& list = pages->listViewArray();
    std::weak_ptr<ui::View> page = i < list.size() ? list[i] : nullptr;
    // Over a web page the strip stays away.
    if (std::dynamic_pointer_cast<YrkMarketWebView>(page.lock())) continue;
    auto strip = yrk::AdvertisementView::viewWithFrame({double(i) * width, 0, width, kAdverHeight},
                                                       AdvertisementConfig::initWithPcode(uint64_t(pcodes[i])));
    ThemeAddition::setThemeBackgroundColor(strip, kAdverBackgroundColorID);
    strip->setDelegate(self);
    adverViews_.push_back(strip);
    adverPlaces_.push_back({page});
    // Entering the scroll view sets the strip up: it shows when its slot has advertisements.
    scroll->addSubview(strip);
  }
}

void MarketViewController::refreshAdvertisements() {
  for (const auto& strip : adverViews_) strip->setConfig(AdvertisementConfig::initWithPcode(strip->config().pcode));
}

void MarketViewController::adverStripShown(const yrk::AdvertisementView& view, bool shown) {
  for (size_t i = 0; i < adverViews_.size() && i < adverPlaces_.size(); ++i) {
    if (adverViews_[i].get() != &view) continue;
    auto& place = adverPlaces_[i];
    if (place.roomMade == shown) return;
    place.roomMade = shown;
    if (auto page = place.page.lock()) AdverD::makeRoom(*page, shown);
    return;
  }
}

bool MarketViewController::AdvertisementView(yrk::AdvertisementView& view, ui::View& itemView, int64_t index) {
  const auto& config = view.config();
  const auto pcodes = AdverPcodes();
  if (std::find(pcodes.begin(), pcodes.end(), int64_t(config.pcode)) == pcodes.end() ||
      config.type != AdvertisementConfig::kTextType) {
    return false;
  }
  const auto& items = config.advertiementConfigData.dataList;
  if (index < 0 || size_t(index) >= items.size()) return false;
  const auto frame = itemView.frame();
  auto label = std::make_shared<ui::Label>(gfx::Rect{AdverD::kTextX, frame.y(), frame.width(), frame.height()});
  label->setFont(gfx::Font::systemFont(AdverD::kTextSize));
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumScaleFactor(AdverD::kSmallestTextSize / AdverD::kTextSize);
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setBackgroundColor(gfx::Color::clear());
  const gfx::Color textColor = view.textColor().value_or(AdverD::themeColor(kAdverTextColorID));
  label->setTextColor(textColor);
  label->setText(items[size_t(index)].text);
  itemView.addSubview(label);
  // The arrow takes the text's colour, so it shows on either theme's strip.
  auto arrow = std::make_shared<ui::ImageView>(NavigationItemArtwork::image("nav_back").tinted(textColor));
  arrow->setFrame({frame.width() - AdverD::kArrowRight, (frame.height() - AdverD::kArrowSize) / 2, AdverD::kArrowSize,
                   AdverD::kArrowSize});
  arrow->setTransform(gfx::AffineTransform::rotation(M_PI));
  itemView.addSubview(arrow);
  return true;
}

void MarketViewController::closePublicMessageView() {
  auto nav = navigationController();
  if (!nav || !nav->view()) return;
  if (auto bar = nav->view()->viewWithTag(YRKStockBaseViewController_CustomNavigationItem::kPublicMsgTipTag);
      bar && bar != nav->view()) {
    bar->removeFromSuperview();
  }
}

}  // namespace yrk
