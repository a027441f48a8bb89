/*
 * Shows a picture in a control, taken from a URL, a file, bytes or a ready image, with downloads
 * cached in folders under the library caches. A URL load tries a fresh enough cache file on a
 * background queue and falls back to a download; both paths come back to the main queue before
 * touching the view. A generation number, raised by each cancelConnection, ties late results to
 * the load that asked for them. The picture goes through placeImageView, which keeps it under the
 * activity indicator. The session used for downloads is shared by all views and guarded by a
 * mutex.
 */
#include "AsyncImageView.h"

#include <mutex>
#include <utility>

#include "CommonFileFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "UIKit/Layer.h"
#include "YRKURLSession.h"

namespace yrk {

namespace async_image_view_detail {

std::mutex& sessionMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<YRKURLSession>& sessionSlot() {
  static std::shared_ptr<YRKURLSession> s;
  return s;
}
// Returns a copy of the pointer made under the lock, so a caller's session stays alive even if
// setURLSession swaps it right afterwards.
std::shared_ptr<YRKURLSession> session() {
  std::lock_guard lock(sessionMutex());
  return sessionSlot() ? sessionSlot() : YRKURLSession::sharedSession();
}

constexpr ui::AutoresizingMask kFlexibleSize = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;

}  // namespace async_image_view_detail

// Null brings back the shared session. Only requests started later see the change, because each
// one asks for the session when it starts.
void AsyncImageView::setURLSession(std::shared_ptr<YRKURLSession> session) {
  std::lock_guard lock(async_image_view_detail::sessionMutex());
  async_image_view_detail::sessionSlot() = std::move(session);
}

AsyncImageView::AsyncImageView(const gfx::Rect& frame) : ui::Control(frame) {
  actV_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::White);
  actV_->setHidesWhenStopped(true);
  actV_->setCenter({frame.width() / 2, frame.height() / 2});
  addSubview(actV_);
}

AsyncImageView::~AsyncImageView() {
  // The callbacks hold the view weakly, so an unfinished download would otherwise run on with
  // nobody to receive it.
  if (connection_) connection_->cancel();
}

// ---- cache files ----

bool AsyncImageView::isSafeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 is needed for the zero byte to count as a forbidden character; without
  // it the set would end after the backslash.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Takes what follows the first occurrence of the key, provided it is a plain file name: with key
// "/img/", "x/img/a.png" gives "a.png", while "x/img/b/a.png" gives nothing because the rest still
// holds a slash.
std::optional<std::string> AsyncImageView::getImageName(const std::string& text, const std::string& key) {
  if (key.empty()) return std::nullopt;
  const size_t at = text.find(key);
  if (at == std::string::npos) return std::nullopt;
  std::string rest = text.substr(at + key.size());
  if (!isSafeName(rest)) return std::nullopt;
  return rest;
}

std::string AsyncImageView::getFilePath(const std::string& dirName) {
  return fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), dirName);
}

std::optional<fnd::Bytes> AsyncImageView::getFilePathData(const std::string& dirName, const std::string& fileName) {
  if (!isSafeName(dirName) || !isSafeName(fileName)) return std::nullopt;
  return fnd::fs::readFile(fnd::fs::joinPath(getFilePath(dirName), fileName));
}

bool AsyncImageView::saveData(const std::string& dirName, const std::string& fileName,
                              const std::optional<fnd::Bytes>& data) {
  if (!data || !isSafeName(dirName) || !isSafeName(fileName)) return false;
  const std::string dir = getFilePath(dirName);
  if (!fnd::fs::isDirectory(dir) && !fnd::fs::createDirectories(dir)) return false;
  if (!fnd::fs::writeAtomically(fnd::fs::joinPath(dir, fileName), *data)) return false;
  // Trimming runs only after a successful write, and its outcome does not change the result: the
  // data is already stored.
  CommonFileFunc::trimCacheFolder(dir, kCacheFolderBudget, kCacheMaxAge, CommonFileFunc::fileSystemNow(), fileName);
  return true;
}

// ---- cropping ----

gfx::Rect AsyncImageView::makeClipImageRectByImage(const gfx::Image& image) const {
  const gfx::Size size = image.size();
  const double W = size.width, H = size.height;
  const double w = bounds().width(), h = bounds().height();
  // A side of zero would make the ratios below meaningless or divide by zero, so the whole image
  // is kept.
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return {0, 0, W, H};
  const double a = w / h;
  const double ratio = W / H;
  // The view is wider in shape than the image: full width is kept and the height is cut equally at
  // top and bottom. A 200 × 100 view with a 300 × 300 image gives a = 2, c = 150 and the rectangle
  // (0, 75, 300, 150).
  if (a > ratio) {
    const double c = float(W / a);
    return {0, (H - c) / 2, W, c};
  }
  // The view is narrower in shape: full height is kept and the sides are cut. A 100 × 200 view
  // with a 300 × 300 image gives a = 0.5, c = 150 and (75, 0, 150, 300).
  if (a < ratio) {
    const double c = a * H;
    return {(W - c) / 2, 0, c, H};
  }
  return {0, 0, W, H};
}

