#include "UIView+Util.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "CALayer+HelperMethod.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "UIScrollView+Layout.h"
#include "UIView+FrameSperator.h"

namespace yrk {
namespace UIView_Util_test {

using namespace UIView_Util;
using namespace UIView_Frame;

TEST(UIViewUtilTest, FrameSettersReplaceOnePartAndKeepTheRest) {
  struct Case {
    const char* what;
    std::function<void(ui::View&)> set;
    gfx::Rect expected;
  };
  const Case cases[] = {
      {"originX", [](ui::View& v) { setOriginX(v, 5); }, {5, 20, 30, 40}},
      {"originY", [](ui::View& v) { setOriginY(v, 5); }, {10, 5, 30, 40}},
      {"sizeWidth", [](ui::View& v) { setSizeWidth(v, 50); }, {10, 20, 50, 40}},
      {"sizeHeight", [](ui::View& v) { setSizeHeight(v, 50); }, {10, 20, 30, 50}},
      {"centerX", [](ui::View& v) { setCenterX(v, 100); }, {85, 20, 30, 40}},
      {"centerY", [](ui::View& v) { setCenterY(v, 100); }, {10, 80, 30, 40}},
      {"originPoint", [](ui::View& v) { setOriginPoint(v, {1, 2}); }, {1, 2, 30, 40}},
      {"sizeWH", [](ui::View& v) { setSizeWH(v, {7, 8}); }, {10, 20, 7, 8}},
      {"left", [](ui::View& v) { setLeft(v, 3); }, {3, 20, 30, 40}},
      {"top", [](ui::View& v) { setTop(v, 3); }, {10, 3, 30, 40}},
      {"width", [](ui::View& v) { setWidth(v, 3); }, {10, 20, 3, 40}},
      {"height", [](ui::View& v) { setHeight(v, 3); }, {10, 20, 30, 3}},
      {"right", [](ui::View& v) { setRight(v, 100); }, {70, 20, 30, 40}},
      {"bottom", [](ui::View& v) { setBottom(v, 100); }, {10, 60, 30, 40}},
  };
  for (const auto& c : cases) {
    ui::View v({10, 20, 30, 40});
    c.set(v);
    EXPECT_EQ(v.frame(), c.expected) << c.what;
  }
  ui::View v({10, 20, 30, 40});
  EXPECT_EQ(rightBottomCorner(v), gfx::Point(40, 60));
  EXPECT_EQ(right(v), 40);
  EXPECT_EQ(bottom(v), 60);
  EXPECT_EQ(centerX(v), 25);
  EXPECT_EQ(centerY(v), 40);
}

TEST(UIViewUtilTest, CornerRadiusTurnsOnClipping) {
  ui::View v({0, 0, 10, 10});
  setCornerRadius(v, 4);
  EXPECT_TRUE(v.clipsToBounds());
  EXPECT_EQ(cornerRadius(v), 4);
}

TEST(UIViewUtilTest, ScreenSizeIsPortraitWhateverTheOrientation) {
  ui::Screen::setMetrics({667, 375}, 2);
  EXPECT_EQ(screenSize(), gfx::Size(375, 667));
  ui::Screen::setMetrics({375, 667}, 2);
  EXPECT_EQ(screenSize(), gfx::Size(375, 667));
}

TEST(UIViewUtilTest, DeepColorIsTheFirstNonClearBackgroundAbove) {
  auto white = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 100});
  white->setBackgroundColor(gfx::Color::white());
  auto clear = std::make_shared<ui::View>(gfx::Rect{0, 0, 50, 50});
  auto leaf = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
  leaf->setBackgroundColor(gfx::Color::red());  // its own colour is not asked
  white->addSubview(clear);
  clear->addSubview(leaf);
  EXPECT_EQ(deepColor(*leaf), gfx::Color::white());
  EXPECT_FALSE(deepColor(*white).has_value());
  clear->removeFromSuperview();
  EXPECT_FALSE(deepColor(*leaf).has_value());
}

