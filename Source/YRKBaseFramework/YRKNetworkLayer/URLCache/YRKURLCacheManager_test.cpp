/*
 * Exercises the image cache from both ends: whole loads through the image-view call against an
 * HTTP server, and the memory and disk primitives called directly. A load test registers a picture
 * with the server, starts the load and then runs the main run loop until the completion has been
 * counted, because callbacks are delivered on the main queue. It then compares the view, the
 * server's request log and the stored entry. Holding and releasing an answer fixes the order of
 * events, so reuse, joining and cancelling do not depend on timing. The primitive tests need
 * neither server nor run loop.
 */
#include "YRKURLCacheManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "CommonFileFunc.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "ImageHttpServer.h"
#include "UIImageView+YRKURLCache.h"

namespace yrk {
namespace YRKURLCacheManager_test {

namespace V = UIImageView_YRKURLCache;
using quillon::peers::ImageHttpServer;

// An 8 x 8 GIF of two frames, red then blue, 0.1 s each (written with giflib).
const fnd::Bytes kRedBlueGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x08, 0x00, 0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0xff, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x02, 0x07, 0x8c, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0xff, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x02, 0x07, 0x94, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x3b};

// The pixels cost 4 bytes each, so the default 4 x 4 picture takes 64 bytes of the memory budget
// and a 10 x 10 one takes 400.
gfx::Image picture(gfx::Color color, double side = 4) { return gfx::Image::solidColor(color, {side, side}); }

// Compares with a tolerance per channel because JPEG is lossy and does not give back the exact
// colour. Alpha is not compared.
bool near(gfx::Color a, gfx::Color b) {
  return std::abs(a.r - b.r) < 0.1 && std::abs(a.g - b.g) < 0.1 && std::abs(a.b - b.b) < 0.1;
}

// What one completion reported. `calls` starts at 0 and is counted up, so a test can tell "never
// called" from "called twice".
struct Outcome {
  int calls = 0;
  gfx::Image image;
  std::optional<YRKURLError> error;
  std::string url;
};

// Gives each load test its own server, session, manager and cache folder.
class URLCacheTest : public ::testing::Test {
 protected:
  // A failed ASSERT here ends the set-up and keeps the test body from running without a server.
  void SetUp() override {
    ASSERT_TRUE(server.start());
    static int n = 0;
    // The counter gives every test a different folder, so an entry stored by one cannot make the
    // next send "If-Modified-Since". The closing slash is needed: file names are appended to `dir`
    // directly.
    dir = CommonFileFunc::getLibraryCachesFolderPath() + "/YRKWebImageCache-" + std::to_string(++n) + "/";
    manager = YRKURLCacheManager::create(dir, session);
    placeholder = picture(gfx::Color::gray());
  }
  void TearDown() override {
    manager.reset();
    server.stop();
  }

  std::shared_ptr<ui::ImageView> newView() { return std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 40, 40}); }
  // Loads `path` into `view`, recording the completion in `out`.
  void load(const std::shared_ptr<ui::ImageView>& view, const std::string& path, Outcome& out) {
    // The completion keeps a reference to `out`, so `out` must stay alive and in place until the
    // load has ended or been cancelled. Passing the same `out` to two loads adds up their calls.
    V::yrk_setImageWithURL(
        view, server.urlFor(path), placeholder,
        [&out](const gfx::Image& image, const std::optional<YRKURLError>& error, const std::string& url) {
          ++out.calls;
          out.image = image;
          out.error = error;
          out.url = url;
        },
        manager);
  }
  // Waits by running the main loop; sleeping instead would block the very queue that delivers the
  // callbacks. False means the condition was not met.
  bool runUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 20); }
  // Used before checking that something did not happen: work still queued gets its chance to run
  // first.
  bool settle() { return fnd::RunLoop::main().runUntilIdle(20); }
  // One corner pixel is enough because the test pictures are of a single colour. For the GIF the
  // tests expect the red of its first frame.
  gfx::Color shown(const ui::ImageView& view) { return view.image().colorAt(0, 0); }

  ImageHttpServer server;
  std::shared_ptr<YRKURLSession> session = YRKURLSession::create();
  std::shared_ptr<YRKURLCacheManager> manager;
  std::string dir;
  gfx::Image placeholder;
};

