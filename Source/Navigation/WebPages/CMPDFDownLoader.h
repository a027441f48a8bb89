#pragma once
// CMPDFDownLoader: the PDF documents of a web view (one downloader per YRKCommonWebView, made on
// its first ".pdf" link). startDownLoad(url):
//   - a document already kept for the URL opens at once in the viewer page (a plain page with
//     its back button and a web view that fills it, scaled to fit);
//   - otherwise a modal panel (PDFDownLoaderProgress) over a 50 % black cover on the window
//     shows the transfer ("已下载N%, (共X.XXKB)") with "取消下载", and the viewer opens 0.5 s
//     after the last byte.
// Files: one per URL in the caches folder "PDF", named by the SHA-256 digest of the URL (hex)
// with ".pdf", so no address can make a path and two addresses that differ only in their query
// get two files. The folder keeps to a budget as the picture caches do (CommonFileFunc::
// trimCacheFolder): after a document is kept, files older than kCacheMaxAge go, then the oldest
// until at most kCacheFolderBudget bytes are left (the document just kept stays); a kept
// document older than kCacheMaxAge is not shown but downloaded again.
//
// Mended, so a cut-off document is never shown as complete: the bytes are written aside (the
// file's name + ".part") and renamed to the kept name only once checked: the transfer ended
// without error with status 200, its length is the announced one (when one was announced), and
// the bytes begin with "%PDF-" and end with an "%%EOF" mark (within the last 1024 bytes). A
// failed or refused transfer (no connection, an error status, a connection cut, a failed check)
// deletes the part, closes the panel and shows "下载失败，请稍后重试"; nothing is kept. A part
// left by an earlier run is never taken for a document.
// Safety: a document is at most kMaxBytes (an announced length above it is refused at once, a
// longer body is stopped).
//
// Cancel: the transfer stops, the panel and cover go, the part is deleted (and the kept file,
// when the cancel comes in the half second after the last byte); a later tap downloads again. Progress without an announced length shows "已下载%.2fKB" (the bytes so far)
// and no bar; the bar runs to its end when the transfer is complete.
//
// Threads: the transfer runs on the URL session's thread; every step of the downloader (file
// writes included) runs on the main queue. Tests reach the state through the accessors.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKURLSession;
class YRKURLSessionDataTask;

class PDFDownLoaderProgress : public ui::View {
  FND_CLASS(PDFDownLoaderProgress)

 public:
  explicit PDFDownLoaderProgress(const gfx::Rect& frame);

  double progress() const { return progress_; }
  void setProgress(double percent);
  double sumKB() const { return sumKB_; }
  void setSumKB(double kb);
  // Without an announced length: the bytes received so far.
  void setReceivedKB(double kb);
  void setCancle(std::function<void()> cancel) { cancle_ = std::move(cancel); }
  const std::function<void()>& cancle() const { return cancle_; }

  std::shared_ptr<ui::Label> textLabel() const { return textLabel_; }
  std::shared_ptr<ui::ShapeLayer> progressLayer() const { return progressLayer_; }
  std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_; }

 private:
  void ensureTextLabel();
  void ensureProgressLayer();

  double progress_ = 0;
  double sumKB_ = 0;
  std::shared_ptr<ui::Label> textLabel_;
  std::shared_ptr<ui::ShapeLayer> progressLayer_;
  std::shared_ptr<ui::Button> cancelButton_;
  std::function<void()> cancle_;
};

class CMPDFDownLoader : public fnd::Object {
  FND_CLASS(CMPDFDownLoader)

 public:
  static constexpr int64_t kMaxBytes = int64_t(50) << 20;
  static constexpr uint64_t kCacheFolderBudget = uint64_t(128) << 20;
  static constexpr double kCacheMaxAge = 7 * 24 * 3600;
  static constexpr const char* kFailedText = "下载失败，请稍后重试";
  static constexpr const char* kOpenFailedText = "打开pdf失败";
  // The viewer page's identifier (the identifier of its web view).
  static constexpr const char* kViewerWebViewId = "pdfViewerWebView";

  CMPDFDownLoader();
  ~CMPDFDownLoader() override;

  void startDownLoad(const std::string& url);

  // The kept file of a URL (in `folder`, default the caches folder "PDF").
  static std::string filePathForUrl(const std::string& url, const std::string& folder = "");
  static std::string cacheFolder();
  // Whether `bytes` (`announced` length, -1 when none) hold a whole document.
  static bool isCompleteDocument(const std::string& path, int64_t announced);

  // Where the viewer goes (default: pushed, animated, on the current navigation controller).
  void setPresenter(std::function<void(const ui::ViewControllerPtr& viewer)> presenter) { presenter_ = std::move(presenter); }
  // The session of the transfers (default: a session of the downloader's own).
  void setSession(std::shared_ptr<YRKURLSession> session) { session_ = std::move(session); }

  // --- State
  const std::string& filePath() const { return filePath_; }
  int64_t currentLength() const { return currentLength_; }
  int64_t sumLength() const { return sumLength_; }
  bool isCancle() const { return isCancle_; }
  bool isDownloading() const { return task_ != nullptr; }
  std::shared_ptr<PDFDownLoaderProgress> progressView() const { return progressView_; }
  std::shared_ptr<ui::View> cover() const { return cover_; }
  ui::ViewControllerPtr viewer() const { return viewer_; }

  // --- The transfer's steps (main thread)
  void didReceiveResponse(int64_t status, int64_t announcedLength);
  void didReceiveData(const uint8_t* data, size_t size);
  void didFinishLoading();
  void didFail();
  void cancel();

 private:
  void prepareViewer();
  void showViewer();
  void removePanel();
  void endTransfer();

  std::string url_;
  std::string filePath_;
  std::string partPath_;
  int writeHandle_ = -1;
  int64_t currentLength_ = 0;
  int64_t sumLength_ = 0;
  int64_t status_ = 0;
  bool isCancle_ = false;
  bool failed_ = false;
  uint64_t generation_ = 0;
  std::shared_ptr<PDFDownLoaderProgress> progressView_;
  std::shared_ptr<ui::View> cover_;
  ui::ViewControllerPtr viewer_;
  std::shared_ptr<YRKURLSession> session_;
  std::shared_ptr<YRKURLSessionDataTask> task_;
  std::function<void(const ui::ViewControllerPtr&)> presenter_;
  std::function<void()> complete_;
};

}  // namespace yrk
