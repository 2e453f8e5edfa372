// A diagnostic dump of described records as comma-separated values, one column per field.
#pragma once

#include "engine/describe/type_of.h"

#include <filesystem>

namespace tidelark {

class ObjectToCSV {
public:
    /// Creates or replaces the file.
    template <class T>
    static void dump(const std::vector<T>& objectlist, const std::filesystem::path& outputFilename) {
        std::vector<const void*> objects;
        objects.reserve(objectlist.size());
        for (const T& object : objectlist) objects.push_back(&object);
        write(typeOf<T>(), objects, outputFilename);
    }

private:
    static void write(const Type& type, const std::vector<const void*>& objects, const std::filesystem::path& file);
};

} // namespace tidelark
