#include "gameplay/cast_state.h"

#include "../screens/fishing/cast_screen.h"
#include "screens/fishing/cast_screen.h"
#include "src/screens/fishing/cast_screen.h"