gfx::Image AsyncImageView::imageFromImage(const gfx::Image& image, const gfx::Rect& rect) {
  return image.cropped(rect);
}

gfx::Image AsyncImageView::cropped(const gfx::Image& image) const {
  if (!isClipImage_ || image.isNull()) return image;
  return imageFromImage(image, makeClipImageRectByImage(image));
}

// ---- showing ----

void AsyncImageView::stopActivity() {
  if (isShowActivity_) actV_->stopAnimating();
}

// With replace false an existing image view is reused and only gets the new picture; frame, corner
// radius and clipping are set again either way, so changes of bounds or radius take effect here.
void AsyncImageView::placeImageView(const gfx::Image& image, ui::ContentMode mode, bool replace) {
  if (replace || !imgV_) {
    if (imgV_) imgV_->removeFromSuperview();
    imgV_ = std::make_shared<ui::ImageView>(bounds());
    imgV_->setUserInteractionEnabled(true);
    imgV_->setAutoresizingMask(async_image_view_detail::kFlexibleSize);
    insertSubviewBelowSubview(imgV_, actV_.get());
  }
  imgV_->setHidden(false);
  imgV_->setImage(image);
  imgV_->setContentMode(mode);
  imgV_->setFrame(bounds());
  imgV_->layer()->setCornerRadius(radius_);
  imgV_->setClipsToBounds(true);
}

void AsyncImageView::cancelConnection() {
  // Raised even when no download is running, since a cache read may still be pending and can only
  // be stopped by this number.
  ++generation_;
  if (connection_) {
    // The member is emptied before cancel is called, so code reached from the cancellation already
    // finds no current connection.
    auto task = std::move(connection_);
    connection_.reset();
    task->cancel();
  }
  data_.reset();
  statusCode_ = 0;
}

void AsyncImageView::loadImageFromURL(const std::string& url, const std::string& fileName, const std::string& dirName,
                                      ui::ContentMode contentMode, bool isReload) {
  // An empty address returns before cancelConnection, so the generation does not change. The old
  // picture is hidden only for views that use the activity indicator.
  if (url.empty()) {
    if (isShowActivity_) {
      if (imgV_) imgV_->setHidden(true);
      actV_->stopAnimating();
    }
    return;
  }
  cancelConnection();
  strDir_ = dirName;
  imgName_ = fileName;
  const uint64_t generation = generation_;
  std::weak_ptr<AsyncImageView> weak = sharedAs<AsyncImageView>();

  const std::string cachePath = fnd::fs::joinPath(getFilePath(dirName), fileName);
  // A reload skips the cache file for reading, yet its download is still saved under the same
  // name. A file whose modification date can't be read counts as dated 0 and so as too old.
  const bool cacheUsable = !dirName.empty() && !fileName.empty() && !isReload && isSafeName(dirName) &&
                           isSafeName(fileName) && fnd::fs::isFile(cachePath) &&
                           CommonFileFunc::fileSystemNow() - fnd::fs::modificationDate(cachePath).value_or(0) <= kCacheMaxAge;
  // Runs on the main queue, either at once or after a failed cache read, so it checks the
  // generation again: another load may have begun in between.
  auto startRequest = [weak, url, contentMode, generation] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation) return;
    if (!self->defaultImg_.isNull())
      self->placeImageView(self->defaultImg_.withScale(2), contentMode, true);
    YRKURLRequest request;
    request.url = url;
    request.timeoutInterval = kRequestTimeout;
    auto task = async_image_view_detail::session()->dataTaskWithRequest(
        std::move(request), [weak, generation](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                               std::optional<YRKURLError> error) {
          fnd::DispatchQueue::mainQueue().async([weak, generation, data = std::move(data), response = std::move(response),
                                                 error = std::move(error)] {
            auto view = weak.lock();
            // A cancelled or superseded download never reaches the view.
            if (!view || view->generation_ != generation || !view->connection_) return;
            if (error) {
              view->connectionDidFailWithError();
              return;
            }
            // Without a response the status becomes 0, which connectionDidFinishLoading accepts
            // like a 2xx one.
            view->statusCode_ = response ? int(response->statusCode) : 0;
            if (data && !data->empty()) view->connectionDidReceiveData(*data);
            view->connectionDidFinishLoading();
          });
        });
    // Kept before the task is resumed, because the completion drops its result when connection_ is
    // empty.
    self->connection_ = task;
    self->actV_->setCenter({self->bounds().width() / 2, self->bounds().height() / 2});
    if (self->isShowActivity_) self->actV_->startAnimating();
    task->resume();
  };

  if (cacheUsable) {
    fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High)
        .async([weak, dirName, fileName, contentMode, generation, startRequest] {
          gfx::Image image;
          // Reading and decoding happen off the main thread; the view itself is not touched until
          // the next hop.
          if (auto bytes = getFilePathData(dirName, fileName)) image = gfx::Image::decode(*bytes);
          fnd::DispatchQueue::mainQueue().async([weak, image, contentMode, generation, startRequest] {
            auto self = weak.lock();
            // A late cache read for an earlier load is dropped.
            if (!self || self->generation_ != generation) return;
            // The file may have vanished since the check or hold no picture; the load then goes on
            // as a download.
            if (image.isNull()) {
              startRequest();
              return;
            }
            self->placeImageView(self->cropped(image), contentMode, false);
            self->stopActivity();
          });
        });
    return;
  }
  startRequest();
}

