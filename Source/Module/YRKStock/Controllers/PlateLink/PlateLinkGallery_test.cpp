// Gallery page of the plate link page: a bank stock's plates as the simulated exchange answers
// its stock analysis (the reply bytes read by the client's reader) over the concept description
// of testdata/Cpbd_Gntc.json (read by the client's parser), without a market connection.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "testing/CMPopTypeMenuTestSupport.h"
#include "MRDPlateLinkIntroduceParser.h"
#include "SimExchange.h"
#include "SimExchangeAnalysis.h"
#include "StockAnalysisBlocks.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/NavigationController.h"
#include "YRKPlateLinkViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PlateLinkGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeAnalysis;

const SimExchange& exchange() {
  static const SimExchange ex;
  return ex;
}

// The first A share of the exchange's bank plate.
const quillon::peers::SimSecurity& galleryStock() {
  for (const auto& s : exchange().securities())
    if (s.kind == quillon::peers::kSimStock && s.plate == "银行") return s;
  return exchange().securities().front();
}

YRKPlateLinkViewController::Plates exchangePlates() {
  const fnd::Bytes body = SimExchangeAnalysis::analysisBody(exchange(), 15, galleryStock().code,
                                                            SimExchange::beijingTime(2024, 3, 13, 14, 0));
  int32_t pos = 0;
  const auto blocks = StockAnalysisBlocks::read(body, pos);
  return blocks ? blocks->plates : YRKPlateLinkViewController::Plates{};
}

std::shared_ptr<MRDPlateLinkIntroduceParser> fixtureIntroduce() {
  std::ifstream in(quillon::test::sourceFolderOf(__FILE__) / "testdata" / "Cpbd_Gntc.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  auto parser = std::make_shared<MRDPlateLinkIntroduceParser>();
  parser->parseFromData(fnd::Bytes(s.begin(), s.end()), fnd::Value::dictionary());
  return parser;
}

class GalleryPage : public YRKPlateLinkViewController {
 public:
  void requestData() override { setPlates(exchangePlates()); }
  void requestPlateLinkIntroduce() override {
    const auto parser = fixtureIntroduce();
    showIntroduce(parser->titleString(), parser->contentArray());
  }
};

TEST(PlateLinkGalleryData, PlatesAndDescriptionCameThrough) {
  EXPECT_EQ(galleryStock().plate, "银行");
  EXPECT_FALSE(exchangePlates().empty());
  const auto parser = fixtureIntroduce();
  EXPECT_EQ(parser->errorNum(), 0);
  EXPECT_EQ(parser->contentArray().count(), 3u);
}

ui::ViewControllerPtr plateLinkPage() {
  auto page = CMViewController::create<GalleryPage>();
  page->setCode(galleryStock().code);
  page->setCodeName(galleryStock().name);
  return std::make_shared<ui::NavigationController>(page);
}

QUILLON_GALLERY_PAGE(PlateLink, PlateLink, plateLinkPage);
// A Shanghai stock's menu, as the stock page's menus open the page (market and security type set).
QUILLON_GALLERY_PAGE(PlateLink, PopMenu, [] {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(plateLinkPage());
  auto page = std::dynamic_pointer_cast<YRKPlateLinkViewController>(nav->topViewController());
  page->setMarketType(1);
  page->setStockType(1);
  return popmenu_test::withMenuShown<YRKPlateLinkViewController>(nav);
});

}  // namespace PlateLinkGallery_test
}  // namespace yrk
