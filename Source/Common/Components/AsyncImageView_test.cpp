/*
 * The tests run real downloads from a local HTTP server through the image view and the web image
 * cache, then check the colour on screen, the files on disk and the number of requests the server
 * saw. The fixture gives both classes one session and empties their cache folders first, because
 * sessions and files outlive a single test. Solid colours identify the source of a picture: grey
 * is the placeholder, red and blue are server or cache content. Answers reach the view on the main
 * thread, so a test must run the main loop through runUntil or settle before it looks at a result.
 */
#include "AsyncImageView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "CMWebImageCache.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "ImageHttpServer.h"
#include "MD5Encoding.h"
#include "YRKURLSession.h"

namespace yrk {
namespace AsyncImageView_test {

using quillon::peers::ImageHttpServer;

// A PNG of `w` x `h` points in one colour, padded with zero bytes after its end to `size` bytes
// (decoders stop at the end chunk), so a test can hit a byte count exactly.
fnd::Bytes png(gfx::Color color, double w, double h, size_t size = 0) {
  // The padding only ever lengthens the data: a `size` below the encoded length leaves the picture
  // as it is, so an exact byte count needs a picture small enough to encode below it.
  std::vector<uint8_t> bytes = gfx::Image::solidColor(color, {w, h}).pngData();
  if (bytes.size() < size) bytes.resize(size, 0);
  return fnd::Bytes(bytes.begin(), bytes.end());
}

// A picture whose left, middle and right thirds differ, to see which part a crop kept.
fnd::Bytes striped(double w, double h) {
  const int pw = int(w), ph = int(h);
  std::vector<uint32_t> px(size_t(pw) * ph);
  // Pixels are 0xAARRGGBB. With w = 90 the columns 0-29 are red, 30-59 green and 60-89 blue, so
  // one pixel at each edge of a crop tells whether it strayed into a neighbouring third.
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) px[size_t(y) * pw + x] = x < pw / 3 ? 0xFFFF0000u : x < 2 * pw / 3 ? 0xFF00FF00u : 0xFF0000FFu;
  auto bytes = gfx::Image::fromARGB32(pw, ph, px.data(), size_t(pw) * 4).pngData();
  // Flat stripes compress to very little, and an answer below 1024 bytes counts as no picture, so
  // the data is padded past that limit.
  bytes.resize(std::max<size_t>(bytes.size(), 2048), 0);
  return fnd::Bytes(bytes.begin(), bytes.end());
}

class AsyncImageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    // Every test starts without cache files (a repeated run reuses the sandbox).
    for (const char* dir : {"NewsImg", "Small", "Rows", "Safe", "Stale"}) fnd::fs::remove(AsyncImageView::getFilePath(dir));
    ASSERT_TRUE(CMWebImageCache::sm_cleanImageCache());
    // Both settings are process-wide, so they are put in place before any view or fetch can start
    // a download, and TearDown takes them back.
    AsyncImageView::setURLSession(session);
    CMWebImageCache::setURLSession(session);
    view = std::make_shared<AsyncImageView>(gfx::Rect{0, 0, 60, 60});
    // Grey is used by no served picture, so seeing it means the placeholder and nothing else.
    view->setDefaultImg(gfx::Image::solidColor(gfx::Color::fromRGB(128, 128, 128), {8, 8}));
  }
  void TearDown() override {
    view.reset();
    AsyncImageView::setURLSession(nullptr);
    CMWebImageCache::setURLSession(nullptr);
    // The budget test lowers this process-wide limit to 7000 bytes; left that way, it would trim
    // the cache in whatever test runs next.
    CMWebImageCache::setCacheByteLimit(CMWebImageCache::kDefaultCacheByteLimit);
    server.stop();
  }
  bool runUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 20); }
  void settle() { fnd::RunLoop::main().runUntilIdle(20); }
  // The middle pixel's colour, rounded to 8 bits a channel.
  gfx::Color shown() const {
    gfx::Image img = view->getImage();
    gfx::Color c = img.colorAt(img.pixelWidth() / 2, img.pixelHeight() / 2);
    // Channels are fractions, and a picture that went through PNG may differ slightly from the
    // constant it was made from. Rounding both to whole steps lets tests compare with ==: 128/255
    // times 255 plus 0.5 is cut to 128. A null picture skips the rounding.
    return img.isNull() ? c : gfx::Color::fromRGB(int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5), c.a);
  }
  std::string cacheFile(const std::string& dir, const std::string& file) const {
    return fnd::fs::joinPath(AsyncImageView::getFilePath(dir), file);
  }
  // Counts the direct subviews that are image views, so a test can tell that a new picture
  // replaced the old one instead of piling up on it.
  size_t imageViewCount() const {
    size_t n = 0;
    for (const auto& v : view->subviews()) n += v->isKindOf("UIImageView") || dynamic_cast<ui::ImageView*>(v.get());
    return n;
  }

  // Members are destroyed in reverse order, so the view goes before the session and the session
  // before the server it talks to.
  ImageHttpServer server;
  std::shared_ptr<YRKURLSession> session = YRKURLSession::create();
  std::shared_ptr<AsyncImageView> view;
};

