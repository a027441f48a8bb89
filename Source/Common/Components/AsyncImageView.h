#pragma once
// AsyncImageView: a control that shows one picture from the network: a placeholder at once, then
// the picture from its cache file or from a download, cropped to the view's proportions (when
// `isClipImage`) and with rounded corners. AsyncImageViewWithBorder adds a white 2-point frame.
//
// Subviews: the image view `imgV` (once there is one) below the activity indicator `actV`.
//
// loadImageFromURL(url, fileName, dirName, contentMode, isReload), main thread:
//   1. empty URL: when showing activity, the image view is hidden and the indicator stopped; done.
//   2. the running download is cancelled, the buffer dropped; strDir / imgName := the names.
//   3. names given, reload off, the cache file exists: it is read and decoded on the high-priority
//      global queue, cropped, and shown on the main queue in the image view with the requested
//      content mode; no request is made. (A file that does not decode is treated as missing.)
//   4. otherwise the placeholder `defaultImg` (as a scale-2 picture) replaces the image view, and
//      a GET of the URL (30 s) starts through the URL session; the indicator runs while
//      `isShowActivity`.
//   5. on the answer: the indicator stops; an answer of 1023 bytes or less, a status other than
//      2xx, or a transport error is no picture (nothing shown or saved, the placeholder stays);
//      otherwise the bytes are saved to the cache file (when a folder was given and they decode),
//      and shown cropped in a new image view (scale to fill) that fills the bounds.
//
// Cache files: <caches>/<dirName>/<fileName>, the bytes as received, written atomically. A name
// must be one plain path segment: empty, "." or "..", or a name holding '/', '\' or NUL is
// refused (nothing is read or written under it; the picture still loads and shows), so a name
// cut out of server text can never reach outside the folder. getImageName answers none for such
// a cut. Each folder keeps to a budget: after a save, files older than kCacheMaxAge are removed,
// then the oldest until the folder holds at most kCacheFolderBudget bytes (the file just saved
// stays); a cache file older than kCacheMaxAge is not used (the picture is downloaded again).
//
// Every load has a generation: the answer of a cancelled download and a cache read that finishes
// after a newer load started are dropped, so a reused view never shows an earlier URL's picture.
//
// Failure: nothing is reported to the owner; the placeholder stays.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"

namespace yrk {

class YRKURLSession;
class YRKURLSessionDataTask;

class AsyncImageView : public ui::Control {
  FND_CLASS(AsyncImageView)

 public:
  static constexpr double kRequestTimeout = 30;
  // Answers of this many bytes or fewer carry no picture.
  static constexpr size_t kMinimumPictureBytes = 1024;
  static constexpr size_t kBufferCapacity = 51200;
  static constexpr uint64_t kCacheFolderBudget = uint64_t(32) << 20;
  static constexpr double kCacheMaxAge = 7 * 24 * 3600;

  explicit AsyncImageView(const gfx::Rect& frame = {});
  ~AsyncImageView() override;

  // --- Loading
  void loadImageFromURL(const std::string& url, const std::string& fileName, const std::string& dirName,
                        ui::ContentMode contentMode, bool isReload);
  void loadImageFromURL(const std::string& url, const std::string& fileName, const std::string& dirName,
                        bool isReload) {
    loadImageFromURL(url, fileName, dirName, ui::ContentMode::ScaleToFill, isReload);
  }
  void loadImageFromURL(const std::string& url, const std::string& fileName, const std::string& dirName) {
    loadImageFromURL(url, fileName, dirName, false);
  }
  // A picture of the bundle folder / of a path, cropped to the view, filling the bounds.
  void loadLocalImg(const std::string& fileName, const std::string& bundlePath);
  void loadLocalImgWithPath(const std::string& path);
  // At its own size, centred, not cropped.
  void loadImage(const gfx::Image& image);
  // Decoded, filling the bounds.
  void loadImageData(const fnd::Bytes& data);
  void resetDefaultImage();
  gfx::Image getImage() const;

  // --- Cache files (any thread)
  static std::string getFilePath(const std::string& dirName);
  static std::optional<fnd::Bytes> getFilePathData(const std::string& dirName, const std::string& fileName);
  // False when nothing was written (no bytes, refused names, the folder cannot be made).
  static bool saveData(const std::string& dirName, const std::string& fileName, const std::optional<fnd::Bytes>& data);
  // True for a name that may be used as one path segment (see the header comment).
  static bool isSafeName(const std::string& name);
  // The part of `text` after the first `key`; none when the key is missing or the part is no safe
  // file name.
  static std::optional<std::string> getImageName(const std::string& text, const std::string& key);

  // --- Cropping
  gfx::Rect makeClipImageRectByImage(const gfx::Image& image) const;
  static gfx::Image imageFromImage(const gfx::Image& image, const gfx::Rect& rect);

  // --- Download callbacks (main thread; the session's answer arrives through them)
  void connectionDidReceiveData(const fnd::Bytes& bytes);
  void connectionDidFinishLoading();
  void connectionDidFailWithError();

  // --- Properties
  bool isShowActivity() const { return isShowActivity_; }
  void setIsShowActivity(bool on) { isShowActivity_ = on; }
  bool isClipImage() const { return isClipImage_; }
  void setIsClipImage(bool on) { isClipImage_ = on; }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  const std::shared_ptr<ui::ImageView>& imgV() const { return imgV_; }
  const std::shared_ptr<ui::ActivityIndicator>& actV() const { return actV_; }
  const std::string& strDir() const { return strDir_; }
  const std::string& imgName() const { return imgName_; }
  const gfx::Image& defaultImg() const { return defaultImg_; }
  void setDefaultImg(const gfx::Image& image) { defaultImg_ = image; }
  int64_t asyncContentMode() const { return asyncContentMode_; }
  void setAsyncContentMode(int64_t mode) { asyncContentMode_ = mode; }
  // True while a download runs.
  bool isLoading() const { return connection_ != nullptr; }

  // The session downloads go through (null: the shared session). Process-wide; tests set their
  // own.
  static void setURLSession(std::shared_ptr<YRKURLSession> session);

 private:
  void cancelConnection();
  void placeImageView(const gfx::Image& image, ui::ContentMode mode, bool replace);
  void stopActivity();
  gfx::Image cropped(const gfx::Image& image) const;

  bool isShowActivity_ = true;
  bool isClipImage_ = true;
  float radius_ = 0;
  std::shared_ptr<YRKURLSessionDataTask> connection_;
  std::optional<fnd::Bytes> data_;
  int statusCode_ = 0;
  std::shared_ptr<ui::ImageView> imgV_;
  std::shared_ptr<ui::ActivityIndicator> actV_;
  std::string strDir_;
  std::string imgName_;
  gfx::Image defaultImg_;
  int64_t asyncContentMode_ = 0;
  uint64_t generation_ = 0;
};

class AsyncImageViewWithBorder : public AsyncImageView {
  FND_CLASS(AsyncImageViewWithBorder)

 public:
  explicit AsyncImageViewWithBorder(const gfx::Rect& frame = {});
};

}  // namespace yrk
