// Checks YAML against the type tables and turns it into the JSON that the game reads.
#pragma once

#include "engine/json/json.h"
#include "tools/content/content_problems.h"
#include "tools/content/templates/draft.h"

namespace tidelark {

class ContentCatalog;
class WiringUsage;
struct Field;

struct CompileContext {
    const ContentCatalog& catalog;
    ContentProblems& problems;
    WiringUsage& usage;
    /// Of the file being compiled; empty when it is built in.
    std::string bundle;
    /// Both are null in a data asset.
    const Draft* draft = nullptr;
    DraftNode* node = nullptr;
};

/// Also finds a field whose leading underscore is left out.
const Field* findWrittenField(const Type& type, std::string_view name);

class ValueCompiler {
public:
    explicit ValueCompiler(const CompileContext& context) : _context(context) {}

    /// `name` is that of the field or method that takes the value; it tells text keys from other text.
    Json compile(const Yaml& written, const Type& type, std::string_view name = {}) const;
    /// Later layers replace the fields of earlier ones, but add to their wires.
    Json compileComponent(const DraftComponent& component) const;

private:
    Json record(const Yaml& written, const Type& type) const;
    Json fields(const Yaml& written, const Type& type) const;
    Json shorthand(const Yaml& written, const Type& type) const;
    Json elements(const Yaml& written, const Type& type, std::string_view name) const;
    Json map(const Yaml& written, const Type& type, std::string_view name) const;
    Json owned(const Yaml& written, const Type& declared) const;
    Json handle(const Yaml& written, const Type& type) const;
    Json shaderProperties(const Yaml& written) const;
    Yaml withColorsResolved(Yaml written) const;

    const CompileContext& _context;
};

} // namespace tidelark