// Follows a first load through the request, the view and the disk entry, then repeats it from
// memory, for PNG, JPEG and an animated GIF.
TEST_F(URLCacheTest, FirstLoadStoresOnDiskAndInMemoryForEveryFormat) {
  struct Case {
    const char* path;
    fnd::Bytes bytes;
    const char* type;
    gfx::Color color;
    bool animated;
  };
  const Case cases[] = {
      {"/a.png", picture(gfx::Color::red()).pngData(), "image/png", gfx::Color::red(), false},
      {"/b.jpg", picture(gfx::Color::blue(), 16).jpegData(0.9), "image/jpeg", gfx::Color::blue(), false},
      {"/c.gif", kRedBlueGif, "image/gif", gfx::Color::red(), true},
  };
  const std::string lastModified = ImageHttpServer::httpDate(1700000000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.setImage(c.path, c.bytes, c.type, lastModified);
    auto view = newView();
    Outcome out;
    load(view, c.path, out);
    // The main queue has not run since the call, so the load cannot have ended and the view must
    // still hold its task.
    EXPECT_TRUE(V::yrk_task(*view));
    ASSERT_TRUE(runUntil([&] { return out.calls == 1; }));
    EXPECT_FALSE(out.error);
    EXPECT_EQ(out.url, server.urlFor(c.path));
    EXPECT_TRUE(near(shown(*view), c.color));
    EXPECT_EQ(view->image().isAnimated(), c.animated);
    // A still picture has an empty frame list rather than a list of one.
    EXPECT_EQ(view->image().frames().size(), c.animated ? 2u : 0u);
    EXPECT_FALSE(V::yrk_task(*view)) << "the task is cleared when the load ends";
    // The folder started empty, so there is no stored date to send.
    EXPECT_TRUE(server.requests(c.path)[0].request.header("If-Modified-Since").empty());

    // The disk entry: MD5 of the URL as the file name, the date and the bytes as received.
    const std::string file = dir + YRKURLCacheManager::_cachedFileNameForKey(server.urlFor(c.path));
    // Read as a plain property list and not through the manager, which pins down the file format
    // itself: a change of key names would fail here even if saving and loading still agreed.
    fnd::Value entry = fnd::plist::readFile(file);
    EXPECT_EQ(entry["LastModify"].str(), lastModified);
    EXPECT_EQ(entry["ImageData"].bytes(), c.bytes);

    // A second view is served from memory: no request, the completion at once with no error.
    auto second = newView();
    Outcome again;
    load(second, c.path, again);
    // A memory hit leaves the view without a task, although its completion is still to come.
    EXPECT_FALSE(V::yrk_task(*second));
    ASSERT_TRUE(runUntil([&] { return again.calls == 1; }));
    EXPECT_TRUE(near(shown(*second), c.color));
    EXPECT_EQ(server.requestCount(c.path), 1u);
  }
}

