/*
 * Carries the place of a data problem twice: as readable text in what(), and as separate strings
 * for code that catches it. Compose builds the text and leaves out the element or attribute when
 * it is empty.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A missing or malformed piece of game data: names the resource, the element and the attribute.
class DataError final : public std::runtime_error {
public:
    // The base is initialised before the members, so Compose reads the strings before they are
    // moved from. The result reads like: data error in "menu", element <State>, attribute "fps":
    // not a number.
    DataError(std::string resource, std::string element, std::string attribute, const std::string& problem)
        : std::runtime_error(Compose(resource, element, attribute, problem)),
          resource_(std::move(resource)),
          element_(std::move(element)),
          attribute_(std::move(attribute)) {}

    const std::string& Resource() const { return resource_; }
    const std::string& Element() const { return element_; }
    const std::string& Attribute() const { return attribute_; }

private:
    static std::string Compose(const std::string& resource, const std::string& element, const std::string& attribute,
                               const std::string& problem) {
        std::string text = "data error in \"" + resource + "\"";
        if (!element.empty()) text += ", element <" + element + ">";
        if (!attribute.empty()) text += ", attribute \"" + attribute + "\"";
        return text + ": " + problem;
    }

    std::string resource_;
    std::string element_;
    std::string attribute_;
};

}  // namespace platform
