#pragma once

#include <map>
#include <memory>
#include <string>

/// One language's texts by key, read from a text resource whose document element's children
/// are the entries: the element's name is the key, its inner text (markup removed) the value.
class LanguageTable final {
public:
    /// Reads a table; a missing or malformed file, a non-element entry or a repeated key is a DataError.
    static std::shared_ptr<const LanguageTable> Load(const std::string& resourcePath);

    /// The text of a key. A missing key is a fault of the data: it is logged and the key itself is shown.
    const std::string& operator[](const std::string& key) const;
    bool Has(const std::string& key) const { return texts_.count(key) > 0; }
    size_t Size() const { return texts_.size(); }
    const std::string& Resource() const { return resource_; }

private:
    std::string resource_;
    std::map<std::string, std::string> texts_;
};

using LanguageTablePtr = std::shared_ptr<const LanguageTable>;
