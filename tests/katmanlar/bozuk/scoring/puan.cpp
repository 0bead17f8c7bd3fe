// Includes its own folder and the table, and then the hand flow above it.
#include "scoring/puan.h"
#include "table/masa.h"
#include "flow/akis.h"
