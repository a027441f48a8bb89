/*
 * Holds the one shared set of callbacks, created empty on first use.
 */
#include "NewsViewServices.h"

namespace yrk {

NewsViewServices& NewsViewServices::shared() {
  static NewsViewServices services;
  return services;
}

}  // namespace yrk