TEST_F(AsyncImageViewTest, DownloadShowsPlaceholderThenPictureAndTheCacheServesTheNextLoad) {
  server.setImage("/red.png", png(gfx::Color::red(), 20, 20, 4096), "image/png");
  // Holding the answer keeps the download open for as long as the test needs; otherwise the
  // placeholder could be gone before it is checked.
  server.setHeld("/red.png", true);
  view->loadImageFromURL(server.urlFor("/red.png"), "red.png", "NewsImg");
  EXPECT_TRUE(view->isLoading());
  EXPECT_TRUE(view->actV()->isAnimating());
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/red.png") == 1; }));
  EXPECT_EQ(shown(), gfx::Color::fromRGB(128, 128, 128)) << "the placeholder shows while the answer is held";
  // Holding is switched off as well as released, because the reload further down asks for the same
  // path and nothing releases it there.
  server.setHeld("/red.png", false);
  server.release("/red.png");
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  EXPECT_EQ(shown(), gfx::Color::red());
  EXPECT_FALSE(view->actV()->isAnimating());
  EXPECT_TRUE(fnd::fs::isFile(cacheFile("NewsImg", "red.png")));
  EXPECT_EQ(imageViewCount(), 1u);
  EXPECT_EQ(view->subviews().back(), view->actV()) << "the indicator stays on top";

  // Reload off with the file there: the cached picture, no request, no placeholder.
  server.setImage("/red.png", png(gfx::Color::blue(), 20, 20, 4096), "image/png");
  view->loadImageFromURL(server.urlFor("/red.png"), "red.png", "NewsImg");
  EXPECT_FALSE(view->isLoading());
  // The main loop has not run yet, so this still sees the picture left by the download, which
  // proves no placeholder was put in. After settle the cache read has been delivered. The server
  // already offers blue, so red both times and one request in total show that the network was not
  // asked.
  EXPECT_EQ(shown(), gfx::Color::red());
  settle();
  EXPECT_EQ(shown(), gfx::Color::red());
  EXPECT_EQ(server.requestCount("/red.png"), 1u);

  // Reload on: asks again and overwrites the file.
  view->loadImageFromURL(server.urlFor("/red.png"), "red.png", "NewsImg", true);
  // The placeholder goes in during the call itself, so it is visible before the loop runs.
  EXPECT_EQ(shown(), gfx::Color::fromRGB(128, 128, 128));
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  EXPECT_EQ(shown(), gfx::Color::blue());
  EXPECT_EQ(server.requestCount("/red.png"), 2u);
  // Decodes the file rather than asking the view, since the view could show blue while the old red
  // file stayed on disk.
  EXPECT_EQ(gfx::Image::decode(*fnd::fs::readFile(cacheFile("NewsImg", "red.png"))).colorAt(0, 0), gfx::Color::blue());
  EXPECT_EQ(imageViewCount(), 1u);
}

