#include "QuillonApp.h"

namespace quillon {

yrk::YrkAppDelegate::Options applicationOptions() {
  yrk::YrkAppDelegate::Options options;
  return options;
}

}  // namespace quillon
