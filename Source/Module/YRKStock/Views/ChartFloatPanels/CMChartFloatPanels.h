#pragma once
// The cursor float panels of the charts: while the user holds the crosshair, a panel shows the
// values of the item under it. Each panel keeps the model of the current cursor item and paints
// itself when given a new one (setContentData -> redraw on the main run loop, so properties set
// in the same turn take effect in that paint).
//
//   CMMinuteStockFloatPanelView      time-share: time, price, change, average, volume; one row
//                                    of five cells above 320 points wide, else two rows
//   CMKlineFloatPanelView            K-line, vertical: nine label/value pairs (rounded corners)
//   CMKlineStockFloatPanelView       K-line bar in use: two rows (date, open, high, low, close /
//                                    volume, amount, change, turnover rate)
//   CMKLineTecFloatPanelView         indicator values with the period caption
//   CMKLineStockTecFloatPanelView    indicator values in use (and the volume averages)
//   CMKlineVolMaFloatPanelView       the volume averages under the volume pane; tells its
//                                    display delegate before every hide or show
//   CMOpenFundFloatPanelView         fund: date, net value, accumulated value
//   CMMonetaryOpenFundFloatPanelView money fund: date, yield
//
// Colours are theme ids looked up at paint time; rise/fall colours compare a value with its
// reference: 402 above, 408 below, 15 equal. A null model paints nothing but the background.
// A touch on a panel goes to its floatPanelDelegate (CMBaseFloatPanelRootContainer).
// Main thread; redraw from any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMBaseContainer.h"
#include "Graphics/Font.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"

namespace yrk {

// One painted text, for the paint and its tests.
struct CMFloatPanelText {
  CMFloatPanelText() = default;
  CMFloatPanelText(std::string t, const gfx::Rect& r, uint32_t id, bool right = false)
      : text(std::move(t)), rect(r), colorID(id), alignRight(right) {}

  std::string text;
  gfx::Rect rect;
  uint32_t colorID = 0;
  // Fixed colour instead of a theme id (some indicator lines).
  std::optional<gfx::Color> color;
  bool alignRight = false;
};
using CMFloatPanelTexts = std::vector<CMFloatPanelText>;

// Rise/fall colour id of `value` against `reference`.
uint32_t CMRiseFallColorID(float value, float reference);
// The caption of a K-line period code ("1分钟" ... "月K线"; "" for other codes).
std::string CMKLineCycleCaption(int cycleType);

// The common paint: the panel's texts for its rectangle, drawn at `fontSize`.
class CMFloatPanelTextsView : public CMBaseFloatPanelRootContainer {
  FND_CLASS(CMFloatPanelTextsView)

 public:
  using CMBaseFloatPanelRootContainer::CMBaseFloatPanelRootContainer;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  // What a paint of `rect` writes (empty without data).
  virtual CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const = 0;
  virtual gfx::Font panelFont() const { return gfx::Font::systemFont(11); }
  // Every text the panel would paint in its bounds, joined by " " (for tests).
  std::string shownText() const;
};

// A panel painting texts of one model: setContentData stores it and asks for a repaint.
template <class Model>
class CMFloatPanelOf : public CMFloatPanelTextsView {
 public:
  using CMFloatPanelTextsView::CMFloatPanelTextsView;
  using CMBaseRootContainer::setContentData;
  void setContentData(std::shared_ptr<Model> data) {
    data_ = std::move(data);
    redraw();
  }
  const std::shared_ptr<Model>& data() const { return data_; }
  void setData(std::shared_ptr<Model> data) { data_ = std::move(data); }

 protected:
  std::shared_ptr<Model> data_;
};

class CMMinuteStockFloatPanelView : public CMFloatPanelOf<YRKDrawingMinuteFloatPanelModel> {
  FND_CLASS(CMMinuteStockFloatPanelView)

 public:
  static constexpr double kWideLayoutMinWidth = 320;
  static constexpr uint32_t kBorderColorID = 40409;

  explicit CMMinuteStockFloatPanelView(const gfx::Rect& frame = {}) : CMFloatPanelOf(frame, false) {}
  const std::string& avarage() const { return avarage_; }
  void setAvarage(std::string caption) { avarage_ = std::move(caption); }

  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
  gfx::Font panelFont() const override;
  // "HH:mm" of an HHMM minute ("--" when it names no time).
  static std::string timeText(int32_t hhmm);

