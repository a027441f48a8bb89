#pragma once
// The program's tour (YRKTour.h): the walker of the program's window and the walk itself, shared
// by `Quillon --tour` and the program's end-to-end test.
//
// registerTourSteps() registers the steps of every page family the program has. walkTour()
// walks them in order: before each step it brings the program back to its start (alerts
// answered, presented pages dismissed, every tab's pages popped, the side menu closed, portrait),
// then lets the step act and waits (up to `patience` seconds on the program's clock) until the
// step lacks nothing, the page's loading spinner has gone and what moves has come to rest
// (YRKTourWalker::settle), not a fixed while. What it found is told to `afterStep` (for the
// screenshot; answering false ends the walk there) and returned. The environment's QUILLON_TOUR_ONLY (comma-separated name
// prefixes) keeps only the steps it names, and `keep`, when given, only those it answers true for.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "YRKTour.h"

namespace yrk {
class YrkAppDelegate;
}

namespace quillon {

class QuillonTourWalker : public yrk::YRKTourWalker {
 public:
  explicit QuillonTourWalker(std::shared_ptr<yrk::YrkAppDelegate> delegate);

  // How time passes while the walker waits (default: the driver's advance); the desktop window
  // shows its frames meanwhile.
  void setPump(std::function<void(double seconds)> pump) { pump_ = std::move(pump); }
  void pass(double seconds) override;

  ui::ViewControllerPtr page() const override;
  bool tapRootTab(const std::string& title) override;
  bool openLeftMenu() override;
  // Back to the start (see above).
  void backToStart() override;

 private:
  // Taps away the guides a first start lays over the pages; the menu a guide opens is closed.
  void tapAwayGuides();

  std::shared_ptr<yrk::YrkAppDelegate> delegate_;
  std::function<void(double)> pump_;
};

struct TourStepResult {
  std::string name;
  bool walked = false;   // the step's walk did what a finger could
  std::string missing;   // what the step still lacked at the end; empty when it showed it all
  // The page shown is a placeholder: the class name of the page it stands for.
  std::string placeholderFor;
  std::string pageClass;  // the class of the page shown
  double seconds = 0;     // real time from its start (back to the start screen) to its check
  bool ok() const { return walked && missing.empty(); }
};

void registerTourSteps();

std::vector<TourStepResult> walkTour(QuillonTourWalker& walker, double patience,
                                     const std::function<bool(size_t number, const TourStepResult&)>& afterStep,
                                     const std::function<bool(const yrk::YRKTourStep&)>& keep = nullptr);

}  // namespace quillon
