// Includes its own folder and the table, and then the hand flow above it.
#include "scoring/puan.h"

#include "flow/akis.h"
#include "table/masa.h"
