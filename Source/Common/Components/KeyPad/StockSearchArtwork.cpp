/*
 * Serves the keypad and stock search pages with pictures by name and with colours of the current
 * theme. A name is looked up in this unit's own cache, then in a fixed table that turns it into
 * folder and file, and YRKImageCache does the loading. That class does not keep pictures requested
 * by name, so the cache here is what saves loading them again.
 */
#include "StockSearchArtwork.h"

#include <map>
#include <mutex>
#include <string_view>

#include "YRKImageCache.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::StockSearchArtwork {

namespace StockSearchArtwork_detail {

struct Entry {
  std::string_view name;
  std::string_view folder;
  std::string_view file;
};

// Folders are joined below "Resource.bundle", so the leading "../" steps out of it into the
// neighbouring trade bundle. The name doubles as the name of the vector source, which is why it
// carries no "@2x" even where the file does.
constexpr Entry kPictures[] = {
    {"BtnW110H96", "Image/Market", "BtnW110H96.png"},
    {"BtnW170H96", "Image/Market", "BtnW170H96.png"},
    {"BtnW420H80", "Image/Market", "BtnW420H80.png"},
    {"keyboard", "Image/Market", "keyboard.png"},
    {"delKey", "Image/Market", "delKey.png"},
    {"ZoomKeyL", "Image/Market", "ZoomKeyL.png"},
    {"ZoomKeyM", "Image/Market", "ZoomKeyM.png"},
    {"ZoomKeyR", "Image/Market", "ZoomKeyR.png"},
    {"BtnAddStock", "Image/Market", "BtnAddStock.png"},
    {"BtnDeleteStock", "Image/Market", "BtnDeleteStock.png"},
    {"searchFieldBG", "Image/NavigationBar", "searchFieldBG.png"},
    {"searchButton", "Image/NavigationBar", "searchButton.png"},
    {"news_blue_line", "Image/NewsModule", "news_blue_line.png"},
    {"keypad_BtnNor", "../YRKTradeResource.bundle/images", "keypad_BtnNor@2x.png"},
    {"keypad_BtnSel", "../YRKTradeResource.bundle/images", "keypad_BtnSel@2x.png"},
    {"keypad_BtnDel", "../YRKTradeResource.bundle/images", "keypad_BtnDel@2x.png"},
    {"keypad_BtnZSNor", "../YRKTradeResource.bundle/images", "keypad_BtnZSNor@2x.png"},
    {"keypad_BtnZSSel", "../YRKTradeResource.bundle/images", "keypad_BtnZSSel@2x.png"},
    {"keypad_BtnZZNor", "../YRKTradeResource.bundle/images", "keypad_BtnZZNor@2x.png"},
    {"keypad_BtnZZSel", "../YRKTradeResource.bundle/images", "keypad_BtnZZSel@2x.png"},
    {"keypad_BtnZXNor", "../YRKTradeResource.bundle/images", "keypad_BtnZXNor@2x.png"},
    {"keypad_BtnZXSel", "../YRKTradeResource.bundle/images", "keypad_BtnZXSel@2x.png"},
};

}  // namespace StockSearchArtwork_detail

gfx::Image image(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, gfx::Image, std::less<>> cache;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
  }
  for (const auto& e : StockSearchArtwork_detail::kPictures) {
    if (e.name != name) continue;
    gfx::Image picture = YRKImageCache::sharedInstance().marketImageNamed(std::string(e.folder), std::string(e.file), name);
    // A null picture is not stored, so the next request tries again. The lock is taken afresh
    // because loading runs without it; if another thread stored the name meanwhile, emplace leaves
    // that entry alone.
    if (picture) {
      std::lock_guard<std::mutex> lock(mutex);
      cache.emplace(name, picture);
    }
    return picture;
  }
  return {};
}

gfx::Color color(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // Clear is the answer both when there is no theme at all and when the theme lacks this id.
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

}  // namespace yrk::StockSearchArtwork
