// The store's prices, which only the store shows.
#pragma once

// Interface: a mark this far down speaks for no one.
