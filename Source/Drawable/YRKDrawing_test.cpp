// The drawing tree: frames laid out against the parent's paint rectangle, paint order, hooks,
// data pulled at paint time, the two roots in the view layer.
#include "YRKDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Graphics/Context.h"
#include "UIKit/Render.h"
#include "YRKRootContainers.h"

namespace yrk {
namespace YRKDrawing_test {

// A log of what happened, shared by the fakes of one test.
using Log = std::vector<std::string>;

// %g drops trailing zeros, so a whole-number rectangle prints as "(20 31 100 50)" and 3.5 stays
// "3.5". The expected log strings in the tests depend on this exact spacing.
std::string rectText(const gfx::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%g %g %g %g)", r.x(), r.y(), r.width(), r.height());
  return text;
}

// Carries no data: the tests look only at how many items a paint received.
class Marker final : public YRKDrawingItem {};

// A leaf that logs its paint and the number of items it pulled, and fills its rectangle red so
// that the view tests can see where it went.
class LoggingDrawing : public YRKDrawingBase {
 public:
  // The log is held by reference, so it has to outlive the drawing.
  LoggingDrawing(std::string name, Log& log, const gfx::Rect& frame) : YRKDrawingBase(frame), name_(std::move(name)), log_(log) {}
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override {
    // The data are pulled before the paint line is written, which is why a "pull" entry precedes
    // the "paint" entry in the expected logs.
    const YRKDrawingDatas datas = dataForDrawingInRect(rect);
    log_.push_back(name_ + " paint " + rectText(rect) + " items " + std::to_string(datas.size()));
    ctx.setFillColor(gfx::Color::red());
    ctx.fillRect(rect);
  }

 private:
  std::string name_;
  Log& log_;
};

class LoggingSource : public YRKDrawingDataSource {
 public:
  explicit LoggingSource(Log& log) : log_(log) {}
  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override {
    log_.push_back("pull tag " + std::to_string(drawing.drawingTag()) + " " + rectText(rect));
    // Repeats the address of one marker `count` times, so a count of 3 reads as "items 3" in the
    // paint line. The source owns that marker, so the pointers are good only while the source
    // lives.
    views_.assign(size_t(count), &marker_);
    return views_;
  }
  // Public so that a test can change it between two paints and see whether the next one pulls
  // again.
  int count = 1;

 private:
  Log& log_;
  Marker marker_;
  std::vector<YRKDrawingItem*> views_;
};

// Answers only the completion hook.
class CompleteOnlyDelegate : public YRKDrawingDelegate {
 public:
  explicit CompleteOnlyDelegate(Log& log) : log_(log) {}
  void completeDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override {
    log_.push_back("complete " + rectText(rect));
  }

 private:
  Log& log_;
};

// Inherits the completion entry and adds the preparation one, so both hooks write to the same log.
class BothHooksDelegate : public CompleteOnlyDelegate {
 public:
  explicit BothHooksDelegate(Log& log) : CompleteOnlyDelegate(log), log_(log) {}
  void prepareDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override {
    log_.push_back("prepare " + rectText(rect));
  }

 private:
  Log& log_;
};

// The log is declared before the source, which keeps a reference to it; members are destroyed in
// reverse order, so the log goes last.
struct DrawingTreeTest : ::testing::Test {
  Log log;
  gfx::Context ctx{gfx::Size{400, 300}};
  std::shared_ptr<LoggingSource> source = std::make_shared<LoggingSource>(log);

