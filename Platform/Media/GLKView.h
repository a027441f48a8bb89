#pragma once
// media::GLKView: a view drawn with OpenGL ES, as the platform's GLKit view. display() makes the
// view's context current, binds a frame buffer of the view's size in pixels (bounds times
// contentScaleFactor across and verticalScaleFactor down, opaque RGB), calls the delegate's drawInRect and reads the pixels back into
// an image that the view shows in the view tree as its layer's contents (so the drawing is in renders, screenshots and
// the desktop window alike). Until the first display, and without a context, the view shows its
// background colour.
//
// The frame buffer is made on the first display and again when the size in pixels changes; it
// belongs to the view's context and goes with the view. The delegate is not owned.
//
// Main thread (the context is current on it while the view displays).

#include <cstdint>
#include <memory>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace media {

class EAGLContext;
class GLKView;

class GLKViewDelegate {
 public:
  virtual ~GLKViewDelegate() = default;
  // Draw into the bound frame buffer; `rect` is the view's bounds in points.
  virtual void glkViewDrawInRect(GLKView& view, const gfx::Rect& rect) = 0;
};

class GLKView : public ui::View {
  FND_CLASS(GLKView)

 public:
  GLKView(const gfx::Rect& frame, std::shared_ptr<EAGLContext> context);
  ~GLKView() override;

  const std::shared_ptr<EAGLContext>& context() const { return context_; }
  void setContext(std::shared_ptr<EAGLContext> context);
  GLKViewDelegate* delegate() const { return delegate_; }
  void setDelegate(GLKViewDelegate* delegate) { delegate_ = delegate; }
  double contentScaleFactor() const { return scale_; }
  // Sets both the pixels a point of the width and of the height.
  void setContentScaleFactor(double scale);
  // The frame buffer with fewer pixels a point down than across (a picture that has fewer rows
  // than the view has points): the pixels read back are stretched over the view's height.
  void setContentScaleFactors(double horizontal, double vertical);
  double verticalScaleFactor() const { return verticalScale_; }

  // Draws now (see above). False when there is no context, it cannot be made current, the size
  // is empty or the frame buffer cannot be made.
  bool display();
  // What the last display drew (null before it).
  const gfx::Image& snapshot() const { return image_; }
  // Displays drawn so far.
  uint64_t displayCount() const { return displays_; }

 private:
  bool prepareFramebuffer(int width, int height);
  void deleteFramebuffer();

  std::shared_ptr<EAGLContext> context_;
  GLKViewDelegate* delegate_ = nullptr;
  double scale_ = 1;
  double verticalScale_ = 1;
  uint32_t framebuffer_ = 0, colorbuffer_ = 0;
  int fbWidth_ = 0, fbHeight_ = 0;
  gfx::Image image_;
  // The buffer shown before the last display, filled by the next one when nothing holds it.
  gfx::Image spare_;
  uint64_t displays_ = 0;
};

}  // namespace media
