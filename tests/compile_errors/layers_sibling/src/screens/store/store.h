// The store's screen.
// Interface: the menu opens it.
#pragma once
