#include "Mid.h"
#include "zlib.h"
