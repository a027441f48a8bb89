// The news list cells at 375 points: the factory reusing a cell as it is and decorating a new one
// once in the theme colour; the common cell's four layouts by picture and summary with its tag,
// date text and read colours; the layout variant of small screens (summary font, title and
// summary lines, the tag's colours and its place under the title); the new-stock row's columns;
// the edit row's label width and the loading row's states.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AsyncImageView.h"
#include "CMNewsTableViewCells.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Clock.h"
#include "NSString+Util.h"
#include "NewStockData.h"
#include "NewsDataRequest.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace CMNewsTableViewCells_test {

struct Record {
  std::string id, title, summary, imgurl, resType, source, otime;
};

fnd::Value newsItem(const Record& r) {
  auto item = std::make_shared<DetailNewsDataItem>();
  item->setId(fnd::Value(r.id));
  item->setTitle(fnd::Value(r.title));
  item->setSummary(fnd::Value(r.summary));
  item->setImgurl(fnd::Value(r.imgurl));
  item->setResType(fnd::Value(r.resType));
  item->setSource(fnd::Value(r.source));
  item->setOtime(fnd::Value(r.otime));
  return fnd::Value(std::static_pointer_cast<fnd::Object>(item));
}

double summaryFontSize(const ui::Label& label) {
  const auto text = label.attributedText();
  if (!text || text->runs().empty() || !text->runs().front().second.font) return 0;
  return text->runs().front().second.font->pointSize();
}

class NewsCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
    ASSERT_FALSE(NewsCellMetrics::isLargeScreen());
  }
  void TearDown() override {
    driver.runUntilIdle();
    ui::Screen::setMetrics(saved, 1);
  }
  gfx::Size saved;
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
};

// Nothing listens on port 1 of the loopback address: the picture stays the default one.
constexpr char kPicture[] = "http://127.0.0.1:1/news/pic/a.png";