TEST_F(URLCacheTest, ReloadRevalidatesWithLastModified) {
  const std::string older = ImageHttpServer::httpDate(1700000000);
  // 86400 seconds, one day, after `older`, so the two header texts differ.
  const std::string newer = ImageHttpServer::httpDate(1700086400);
  server.setImage("/p.png", picture(gfx::Color::red()).pngData(), "image/png", older);
  auto view = newView();
  Outcome first;
  load(view, "/p.png", first);
  ASSERT_TRUE(runUntil([&] { return first.calls == 1; }));

  // Not modified: 304, the picture comes from the disk entry, which is kept.
  manager->cleanMemoryCache();
  Outcome kept;
  load(view, "/p.png", kept);
  ASSERT_TRUE(runUntil([&] { return kept.calls == 1; }));
  auto reqs = server.requests("/p.png");
  ASSERT_EQ(reqs.size(), 2u);
  // Index 0 is the first load, which had nothing to revalidate; index 1 is the reload.
  EXPECT_EQ(reqs[1].request.header("If-Modified-Since"), older);
  EXPECT_EQ(reqs[1].status, 304);
  EXPECT_FALSE(kept.error);
  // A 304 carries no body, so the red picture is decoded from the bytes on disk.
  EXPECT_TRUE(near(shown(*view), gfx::Color::red()));
  EXPECT_EQ(manager->_diskCacheForKey(server.urlFor("/p.png"))->lastModify, older);

  // Changed on the server: a 200 replaces picture and disk entry.
  server.setImage("/p.png", picture(gfx::Color::green()).pngData(), "image/png", newer);
  // With the red picture still in memory the load would end there and the server would not be
  // asked.
  manager->cleanMemoryCache();
  Outcome changed;
  load(view, "/p.png", changed);
  ASSERT_TRUE(runUntil([&] { return changed.calls == 1; }));
  EXPECT_EQ(server.requests("/p.png")[2].status, 200);
  EXPECT_TRUE(near(shown(*view), gfx::Color::green()));
  EXPECT_EQ(manager->_diskCacheForKey(server.urlFor("/p.png"))->lastModify, newer);
}

