/*
 * Fills one set of callbacks and moves it into the marquee controller as a class-wide setting,
 * then gives the advert strip its own opener. The callbacks capture nothing, so they depend on no
 * object that could be gone when they run. The mini chart is an adapter that owns a whole minute
 * page and lends out its view.
 */
#include "YRKIndexMarqueeServices.h"

#include "YRKCommonWebViewController.h"
#include "YRKMarqueeViewController.h"
#include "YRKMiniMinuteViewController.h"
#include "YRKTrendContainerViewController.h"
#include "YrkTgdpAdvertisementView.h"

namespace yrk {

namespace YRKIndexMarqueeServices_detail {

// Holds the page by shared pointer, so the page lives at least as long as this adapter.
class MiniChart : public YRKMarqueeMiniChart {
 public:
  explicit MiniChart(const gfx::Rect& region) : page_(CMViewController::create<YRKMiniMinuteViewController>()) {
    page_->setRegion(region);
  }
  std::shared_ptr<ui::View> chartView() override { return page_->view(); }
  void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) override {
    page_->resetWithCode(code, stockType, marketType);
  }
  void endLoadData() override { page_->endLoadData(); }

 private:
  std::shared_ptr<YRKMiniMinuteViewController> page_;
};

}  // namespace YRKIndexMarqueeServices_detail

void installIndexMarquee() {
  YRKMarqueeServices services;
  services.openMinute = [](const std::string& name, const std::string& code, int32_t type, int32_t source) {
    auto page = YRKTrendManager::trendForMinuteFrom(source);
    // A source without a minute page, or an empty code, makes the tap do nothing.
    if (!page || code.empty()) return;
    auto item = std::make_shared<YRKStockListItem>();
    item->setName(name);
    item->setCode(code);
    item->setType(type);
    // The list holds just this security, which is also the current one.
    page->resetWithStockListCurrentCode({item}, code);
  };
  services.openLink = [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); };
  services.makeMiniChart = [](const gfx::Rect& region) -> std::shared_ptr<YRKMarqueeMiniChart> {
    return std::make_shared<YRKIndexMarqueeServices_detail::MiniChart>(region);
  };
  YRKMarqueeViewController::setServices(std::move(services));
  YrkTgdpAdvertisementView::setOpener([](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); });
}

}  // namespace yrk