TEST(UIViewUtilTest, TaggedOverlayIndicatorAndBackgroundAreMadeOnce) {
  ui::View v({0, 0, 200, 100});
  showOverlayWithBackgroundColor(v, gfx::Color::white());
  showOverlayWithBackgroundColor(v, gfx::Color::red());
  ASSERT_EQ(v.subviewCount(), 1u);
  auto overlay = v.subviews()[0];
  EXPECT_EQ(overlay->tag(), kOverlayTag);
  EXPECT_EQ(overlay->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(overlay->alpha(), 0.5);

  startRolling(v);
  startRolling(v);
  ASSERT_EQ(v.subviewCount(), 2u);
  auto indicator = rollingIndicator(v);
  ASSERT_TRUE(indicator);
  EXPECT_TRUE(indicator->isAnimating());
  EXPECT_EQ(indicator->style(), ui::ActivityIndicatorStyle::Gray);
  EXPECT_EQ(indicator->center(), gfx::Point(100, 50));
  EXPECT_EQ(v.subviews().back(), indicator);

  endRolling(v);
  EXPECT_EQ(v.subviewCount(), 0u);
  endRolling(v);  // nothing to end: no change
  EXPECT_EQ(v.subviewCount(), 0u);

  startRollingWithY(v, 30);
  indicator = rollingIndicator(v);
  ASSERT_TRUE(indicator);
  EXPECT_EQ(indicator->style(), ui::ActivityIndicatorStyle::WhiteLarge);
  EXPECT_EQ(indicator->center(), gfx::Point(100, 30));
  EXPECT_TRUE(v.viewWithTag(kOverlayTag));
  endRolling(v);

  startRollingWithIndicatorStyleAtRect(v, ui::ActivityIndicatorStyle::White, {0, 0, 20, 40});
  EXPECT_EQ(rollingIndicator(v)->center(), gfx::Point(10, 20));
  EXPECT_FALSE(v.viewWithTag(kOverlayTag));
  endRolling(v);

  auto child = std::make_shared<ui::View>();
  v.addSubview(child);
  gfx::Image red = gfx::Image::solidColor(gfx::Color::red(), {2, 2});
  setBackgroundImage(v, red);
  setBackgroundImageViewContentMode(v, gfx::Image::solidColor(gfx::Color::blue(), {2, 2}), ui::ContentMode::Center);
  ASSERT_EQ(v.subviewCount(), 2u);
  auto imageView = v.viewWithTag(kBackgroundImageViewTag);
  ASSERT_TRUE(imageView);
  EXPECT_EQ(imageView, v.subviews().back());  // added in front of what was there
  EXPECT_EQ(imageView->frame(), v.bounds());
  EXPECT_EQ(imageView->contentMode(), ui::ContentMode::Center);
  EXPECT_EQ(backgroundImage(v).colorAt(0, 0), gfx::Color::blue());
}

TEST(UIViewUtilTest, NoDataLabelComesFromAnyThreadAndIsReused) {
  auto v = std::make_shared<ui::View>(gfx::Rect{0, 0, 300, 200});
  std::thread worker([v] { showNoDataViewWithTitle(v, "暂无数据"); });
  worker.join();
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return v->viewWithTag(kNoDataLabelTag) != nullptr; }, 5));
  auto label = std::dynamic_pointer_cast<ui::Label>(v->viewWithTag(kNoDataLabelTag));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "暂无数据");
  EXPECT_EQ(label->center(), gfx::Point(150, 100));
  EXPECT_GT(label->frame().size.width, 0);

  auto other = std::make_shared<ui::View>();
  v->addSubview(other);
  showNoDataViewWithTitle(v, "again");
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return label->text() == "again"; }, 5));
  EXPECT_EQ(v->subviewCount(), 2u);
  EXPECT_EQ(v->subviews().back(), label);  // brought to the front

  removeNoDataView(*v);
  EXPECT_FALSE(v->viewWithTag(kNoDataLabelTag));

  // A view gone before the main queue runs: nothing happens.
  std::weak_ptr<ui::View> weak = v;
  showNoDataViewWithTitle(v, "late");
  v.reset();
  other.reset();
  EXPECT_TRUE(fnd::RunLoop::main().runUntilIdle());
  EXPECT_TRUE(weak.expired());
}

TEST(UIViewUtilTest, RecursiveDescriptionIndentsFourCharactersALevel) {
  auto root = std::make_shared<ui::View>();
  auto a = std::make_shared<ui::View>();
  auto b = std::make_shared<ui::Label>();
  root->addSubview(a);
  a->addSubview(b);
  std::string expected = root->description() + "\n   |" + a->description() + "\n   |   |" + b->description() + "\n";
  EXPECT_EQ(tx_recursiveDescription(*root), expected);
  EXPECT_EQ(dumpString(*root), expected);
}

