#include "MyImageList.h"
