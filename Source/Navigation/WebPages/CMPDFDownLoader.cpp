/*
 * Downloads one PDF at a time into a side file, renames it into the cache folder once it checks
 * out and opens it in a viewer page. startDownLoad either shows a kept file or puts up the panel
 * and starts a transfer, whose callbacks are queued on the main queue as didReceiveResponse,
 * didReceiveData and then didFinishLoading or didFail. These steps share the write handle, the
 * byte counts and generation_. Success, failure and cancel all go through endTransfer, which
 * raises generation_ so that steps still queued are dropped. After a success complete_ removes the
 * panel and shows the viewer.
 */
#include "CMPDFDownLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "CommonFileFunc.h"
#include "CryptoPrimitives.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Graphics/Font.h"
#include "Foundation/Text.h"
#include "Graphics/Path.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKURLSession.h"

namespace yrk {

namespace CMPDFDownLoader_detail {

gfx::Color rgb(int r, int g, int b) { return gfx::Color::fromRGB(r, g, b); }

std::shared_ptr<ui::Window> window() { return ui::WindowRegistry::shared().keyWindow(); }

std::string fileUrl(const std::string& path) { return "file://" + path; }

// The viewer: a plain page with its back button and a web view over the whole view, its pages
// fitted to the width and zoomed with a pinch. A document the web view cannot read shows the
// web view's error page and the toast "打开pdf失败".
class PDFViewerPage : public YRKStockBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(PDFViewerPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    setTitle("PDF");
    YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
    web_ = std::make_shared<ui::WebView>(view()->bounds());
    web_->setScalesPageToFit(true);
    web_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    web_->setIdentifier(CMPDFDownLoader::kViewerWebViewId);
    // shared_from_this yields a base class pointer, so it is cast down to the page before it can
    // become the delegate interface.
    web_->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(
        std::static_pointer_cast<PDFViewerPage>(shared_from_this())));
    view()->addSubview(web_);
    // The path may arrive before or after the web view exists. Whichever of loadUIData and
    // setDocument comes second starts the load.
    if (!document_.empty()) load();
  }
  void setDocument(std::string path) {
    document_ = std::move(path);
    if (web_) load();
  }
  const std::shared_ptr<ui::WebView>& webView() const { return web_; }

  void webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& error) override {
    // A cancelled load says nothing about the document, so it shows no toast.
    if (error.code != ui::kWebErrorCancelled) ui::ToastCenter::shared().show(CMPDFDownLoader::kOpenFailedText, 1.0);
  }

 private:
  void load() {
    // Read anew for each load; a file that has gone or cannot be read ends in the toast, and the
    // web view is left as it was.
    auto bytes = fnd::fs::readFile(document_);
    if (!bytes) {
      ui::ToastCenter::shared().show(CMPDFDownLoader::kOpenFailedText, 1.0);
      return;
    }
    const std::string url = fileUrl(document_);
    // The document is handed to the engine itself: the engine reads no local files.
    if (auto engine = web_->headlessEngine()) {
      // The response is stored under the same URL that is requested below, and before the request,
      // so the engine finds it when the load starts.
      ui::URLResponse response;
      response.mimeType = "application/pdf";
      response.body.assign(bytes->begin(), bytes->end());
      engine->setPageResponse(url, response);
    }
    web_->loadRequest(url);
  }

  std::string document_;
  std::shared_ptr<ui::WebView> web_;
};

bool startsWith(const fnd::Bytes& bytes, const char* text) {
  // The size is compared first, so memcmp never reads past the end of a file shorter than the
  // text.
  const size_t n = std::strlen(text);
  return bytes.size() >= n && std::memcmp(bytes.data(), text, n) == 0;
}

}  // namespace CMPDFDownLoader_detail

namespace PDFD = CMPDFDownLoader_detail;

// ---- PDFDownLoaderProgress

