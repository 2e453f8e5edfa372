#pragma once

#include "gameplay/game.h"
#include "screens/store/store.h"
