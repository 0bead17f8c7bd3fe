#pragma once
#include "table/masa.h"
