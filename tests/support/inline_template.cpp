/*
 * Compiles YAML held in a string into a template, against one catalog of game and test content
 * that is read on the first call and shared by later ones.
 */
#include "tests/support/inline_template.h"

#include "engine/templates/template_reader.h"
#include "tools/content/content_catalog.h"
#include "tools/content/inspection.h"
#include "tools/content/templates/template_compiler.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

ContentCatalog readCatalog() {
    ContentCatalog catalog;
    // Mistakes in the content itself are for the content build to report.
    ContentProblems ignored;
    catalog.add(ContentFolders::ofGame(), ignored);
    catalog.add(ContentFolders::ofTests(), ignored);
    return catalog;
}

} // namespace

Ref<Template> compileYaml(std::string_view yaml, const std::map<std::string, std::string>& parts) {
    // Parts added by one call stay in this static catalog until the program ends, so names given
    // by one test remain known to the next.
    static ContentCatalog catalog = readCatalog();
    for (const auto& [name, text] : parts) catalog.addDefinition(name, Yaml::parse(text, name));

    ContentProblems problems;
    WiringUsage usage;
    const Json compiled = compileTemplate(Yaml::parse(yaml, "inline"), "Inline", {catalog, problems, usage});
    if (!problems.empty()) throw InvalidArgument(fmt::to_string(fmt::join(problems.messages(), "\n")));
    return readTemplate(compiled);
}

} // namespace tidelark
