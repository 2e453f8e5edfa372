#pragma once

#include "gameplay/game.h"
