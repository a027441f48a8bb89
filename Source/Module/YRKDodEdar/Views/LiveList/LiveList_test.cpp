// The live grid: its geometry as a table, the two cells over records with and without their
// keys, the category header's red-envelope area, and their gallery pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CMLiveCell.h"
#include "CMLiveHeaderCell.h"
#include "CMTovraGridLayout.h"
#include "Foundation/Json.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "AdvertisementView.h"
#include "YRKSegmentControl.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveList_test {

using fnd::Value;

// Both widths passed to prepareLayout are the same here, so the item is exactly e wide. For 375
// points e is 172.5, giving 172.5 + 32 = 204.5 in the square style and 97.03125 * 1.25 =
// 121.2890625 in the rect style.
TEST(CMTovraGridLayout, Geometry) {
  struct Case {
    double width;
    bool rect;
    gfx::Size item;
  } cases[] = {
      {320, false, {145, 177}},
      {320, true, {145, 101.953125}},
      {375, false, {172.5, 204.5}},
      {375, true, {172.5, 121.2890625}},
  };
  for (const auto& c : cases) {
    CMTovraGridLayout layout;
    // Set explicitly so that the case does not depend on the stored setting the constructor reads.
    layout.setIsRect(c.rect);
    layout.prepareLayout(c.width, c.width);
    EXPECT_EQ(layout.itemSize(), c.item) << c.width << (c.rect ? " rect" : " square");
    EXPECT_EQ(layout.isRect(), c.rect) << "a layout pass keeps the style";
    const ui::FlowLayout flow = layout.flowLayout();
    EXPECT_EQ(flow.sectionInset.left, 10);
    EXPECT_EQ(flow.sectionInset.top, 5);
    EXPECT_EQ(flow.minimumInteritemSpacing, 10);
    // Two a row, filling the row.
    ui::FlowLayout placed = flow;
    // One section of three items is the smallest that shows both directions: item 1 lands in the
    // second column and item 2 starts the second row. At 320 points in the square style these are
    // x = 10 + 145 + 10 = 165 and y = 5 + 177 + 10 = 192.
    placed.prepare({c.width, 1000}, {3});
    EXPECT_EQ(placed.frameForItemAtIndexPath(ui::IndexPath(0, 1)).x(), 10 + c.item.width + 10);
    EXPECT_EQ(placed.frameForItemAtIndexPath(ui::IndexPath(0, 2)).y(), 5 + c.item.height + 10);
  }
}

Value record(const char* json) { return fnd::json::parse(json); }

