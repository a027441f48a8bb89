// The gift displays as a person sees them over a room's video, in both themes: the banners
// (a merged combo, a count of 100) and each animation at set moments.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Graphics/Context.h"
#include "UIKit/Window.h"
#include "YRKGiftAnimation.h"
#include "YRKGiftAnimationManager.h"
#include "YRKGiftPanelView.h"
#include "YRKURLCacheManager.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveGiftShowGallery_test {

// These strings serve as cache keys: ScopedGiftPictures files a picture under each, and a gift has
// to carry the same string to show it.
const std::string kRoseUrl = "http://127.0.0.1:1/ilvb/gift/rose.png";
const std::string kCakeUrl = "http://127.0.0.1:1/ilvb/gift/cake.png";

// Drawn gift pictures in the shared image cache while the pages render (no network here).
class ScopedGiftPictures {
 public:
  ScopedGiftPictures() {
    // Each picture is a coloured disc on a green stem, told apart by colour alone, and goes into
    // the memory cache.
    auto put = [](const std::string& url, gfx::Color color) {
      gfx::Context c({72, 45}, 2);
      c.setFillColor(color);
      c.fillEllipseInRect({20, 5, 34, 34});
      c.setFillColor(gfx::Color::fromRGB(90, 190, 90));
      c.fillRect({35, 30, 4, 15});
      YRKURLCacheManager::sharedYRKURLCacheManager()._saveMemoryCache(c.makeImage(), url);
    };
    put(kRoseUrl, gfx::Color::fromRGB(235, 40, 80));
    put(kCakeUrl, gfx::Color::fromRGB(250, 200, 90));
  }
  // Empties the whole memory cache, not just the two pictures put there, so nothing cached earlier
  // outlives a showAt call.
  ~ScopedGiftPictures() { YRKURLCacheManager::sharedYRKURLCacheManager().cleanMemoryCache(); }
};

YRKGiftModelPtr gift(int32_t id, int32_t type, bool combo, const std::string& name, const std::string& picture = "") {
  auto g = std::make_shared<YRKGiftModel>();
  g->setGiftId(id);
  g->setGiftType(type);
  g->setAllowHit(combo);
  g->setGiftName(name);
  g->setGiftImgUrl(picture);
  return g;
}

// The user id is what tells senders apart when combos merge; the name is for display.
std::shared_ptr<YRKGiftMsgModel> message(const YRKGiftModelPtr& g, const std::string& user, const std::string& name,
                                         int64_t count) {
  auto m = std::make_shared<YRKGiftMsgModel>(g, count);
  m->setUserId(user);
  m->setUserName(name);
  return m;
}

// A stand-in for the room's video: a dim evening scene.
std::shared_ptr<ui::View> videoView(const gfx::Rect& bounds) {
  gfx::Context c(bounds.size, 1);
  gfx::Gradient g({{0, gfx::Color::fromRGB(38, 52, 84)}, {1, gfx::Color::fromRGB(92, 70, 78)}});
  c.drawLinearGradient(g, {0, 0}, {0, bounds.height()});
  c.setFillColor(gfx::Color::fromRGB(20, 24, 34, 0.6));
  // Body and head of a seated figure, measured from the bottom edge and overlapping by 20 points.
  c.fillEllipseInRect({bounds.width() / 2 - 90, bounds.height() - 330, 180, 200});
  c.fillEllipseInRect({bounds.width() / 2 - 50, bounds.height() - 420, 100, 110});
  auto v = std::make_shared<ui::ImageView>(bounds);
  v->setImage(c.makeImage());
  return v;
}