PDFDownLoaderProgress::PDFDownLoaderProgress(const gfx::Rect& frame) : ui::View(frame) {
  layer()->setCornerRadius(5);
  layer()->setMasksToBounds(true);
  setBackgroundColor(gfx::Color::white());
  const double w = frame.width();
  auto track = std::make_shared<ui::ShapeLayer>();
  track->setFrame(bounds());
  track->setStrokeColor(PDFD::rgb(206, 206, 206));
  track->setFillColor(gfx::Color::clear());
  track->setLineJoin(gfx::LineJoin::Round);
  track->setLineCap(gfx::LineCap::Round);
  // The stroke is centred on y = 64, so it covers 55 to 73, and the round caps reach 9 points
  // beyond both ends of the line.
  track->setLineWidth(18);
  gfx::Path path;
  path.moveTo({20, 64});
  path.lineTo({w - 20, 64});
  path.closePath();
  track->setPath(path);
  layer()->addSublayer(track);
  auto separator = std::make_shared<ui::View>(gfx::Rect{0, 104, w, 1});
  separator->setBackgroundColor(PDFD::rgb(206, 206, 206));
  addSubview(separator);
  cancelButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // The button fills the space from 105 to 155, the full height of the panel startDownLoad
  // creates.
  cancelButton_->setFrame({0, 105, w, 50});
  cancelButton_->setTitle("取消下载");
  cancelButton_->setTitleColor(PDFD::rgb(33, 151, 243));
  cancelButton_->titleLabel()->setFont(gfx::Font::systemFont(18));
  cancelButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        if (cancle_) {
          // Cancelling leads to removePanel, which sets cancle_ to null. Calling a copy keeps the
          // function alive until it returns.
          auto cancel = cancle_;
          cancel();
        }
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(cancelButton_);
}

void PDFDownLoaderProgress::ensureTextLabel() {
  if (textLabel_) return;
  // 19 points high (not 15): the CJK line of the 15-point font needs them.
  textLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 26, bounds().width(), 19});
  textLabel_->setBackgroundColor(gfx::Color::clear());
  textLabel_->setTextAlignment(gfx::TextAlignment::Center);
  textLabel_->setTextColor(PDFD::rgb(171, 171, 171));
  textLabel_->setFont(gfx::Font::systemFont(15));
  addSubview(textLabel_);
}

// Made on the first drawable percentage, so a transfer without an announced length shows only the
// grey track while it runs.
void PDFDownLoaderProgress::ensureProgressLayer() {
  if (progressLayer_) return;
  progressLayer_ = std::make_shared<ui::ShapeLayer>();
  progressLayer_->setFrame(bounds());
  progressLayer_->setStrokeColor(PDFD::rgb(35, 167, 243));
  progressLayer_->setFillColor(gfx::Color::clear());
  progressLayer_->setLineJoin(gfx::LineJoin::Round);
  progressLayer_->setLineCap(gfx::LineCap::Round);
  progressLayer_->setLineWidth(18);
  progressLayer_->setStrokeEnd(0);
  gfx::Path path;
  path.moveTo({20, 64});
  path.lineTo({bounds().width() - 22, 64});
  // Closed, the stroke runs to the right end and back: half the stroke is the whole bar.
  path.closePath();
  progressLayer_->setPath(path);
  layer()->addSublayer(progressLayer_);
}

// A total of 0 stands for an unknown length and leaves the label alone. With 2048 announced bytes
// the label starts as "已下载0%, (共2.00KB)".
void PDFDownLoaderProgress::setSumKB(double kb) {
  sumKB_ = kb;
  if (kb > 0) {
    ensureTextLabel();
    textLabel_->setText(fnd::format("已下载%ld%%, (共%.2fKB)", static_cast<long>(progress_), sumKB_));
  }
}

// A value outside 0 to 100 is stored but not drawn, so a body longer than announced leaves the
// last text and bar in place. The label cuts the fraction off: 33.9 shows as 33%.
void PDFDownLoaderProgress::setProgress(double percent) {
  progress_ = percent;
  if (percent > 0 && percent <= 100) {
    ensureTextLabel();
    if (sumKB_ > 0) textLabel_->setText(fnd::format("已下载%ld%%, (共%.2fKB)", static_cast<long>(progress_), sumKB_));
    ensureProgressLayer();
    // The closed path runs there and back, so 50 percent becomes a stroke end of 0.25 and 100
    // percent becomes 0.5.
    progressLayer_->setStrokeEnd(progress_ / 200);
  }
}

