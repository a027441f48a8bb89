#include "TradeArtwork.h"

#include <map>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "ShellArtwork.h"

namespace yrk::TradeArtwork {

namespace trade_artwork_detail {

std::string sourceName(std::string name) {
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "@2x") == 0) name.resize(name.size() - 3);
  return name;
}

gfx::Image drawn(const std::string& source) {
  const std::string path =
      fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "TradeArtwork"), source + ".vec");
  const auto text = fnd::fs::readText(path);
  if (!text) return {};
  const auto parsed = ShellArtwork::parse(*text);
  if (!parsed.source) {
    CMLOG(CMLogLevelWarn, "trade artwork: %@: %@", path, parsed.error);
    return {};
  }
  return ShellArtwork::draw(*parsed.source, parsed.source->ink.value_or(gfx::Color::black()), false);
}

}  // namespace trade_artwork_detail

std::string imagesFolder() {
  return fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKTradeResource.bundle"), "images");
}

gfx::Image image(const std::string& fileName) {
  namespace d = trade_artwork_detail;
  static std::mutex mutex;
  static std::map<std::string, gfx::Image, std::less<>> cache;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = cache.find(fileName); it != cache.end()) return it->second;
  }
  gfx::Image picture;
  const std::string shipped = fnd::fs::joinPath(imagesFolder(), fileName);
  if (fnd::fs::isFile(shipped)) picture = gfx::Image::fromFile(shipped, 2);
  if (!picture) picture = d::drawn(d::sourceName(fileName));
  if (picture) {
    std::lock_guard<std::mutex> lock(mutex);
    cache.emplace(fileName, picture);
  }
  return picture;
}

}  // namespace yrk::TradeArtwork
