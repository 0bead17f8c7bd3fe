// Includes a folder of its own layer.
#include "computer/bilgisayar.h"