void PDFDownLoaderProgress::setReceivedKB(double kb) {
  ensureTextLabel();
  textLabel_->setText(fnd::format("已下载%.2fKB", kb));
}

// ---- CMPDFDownLoader

CMPDFDownLoader::CMPDFDownLoader() = default;

// Ends a running transfer without the toast of didFail. The file is closed before its part is
// deleted, and the panel loses its callback. Steps still queued hold only a weak pointer and do
// nothing.
CMPDFDownLoader::~CMPDFDownLoader() {
  if (task_) task_->cancel();
  if (writeHandle_ >= 0) ::close(writeHandle_);
  if (!partPath_.empty()) fnd::fs::remove(partPath_);
  if (cover_) cover_->removeFromSuperview();
  if (progressView_) {
    progressView_->setCancle(nullptr);
    progressView_->removeFromSuperview();
  }
}

std::string CMPDFDownLoader::cacheFolder() { return fnd::Sandbox::libraryCaches() + "/PDF"; }

std::string CMPDFDownLoader::filePathForUrl(const std::string& url, const std::string& folder) {
  const std::string digest = CryptoPrimitives::hexString(CryptoPrimitives::sha256(CryptoPrimitives::bytesOf(url)));
  return (folder.empty() ? cacheFolder() : folder) + "/" + digest + ".pdf";
}

// Reads the whole file, so its cost grows with the document. A negative announced length skips the
// size comparison, and an empty file fails in any case.
bool CMPDFDownLoader::isCompleteDocument(const std::string& path, int64_t announced) {
  auto bytes = fnd::fs::readFile(path);
  if (!bytes || bytes->empty()) return false;
  if (announced >= 0 && static_cast<int64_t>(bytes->size()) != announced) return false;
  if (!PDFD::startsWith(*bytes, "%PDF-")) return false;
  // A file of 5000 bytes is searched from offset 3976; one of 1024 bytes or fewer is searched from
  // its start.
  const size_t tail = bytes->size() > 1024 ? bytes->size() - 1024 : 0;
  const std::string end(bytes->begin() + static_cast<std::ptrdiff_t>(tail), bytes->end());
  return end.find("%%EOF") != std::string::npos;
}

void CMPDFDownLoader::prepareViewer() {
  viewer_ = CMViewController::create<PDFD::PDFViewerPage>();
}

// The path is set before the page is presented, so the document loads as soon as its web view is
// built. With neither a presenter nor a navigation controller nothing appears.
void CMPDFDownLoader::showViewer() {
  auto viewer = std::dynamic_pointer_cast<PDFD::PDFViewerPage>(viewer_);
  if (!viewer) return;
  viewer->setDocument(filePath_);
  if (presenter_) {
    presenter_(viewer_);
    return;
  }
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(viewer_, true);
}

