/*
 * Holds the one shared service table, built empty on first use.
 */
#include "HomeViewServices.h"

namespace yrk {

HomeViewServices& HomeViewServices::shared() {
  static HomeViewServices services;
  return services;
}

}  // namespace yrk