TEST_F(AsyncImageViewTest, SmallOrFailedAnswersAreNoPicture) {
  struct Case {
    const char* path;
    fnd::Bytes bytes;
    int failure;
    const char* dir;
    bool shownAndSaved;
  };
  // The first two rows sit on either side of the size limit: 1023 bytes are refused, 1024 are
  // accepted. The failing rows after them run on a view that already shows red, so they also prove
  // that a new load removes the previous picture. The last row gives no folder: its picture must
  // show, and the file check is skipped.
  const Case cases[] = {
      {"/1023.png", png(gfx::Color::red(), 4, 4, 1023), 0, "Small", false},
      {"/1024.png", png(gfx::Color::red(), 4, 4, 1024), 0, "Small", true},
      {"/missing.png", png(gfx::Color::red(), 4, 4, 4096), 404, "Small", false},
      {"/cut.png", png(gfx::Color::red(), 4, 4, 4096), -1, "Small", false},
      {"/nodir.png", png(gfx::Color::red(), 4, 4, 4096), 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.setImage(c.path, c.bytes, "image/png");
    server.setFailure(c.path, c.failure);
    // `path + 1` drops the leading slash, so "/1024.png" is stored as "1024.png"; with the slash
    // the name would be refused as a path segment.
    view->loadImageFromURL(server.urlFor(c.path), c.path + 1, c.dir);
    ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
    EXPECT_EQ(shown() == gfx::Color::red(), c.shownAndSaved);
    if (*c.dir) {
      EXPECT_EQ(fnd::fs::isFile(cacheFile(c.dir, c.path + 1)), c.shownAndSaved);
    }
    EXPECT_FALSE(view->actV()->isAnimating());
  }
}

// Covers both ways an old answer can arrive late: a download overtaken by another download, and a
// cache read overtaken by a download.
TEST_F(AsyncImageViewTest, AReusedViewNeverShowsTheEarlierUrlsPicture) {
  server.setImage("/a.png", png(gfx::Color::red(), 10, 10, 4096), "image/png");
  server.setImage("/b.png", png(gfx::Color::blue(), 10, 10, 4096), "image/png");
  server.setHeld("/a.png", true);
  view->loadImageFromURL(server.urlFor("/a.png"), "a.png", "Rows");
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/a.png") == 1; }));
  view->loadImageFromURL(server.urlFor("/b.png"), "b.png", "Rows");
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  server.release("/a.png");
  settle();
  EXPECT_EQ(shown(), gfx::Color::blue());
  EXPECT_FALSE(fnd::fs::isFile(cacheFile("Rows", "a.png"))) << "a cancelled download is not saved";

  // A cache read still running when the row asks for another picture is dropped too.
  ASSERT_TRUE(AsyncImageView::saveData("Rows", "a.png", png(gfx::Color::red(), 10, 10, 4096)));
  server.setHeld("/b.png", true);
  view->loadImageFromURL(server.urlFor("/a.png"), "a.png", "Rows");
  // Reload must be on here, because the first half of the test left b.png in the same folder; a
  // cached b.png would send no request and the held count would never reach 1.
  view->loadImageFromURL(server.urlFor("/b.png"), "b.png", "Rows", true);
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/b.png") == 1; }));
  settle();
  // Only the placeholder may show at this point: the read of a.png has had time to finish, and
  // b.png is still held.
  EXPECT_NE(shown(), gfx::Color::red());
  server.setHeld("/b.png", false);
  server.release("/b.png");
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  EXPECT_EQ(shown(), gfx::Color::blue());
  EXPECT_EQ(imageViewCount(), 1u);
}

TEST_F(AsyncImageViewTest, CacheNamesNeverLeaveTheirFolder) {
  struct Cut {
    const char* text;
    std::optional<std::string> name;
  };
  // The cut is everything after the first "img/news/". "42.jpg" is one plain segment and passes;
  // "../../x" and "a/b.jpg" contain a slash, ".." and the empty rest are refused as names, and the
  // last text does not contain the key.
  const Cut cuts[] = {
      {"http://h/img/news/42.jpg", "42.jpg"}, {"http://h/img/news/../../x", std::nullopt},
      {"http://h/img/news/a/b.jpg", std::nullopt}, {"http://h/img/news/..", std::nullopt},
      {"http://h/img/news/", std::nullopt},       {"http://h/other/1.jpg", std::nullopt},
  };
  for (const Cut& c : cuts) EXPECT_EQ(AsyncImageView::getImageName(c.text, "img/news/"), c.name) << c.text;

  const fnd::Bytes bytes = png(gfx::Color::red(), 4, 4, 2048);
  // Each name is tried once as the file and once as the folder, since both become path segments
  // and either could lead elsewhere.
  for (const char* bad : {"../evil.png", "..", ".", "a/b", "a\\b", ""}) {
    EXPECT_FALSE(AsyncImageView::saveData("Safe", bad, bytes)) << bad;
    EXPECT_FALSE(AsyncImageView::saveData(bad, "x.png", bytes)) << bad;
  }
  // These are the places "../evil.png" would reach if it were followed: one level above the folder
  // "Safe" when used as the file, one level above the caches when used as the folder.
  EXPECT_FALSE(fnd::fs::exists(fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), "evil.png")));
  EXPECT_FALSE(fnd::fs::exists(fnd::fs::joinPath(fnd::Sandbox::library(), "evil.png")));

  // A load under a refused name still shows its picture; it only keeps no file.
  server.setImage("/p.png", bytes, "image/png");
  view->loadImageFromURL(server.urlFor("/p.png"), "../../evil.png", "Safe");
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  EXPECT_EQ(shown(), gfx::Color::red());
  EXPECT_FALSE(fnd::fs::exists(fnd::fs::joinPath(fnd::Sandbox::root(), "evil.png")));
  EXPECT_TRUE(fnd::fs::list(AsyncImageView::getFilePath("Safe")).empty());
}

