/*
 * Checks that a caught exception keeps its own type, while its cause appears only in the text.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace tidelark {

TEST(Error, KeepsTheTypeAndCauseOfWhatWasCaught) {
    Error error;
    try {
        throw NonFatalException("no bite", IoError("Disk full."));
    } catch (const std::exception&) {
        // Must be called inside the handler, while the exception is still current.
        error = Error::current();
    }
    EXPECT_TRUE(error.is<NonFatalException>());
    EXPECT_FALSE(error.is<IoError>());
    EXPECT_EQ(error.toString(), "NonFatalException: no bite, caused by IoError: Disk full.");
}

} // namespace tidelark