  // Each leaf starts with the fixture's shared source and no delegate. A test that wants hooks or
  // fixed data sets them on the returned drawing.
  std::shared_ptr<LoggingDrawing> leaf(const std::string& name, const gfx::Rect& frame, int tag = 0) {
    auto d = std::make_shared<LoggingDrawing>(name, log, frame);
    d->setDrawingTag(tag);
    d->setDrawingDataSource(source);
    return d;
  }
};

// The parent's origin is added to the frame and the size is kept: x 20 + 0 = 20, y 30 + 1 = 31,
// still 100 by 50. Hooks, pull and paint must all report that moved rectangle.
TEST_F(DrawingTreeTest, FramesAreMovedByTheParentRectangleAndHooksSeeTheRealRectangle) {
  YRKContainer container;
  auto drawing = leaf("a", {0, 1, 100, 50}, 2);
  auto delegate = std::make_shared<BothHooksDelegate>(log);
  drawing->setDrawingDelegate(delegate);
  container.addDrawing(drawing);
  EXPECT_EQ(drawing->container(), &container);

  container.drawRectWithContext({20, 30, 300, 200}, ctx);

  EXPECT_EQ(log, (Log{"prepare (20 31 100 50)", "pull tag 2 (20 31 100 50)", "a paint (20 31 100 50) items 1",
                      "complete (20 31 100 50)"}));
  // The container remembers the rectangle it was last painted with, not the frame it was made
  // with.
  EXPECT_EQ(container.visibleRect(), (gfx::Rect{20, 30, 300, 200}));
}

// Offsets add up level by level: x is 100 + 10 + 5 = 115 and y is 0 + 20 + 6 = 26.
TEST_F(DrawingTreeTest, NestedContainersPlaceChildrenRelativeToTheirOwnPaintRectangle) {
  YRKContainer root;
  auto pane = std::make_shared<YRKContainer>(gfx::Rect{10, 20, 200, 100});
  pane->addDrawing(leaf("inner", {5, 6, 50, 40}));
  root.addDrawing(pane);
  root.drawRectWithContext({100, 0, 400, 300}, ctx);
  EXPECT_EQ(log.back(), "inner paint (115 26 50 40) items 1");
}

TEST_F(DrawingTreeTest, EmptyFramesAreSkippedWithoutHooksOrPull) {
  YRKContainer container;
  auto delegate = std::make_shared<BothHooksDelegate>(log);
  // Zero width, zero height and a negative width each count as empty.
  for (const gfx::Rect& frame : {gfx::Rect{0, 0, 0, 10}, gfx::Rect{0, 0, 10, 0}, gfx::Rect{0, 0, -5, 10}}) {
    auto d = leaf("hidden", frame);
    d->setDrawingDelegate(delegate);
    container.addDrawing(d);
  }
  container.drawRectWithContext({0, 0, 100, 100}, ctx);
  // The streamed log.front() is evaluated only when the check fails, that is when the log has an
  // entry, so it is never called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
}

// The array goes a b, then c a b after the insert, c d b after the first replace, the same after
// the second, c d b b after the repeated add, and c d once b is removed.
TEST_F(DrawingTreeTest, PaintOrderFollowsTheArrayThroughInsertRemoveAndReplace) {
  YRKContainer container;
  auto a = leaf("a", {0, 0, 1, 1}), b = leaf("b", {0, 0, 1, 1}), c = leaf("c", {0, 0, 1, 1});
  auto d = leaf("d", {0, 0, 1, 1});
  container.addDrawing(a);
  container.addDrawing(b);
  container.insertDrawing(c, 0);   // under all others
  container.replaceDrawing(a, d);  // d takes a's slot
  container.replaceDrawing(a, b);  // a is no longer held: nothing
  container.addDrawing(b);
  container.removeDrawing(b);  // every occurrence
  source->count = 0;
  container.drawRectWithContext({0, 0, 10, 10}, ctx);
  Log paints;
  // Pull entries are dropped and the first letter of each paint entry is kept, which works because
  // the leaf names here are one letter long.
  for (const auto& line : log)
    if (line.find("paint") != std::string::npos) paints.push_back(line.substr(0, 1));
  EXPECT_EQ(paints, (Log{"c", "d"}));
  EXPECT_EQ(b->container(), &container) << "removal leaves the back reference as it was";
}

// With no prepare override the log must begin at the pull, and the missing hook must not stop the
// paint or the completion.
TEST_F(DrawingTreeTest, DelegateAnsweringOnlyCompletionGetsOnlyThat) {
  YRKContainer container;
  auto drawing = leaf("a", {0, 0, 10, 10});
  auto delegate = std::make_shared<CompleteOnlyDelegate>(log);
  drawing->setDrawingDelegate(delegate);
  container.addDrawing(drawing);
  container.drawRectWithContext({0, 0, 50, 50}, ctx);
  EXPECT_EQ(log, (Log{"pull tag 0 (0 0 10 10)", "a paint (0 0 10 10) items 1", "complete (0 0 10 10)"}));
}

TEST_F(DrawingTreeTest, FixedDataReplacesTheDataSourceAndDataArePulledAtEveryPaint) {
  YRKContainer container;
  auto fixed = leaf("fixed", {0, 0, 10, 10});
  // leaf() has already set the source, so this call must displace it: the expected log has no pull
  // entry for "fixed".
  fixed->setDrawingDatas(std::vector<std::shared_ptr<YRKDrawingItem>>{std::make_shared<Marker>(),
                                                                       std::make_shared<Marker>()});
  auto pulled = leaf("pulled", {0, 0, 10, 10});
  container.addDrawing(fixed);
  container.addDrawing(pulled);
  container.drawRectWithContext({0, 0, 50, 50}, ctx);
  // Raised between two paints: "pulled" goes from 1 item to 3, while "fixed" stays at 2.
  source->count = 3;
  container.drawRectWithContext({0, 0, 50, 50}, ctx);
  EXPECT_EQ(log, (Log{"fixed paint (0 0 10 10) items 2", "pull tag 0 (0 0 10 10)", "pulled paint (0 0 10 10) items 1",
                      "fixed paint (0 0 10 10) items 2", "pull tag 0 (0 0 10 10)", "pulled paint (0 0 10 10) items 3"}));
}

// A fixed frame is already in the painted rectangle's coordinates. The first stays at 50, 50
// instead of moving to 90, 90; the second starts at x 500, past the right edge at 140, and is left
// out.
TEST_F(DrawingTreeTest, FixedDrawingsAreCulledAndNotMoved) {
  YRKContainer container;
  auto inside = leaf("in", {50, 50, 10, 10});
  inside->setIsFixed(true);
  auto outside = leaf("out", {500, 50, 10, 10});
  outside->setIsFixed(true);
  container.addDrawing(inside);
  container.addDrawing(outside);
  container.drawRectWithContext({40, 40, 100, 100}, ctx);
  EXPECT_EQ(log.back(), "in paint (50 50 10 10) items 1");
  // The two entries are the pull and the paint of "in"; the culled drawing adds neither.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(DrawingTreeTest, GoneDataSourceOrContainerLeavesNoDanglingReference) {
  auto drawing = leaf("a", {0, 0, 10, 10});
  {
    YRKContainer container;
    container.addDrawing(drawing);
  }
  EXPECT_EQ(drawing->container(), nullptr);
  auto removed = leaf("b", {0, 0, 10, 10});
  auto emptied = leaf("c", {0, 0, 10, 10});
  {
    auto shared = std::make_shared<YRKContainer>();
    shared->addDrawing(removed);
    shared->addDrawing(emptied);
    // Taken out of the array first, so the later null check shows that the reference ends with the
    // container even for a drawing it no longer lists.
    shared->removeDrawing(removed);
    EXPECT_EQ(removed->container(), shared.get()) << "removal leaves the reference";
    shared->removeAllDrawing();
    EXPECT_TRUE(shared->subDrawings().empty());
    EXPECT_EQ(emptied->container(), shared.get()) << "emptying the container leaves the references too";
  }
  EXPECT_EQ(removed->container(), nullptr) << "but not past the container's life";
  EXPECT_EQ(emptied->container(), nullptr);
  // Drops the fixture's reference to the source. The drawing does not keep it alive, so the next
  // paint gets 0 items and logs no pull.
  source.reset();
  YRKContainer other;
  other.addDrawing(drawing);
  other.drawRectWithContext({0, 0, 20, 20}, ctx);
  EXPECT_EQ(log, (Log{"a paint (0 0 10 10) items 0"}));
}

TEST_F(DrawingTreeTest, DescriptionNamesClassAndFrame) {
  YRKContainer container({1, 2, 3.5, 4});
  const std::string text = container.description();
  // Numbers are written with two decimals, so 3.5 becomes 3.50. Only this part is checked, not
  // what comes before the class name.
  EXPECT_NE(text.find(" YRKContainer frame = (1.00 2.00; 3.50 4.00)"), std::string::npos) << text;
}

// --- Roots in the view layer

TEST_F(DrawingTreeTest, ViewRootPaintsItsTreeBetweenItsOwnHooks) {
  auto root = std::make_shared<YRKViewRootContainer>(gfx::Rect{0, 0, 120, 80});
  EXPECT_EQ(root->drawingFrame(), (gfx::Rect{0, 0, 120, 80}));
  auto delegate = std::make_shared<BothHooksDelegate>(log);
  root->setDrawingDelegate(delegate);
  root->addDrawing(leaf("a", {10, 20, 30, 10}));
  const gfx::Image image = ui::renderToImage(*root, 1);
  ASSERT_FALSE(log.empty());
  // The root's hooks enclose the whole tree, so the leaf's pull and paint fall between the first
  // and last entries.
  EXPECT_EQ(log.front(), "prepare (0 0 120 80)");
  EXPECT_EQ(log.back(), "complete (0 0 120 80)");
  // The leaf covers x 10 to 40 and y 20 to 30, so 25, 25 is inside it. The point 5, 25 is left of
  // it and must stay transparent, as the root paints no background.
  EXPECT_EQ(image.colorAt(25, 25), gfx::Color::red());
  EXPECT_EQ(image.colorAt(5, 25).a, 0);
}

// The scroll offset is added to the frames: the pane lands at content x 400 + 10 = 410, which the
// scrolled view shows at 410 - 400 = 10. The bar is 20 wide, so x 15 is red and x 40 is clear.
TEST_F(DrawingTreeTest, ScrollRootKeepsFramesOnScreenWhileContentScrolls) {
  auto root = std::make_shared<YRKScrollContainer>(gfx::Rect{0, 0, 320, 200});
  root->setContentSize({2000, 200});
  auto pane = std::make_shared<YRKContainer>(gfx::Rect{10, 0, 300, 200});
  pane->addDrawing(leaf("bar", {0, 0, 20, 200}));
  root->addDrawing(pane);
  root->setContentOffset({400, 0});
  const gfx::Image image = ui::renderToImage(*root, 1);
  EXPECT_EQ(log.back(), "bar paint (410 0 20 200) items 1");
  EXPECT_EQ(pane->visibleRect(), (gfx::Rect{410, 0, 300, 200}));
  EXPECT_EQ(image.colorAt(15, 100), gfx::Color::red()) << "painted at content x 410, on screen at x 10";
  EXPECT_EQ(image.colorAt(40, 100).a, 0);
}

}  // namespace YRKDrawing_test
}  // namespace yrk
