#pragma once
// The least of the advertisement placement that the market tab needs, until the home page and
// advertising module supplies the real one:
//
//  - AdvertisementConfig: what a slot shows: its slot code (`pcode`), its kind (`type`; 2 is a
//    text advertisement) and its items (`advertiementConfigData.dataList`, each with a `text`).
//  - AdvertisementSlots: where the configurations come from. The shared instance is a stand-in
//    that has none (every strip stays hidden); the advertising module installs its own with
//    setShared and posts kDidChangeNotification when a slot changes.
//  - AdvertisementView: one strip. With a configuration that has items it shows its current
//    item (the first) and is visible; without one it is hidden. The item is drawn by the
//    delegate when it answers true to AdvertisementView(view, itemView, index), else here (the
//    item's text in a label, theme colour 12). Every change between shown and hidden is told to
//    the visibility callback.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "UIKit/View.h"

namespace yrk {

struct AdvertisementItem {
  std::string text;
};

struct AdvertisementConfigData {
  std::vector<AdvertisementItem> dataList;
};

struct AdvertisementConfig {
  static constexpr int64_t kTextType = 2;
  int64_t pcode = 0;
  int64_t type = 0;
  AdvertisementConfigData advertiementConfigData;
};

class AdvertisementSlots {
 public:
  static constexpr char kDidChangeNotification[] = "AdvertisementSlotsDidChangeNotification";

  virtual ~AdvertisementSlots() = default;
  static AdvertisementSlots& shared();
  // Null restores the stand-in.
  static void setShared(std::shared_ptr<AdvertisementSlots> slots);
  // The configuration of slot `pcode`; none while the slot has no advertisement.
  virtual std::optional<AdvertisementConfig> configForPcode(int64_t pcode) const { return std::nullopt; }
};

class AdvertisementView;

class AdvertisementViewDelegate {
 public:
  virtual ~AdvertisementViewDelegate() = default;
  // Draws item `index` into `itemView` itself (true) or leaves it to the strip (false).
  virtual bool AdvertisementView(yrk::AdvertisementView& view, ui::View& itemView, int64_t index) { return false; }
};

class AdvertisementView : public ui::View {
  FND_CLASS(AdvertisementView)

 public:
  static constexpr uint64_t kDefaultTextColorID = 12;

  explicit AdvertisementView(const gfx::Rect& frame);

  const std::optional<AdvertisementConfig>& config() const { return config_; }
  // Shows the configuration's first item (visible), or hides the strip when it has none.
  void setConfig(std::optional<AdvertisementConfig> config);
  const std::optional<gfx::Color>& textColor() const { return textColor_; }
  void setTextColor(std::optional<gfx::Color> color) { textColor_ = color; }
  void setDelegate(std::weak_ptr<AdvertisementViewDelegate> delegate) { delegate_ = std::move(delegate); }
  // Called with true when the strip comes to show, false when it goes.
  void setVisibilityCallback(std::function<void(bool shown)> callback) { visibilityCallback_ = std::move(callback); }
  // The view the current item is drawn in.
  const std::shared_ptr<ui::View>& itemView() const { return itemView_; }

 private:
  void drawItem(int64_t index);

  std::optional<AdvertisementConfig> config_;
  std::optional<gfx::Color> textColor_;
  std::weak_ptr<AdvertisementViewDelegate> delegate_;
  std::function<void(bool)> visibilityCallback_;
  std::shared_ptr<ui::View> itemView_;
  bool shown_ = false;
};

}  // namespace yrk
