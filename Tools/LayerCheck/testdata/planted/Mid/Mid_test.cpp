#include "Mid.h"
#include "testing/LowTestSupport.h"
#include "High.h"
