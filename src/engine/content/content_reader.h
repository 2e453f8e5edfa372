// Reads the JSON that the content build makes of templates and data assets. There, text in the place of an asset is
// its resource path, and "$type" names the class of an object.
#pragma once

#include "engine/json/json_reader.h"

namespace tidelark {

/// True for an asset class, described or not.
bool isAssetType(const Type& type);

class ContentReader : public JsonReader {
public:
    ContentReader() : JsonReader({.typeNames = JsonTypeNames::ForSubclasses}) {}

protected:
    void readReference(const Json& json, const Type& type, void* value) override;
};

} // namespace tidelark
