#pragma once
// The panels the minute page places around its chart, as the page drives them.
//
// The page talks to each panel through one of the small interfaces below and gets them from a
// YRKMinutePageParts maker set: panels() makes the real ones (the right panel of the class the
// page configuration names, the Level-2 queue strip, the cursor value panel, the volume
// caption, the rise/fall and capital strips of the small quote views).
//
// Right column tags: 1 handicap ("盘"), 2 ticks ("明"), 3 details ("详").
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMBaseContainer.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"
#include "YRKLevel2Queue.h"

namespace yrk {

class MRDPackageData2917;

using YRKPanModelList = std::vector<std::shared_ptr<YRKDrawingPanModel>>;
using YRKMingModelList = std::vector<std::shared_ptr<YRKDrawingMingModel>>;

enum YRKMinuteRightTag : int32_t {
  kYRKMinuteRightTagPan = 1,
  kYRKMinuteRightTagMing = 2,
  kYRKMinuteRightTagXiang = 3,
};

// Class names of the right columns the page configuration names.
inline constexpr char kYRKRightStockView[] = "CMMinuteRightStockView";
inline constexpr char kYRKRightStockLevel1View[] = "CMMinuteRightStockLevel1View";
inline constexpr char kYRKRightStockLevel2View[] = "CMMinuteRightStockLevel2View";

// The page's side of the right column.
class YRKMinuteRightColumnDelegate {
 public:
  virtual ~YRKMinuteRightColumnDelegate() = default;
  // The user picked another sub-view (tag).
  virtual void rightViewWillShowSubViewWithTag(int32_t /*tag*/) {}
  virtual void rightViewActionWithType(int32_t /*type*/) {}
  // A long press on a handicap row: the row in the column's coordinates, its level, ask or bid.
  virtual void rightViewLongPressAtRegion(const gfx::Rect& /*region*/, const std::shared_ptr<YRKDrawingPanModel>&,
                                          bool /*isAsk*/) {}
};

class YRKMinuteRightColumn {
 public:
  virtual ~YRKMinuteRightColumn() = default;
  virtual ui::ViewPtr view() = 0;
  // The configuration's class name the column was made for.
  virtual const std::string& columnClass() const = 0;
  virtual int32_t viewTag() const = 0;
  virtual void showViewWithTag(int32_t tag) = 0;
  // Back to the handicap.
  virtual void changeViewToDefault() = 0;
  virtual void setHorizon(bool on) = 0;
  virtual const YRKPanModelList& dataPan() const = 0;
  virtual void setDataPan(YRKPanModelList data) = 0;
  virtual const YRKMingModelList& dataMing() const = 0;
  virtual void setDataMing(YRKMingModelList data) = 0;
  virtual const std::shared_ptr<YRKDrawingStockDetailModel>& dataXiang() const = 0;
  virtual void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) = 0;
  // A reply group arrived (before the page hands out its data).
  virtual void didReceiveData() = 0;
  // The rectangle of handicap row `index` in the column's coordinates.
  virtual gfx::Rect rectForIndex(int32_t index) const = 0;
  virtual void updateColors() = 0;
  // The Hong Kong manual-refresh button (columns without one ignore both).
  virtual void showEarlyWarningButton() {}
  virtual void hideEarlyWarningButton() {}
  virtual void redraw() { CMRedrawView(*view()); }
};

class YRKMinuteQueueStripDelegate {
 public:
  virtual ~YRKMinuteQueueStripDelegate() = default;
  virtual void level2QueueViewExpand(bool /*expanded*/) {}
};

// The Level-2 order-queue strip.
class YRKMinuteQueueStrip {
 public:
  virtual ~YRKMinuteQueueStrip() = default;
  virtual ui::ViewPtr view() = 0;
  virtual bool isExpand() const = 0;
  virtual void setExpand(bool on) = 0;
  // The queues of the best levels (null clears the strip).
  virtual void setContentData(std::shared_ptr<YRKLevel2Queue> queue) = 0;
  // A queue reply without a five-level book to size it.
  virtual void updateBuySellOneQueue(const std::shared_ptr<MRDPackageData2917>& reply) = 0;
  void redraw() { CMRedrawView(*view()); }
};

// The cursor value panel.
class YRKMinuteCursorPanel {
 public:
  virtual ~YRKMinuteCursorPanel() = default;
  virtual ui::ViewPtr view() = 0;
  // The average's caption: "均", or "领先" for a main index.
  virtual void setAvarage(const std::string& caption) = 0;
  virtual void setData(std::shared_ptr<YRKDrawingMinuteFloatPanelModel> model) = 0;
  virtual void updateColors() = 0;
};

// The volume caption over the lower pane.
class YRKMinuteVolumeTip {
 public:
  virtual ~YRKMinuteVolumeTip() = default;
  virtual ui::ViewPtr view() = 0;
  virtual void setVolume(int64_t lastMinuteVolume, int64_t currentVolume) = 0;
  virtual void reset() = 0;
  void redraw() { CMRedrawView(*view()); }
};

// The rise/flat/fall counts of an index and the capital flows.
class YRKMinuteFigureStrips {
 public:
  virtual ~YRKMinuteFigureStrips() = default;
  virtual ui::ViewPtr riseFallView() = 0;
  virtual ui::ViewPtr capitalView() = 0;
  virtual void setRise(int32_t rise, int32_t flat, int32_t fall) = 0;
  virtual void setCapitalIn(int64_t in, int64_t out) = 0;
  void redraw() {
    CMRedrawView(*riseFallView());
    CMRedrawView(*capitalView());
  }
};

struct YRKMinutePageParts {
  // A right column of the configuration's class (never null).
  std::function<std::shared_ptr<YRKMinuteRightColumn>(const std::string& clazz,
                                                      std::weak_ptr<YRKMinuteRightColumnDelegate> delegate)>
      rightColumn;
  std::function<std::shared_ptr<YRKMinuteQueueStrip>(std::weak_ptr<YRKMinuteQueueStripDelegate> delegate)> queueStrip;
  std::function<std::shared_ptr<YRKMinuteCursorPanel>()> cursorPanel;
  std::function<std::shared_ptr<YRKMinuteVolumeTip>()> volumeTip;
  std::function<std::shared_ptr<YRKMinuteFigureStrips>()> figureStrips;

  // The real panels.
  static YRKMinutePageParts panels();
};

// The rise/fall strip (CMRiseFallView) and the capital strip (CMCapitalView).
std::shared_ptr<YRKMinuteFigureStrips> makeMinuteFigureStrips();

}  // namespace yrk
