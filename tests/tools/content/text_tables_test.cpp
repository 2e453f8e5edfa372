/*
 * Adds two YAML sources to one set of language tables, then checks the problems reported and the
 * texts that can be looked up.
 */
#include "tools/content/texts/text_tables.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::HasSubstr;

TEST(TextTables, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    TextTables tables;
    ContentProblems problems;
    tables.add(Yaml::parse(R"(a.shared: XP
a.good: &good {en: "{n} of {m}", fr: "{m}, {n}", it: "{n}{m}", de: "{n}{m}", es: "{n}{m}", br: "{n}{m}", uk: "{n}{m}", pl: "{n}{m}"}
a.short: {en: Yes, fr: Oui}
a.differs: {<<: *good, de: "{n}"}
a.comma: {<<: *good, es: Hola, amigo})",
                           "a"),
               problems);
    tables.add(Yaml::parse("a.shared: again", "b"), problems);

    // `a.short` has two of the eight languages in `a.good`, but only the first one lacking is
    // named.
    EXPECT_THAT(problems.messages(),
                testing::ElementsAre("a:3: 'a.short' lacks the language it",
                                     "a:4: 'a.differs' has the placeholders [{n}] in de but [{m} {n}] in en",
                                     HasSubstr("a comma needs quotes"), "b:1: 'a.shared' is also at a:1"));
    EXPECT_EQ(tables.tableOf("fr")["a.good"], "{m}, {n}");
    // A plain text serves languages it does not name, and the first source's `XP` is kept over the
    // later `again`.
    EXPECT_EQ(tables.tableOf("uk")["a.shared"], "XP");
}

} // namespace
} // namespace tidelark
