/*
 * Builds the whole table in memory, a heading line and then a line per object, and writes it in
 * one step.
 */
#include "core/diagnostics/object_to_csv.h"

#include "engine/json/serializer.h"
#include "engine/strings/strings.h"
#include "platform/files.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

std::string cellOf(const Json& value) {
    // Strings skip toString, which would put JSON quotes round them.
    auto text = value.isNull() ? "" : value.isString() ? value.asString() : value.toString();
    // The text a"b,c comes out as "a""b,c", while plain text is left bare.
    if (text.find_first_of(",\"\r\n") == text.npos) return text;
    return fmt::format("\"{}\"", replaceAll(text, "\"", "\"\""));
}

// Heading and rows share this walk over the fields, so their columns line up.
template <class CellMaker>
std::string lineOf(const Type& type, CellMaker cell) {
    std::vector<std::string> cells;
    for (const auto& field : type.fields()) cells.push_back(cell(field));
    return fmt::format("{}\n", fmt::join(cells, ","));
}

} // namespace

void ObjectToCSV::write(const Type& type, const std::vector<const void*>& objects, const std::filesystem::path& file) {
    std::string text = lineOf(type, [](const Field& field) { return std::string(field.name); });
    for (const void* object : objects)
        text += lineOf(type, [&](const Field& field) { return cellOf(writeJson(*field.type, field.in(object))); });
    writeFileAtomically(file, text);
}

} // namespace tidelark
