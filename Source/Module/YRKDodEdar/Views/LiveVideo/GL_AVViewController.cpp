#include "GL_AVViewController.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Media/EAGLContext.h"
#include "UIKit/DisplayLink.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace GL_AVViewController_detail {

float turnOf(int32_t rotate) {
  switch (rotate) {
    case 1: return 90;
    case 2: return 180;
    case 3: return -90;
    default: return 0;
  }
}

// The quad lies over the whole view (every style but the landscape picture of style 1): the
// rotations only turn and flip the square, so the picture covers every pixel.
bool coversView(const GL_Quad& quad) {
  for (const auto& corner : quad)
    if (std::abs(corner.Position.x) < 1 || std::abs(corner.Position.y) < 1) return false;
  return true;
}

// The pixels a point of the view is drawn with: the screen's scale, but never more than the
// picture has along its longer side (a 640 x 360 picture on a 375 x 667 view is drawn at one
// pixel a point and scaled up with the page; the software rasteriser shades a quarter of the
// fragments and the picture loses nothing).
double drawingScale(int64_t pictureWidth, int64_t pictureHeight, gfx::Size view, double screenScale) {
  const double longest = double(std::max(pictureWidth, pictureHeight));
  const double viewLongest = std::max(view.width, view.height);
  if (longest <= 0 || viewLongest <= 0) return screenScale;
  return std::clamp(longest / viewLongest, std::min(1.0, screenScale), screenScale);
}

// The pixels a point down the view: at most `across`, and no more than the picture has rows for
// the view's height when it lies upright (or upside down) over the whole view (a 640 x 360
// picture stretched over a 375 x 667 view needs 360 rows, not 667: the page's scaling fills in
// between them as the rasteriser would, and the fragment stage shades half as many pixels).
double drawingScaleDown(const GL_Quad& quad, float turn, int64_t pictureHeight, gfx::Size view, double across) {
  if (!coversView(quad) || std::fmod(std::abs(turn), 180.0f) != 0 || pictureHeight <= 0 || !(view.height > 0)) return across;
  const double rows = std::abs(double(quad[2].TexCoord.t) - double(quad[0].TexCoord.t)) * double(pictureHeight);
  return std::clamp(rows / view.height, std::min(across, 0.25), across);
}

GL_Quad croppedQuad(double cu, double cv) {
  const float u0 = static_cast<float>(cu), u1 = static_cast<float>(1 - cu);
  const float v0 = static_cast<float>(cv), v1 = static_cast<float>(1 - cv);
  return {{{{-1, -1, 0}, {u0, v0}}, {{1, -1, 0}, {u1, v0}}, {{1, 1, 0}, {u1, v1}}, {{-1, 1, 0}, {u0, v1}}}};
}

}  // namespace GL_AVViewController_detail

GL_AVData GL_AVData::fromFrame(const sdk::AVVideoFrame& frame, uint64_t displayStyle) {
  GL_AVData record;
  record.data = frame.data;
  record.width = frame.frameDesc.width;
  record.height = frame.frameDesc.height;
  record.rotate = frame.frameDesc.rotate;
  record.dataFormat = kPlanar;
  record.displayStyle = displayStyle;
  return record;
}

std::vector<uint8_t> GL_AVData::getImageData(const gfx::Image& image) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  std::vector<uint8_t> bytes(size_t(w > 0 ? w : 0) * 4 * size_t(h > 0 ? h : 0), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t argb = image.pixelARGB(x, y);
      uint8_t* p = bytes.data() + (size_t(y) * w + x) * 4;
      p[0] = uint8_t(argb >> 16), p[1] = uint8_t(argb >> 8), p[2] = uint8_t(argb), p[3] = uint8_t(argb >> 24);
    }
  return bytes;
}

std::optional<GL_Geometry> GL_AVViewController::geometryFor(uint64_t style, double f, double g, int32_t rotate,
                                                            gfx::Size window, double verctOffset, bool isPhoneSrc,
                                                            bool isBackCrema) {
  namespace d = GL_AVViewController_detail;
  const double W = window.width, H = window.height;
  if (style > 3 || f <= 0 || g <= 0 || W <= 0 || H <= 0) return std::nullopt;
  GL_Geometry out;
  out.rotateZ = d::turnOf(rotate);
  const double h = g * W / f, wFit = f * H / g;
  const bool wider = f / g > W / H;
  const double cv = wider ? 0 : (1 - H / h) / 2, cu = wider ? (1 - W / wFit) / 2 : 0;
  if (style == 0 || style == 3) {
    out.quad = kGLDefaultQuad;
  } else if (style == 1) {
    if (f > g) {
      const float bottom = static_cast<float>(2 * verctOffset / H - 1), top = static_cast<float>(2 * verctOffset / H - 1 + 2 * h / H);
      out.quad = {{{{-1, bottom, 0}, {0, 0}}, {{1, bottom, 0}, {1, 0}}, {{1, top, 0}, {1, 1}}, {{-1, top, 0}, {0, 1}}}};
    } else {
      out.quad = d::croppedQuad(cu, cv);
    }
  } else if (!isPhoneSrc) {
    out.quad = d::croppedQuad(cu, cv);
  } else {
    // The picture is shown a quarter turned: it is the turned frame (g wide, f high) whose aspect
    // is set against the window's.
    const bool turnedTaller = g / f <= W / H;
    const double pu = turnedTaller ? (1 - H / (f * W / g)) / 2 : 0;
    const double pv = turnedTaller ? 0 : (1 - W / (g * H / f)) / 2;
    out.quad = d::croppedQuad(pu, pv);
    if (rotate == 2) out.rotateZ += isBackCrema ? -90 : 90;
    if (rotate == 0) out.rotateZ += isBackCrema ? 90 : -90;
  }
  return out;
}