void CMPDFDownLoader::startDownLoad(const std::string& url) {
  // Has to run before the paths below change, since cancel deletes the files that filePath_ and
  // partPath_ name at that moment.
  if (task_) cancel();  // one transfer at a time: a new link replaces the one under way
  currentLength_ = 0;
  sumLength_ = 0;
  status_ = 0;
  isCancle_ = false;
  failed_ = false;
  url_ = url;
  prepareViewer();
  filePath_ = filePathForUrl(url);
  partPath_ = filePath_ + ".part";
  // No date means no usable file. A document past its age falls through to a new download and
  // stays on disk until the rename replaces it, so a failed download does not delete it.
  const auto keptAt = fnd::fs::isFile(filePath_) ? fnd::fs::modificationDate(filePath_) : std::nullopt;
  if (keptAt && CommonFileFunc::fileSystemNow() - *keptAt <= kCacheMaxAge) {
    showViewer();
    return;
  }
  fnd::fs::createDirectories(cacheFolder());

  const gfx::Rect screen = ui::Screen::main().bounds();
  progressView_ = std::make_shared<PDFDownLoaderProgress>(gfx::Rect{30, screen.height() / 3, screen.width() - 60, 155});
  cover_ = std::make_shared<ui::View>(screen);
  cover_->setBackgroundColor(gfx::Color(0, 0, 0, 0.5));
  if (auto window = PDFD::window()) {
    // The cover is added first, so the panel lies above it and its button can be tapped.
    window->addSubview(cover_);
    window->addSubview(progressView_);
  }
  // Pops in from half its size with a little overshoot.
  progressView_->setTransform(gfx::AffineTransform::scale(0.5, 0.5));
  auto panel = progressView_;
  ui::View::animateWithSpring(0.5, 0, 0.5, 0, ui::ViewAnimationOptions::None,
                              [panel] { panel->setTransform(gfx::AffineTransform::scale(1, 1)); });

  // The panel and complete_ belong to this object; a strong pointer in their callbacks would form
  // a cycle and keep the downloader alive.
  std::weak_ptr<CMPDFDownLoader> weak = sharedAs<CMPDFDownLoader>();
  progressView_->setCancle([weak] {
    if (auto self = weak.lock()) self->cancel();
  });
  complete_ = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->removePanel();
    // A cancel in the half second after the last byte does not stop this callback, so the flag has
    // to be checked before the viewer opens.
    if (!self->isCancle_) self->showViewer();
  };

  // Ties the queued steps to one transfer. The first runs as generation 1; when it ends the count
  // becomes 2, so a chunk queued under 1 no longer matches, and the next transfer takes 3.
  const uint64_t generation = ++generation_;
  // Every step of the transfer hops to the main queue and is dropped once the transfer ended.
  auto onMain = [weak, generation](std::function<void(CMPDFDownLoader&)> step) {
    fnd::DispatchQueue::mainQueue().async([weak, generation, step = std::move(step)] {
      auto self = weak.lock();
      if (self && self->generation_ == generation && self->task_) step(*self);
    });
  };
  if (!session_) session_ = YRKURLSession::create();
  YRKURLRequest request;
  request.url = url;
  request.timeoutInterval = 0;  // a large document on a slow line may take its time
  request.maxBodyBytes = static_cast<size_t>(kMaxBytes);
  task_ = session_->dataTaskWithRequest(
      request, [onMain](std::optional<fnd::Bytes>, std::optional<YRKURLResponse> response, std::optional<YRKURLError> error) {
        const bool ok = response && !error;
        onMain([ok](CMPDFDownLoader& self) {
          if (ok)
            self.didFinishLoading();
          else
            self.didFail();
        });
      });
  YRKURLSessionDataTask::Stream stream;
  stream.response = [onMain](const YRKURLResponse& response) {
    const std::string length = response.header("Content-Length");
    // -1 means that no usable length was announced. "12abc" or a negative number stays -1, while a
    // number too large for the type is clamped by strtoll to its maximum and then refused as above
    // kMaxBytes.
    int64_t announced = -1;
    if (!length.empty()) {
      char* end = nullptr;
      const long long v = std::strtoll(length.c_str(), &end, 10);
      if (end && *end == '\0' && v >= 0) announced = v;
    }
    const int64_t status = response.statusCode;
    onMain([status, announced](CMPDFDownLoader& self) { self.didReceiveResponse(status, announced); });
  };
  stream.data = [onMain](const uint8_t* data, size_t size) {
    // The step runs later on another thread, so the bytes are copied now. The shared pointer lets
    // the step be copied without copying the bytes again.
    auto chunk = std::make_shared<fnd::Bytes>(data, data + size);
    onMain([chunk](CMPDFDownLoader& self) { self.didReceiveData(chunk->data(), chunk->size()); });
  };
  // Set before resume, so the first response cannot arrive without a receiver.
  task_->setStream(std::move(stream));
  task_->resume();
}

