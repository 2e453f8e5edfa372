/*
 * Dumps one described row to a temporary file and compares the whole text: field names form the
 * header, and values with a comma, quote or line break are quoted, with inner quotes doubled.
 */
#include "core/diagnostics/object_to_csv.h"
#include "engine/describe/describe.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

struct Row {
    std::string message, errorCode, serviceApi;
};

} // namespace

DESCRIBE(Row) {
    FIELDS(message, errorCode, serviceApi);
}

namespace {

TEST(ObjectToCSV, QuotesOnlyWhatWouldBreakTheTable) {
    const TemporaryFolder folder;
    ObjectToCSV::dump(std::vector<Row>{{"a, \"b\"", "plain", "two\nlines"}}, folder.path() / "errors.csv");
    EXPECT_EQ(readFile(folder.path() / "errors.csv"),
              "message,errorCode,serviceApi\n\"a, \"\"b\"\"\",plain,\"two\nlines\"\n");
}

} // namespace
} // namespace tidelark