TEST_F(NewsCellsTest, TheFactoryReusesACellAsItIsAndDecoratesANewOneOnceInTheThemeColour) {
  struct Rows : ui::TableViewDataSource {
    int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 30; }
    ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override {
      auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCommonTableViewCell>(
          "common", table, ui::TableViewCellStyle::Default, [this](ui::TableViewCell&) { ++made; });
      cell->renderCellWithData(newsItem({"n-" + std::to_string(indexPath.row), "标题", "", "", "", "", ""}));
      return cell;
    }
    int made = 0;
  };
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto rows = std::make_shared<Rows>();
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 375, 300});
  table->setRowHeight(CMNewsCommonTableViewCell::kRowHeight);
  table->setDataSource(rows);
  table->reloadData();
  table->layoutIfNeeded();
  const int first = rows->made;
  ASSERT_GT(first, 0);
  for (double y = 0; y <= 20 * CMNewsCommonTableViewCell::kRowHeight; y += 50) {
    table->setContentOffset({0, y});
    table->layoutIfNeeded();
  }
  // Twenty rows went by on the cells of a screen and a row or two more.
  EXPECT_LE(rows->made, first + 2);
  for (uint64_t theme : {uint64_t{0}, uint64_t{1}}) {
    themes.changeThemeWithIndex(theme);
    const auto colour = YRKProjectContext::sharedInstance().currentTheme()->colorWithID(354);
    ASSERT_TRUE(colour);
    for (const auto& cell : table->visibleCells()) EXPECT_EQ(cell->backgroundColor(), *colour) << theme;
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(NewsCellsTest, TheCommonCellLaysOutByPictureAndSummary) {
  struct Case {
    bool image, summary;
    gfx::Rect picture, title, date, summaryFrame;
    int64_t titleLines;
  };
  const Case cases[] = {
      {true, true, {10, 20, 70, 53}, {90, 8, 265, 20}, {235, 75, 130, 15}, {90, 32, 265, 45}, 1},
      {true, false, {10, 20, 70, 53}, {90, 20, 265, 50}, {235, 73, 130, 15}, {}, 2},
      {false, true, {}, {10, 8, 355, 20}, {235, 75, 130, 15}, {10, 32, 355, 45}, 1},
      {false, false, {}, {10, 20, 355, 20}, {235, 73, 130, 15}, {}, 1},
  };
  for (const Case& c : cases) {
    CMNewsCommonTableViewCell cell;
    cell.renderCellWithData(newsItem({"n-layout", "标题", c.summary ? " \t摘要 " : "", c.image ? kPicture : "", "", "", ""}));
    const std::string what = std::string(c.image ? "picture" : "no picture") + (c.summary ? ", summary" : "");
    EXPECT_EQ(cell.newsImageView()->frame(), c.picture) << what;
    EXPECT_EQ(cell.titleLabel()->frame(), c.title) << what;
    EXPECT_EQ(cell.titleLabel()->numberOfLines(), c.titleLines) << what;
    EXPECT_EQ(cell.dateLabel()->frame(), c.date) << what;
    EXPECT_EQ(cell.summaryLabel()->frame(), c.summaryFrame) << what;
    if (c.summary) {
      EXPECT_EQ(cell.summaryLabel()->text(), "摘要") << what;
    }
    EXPECT_EQ(cell.resTypeLabel()->frame(), gfx::Rect{}) << what;
  }
}

TEST_F(NewsCellsTest, TheCommonCellJoinsSourceAndTimeAndGreysOnlyReadItems) {
  CMNewsCommonTableViewCell cell;
  const std::string readId = "CMNewsTableViewCells_test-read";
  NewsDataRequest::sharedInstance().markRead(readId);
  cell.renderCellWithData(newsItem({readId, "标题", "摘要", kPicture, "独家", "新华社", "10:30"}));
  EXPECT_EQ(cell.dateLabel()->text(), "新华社10:30");
  EXPECT_EQ(cell.titleLabel()->textColor(), CMNewsCommonTableViewCell::kReadColor);
  EXPECT_EQ(cell.summaryLabel()->textColor(), CMNewsCommonTableViewCell::kReadColor);
  // The tag sits on the date row after the picture, in red.
  EXPECT_EQ(cell.resTypeLabel()->frame().x(), 90);
  EXPECT_EQ(cell.resTypeLabel()->frame().y(), 75);
  EXPECT_EQ(cell.resTypeLabel()->textColor(), gfx::Color::fromRGB(223, 48, 49));
  EXPECT_EQ(cell.imageLoads(), 1u);

  // The next record in the same cell: its own colours, no date without a time, the same
  // picture not loaded again.
  cell.renderCellWithData(newsItem({"CMNewsTableViewCells_test-unread", "标题", "摘要", kPicture, "", "新华社", ""}));
  EXPECT_EQ(cell.dateLabel()->text(), "");
  EXPECT_NE(cell.titleLabel()->textColor(), CMNewsCommonTableViewCell::kReadColor);
  EXPECT_EQ(cell.summaryLabel()->textColor(), gfx::Color::fromRGB(121, 121, 121));
  EXPECT_EQ(cell.resTypeLabel()->frame(), gfx::Rect{});
  EXPECT_EQ(cell.imageLoads(), 1u);

  // Any date colour but the read grey draws a bordered, centred date.
  cell.setDateTextColor(gfx::Color::fromRGB(223, 48, 49));
  EXPECT_EQ(cell.dateLabel()->layer()->borderWidth(), 0.5);
  EXPECT_EQ(cell.dateLabel()->textAlignment(), gfx::TextAlignment::Center);
  cell.setDateTextColor(CMNewsCommonTableViewCell::kReadColor);
  EXPECT_EQ(cell.dateLabel()->layer()->borderWidth(), 0);
  EXPECT_EQ(cell.dateLabel()->textAlignment(), gfx::TextAlignment::Right);
}

TEST_F(NewsCellsTest, TheVariantOnASmallScreenPutsTheTagUnderTheTitleInItsColour) {
  struct Case {
    const char* tag;
    gfx::Color colour;
  };
  const Case cases[] = {
      {"置顶", gfx::Color::fromRGB(63, 131, 207)},
      {"专题", gfx::Color::fromRGB(235, 26, 40)},
      {"独家", gfx::Color::fromRGB(140, 140, 140)},
  };
  for (const Case& c : cases) {
    // A cell made for this record: its first summary is already in the smaller font.
    CMNewsCommonTableViewCellEx cell;
    cell.renderCellWithData(newsItem({"n-ex", "标题", "摘要", "", c.tag, "新华社", "10:30"}));
    EXPECT_EQ(summaryFontSize(*cell.summaryLabel()), 13) << c.tag;
    // Summary without picture: one-line title moved up, one-line summary under it.
    EXPECT_EQ(cell.titleLabel()->frame(), (gfx::Rect{10, -8, 355, 50})) << c.tag;
    EXPECT_EQ(cell.titleLabel()->numberOfLines(), 1) << c.tag;
    EXPECT_EQ(cell.summaryLabel()->frame(), (gfx::Rect{10, 30, 355, 20})) << c.tag;
    EXPECT_EQ(cell.resTypeLabel()->textColor(), c.colour) << c.tag;
    const double tagWidth = NSString_Adaptor::adaptorSizeWithFont(c.tag, gfx::Font::systemFont(13)).width + 8;
    EXPECT_EQ(cell.resTypeLabel()->frame(), (gfx::Rect{10, 50, tagWidth, 17})) << c.tag;
    EXPECT_EQ(cell.resTypeLabel()->layer()->cornerRadius(), 8.5) << c.tag;
    const double dateWidth = NSString_Adaptor::adaptorSizeWithFont("新华社10:30", cell.dateLabel()->font()).width;
    EXPECT_EQ(cell.dateLabel()->frame(), (gfx::Rect{375 - 10 - dateWidth, 50, dateWidth, 15})) << c.tag;
    EXPECT_EQ(cell.dateLabel()->textAlignment(), gfx::TextAlignment::Left) << c.tag;
  }
  // With a picture: the picture and a two-line title beside it, no summary.
  CMNewsCommonTableViewCellEx cell;
  cell.renderCellWithData(newsItem({"n-ex", "标题", "摘要", kPicture, "", "", ""}));
  EXPECT_EQ(cell.newsImageView()->frame(), (gfx::Rect{10, 10, 75, 55}));
  EXPECT_EQ(cell.titleLabel()->frame(), (gfx::Rect{95, 3, 270, 50}));
  EXPECT_EQ(cell.titleLabel()->numberOfLines(), 2);
  EXPECT_EQ(cell.summaryLabel()->frame(), gfx::Rect{});
}

TEST_F(NewsCellsTest, TheSimpleRows) {
  // The new-stock row divides the cell as wide as it is made into three columns.
  CMNewsNewStockTableViewCell stock;
  const double w = stock.bounds().width();
  auto record = std::make_shared<NewStockData>();
  record->setGpmc(fnd::Value("新股甲"));
  record->setOipsdate(fnd::Value("01-05"));
  record->setLdate(fnd::Value("01-15"));
  stock.renderCellWithData(fnd::Value(std::static_pointer_cast<fnd::Object>(record)));
  const gfx::Rect frames[] = {{15, 0, w / 3 - 10, 44}, {w / 3, 0, w / 3 - 10, 44}, {2 * w / 3, 0, w / 3 - 10, 44}};
  const char* texts[] = {"新股甲", "01-05", "01-15"};
  for (size_t i = 0; i < 3; ++i) {
    std::shared_ptr<ui::Label> shown;
    for (const auto& view : stock.contentView()->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(view); l && l->text() == texts[i]) shown = l;
    ASSERT_TRUE(shown) << texts[i];
    const gfx::Rect f = shown->frame();
    EXPECT_NEAR(f.x(), frames[i].x(), 1e-9) << texts[i];
    EXPECT_NEAR(f.width(), frames[i].width(), 1e-9) << texts[i];
    EXPECT_EQ(f.y(), 0) << texts[i];
    EXPECT_EQ(f.height(), 44) << texts[i];
  }

  CMNewsEditTableViewCell edit;
  edit.renderCellWithData(fnd::Value("财经要闻"));
  EXPECT_EQ(edit.nameLabel()->frame(), (gfx::Rect{17, 17, 88, 16}));

  CMLoadingMoreTableViewCell loading;
  EXPECT_EQ(loading.moreDataLabel()->text(), CMLoadingMoreTableViewCell::kMoreText);
  EXPECT_EQ(loading.activityView()->center(), (gfx::Point{280, 20}));
  loading.beginLoading();
  EXPECT_TRUE(loading.isLoading());
  EXPECT_TRUE(loading.activityView()->isAnimating());
  EXPECT_EQ(loading.moreDataLabel()->text(), "正在加载");
  loading.endLoading();
  EXPECT_FALSE(loading.isLoading());
  EXPECT_FALSE(loading.activityView()->isAnimating());
  EXPECT_TRUE(loading.activityView()->isHidden());
  EXPECT_EQ(loading.moreDataLabel()->text(), "全部加载完了!");
}

}  // namespace CMNewsTableViewCells_test
}  // namespace yrk
