// A header of the bottom layer.
#include <string>
