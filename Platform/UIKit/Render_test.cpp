/*
 * Renders small view and layer trees to images and checks the pixels against stored pictures,
 * expected colours, or a second tree built to show the same thing. Where drawings may be kept
 * between renders, counters of drawRect calls and rasterized bitmaps show whether work was saved,
 * while the image comparison shows that nothing stale remained. Animated cases run on a virtual
 * clock, so time moves just when a test advances it. Tests that work with the shared window
 * registry reset it or hide their windows again at the end. Many checks depend on how many renders
 * came before, so adding a render can change the expected counts.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/BackingStore.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/GradientLayer.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"

namespace ui {
namespace Render_test {

using gfx::Color;
using gfx::Rect;

// Built from this source file's folder, so the golden pictures are found whatever directory the
// tests run in.
std::filesystem::path testdata(const std::string& name) {
  return quillon::test::sourceFolderOf(__FILE__) / "testdata" / name;
}

ViewPtr box(Rect frame, Color color) {
  auto v = std::make_shared<View>(frame);
  v->setBackgroundColor(color);
  return v;
}

// The colour at a point (in points) of a picture made at `scale`.
Color at(const gfx::Image& img, double x, double y, double scale = 2) {
  // Truncation picks the pixel that holds the point: x = 10.6 at scale 2 is 21.2, so column 21.
  // The scale passed must be the one the picture was rendered at, or another place is read.
  return img.colorAt(int(x * scale), int(y * scale));
}

// Compares each channel separately with a tolerance of 0.02, about five steps of 255, and goes on
// after a mismatch, so a failure shows the channels that are off together with the reason in
// `what`.
void expectColor(const Color& c, const Color& want, const char* what, double tol = 0.02) {
  EXPECT_NEAR(c.r, want.r, tol) << what;
  EXPECT_NEAR(c.g, want.g, tol) << what;
  EXPECT_NEAR(c.b, want.b, tol) << what;
  EXPECT_NEAR(c.a, want.a, tol) << what;
}

class Sketch : public View {
 public:
  using View::View;
  // The ellipse has a fixed place while the diagonal follows the rect, from the bottom left to the
  // top right corner.
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    ctx.setFillColor(Color::fromRGBHex(0x2E9E4F));
    ctx.fillEllipseInRect({5, 5, 35, 35});
    ctx.setStrokeColor(Color::black());
    ctx.setLineWidth(2);
    ctx.moveTo(0, rect.height());
    ctx.lineTo(rect.width(), 0);
    ctx.strokePath();
  }
};

// The picture used by the golden test and the pixel checks below.
ViewPtr sampleTree() {
  auto root = box({0, 0, 160, 120}, Color::white());
  auto card = box({10, 10, 70, 50}, Color::fromRGBHex(0x3366CC));
  card->layer()->setCornerRadius(10);
  card->layer()->setBorderWidth(2);
  card->layer()->setBorderColor(Color::fromRGBHex(0x1A2B4C));
  card->setClipsToBounds(true);
  // In a 70 x 50 card this box reaches 20 points past the right edge and 15 past the bottom, so it
  // shows both the clipping and its rounded corner.
  card->addSubview(box({40, 25, 50, 40}, Color::fromRGBHex(0xFF9900)));  // cut by the rounded corner
  root->addSubview(card);

  auto raised = box({95, 12, 50, 40}, Color::white());
  raised->layer()->setCornerRadius(6);
  raised->layer()->setBorderWidth(1);
  raised->layer()->setBorderColor(Color::gray());
  // Unlike the card this view does not clip, so its shadow outside the bounds can show.
  raised->layer()->setShadowOpacity(0.6);
  raised->layer()->setShadowOffset({3, 3});
  raised->layer()->setShadowRadius(4);
  root->addSubview(raised);

  // The two boxes overlap from x = 20 to 40. Faded as a group, red over white gives (1, 0.5, 0.5)
  // everywhere; faded one by one, the overlap would drop to 0.25 in green and blue.
  auto faded = std::make_shared<View>(Rect{10, 70, 60, 40});
  faded->setAlpha(0.5);
  faded->addSubview(box({0, 0, 40, 40}, Color::red()));
  faded->addSubview(box({20, 0, 40, 40}, Color::red()));  // overlap: no darker under group opacity
  root->addSubview(faded);

  auto sketch = std::make_shared<Sketch>(Rect{80, 65, 70, 45});
  root->addSubview(sketch);

  // As large as the root and added after the views above, so if hiding failed it would paint them
  // over in red.
  auto hidden = box({0, 0, 160, 120}, Color::red());
  hidden->setHidden(true);
  root->addSubview(hidden);

  auto turned = box({130, 92, 16, 16}, Color::purple());
  // The turn is about the centre, (138, 100) in the root. The square's corners then lie about 11.3
  // points from it along the axes, and the corners of its old frame become empty.
  turned->setTransform(gfx::AffineTransform::rotation(M_PI / 4));
  root->addSubview(turned);
  return root;
}

TEST(Render, ViewTreeGolden) {
  auto root = sampleTree();
  gfx::Image img = renderToImage(*root, 2);
  ASSERT_EQ(img.pixelWidth(), 320);
  // The stored picture catches any change at all; the single colours below say which feature
  // broke.
  EXPECT_TRUE(gfx::test::matchesGolden(img, testdata("view_tree.png")));

  expectColor(at(img, 11, 11), Color::white(), "the card's rounded corner is cut away");
  expectColor(at(img, 30, 30), Color::fromRGBHex(0x3366CC), "inside the card");
  expectColor(at(img, 10.6, 35), Color::fromRGBHex(0x1A2B4C), "the card's border", 0.05);
  // The corner's arc has its centre at (70, 50) and radius 10. This point is 8.6 off in both
  // directions, about 12.2 away, so it lies outside the arc although the orange box would cover
  // it.
  expectColor(at(img, 78.6, 58.6), Color::white(), "the subview is clipped by the rounded corner");
  expectColor(at(img, 70, 50), Color::fromRGBHex(0xFF9900), "the subview inside the card");
  Color half{1, 0.5, 0.5, 1};
  expectColor(at(img, 15, 90), half, "group opacity, one subview");
  expectColor(at(img, 40, 90), half, "group opacity, the overlap is not darker");
  expectColor(at(img, 5, 115), Color::white(), "the hidden view is not drawn");
  // The view ends at (145, 52), and the offset of 3 moves its shadow to (148, 55), so this point
  // lies outside the view and inside the shadow. It is only asked to be darker than white, since
  // the blur decides how dark.
  EXPECT_LT(at(img, 147, 54).r, 0.97);  // the shadow below and right of the raised view
  expectColor(at(img, 89, 20), Color::white(), "no shadow well left of the raised view", 0.01);
  expectColor(at(img, 138, 100), Color::purple(), "the turned square's centre");
  // The point is 7 + 7 = 14 from the centre measured along the axes, more than the 11.3 the turned
  // square reaches, but inside the unturned frame.
  expectColor(at(img, 131, 93), Color::white(), "the turned square leaves its frame's corner");
}

TEST(Render, LayersGolden) {
  auto root = box({0, 0, 120, 80}, Color::fromWhite(0.95));
  auto ring = std::make_shared<ShapeLayer>();
  ring->setFrame({5, 5, 40, 40});
  ring->setPath(gfx::Path::ellipse({4, 4, 32, 32}));
  ring->setFillColor(Color::clear());
  ring->setStrokeColor(Color::fromRGBHex(0xE02020));
  ring->setLineWidth(5);
  ring->setLineCap(gfx::LineCap::Round);
  // 70 % of the circle is 252 degrees: right, bottom, left, and then a stop before the top at 270.
  // The round cap adds some 9 degrees more, still short of it.
  ring->setStrokeEnd(0.7);
  root->layer()->addSublayer(ring);

  auto dash = std::make_shared<ShapeLayer>();
  dash->setFrame({5, 55, 110, 10});
  gfx::Path line;
  line.moveTo({0, 5});
  line.lineTo({110, 5});
  dash->setPath(line);
  dash->setStrokeColor(Color::black());
  dash->setLineDashPattern({6, 3});
  root->layer()->addSublayer(dash);

  auto gradient = std::make_shared<GradientLayer>();
  gradient->setFrame({50, 5, 30, 40});
  gradient->setColors({Color::yellow(), Color::blue()});
  gradient->setStartPoint({0, 0});
  gradient->setEndPoint({1, 1});
  gradient->setCornerRadius(6);
  // Needed for the corner check at (50.5, 5.5): the radius has to cut the gradient itself and not
  // just a background.
  gradient->setMasksToBounds(true);
  root->layer()->addSublayer(gradient);

  auto masked = std::make_shared<Layer>();
  masked->setFrame({85, 5, 30, 40});
  masked->setBackgroundColor(Color::fromRGBHex(0x008080));
  auto mask = std::make_shared<ShapeLayer>();
  // A mask's frame is in the coordinates of the layer it masks, so it starts at 0, 0 and not at
  // 85, 5.
  mask->setFrame({0, 0, 30, 40});
  mask->setPath(gfx::Path::ellipse({0, 0, 30, 40}));
  masked->setMask(mask);
  root->layer()->addSublayer(masked);

  auto text = std::make_shared<TextLayer>();
  text->setFrame({5, 64, 110, 16});
  text->setString("Quillon 88");
  text->setFontSize(12);
  text->setForegroundColor(Color::black());
  root->layer()->addSublayer(text);

  gfx::Image img = renderToImage(*root, 2);
  EXPECT_TRUE(gfx::test::matchesGolden(img, testdata("layers.png")));
  // One point in from the layer's corner. Measured from the ellipse's centre it is 14/15 of one
  // radius and 19/20 of the other, so it falls outside.
  expectColor(at(img, 86, 6), Color::fromWhite(0.95), "the mask cuts the corner");
  expectColor(at(img, 100, 25), Color::fromRGBHex(0x008080), "the mask keeps the middle");
  // The outline starts at the right and runs clockwise; 70 % of it leaves the top right open.
  expectColor(at(img, 25, 41), Color::fromRGBHex(0xE02020), "the ring's bottom", 0.1);
  expectColor(at(img, 9, 25), Color::fromRGBHex(0xE02020), "the ring's left", 0.1);
  // At 45 degrees up from the right, 11.3 points each way from the centre (25, 25): on the ring's
  // radius of 16, but in the open part of the outline.
  expectColor(at(img, 36.3, 13.7), Color::fromWhite(0.95), "the ring's top right: beyond strokeEnd", 0.02);
  expectColor(at(img, 50.5, 5.5), Color::fromWhite(0.95), "the gradient's rounded corner");
}

TEST(Render, ClippingRemovesTheOuterShadow) {
  auto root = box({0, 0, 60, 60}, Color::white());
  auto v = box({10, 10, 30, 30}, Color::blue());
  v->layer()->setShadowOpacity(1);
  v->layer()->setShadowOffset({5, 5});
  // Without blur the shadow is a plain square from 15 to 45. The view ends at 40, so (42, 42)
  // shows shadow and nothing else.
  v->layer()->setShadowRadius(0);
  root->addSubview(v);
  gfx::Image shadowed = renderToImage(*root, 1);
  expectColor(at(shadowed, 42, 42, 1), Color::black(), "a hard shadow");
  v->setClipsToBounds(true);
  gfx::Image clipped = renderToImage(*root, 1);
  expectColor(at(clipped, 42, 42, 1), Color::white(), "no shadow with clipping");

  // A shadow path shapes the shadow whatever is drawn.
  v->setClipsToBounds(false);
  // The path is in the layer's own coordinates. Moved by the layer's place and the offset, it
  // covers 15 to 25, wholly under the view, so no shadow shows at (42, 42).
  v->layer()->setShadowPath(gfx::Path::rect({0, 0, 10, 10}));
  gfx::Image pathShadow = renderToImage(*root, 1);
  expectColor(at(pathShadow, 42, 42, 1), Color::white(), "outside the shadow path");
  expectColor(at(pathShadow, 17, 17, 1), Color::blue(), "the view over its shadow");
}

TEST(Render, ShowsRunningAnimationsAtTheClockTime) {
  fnd::ScopedVirtualClock clock;
  auto root = box({0, 0, 120, 20}, Color::white());
  auto mover = box({0, 0, 20, 20}, Color::red());
  root->addSubview(mover);
  // The frame is set to its end value at once and the animation shows the way there, so a render
  // that read just the frame would show the box at 100 straight away.
  View::animate(1, 0, ViewAnimationOptions::CurveLinear, [&] { mover->setFrame({100, 0, 20, 20}); });
  // Half of a linear second puts the box at x = 50 to 70, clear of all three starting and end
  // points but the middle one.
  clock->advance(0.5);
  gfx::Image img = renderToImage(*root, 1);
  expectColor(at(img, 5, 10, 1), Color::white(), "left the start");
  expectColor(at(img, 60, 10, 1), Color::red(), "half way");
  expectColor(at(img, 110, 10, 1), Color::white(), "not yet at the end");
  clock->advance(1);
  // Lets the run loop finish the animation's end work before the last picture is taken.
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  expectColor(at(renderToImage(*root, 1), 110, 10, 1), Color::red(), "at the end");
}

class Banner : public View {
 public:
  Banner() : View(Rect{0, 0, 100, 20}) {
    setBackgroundColor(Color::white());
    // Starts at the left on purpose: if a render skipped layout, the red would be at x = 5 and not
    // at 95.
    mark = box({0, 0, 10, 20}, Color::red());
    addSubview(mark);
  }
  // Places the mark against the right edge, so its position tells which width the last layout
  // used.
  void layoutSubviews() override { mark->setFrame({bounds().width() - 10, 0, 10, 20}); }
  ViewPtr mark;
};

TEST(Render, LaysOutBeforeDrawing) {
  auto banner = std::make_shared<Banner>();
  gfx::Image img = renderToImage(*banner, 1);  // no explicit layoutIfNeeded
  expectColor(at(img, 95, 10, 1), Color::red(), "placed by layoutSubviews");
  expectColor(at(img, 5, 10, 1), Color::white(), "not at its first place");
  // The mark belongs at 50 to 60 now; without a new layout it would still be at 90 to 100, off the
  // picture.
  banner->setFrame({0, 0, 60, 20});
  expectColor(at(renderToImage(*banner, 1), 55, 10, 1), Color::red(), "laid out again after the resize");
}

class HalfFill : public View {
 public:
  using View::View;
  int draws = 0;
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    ++draws;
    ctx.setFillColor(Color::red());
    // The fill is 50 wide whatever the view's size, so a stretched old drawing and a new one can
    // be told apart by where the red ends.
    ctx.fillRect({0, 0, 50, rect.height()});
  }
};

TEST(Render, RecordedDrawingStretchesUnlessTheContentModeRedraws) {
  auto v = std::make_shared<HalfFill>(Rect{0, 0, 100, 10});
  renderToImage(*v, 1);
  v->setFrame({0, 0, 200, 10});
  gfx::Image stretched = renderToImage(*v, 1);
  // Going from 100 to 200 wide stretches the 50 points of red to 100, so x = 90 is red without a
  // second drawRect.
  EXPECT_EQ(v->draws, 1);
  expectColor(at(stretched, 90, 5, 1), Color::red(), "scale to fill stretches the old drawing");

  // Set before the resize, because it is the change of size that asks for the new drawing in this
  // mode.
  v->setContentMode(ContentMode::Redraw);
  v->setFrame({0, 0, 300, 10});
  gfx::Image redrawn = renderToImage(*v, 1);
  EXPECT_EQ(v->draws, 2);
  // Drawn anew, the red ends at 50 again, and x = 90 is left transparent.
  expectColor(at(redrawn, 90, 5, 1), Color::clear(), "redrawn at the new size");

  v->setContentMode(ContentMode::Left);
  v->setFrame({0, 0, 400, 10});
  // The drawing made at 300 wide is kept unscaled, so its red still covers 0 to 50.
  EXPECT_EQ(at(renderToImage(*v, 1), 40, 5, 1).a, 1);  // kept at its size on the left
  EXPECT_EQ(v->draws, 2);
}

// Draws a few marks in bounds coordinates and notes what its context drew into.
class Marks : public View {
 public:
  using View::View;
  int draws = 0;
  bool drewIntoPixels = false;
  int targetPixelWidth = 0;  // of the picture the last drawing went into
  // Leaves a place empty that was painted before, which shows whether old pixels survive in a
  // bitmap used again.
  bool second = false;  // the second drawing leaves out the red box
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    ++draws;
    // A context that records has no pixels and gives a null image, while one drawing into a bitmap
    // gives its picture. The width then tells which bitmap it was.
    const gfx::Image target = ctx.makeImage();
    drewIntoPixels = !target.isNull();
    targetPixelWidth = target.pixelWidth();
    if (!second) {
      ctx.setFillColor(Color::red());
      // Placed from the rect's origin, so the marks stay in view when the bounds are scrolled.
      ctx.fillRect({rect.x() + 4, rect.y() + 4, 20, 12});
    }
    ctx.setStrokeColor(Color::fromRGBHex(0x1F8CEB));
    ctx.setLineWidth(1);
    ctx.setLineJoin(gfx::LineJoin::Round);
    ctx.moveTo(rect.x() + 2, rect.maxY() - 3);
    ctx.lineTo(rect.x() + 40, rect.y() + 8);
    ctx.lineTo(rect.maxX() - 2, rect.maxY() - 10);
    ctx.strokePath();
    ctx.setFillColor(Color::fromRGBHex(0x2E9E4F));
    ctx.fillEllipseInRect({rect.x() + 50, rect.y() + 20, 16, 16});
  }
};

TEST(Render, BitmapBackingDrawsIntoPixelsAndShowsWhatARecordingShows) {
  struct Case {
    const char* name;
    Rect bounds;  // a scrolled view shows its content from the bounds' origin
    double scale;
  };
  // The third case starts at 12.25, which is 24.5 pixels at scale 2, so the bitmap's pixels cannot
  // line up with the bounds' origin.
  const Case cases[] = {
      {"at the origin", {0, 0, 80, 50}, 2},
      {"scrolled by whole points", {400, 10, 80, 50}, 2},
      {"scrolled by a fraction of a pixel", {12.25, 0, 80, 50}, 2},
      {"at scale 3", {0, 0, 80, 50}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto recorded = std::make_shared<Marks>(Rect{0, 0, 80, 50});
    auto bitmap = std::make_shared<Marks>(Rect{0, 0, 80, 50});
    setBackingStoreKind(*bitmap->layer(), BackingStoreKind::Bitmap);
    for (auto* v : {recorded.get(), bitmap.get()}) {
      // Bitmap and render share one scale here, so the comparison is not blurred by resampling.
      v->layer()->setContentsScale(c.scale);
      v->setBackgroundColor(Color::white());
      // Moves the origin of the content without changing the size, as scrolling does.
      v->setBounds(c.bounds);
    }
    const gfx::Image want = renderToImage(*recorded, c.scale);
    const gfx::Image got = renderToImage(*bitmap, c.scale);
    EXPECT_FALSE(recorded->drewIntoPixels);
    // Guards the comparison: if both views drew the same way, equal pictures would prove nothing
    // about the bitmap.
    EXPECT_TRUE(bitmap->drewIntoPixels);
    // Only the rounding of partly covered pixels, composited once more, may differ.
    const gfx::test::ImageDiff d = gfx::test::compareImages(got, want, 2);
    EXPECT_TRUE(d.matches) << d.summary;
  }
}

TEST(Render, BitmapBackingIsDrawnAfreshAtEachDisplayAndFollowsTheSize) {
  auto v = std::make_shared<Marks>(Rect{0, 0, 80, 50});
  setBackingStoreKind(*v->layer(), BackingStoreKind::Bitmap);
  v->layer()->setContentsScale(2);
  expectColor(at(renderToImage(*v, 2), 10, 10), Color::red(), "first drawing");
  renderToImage(*v, 2);
  renderToImage(*v, 2);
  EXPECT_EQ(v->draws, 2) << "drawn into the first render, then into the bitmap kept for the others";

  v->second = true;
  // `second` is a plain field, so the view has to be told that its drawing is out of date.
  v->setNeedsDisplay();
  renderToImage(*v, 2);
  // Taken from the second render, which shows the kept bitmap. The view has no background, so an
  // uncleared bitmap would show the old red box here.
  expectColor(at(renderToImage(*v, 2), 10, 10), Color::clear(), "nothing of the first drawing stays");
  // Two more: one into the render after the change and one into the bitmap, as with the first
  // pair.
  EXPECT_EQ(v->draws, 4);

  v->second = false;
  v->setContentMode(ContentMode::Redraw);
  v->setFrame({0, 0, 120, 60});
  const gfx::Image wider = renderToImage(*v, 2);
  // Only one render has followed the resize, so just one drawing is added.
  EXPECT_EQ(v->draws, 5);
  EXPECT_EQ(wider.pixelWidth(), 240);
  expectColor(at(wider, 10, 10), Color::red(), "redrawn at the new size");
  // The circle's centre is at 50 + 8 = 58 across and 20 + 8 = 28 down. Stretched from 80 to 120
  // wide it would have moved to 87.
  expectColor(at(wider, 58, 28), Color::fromRGBHex(0x2E9E4F), "not stretched");

  setBackingStoreKind(*v->layer(), BackingStoreKind::Recording);
  renderToImage(*v, 2);
  EXPECT_FALSE(v->drewIntoPixels) << "back to a recording at the next display";
}

TEST(Render, BitmapBackingDrawsStraightIntoARenderWhereItLandsOnWholePixels) {
  struct Case {
    const char* name;
    gfx::Point origin;
    double alpha, renderScale;
    bool through;  // the first render takes the drawing straight into its picture
  };
  // Whole pixels are judged at scale 2: 10.5 points is pixel 21, while 10.25 is 20.5 and falls
  // between two. Opacity and a different render scale rule the direct way out even at a whole
  // place.
  const Case cases[] = {
      {"on whole pixels", {10, 6}, 1, 2, true},
      {"on whole pixels at an odd half point", {10.5, 6}, 1, 2, true},
      {"a quarter point off the pixels", {10.25, 6}, 1, 2, false},
      {"at half opacity", {10, 6}, 0.5, 2, false},
      {"rendered at another scale than its bitmap's", {10, 6}, 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = std::make_shared<View>(Rect{0, 0, 120, 80});
    page->setBackgroundColor(Color::fromRGBHex(0xF4F1E8));
    auto marks = std::make_shared<Marks>(Rect{c.origin, {80, 50}});
    setBackingStoreKind(*marks->layer(), BackingStoreKind::Bitmap);
    marks->layer()->setContentsScale(2);
    marks->setAlpha(c.alpha);
    page->addSubview(marks);
    const gfx::Image first = renderToImage(*page, c.renderScale);
    // The page's picture is 240 pixels wide at scale 2 and 360 at scale 3, while the layer's
    // bitmap is 80 * 2 = 160, so the width tells where the first drawing went.
    EXPECT_EQ(marks->targetPixelWidth == first.pixelWidth(), c.through);
    const gfx::Image kept = renderToImage(*page, c.renderScale);  // from the bitmap
    renderToImage(*page, c.renderScale);
    // A drawing that went straight into the first picture left no bitmap, so the second render
    // draws once more; otherwise the first render already made it. The third render must add
    // nothing in either case.
    EXPECT_EQ(marks->draws, c.through ? 2 : 1) << "the bitmap is drawn once and kept";
    EXPECT_EQ(marks->targetPixelWidth, 160);
    // The first picture and the one from the bitmap must look alike, or the view would change on
    // its second frame with nothing having happened.
    const gfx::test::ImageDiff d = gfx::test::compareImages(first, kept, 2);
    EXPECT_TRUE(d.matches) << d.summary;
    const Color ground = Color::fromRGBHex(0xF4F1E8);
    // The point lies in the red box, which starts 4 points in. At half opacity red mixes evenly
    // with the page's ground, so the red channel is (1 + ground.r) / 2 and the others are halved.
    expectColor(at(kept, int(c.origin.x + 10), int(c.origin.y + 10), c.renderScale),
                c.alpha < 1 ? Color{(1 + ground.r) / 2, ground.g / 2, ground.b / 2} : Color::red(), "the drawing shows");
  }
}

TEST(Render, WhatABitmapLayersDrawingChangesAfterItShowsInTheSameRender) {
  // A chart whose drawing writes the date of its last bar into a label painted after it.
  struct Chart : Marks {
    using Marks::Marks;
    std::shared_ptr<Label> date;
    std::string last = "2026-12-30";
    void drawRect(gfx::Context& ctx, const Rect& rect) override {
      Marks::drawRect(ctx, rect);
      // Changes another view in the middle of a render. The label comes after the chart in the
      // page, so it has not been painted yet and can still show the new text.
      date->setText(last);
    }
  };
  auto page = std::make_shared<View>(Rect{0, 0, 120, 80});
  page->setBackgroundColor(Color::white());
  auto chart = std::make_shared<Chart>(Rect{0, 0, 120, 60});
  setBackingStoreKind(*chart->layer(), BackingStoreKind::Bitmap);
  chart->layer()->setContentsScale(2);
  chart->date = std::make_shared<Label>(Rect{0, 60, 120, 20});
  page->addSubview(chart);
  page->addSubview(chart->date);
  const auto labelPicture = [&](const gfx::Image& page) {
    // Cut down to the label, so the zero tolerance below applies to its text and not to the
    // chart's marks.
    return page.cropped(gfx::Rect{0, 60, 120, 20});
  };
  // The first round fills a label that had no text yet; the second replaces a text that was
  // already shown.
  for (const char* last : {"2026-12-30", "2026-12-31"}) {
    SCOPED_TRACE(last);
    chart->last = last;
    // Setting `last` alone asks for nothing; the chart must draw again for the label to get its
    // new date.
    chart->setNeedsDisplay();
    const gfx::Image first = renderToImage(*page, 2);
    EXPECT_GT(chart->targetPixelWidth, 160) << "drawn straight into the render";
    const gfx::Image second = renderToImage(*page, 2);
    const gfx::test::ImageDiff d = gfx::test::compareImages(labelPicture(first), labelPicture(second), 0);
    EXPECT_TRUE(d.matches) << "the label showed its text late: " << d.summary;
  }
}

// A recorded drawing with strokes, a gradient, text and a picture, made from a few settings.
struct SheetLook {
  // Digits and Chinese characters together, so the recorded text is not limited to Latin letters.
  std::string caption = "今日 12.50";
  Color mark = Color::red();
  Rect frame{10, 6, 90, 60};
  ContentMode mode = ContentMode::ScaleToFill;
  double alpha = 1;
  bool clipped = false;  // its holder cuts off its right part
  bool faded = false;    // its holder, with a background, is at 60 % opacity
  double renderScale = 2;
};

// Draws with several kinds of operation at once, so that replaying and keeping pixels is tried for
// fills, curves, gradients, text and images together. It reads its settings through a pointer it
// does not own: the look must outlive the view, and a change to it shows only after the sheet is
// asked to draw again.
class Sheet : public View {
 public:
  Sheet(const Rect& frame, const SheetLook* look) : View(frame), look_(look) {}
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    ctx.setFillColor(look_->mark);
    ctx.fillRect({rect.x() + 4, rect.y() + 4, 20, 12});
    ctx.setStrokeColor(Color::fromRGBHex(0x1F8CEB));
    ctx.setLineWidth(1.5);
    ctx.moveTo(rect.x() + 2, rect.maxY() - 3);
    ctx.lineTo(rect.x() + 40, rect.y() + 8);
    ctx.addCurve({rect.x() + 50, rect.y()}, {rect.x() + 60, rect.maxY()}, {rect.maxX() - 2, rect.y() + 20});
    ctx.strokePath();
    ctx.addRect({rect.x() + 30, rect.maxY() - 20, 40, 18});
    // Fades from the mark's colour at 60 % to nothing over 20 points, so translucent pixels are
    // part of the kept picture too.
    ctx.fillPathWithLinearGradient(gfx::Gradient({{0, look_->mark.withAlpha(0.6)}, {1, Color::clear()}}),
                                   {0, rect.maxY() - 20}, {0, rect.maxY()}, gfx::GradientExtend::both());
    gfx::drawText(ctx, look_->caption, gfx::Point{rect.x() + 28, rect.y() + 2}, gfx::Font::systemFont(10),
                  Color::black());
    ctx.drawImage(picture(), {rect.maxX() - 14, rect.maxY() - 14, 10, 10});
  }
  static const gfx::Image& picture() {
    // Built once and shared, so two drawings with the same settings place the same image and do
    // not differ by a newly made one.
    static const gfx::Image image = [] {
      gfx::Context c({4, 4}, 2);
      c.setFillColor(Color::fromRGBHex(0x7A3FC2));
      c.fillEllipseInRect({0, 0, 4, 4});
      return c.makeImage();
    }();
    return image;
  }

 private:
  const SheetLook* look_;
};

// A sheet inside a holder inside a coloured page. The holder can clip or fade without touching the
// sheet, so changes around a recording are tested apart from changes to it.
struct SheetPage {
  ViewPtr page, holder;
  std::shared_ptr<Sheet> sheet;
  explicit SheetPage(const SheetLook& look) {
    page = box({0, 0, 140, 90}, Color::fromRGBHex(0xF4F1E8));
    holder = std::make_shared<View>(Rect{3, 2, 137, 88});
    // Keeps the address of the caller's look, so the look given here must stay alive as long as
    // the page is rendered.
    sheet = std::make_shared<Sheet>(look.frame, &look);
    sheet->layer()->setContentsScale(2);
    holder->addSubview(sheet);
    page->addSubview(holder);
    apply(look);
  }
  void apply(const SheetLook& look) {
    // The mode comes before the frame, because a resize is handled by the mode in force at that
    // moment: Redraw has to be set already when the size changes.
    sheet->setContentMode(look.mode);
    sheet->setFrame(look.frame);
    sheet->setAlpha(look.alpha);
    // The cut at 67.25 falls at 3 + 67.25 = 70.25 in the page, pixel 140.5 at scale 2, so the
    // clip's edge runs through the middle of a pixel and across the sheet.
    holder->setFrame({3, 2, look.clipped ? 67.25 : 137, 88});
    holder->setClipsToBounds(look.clipped);
    holder->setAlpha(look.faded ? 0.6 : 1);
    // With a background the fading holder has two things to blend, so fading it as a group differs
    // from fading the sheet alone.
    holder->setBackgroundColor(look.faded ? Color::fromRGBHex(0xCFE3F7) : Color::clear());
  }
  gfx::Image render(const SheetLook& look) { return renderToImage(*page, look.renderScale); }
};

// Renders after the first show a recording from the pixels its replay left: every change of the
// drawing, of the layer's size or place and of the render must show as a fresh page shows it.
TEST(Render, ARecordingShownAgainShowsWhatAFreshReplayShows) {
  SheetLook look;
  // Holds a pointer to `look`, which the steps change in place, so the sheet's next drawing sees
  // the new values without being given them.
  SheetPage live(look);
  // The picture a page shows the first time it renders (the recording replayed as it is).
  const auto fresh = [](const SheetLook& l, const std::optional<Rect>& drawnAt = std::nullopt) {
    SheetLook at = l;
    // A new page would draw at its final size. To get a stretched picture it is first built and
    // displayed at the old frame and resized after that, with `at` kept alive for the sheet that
    // points to it.
    if (drawnAt) at.frame = *drawnAt;
    SheetPage p(at);
    if (drawnAt) {
      DisplayCycle::prepare(*p.page->layer());  // drawn at its old size, then stretched
      p.sheet->setFrame(l.frame);
    }
    return p.render(l);
  };
  // Starts off the live page, which from here on has a recording that was already shown once.
  gfx::Image before = live.render(look);
  struct Step {
    const char* name;
    std::function<void(SheetLook&)> change;
    bool redisplay;  // the drawing is asked for again
    // Tells the difference between a change of the settings the sheet draws from and a change of
    // its surroundings, for which the kept recording must do.
    bool shows;      // the page looks otherwise than before the step
    // The frame whose drawing is still in use, for the step that stretches it: drawn at 90 x 60
    // and shown at 110 x 70.
    std::optional<Rect> drawnAt = std::nullopt;
  };
  const Step steps[] = {
      {"shown again", [](SheetLook&) {}, false, false},
      {"the same drawing asked for again", [](SheetLook&) {}, true, false},
      {"another caption", [](SheetLook& l) { l.caption = "明日 13.05"; }, true, true},
      {"another colour", [](SheetLook& l) { l.mark = Color::fromRGBHex(0x2E9E4F); }, true, true},
      {"moved by a fraction of a pixel", [](SheetLook& l) { l.frame.origin = {10.3, 6.2}; }, false, true},
      {"moved by whole pixels", [](SheetLook& l) { l.frame.origin = {12, 8}; }, false, true},
      {"stretched", [](SheetLook& l) { l.frame.size = {110, 70}; }, false, true, Rect{12, 8, 90, 60}},
      {"redrawn at a new size", [](SheetLook& l) {
         // Needs no redisplay flag, since the change of size asks for the drawing itself in this
         // mode.
         l.mode = ContentMode::Redraw;
         l.frame.size = {100, 64};
       }, false, true},
      {"at half opacity", [](SheetLook& l) { l.alpha = 0.5; }, false, true},
      {"opaque again", [](SheetLook& l) { l.alpha = 1; }, false, true},
      {"cut by its holder", [](SheetLook& l) { l.clipped = true; }, false, true},
      {"no longer cut", [](SheetLook& l) { l.clipped = false; }, false, true},
      {"drawn anew in a fading holder", [](SheetLook& l) {
         l.faded = true;
         // Changed together with the fade, so the new recording is shown for the first time inside
         // the holder's group, and later outside of it.
         l.caption = "后日 13.10";
       }, true, true},
      {"out of it", [](SheetLook& l) { l.faded = false; }, false, true},
      {"rendered at scale 3", [](SheetLook& l) { l.renderScale = 3; }, false, true},
      {"back at scale 2", [](SheetLook& l) { l.renderScale = 2; }, false, true},
  };
  // The steps build on one another: `look` is never reset, so each one starts from the state, and
  // the kept pixels, the last one left.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(look);
    live.apply(look);
    if (step.redisplay) live.sheet->setNeedsDisplay();
    // Made from the same look by a page with no earlier renders, so it cannot contain anything
    // kept.
    const gfx::Image want = fresh(look, step.drawnAt);
    // Twice, because the first render after a change and the next may get their pixels in
    // different ways. Both must match exactly.
    for (int render = 0; render < 2; ++render) {
      const gfx::Image got = live.render(look);
      const gfx::test::ImageDiff d = gfx::test::compareImages(got, want, 0);
      EXPECT_TRUE(d.matches) << "render " << render << ": " << d.summary;
    }
    // Checks the step itself: one meant to show must change the fresh picture, or a live page that
    // ignored it would pass unnoticed.
    const gfx::test::ImageDiff moved = gfx::test::compareImages(want, before, 0);
    EXPECT_EQ(!moved.matches, step.shows) << moved.summary;
    before = want;
  }
}

class Scroller : public View {
 public:
  using View::View;
  // Fixed at both halves of the content, whatever part the bounds show.
  Rect snapshotContentRect() const override { return {0, 0, 100, 60}; }
};

// Two cards alike, one of them rasterized: every change must show in both alike, and only a
// change of the card's own placement may keep the bitmap.
struct RasterPair {
  struct Card {
    ViewPtr root, card, child;
    std::shared_ptr<TextLayer> text;
  };
  static Card make(bool rasterize) {
    Card c;
    c.root = box({0, 0, 120, 70}, Color::white());
    // At scale 2 the card starts at pixel 20.5, 15, so its bitmap has to deal with a half-pixel
    // offset from the start, and its colour lets the ground show through.
    c.card = box({10.25, 7.5, 70, 40}, Color::fromRGBHex(0x3366CC).withAlpha(0.7));
    c.card->layer()->setCornerRadius(8);
    c.card->layer()->setShadowOpacity(0.5);
    c.card->layer()->setShadowOffset({2, 2});
    c.child = box({6, 6, 20, 20}, Color::fromRGBHex(0xFF9900));
    c.card->addSubview(c.child);
    c.text = std::make_shared<TextLayer>();
    c.text->setFrame({30, 6, 38, 20});
    c.text->setFontSize(12);
    c.text->setString("ab");
    c.card->layer()->addSublayer(c.text);
    c.root->addSubview(c.card);
    // The one difference between the two cards.
    c.card->layer()->setShouldRasterize(rasterize);
    return c;
  }
  // Two separate trees, so that neither render can profit from what the other one kept.
  Card plain = make(false), cached = make(true);

  // Runs the same change on both. It must work through the Card it is given, so that the two stay
  // equal.
  void apply(const std::function<void(Card&)>& change) {
    change(plain);
    change(cached);
  }
  // Renders both and checks that they show the same.
  void expectAlike(const std::string& what) {
    // Up to 3 steps of difference are let through, as the bitmap is blended in one more rounding
    // step. Each call also renders the cached card once, which counts for the bitmap numbers
    // checked in the test.
    const auto diff = gfx::test::compareImages(renderToImage(*plain.root, 2), renderToImage(*cached.root, 2), 3);
    EXPECT_TRUE(diff.matches) << what << ": " << diff.summary;
  }
  // How often the cached card's bitmap has been drawn so far; tests compare it before and after a
  // step.
  uint64_t bitmaps() const { return cached.card->layer()->rasterizationCount(); }
};

TEST(Render, RasterizedLayersShowEveryChangeOfTheirSubtree) {
  fnd::ScopedVirtualClock clock;
  RasterPair pair;
  pair.expectAlike("first render");
  // Later checks count from here, so the test stops if the first render did not make exactly one
  // bitmap.
  ASSERT_EQ(pair.bitmaps(), 1u);
  pair.expectAlike("unchanged");
  EXPECT_EQ(pair.bitmaps(), 1u) << "an unchanged card is copied, not drawn again";

  struct Case {
    const char* name;
    std::function<void(RasterPair::Card&)> change;
    bool drawnAgain;
  };
  // Moving by 3 and 1 points is 6 and 2 pixels, which keeps the card's sub-pixel offset, and
  // opacity is applied when the bitmap is laid down. What alters the card's inside, size or shadow
  // needs new pixels. The changes pile up: the child stays hidden and the card stays faded.
  const Case cases[] = {
      {"moved by whole pixels", [](auto& c) { c.card->setCenter({c.card->center().x + 3, c.card->center().y + 1}); }, false},
      {"faded", [](auto& c) { c.card->setAlpha(0.5); }, false},
      {"child's colour", [](auto& c) { c.child->setBackgroundColor(Color::fromRGBHex(0x22AA44)); }, true},
      {"child hidden", [](auto& c) { c.child->setHidden(true); }, true},
      {"child added", [](auto& c) { c.card->addSubview(box({50, 28, 10, 10}, Color::red())); }, true},
      {"text", [](auto& c) { c.text->setString("cd"); }, true},
      {"own colour", [](auto& c) { c.card->setBackgroundColor(Color::black().withAlpha(0.4)); }, true},
      {"own size", [](auto& c) { c.card->setFrame({c.card->frame().origin, {60, 30}}); }, true},
      {"shadow", [](auto& c) { c.card->layer()->setShadowRadius(6); }, true},
  };
  for (const auto& c : cases) {
    const uint64_t before = pair.bitmaps();
    pair.apply(c.change);
    pair.expectAlike(c.name);
    // Checked both ways: a missing redraw would show old content, and a needless one would lose
    // the gain of rasterizing.
    EXPECT_EQ(pair.bitmaps() > before, c.drawnAgain) << c.name;
  }
  // Moved by half a pixel: copied to a whole pixel at first (as a scrolling list moves), drawn
  // for the new offset once it stays there.
  const uint64_t moved = pair.bitmaps();
  // A quarter point is half a pixel at scale 2.
  pair.apply([](auto& c) { c.card->setCenter({c.card->center().x + 0.25, c.card->center().y}); });
  // Not compared with the plain card, because this render may place the copy up to a part of a
  // pixel away from it.
  renderToImage(*pair.cached.root, 2);
  EXPECT_EQ(pair.bitmaps(), moved);
  pair.expectAlike("at rest at the new offset");
  const uint64_t settled = pair.bitmaps();
  // One new bitmap, made by the second render in the same place.
  EXPECT_EQ(settled, moved + 1);

  // A sublayer that animates is drawn as it is at the clock's time; the final state is drawn again
  // into the bitmap once the animation is over.
  pair.apply([](auto& c) { c.text->addAnimation(BasicAnimation::create("position.x", 20, 40, 1)); });
  // Half of the way from 20 to 40, so the text's position is 30 in both cards.
  clock->advance(0.5);
  pair.expectAlike("text half way");
  // While the sublayer moves, the picture is right without a new bitmap being counted, so a
  // running animation does not draw one per frame.
  EXPECT_EQ(pair.bitmaps(), settled);
  clock->advance(1);
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  pair.expectAlike("text at the end");
  // The animation did not change the layer's own position, so the text is back at rest, and that
  // state is drawn into the bitmap once.
  EXPECT_EQ(pair.bitmaps(), settled + 1);

  // The card's own flight keeps its bitmap: moving, it lands on whole pixels, so after the first
  // steps, which leave the sub-pixel offset of its rest, one bitmap serves the whole way.
  pair.apply([](auto& c) { c.card->layer()->addAnimation(BasicAnimation::create("position", gfx::Point{40, 22}, gfx::Point{70, 40}, 1)); });
  // Position (46, 25.6) at 0.2 and (52, 29.2) at 0.4. The render in between lets the change from
  // rest to flight happen before the counting starts.
  clock->advance(0.2);
  renderToImage(*pair.cached.root, 2);
  clock->advance(0.2);
  pair.expectAlike("card at 0.4");
  // Taken after the second step of the flight; the two steps below must not add to it.
  const uint64_t flying = pair.bitmaps();
  for (double t : {0.6, 0.8}) {
    clock->advance(0.2);
    pair.expectAlike("card at " + std::to_string(t));
  }
  EXPECT_EQ(pair.bitmaps(), flying);
}

// A rasterized card over a picture of many colours shows its bitmap composited as the compositor
// paints a picture over another, to the last bit: at whole opacity, cut by its holder, partly off
// the render, and inside a fading holder (the bitmap then lands in the holder's own group).
TEST(Render, RasterizedLayersCompositeAsTheCompositorPaintsThem) {
  const Rect area{0, 0, 120, 70};
  const gfx::Image picture = gfx::Image::filledARGB32(240, 140, 2, [](uint32_t* px, size_t stride) {
    for (int y = 0; y < 140; ++y) {
      // The stride is in bytes and may exceed the row's 240 pixels, so the row is found through a
      // byte pointer.
      auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(px) + size_t(y) * stride);
      for (int x = 0; x < 240; ++x) {
        // Premultiplied, some of it translucent, so that every channel of the target varies.
        const uint32_t a = (x + y) % 3 == 0 ? 0x80u : 0xffu;
        // The remainder by a + 1 keeps each channel at or below alpha, as premultiplied colours
        // need. At x = 30, y = 0 alpha is 0x80 = 128 and red is 210 % 129 = 81.
        const uint32_t r = uint32_t(x * 7 + y) % (a + 1), g = uint32_t(y * 5 + x * 3) % (a + 1), b = uint32_t(x ^ y) % (a + 1);
        row[x] = a << 24 | r << 16 | g << 8 | b;
      }
    }
  });
  struct Case {
    const char* name;
    gfx::Point cardAt;   // in the holder
    Rect holder;         // in the root
    bool clipped;        // the holder cuts the card
    double holderAlpha;
  };
  // All places fall on whole pixels at scale 2, for example 12.5 + 5 = 17.5 as pixel 35, so the
  // bitmap is copied without resampling and an exact match can be asked for.
  const Case cases[] = {
      {"at whole opacity", {10.5, 7}, area, false, 1},
      {"cut by its holder", {10.5, 7}, {20, 12, 50.5, 30}, true, 1},
      {"partly off the render", {-20, 45}, area, false, 1},
      {"inside a fading holder", {5, 6}, {12.5, 9, 90, 55}, false, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = std::make_shared<View>(area);
    root->layer()->setContents(picture);
    auto holder = std::make_shared<View>(c.holder);
    holder->setClipsToBounds(c.clipped);
    holder->setAlpha(c.holderAlpha);
    root->addSubview(holder);
    auto card = box({c.cardAt, {70, 40}}, Color::fromRGBHex(0x3366CC).withAlpha(0.6));
    card->layer()->setCornerRadius(9);
    card->addSubview(box({6, 6, 18, 18}, Color::fromRGBHex(0xFF9900).withAlpha(0.8)));
    auto text = std::make_shared<TextLayer>();
    text->setFrame({28, 8, 40, 22});
    text->setFontSize(13);
    text->setString("弹幕 ab");
    text->setForegroundColor(Color::white());
    card->layer()->addSublayer(text);
    holder->addSubview(card);
    // Switched on once the card is complete and in the tree, so the single render below makes the
    // single bitmap.
    card->layer()->setShouldRasterize(true);

    const gfx::Image got = renderToImage(*root, 2);
    // Without a bitmap the comparison would test ordinary drawing, so the case stops here.
    ASSERT_EQ(card->layer()->rasterizationCount(), 1u);
    // What the compositor paints: the card's own picture (its bitmap's pixels) over the picture
    // without it, inside the holder's cut, at the holder's opacity.
    const gfx::Image alone = renderToImage(*card, 2);
    // Hiding the card leaves the holder and the picture as they were, which gives the ground the
    // card is laid on.
    card->setHidden(true);
    const gfx::Image under = renderToImage(*root, 2);
    gfx::Context want(area.size, 2);
    // Copy puts the ground's pixels down as they are, translucent ones included, in place of
    // blending them into the empty surface.
    want.drawImage(under, area, gfx::BlendMode::Copy, 1);
    // Set after the ground is drawn, so it cuts the card and not the picture around it.
    if (c.clipped) want.clipToRect(c.holder);
    // The holder holds nothing but the card, so fading the holder's group equals drawing the
    // card's picture at the holder's opacity.
    want.drawImage(alone, {c.holder.x() + c.cardAt.x, c.holder.y() + c.cardAt.y, 70, 40}, gfx::BlendMode::Normal,
                   c.holderAlpha);
    // No tolerance: a single step of difference in one channel fails the case.
    const gfx::test::ImageDiff d = gfx::test::compareImages(got, want.takeImage(), 0);
    EXPECT_TRUE(d.matches) << d.summary;
  }
}

// A layer that counts the times its own drawing is asked for.
class CountingLayer : public Layer {
 public:
  // Counts calls and fills its bounds in red, so a test can see both that it was drawn and whether
  // it shows.
  void renderContent(gfx::Context& ctx, const Presentation&) const override {
    ++drawn;
    ctx.setFillColor(Color::red());
    ctx.fillRect(bounds());
  }
  // Mutable because renderContent is const.
  mutable int drawn = 0;
};

// What an opaque layer paints over every pixel is left out of a render; anything short of that
// (part of a pixel, a corner, a fade, a motion, a clip, a picture not known opaque) is drawn.
TEST(Render, WhatAnOpaqueLayerPaintsOverIsLeftOut) {
  const Color blue = Color::fromRGBHex(0x2040C0), green = Color::fromRGBHex(0x20A040);
  auto picture = [&](bool opaque) {
    // 20 pixels at a scale of 0.2 make 100 points, the size of the layer that shows it.
    return gfx::Image::filledARGB32(
        20, 20, 0.2, [&](uint32_t* px, size_t stride) {
          // The pixels are the same opaque green whichever flag is passed. The two kinds of
          // picture differ in what the image says about itself, not in what it shows.
          for (int y = 0; y < 20; ++y) std::fill_n(reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(px) + y * stride), 20, 0xff20a040u);
        },
        nullptr, opaque);
  };
  struct Case {
    const char* what;
    std::function<void(Layer& cover, Layer& holder, RenderOptions& options)> set;
    // Whether the layer below must have been drawn; it is left out only where the cover hides all
    // of it.
    bool underDrawn;
    std::optional<Color> middle;  // what shows at the middle, where it is plain
  };
  const Case cases[] = {
      {"an opaque background over every pixel", [](Layer&, Layer&, RenderOptions&) {}, false, blue},
      {"an opaque picture over every pixel, no background",
       [&](Layer& c, Layer&, RenderOptions&) {
         c.setBackgroundColor(Color::clear());
         c.setContents(picture(true));
       },
       false, green},
      {"an opaque picture over the background",
       [&](Layer& c, Layer&, RenderOptions&) { c.setContents(picture(true)); }, false, green},
      {"a picture not known opaque", [&](Layer& c, Layer&, RenderOptions&) {
         // The background goes as well, or its opaque blue would hide the layer below whatever the
         // picture is.
         c.setBackgroundColor(Color::clear());
         c.setContents(picture(false));
       }, true, green},
      {"a background all but opaque", [&](Layer& c, Layer&, RenderOptions&) { c.setBackgroundColor(blue.withAlpha(0.99)); },
       true, std::nullopt},
      {"a layer fading", [](Layer& c, Layer&, RenderOptions&) { c.setOpacity(0.5); }, true, std::nullopt},
      {"half a pixel short", [](Layer& c, Layer&, RenderOptions&) { c.setFrame({0, 0, 100, 99.75}); }, true, blue},
      {"rounded corners", [](Layer& c, Layer&, RenderOptions&) { c.setCornerRadius(4); }, true, blue},
      {"on its way in", [](Layer& c, Layer&, RenderOptions&) { c.addAnimation(BasicAnimation::create("position.x", 60, 50, 1)); },
       true, blue},
      {"hidden", [](Layer& c, Layer&, RenderOptions&) { c.setHidden(true); }, true, Color::red()},
      {"in a holder that clips it short",
       [](Layer&, Layer& h, RenderOptions&) {
         // The cover is still 100 high, but the holder lets just 90 through, so the strip at the
         // bottom is not covered.
         h.setFrame({0, 0, 100, 90});
         h.setMasksToBounds(true);
       },
       true, blue},
      {"a render wider than the layer",
       [](Layer&, Layer&, RenderOptions& o) { o.rect = Rect{-10, -10, 120, 120}; }, true, blue},
  };
  // Never advanced here, so the animated cover stays at its start: centred at 60, it covers 10 to
  // 110 and leaves the left strip open.
  fnd::ScopedVirtualClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = std::make_shared<Layer>();
    root->setFrame({0, 0, 100, 100});
    root->setBackgroundColor(Color::white());
    root->setBorderWidth(1);
    root->setBorderColor(Color::black());
    auto under = std::make_shared<CountingLayer>();
    // Added before the holder, hence below the cover and of the same size, so the cover alone
    // decides whether it is needed.
    under->setFrame({0, 0, 100, 100});
    root->addSublayer(under);
    auto holder = std::make_shared<Layer>();
    holder->setFrame({0, 0, 100, 100});
    root->addSublayer(holder);
    auto cover = std::make_shared<Layer>();
    cover->setFrame({0, 0, 100, 100});
    cover->setBackgroundColor(blue);
    holder->addSublayer(cover);
    // Comes after the holder, so it lies above the cover and must be drawn in every case.
    auto over = std::make_shared<Layer>();
    over->setFrame({40, 0, 20, 10});
    over->setBackgroundColor(Color::white());
    root->addSublayer(over);
    RenderOptions options;
    // Runs on the finished tree, so a case changes just the one condition it is about.
    c.set(*cover, *holder, options);
    gfx::Image img = renderLayerToImage(*root, 2, options);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(under->drawn > 0, c.underDrawn);
    // A render rect with a negative origin shifts the picture: with -10 the layer's own 0, 0 is
    // found at 10, 10.
    const double dx = options.rect ? -options.rect->x() : 0, dy = options.rect ? -options.rect->y() : 0;
    if (c.middle) expectColor(at(img, dx + 50, dy + 50), *c.middle, "the middle");
    expectColor(at(img, dx + 50, dy + 5), Color::white(), "a layer above the cover");
    // The border is painted after the sublayers, so the cover hides the root's inside but must not
    // cost it its border.
    expectColor(at(img, dx + 0.25, dy + 50), Color::black(), "the root's border, drawn after its sublayers");
  }
}

// What a room shows: a picture that changes every frame (the video), a board of many items at
// rest and a caption deep in a panel, over it. Between renders the display passes look only
// where something asked for work, so each change below must still show in the next render,
// over the picture's own pixels, as in a tree built afresh in that state.
namespace text_over_picture {

// The complete description of what the scene shows, so that the live scene can be changed to it
// and a new one built from it, and the two compared.
struct State {
  int frame = 0;
  std::string caption = "first";
  Color captionColor = Color::white();
  bool extraItem = false;
  double panelShift = 0;  // where the panel's layout puts the caption
  bool mark = false;      // what the drawn badge shows
};

gfx::Image framePicture(int frame) {
  // Adds 0x10 to each channel per frame: frame 1 gives 0x304050. At most 7 steps are added, 0x40
  // going to 0xb0, so no channel runs over into the next, and neighbouring frames always differ.
  const uint32_t argb = 0xff000000u | uint32_t(0x203040 + 0x101010 * (frame % 8));
  return gfx::Image::filledARGB32(
      100, 150, 1, [&](uint32_t* px, size_t stride) {
        for (int y = 0; y < 150; ++y) std::fill_n(reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(px) + y * stride), 100, argb);
      },
      nullptr, true);
}

class Panel : public View {
 public:
  using View::View;
  double shift = 0;
  ViewPtr caption;
  // The caption gets its place here and nowhere else, so a changed shift shows only after a layout
  // pass. The pointer must be set before the first one.
  void layoutSubviews() override { caption->setFrame({4 + shift, 4, 80, 20}); }
};

class Badge : public View {
 public:
  using View::View;
  bool mark = false;
  void drawRect(gfx::Context& ctx, const Rect&) override {
    ctx.setFillColor(mark ? Color::red() : Color::green());
    // Both colour and width depend on the mark, so drawing over the old badge without clearing it
    // would leave green at the right.
    ctx.fillRect({2, 2, mark ? 6.0 : 12.0, 6});
  }
};

// One window with the picture at the bottom and the texts over it. Everything that can change goes
// through apply, so a live scene and a new one reach a state by the same code.
struct Scene {
  std::shared_ptr<Window> window;
  ViewPtr video, board;
  std::shared_ptr<Panel> panel;
  std::shared_ptr<Label> caption;
  std::shared_ptr<Badge> badge;

  explicit Scene(const State& s) {
    window = std::make_shared<Window>(Rect{0, 0, 100, 150});
    window->setBackgroundColor(Color::black());
    video = std::make_shared<View>(Rect{0, 0, 100, 150});
    window->addSubview(video);
    board = std::make_shared<View>(Rect{0, 60, 100, 60});
    window->addSubview(board);
    // Five columns and eight rows: item 39 lands in column 4, row 7, at (80, 49). They stay as
    // they are, so the display passes have many settled views to skip.
    for (int i = 0; i < 40; ++i) {
      auto item = std::make_shared<Label>(Rect{double(i % 5) * 20, double(i / 5) * 7, 18, 6});
      item->setText(std::to_string(i));
      item->setTextColor(Color::yellow());
      board->addSubview(item);
    }
    // Puts the panel, and so the caption, deeper in the tree: a request for work has to be found
    // through views that need nothing themselves.
    auto outer = std::make_shared<View>(Rect{0, 0, 100, 60});
    window->addSubview(outer);
    panel = std::make_shared<Panel>(Rect{0, 10, 100, 40});
    outer->addSubview(panel);
    caption = std::make_shared<Label>();
    // Set before any display pass can lay the panel out, since layoutSubviews uses it.
    panel->caption = caption;
    panel->addSubview(caption);
    badge = std::make_shared<Badge>(Rect{80, 130, 16, 10});
    outer->addSubview(badge);
    // Last, because it reaches into every view made above.
    apply(s);
  }
  void apply(const State& s) {
    video->layer()->setContents(framePicture(s.frame));
    caption->setText(s.caption);
    caption->setTextColor(s.captionColor);
    // The count tells whether the item is already there. The state keeps extraItem on in the later
    // cases, and without this check each of them would add another.
    if (s.extraItem && board->subviews().size() == 40) {
      auto extra = std::make_shared<Label>(Rect{10, 50, 60, 8});
      extra->setText("new");
      extra->setTextColor(Color::cyan());
      board->addSubview(extra);
    }
    // Asks for layout only on a real change. Asking every time would let the scene pass even if a
    // pass overlooked the one request that matters.
    if (panel->shift != s.panelShift) {
      panel->shift = s.panelShift;
      panel->setNeedsLayout();
    }
    if (badge->mark != s.mark) {
      badge->mark = s.mark;
      // The mark is a plain field, so nothing but this call tells the view to draw again.
      badge->setNeedsDisplay();
    }
  }
};

}  // namespace text_over_picture

TEST(Render, TextOverAPlayingPictureShowsEachChangeAndThePicturesPixels) {
  using namespace text_over_picture;
  fnd::ScopedVirtualClock clock;
  State state;
  Scene live(state);
  live.window->makeKeyAndVisible();
  renderToImage(*live.window, 2);
  DisplayCycle::runNow();  // shown: the tree is settled, its passes have nothing left to do
  struct Case {
    const char* what;
    std::function<void(State&)> change;
  };
  const Case cases[] = {
      {"the picture alone", [](State&) {}},
      {"another caption", [](State& s) { s.caption = "second line"; }},
      {"the caption's colour", [](State& s) { s.captionColor = Color::fromRGBHex(0xFF8040); }},
      {"an item joins the settled board", [](State& s) { s.extraItem = true; }},
      {"the panel lays the caption out elsewhere", [](State& s) { s.panelShift = 9; }},
      {"the badge draws again", [](State& s) { s.mark = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The picture changes in every case, so each render has something new at the bottom while the
    // text above is mostly at rest.
    ++state.frame;
    c.change(state);
    live.apply(state);
    const gfx::Image got = renderToImage(*live.window, 2);
    // Built straight in the changed state, with no earlier display to rely on.
    Scene fresh(state);
    // Shown without becoming the key window, so the live window keeps that role.
    fresh.window->setHidden(false);
    const gfx::Image want = renderToImage(*fresh.window, 2);
    // Taken off the screen again before the next case, which builds a scene of its own.
    fresh.window->setHidden(true);
    const gfx::test::ImageDiff d = gfx::test::compareImages(got, want, 0);
    EXPECT_TRUE(d.matches) << d.summary;
    // Beside the text, the picture of this frame, pixel for pixel.
    EXPECT_EQ(got.pixelARGB(190, 2), framePicture(state.frame).pixelARGB(95, 1));
    // Settles the tree once more, so the next change is again the only work waiting.
    DisplayCycle::runNow();
  }
  live.window->setHidden(true);
}

TEST(Render, SnapshotsShowTheWholeContentAndBadRequestsFailCleanly) {
  auto s = std::make_shared<Scroller>(Rect{0, 0, 100, 30});
  s->setClipsToBounds(true);
  // Moves the bounds' origin to y = 30, so the red box lies above the visible part and the blue
  // one fills it.
  s->setBounds({0, 30, 100, 30});  // scrolled to the second half
  s->addSubview(box({0, 0, 100, 30}, Color::red()));
  s->addSubview(box({0, 30, 100, 30}, Color::blue()));
  gfx::Image visible = renderToImage(*s, 1);
  EXPECT_EQ(visible.pixelHeight(), 30);
  expectColor(at(visible, 50, 15, 1), Color::blue(), "the visible part");
  // Takes its area from snapshotContentRect, so neither the scroll position nor the view's own
  // clipping may cut it.
  gfx::Image whole = snapshotContent(*s, 1);
  EXPECT_EQ(whole.pixelHeight(), 60);
  expectColor(at(whole, 50, 15, 1), Color::red(), "the hidden part of the content");
  expectColor(at(whole, 50, 45, 1), Color::blue(), "the visible part of the content");

  // Zero width leaves no pixels to draw into, and the answer is a null image.
  View empty(Rect{0, 0, 0, 10});
  EXPECT_TRUE(renderToImage(empty).isNull());
  std::string dir = (std::filesystem::temp_directory_path() / "quillon-ui-no-such-dir").string();
  EXPECT_FALSE(writePng(*s, dir + "/x.png"));
  // A failed write must not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(dir));
  // QUILLON_HOME has to be set in the environment before this test runs.
  std::string ok = std::string(std::getenv("QUILLON_HOME")) + "/snap.png";
  EXPECT_TRUE(writePng(*s, ok, 1));
  EXPECT_EQ(gfx::Image::fromFile(ok).pixelWidth(), 100);
}

TEST(Render, ScreenStacksVisibleWindowsByLevel) {
  // The registry is shared by the whole process, so windows of an earlier test would otherwise
  // appear in the picture.
  WindowRegistry::shared().reset();
  auto main = std::make_shared<Window>(Rect{0, 0, 375, 667});
  main->setBackgroundColor(Color::white());
  main->makeKeyAndVisible();
  auto alert = std::make_shared<Window>(Rect{100, 100, 50, 50});
  alert->setWindowLevel(WindowLevel::Alert);
  alert->setBackgroundColor(Color::green());
  alert->setHidden(false);
  // Never shown, though it is as large as the screen and made last: were it drawn, the red would
  // cover the main window.
  auto hidden = std::make_shared<Window>(Rect{0, 0, 375, 667});
  hidden->setBackgroundColor(Color::red());
  // Added after the alert window was made, and it covers the alert's place. Green at (120, 120)
  // therefore means that the window's level decides, not the order of adding.
  main->addSubview(box({100, 100, 200, 200}, Color::blue()));
  gfx::Image screen = renderScreen(1);
  EXPECT_EQ(screen.pixelWidth(), 375);
  expectColor(at(screen, 120, 120, 1), Color::green(), "the alert window in front");
  expectColor(at(screen, 200, 200, 1), Color::blue(), "the main window's content");
  expectColor(at(screen, 10, 10, 1), Color::white(), "the hidden window is not shown");
  WindowRegistry::shared().reset();
}

// A page turned to landscape is pictured as the phone shows it: the screen's picture turns with
// the key window, whole, not the upright screen with the turned window cut at its right.
class TurningPage : public ViewController {
 public:
  // Allows each orientation, without which the turn asked for in the test could be refused.
  InterfaceOrientationMask supportedInterfaceOrientations() const override { return InterfaceOrientationMask::All; }
};

TEST(Render, ScreenTurnsWithALandscapeInterface) {
  WindowRegistry::shared().reset();
  // Taken before the turn, as the reference for both pictures.
  const gfx::Size upright = Screen::main().bounds().size;
  auto main = std::make_shared<Window>(Rect{{0, 0}, upright});
  main->setBackgroundColor(Color::white());
  setRootViewController(*main, std::make_shared<TurningPage>());
  main->makeKeyAndVisible();
  ASSERT_TRUE(rotateWindow(*main, InterfaceOrientation::LandscapeRight));
  // In landscape the window is as wide as the upright screen is high, so this box sits near the
  // bottom right of the turned page, outside the upright screen's width.
  main->addSubview(box({upright.height - 40, upright.width - 40, 30, 30}, Color::blue()));
  const gfx::Image screen = renderScreen(2);
  // Width and height have changed places: the picture is the height times 2 across.
  EXPECT_EQ(screen.pixelWidth(), int(upright.height * 2));
  EXPECT_EQ(screen.pixelHeight(), int(upright.width * 2));
  // The box's centre, 40 - 15 = 25 points from both edges.
  expectColor(at(screen, upright.height - 25, upright.width - 25), Color::blue(), "the page's bottom right");
  // Turning back checks that the picture follows the window and does not stay in landscape.
  ASSERT_TRUE(rotateWindow(*main, InterfaceOrientation::Portrait));
  EXPECT_EQ(renderScreen(1).pixelWidth(), int(upright.width)) << "upright again";
  WindowRegistry::shared().reset();
}

}  // namespace Render_test
}  // namespace ui
