#pragma once
// GL_AVViewController: the room pages' full-screen live video. Its view holds a GL view
// (media::GLKView) drawn by the process's shader manager (GL_AVShaderManager.h) from the
// current frame record, redrawn from a display link at 20 frames a second (every third screen
// frame) on the main run loop in the common modes; the link pauses while the application is in
// the background, and while a page sets gl_paused.
//
// Frames: setAvData hands one frame over (GL_AVData, below). Its planes are uploaded at once into
// the controller's textures (the bytes are not needed afterwards and not kept):
//   layout 1 (planar YUV 4:2:0)  texture 0 Y w x h, one-channel; 1 U (w/2) x (h/2) from byte w*h
//                                and V (w/2) x (h/2) from byte w*h*5/4 interleaved, two-channel
//                                (as layout 0's pairs: the drawing samples two textures, not
//                                three); texture 2 stays empty
//   layout 0 (luma + chroma pairs) texture 0 Y w x h, 1 the pairs (w/2) x (h/2), two-channel
//   layout 2 (RGBA)              texture 0 w x h
// A new layout applies its default rotation (1: X 0, Z 0, Y 180; 0: X 0, Y 0, Z 90); a new size,
// display style or quarter-turn index recomputes the geometry for the view's size.
//
// Geometry (geometryFor, for style s, a frame f x g turned r quarters and a window W x H):
//   0, 3  the quad fills the view with the whole frame (stretched)
//   1     a landscape frame at the full width, its bottom verctOffset points above the view's
//         bottom; any other frame fills the view, cropped evenly to keep its aspect
//   2     fills the view, cropped evenly; a phone source (isPhoneSrc) is cropped for the frame
//         turned a quarter (by its turned aspect, so a crop is never negative) and turned by a
//         further quarter by the camera (isBackCrema)
//   above 3  nothing changes
// and the rotation is X 0, Y 180 (the flip that shows top-row-first planes upright), Z the
// frame's turn (0, 90, 180, -90 for r 0..3, 0 for any other r).
//
// Drawing: nothing before the first frame, nothing while the shader manager's opening failed
// (state not 0: no context, a shader or the link failed) and nothing for a layout other than
// 0..2; otherwise a clear to grey (38/255) and the quad's two triangles.
//
// clean() is final: it stops the display link and the notifications, deletes the textures and
// tears the shader manager down. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GL_AVShaderManager.h"
#include "Graphics/Image.h"
#include "Media/GLKView.h"
#include "SDK/AVContext.h"
#include "UIKit/ViewController.h"

namespace ui {
class DisplayLink;
}

namespace yrk {

// One frame handed to the video view. `data` belongs to the producer and must stay valid only
// until setAvData returns.
struct GL_AVData {
  // Layouts (dataFormat).
  static constexpr uint64_t kSemiPlanar = 0;
  static constexpr uint64_t kPlanar = 1;
  static constexpr uint64_t kRGBA = 2;

  const uint8_t* data = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t rotate = 0;
  uint64_t dataFormat = kPlanar;
  uint64_t displayStyle = 0;

  // A remote frame of the audio/video kit as the room pages hand it over (layout 1).
  static GL_AVData fromFrame(const sdk::AVVideoFrame& frame, uint64_t displayStyle);
  // An image as layout-2 bytes: width x 4 x height, premultiplied, alpha last.
  static std::vector<uint8_t> getImageData(const gfx::Image& image);
};

struct GL_Geometry {
  GL_Quad quad;
  float rotateZ = 0;
};

class GL_AVViewController : public ui::ViewController, public media::GLKViewDelegate {
  FND_CLASS(GL_AVViewController)

 public:
  static constexpr int64_t kPreferredFramesPerSecond = 20;

  GL_AVViewController();
  ~GL_AVViewController() override;

  void viewDidLoad() override;

  void setAvData(const GL_AVData& record);
  const std::optional<GL_AVData>& avData() const { return avData_; }
  void updatePostionTexCoord(uint64_t displayStyle, gfx::Size windowSize);
  void rotate(uint64_t layout);
  // rotateX:y:z: - the three angles, in that order, to the vertex stage.
  void rotateX(float x, float y, float z);
  void clean();

  bool gl_paused() const;
  void setGl_paused(bool paused);
  double verctOffset() const { return verctOffset_; }
  void setVerctOffset(double offset) { verctOffset_ = offset; }
  bool isPhoneSrc() const { return isPhoneSrc_; }
  void setIsPhoneSrc(bool on) { isPhoneSrc_ = on; }
  bool isBackCrema() const { return isBackCrema_; }
  void setIsBackCrema(bool on) { isBackCrema_ = on; }
  int64_t preferredFramesPerSecond() const { return preferredFramesPerSecond_; }
  void setPreferredFramesPerSecond(int64_t fps);

  const std::shared_ptr<media::GLKView>& glkView() const { return glkView_; }
  const std::shared_ptr<ui::DisplayLink>& displayLink() const { return displayLink_; }
  const GL_Quad& curVertexs() const { return curVertexs_; }
  // The last angles given to rotateX:y:z: (or by rotate:).
  const std::array<float, 3>& rotation() const { return rotation_; }
  // The shader manager (default: the process's).
  GL_AVShaderManager& shaderManager() const { return *manager_; }
  void setShaderManager(GL_AVShaderManager* manager) { manager_ = manager ? manager : &GL_AVShaderManager::shareInstance(); }
  // Draw calls issued so far (a failed opening or an unknown layout issues none).
  uint64_t drawCount() const { return draws_; }
  // Whether the GL view shows a picture, as a person sees it: its last display holds a pixel
  // that is not black (a view whose drawing failed shows its black background, or nothing).
  bool showsPicture() const;

  // The quad and turn for a style; nullopt for a style above 3 (or an empty frame or window).
  static std::optional<GL_Geometry> geometryFor(uint64_t style, double frameWidth, double frameHeight, int32_t rotate,
                                                gfx::Size window, double verctOffset, bool isPhoneSrc, bool isBackCrema);

  void glkViewDrawInRect(media::GLKView& view, const gfx::Rect& rect) override;
  // The display link's tick: when the view is in a window, update() and a display.
  void drawView();
  virtual void update() {}

 private:
  // True when the manager opened and its context is current.
  bool makeCurrent() const;
  void upload(const GL_AVData& record);

  GL_AVShaderManager* manager_;
  std::shared_ptr<media::GLKView> glkView_;
  std::shared_ptr<ui::DisplayLink> displayLink_;
  std::optional<GL_AVData> avData_;
  GL_Quad curVertexs_ = kGLDefaultQuad;
  std::array<float, 3> rotation_{0, 0, 0};
  uint32_t yuvTexture_[3] = {0, 0, 0};
  bool texturesMade_ = false;
  // A planar frame's U and V, interleaved for one two-channel texture (kept between frames).
  std::vector<uint8_t> chroma_;
  bool cleaned_ = false;
  double verctOffset_ = 0;
  bool isPhoneSrc_ = false, isBackCrema_ = false;
  int64_t preferredFramesPerSecond_ = kPreferredFramesPerSecond;
  uint64_t draws_ = 0;
  std::shared_ptr<fnd::Object> backgroundObserver_, foregroundObserver_;
};

}  // namespace yrk