GL_AVViewController::GL_AVViewController() : manager_(&GL_AVShaderManager::shareInstance()) {}

GL_AVViewController::~GL_AVViewController() {
  if (displayLink_) displayLink_->invalidate();
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (backgroundObserver_) center.removeObserver(backgroundObserver_);
  if (foregroundObserver_) center.removeObserver(foregroundObserver_);
}

bool GL_AVViewController::makeCurrent() const {
  return manager_->state() == GL_AVShaderManager::kStateOpen && manager_->context() &&
         media::EAGLContext::setCurrentContext(manager_->context());
}

void GL_AVViewController::viewDidLoad() {
  manager_->openManager();
  glkView_ = std::make_shared<media::GLKView>(view()->bounds(), manager_->context());
  glkView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  glkView_->setContentScaleFactor(ui::Screen::main().scale());
  glkView_->setBackgroundColor(gfx::Color::black());
  glkView_->setDelegate(this);
  view()->addSubview(glkView_);

  std::weak_ptr<GL_AVViewController> weak = std::static_pointer_cast<GL_AVViewController>(shared_from_this());
  displayLink_ = ui::DisplayLink::create([weak](ui::DisplayLink&) {
    if (auto self = weak.lock()) self->drawView();
  });
  setPreferredFramesPerSecond(kPreferredFramesPerSecond);
  displayLink_->addToRunLoop(fnd::RunLoop::current(), fnd::kRunLoopCommonModes);

  if (makeCurrent()) {
    glGenTextures(3, yuvTexture_);
    texturesMade_ = true;
  }
  curVertexs_ = kGLDefaultQuad;

  auto& center = fnd::NotificationCenter::defaultCenter();
  backgroundObserver_ = center.addObserverForName(fnd::UIApplicationDidEnterBackgroundNotification, nullptr,
                                                  [weak](const fnd::Notification&) {
                                                    if (auto self = weak.lock()) self->setGl_paused(true);
                                                  });
  foregroundObserver_ = center.addObserverForName(fnd::UIApplicationWillEnterForegroundNotification, nullptr,
                                                  [weak](const fnd::Notification&) {
                                                    if (auto self = weak.lock()) self->setGl_paused(false);
                                                  });
}

void GL_AVViewController::setPreferredFramesPerSecond(int64_t fps) {
  preferredFramesPerSecond_ = fps;
  if (!displayLink_) return;
  const int64_t interval = fps > 0 ? 60 / fps : 1;
  displayLink_->setFrameInterval(interval < 1 ? 1 : interval);
}

bool GL_AVViewController::gl_paused() const { return displayLink_ && displayLink_->isPaused(); }

void GL_AVViewController::setGl_paused(bool paused) {
  if (displayLink_) displayLink_->setPaused(paused);
}

void GL_AVViewController::rotate(uint64_t layout) {
  if (layout == GL_AVData::kPlanar) {
    rotateX(0, 180, 0);
  } else if (layout == GL_AVData::kSemiPlanar) {
    rotateX(0, 0, 90);
  }
}

void GL_AVViewController::rotateX(float x, float y, float z) {
  rotation_ = {x, y, z};
  if (!makeCurrent() || !manager_->vertexRender()) return;
  manager_->vertexRender()->rotateX(x);
  manager_->vertexRender()->rotateY(y);
  manager_->vertexRender()->rotateZ(z);
}

void GL_AVViewController::setAvData(const GL_AVData& record) {
  if (cleaned_) return;
  const bool changed = !avData_ || avData_->width != record.width || avData_->height != record.height ||
                       avData_->displayStyle != record.displayStyle || avData_->rotate != record.rotate;
  if (!avData_ || avData_->dataFormat != record.dataFormat) rotate(record.dataFormat);
  upload(record);
  avData_ = record;
  avData_->data = nullptr;  // the producer's bytes are not kept
  if (changed) updatePostionTexCoord(record.displayStyle, isViewLoaded() ? view()->bounds().size : gfx::Size{});
}

