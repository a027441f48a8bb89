#pragma once
// Three small views around the minute chart:
//
//   CMVolumeTipView    the caption over the minute chart's volume pane: "量:<day volume>  现手:<latest
//                      minute's volume>" (11 point, colour 40303, left-aligned). The caller sets the
//                      two volumes and calls redraw (any thread).
//   CMWarnningTipView  an icon and a text standing centred together (the trade tip slot of the
//                      order-book panels; the minute page's first-use tip).
//   CMMinRightView     the price column of the mini minute chart: the price (18 point bold), its
//                      change and change percent, and 最高 最低 今开 昨收 (14 point bold), prices in
//                      the price colour against the previous close, 昨收 in 40313.
// Main thread (redraw from anywhere).

#include <cstdint>
#include <memory>
#include <string>

#include "CMBaseContainer.h"
#include "CMView.h"
#include "Graphics/Image.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKDrawingModels.h"

namespace yrk {

class CMVolumeTipView : public CMView {
  FND_CLASS(CMVolumeTipView)

 public:
  static constexpr uint32_t kTextColorID = 40303;

  explicit CMVolumeTipView(const gfx::Rect& frame = {}) : CMView(frame) {}

  void reset();
  void redraw() { CMRedrawView(*this); }
  int32_t volume() const { return volume_; }
  void setVolume(int32_t volume) { volume_ = volume; }
  int32_t curVolume() const { return curVolume_; }
  void setCurVolume(int32_t volume) { curVolume_ = volume; }

  std::string text() const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int32_t volume_ = 0;
  int32_t curVolume_ = 0;
};

class CMWarnningTipView : public ui::View {
  FND_CLASS(CMWarnningTipView)

 public:
  static constexpr double kRowHeight = 15;

  CMWarnningTipView(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color, const std::string& text,
                    const gfx::Image& image);

  void setFrame(const gfx::Rect& frame) override;
  // Icon (at half its size) and text side by side, centred as a pair; the zero frame for both in
  // an empty rectangle.
  void setupFrame(const gfx::Rect& frame);

  const std::shared_ptr<ui::ImageView>& tipImage() const { return tipImage_; }
  const std::shared_ptr<ui::Label>& tipLabel() const { return tipLabel_; }

 private:
  std::shared_ptr<ui::ImageView> tipImage_;
  std::shared_ptr<ui::Label> tipLabel_;
};

class CMMinRightView : public CMBaseRootContainer {
  FND_CLASS(CMMinRightView)

 public:
  static constexpr uint32_t kLabelColorID = 14;
  static constexpr uint32_t kLastCloseColorID = 40313;

  explicit CMMinRightView(const gfx::Rect& frame = {}) : CMBaseRootContainer(frame) {}

  const std::shared_ptr<YRKDrawingStockDetailModel>& data() const { return data_; }
  using CMBaseRootContainer::setContentData;  // the chart models' form stays callable
  void setContentData(std::shared_ptr<YRKDrawingStockDetailModel> data);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<YRKDrawingStockDetailModel> data_;
};

}  // namespace yrk
