#pragma once
// Stand-in for the advertisement module's text advertisement (AdvertisementConfig and
// AdvertisementView of the home-page and advertising module), with what the root tab bar uses
// of it: the badge of text on the last tab item, for the advertisement slot 135.
//
//  - AdvertisementConfig: the slot code and the slot's items; only the first item's text and
//    target are used here.
//  - AdvertisementViewStandIn: a one-line label of the first item's text. showAdvertisement
//    puts a configuration's items in and tells the delegate AdvertisementViewWillShow (or
//    AdvertisementViewWillHide when there is no item); hideAdvertisement tells it
//    AdvertisementViewWillHide. clickTextAdverWithIndex counts a click of an item and hands
//    its target to the open handler (nothing for an index without an item).
//
// The real module replaces the stand-in through setMaker; the stand-in shows nothing until a
// configuration arrives, so the badge stays hidden (a missing configuration leaves it hidden).
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"

namespace yrk {

struct AdvertisementConfig {
  struct Item {
    std::string text;
    std::string target;
  };
  explicit AdvertisementConfig(int64_t pcode = 0) : pcode(pcode) {}
  int64_t pcode = 0;
  std::vector<Item> items;
};

class AdvertisementViewStandIn;

class AdvertisementViewDelegate {
 public:
  virtual ~AdvertisementViewDelegate() = default;
  virtual void AdvertisementViewWillShow(AdvertisementViewStandIn& view) {}
  virtual void AdvertisementViewWillHide(AdvertisementViewStandIn& view) {}
};

class AdvertisementViewStandIn : public ui::Label {
  FND_CLASS(AdvertisementViewStandIn)

 public:
  using Maker = std::function<std::shared_ptr<AdvertisementViewStandIn>(const gfx::Rect&, const AdvertisementConfig&)>;

  AdvertisementViewStandIn(const gfx::Rect& frame, AdvertisementConfig config);
  // A new advertisement view for the slot (through the installed maker, if any).
  static std::shared_ptr<AdvertisementViewStandIn> viewWithFrame(const gfx::Rect& frame, const AdvertisementConfig& config);
  // Installs the real module's maker; null restores the stand-in.
  static void setMaker(Maker maker);

  const AdvertisementConfig& config() const { return config_; }
  std::shared_ptr<AdvertisementViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<AdvertisementViewDelegate>& delegate) { delegate_ = delegate; }
  // Where a clicked item's target goes.
  void setOpenHandler(std::function<void(const std::string& target)> handler) { openHandler_ = std::move(handler); }

  void showAdvertisement(std::vector<AdvertisementConfig::Item> items);
  void hideAdvertisement();
  void clickTextAdverWithIndex(int64_t index);
  int64_t clickCount() const { return clickCount_; }

 private:
  AdvertisementConfig config_;
  std::weak_ptr<AdvertisementViewDelegate> delegate_;
  std::function<void(const std::string&)> openHandler_;
  int64_t clickCount_ = 0;
};

}  // namespace yrk
