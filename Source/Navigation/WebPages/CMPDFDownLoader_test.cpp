// The PDF downloader against the news web server's PDFs: whole documents with and without an
// announced length open in the viewer and are kept; cut-off, refused and oversized transfers
// keep nothing, close the panel and say so; a slow transfer shows its progress and can be
// cancelled; a kept document opens at once; the cache names are digests of the address; the viewer
// shows the document's pages, and a kept file it cannot read with a message. Goldens of the
// progress panel and of the viewer in both themes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CMPDFDownLoader.h"
#include "CommonFileFunc.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Graphics/PdfDocument.h"
#include "NewsWebServer.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMPDFDownLoader_test {

using quillon::peers::NewsWebServer;

// Each test gets its own web server, key window and downloader. The presenter puts the viewers
// into `shown` instead of on screen, so the length of that list counts how often a document was
// handed over.
class PDFDownLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fnd::Sandbox::tmp() + "/pdf-site";
    fnd::fs::createDirectories(folder);
    server = std::make_unique<NewsWebServer>(folder, [](const std::string&) { return std::nullopt; });
    // Port 0 lets the system pick a free port, so addresses must be built from the running server,
    // as url() does.
    ASSERT_TRUE(server->start(0));
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::ToastCenter::shared().clear();
    loader = std::make_shared<CMPDFDownLoader>();
    // The presenter holds a raw `this`, and `shown` is declared after `loader`, so it would be
    // destroyed before it. The explicit reset in TearDown lets go of the loader while the list
    // still exists.
    loader->setPresenter([this](const ui::ViewControllerPtr& viewer) { shown.push_back(viewer); });
  }
  // The order matters: the loader goes first, then the server, and then the main loop is drained
  // while the window is still there, so that work queued by the test does not run into the next
  // one.
  void TearDown() override {
    loader.reset();
    server->stop();
    driver.runUntilIdle();
    ui::ToastCenter::shared().clear();
    window.reset();
    ui::WindowRegistry::shared().reset();
    // Without this, a document kept by one test would open at once in the next, which expects a
    // transfer and a panel.
    fnd::fs::remove(CMPDFDownLoader::cacheFolder());
  }
  std::string url(const std::string& name) const { return server->base() + "/wap/pdf/" + name; }
  // Runs the main loop until `done` holds.
  bool settle(const std::function<bool()>& done, double seconds = 20) { return fnd::RunLoop::main().runUntil(done, seconds); }
  // A panel object may outlive its time on screen, so it counts as shown while it has a superview.
  bool panelShown() const { return loader->progressView() && loader->progressView()->superview(); }
  // Lists whatever lies in the folder, ".part" files included, so comparing it also reveals stray
  // files.
  std::vector<std::string> kept() const { return fnd::fs::list(CMPDFDownLoader::cacheFolder()); }

  std::string folder;
  std::unique_ptr<NewsWebServer> server;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMPDFDownLoader> loader;
  // Viewers in the order they were handed over; a test that runs several transfers clears it
  // between them.
  std::vector<ui::ViewControllerPtr> shown;
  ui::test::Driver driver;
};

