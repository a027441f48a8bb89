#pragma once
// CMFlexLayoutView: a scroll view that places its tiles one after another without overlap, each
// at the first free place a first-fit search finds, and sizes its content to fit them.
//
// Layout type 0: lines run down the page, the content is as wide as the view; with flow off one
// tile per line, with flow on tiles share a line while they fit within the content width.
// Layout type 1: the same turned a quarter: columns run to the right, the content is as high as
// the view. Other types place tiles as type 0 does and keep the content size.
//
// The view re-lays every tile out when a tile changes size, when a tile is removed, and when
// the layout type or the flow changes; a change of its own frame only fits the content size,
// and a tile that only moves changes nothing. Tiles are observed through their "frame" key.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "UIKit/ScrollView.h"

namespace yrk {

class CMFlexLayoutView : public ui::ScrollView {
  FND_CLASS(CMFlexLayoutView)

 public:
  explicit CMFlexLayoutView(const gfx::Rect& frame);
  ~CMFlexLayoutView() override;

  // Puts the tile at (0, 0), appends it, gives it the first free place for its size and adds
  // it; the tiles already placed keep their places.
  void addTileView(const ui::ViewPtr& tile);
  void updateLayout();
  void contentSizeToFit();

  int32_t layoutType() const { return layoutType_; }
  void setLayoutType(int32_t type);
  bool flowEnabled() const { return flowEnabled_; }
  void setFlowEnabled(bool on);
  const std::vector<ui::ViewPtr>& tileViews() const { return tileViews_; }
  const std::vector<gfx::Rect>& rectMap() const { return rectMap_; }

  void willRemoveSubview(ui::View* subview) override;

 private:
  gfx::Rect availableRect(gfx::Size size) const;
  void observeTile(const ui::ViewPtr& tile);
  void stopObserving(ui::View& tile);
  void tileFrameDidChange(const fnd::Value& change);

  bool flowEnabled_ = false;
  int32_t layoutType_ = 0;
  std::vector<ui::ViewPtr> tileViews_;
  std::vector<gfx::Rect> rectMap_;
  std::map<const ui::View*, uint64_t> tileTokens_;
  uint64_t ownToken_ = 0;
  bool laying_ = false;
};

}  // namespace yrk
