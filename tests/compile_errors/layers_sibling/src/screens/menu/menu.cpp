#include "screens/common/tile.h"
#include "screens/menu/menu_tile.h"
#include "screens/store/store.h"
#include "screens/store/store_tabs.h"
