#pragma once
// The phone's camera and the code reader page over it (stand-ins).
//
// media::Camera shows pictures in turn, each for kInterval seconds of fnd::Clock: the pictures a
// test set, else the picture files (".png", ".jpg") of its folder ("Camera" in the sandbox's
// Library folder unless set), in name order, else the default picture (none: a grey frame).
//
// media::CodeReaderViewController is the reader page: a camera view (readerView) filling the page
// shows the camera's picture fitted in it on black; twice a second the part of the picture under
// the scan crop is decoded (CodeReader) and, when it holds a symbol that was not just reported
// for the same picture, the reader delegate hears imagePickerControllerDidFinishPickingMediaWithInfo
// with {"ZBarReaderControllerResults": [{"data", "type"}, ...]}. The page's own controls (shown
// while showsZBarControls): a container with the button "取消" (which dismisses the page) and a
// tool bar (CodeReaderToolbar) at the bottom.
//
// Scan crop: the reader's normalised, rotated convention: (x, y, width, height) are (top / H,
// 1 - right / W, bottom / H, 1 - left / W) of the region of the camera view (W x H); the third
// and fourth values are far edges, not sizes. The full view is (0, 0, 1, 1).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "Media/Codes.h"
#include "UIKit/ViewController.h"

namespace media {

class Camera {
 public:
  static constexpr double kInterval = 3;
  static Camera& shared();

  void setPictures(std::vector<gfx::Image> pictures);
  void setFolder(std::string folder);
  void setDefaultPicture(gfx::Image picture);
  // The picture showing now (null when there is none at all).
  gfx::Image currentPicture() const;
  std::string folder() const;

 private:
  mutable std::mutex mutex_;
  std::vector<gfx::Image> pictures_;
  std::string folder_;
  gfx::Image default_;
};

class CodeReaderViewController;

class CodeReaderDelegate {
 public:
  virtual ~CodeReaderDelegate() = default;
  virtual void imagePickerControllerDidFinishPickingMediaWithInfo(CodeReaderViewController& reader,
                                                                  const fnd::Value& info) = 0;
};

// The reader's tool bar (the page's own controls put it at the bottom).
class CodeReaderToolbar : public ui::View {
  FND_CLASS(CodeReaderToolbar)

 public:
  explicit CodeReaderToolbar(const gfx::Rect& frame);
};

// The camera view: the camera's picture fitted in the bounds, on black.
class CodeReaderCameraView : public ui::View {
  FND_CLASS(CodeReaderCameraView)

 public:
  explicit CodeReaderCameraView(const gfx::Rect& frame);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  // Where `picture` shows in the bounds.
  gfx::Rect pictureRect(const gfx::Image& picture) const;
};

class CodeReaderViewController : public ui::ViewController {
  FND_CLASS(CodeReaderViewController)

 public:
  static constexpr double kScanInterval = 0.5;
  static constexpr const char* kResultsKey = "ZBarReaderControllerResults";

  CodeReaderViewController();
  ~CodeReaderViewController() override;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  CodeReader& scanner() { return scanner_; }
  const std::shared_ptr<CodeReaderCameraView>& readerView() const { return readerView_; }
  CodeReaderDelegate* readerDelegate() const { return delegate_; }
  void setReaderDelegate(CodeReaderDelegate* d) { delegate_ = d; }  // not owned
  const gfx::Rect& scanCrop() const { return scanCrop_; }
  void setScanCrop(const gfx::Rect& crop) { scanCrop_ = crop; }
  // The crop in the camera view's points.
  gfx::Rect cropRectInView() const;

  bool showsZBarControls() const { return showsControls_; }
  void setShowsZBarControls(bool on) { showsControls_ = on; }
  bool tracksSymbols() const { return tracksSymbols_; }
  void setTracksSymbols(bool on) { tracksSymbols_ = on; }
  bool wantsFullScreenLayout() const { return fullScreen_; }
  void setWantsFullScreenLayout(bool on) { fullScreen_ = on; }
  bool torchOn() const { return torch_; }
  void setTorchOn(bool on) { torch_ = on; }
  bool allowsPinchZoom() const { return pinchZoom_; }
  void setAllowsPinchZoom(bool on) { pinchZoom_ = on; }
  int64_t supportedOrientationsMask() const { return orientations_; }
  void setSupportedOrientationsMask(int64_t mask) { orientations_ = mask; }

  // One scan of the picture showing now (the timer's work; tests call it).
  void scanOnce();

 private:
  CodeReader scanner_;
  std::shared_ptr<CodeReaderCameraView> readerView_;
  std::shared_ptr<fnd::Timer> timer_;
  CodeReaderDelegate* delegate_ = nullptr;
  gfx::Rect scanCrop_{0, 0, 1, 1};
  bool showsControls_ = true, tracksSymbols_ = true, fullScreen_ = true, torch_ = false, pinchZoom_ = true;
  int64_t orientations_ = 30;
  std::string lastReported_;
  gfx::Image lastPicture_;
};

}  // namespace media
