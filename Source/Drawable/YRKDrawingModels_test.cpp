// The chart item's raw and ex-rights getters, its per-cycle averages with the no-value mark,
// equality by date, owned point buffers, the block allocation, and the Level-2 queue records.
#include <gtest/gtest.h>

#include <memory>

#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"
#include "YRKLevel2Queue.h"

namespace yrk {
namespace YRKDrawingModels_test {

// The adjusted prices are stored while the flag is still off, so the setEx calls don't depend on
// it; the flag only chooses which set the plain getters answer. The chosen fractions, 5.5 and 4.5,
// are exact in a float, so plain equality is enough.
TEST(YRKDrawingItemModel, ExRightsGettersSwitchWhileSettersAlwaysWriteTheRawPrices) {
  YRKDrawingItemModel item;
  item.setOpen(10);
  item.setClose(11);
  item.setHigh(12);
  item.setLow(9);
  item.setVolume(1000);
  item.setExOpen(5);
  item.setExClose(5.5f);
  item.setExHigh(6);
  item.setExLow(4.5f);
  item.setExVolume(2000);
  EXPECT_EQ(item.open(), 10) << "raw until the adjustment is enabled";
  item.setEnableEXRights(true);
  EXPECT_EQ(item.open(), 5);
  EXPECT_EQ(item.close(), 5.5f);
  EXPECT_EQ(item.high(), 6);
  EXPECT_EQ(item.low(), 4.5f);
  EXPECT_EQ(item.volume(), 2000);
  // Writing while the adjustment is on must land in the raw price. That is why open() answers 20
  // and not 10 once the flag is switched off again below.
  item.setOpen(20);
  EXPECT_EQ(item.open(), 5) << "the setter changed the raw price only";
  EXPECT_EQ(item.rawOpen(), 20);
  item.setEnableEXRights(false);
  EXPECT_EQ(item.open(), 20);
  EXPECT_EQ(item.volume(), 1000);
}

// Three answers must stay apart: a stored average, the no-value mark for a cycle that was stored
// without a value yet, and 0 for a cycle that was never stored.
TEST(YRKDrawingItemModel, MovingAveragesByCycleWithNoValueAndUnknownCycles) {
  YRKDrawingItemModel item;
  item.setMA(YRKDrawingItemModel::kNoValue, 30);  // before the first full cycle
  item.setMA(10.5f, 5);
  item.setMA(11.5f, 5);  // replaces
  for (int cycle = 100; cycle < 110; ++cycle) item.setMA(float(cycle), cycle);  // more than held inline
  item.setVolumeMA(YRKDrawingItemModel::kNoVolumeValue, 20);
  // This number needs more than 32 bits and more digits than a float holds, so the equality checks
  // below fail if a volume average passes through either type.
  item.setVolumeMA(123456789012LL, 10);

  // The getters run while this table is built, before the loop compares anything. The want column
  // spells the no-value mark out as -1e9f, so changing the constant in the model breaks the "no
  // value yet" row.
  struct Case {
    float got, want;
    const char* what;
  } cases[] = {
      {item.MAWithCycle(5), 11.5f, "stored cycle"},
      {item.MAWithCycle(30), -1e9f, "no value yet"},
      {item.MAWithCycle(60), 0, "never stored"},
      {item.MAWithCycle(109), 109, "beyond the inline slots"},
      {item.MAWithCycleStr("MA5"), 11.5f, "by key"},
      {item.MAWithCycleStr("MA"), 0, "key without a cycle"},
      {item.MAWithCycleStr("MA5x"), 0, "key with trailing text"},
      {item.MAWithCycleStr("VolMA10"), 0, "another family's key"},
  };
  for (const auto& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
  EXPECT_EQ(item.volumeMAWithCycle(10), 123456789012LL);
  EXPECT_EQ(item.volumeMAWithCycle(20), YRKDrawingItemModel::kNoVolumeValue);
  EXPECT_EQ(item.volumeMAWithCycleStr("VolMA10"), 123456789012LL);
  // Cycle 5 was stored for the price average only, so the volume family must answer 0 rather than
  // 11.5.
  EXPECT_EQ(item.volumeMAWithCycle(5), 0);

  const fnd::Value data = item.extendData();
  EXPECT_EQ(data["MA5"].doubleValue(), 11.5);
  EXPECT_EQ(data["VolMA10"].intValue(), 123456789012LL);
  // Here a cycle that was never stored is an absent key, whereas MAWithCycle(60) answers 0 for it.
  EXPECT_TRUE(data["MA60"].isAbsent());
}

// Items 0 and 1 are separate objects that share a date, so equality can't rest on the pointer
// alone. A null argument answers false.
TEST(YRKDrawingItemModel, ItemsAreEqualByDate) {
  auto items = YRKDrawingItemModel::makeItems(3);
  items[0]->setDate(20240102);
  items[1]->setDate(20240102);
  items[2]->setDate(20240103);
  EXPECT_TRUE(items[0]->isEqual(items[0].get()));
  EXPECT_TRUE(items[0]->isEqual(items[1].get()));
  EXPECT_FALSE(items[0]->isEqual(items[2].get()));
  EXPECT_FALSE(items[0]->isEqual(nullptr));
}

// One item is kept after the vector is gone. Its price must still read 42, so holding a single
// item has to keep its storage alive.
TEST(YRKDrawingItemModel, BlockAllocatedItemsLiveAsLongAsAnyOfThemIsHeld) {
  std::shared_ptr<YRKDrawingItemModel> kept;
  {
    auto items = YRKDrawingItemModel::makeItems(1000);
    // The size is asserted, not just expected, because the next lines index up to 999 and would
    // run past a shorter vector.
    ASSERT_EQ(items.size(), 1000u);
    EXPECT_EQ(items[999].get() - items[0].get(), 999) << "one contiguous block";
    items[500]->setClose(42);
    kept = items[500];
  }
  EXPECT_EQ(kept->close(), 42);
  EXPECT_TRUE(YRKDrawingItemModel::makeItems(0).empty());
}

TEST(YRKDrawingItemModel, OwnedPointBuffersAreCopiedAndReplaced) {
  YRKDrawingItemModel item;
  gfx::Point pts[] = {{1, 2}, {3, 4}, {5, 6}};
  item.setLinesPoint(pts, 3);
  // The caller's array changes after the call, so the first stored point tells a copy (1, 2) from
  // a borrowed pointer (9, 9).
  pts[0] = {9, 9};
  EXPECT_EQ(item.lineCount(), 3);
  EXPECT_EQ(item.linePoints()[0], (gfx::Point{1, 2})) << "a copy, not the caller's array";
  item.setLinesPoint(pts, 1);
  EXPECT_EQ(item.lineCount(), 1);
  EXPECT_EQ(item.linePoints()[0], (gfx::Point{9, 9}));
  // A negative count acts like an empty list: the count becomes 0, not -4, and the pointer becomes
  // null, so the earlier point is not left readable.
  item.setLinesPoint(pts, -4);
  EXPECT_EQ(item.lineCount(), 0);
  EXPECT_EQ(item.linePoints(), nullptr);

  item.setPolygon(pts, 3);
  EXPECT_EQ(item.polygonCount(), 3);
  item.setPolygon(pts, 0);
  EXPECT_EQ(item.polygonCount(), 0);
  EXPECT_EQ(item.polygon(), nullptr);

  YRKDrwaingPolygonItem polygon;
  polygon.setPolygon(pts, 2);
  EXPECT_EQ(polygon.polygonCount(), 2);
  // With a null pointer the count of 5 must be ignored, otherwise a reader would walk five points
  // that don't exist.
  polygon.setPolygon(nullptr, 5);
  EXPECT_EQ(polygon.polygonCount(), 0);
}

TEST(YRKDrawingItemModel, SpeaksTheCandleBarLineAndPolygonContracts) {
  YRKDrawingItemModel item;
  YRKDrawingItem& root = item;
  // The casts matter because a base inside an object with several bases may sit at its own
  // address; each accessor must return the pointer adjusted to its contract. The drawings skip an
  // item whose accessor returns null, as asTextItem does here.
  EXPECT_EQ(root.asKLineItem(), static_cast<YRKKLineItemProtocol*>(&item));
  EXPECT_EQ(root.asBarItem(), static_cast<YRKBarItem*>(&item));
  EXPECT_EQ(root.asLinesItem(), static_cast<YRKLinesItem*>(&item));
  EXPECT_EQ(root.asPolygonItem(), static_cast<YRKPolygonItem*>(&item));
  EXPECT_EQ(root.asTextItem(), nullptr);
  item.setIsFill(true);
  EXPECT_TRUE(root.asBarItem()->isFill()) << "one fill flag for candle and bar";
  // Colours are kept compactly: a theme colour (8-bit channels) comes back exactly, none stays none.
  const gfx::Color themeRed = gfx::Color::fromRGB(230, 46, 46);
  item.setStickColor(themeRed);
  item.setBarFillColor(themeRed.withAlpha(0));
  EXPECT_EQ(item.stickColor(), themeRed);
  // An empty optional never equals a colour, so this passes only if the transparent colour was
  // stored as present, distinct from lineColor, which was never set.
  EXPECT_EQ(item.barFillColor(), themeRed.withAlpha(0)) << "a clear colour is a colour";
  EXPECT_FALSE(item.lineColor().has_value());
  item.setStickColor(std::nullopt);
  EXPECT_FALSE(item.stickColor().has_value());
}

TEST(YRKDrawingModels, ListsNameTheirStudyAndQueuesMayLackASide) {
  // The list is held through its base pointer, so the name must come from the object's real type,
  // and the cast below shows that the Level-2 model lies between the two.
  std::shared_ptr<YRKDrawingComplexModel> list = std::make_shared<YRKDrawingLevel2KLineDDZModel>();
  EXPECT_EQ(list->className(), "YRKDrawingLevel2KLineDDZModel");
  EXPECT_NE(std::dynamic_pointer_cast<YRKDrawingLevel2Model>(list), nullptr);
  list->mutableItems() = YRKDrawingItemModel::makeItems(2);
  EXPECT_EQ(list->items().size(), 2u);

  YRKLevel2Queue queue;
  auto ask = std::make_shared<YRKLevel2QueueItem>();
  ask->setPrice(10.01f);
  ask->setItemCount(3);
  queue.setSellModel(ask);
  queue.setSells({100, 200, 300});
  EXPECT_EQ(queue.sellModel()->itemCount(), 3);
  // Only the sell side was filled. The missing side reads as a null model and an empty list, so
  // callers must test buyModel() before using it.
  EXPECT_EQ(queue.buyModel(), nullptr);
  EXPECT_TRUE(queue.buys().empty());
}

}  // namespace YRKDrawingModels_test
}  // namespace yrk
