// The rack reaching the deduction through its header, without naming it: caught by the include.
#include "scoring/puan.h"
