// The GL view: what the delegate draws reaches the view tree at the view's size in pixels, the
// right way up; without a context nothing is drawn.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "Media/EAGLContext.h"
#include "Media/GLKView.h"
#include "UIKit/Render.h"

namespace media {
namespace GLKView_test {

// Clears the bottom half red and the top half blue (GL's rows count from the bottom).
struct Halves : GLKViewDelegate {
  int draws = 0;
  void glkViewDrawInRect(GLKView& view, const gfx::Rect&) override {
    ++draws;
    const int w = static_cast<int>(view.bounds().size.width * view.contentScaleFactor());
    const int h = static_cast<int>(view.bounds().size.height * view.verticalScaleFactor());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, w, h / 2);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, h / 2, w, h - h / 2);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
};

TEST(GLKViewTest, TheDrawingIsReadBackUprightAndOpaqueAtTheViewsPixelSize) {
  auto context = EAGLContext::create(EAGLRenderingAPI::OpenGLES2);
  ASSERT_TRUE(context) << "no GL ES 2.0 driver";
  EXPECT_FALSE(EAGLContext::create(EAGLRenderingAPI::OpenGLES1));
  auto view = std::make_shared<GLKView>(gfx::Rect{0, 0, 30, 20}, context);
  view->setContentScaleFactor(2);
  Halves halves;
  view->setDelegate(&halves);
  ASSERT_TRUE(view->display());
  const gfx::Image& image = view->snapshot();
  ASSERT_EQ(image.pixelWidth(), 60);
  ASSERT_EQ(image.pixelHeight(), 40);
  EXPECT_EQ(image.pixelARGB(30, 2), 0xff0000ffu) << "the top of the view is GL's last rows";
  EXPECT_EQ(image.pixelARGB(30, 37), 0xffff0000u) << "opaque, whatever alpha was drawn";
  // A new size makes a new frame buffer.
  view->setFrame({0, 0, 10, 10});
  ASSERT_TRUE(view->display());
  EXPECT_EQ(view->snapshot().pixelWidth(), 20);
  EXPECT_EQ(halves.draws, 2);
  // Fewer pixels down than across: the rows read back are stretched over the view.
  view->setContentScaleFactors(2, 0.5);
  ASSERT_TRUE(view->display());
  ASSERT_EQ(view->snapshot().pixelWidth(), 20);
  ASSERT_EQ(view->snapshot().pixelHeight(), 5);
  const gfx::Image shown = ui::renderToImage(*view, 2);
  ASSERT_EQ(shown.pixelHeight(), 20);
  EXPECT_EQ(shown.pixelARGB(10, 1), 0xff0000ffu);
  EXPECT_EQ(shown.pixelARGB(10, 18), 0xffff0000u);
  view->setContentScaleFactor(1);
  EXPECT_EQ(view->verticalScaleFactor(), 1) << "one factor sets both";
  EXPECT_EQ(EAGLContext::currentContext(), context);
}

// Clears to the colour it is given.
struct Fill : GLKViewDelegate {
  float r = 0, g = 0, b = 0;
  void glkViewDrawInRect(GLKView&, const gfx::Rect&) override {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

// Displays alternate two buffers; one still held elsewhere (a screenshot) is never drawn over.
TEST(GLKViewTest, APictureHeldElsewhereKeepsItsPixels) {
  auto view = std::make_shared<GLKView>(gfx::Rect{0, 0, 8, 8}, EAGLContext::create(EAGLRenderingAPI::OpenGLES2));
  Fill fill;
  view->setDelegate(&fill);
  fill.r = 1;
  ASSERT_TRUE(view->display());
  const gfx::Image red = view->snapshot();
  for (float g : {1.0f, 0.0f, 1.0f}) {
    fill.r = 0, fill.g = g, fill.b = 1 - g;
    ASSERT_TRUE(view->display());
    EXPECT_EQ(view->snapshot().pixelARGB(4, 4), g ? 0xff00ff00u : 0xff0000ffu);
    EXPECT_EQ(view->layer()->contents().pixelARGB(4, 4), view->snapshot().pixelARGB(4, 4)) << "what the view shows";
  }
  EXPECT_EQ(red.pixelARGB(4, 4), 0xffff0000u);
}

TEST(GLKViewTest, WithoutAContextNothingIsDrawn) {
  EAGLContext::refuseNewContexts(true);
  EXPECT_FALSE(EAGLContext::create(EAGLRenderingAPI::OpenGLES2));
  EAGLContext::refuseNewContexts(false);
  auto view = std::make_shared<GLKView>(gfx::Rect{0, 0, 10, 10}, nullptr);
  Halves halves;
  view->setDelegate(&halves);
  EXPECT_FALSE(view->display());
  EXPECT_EQ(halves.draws, 0);
  EXPECT_FALSE(view->snapshot());
  EXPECT_FALSE(EAGLContext::setCurrentContext(nullptr));
  EXPECT_FALSE(EAGLContext::currentContext());
}

}  // namespace GLKView_test
}  // namespace media