// One loader runs all the transfers in turn, so each row also shows that it can start again after
// the success or failure before it.
TEST_F(PDFDownLoaderTest, TransfersAreKeptOnlyWhenWholeAndCheckedAndAFailureClosesThePanelWithAMessage) {
  struct Transfer {
    const char* name;
    // True when the document must end up kept and shown, false when the transfer must leave
    // nothing but the message.
    bool whole;
  };
  const Transfer transfers[] = {{"report.pdf", true},   {"nolength.pdf", true}, {"cut.pdf", false},
                                {"cutnolength.pdf", false}, {"huge.pdf", false}, {"missing.pdf", false}};
  for (const auto& t : transfers) {
    SCOPED_TRACE(t.name);
    shown.clear();
    // A message left from the previous row would otherwise satisfy the check for the failure text.
    ui::ToastCenter::shared().clear();
    loader->startDownLoad(url(t.name));
    // Checked before the main loop runs again: the panel must be up when startDownLoad returns.
    EXPECT_TRUE(panelShown()) << "a document not kept downloads with the panel";
    // isDownloading turns false before the viewer is handed over, so the end of the transfer is
    // not yet the end of a successful row.
    ASSERT_TRUE(settle([&] { return !loader->isDownloading(); }));
    // A whole document is handed over half a second after its last byte.
    if (t.whole) {
      EXPECT_TRUE(settle([&] { return !shown.empty(); }));
    }
    const std::string path = CMPDFDownLoader::filePathForUrl(url(t.name));
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(fnd::fs::exists(path + ".part")) << "nothing is left aside";
    if (t.whole) {
      EXPECT_EQ(shown.size(), 1u);
      // The size is compared as an optional, so a missing file fails the expectation instead of
      // being read as a length.
      EXPECT_EQ(fnd::fs::fileSize(path), std::optional<uint64_t>(NewsWebServer::kPdfSize));
      EXPECT_EQ(fnd::fs::readText(path), NewsWebServer::pdfDocument(NewsWebServer::kPdfSize));
    } else {
      EXPECT_TRUE(shown.empty()) << "a broken document is never shown";
      EXPECT_FALSE(fnd::fs::exists(path));
      EXPECT_EQ(ui::ToastCenter::shared().currentText(), CMPDFDownLoader::kFailedText);
    }
  }
  // Of the six rows, report.pdf and nolength.pdf remain; a file stored under any other name would
  // raise the count.
  EXPECT_EQ(kept().size(), 2u);

  // A kept document opens at once: no panel, no transfer.
  shown.clear();
  // The request count is taken before the tap and compared after the loop has gone idle, so a
  // request started in the background would show up too.
  const size_t served = server->served().size();
  loader->startDownLoad(url("report.pdf"));
  EXPECT_FALSE(panelShown());
  // No waiting here: a kept document reaches the presenter within the startDownLoad call.
  EXPECT_EQ(shown.size(), 1u);
  driver.runUntilIdle();
  EXPECT_EQ(server->served().size(), served);

  // The file names: digests of the whole address, so a query makes another file.
  const std::string a = CMPDFDownLoader::filePathForUrl(url("report.pdf") + "?v=1");
  const std::string b = CMPDFDownLoader::filePathForUrl(url("report.pdf") + "?v=2");
  EXPECT_NE(a, b);
  for (const std::string& path : {a, b}) {
    const std::string name = std::filesystem::path(path).filename().string();
    // 64 characters of digest and an ending of four, whatever the length of the address.
    EXPECT_EQ(name.size(), 64u + 4u) << name;
    // The slashes of the address must not turn into subfolders; each file lies directly in the
    // cache folder.
    EXPECT_EQ(std::filesystem::path(path).parent_path().string(), CMPDFDownLoader::cacheFolder());
  }
  // Path steps inside an address must not find their way into the file path.
  EXPECT_EQ(CMPDFDownLoader::filePathForUrl("http://h/../../x.pdf").find(".."), std::string::npos);
}

// The folder keeps to its budget as the picture caches do: a document kept longer than the
// cache's age is downloaded again rather than shown, and a save drops what has expired.
TEST_F(PDFDownLoaderTest, KeptDocumentsExpireAndASaveTrimsTheFolder) {
  const std::string dir = CMPDFDownLoader::cacheFolder();
  fnd::fs::createDirectories(dir);
  // The path startDownLoad will look up for report.pdf, so the planted file stands in for one kept
  // earlier.
  const std::string expired = CMPDFDownLoader::filePathForUrl(url("report.pdf"));
  const std::string recent = CMPDFDownLoader::filePathForUrl(url("other.pdf"));
  // No address leads to this name, so it can disappear through the trimming alone.
  const std::string leftover = dir + "/left.pdf.part";
  // The planted files hold a whole document, which leaves their age as the one reason to download
  // again.
  const std::string document = NewsWebServer::pdfDocument(NewsWebServer::kPdfSize);
  // path -> age in days
  const std::pair<std::string, int> files[] = {{expired, 8}, {recent, 6}, {leftover, 8}};
  for (const auto& [path, days] : files) {
    ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string_view(document)));
    // Writing stamps the file with the present time, so the date is set back after the write; 8
    // days are 192 hours.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * days));
  }

  const size_t served = server->served().size();
  loader->startDownLoad(url("report.pdf"));
  EXPECT_TRUE(panelShown()) << "an expired document downloads again";
  // Waits for the viewer rather than for the end of the transfer, because the checks below need
  // the save to be done.
  ASSERT_TRUE(settle([&] { return !shown.empty(); }));
  EXPECT_GT(server->served().size(), served);
  // The planted date lay 8 days back, or 691200 seconds, so a difference under 3600 means that the
  // file was written anew.
  EXPECT_LT(CommonFileFunc::fileSystemNow() - fnd::fs::modificationDate(expired).value_or(0), 3600);
  std::vector<std::string> left = {fnd::fs::lastComponent(expired), fnd::fs::lastComponent(recent)};
  // The names are digests, whose order cannot be told beforehand, and the vectors are compared
  // position by position.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(kept(), left) << "the expired part goes, the recent document and the one just kept stay";
}

