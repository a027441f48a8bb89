#include "Up.h"
