// The personalised news cells on a 375-point phone: the summary's font in the news home's cell,
// the full cell's read look over its coloured title, and the roads out of the corner tag and the
// related stocks as a reader taps them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMNewsIndividuationCells.h"
#include "Foundation/Clock.h"
#include "IndividuationDetailNews.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "ThemeAddition.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace CMNewsIndividuationCells_test {

class IndividuationCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    NewsDataRequest::setShared(NewsDataRequest::create({}));
    NewsViewServices services;
    auto out = lines;
    services.openUrl = [out](const std::string& url) { out->push_back("url " + url); };
    services.openArticle = [out](const std::string& id, const std::string& summary, const std::string& url,
                                 const std::string& name, const std::string&) {
      out->push_back("article " + id + " " + summary + " " + url + " " + name);
    };
    services.openStock = [out](const std::string& name, const std::string& code, int32_t type) {
      out->push_back("stock " + name + " " + code + " " + std::to_string(type));
    };
    NewsViewServices::setShared(std::move(services));
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
    NewsViewServices::setShared({});
    NewsDataRequest::setShared(nullptr);
  }

  static std::shared_ptr<IndividuationDetailNews> record(const std::string& id) {
    auto item = std::make_shared<IndividuationDetailNews>();
    item->setId(fnd::Value(id));
    item->setTitle(fnd::Value("央行开展逆回购操作"));
    item->setSummary(fnd::Value("市场人士认为,短期资金面与政策面共振"));
    item->setOtime(fnd::Value("15:20"));
    return item;
  }
  // Shows a cell in the window at the top, as its table row would.
  template <class Cell>
  std::shared_ptr<Cell> shown(const std::shared_ptr<IndividuationDetailNews>& item) {
    auto cell = std::make_shared<Cell>(ui::TableViewCellStyle::Default, "cell");
    cell->setFrame({0, 0, 375, Cell::getFitHeight(item)});
    cell->renderCellWithData(fnd::Value(item));
    window->addSubview(cell);
    driver.runUntilIdle();
    return cell;
  }
  // The colours the label draws its text in.
  static std::vector<gfx::Color> inks(const ui::Label& label) {
    std::vector<gfx::Color> out;
    const auto text = label.attributedText();
    if (!text) return {label.textColor()};
    for (const auto& [range, attributes] : text->runs())
      out.push_back(attributes.foregroundColor.value_or(label.textColor()));
    return out;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

// On a small screen the summary under the title is written in the system font of 13, from the
// first record a new cell shows (as from every later one).
TEST_F(IndividuationCellsTest, TheSummaryUnderTheTitleIsInThirteenPointsFromTheFirstRender) {
  auto cell = shown<CMNewsCommonTableViewCellIndividuation>(record("ind-font-1"));
  const auto text = cell->summaryLabel()->attributedText();
  ASSERT_TRUE(text);
  for (const auto& [range, attributes] : text->runs()) {
    ASSERT_TRUE(attributes.font);
    EXPECT_EQ(attributes.font->pointSize(), 13);
  }
  EXPECT_EQ(cell->summaryLabel()->frame(), (gfx::Rect{10, 30, 355, 20}));
}

// A read record is drawn in the read grey even when its title carries its own colour.
TEST_F(IndividuationCellsTest, AReadRecordIsGreyOverItsOwnTitleColour) {
  const gfx::Color grey = gfx::Color::fromRGB(157, 157, 157), red = gfx::Color::fromRGB(255, 0, 0);
  auto item = record("ind-read-1");
  item->setFColor(fnd::Value("FF0000"));
  auto cell = shown<CMNewsIndividuationTableViewCell>(item);
  EXPECT_EQ(inks(*cell->titleLabel()), std::vector<gfx::Color>{red}) << "unread: the record's own title colour";

  NewsDataRequest::sharedInstance().markRead("ind-read-1");
  cell->renderCellWithData(fnd::Value(item));
  EXPECT_EQ(inks(*cell->titleLabel()), std::vector<gfx::Color>{grey});
  EXPECT_EQ(inks(*cell->summaryLabel()), std::vector<gfx::Color>{grey});

  // Without a title the summary takes its place and its colour, and turns grey the same way.
  auto untitled = record("ind-read-2");
  untitled->setTitle(fnd::Value(""));
  untitled->setFColor(fnd::Value("FF0000"));
  NewsDataRequest::sharedInstance().markRead("ind-read-2");
  cell->renderCellWithData(fnd::Value(untitled));
  EXPECT_EQ(inks(*cell->summaryLabel()), std::vector<gfx::Color>{grey});
}

// The full cell's title takes the colour of the first six hex digits of `fColor`; a text too
// short for them gives black, one that is no colour leaves the lists' ink.
TEST_F(IndividuationCellsTest, TheTitleColourIsReadFromTheFirstSixHexDigits) {
  struct Case {
    std::string fColor;
    gfx::Color ink;
  };
  const Case cases[] = {
      {"FF0000", gfx::Color::fromRGB(255, 0, 0)},       {"0000FF88", gfx::Color::fromRGB(0, 0, 255)},
      {"12", gfx::Color::black()},                        {"ZZZZZZ", NewsCellMetrics::textColor()},
      {"", NewsCellMetrics::textColor()},
  };
  auto cell = shown<CMNewsIndividuationTableViewCell>(record("ind-colour"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fColor);
    auto item = record("ind-colour");
    item->setFColor(fnd::Value(c.fColor));
    cell->renderCellWithData(fnd::Value(item));
    EXPECT_EQ(inks(*cell->titleLabel()), std::vector<gfx::Color>{c.ink});
  }
}

// The corner tag opens what its type names; the related stocks open their stock page.
TEST_F(IndividuationCellsTest, TheTagAndTheStockButtonsOpenTheirPagesWhenTapped) {
  struct Case {
    int32_t topType;
    std::string url;
    std::vector<std::string> opened;
    bool read;
  };
  const std::string json = "http://127.0.0.1/wap/data/news/1.json";
  const Case cases[] = {
      {0, json, {"article ind-tag-0 市场人士认为,短期资金面与政策面共振 " + json + " 热点"}, true},
      {0, "http://127.0.0.1/page.html", {}, false},
      {1, "http://127.0.0.1/page.html", {"url http://127.0.0.1/page.html"}, false},
      {2, "", {}, false},
      {3, json, {}, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topType);
    lines->clear();
    const std::string id = n == 0 ? "ind-tag-0" : "ind-tag-" + std::to_string(n);
    ++n;
    auto item = record(id);
    item->setTopName(fnd::Value("热点"));
    item->setTopType(c.topType);
    item->setTopUrl(fnd::Value(c.url));
    auto cell = shown<CMNewsCommonTableViewCellIndividuation>(item);
    ASSERT_FALSE(cell->rightTop()->isHidden());
    ASSERT_TRUE(driver.tap(*cell->rightTop()->textL()));
    EXPECT_EQ(*lines, c.opened);
    EXPECT_EQ(NewsDataRequest::sharedInstance().isRead(id), c.read);
    cell->removeFromSuperview();
  }

  lines->clear();
  auto item = record("ind-stocks");
  item->setStockName(fnd::Value::array({fnd::Value::dictionary({{"stockname", "浦发银行"}, {"stockcode", "SH600000"}}),
                                        fnd::Value::dictionary({{"stockname", "无代码"}})}));
  auto cell = shown<CMNewsIndividuationTableViewCell>(item);
  const auto& buttons = cell->relateStockView()->stockViews();
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_FALSE(buttons[0]->isHidden());
  EXPECT_FALSE(buttons[1]->isHidden());
  EXPECT_TRUE(buttons[2]->isHidden() && buttons[3]->isHidden());
  ASSERT_TRUE(driver.tap(*buttons[0]));
  ASSERT_TRUE(driver.tap(*buttons[1]));
  EXPECT_EQ(*lines, std::vector<std::string>{"stock 浦发银行 SH600000 1"}) << "an entry without a code opens nothing";
}

// Goldens of the full cell in both themes: pinned with a tag, related stocks and the bottom row;
// without a title (the summary in its place, the comment count at the right margin); read.
TEST_F(IndividuationCellsTest, GalleryFullCells) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  NewsDataRequest::sharedInstance().markRead("ind-gallery-3");
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    window->setBackgroundColor(quillon::gallery::themeColor(354));
    auto first = record("ind-gallery-1");
    first->setIsTop(true);
    first->setTopName(fnd::Value("热点"));
    first->setTopColor(fnd::Value("FF0000"));
    first->setSource(fnd::Value("证券时报"));
    first->setResType(fnd::Value("独家"));
    first->setEComments(3);
    first->setStockName(fnd::Value::array({fnd::Value::dictionary({{"stockname", "浦发银行"}, {"stockcode", "SH600000"}}),
                                           fnd::Value::dictionary({{"stockname", "招商银行"}, {"stockcode", "SH600036"}})}));
    auto second = record("ind-gallery-2");
    second->setTitle(fnd::Value(""));
    second->setSummary(fnd::Value("分析人士提示,需警惕短期涨幅过大后的回调风险,关注业绩确定性更高的板块与个股。"));
    second->setFColor(fnd::Value("3A8CD7"));
    second->setOtime(fnd::Value(""));
    second->setEComments(12);
    auto third = record("ind-gallery-3");
    third->setSource(fnd::Value("新华社"));
    double y = 0;
    for (const auto& item : {first, second, third}) {
      auto cell = shown<CMNewsIndividuationTableViewCell>(item);
      ThemeAddition::setThemeBackgroundColor(cell, 354);  // as the news cells' factory does
      cell->setFrame({0, y, 375, CMNewsIndividuationTableViewCell::getFitHeight(item)});
      y += cell->frame().height();
    }
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsCells", std::string("IndividuationFull_") + name);
    for (const auto& sub : window->subviews()) sub->removeFromSuperview();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace CMNewsIndividuationCells_test
}  // namespace yrk