void GL_AVViewController::upload(const GL_AVData& record) {
  if (!record.data || record.width <= 0 || record.height <= 0 || !texturesMade_ || !makeCurrent()) return;
  GL_Texture* texture = manager_->textureRender();
  const double w = record.width, h = record.height;
  const size_t luma = size_t(record.width) * size_t(record.height);
  const gfx::Size half{double(record.width / 2), double(record.height / 2)};
  switch (record.dataFormat) {
    case GL_AVData::kRGBA:
      texture->update(record.data, yuvTexture_[0], {w, h}, GL_Texture::kRGBA);
      break;
    case GL_AVData::kPlanar: {
      texture->update(record.data, yuvTexture_[0], {w, h}, GL_Texture::kLuminance);
      // U and V go up together, interleaved as the other YUV layout's chroma: the fragment stage
      // then samples two textures instead of three, a third less of its work on the software
      // rasteriser, for the same colours.
      const size_t pairs = size_t(record.width / 2) * size_t(record.height / 2);
      chroma_.resize(pairs * 2);
      const uint8_t* u = record.data + luma;
      const uint8_t* v = record.data + luma * 5 / 4;
      for (size_t i = 0; i < pairs; ++i) {
        chroma_[2 * i] = u[i];
        chroma_[2 * i + 1] = v[i];
      }
      texture->update(chroma_.data(), yuvTexture_[1], half, GL_Texture::kLuminanceAlpha);
      break;
    }
    case GL_AVData::kSemiPlanar:
      texture->update(record.data, yuvTexture_[0], {w, h}, GL_Texture::kLuminance);
      texture->update(record.data + luma, yuvTexture_[1], half, GL_Texture::kLuminanceAlpha);
      break;
    default:
      break;
  }
}

void GL_AVViewController::updatePostionTexCoord(uint64_t displayStyle, gfx::Size windowSize) {
  if (!avData_) return;
  const auto geometry = geometryFor(displayStyle, avData_->width, avData_->height, avData_->rotate, windowSize, verctOffset_,
                                    isPhoneSrc_, isBackCrema_);
  if (!geometry) return;
  if (glkView_) {
    namespace d = GL_AVViewController_detail;
    const double across = d::drawingScale(avData_->width, avData_->height, windowSize, ui::Screen::main().scale());
    glkView_->setContentScaleFactors(across,
                                     d::drawingScaleDown(geometry->quad, geometry->rotateZ, avData_->height, windowSize, across));
  }
  curVertexs_ = geometry->quad;
  rotateX(0, 180, geometry->rotateZ);
}

void GL_AVViewController::glkViewDrawInRect(media::GLKView& view, const gfx::Rect& rect) {
  if (!avData_ || avData_->dataFormat > GL_AVData::kRGBA || !texturesMade_ || !makeCurrent()) return;
  // The clear colour shows only beside a picture that leaves part of the view.
  if (!GL_AVViewController_detail::coversView(curVertexs_)) {
    glClearColor(0.149f, 0.149f, 0.149f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  manager_->openVBO();
  manager_->updateVerBuff(curVertexs_);
  GL_Texture* texture = manager_->textureRender();
  texture->uniformFormat(static_cast<int64_t>(avData_->dataFormat));
  const int units = avData_->dataFormat == GL_AVData::kRGBA ? 1 : 2;
  for (int i = 0; i < units; ++i) texture->uniformTexTure(yuvTexture_[i], i);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, nullptr);
  ++draws_;
}

bool GL_AVViewController::showsPicture() const {
  if (!glkView_ || glkView_->displayCount() == 0) return false;
  const gfx::Image& shown = glkView_->snapshot();
  // Every fourth pixel both ways: a picture has far more than a few lit pixels.
  for (int y = 0; y < shown.pixelHeight(); y += 4)
    for (int x = 0; x < shown.pixelWidth(); x += 4)
      if ((shown.pixelARGB(x, y) & 0x00ffffffu) != 0) return true;
  return false;
}

void GL_AVViewController::drawView() {
  if (!isViewLoaded() || !view()->window()) return;
  update();
  glkView_->display();
}

void GL_AVViewController::clean() {
  if (cleaned_) return;
  cleaned_ = true;
  // The view's frame buffer goes while the context is still there.
  if (glkView_) glkView_->setContext(nullptr);
  if (texturesMade_) {
    if (makeCurrent()) glDeleteTextures(3, yuvTexture_);
    texturesMade_ = false;
    manager_->destoryManager();
  }
  avData_.reset();
  if (displayLink_) {
    displayLink_->setPaused(true);
    displayLink_->invalidate();
  }
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (backgroundObserver_) center.removeObserver(backgroundObserver_);
  if (foregroundObserver_) center.removeObserver(foregroundObserver_);
  backgroundObserver_.reset();
  foregroundObserver_.reset();
}

}  // namespace yrk
