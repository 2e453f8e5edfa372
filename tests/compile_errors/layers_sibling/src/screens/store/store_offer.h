// Interface: a mark that is the first comment is not below it.
#pragma once