TEST_F(URLCacheTest, FailuresShowThePlaceholderAndStoreNothing) {
  struct Case {
    const char* name;
    int failure;  // ImageHttpServer::setFailure
    fnd::Bytes body;
    // Only the broken transfer reports an error. The damaged body and the status 500 complete
    // without one, so a caller has to look at the image as well.
    std::optional<int64_t> errorCode;
  };
  const Case cases[] = {
      {"damaged", 0, fnd::Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, std::nullopt},
      {"status500", 500, picture(gfx::Color::red()).pngData(), std::nullopt},
      {"cut", -1, picture(gfx::Color::red()).pngData(), YRKURLError::kNetworkConnectionLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("/") + c.name;
    server.setImage(path, c.body, "image/png", ImageHttpServer::httpDate(1700000000));
    server.setFailure(path, c.failure);
    auto view = newView();
    // Starts from blue so that a view left untouched would fail the checks below.
    view->setImage(picture(gfx::Color::blue()));
    Outcome out;
    load(view, path, out);
    ASSERT_TRUE(runUntil([&] { return out.calls == 1; }));
    // Compares the bitmap itself, not its colour: the completion and the view must get the very
    // placeholder that was passed in.
    EXPECT_TRUE(out.image.sharesBitmapWith(placeholder));
    EXPECT_TRUE(view->image().sharesBitmapWith(placeholder));
    EXPECT_EQ(out.error ? std::optional<int64_t>(out.error->code) : std::nullopt, c.errorCode);
    EXPECT_FALSE(manager->_diskCacheForKey(server.urlFor(path))) << "nothing to revalidate later";
    // The manager is the same for all the cases, so this also covers pictures kept by an earlier
    // one.
    EXPECT_EQ(manager->memoryCacheCount(), 0u);
  }
}

TEST_F(URLCacheTest, SlowAnswerIsCutAtTheTimeOutWithoutCompletion) {
  manager->setTimeoutInterval(0.2);
  server.setImage("/slow.png", picture(gfx::Color::red()).pngData(), "image/png");
  server.setHeld("/slow.png", true);
  auto view = newView();
  Outcome out;
  load(view, "/slow.png", out);
  // Without this check the wait below would succeed at once for a view that never had a task.
  ASSERT_TRUE(V::yrk_task(*view));
  ASSERT_TRUE(runUntil([&] { return !V::yrk_task(*view); })) << "the time-out clears the view's task";
  EXPECT_EQ(manager->loadingCount(), 0u);
  // Lets the late answer go after the time-out; it must find no one to call.
  server.release("/slow.png");
  EXPECT_TRUE(settle());
  EXPECT_EQ(out.calls, 0);
  EXPECT_TRUE(view->image().sharesBitmapWith(placeholder));
}

TEST_F(URLCacheTest, ViewsAskingForOneURLShareOneRequest) {
  server.setImage("/shared.png", picture(gfx::Color::red()).pngData(), "image/png");
  server.setHeld("/shared.png", true);
  std::vector<std::shared_ptr<ui::ImageView>> views;
  // Sized before the loop because each completion refers to its element; growing the vector later
  // would move the elements away.
  std::vector<Outcome> outs(4);
  for (auto& out : outs) {
    views.push_back(newView());
    load(views.back(), "/shared.png", out);
  }
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/shared.png") == 1; }));
  // One of them moves on to another picture: the load goes on for the others.
  server.setImage("/other.png", picture(gfx::Color::green()).pngData(), "image/png");
  // Starting a new load gives up the view's part in the shared one. `outs[3]` serves both loads,
  // and its URL is checked below to tell which one completed.
  load(views[3], "/other.png", outs[3]);
  server.release("/shared.png");
  ASSERT_TRUE(runUntil([&] { return outs[0].calls + outs[1].calls + outs[2].calls == 3 && outs[3].calls == 1; }));
  EXPECT_TRUE(settle());
  EXPECT_EQ(server.requestCount("/shared.png"), 1u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(shown(*views[size_t(i)]), gfx::Color::red()));
  EXPECT_EQ(outs[3].url, server.urlFor("/other.png"));
  EXPECT_TRUE(near(shown(*views[3]), gfx::Color::green()));

  // Every view gone: the request itself is cancelled.
  server.setImage("/dropped.png", picture(gfx::Color::red()).pngData(), "image/png");
  server.setHeld("/dropped.png", true);
  Outcome a, b;
  auto va = newView(), vb = newView();
  load(va, "/dropped.png", a);
  load(vb, "/dropped.png", b);
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/dropped.png") == 1; }));
  // The first cancel leaves one view waiting, so the load stays; the second removes the last one.
  // Both counts are checked without running the main loop, so the load must leave the table during
  // the call.
  V::yrk_task(*va)->cancel();
  EXPECT_EQ(manager->loadingCount(), 1u);
  V::yrk_task(*vb)->cancel();
  EXPECT_EQ(manager->loadingCount(), 0u);
  server.release("/dropped.png");
  EXPECT_TRUE(settle());
  EXPECT_EQ(a.calls + b.calls, 0);
}

TEST_F(URLCacheTest, ReusedViewNeverShowsThePictureOfItsPreviousURL) {
  server.setImage("/old.png", picture(gfx::Color::red()).pngData(), "image/png");
  server.setImage("/new.png", picture(gfx::Color::green()).pngData(), "image/png");
  // The earlier answer arrives last.
  server.setHeld("/old.png", true);
  auto cell = newView();
  Outcome old, fresh;
  load(cell, "/old.png", old);
  // Makes sure the old request has reached the server before the view moves on; otherwise it might
  // never have been under way.
  ASSERT_TRUE(runUntil([&] { return server.heldCount("/old.png") == 1; }));
  load(cell, "/new.png", fresh);
  ASSERT_TRUE(runUntil([&] { return fresh.calls == 1; }));
  server.release("/old.png");
  EXPECT_TRUE(settle());
  EXPECT_EQ(old.calls, 0);
  EXPECT_TRUE(near(shown(*cell), gfx::Color::green()));

  // A memory hit is delivered later on the main queue: a reuse before then must win too.
  server.setHeld("/old.png", false);
  Outcome warm;
  auto other = newView();
  // The first load of this URL was dropped with its only view and left nothing in memory, so
  // another view loads it to prepare the hit.
  load(other, "/old.png", warm);
  ASSERT_TRUE(runUntil([&] { return warm.calls == 1; }));
  Outcome hit, latest;
  load(cell, "/old.png", hit);    // a memory hit, not shown yet
  load(cell, "/new.png", latest);  // the cell is reused before the main queue ran
  // Both pictures are in memory by now, so both results wait for the main queue and only the later
  // one may reach the view.
  ASSERT_TRUE(runUntil([&] { return latest.calls == 1; }));
  EXPECT_TRUE(settle());
  EXPECT_EQ(hit.calls, 0);
  EXPECT_TRUE(near(shown(*cell), gfx::Color::green()));

  // An empty URL shows the placeholder at once and calls nothing.
  int calls = 0;
  V::yrk_setImageWithURL(
      cell, "", placeholder, [&](const gfx::Image&, const std::optional<YRKURLError>&, const std::string&) { ++calls; },
      manager);
  // Checked before the main loop runs, so the placeholder must be set during the call itself.
  EXPECT_TRUE(cell->image().sharesBitmapWith(placeholder));
  EXPECT_TRUE(settle());
  EXPECT_EQ(calls, 0);
}

// Traces the order of use. With room for 1200 bytes, a, b and c fill the cache; reading a makes
// the order a, c, b; d would bring the total to 1600, so b goes and d, a, c remain.
TEST(URLCacheMemory, KeepsTheMostRecentlyUsedWithinItsByteBudget) {
  auto manager = YRKURLCacheManager::create(CommonFileFunc::getLibraryCachesFolderPath() + "/mem/");
  const gfx::Image img = picture(gfx::Color::red(), 10);  // 400 bytes of pixels
  const size_t cost = YRKURLCacheManager::costOfImage(img);
  EXPECT_EQ(cost, 400u);
  manager->setMemoryCacheByteLimit(3 * cost);
  manager->_saveMemoryCache(img, "a");
  manager->_saveMemoryCache(img, "b");
  manager->_saveMemoryCache(img, "c");
  EXPECT_TRUE(manager->_memoryCachForKey("a"));  // now "b" is the least recently used
  manager->_saveMemoryCache(img, "d");
  EXPECT_FALSE(manager->_memoryCachForKey("b"));
  // These lookups also count as uses: afterwards d is the most recent and a the oldest, which
  // decides what survives the lower limit below.
  for (const char* key : {"a", "c", "d"}) EXPECT_TRUE(manager->_memoryCachForKey(key)) << key;
  EXPECT_EQ(manager->memoryCacheCost(), 3 * cost);

  // 40 x 40 x 4 is 6400 bytes against a limit of 1200. The picture is turned away without pushing
  // out the three already held.
  manager->_saveMemoryCache(picture(gfx::Color::red(), 40), "huge");  // more than the whole budget
  EXPECT_FALSE(manager->_memoryCachForKey("huge"));
  EXPECT_EQ(manager->memoryCacheCount(), 3u);
  // Room for one picture: a and c are evicted during the call, with no further save needed.
  manager->setMemoryCacheByteLimit(cost);
  EXPECT_EQ(manager->memoryCacheCount(), 1u);
  EXPECT_TRUE(manager->_memoryCachForKey("d"));
  manager->cleanMemoryCache();
  EXPECT_EQ(manager->memoryCacheCost(), 0u);
}

TEST(URLCacheMemory, IsSafeToShareBetweenThreads) {
  auto manager = YRKURLCacheManager::create(CommonFileFunc::getLibraryCachesFolderPath() + "/mem2/");
  const gfx::Image img = picture(gfx::Color::red(), 4);
  // Room for 8 pictures while the threads use 16 keys, so saving keeps forcing evictions.
  manager->setMemoryCacheByteLimit(YRKURLCacheManager::costOfImage(img) * 8);
  std::atomic<int> hits{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // 7 and 16 share no factor, so each thread visits all 16 keys in 16 rounds: 0, 7, 14, 5
        // and so on for the first. The others run the same cycle shifted by `t`, so the threads
        // meet on the same keys.
        const std::string key = std::to_string((i * 7 + t) % 16);
        if (i % 3 == 0) manager->_saveMemoryCache(img, key);
        if (manager->_memoryCachForKey(key)) ++hits;
        if (i % 500 == 499) manager->cleanMemoryCache();
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_GT(hits.load(), 0);
  EXPECT_LE(manager->memoryCacheCount(), 8u);
  // All the pictures cost the same, so the running total must equal count times cost. An entry
  // added or removed without its cost being adjusted would show here.
  EXPECT_EQ(manager->memoryCacheCost(), manager->memoryCacheCount() * YRKURLCacheManager::costOfImage(img));
}

TEST(URLCacheDisk, FileNamesAreTheDigestOfTheURL) {
  auto manager = YRKURLCacheManager::create(CommonFileFunc::getLibraryCachesFolderPath() + "/disk/");
  EXPECT_EQ(YRKURLCacheManager::_cachedFileNameForKey(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Text that would climb out of the folder as a name stays a digest inside it.
  const std::string url = "http://127.0.0.1/../../Documents/x.png";
  // Three bytes that are no picture are accepted: this primitive does not decode, so keeping
  // damaged bodies off the disk is up to the load.
  ASSERT_TRUE(manager->_saveDiskCache({"", {1, 2, 3}}, url));
  const std::string name = YRKURLCacheManager::_cachedFileNameForKey(url);
  EXPECT_EQ(name.size(), 32u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(manager->cacheDir() + name));
  EXPECT_EQ(manager->_diskCacheForKey(url)->imageData, (fnd::Bytes{1, 2, 3}));
  EXPECT_FALSE(manager->_diskCacheForKey("http://127.0.0.1/never"));
}

TEST(URLCacheDisk, EntriesExpireAndTheFolderKeepsToItsBudget) {
  auto manager = YRKURLCacheManager::create(CommonFileFunc::getLibraryCachesFolderPath() + "/budget/");
  const fnd::Bytes bytes(1000, 7);
  auto path = [&](const std::string& url) { return manager->cacheDir() + YRKURLCacheManager::_cachedFileNameForKey(url); };
  // Backdates the file, since an entry's age is taken from its last write time. The entry must
  // already exist.
  auto age = [&](const std::string& url, int hours) {
    std::filesystem::last_write_time(path(url), std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
  };
  ASSERT_TRUE(manager->_saveDiskCache({"", bytes}, "http://127.0.0.1/a"));
  // Measured, not assumed to be 1000: the XML list holds the bytes as base64, which alone takes
  // 1336 characters.
  const uint64_t entry = CommonFileFunc::fileSizeForPath(path("http://127.0.0.1/a"));
  // Two and a half entries: if one took 1500 bytes the limit would be 3750, enough for two (3000)
  // but not for three (4500).
  manager->setDiskCacheByteLimit(entry * 5 / 2);  // room for two entries
  ASSERT_TRUE(manager->_saveDiskCache({"", bytes}, "http://127.0.0.1/b"));
  // Sets the ages clearly apart, because files written moments after each other might not be told
  // apart by time.
  age("http://127.0.0.1/a", 2);
  age("http://127.0.0.1/b", 1);
  // A third entry: the oldest goes.
  ASSERT_TRUE(manager->_saveDiskCache({"", bytes}, "http://127.0.0.1/c"));
  EXPECT_FALSE(std::filesystem::exists(path("http://127.0.0.1/a")));
  EXPECT_TRUE(manager->_diskCacheForKey("http://127.0.0.1/b"));
  EXPECT_TRUE(manager->_diskCacheForKey("http://127.0.0.1/c"));
  EXPECT_LE(CommonFileFunc::fileSizeForDir(manager->cacheDir()), entry * 5 / 2);
  // An entry older than a week is not used, and goes.
  age("http://127.0.0.1/b", 8 * 24);
  // 8 days are 192 hours, past the limit of 168. The lookup itself removes the file, so it has to
  // come before the check that the file is gone.
  EXPECT_FALSE(manager->_diskCacheForKey("http://127.0.0.1/b"));
  EXPECT_FALSE(std::filesystem::exists(path("http://127.0.0.1/b")));
}

}  // namespace YRKURLCacheManager_test
}  // namespace yrk
