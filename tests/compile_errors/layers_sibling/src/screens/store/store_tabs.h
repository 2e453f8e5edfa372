// The store's tabs, which only the store shows.
#pragma once