// Refuses before the side file is opened. Exactly kMaxBytes is still accepted.
void CMPDFDownLoader::didReceiveResponse(int64_t status, int64_t announcedLength) {
  status_ = status;
  if (status != 200 || announcedLength > kMaxBytes) {
    didFail();
    return;
  }
  if (writeHandle_ >= 0) ::close(writeHandle_);
  // O_TRUNC empties a part left by an earlier run, whose bytes would otherwise remain behind a
  // shorter document.
  writeHandle_ = ::open(partPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (writeHandle_ < 0) {
    didFail();
    return;
  }
  sumLength_ = announcedLength;
  if (progressView_) progressView_->setSumKB(sumLength_ > 0 ? static_cast<double>(sumLength_) / 1024 : 0);
}

void CMPDFDownLoader::didReceiveData(const uint8_t* data, size_t size) {
  // Without an accepted response there is no open file, and the bytes are ignored.
  if (writeHandle_ < 0) return;
  currentLength_ += static_cast<int64_t>(size);
  if (progressView_) {
    if (sumLength_ > 0)
      progressView_->setProgress(static_cast<double>(currentLength_) / static_cast<double>(sumLength_) * 100);
    else
      progressView_->setReceivedKB(static_cast<double>(currentLength_) / 1024);
  }
  size_t written = 0;
  // write may take fewer bytes than asked for: if 1000 of 4096 go out, the next round offers the
  // remaining 3096. A result of 0 counts as a failure, since the loop would not advance.
  while (written < size) {
    const ssize_t n = ::write(writeHandle_, data + written, size - written);
    if (n <= 0) {
      didFail();
      return;
    }
    written += static_cast<size_t>(n);
  }
}

void CMPDFDownLoader::didFinishLoading() {
  if (writeHandle_ < 0) {
    didFail();
    return;
  }
  // Flushed before the rename, so the final name is not given to bytes the system has yet to
  // store.
  const bool flushed = ::fsync(writeHandle_) == 0;
  ::close(writeHandle_);
  // Reset at once, because endTransfer closes any handle that is not negative and would close this
  // descriptor a second time.
  writeHandle_ = -1;
  const int64_t announced = sumLength_;
  // The conditions are tested from left to right, so the rename happens only after the checks have
  // passed. It replaces an outdated document under the same name in one step.
  if (!flushed || status_ != 200 || !isCompleteDocument(partPath_, announced) ||
      std::rename(partPath_.c_str(), filePath_.c_str()) != 0) {
    didFail();
    return;
  }
  CommonFileFunc::trimCacheFolder(cacheFolder(), kCacheFolderBudget, kCacheMaxAge, CommonFileFunc::fileSystemNow(),
                                  fnd::fs::lastComponent(filePath_));
  endTransfer();
  currentLength_ = 0;
  sumLength_ = 0;
  // Fills the bar even when no length was announced and no bar was drawn before.
  if (progressView_) progressView_->setProgress(100);
  std::weak_ptr<CMPDFDownLoader> weak = sharedAs<CMPDFDownLoader>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto self = weak.lock(); self && self->complete_) {
      // Called through a copy, so the function survives if a new download started from within it
      // replaces complete_.
      auto complete = self->complete_;
      complete();
    }
  });
}

// endTransfer comes first, so the file is closed before it is deleted. complete_ does not run
// after a failure, because only didFinishLoading schedules it.
void CMPDFDownLoader::didFail() {
  failed_ = true;
  endTransfer();
  fnd::fs::remove(partPath_);
  removePanel();
  ui::ToastCenter::shared().show(kFailedText, 2.0);
}

void CMPDFDownLoader::cancel() {
  // Also read by a complete_ that is already scheduled, which then skips the viewer.
  isCancle_ = true;
  endTransfer();
  removePanel();
  fnd::fs::remove(partPath_);
  // The whole document may be kept already (the panel stays half a second after the last
  // byte): a cancelled document is not kept either.
  fnd::fs::remove(filePath_);
}

void CMPDFDownLoader::endTransfer() {
  ++generation_;
  if (task_) {
    // The member is emptied before the task is cancelled, so isDownloading is already false if the
    // cancel calls back at once.
    auto task = std::move(task_);
    task_.reset();
    task->cancel();
  }
  if (writeHandle_ >= 0) {
    ::close(writeHandle_);
    writeHandle_ = -1;
  }
}

// Detaches the views but keeps the pointers, so the accessors still return them and a second call
// does no harm.
void CMPDFDownLoader::removePanel() {
  if (cover_) cover_->removeFromSuperview();
  if (progressView_) {
    progressView_->setCancle(nullptr);
    progressView_->removeFromSuperview();
  }
}

}  // namespace yrk
