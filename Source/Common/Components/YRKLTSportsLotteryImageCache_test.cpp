// The lottery image loader: a picture is read once while the cache is open, whatever folder asks
// for its name; closing drops the pictures; a closed cache keeps nothing new; stretchable
// pictures stretch their middle.
#include <gtest/gtest.h>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {
namespace YRKLTSportsLotteryImageCache_test {

struct Folders {
  Folders() {
    a = fnd::fs::joinPath(fnd::Sandbox::tmp(), "ltimg-" + fnd::uuidString());
    b = fnd::fs::joinPath(a, "SportsLottery");
    fnd::fs::createDirectories(b);
  }
  ~Folders() { fnd::fs::remove(a); }
  void write(const std::string& folder, const std::string& name, double w, double h) {
    ASSERT_TRUE(gfx::Image::solidColor(gfx::Color::fromRGB(200, 30, 30), {w * 2, h * 2}).writePng(fnd::fs::joinPath(folder, name)));
  }
  std::string a, b;
};

TEST(LotteryImageCache, ReadOnceWhileOpenAgainAfterClose) {
  Folders f;
  YRKLTSportsLotteryImageCache cache;
  f.write(f.a, "bg.png", 20, 10);
  f.write(f.b, "bg.png", 30, 30);
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 20) << "no cache: the file as it is";
  f.write(f.a, "bg.png", 22, 10);
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 22);

  cache.openImageCache();
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 22);
  f.write(f.a, "bg.png", 24, 10);
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 22) << "read once while open";
  EXPECT_EQ(cache.imageWithName("bg.png", f.b).size().width, 22) << "one name, one picture, whatever the folder";
  cache.closeImageCache();
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 24) << "closing drops the pictures";

  // Closed but with a dictionary: answers what it holds, keeps nothing new.
  cache.addImageToCache(gfx::Image::solidColor(gfx::Color::fromRGB(0, 0, 0), {8, 8}), "held.png");
  EXPECT_EQ(cache.imageWithName("held.png", f.a).size().width, 8);
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 24);
  f.write(f.a, "bg.png", 26, 10);
  EXPECT_EQ(cache.imageWithName("bg.png", f.a).size().width, 26);
  EXPECT_TRUE(cache.imageWithName("missing.png", f.a).isNull());
}

TEST(LotteryImageCache, StretchablePicturesStretchTheirMiddle) {
  const gfx::EdgeInsets insets = YRKLTSportsLotteryImageCache::resizeInsets({21, 10});
  EXPECT_EQ(insets.top, 5);
  EXPECT_EQ(insets.left, 11);
  EXPECT_EQ(insets.bottom, 4);
  EXPECT_EQ(insets.right, 9);
  // Drawn larger, even and odd sizes alike fill their middle with the picture.
  for (gfx::Size size : {gfx::Size{20, 10}, gfx::Size{21, 11}}) {
    const gfx::Image solid = gfx::Image::solidColor(gfx::Color::fromRGB(20, 30, 40), size)
                                 .stretchable(YRKLTSportsLotteryImageCache::resizeInsets(size));
    const gfx::Image drawn = solid.scaledTo({size.width * 4, size.height * 3});
    EXPECT_EQ(drawn.pixelARGB(drawn.pixelWidth() / 2, drawn.pixelHeight() / 2) >> 24, 0xFFu) << size.width;
  }
  Folders f;
  f.write(f.a, "cell.png", 21, 10);
  YRKLTSportsLotteryImageCache cache;
  cache.openImageCache();
  const gfx::Image stretched = cache.resizeImageWithName("cell.png", f.a);
  ASSERT_TRUE(stretched.isStretchable());
  EXPECT_GT(stretched.capInsets().left, 0);
  EXPECT_TRUE(cache.resizeImageWithName("none.png", f.a).isNull());

  // The stretchable form is kept under a key of its own: the plain picture of the same name stays
  // plain, and both are read once while the cache is open.
  const gfx::Image plain = cache.imageWithName("cell.png", f.a);
  EXPECT_FALSE(plain.isStretchable());
  f.write(f.a, "cell.png", 30, 10);
  const gfx::Image again = cache.resizeImageWithName("cell.png", f.a);
  EXPECT_TRUE(again.isStretchable());
  EXPECT_TRUE(again.sharesBitmapWith(stretched)) << "the stretchable picture comes from the cache";
  EXPECT_EQ(again.size().width, 21);
  EXPECT_EQ(cache.imageWithName("cell.png", f.a).size().width, 21);
  cache.closeImageCache();
  EXPECT_EQ(cache.resizeImageWithName("cell.png", f.a).size().width, 30) << "closed: read and made again";
  EXPECT_EQ(cache.resizeImageWithName("cell.png", f.a).size().width, 30);
}

}  // namespace YRKLTSportsLotteryImageCache_test
}  // namespace yrk