TEST_F(PDFDownLoaderTest, AConnectionThatFailsClosesThePanel) {
  // The port is read while the server runs; the address is then put together by hand, since
  // nothing may listen there any more.
  const uint16_t port = server->port();
  server->stop();
  loader->startDownLoad("http://127.0.0.1:" + std::to_string(port) + "/wap/pdf/report.pdf");
  ASSERT_TRUE(settle([&] { return !loader->isDownloading(); }));
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), CMPDFDownLoader::kFailedText);
}

TEST_F(PDFDownLoaderTest, ASlowTransferShowsItsProgressAndCancellingKeepsNothing) {
  // Holding the transfer makes the progress stand still, so that the label can be compared with an
  // exact text.
  server->setHoldSlow(true);
  loader->startDownLoad(url("slow.pdf"));
  ASSERT_TRUE(settle([&] { return loader->currentLength() >= static_cast<int64_t>(NewsWebServer::kSlowChunk); }));
  auto panel = loader->progressView();
  // The label is created with the first progress value, so it is checked before its text is read.
  ASSERT_TRUE(panel && panel->textLabel());
  const double kb = static_cast<double>(NewsWebServer::kSlowPdfSize) / 1024;
  EXPECT_DOUBLE_EQ(panel->sumKB(), kb);
  // The 6 is the whole-number percentage at the point where the server holds the transfer;
  // changing the chunk or the document size changes it.
  EXPECT_EQ(panel->textLabel()->text(), fnd::format("已下载%ld%%, (共%.2fKB)", 6L, kb));
  ASSERT_TRUE(driver.tap(*panel->cancelButton()));
  EXPECT_TRUE(loader->isCancle());
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(loader->cover()->superview());
  // Letting the server go on after the cancel gives late data its chance to arrive; the checks
  // that follow show that it neither writes a file nor opens a viewer.
  server->setHoldSlow(false);
  driver.runUntilIdle();
  const std::string path = CMPDFDownLoader::filePathForUrl(url("slow.pdf"));
  EXPECT_FALSE(fnd::fs::exists(path));
  EXPECT_FALSE(fnd::fs::exists(path + ".part"));
  EXPECT_TRUE(shown.empty());

  // The next tap downloads again, to the end.
  loader->startDownLoad(url("slow.pdf"));
  // The same loader is used again, so the cancelled state must not stick to it.
  ASSERT_TRUE(settle([&] { return !shown.empty(); }));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(fnd::fs::fileSize(path), std::optional<uint64_t>(NewsWebServer::kSlowPdfSize));
}

TEST_F(PDFDownLoaderTest, CancellingInTheHalfSecondAfterTheLastByteOpensNothingAndKeepsNothing) {
  // With the virtual clock in place before the download starts, the half second passes when the
  // test advances it, and the tap surely falls inside it.
  fnd::ScopedVirtualClock clock;
  loader->startDownLoad(url("report.pdf"));
  ASSERT_TRUE(settle([&] { return !loader->isDownloading(); }));
  ASSERT_TRUE(panelShown()) << "the full panel stays half a second";
  EXPECT_DOUBLE_EQ(loader->progressView()->progress(), 100);
  ASSERT_TRUE(driver.tap(*loader->progressView()->cancelButton()));
  EXPECT_FALSE(panelShown());
  // One second is more than the half second of delay, so a hand-over that the cancel had not
  // withdrawn would happen here.
  driver.advance(1);
  EXPECT_TRUE(shown.empty());
  const std::string path = CMPDFDownLoader::filePathForUrl(url("report.pdf"));
  EXPECT_FALSE(fnd::fs::exists(path)) << "the next tap downloads again";
  EXPECT_FALSE(fnd::fs::exists(path + ".part"));
}

// Drives the panel by itself, without loader or server. The stroke end is the percentage divided
// by 200, because the closed path runs along the track and back: 50 gives 0.25 and 100 gives 0.5.
TEST_F(PDFDownLoaderTest, TheBarRunsWithTheReceivedShareOfTheAnnouncedLength) {
  PDFDownLoaderProgress panel({30, 222, 315, 155});
  EXPECT_FALSE(panel.textLabel());
  // The total is set before the progress, as the label text contains both.
  panel.setSumKB(2);
  panel.setProgress(1024.0 / 2048 * 100);
  EXPECT_EQ(panel.textLabel()->text(), "已下载50%, (共2.00KB)");
  EXPECT_DOUBLE_EQ(panel.progressLayer()->strokeEnd(), 0.25) << "half the closed path: the track's right end";
  panel.setProgress(100);
  EXPECT_DOUBLE_EQ(panel.progressLayer()->strokeEnd(), 0.5);
  panel.setProgress(120);
  EXPECT_DOUBLE_EQ(panel.progressLayer()->strokeEnd(), 0.5) << "beyond 100 is ignored";
  // The form without a known total: the received amount alone, with no percentage.
  panel.setReceivedKB(3.5);
  EXPECT_EQ(panel.textLabel()->text(), "已下载3.50KB");
}