// Each row gives one record and what both cells must show for it. The envelope has a column per
// cell because a status hides it in the square cell but not in the rect one.
TEST(LiveCells, BadgesFollowTheRecord) {
  struct Case {
    const char* what;
    const char* record;
    bool redEnvelope;  // square cell
    const char* money;
    bool status;
    bool dot;
    const char* tag1;
    const char* tag2;
    bool rectRedEnvelope;
  } cases[] = {
      {"money 0", R"({"RoomId":"1","MoneyUnit":0})", false, "", false, true, "", "", false},
      {"money 1", R"({"RoomId":"1","MoneyUnit":1})", true, "1币/人", false, true, "", "", true},
      {"status hides the envelope and the dot", R"({"RoomId":"1","MoneyUnit":3,"TagStatusTxt":"回放"})", false, "3币/人",
       true, false, "", "", true},
      {"second tag only", R"({"RoomId":"1","TagTxt":["","新人"]})", false, "", false, true, "", " 新人 ", false},
      {"two tags", R"({"RoomId":"1","TagTxt":["热门","新人","多余"]})", false, "", false, true, " 热门 ", " 新人 ", false},
      {"missing keys", R"({"RoomId":"1"})", false, "", false, true, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A reused cell: it showed a full room before.
    auto square = std::make_shared<CMLiveCell>(gfx::Rect{0, 0, 145, 177});
    // This record turns on the envelope, both tags, the status and the title, so anything the
    // second call fails to reset shows up as a mismatch below.
    square->setLiveData(record(R"({"RoomId":"9","MoneyUnit":5,"TagTxt":["a","b"],"TagStatusTxt":"x","RoomTopic":"t"})"));
    square->setLiveData(record(c.record));
    EXPECT_EQ(!square->rpWrap()->isHidden(), c.redEnvelope);
    if (c.redEnvelope) { EXPECT_EQ(square->rpLabel()->text(), c.money); }
    EXPECT_EQ(!square->labelState()->isHidden(), c.status);
    // The selected state of the name button stands for the missing dot, so the expectation is
    // inverted.
    EXPECT_EQ(!square->liveNameBtn()->isSelected(), c.dot);
    // A hidden label reads as empty text here, so one string per tag covers both visibility and
    // wording. The square cell pads its tag texts with a space on each side, which the expected
    // strings include.
    EXPECT_EQ(square->labelTag()->isHidden() ? "" : square->labelTag()->text(), c.tag1);
    EXPECT_EQ(square->labelTag2()->isHidden() ? "" : square->labelTag2()->text(), c.tag2);
    // No record in the table has a topic, so the "t" of the first record must be gone.
    EXPECT_EQ(square->liveTitle()->text(), "");

    auto rect = std::make_shared<CMLiveRectCell>(gfx::Rect{0, 0, 145, 102});
    rect->setLiveData(record(c.record));
    EXPECT_EQ(!rect->rpWrap()->isHidden(), c.rectRedEnvelope);
    EXPECT_EQ(!rect->labelSt()->isHidden(), c.status);
    // Checked for every row, also while the badge is hidden: its right edge stays at 145 - 5 =
    // 140.
    EXPECT_EQ(rect->rpWrap()->frame().maxX(), 145 - 5) << "at the right edge";
  }
  // The rect cell's second tag sits after the (hidden) first one.
  auto rect = std::make_shared<CMLiveRectCell>(gfx::Rect{0, 0, 145, 102});
  // An empty first text hides the first tag but leaves its frame in place, and the second tag is
  // positioned from that frame. Unlike in the square cell, the text carries no padding spaces.
  rect->setLiveData(record(R"({"RoomId":"1","TagTxt":["","新人"]})"));
  EXPECT_TRUE(rect->labelTp()->isHidden());
  EXPECT_EQ(rect->labelTp2()->text(), "新人");
  EXPECT_EQ(rect->labelTp2()->frame().x(), rect->labelTp()->frame().maxX() + 2);
  // A record that is no dictionary changes nothing in the square cell.
  auto square = std::make_shared<CMLiveCell>(gfx::Rect{0, 0, 145, 177});
  square->setLiveData(record(R"({"RoomTopic":"留下","MoneyUnit":2})"));
  // Text and an empty dictionary are the two ways to be no record; after both, the title and the
  // envelope of the earlier room must still be there.
  square->setLiveData(Value("x"));
  square->setLiveData(Value::dictionary());
  EXPECT_EQ(square->liveTitle()->text(), "留下");
  EXPECT_FALSE(square->rpWrap()->isHidden());
}

// One header goes through all three configurations, so the later steps also prove that the
// red-envelope area closes again after it was open.
TEST(CMLiveHeaderCell, RedEnvelopeAreaAndSegments) {
  auto entries = [](int n) {
    Value list = Value::array();
    for (int i = 0; i < n; ++i) list.append(Value::dictionary({{"sName", "分类" + std::to_string(i)}, {"type", 1}}));
    return list;
  };
  auto header = std::make_shared<CMLiveHeaderCell>(gfx::Rect{0, 0, 375, CMLiveHeaderCell::kHeight});
  // Seven entries exceed the visible limit: all seven must become segments while the limit itself
  // stays 5.
  header->refreshView(entries(7), Value::dictionary({{"type", 5}, {"sName", "红包"}}));
  EXPECT_FALSE(header->hbwrap()->isHidden());
  EXPECT_EQ(header->cSegLeading(), 60);
  EXPECT_EQ(header->segWrap()->frame().x(), 60);
  EXPECT_EQ(header->seg()->segments().size(), 7u);
  EXPECT_EQ(header->seg()->maxVisibleCount(), 5);
  // A null value stands for a configuration without a red envelope, and the bar must move back
  // from 60 to 0.
  header->refreshView(entries(3), Value());
  EXPECT_TRUE(header->hbwrap()->isHidden());
  EXPECT_EQ(header->segWrap()->frame().x(), 0);
  header->refreshView(entries(3), Value::dictionary());
  EXPECT_TRUE(header->hbwrap()->isHidden()) << "an empty entry is none";
}

TEST(YRKLiveBannerView, WithoutAnAdvertTheDefaultPictureShows) {
  auto banner = std::make_shared<YRKLiveBannerView>(gfx::Rect{0, 0, 320, 90});
  banner->layoutIfNeeded();
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_TRUE(banner->adView());
  EXPECT_TRUE(banner->adView()->isHidden());
  // The default picture's blue, not the advert view's white.
  const gfx::Image image = ui::renderToImage(*banner, 1);
  // The pixel lies near the top left corner, where opaque white would mean that the advert view
  // covers the picture.
  EXPECT_NE(image.pixelARGB(2, 2), 0xffffffffu);
}

// --- Gallery

Value galleryRoom(int i) {
  // The index must stay within 0 to 3, the length of both tables. The rooms differ on purpose: 0
  // has one tag, 1 an envelope of 2 coins, 2 both tags and 3 a status.
  const char* names[] = {"财经老李", "K线阿杰", "价值小王", "量化老周"};
  const char* topics[] = {"午后盘面：券商能否接力", "短线情绪与量能复盘", "银行股的分红逻辑", "指数期权的波动率"};
  Value tags = Value::array();
  if (i % 2 == 0) tags.append("热门");
  if (i == 2) tags.append("新人");
  return Value::dictionary({{"RoomId", std::to_string(100 + i)},
                            {"OwnerName", names[i]},
                            {"RoomTopic", topics[i]},
                            {"PV", int64_t(1200 + 311 * i)},
                            {"MoneyUnit", int64_t(i == 1 ? 2 : 0)},
                            {"TagTxt", tags},
                            {"TagStatusTxt", i == 3 ? "回放" : ""}});
}

ui::ViewPtr cells(const gfx::Rect& bounds) {
  auto view = std::make_shared<ui::View>(bounds);
  auto header = std::make_shared<CMLiveHeaderCell>(gfx::Rect{0, 0, bounds.width(), CMLiveHeaderCell::kHeight});
  Value segments = Value::array();
  for (const char* name : {"热门", "新秀", "才艺", "话题", "夜场"}) segments.append(Value::dictionary({{"sName", name}}));
  header->refreshView(segments, Value::dictionary({{"type", 5}, {"sName", "红包"}}));
  header->seg()->setSelectedSegmentIndex(0, false, false);
  view->addSubview(header);
  // The cells are placed by hand with the layout's sizes, without a collection view. They start at
  // 45, the header's 40 plus the section's top inset of 5; at 375 points the second column is at x
  // = 192.5 and the second row at y = 259.5.
  CMTovraGridLayout layout;
  layout.prepareLayout(bounds.width(), bounds.width());
  const gfx::Size item = layout.itemSize();
  for (int i = 0; i < 4; ++i) {
    auto cell = std::make_shared<CMLiveCell>(
        gfx::Rect{10 + (item.width + 10) * (i % 2), 45 + (item.height + 10) * (i / 2), item.width, item.height});
    cell->setLiveData(galleryRoom(i));
    view->addSubview(cell);
  }
  layout.setIsRect(true);
  // Changing the style alone leaves the item size as it was, so the layout is prepared again. The
  // square size was copied before and still positions the rect row below.
  layout.prepareLayout(bounds.width(), bounds.width());
  const gfx::Size rectItem = layout.itemSize();
  // Rooms 1 and 2 are used, so the rect row shows an envelope and a pair of tags. It starts at 45
  // + 2 * 214.5 = 474 and ends near 595, just inside the page's 600 points.
  for (int i = 0; i < 2; ++i) {
    auto cell = std::make_shared<CMLiveRectCell>(
        gfx::Rect{10 + (rectItem.width + 10) * i, 45 + 2 * (item.height + 10), rectItem.width, rectItem.height});
    cell->setLiveData(galleryRoom(i + 1));
    view->addSubview(cell);
  }
  return view;
}

QUILLON_GALLERY_PAGE_SIZED(LiveList, CellsAndCategoryHeader, 375, 600, quillon::gallery::galleryViewPage(cells));

}  // namespace LiveList_test
}  // namespace yrk