TEST(UIViewUtilTest, AttachedValuesReadBackAndWeakOnesDoNotKeepAlive) {
  auto holder = std::make_shared<ui::View>();
  ui::View& v = *holder;
  EXPECT_EQ(tmpRect(v), gfx::Rect::zero());
  setTmpRect(v, {1, 2, 3, 4});
  EXPECT_EQ(tmpRect(v), gfx::Rect(1, 2, 3, 4));

  EXPECT_FALSE(UIView_ViewIndexPath::indexPath(v).has_value());
  UIView_ViewIndexPath::setIndexPath(v, ui::IndexPath(2, 7));
  EXPECT_EQ(UIView_ViewIndexPath::indexPath(v), ui::IndexPath(2, 7));
  EXPECT_EQ(v.associatedValue("buttonindexpath").count(), 2u);
  EXPECT_EQ(NSIndexPath_HelperMethod::dequeueReuseIdf(ui::IndexPath(2, 7)), "2-7");

  UIView_LoopView::setLoopReuseIdentifier(v, "page");
  EXPECT_EQ(UIView_LoopView::loopReuseIdentifier(v), "page");

  auto layers = UIView_FrameSperator::drawSeperatorLine(v, gfx::Color::gray(), 1, RectEdgeBottom);
  UIView_UITool::setBottomSep(v, layers.at(0));
  EXPECT_EQ(UIView_UITool::bottomSep(v), layers[0]);
  layers[0]->removeFromSuperlayer();
  layers.clear();
  EXPECT_EQ(UIView_UITool::bottomSep(v), nullptr);

  auto overlay = std::make_shared<ui::View>();
  setOverlayer(v, overlay);
  EXPECT_EQ(overlayer(v), overlay);
  EXPECT_EQ(overlay->superview().get(), &v);
  overlay->removeFromSuperview();
  overlay.reset();
  EXPECT_EQ(overlayer(v), nullptr);
}

TEST(UIViewUtilTest, ViewControllerWalkStartsAtTheSuperview) {
  auto controller = std::make_shared<ui::ViewController>();
  auto root = controller->view();
  auto child = std::make_shared<ui::View>();
  auto grandChild = std::make_shared<ui::View>();
  root->addSubview(child);
  child->addSubview(grandChild);
  EXPECT_EQ(UIView_GetViewController::viewController(*child), controller);
  EXPECT_EQ(UIView_GetViewController::viewController(*grandChild), controller);
  EXPECT_EQ(UIView_GetViewController::viewController(*root), nullptr);
}

TEST(UIViewUtilTest, ViewWithFrameMakesTheAskedClass) {
  auto label = viewWithFrame<ui::Label>({1, 2, 3, 4});
  EXPECT_EQ(label->frame(), gfx::Rect(1, 2, 3, 4));
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, 50, 60});
  auto view = viewWithFrame({5, 5, 5, 5});
  placeAt(view, *parent);
  EXPECT_EQ(view->frame(), gfx::Rect(0, 0, 50, 60));
  EXPECT_EQ(view->superview(), parent);
}

struct Cell {
  int64_t col, row;
  gfx::Rect rect;
  bool operator==(const Cell&) const = default;
};

std::vector<Cell> collect(const std::function<void(const UIView_FrameSperator::RenderCallback&)>& divide) {
  std::vector<Cell> cells;
  divide([&](int64_t c, int64_t r, const gfx::Rect& rect) { cells.push_back({c, r, rect}); });
  return cells;
}

TEST(UIViewFrameSperatorTest, GridsVisitRowsFromTheTopAndColumnsFromTheLeft) {
  using namespace UIView_FrameSperator;
  const gfx::Rect rect{10, 20, 60, 40};
  struct Case {
    const char* what;
    std::function<void(const RenderCallback&)> divide;
    std::vector<Cell> expected;
  };
  const Case cases[] = {
      {"0 x 0 is the whole rectangle",
       [&](const RenderCallback& cb) { divideRectColCountRowCountRenderCallback(rect, 0, 0, cb); },
       {{0, 0, rect}}},
      {"2 x 2",
       [&](const RenderCallback& cb) { divideRectColCountRowCountRenderCallback(rect, 2, 2, cb); },
       {{0, 0, {10, 20, 30, 20}}, {1, 0, {40, 20, 30, 20}}, {0, 1, {10, 40, 30, 20}}, {1, 1, {40, 40, 30, 20}}}},
      {"1:5 horizontally",
       [&](const RenderCallback& cb) { divideRectByHorizontal(rect, "1:5", cb); },
       {{0, 0, {10, 20, 10, 40}}, {1, 0, {20, 20, 50, 40}}}},
      {"1:3 vertically",
       [&](const RenderCallback& cb) { divideRectByVertical(rect, "1:3", cb); },
       {{0, 0, {10, 20, 60, 10}}, {0, 1, {10, 30, 60, 30}}}},
      {"both proportions",
       [&](const RenderCallback& cb) { divideRectColProportionRowProportionRenderCallback(rect, "1:1", "1:1", cb); },
       {{0, 0, {10, 20, 30, 20}}, {1, 0, {40, 20, 30, 20}}, {0, 1, {10, 40, 30, 20}}, {1, 1, {40, 40, 30, 20}}}},
      {"proportions adding up to 0 count as one",
       [&](const RenderCallback& cb) { divideRectByHorizontal(rect, "0:0", cb); },
       {{0, 0, rect}}},
  };
  for (const auto& c : cases) EXPECT_EQ(collect(c.divide), c.expected) << c.what;
}