TEST_F(PDFDownLoaderTest, GoldenProgressPanel) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared between tests, so the index found here is put back at the end.
  const uint64_t start = themes.themeIndex();
  server->setHoldSlow(true);
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    window->setBackgroundColor(quillon::gallery::themeColor(354));
    // Started after the theme change, so each picture shows a panel opened in its own theme.
    loader->startDownLoad(url("slow.pdf"));
    ASSERT_TRUE(settle([&] { return loader->currentLength() >= static_cast<int64_t>(NewsWebServer::kSlowChunk); }));
    // The pop-in comes to rest.
    ASSERT_TRUE(settle([] { return !ui::AnimationEngine::shared().hasRunningAnimations(); }));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", std::string("PdfPanel_") + name);
    // Ends the held transfer so that the next round starts a new one with a new panel.
    loader->cancel();
  }
  server->setHoldSlow(false);
  themes.changeThemeWithIndex(start);
}

namespace viewer {

// The web view of the viewer `page`.
std::shared_ptr<ui::WebView> webViewOf(const ui::ViewControllerPtr& page) {
  // Yields null for a missing page or view, and the cast below does so for a view of another type;
  // callers assert the result.
  if (!page || !page->view()) return nullptr;
  return std::dynamic_pointer_cast<ui::WebView>(page->view()->viewWithIdentifier(CMPDFDownLoader::kViewerWebViewId));
}

}  // namespace viewer

TEST_F(PDFDownLoaderTest, TheViewerShowsTheDocumentsPagesInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  loader->startDownLoad(url("report.pdf"));
  ASSERT_TRUE(settle([&] { return !shown.empty(); }));
  // The presenter merely recorded the viewer, so the test puts it into the window itself to have
  // it laid out and loaded.
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(shown.back()));
  driver.runUntilIdle();
  auto web = viewer::webViewOf(shown.back());
  ASSERT_TRUE(web);
  ASSERT_TRUE(settle([&] { return web->headlessEngine()->pdfDocument() != nullptr; }));
  EXPECT_EQ(web->headlessEngine()->pdfDocument()->pageCount(), NewsWebServer::kPdfPages);
  EXPECT_TRUE(web->scalesPageToFit());
  EXPECT_GT(web->scrollView()->contentSize().height, 2 * web->bounds().height());
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    // The viewer stays open while the theme changes, so the pictures also show that an open page
    // follows the theme.
    themes.changeThemeWithIndex(theme);
    driver.runUntilIdle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", std::string("PdfViewer_") + name);
  }
  // Zoomed in, the first page's left part fills the view.
  web->setPageZoom(2);
  driver.runUntilIdle();
  quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsDetail", "PdfViewer_zoomed_dark");
  themes.changeThemeWithIndex(start);
}

TEST_F(PDFDownLoaderTest, AKeptFileTheViewerCannotReadSaysSo) {
  // It passes the downloader's check (the marks at both ends) but holds no document.
  const std::string path = CMPDFDownLoader::filePathForUrl(url("report.pdf"));
  fnd::fs::createDirectories(CMPDFDownLoader::cacheFolder());
  ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string_view("%PDF-1.4\nthis is no document\n%%EOF\n")));
  loader->startDownLoad(url("report.pdf"));
  // The file counts as kept, so the viewer is there at once; the failure shows up later, when the
  // web view loads it.
  ASSERT_EQ(shown.size(), 1u);
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(shown.back()));
  driver.runUntilIdle();
  auto web = viewer::webViewOf(shown.back());
  ASSERT_TRUE(web);
  ASSERT_TRUE(settle([&] { return !web->isLoading(); }));
  EXPECT_EQ(web->headlessEngine()->pdfDocument(), nullptr);
  EXPECT_NE(web->headlessEngine()->html().find(ui::HeadlessWebEngine::kPdfErrorText), std::string::npos);
  // Searches the list of shown texts instead of the current one, so the check does not depend on
  // the message still being up.
  const auto& texts = ui::ToastCenter::shared().shownTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), CMPDFDownLoader::kOpenFailedText), texts.end());
}

}  // namespace CMPDFDownLoader_test
}  // namespace yrk
