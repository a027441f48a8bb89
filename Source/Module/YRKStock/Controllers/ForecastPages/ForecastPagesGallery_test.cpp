// Gallery pages of the forecast family: the profit forecast list of one day and a theme detail
// page, each filled from a news-server document built here (stocks of the simulated exchange's
// A-share table), answered without a network.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "JSONFormatFunc.h"
#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "YRKYDZTDetailViewController.h"
#include "YRKYQYLViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace ForecastPagesGallery_test_detail {

using quillon::peers::SimExchange;

const SimExchange& exchange() {
  static const SimExchange ex;
  return ex;
}

std::vector<const quillon::peers::SimSecurity*> shares(size_t n) {
  std::vector<const quillon::peers::SimSecurity*> out;
  for (const auto& s : exchange().securities())
    if (s.kind == quillon::peers::kSimStock && !s.plate.empty() && out.size() < n) out.push_back(&s);
  return out;
}

std::string fixed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string forecastText() {
  fnd::Value rows = fnd::Value::array();
  int i = 0;
  for (const auto* s : shares(14)) {
    const double eps = 0.35 + 0.11 * i;
    const double change = (i % 3 == 0) ? -1.5 + 0.2 * i : (i % 3 == 1 ? 0 : 2.4 + 0.3 * i);
    rows.append(fnd::Value::dictionary({{"stockname", s->name},
                                        {"stockcode", s->code},
                                        {"mgsyprice", fixed(eps)},
                                        {"stockbd", fixed(change)},
                                        {"mgsypricenext", fixed(eps * 1.18)},
                                        {"stocknextbd", fixed(-change / 2)},
                                        {"forecastcount", std::to_string(3 + (i * 7) % 25)}}));
    ++i;
  }
  return *JSONFormatFunc::stringFromjsonObject(fnd::Value::dictionary({{"forecastYear", "2024年预测"},
                                                                       {"mgsyprice", "每股收益"},
                                                                       {"stockbd", "变动%"},
                                                                       {"forecastNextYear", "2025年预测"},
                                                                       {"mgsypricenext", "每股收益"},
                                                                       {"stocknextbd", "变动%"},
                                                                       {"forecastcount", "机构家数"},
                                                                       {"nextPage", "/wap/data/ipad/stock/list/1/1.json"},
                                                                       {"stockList", rows}}));
}

std::string themeText() {
  fnd::Value data = fnd::Value::array();
  const char* notes[] = {"公司固态电解质中试线已投产，样品通过多家车企验证。",
                         "负极材料龙头，硅碳负极产能扩张，受益于高能量密度电池放量。",
                         "锂资源储备丰富，布局半固态电池，与头部整车厂签订长期供货协议，订单能见度高。"};
  int i = 0;
  for (const auto* s : shares(3)) data.append(fnd::Value::dictionary({{"sname", s->name}, {"scode", s->code}, {"summary", notes[i++]}}));
  return *JSONFormatFunc::stringFromjsonObject(fnd::Value::array({fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"title", "固态电池"},
                                          {"Summary",
                                           "多家车企宣布固态电池装车时间表，产业链上游材料与设备订单明显增长，板块资金持续流入。"},
                                          {"star", "4"}})},
       {"data", data}})}));
}

class GalleryForecastPage : public YRKYQYLViewController {
 protected:
  void fetchDocument(const std::string&, std::function<void(YRKNewsDocument::Result)> done) override {
    done(YRKNewsDocument::parse(forecastText()));
  }
};

class GalleryThemePage : public YRKYDZTDetailViewController {
 public:
  using YRKYDZTDetailViewController::YRKYDZTDetailViewController;

 protected:
  void fetchDocument(const std::string&, std::function<void(YRKNewsDocument::Result)> done) override {
    done(YRKNewsDocument::parse(themeText()));
  }
};

TEST(ForecastGalleryData, StocksCameFromTheExchange) { EXPECT_EQ(shares(14).size(), 14u); }

ui::ViewControllerPtr forecastPage() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryForecastPage>());
}

ui::ViewControllerPtr themePage() {
  auto page = CMViewController::create<GalleryThemePage>("http://127.0.0.1/wap/data/ydzt/1.json", "相关主题：新能源车");
  page->setNewsServer("http://127.0.0.1");
  return std::make_shared<ui::NavigationController>(page);
}

QUILLON_GALLERY_PAGE(ForecastPages, ProfitForecast, forecastPage);
QUILLON_GALLERY_PAGE(ForecastPages, ThemeDetail, themePage);

}  // namespace ForecastPagesGallery_test_detail
}  // namespace yrk