// Builds the scene on a fresh window in each theme, lets `seconds` pass and checks the golden.
void showAt(const std::string& name, double seconds, const std::function<void(const std::shared_ptr<ui::View>&)>& build) {
  // Declared outside the loop, so both themes find the pictures in the cache.
  ScopedGiftPictures pictures;
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Theme and screen metrics are global to the process. They are saved here and put back after
  // both passes so that later tests start from what they expect.
  const uint64_t startTheme = themes.themeIndex();
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  for (const auto& [themeIndex, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name + " " + themeName);
    // A new clock and driver for each theme make both passes start from the same state and reach
    // the same moment.
    fnd::ScopedVirtualClock clock;
    ui::test::Driver driver;
    // Drops windows left registered by an earlier test before the new one is made.
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    themes.changeThemeWithIndex(themeIndex);
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    std::shared_ptr<ui::View> stage;
    // The page hands over its content view through this callback, so stage is null until the
    // callback has run; build must come after the page is installed and idle.
    auto page = quillon::gallery::galleryViewPage([&](const gfx::Rect& bounds) {
      stage = std::make_shared<ui::View>(bounds);
      stage->addSubview(videoView(bounds));
      return stage;
    })();
    ui::setRootViewController(*window, page);
    driver.runUntilIdle();
    build(stage);
    // Counted from the end of build. Time that build itself lets pass comes on top, which is why
    // BannersMerge can ask for 0.
    driver.advance(seconds);
    // One golden per theme, such as "CarAt1s_light" and "CarAt1s_dark".
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LiveGiftShow", name + "_" + themeName);
    ui::setRootViewController(*window, nullptr);
    driver.advance(20);  // what still runs ends here
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  ui::Screen::setMetrics(savedSize, savedScale);
  themes.changeThemeWithIndex(startTheme);
}

std::shared_ptr<YRKGiftPanelView> banners(const std::shared_ptr<ui::View>& stage) {
  // On a stage 667 points high this puts the stack at y = 307. The last argument gives it two
  // banner slots.
  auto stack = YRKGiftPanelView::initWithFrame({5, stage->bounds().height() - 360, 230, 100}, 2);
  stage->addSubview(stack);
  return stack;
}

// A fan's combo roses merged to 5 (3, then 2 more a second later) over a plain cake.
TEST(Gallery_LiveGiftShow, BannersMerge) {
  showAt("BannersMerge", 0, [](const std::shared_ptr<ui::View>& stage) {
    auto stack = banners(stage);
    auto rose = gift(1, 1, true, "玫瑰", kRoseUrl);
    stack->enqueueGiftMsg(message(rose, "fan", "老王", 3));
    stack->enqueueGiftMsg(message(gift(3, 1, false, "蛋糕", kCakeUrl), "amy", "小艾", 1));
    // The driver in showAt is out of reach of this lambda, so a temporary one moves the time on.
    ui::test::Driver().advance(1);
    stack->enqueueGiftMsg(message(rose, "fan", "老王", 2));
    // Long enough for the counter to step from 4 to 5, one count a second, before the picture is
    // taken.
    ui::test::Driver().advance(1.2);
  });
}

TEST(Gallery_LiveGiftShow, BannersHundred) {
  // One second is past the 0.7 s slide-in, so the counter is up. The long name shows how the
  // banner copes with text wider than its label.
  showAt("BannersHundred", 1, [](const std::shared_ptr<ui::View>& stage) {
    banners(stage)->enqueueGiftMsg(message(gift(1, 1, true, "玫瑰", kRoseUrl), "fan", "一位名字很长很长的观众", 100));
  });
}

using Build = void (*)(const std::string&, const std::shared_ptr<ui::View>&);

// The builders are static functions taking the caption first and the view second, so a plain
// function pointer is enough to choose one.
void animationAt(const std::string& name, Build build, double seconds, const std::string& caption) {
  showAt(name, seconds, [build, caption](const std::shared_ptr<ui::View>& stage) { build(caption, stage); });
}

// The car makes two passes of 7 s each with a stand in the middle of each path; 1 s and 5 s fall
// on either side of the first stand.
TEST(Gallery_LiveGiftShow, CarAt1s) { animationAt("CarAt1s", YRKGiftCarAnimation::buildAnimationViewWithMessage, 1, "老王送跑车"); }
TEST(Gallery_LiveGiftShow, CarAt5s) { animationAt("CarAt5s", YRKGiftCarAnimation::buildAnimationViewWithMessage, 5, "老王送跑车"); }
TEST(Gallery_LiveGiftShow, FireworksAt1s) {
  animationAt("FireworksAt1s", YRKGiftFireworksAnimation::buildAnimationViewWithMessage, 1, "老王送烟花");
}
TEST(Gallery_LiveGiftShow, FireworksAt3s) {
  animationAt("FireworksAt3s", YRKGiftFireworksAnimation::buildAnimationViewWithMessage, 3, "老王送烟花");
}
// Halfway through the 8 s animation, when the sea has scrolled half its way.
TEST(Gallery_LiveGiftShow, BoatAt4s) { animationAt("BoatAt4s", YRKGiftBoatAnimation::buildAnimationViewWithMessage, 4, "老王送游艇"); }

// An animated picture gift (id 7: the centred 300 x 264 frame) halfway through its cycle.
TEST(Gallery_LiveGiftShow, PictureGift) {
  showAt("PictureGift", 1, [](const std::shared_ptr<ui::View>& stage) {
    auto queue = YRKGiftAnimationManager::initWithContainer(stage);
    std::vector<gfx::Image> frames;
    for (int i = 0; i < 4; ++i) {
      gfx::Context c({300, 264}, 1);
      // Frame i carries i + 1 rings, so the frames can be told apart in the golden. The widest
      // radius is 106, which with half the line width still fits the height of 264.
      for (int k = 0; k <= i; ++k) {
        const double r = 40 + k * 22;
        c.setStrokeColor(gfx::Color::fromRGB(255, 110 + k * 30, 160, 0.9));
        c.setLineWidth(8);
        c.strokeEllipseInRect({150 - r, 132 - r, 2 * r, 2 * r});
      }
      c.setFillColor(gfx::Color::fromRGB(255, 70, 120));
      c.fillEllipseInRect({125, 107, 50, 50});
      frames.push_back(c.makeImage());
    }
    // Four frames of 0.5 s make a cycle of 2 s, so the 1 s passed to showAt is its middle.
    const gfx::Image picture = gfx::Image::animated(frames, {0.5, 0.5, 0.5, 0.5});
    // Answers at once from memory, so the cycle starts with the enqueue and needs no network.
    queue->setImageLoader([picture](const std::string&, const std::shared_ptr<ui::ImageView>&,
                                    std::function<void(const gfx::Image&)> done) { done(picture); });
    auto g = gift(7, YRKGiftModel::kAnimatedPicture, false, "比心");
    queue->enqueueGiftMsg(message(g, "fan", "老王", 1));
    // The lambda returns before showAt advances the clock, and its local pointer goes with it. The
    // static one holds the manager through the rendering; the second theme's run replaces the
    // first one's manager.
    static std::shared_ptr<YRKGiftAnimationManager> keep;
    keep = queue;  // lives while the page renders
  });
}

}  // namespace LiveGiftShowGallery_test
}  // namespace yrk
