// Fills described values from JSON by walking their tables. Use it through serializer.h; the content loader extends it.
#pragma once

#include "engine/describe/type.h"
#include "engine/json/json_options.h"

namespace tidelark {

class JsonReader {
public:
    explicit JsonReader(const JsonOptions& options) : _options(options) {}
    virtual ~JsonReader() = default;

    /// A JsonError that it throws opens with the place.
    void readDocument(const Json& json, const Type& type, void* value);
    /// The same, moving text and Json members out of `json` rather than copying them.
    void takeDocument(Json&& json, const Type& type, void* value);

protected:
    void read(const Json& json, const Type& type, void* value);
    /// `type` is a Ref, a Handle or an Event. Of those, plain JSON can hold only a Ref.
    virtual void readReference(const Json& json, const Type& type, void* value);

private:
    /// A member's name, or else an element's index.
    struct Step {
        const std::string* name;
        size_t index;
    };

    void readNull(const Type& type, void* value) const;
    const Type* classOf(const Json& json, const Type* declared) const;
    bool isTypeName(std::string_view member) const;
    void readRecord(const Json& json, const Type& type, void* value);
    void readElements(const Json& json, const Type& type, void* value);
    void readMap(const Json& json, const Type& type, void* value);
    void readKey(const std::string& text, const Type& type, void* key);
    std::string place(const Type& root) const;

    JsonOptions _options;
    std::vector<Step> _path;
    /// Each value of the document is read once, so what is read may be moved out when the caller gave it away.
    bool _taking = false;
};

} // namespace tidelark
