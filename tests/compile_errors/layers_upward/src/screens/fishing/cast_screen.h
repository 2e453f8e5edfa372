#pragma once

#include "gameplay/cast_state.h"