 private:
  std::string avarage_;
};

class CMKlineFloatPanelView : public CMFloatPanelOf<YRKDrawingKLineFloatPanelModel> {
  FND_CLASS(CMKlineFloatPanelView)

 public:
  explicit CMKlineFloatPanelView(const gfx::Rect& frame = {}, bool enableCorner = true)
      : CMFloatPanelOf(frame, enableCorner) {}

  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
  gfx::Font panelFont() const override { return gfx::Font::systemFont(12); }

 protected:
  // The nine values in order with their colours (time, open, high, low, close, volume, amount,
  // change, turnover rate).
  CMFloatPanelTexts fieldValues() const;

};

class CMKlineStockFloatPanelView : public CMKlineFloatPanelView {
  FND_CLASS(CMKlineStockFloatPanelView)

 public:
  explicit CMKlineStockFloatPanelView(const gfx::Rect& frame = {}) : CMKlineFloatPanelView(frame, false) {}
  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
  gfx::Font panelFont() const override { return gfx::Font::systemFont(11); }
};

class CMKLineTecFloatPanelView : public CMFloatPanelOf<YRKDrawingItemModel> {
  FND_CLASS(CMKLineTecFloatPanelView)

 public:
  explicit CMKLineTecFloatPanelView(const gfx::Rect& frame = {}) : CMFloatPanelOf(frame, false) {}
  int tecType() const { return tecType_; }
  void setTecType(int type) { tecType_ = type; }
  int cycleType() const { return cycleType_; }
  void setCycleType(int type) { cycleType_ = type; }
  bool needShowVolMa() const { return needShowVolMa_; }
  void setNeedShowVolMa(bool on) { needShowVolMa_ = on; }

  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;

 protected:
  // The value texts of tecType over the area starting at x0, with the colours of the three
  // value slots (a null slot colour keeps the table's).
  CMFloatPanelTexts valueTexts(const gfx::Rect& rect, double x0, const uint32_t slotColors[3], bool fixedRSI) const;

  int tecType_ = 0;
  int cycleType_ = 0;
  bool needShowVolMa_ = false;
};

class CMKLineStockTecFloatPanelView : public CMKLineTecFloatPanelView {
  FND_CLASS(CMKLineStockTecFloatPanelView)

 public:
  using CMKLineTecFloatPanelView::CMKLineTecFloatPanelView;
  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
};

class CMKlineVolMaFloatPanelView;

class CMKlineVolMaFloatPanelDelegate {
 public:
  virtual ~CMKlineVolMaFloatPanelDelegate() = default;
  virtual void willShow(CMKlineVolMaFloatPanelView& panel) = 0;
  virtual void willHidden(CMKlineVolMaFloatPanelView& panel) = 0;
};

class CMKlineVolMaFloatPanelView : public CMFloatPanelOf<YRKDrawingItemModel> {
  FND_CLASS(CMKlineVolMaFloatPanelView)

 public:
  explicit CMKlineVolMaFloatPanelView(const gfx::Rect& frame = {}) : CMFloatPanelOf(frame, false) {}
  std::shared_ptr<CMKlineVolMaFloatPanelDelegate> displayDelegate() const { return displayDelegate_.lock(); }
  void setDisplayDelegate(const std::shared_ptr<CMKlineVolMaFloatPanelDelegate>& d) { displayDelegate_ = d; }

  // Tells the display delegate first, on every call.
  void setHidden(bool hidden) override;
  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;

 private:
  std::weak_ptr<CMKlineVolMaFloatPanelDelegate> displayDelegate_;
};

class CMOpenFundFloatPanelView : public CMFloatPanelOf<YRKDrawingItemModel> {
  FND_CLASS(CMOpenFundFloatPanelView)

 public:
  static constexpr uint32_t kFundBackgroundColorID = 40517;

  explicit CMOpenFundFloatPanelView(const gfx::Rect& frame = {});
  void updateColors() override;

  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
  gfx::Font panelFont() const override { return gfx::Font::systemFont(13); }

 protected:
  int precision() const { return context() ? context()->precision() : 0; }
};

class CMMonetaryOpenFundFloatPanelView : public CMOpenFundFloatPanelView {
  FND_CLASS(CMMonetaryOpenFundFloatPanelView)

 public:
  using CMOpenFundFloatPanelView::CMOpenFundFloatPanelView;
  CMFloatPanelTexts textsForRect(const gfx::Rect& rect) const override;
};

}  // namespace yrk