TEST(UIViewFrameSperatorTest, SeparatorLayersComeInEdgeOrder) {
  using namespace UIView_FrameSperator;
  struct Case {
    uint32_t mask;
    std::vector<gfx::Rect> frames;
  };
  const Case cases[] = {
      {RectEdgeNone, {}},
      {RectEdgeTop | RectEdgeBottom, {{0, 0, 100, 2}, {0, 48, 100, 2}}},
      {RectEdgeRight | RectEdgeLeft, {{0, 0, 2, 50}, {98, 0, 2, 50}}},
      {RectEdgeAll, {{0, 0, 100, 2}, {0, 0, 2, 50}, {0, 48, 100, 2}, {98, 0, 2, 50}}},
  };
  for (const auto& c : cases) {
    ui::View v({5, 5, 100, 50});
    auto layers = drawSeperatorLineWithRect(v, v.bounds(), gfx::Color::red(), 2, c.mask);
    ASSERT_EQ(layers.size(), c.frames.size()) << c.mask;
    for (size_t i = 0; i < layers.size(); ++i) {
      EXPECT_EQ(layers[i]->frame(), c.frames[i]) << c.mask;
      EXPECT_EQ(layers[i]->backgroundColor(), gfx::Color::red());
      EXPECT_EQ(layers[i]->superlayer(), v.layer());
    }
  }
}

TEST(UIViewFrameSperatorTest, LineLayersStrokeTheFigure) {
  using namespace UIView_FrameSperator;
  ui::View v({0, 0, 40, 40});
  auto line = drawLineWithColorWidthStartPosEndPos(v, gfx::Color::blue(), 3, {0, 20}, {40, 20});
  EXPECT_EQ(line->frame(), v.bounds());
  EXPECT_EQ(line->strokeColor(), gfx::Color::blue());
  EXPECT_EQ(line->lineWidth(), 3);
  EXPECT_FALSE(line->path().isEmpty());
  auto box = drawLineWithColorWidthForPath(v, gfx::Color::red(), 1, [](gfx::Path& p) { p.addRect({5, 5, 10, 10}); });
  EXPECT_EQ(box->fillColor(), gfx::Color::clear());
  EXPECT_EQ(v.layer()->sublayerCount(), 2u);
}

TEST(UIScrollViewLayoutTest, ContentSizeAndTopInset) {
  ui::ScrollView scroll(gfx::Rect{0, 0, 100, 200});
  UIScrollView_Layout::contentSizeToFit(scroll);
  EXPECT_EQ(scroll.contentSize(), gfx::Size(0, 0));
  scroll.addSubview(std::make_shared<ui::View>(gfx::Rect{10, 10, 50, 300}));
  scroll.addSubview(std::make_shared<ui::View>(gfx::Rect{100, 0, 80, 20}));
  UIScrollView_Layout::contentSizeToFit(scroll);
  EXPECT_EQ(scroll.contentSize(), gfx::Size(180, 310));
  UIScrollView_Layout::contentSizeToScroll(scroll);
  EXPECT_EQ(scroll.contentSize(), gfx::Size(100, 201));

  scroll.setContentInset({1, 2, 3, 4});
  UIScrollView_Layout::setContentInsetTop(scroll, 50);
  EXPECT_EQ(scroll.contentInset(), gfx::EdgeInsets(50, 2, 3, 4));
  EXPECT_EQ(UIScrollView_Layout::contentInsetTop(scroll), 50);
}

TEST(CALayerHelperMethodTest, FactoriesAndCentre) {
  ui::Screen::setMetrics({375, 667}, 3);
  auto layer = CALayer_HelperMethod::layerWithFrame({0, 0, 20, 10}, gfx::Color::red());
  EXPECT_EQ(layer->contentsScale(), 3);
  EXPECT_EQ(layer->backgroundColor(), gfx::Color::red());
  EXPECT_EQ(CALayer_HelperMethod::center(*layer), gfx::Point(10, 5));
  CALayer_HelperMethod::setCenter(*layer, {100, 100});
  EXPECT_EQ(layer->frame(), gfx::Rect(90, 95, 20, 10));
  auto plain = CALayer_HelperMethod::layerWithFrame({0, 0, 1, 1});
  EXPECT_EQ(plain->backgroundColor(), gfx::Color::clear());

  auto text = CATextLayer_HelperMethod::textLayerWithFrameTextFontSizeFontColor({0, 0, 50, 20}, "涨幅", 12,
                                                                              gfx::Color::green());
  EXPECT_EQ(text->string(), "涨幅");
  EXPECT_EQ(text->fontSize(), 12);
  EXPECT_EQ(text->foregroundColor(), gfx::Color::green());
  EXPECT_EQ(text->contentsScale(), 3);
  ui::Screen::setMetrics({375, 667}, 2);
}

}  // namespace UIView_Util_test
}  // namespace yrk
