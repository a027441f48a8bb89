#pragma once
// CMSegmentControl: the drawn text segment control of the chart pages (time-share, K-line and
// the minute chart's right panel), switching chart periods, indicators and panels.
//
// What it shows: every title drawn by the control itself in equal-width segments, the selected
// one in selectedTextColor, and a coloured layer bar (selectedSegmentLayer) marking the selection
// - as wide as the segment or, with selectionIndicatorMode 1, as the title; at the bottom or,
// with selectionIndicatorPositionMode 1, at the top. Titles move half a bar's thickness away from
// the bar. prepareRender draws a background first and segmentItemRender decorations under each
// title (state 2 selected, 1 highlighted, 0 normal).
//
// Events: none of ui::Control's. segmentAction runs with kind 2 when the selection changed (after
// the bar's 0.15-second move when animated) and kind 1 for a tap that did not change it (vetoed
// by couldBeSelected, or a repeat accepted by couldBeRepeatClick). A touch acts when it comes
// down. Each segment may carry a tag (compared by equality) so pages can select by tag; a
// missing tag is passed as the null value.
//
// Segments are measured by a reset operation or a change of bounds: set the frame, then reset.
//
// Indexes: a selection of an index that names no title is ignored (the selection and the bar
// stay as they are), and no bar is drawn while the stored index names no title (after a reset to
// fewer titles).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Control.h"
#include "UIKit/Layer.h"

namespace yrk {

class CMSegmentControl : public ui::Control {
  FND_CLASS(CMSegmentControl)

 public:
  using CouldBeSelected = std::function<bool(CMSegmentControl&, int64_t index, const fnd::Value& tag)>;
  using CouldBeRepeatClick = std::function<bool(int64_t index, const fnd::Value& tag)>;
  using SegmentAction = std::function<void(CMSegmentControl&, int64_t index, int kind, const fnd::Value& tag)>;
  using SegmentItemRender =
      std::function<void(CMSegmentControl&, int64_t index, gfx::Context&, int state, const gfx::Rect& segment)>;
  using PrepareRender = std::function<void(gfx::Context&, const gfx::Rect&)>;

  static constexpr int kKindTap = 1;
  static constexpr int kKindChanged = 2;

  explicit CMSegmentControl(const gfx::Rect& frame = {});
  static std::shared_ptr<CMSegmentControl> initWithSectionTitles(const std::vector<std::string>& titles,
                                                                 const std::vector<fnd::Value>& tags = {});

  // --- Resets: titles and tags, segment rectangles, selection without animation, redraw.
  // fireEvents 1: always reports kind 2; 2: reports as a selection with events; other: silent.
  void resetWithSectionTitles(const std::vector<std::string>& titles, const std::vector<fnd::Value>& tags,
                              int64_t defaultIndex, int fireEvents = 0);
  void resetWithSectionTitles(const std::vector<std::string>& titles, const std::vector<fnd::Value>& tags = {});

  // --- Selection
  void setSelectedSegmentIndex(uint64_t index, bool animated = false, bool fireEvents = true);
  void setSelectedSegmentWithTag(const fnd::Value& tag);
  fnd::Value tagOfSelectedSegment() const { return tagAt(selectedSegmentIndex_); }
  void cancelHighlight();

  gfx::Rect segmentRegionAtIndex(int64_t index) const;
  void updateSegmentsRects();
  // The selection bar's frame for the selected index; the null rectangle when it names no title.
  gfx::Rect selectionBarFrame() const;

  // --- Properties
  const std::vector<std::string>& sectionTitles() const { return sectionTitles_; }
  const std::vector<fnd::Value>& tags() const { return tags_; }
  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  double lineHeight() const { return lineHeight_; }
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color c) { textColor_ = c; setNeedsDisplay(); }
  gfx::Color selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(gfx::Color c) { selectedTextColor_ = c; setNeedsDisplay(); }
  gfx::Color selectionIndicatorColor() const { return selectionIndicatorColor_; }
  void setSelectionIndicatorColor(gfx::Color c) { selectionIndicatorColor_ = c; placeSelectionBar(); }
  int32_t selectionIndicatorMode() const { return selectionIndicatorMode_; }
  void setSelectionIndicatorMode(int32_t mode) { selectionIndicatorMode_ = mode; placeSelectionBar(); }
  int32_t selectionIndicatorPositionMode() const { return selectionIndicatorPositionMode_; }
  void setSelectionIndicatorPositionMode(int32_t mode) { selectionIndicatorPositionMode_ = mode; placeSelectionBar(); }
  double selectionIndicatorHeight() const { return selectionIndicatorHeight_; }
  void setSelectionIndicatorHeight(double h) { selectionIndicatorHeight_ = h; placeSelectionBar(); }
  int64_t selectedSegmentIndex() const { return selectedSegmentIndex_; }
  int64_t hilightSegmentIndex() const { return hilightSegmentIndex_; }
  double height() const { return height_; }
  double segmentWidth() const { return segmentWidth_; }
  const std::shared_ptr<ui::Layer>& selectedSegmentLayer() const { return selectedSegmentLayer_; }

  void setCouldBeSelected(CouldBeSelected f) { couldBeSelected_ = std::move(f); }
  void setCouldBeRepeatClick(CouldBeRepeatClick f) { couldBeRepeatClick_ = std::move(f); }
  void setSegmentAction(SegmentAction f) { segmentAction_ = std::move(f); }
  void setSegmentItemRender(SegmentItemRender f) { segmentItemRender_ = std::move(f); setNeedsDisplay(); }
  void setPrepareRender(PrepareRender f) { prepareRender_ = std::move(f); setNeedsDisplay(); }

  // --- ui::View / ui::Control
  void setBounds(const gfx::Rect& bounds) override;
  void setFrame(const gfx::Rect& frame) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet&, const ui::Event*) override {}
  void touchesEnded(const ui::TouchSet&, const ui::Event*) override {}
  void touchesCancelled(const ui::TouchSet&, const ui::Event*) override {}

 private:
  fnd::Value tagAt(int64_t index) const;
  void placeSelectionBar();
  void sizeChanged();

  std::vector<std::string> sectionTitles_;
  std::vector<fnd::Value> tags_;
  gfx::Font font_;
  double lineHeight_ = 0;
  gfx::Color textColor_ = gfx::Color::black();
  gfx::Color selectedTextColor_ = gfx::Color::black();
  gfx::Color selectionIndicatorColor_ = gfx::Color::fromRGB(52, 181, 229);
  int32_t selectionIndicatorMode_ = 0;
  int32_t selectionIndicatorPositionMode_ = 0;
  double selectionIndicatorHeight_ = 5;
  int64_t selectedSegmentIndex_ = 0;
  int64_t hilightSegmentIndex_ = 0;
  double height_ = 32;
  double segmentWidth_ = 0;
  std::shared_ptr<ui::Layer> selectedSegmentLayer_;
  CouldBeSelected couldBeSelected_;
  CouldBeRepeatClick couldBeRepeatClick_;
  SegmentAction segmentAction_;
  SegmentItemRender segmentItemRender_;
  PrepareRender prepareRender_;
};

}  // namespace yrk
