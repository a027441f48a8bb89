#pragma once
// CMReloadableScrollView: a scroll view of this library's families that reloads its data from
// its data source (the grid view). The refresh control's refreshDone reloads such a view, as it
// does the platform's table and collection views, once a refresh or load has finished.

namespace yrk {

class CMReloadableScrollView {
 public:
  virtual ~CMReloadableScrollView() = default;
  virtual void reloadData() = 0;
};

}  // namespace yrk
