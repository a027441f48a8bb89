/*
 * Draws a view through OpenGL ES into an offscreen framebuffer and hands the pixels to the layer
 * as an image. Each display makes the context current, fits the framebuffer to the size in pixels,
 * lets the delegate draw, then reads back. Two images take turns as the target, and the GL names
 * are valid only in the view's context, so they are deleted before that context is replaced.
 */
#include "Media/GLKView.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "Media/EAGLContext.h"

#ifndef GL_PACK_REVERSE_ROW_ORDER_ANGLE
// Defined for headers that lack it; whether the driver supports it is asked at run time.
#define GL_PACK_REVERSE_ROW_ORDER_ANGLE 0x93A4
#endif
#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace media {

namespace GLKView_detail {

// Needs a current context. A hit counts only between spaces or the ends of the list, so a name
// that is merely the beginning of a longer one is passed over.
bool hasExtension(const char* name) {
  const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  const size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name))
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace GLKView_detail

GLKView::GLKView(const gfx::Rect& frame, std::shared_ptr<EAGLContext> context) : View(frame), context_(std::move(context)) {
  setOpaque(true);
}

GLKView::~GLKView() { deleteFramebuffer(); }

void GLKView::setContext(std::shared_ptr<EAGLContext> context) {
  if (context == context_) return;
  // Has to run while context_ is still the old one, which owns the names.
  deleteFramebuffer();
  context_ = std::move(context);
}

void GLKView::setContentScaleFactor(double scale) { setContentScaleFactors(scale, scale); }

void GLKView::setContentScaleFactors(double horizontal, double vertical) {
  scale_ = horizontal > 0 ? horizontal : 1;
  // A vertical factor of zero or less follows the horizontal one. The new factors take effect at
  // the next display, which compares the pixel size.
  verticalScale_ = vertical > 0 ? vertical : scale_;
}

void GLKView::deleteFramebuffer() {
  if (!framebuffer_ && !colorbuffer_) return;
  // Deleting needs the view's own context, so the caller's is remembered and put back afterwards.
  auto previous = EAGLContext::currentContext();
  if (context_ && EAGLContext::setCurrentContext(context_)) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorbuffer_);
    if (previous != context_) EAGLContext::setCurrentContext(previous);
  }
  // Cleared even if the context could not be made current, so that the next display generates new
  // names.
  framebuffer_ = colorbuffer_ = 0;
  fbWidth_ = fbHeight_ = 0;
}

bool GLKView::prepareFramebuffer(int width, int height) {
  if (framebuffer_ && fbWidth_ == width && fbHeight_ == height) {
    // Bound again each time, since other GL code may have bound another framebuffer since the last
    // display.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  // A change of size keeps both names and only gives the renderbuffer new storage.
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  if (!colorbuffer_) glGenRenderbuffers(1, &colorbuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorbuffer_);
  // Opaque, as the platform's GL layer: the pixels read back carry full alpha.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8_OES, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorbuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  fbWidth_ = width;
  fbHeight_ = height;
  return true;
}

bool GLKView::display() {
  const gfx::Rect rect = bounds();
  // Adding 0.5 rounds to the nearest pixel: 15 points at factor 0.5 give 7.5 and so 8 rows.
  const int width = static_cast<int>(rect.size.width * scale_ + 0.5);
  const int height = static_cast<int>(rect.size.height * verticalScale_ + 0.5);
  // The context stays current after display returns; the earlier one is not restored.
  if (!context_ || width <= 0 || height <= 0 || !EAGLContext::setCurrentContext(context_)) return false;
  if (!prepareFramebuffer(width, height)) return false;
  glViewport(0, 0, width, height);
  if (delegate_) delegate_->glkViewDrawInRect(*this, rect);
  // Rows top first in the byte order of the images (premultiplied ARGB words): Mesa reads them
  // so directly; elsewhere they are turned and swapped here. The pixels go straight into the
  // image, whose buffer alternates with the one shown before; the colour buffer has no alpha, so
  // the image is opaque.
  static const bool direct = GLKView_detail::hasExtension("GL_EXT_read_format_bgra") &&
                             GLKView_detail::hasExtension("GL_ANGLE_pack_reverse_row_order");
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // Taken out of image_ first, so the new picture is filled into spare_ and not over the one now
  // shown.
  gfx::Image previous = std::move(image_);
  image_ = gfx::Image::filledARGB32(
      width, height, scale_,
      [&](uint32_t* pixels, size_t bytesPerRow) {
        // GL writes rows of exactly width * 4 bytes here, so an image with padded rows takes the
        // slower path.
        if (direct && bytesPerRow == size_t(width) * 4) {
          glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, 1);
          glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
          // Set back so that later reads in this context are not flipped.
          glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, 0);
          return;
        }
        std::vector<uint32_t> rgba(size_t(width) * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (int y = 0; y < height; ++y) {
          // GL's first row is the bottom one: with height 40, image row 0 comes from row 39.
          const auto* from = reinterpret_cast<const uint8_t*>(rgba.data() + size_t(height - 1 - y) * width);
          // Steps in bytes, because bytesPerRow may be more than the pixels take.
          auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + size_t(y) * bytesPerRow);
          for (int x = 0; x < width; ++x, from += 4)
            to[x] = 0xff000000u | (uint32_t(from[0]) << 16) | (uint32_t(from[1]) << 8) | from[2];
        }
      },
      &spare_, true);
  spare_ = std::move(previous);
  layer()->setContents(image_);
  ++displays_;
  return true;
}

}  // namespace media