// Cache files older than a week are neither shown nor kept.
TEST_F(AsyncImageViewTest, StaleCacheFilesAreDownloadedAgainAndTrimmed) {
  // 24 * 7 + 1 is 169 hours, one hour past the 168 that kCacheMaxAge allows.
  const auto aWeekAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7 + 1);
  const std::string dir = AsyncImageView::getFilePath("Stale");
  ASSERT_TRUE(AsyncImageView::saveData("Stale", "old.png", png(gfx::Color::red(), 10, 10, 4096)));
  ASSERT_TRUE(AsyncImageView::saveData("Stale", "other.png", png(gfx::Color::red(), 10, 10, 4096)));
  // The dates are set back only after both saves, because each save removes expired files: an
  // old.png aged earlier would vanish when other.png is written.
  std::filesystem::last_write_time(fnd::fs::joinPath(dir, "old.png"), aWeekAgo);
  std::filesystem::last_write_time(fnd::fs::joinPath(dir, "other.png"), aWeekAgo);
  server.setImage("/old.png", png(gfx::Color::blue(), 10, 10, 4096), "image/png");
  view->loadImageFromURL(server.urlFor("/old.png"), "old.png", "Stale");
  // Waiting for the colour as well keeps the wait from ending while the view is idle but not yet
  // showing the new picture.
  ASSERT_TRUE(runUntil([&] { return !view->isLoading() && shown() == gfx::Color::blue(); }));
  EXPECT_EQ(fnd::fs::list(dir), std::vector<std::string>{"old.png"});  // saved again; the other expired
}

TEST_F(AsyncImageViewTest, CropKeepsTheMiddleInTheViewsProportions) {
  struct Case {
    gfx::Rect frame;
    gfx::Size picture;
    gfx::Rect crop;
  };
  // The crop is the largest centred part with the view's proportions. A 200 x 100 picture in a
  // square view keeps 100 x 100 from x = (200 - 100) / 2 = 50; a 100 x 100 picture in a 2:1 view
  // keeps 100 x 50 from y = 25; equal proportions keep the whole picture.
  const Case cases[] = {
      {{0, 0, 100, 100}, {200, 100}, {50, 0, 100, 100}},
      {{0, 0, 200, 100}, {100, 100}, {0, 25, 100, 50}},
      {{0, 0, 60, 30}, {120, 60}, {0, 0, 120, 60}},
  };
  for (const Case& c : cases) {
    auto v = std::make_shared<AsyncImageView>(c.frame);
    EXPECT_EQ(v->makeClipImageRectByImage(gfx::Image::solidColor(gfx::Color::red(), c.picture)), c.crop);
  }
  // Through a download: a wide picture in a square view shows its middle third.
  server.setImage("/wide.png", striped(90, 30), "image/png");
  view->loadImageFromURL(server.urlFor("/wide.png"), "wide.png", "");
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  const gfx::Image img = view->getImage();
  EXPECT_EQ(img.size(), (gfx::Size{30, 30}));
  // The 90 x 30 picture is cut to 30 x 30 from x = 30, exactly the green third. Columns 0 and 29
  // are its outer edges, so a crop one pixel off would show red or blue here.
  EXPECT_EQ(img.colorAt(0, 15), gfx::Color::fromRGB(0, 255, 0));
  EXPECT_EQ(img.colorAt(29, 15), gfx::Color::fromRGB(0, 255, 0));
}