void AsyncImageView::connectionDidReceiveData(const fnd::Bytes& bytes) {
  if (!data_) {
    data_.emplace();
    data_->reserve(kBufferCapacity);
  }
  data_->insert(data_->end(), bytes.begin(), bytes.end());
}

void AsyncImageView::connectionDidFinishLoading() {
  stopActivity();
  connection_.reset();
  std::optional<fnd::Bytes> bytes = std::move(data_);
  data_.reset();
  // Error pages such as a 404 must not end up in the cache or on screen, so they stop at the next
  // line and leave the present picture, for instance the default image, in place.
  const bool okStatus = statusCode_ == 0 || (statusCode_ >= 200 && statusCode_ < 300);
  if (!bytes || bytes->size() < kMinimumPictureBytes || !okStatus) return;
  // The bytes are saved as received and cropped only for display, so a later cache read can crop
  // them to whatever bounds the view has then.
  const gfx::Image image = gfx::Image::decode(*bytes);
  // Bytes that are no picture are not kept: the next load asks the server again.
  if (!strDir_.empty() && !image.isNull()) saveData(strDir_, imgName_, bytes);
  if (subviewCount() > 1) subviews().front()->removeFromSuperview();
  imgV_.reset();
  placeImageView(cropped(image), ui::ContentMode::ScaleToFill, true);
}

void AsyncImageView::connectionDidFailWithError() {
  stopActivity();
  connection_.reset();
  data_.reset();
}

void AsyncImageView::loadLocalImg(const std::string& fileName, const std::string& bundlePath) {
  loadLocalImgWithPath(fnd::fs::joinPath(bundlePath, fileName));
}

void AsyncImageView::loadLocalImgWithPath(const std::string& path) {
  cancelConnection();
  stopActivity();
  const gfx::Image image = gfx::Image::fromFile(path);
  // Crops to the view's shape whatever isClipImage_ says, unlike the download and cache paths.
  placeImageView(image.isNull() ? image : imageFromImage(image, makeClipImageRectByImage(image)),
                 ui::ContentMode::ScaleToFill, true);
}

void AsyncImageView::loadImage(const gfx::Image& image) {
  cancelConnection();
  placeImageView(image, ui::ContentMode::ScaleToFill, true);
  const gfx::Size size = image.size();
  // Must follow placeImageView, which sets the frame to the bounds: the picture is shown here at
  // its own size and centred, not stretched.
  imgV_->setFrame({0, 0, size.width, size.height});
  imgV_->setCenter({bounds().width() / 2, bounds().height() / 2});
}

void AsyncImageView::loadImageData(const fnd::Bytes& data) {
  cancelConnection();
  placeImageView(gfx::Image::decode(data), ui::ContentMode::ScaleToFill, true);
}

void AsyncImageView::resetDefaultImage() {
  if (defaultImg_.isNull()) return;
  defaultImg_ = defaultImg_.withScale(2);
  if (imgV_) {
    imgV_->setImage(defaultImg_);
    imgV_->layer()->setCornerRadius(radius_);
  }
}

gfx::Image AsyncImageView::getImage() const { return imgV_ ? imgV_->image() : gfx::Image(); }

// The border sits on the control's own layer, so it stays when placeImageView replaces the image
// view.
AsyncImageViewWithBorder::AsyncImageViewWithBorder(const gfx::Rect& frame) : AsyncImageView(frame) {
  layer()->setBorderWidth(2);
  layer()->setBorderColor(gfx::Color::white());
}

}  // namespace yrk