TEST_F(AsyncImageViewTest, LocalPicturesAndAnEmptyUrl) {
  const gfx::Image red = gfx::Image::solidColor(gfx::Color::red(), {20, 10});
  view->loadImage(red);
  // (60 - 20) / 2 = 20 and (60 - 10) / 2 = 25 place the 20 x 10 picture in the 60 x 60 view.
  EXPECT_EQ(view->imgV()->frame(), (gfx::Rect{20, 25, 20, 10})) << "own size, centred, not cropped";
  const auto bytes = red.pngData();
  view->loadImageData(fnd::Bytes(bytes.begin(), bytes.end()));
  EXPECT_EQ(view->imgV()->frame(), view->bounds());
  EXPECT_EQ(imageViewCount(), 1u);
  const std::string path = fnd::fs::joinPath(fnd::Sandbox::tmp(), "wide.png");
  const auto wide = striped(90, 30);
  ASSERT_TRUE(fnd::fs::writeAtomically(path, wide));
  view->loadLocalImgWithPath(path);
  EXPECT_EQ(view->getImage().size(), (gfx::Size{30, 30})) << "always cropped to the view";
  EXPECT_EQ(view->imgV()->frame(), view->bounds());

  // Comes last so that there is an image view to hide: an empty URL keeps it as a subview and only
  // makes it invisible.
  view->loadImageFromURL("", "x.png", "NewsImg");
  EXPECT_TRUE(view->imgV()->isHidden());
  EXPECT_FALSE(view->actV()->isAnimating());
  EXPECT_FALSE(view->isLoading());
}

TEST_F(AsyncImageViewTest, WebImageCacheNamesFilesByDigestAndStaysWithinItsBudget) {
  server.setImage("/w1.png", png(gfx::Color::red(), 4, 4, 3000), "image/png");
  gfx::Image got;
  int calls = 0;
  // Fetches and waits for this call's own answer by comparing the counter with its value
  // beforehand, which works whether the callback runs at once or later. `got` then holds the
  // newest picture, null after a failure.
  auto fetch = [&](const std::string& path, bool reload) {
    const int before = calls;
    CMWebImageCache::fetchWebImageWithUrl(server.urlFor(path), reload, [&](const gfx::Image& image) {
      got = image;
      ++calls;
    });
    EXPECT_TRUE(runUntil([&] { return calls > before; }));
  };
  fetch("/w1.png", false);
  EXPECT_EQ(got.colorAt(0, 0), gfx::Color::red());
  const std::string url = server.urlFor("/w1.png");
  const std::string file = CMWebImageCache::sm_getCacheFilePath(MD5Encoding::md5EncodingToString(url));
  // An MD5 digest written in hexadecimal has 32 characters, so this also shows that no extension
  // is added.
  EXPECT_EQ(fnd::fs::lastComponent(file).size(), 32u);
  EXPECT_TRUE(fnd::fs::isFile(file));
  fetch("/w1.png", false);
  EXPECT_EQ(server.requestCount("/w1.png"), 1u) << "a cached picture needs no download";
  fetch("/w1.png", true);
  EXPECT_EQ(server.requestCount("/w1.png"), 2u);

  // An error page is no picture and is not kept.
  server.setImage("/gone.png", png(gfx::Color::red(), 4, 4, 3000), "image/png");
  server.setFailure("/gone.png", 404);
  fetch("/gone.png", false);
  // `got` held the red picture before, so null proves that a failed fetch still calls back.
  EXPECT_TRUE(got.isNull());
  EXPECT_FALSE(fnd::fs::exists(CMWebImageCache::sm_getCacheFilePath(CMWebImageCache::cacheFileNameForUrl(server.urlFor("/gone.png")))));

  // Budget: three files of 3000 bytes in 7000 bytes: the oldest goes.
  EXPECT_TRUE(CMWebImageCache::sm_cleanImageCache());
  EXPECT_TRUE(CMWebImageCache::sm_cleanImageCache()) << "no folder counts as clean";
  CMWebImageCache::setCacheByteLimit(7000);
  // After e2 the folder holds 6000 bytes and fits; e3 would make it 9000, so e1 is removed and
  // 6000 remain.
  for (const char* p : {"/e1.png", "/e2.png", "/e3.png"}) {
    server.setImage(p, png(gfx::Color::blue(), 4, 4, 3000), "image/png");
    fetch(p, false);
    EXPECT_EQ(got.colorAt(0, 0), gfx::Color::blue()) << p;
  }
  auto cached = [&](const char* p) {
    return fnd::fs::isFile(CMWebImageCache::sm_getCacheFilePath(CMWebImageCache::cacheFileNameForUrl(server.urlFor(p))));
  };
  EXPECT_FALSE(cached("/e1.png"));
  EXPECT_TRUE(cached("/e2.png"));
  EXPECT_TRUE(cached("/e3.png"));
  // No file "x" is needed: its path only serves to find the cache folder.
  EXPECT_LE(fnd::fs::treeSize(fnd::fs::parentPath(CMWebImageCache::sm_getCacheFilePath("x"))), 7000u);
}

}  // namespace AsyncImageView_test
}  // namespace yrk
