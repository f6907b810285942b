#include "factory/FactoryCatalogue.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

namespace {

// One record element whose fields are its attributes by position.
class Fields final {
public:
    Fields(const std::string& file, pugi::xml_node node) : file_(file), node_(node) {
        for (auto attribute : node.attributes()) attributes_.push_back(attribute);
    }

    int Count() const { return static_cast<int>(attributes_.size()); }

    std::string Text(int index) const {
        std::string text = At(index).value();
        if (text.empty()) Fail(index, "is empty");
        return text;
    }
    int Int(int index, int low, int high) const {
        auto value = XmlValue::ParseInt(At(index).value(), low, high);
        if (!value)
            Fail(index, fmt::format("\"{}\" is not a whole number from {} to {}", At(index).value(), low, high));
        return *value;
    }
    float Float(int index, float low) const {
        std::string_view text = At(index).value();
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low)
            Fail(index, fmt::format("\"{}\" is not a number of at least {} written with \".\"", At(index).value(), low));
        return value;
    }
    std::vector<int> Ints(int low, int high) const {
        std::vector<int> values;
        for (int i = 0; i < Count(); ++i) values.push_back(Int(i, low, high));
        return values;
    }
    [[noreturn]] void Fail(int index, const std::string& problem) const {
        throw platform::DataError(file_, XmlValue::PathOf(node_), AttributeName(index), problem);
    }
    [[noreturn]] void FailElement(const std::string& problem) const {
        throw platform::DataError(file_, XmlValue::PathOf(node_), "", problem);
    }

private:
    pugi::xml_attribute At(int index) const {
        if (index >= Count()) Fail(index, "is missing (the record needs at least " + std::to_string(index + 1) + " attributes)");
        return attributes_[static_cast<size_t>(index)];
    }
    std::string AttributeName(int index) const {
        if (index < Count()) return attributes_[static_cast<size_t>(index)].name();
        return "attribute " + std::to_string(index + 1);
    }

    const std::string& file_;
    pugi::xml_node node_;
    std::vector<pugi::xml_attribute> attributes_;
};

std::vector<pugi::xml_node> Children(const std::string& file, pugi::xml_node node, size_t atLeast, const char* what) {
    auto children = XmlValue::ChildElements(node);
    if (children.size() < atLeast)
        throw platform::DataError(file, XmlValue::PathOf(node), "",
                                  "holds " + std::to_string(children.size()) + " elements; it needs " + std::to_string(atLeast) +
                                      " (" + what + ")");
    return children;
}

std::vector<pugi::xml_node> Exactly(const std::string& file, pugi::xml_node node, size_t count, const char* what) {
    auto children = Children(file, node, count, what);
    if (children.size() != count)
        throw platform::DataError(file, XmlValue::PathOf(node), "",
                                  "holds " + std::to_string(children.size()) + " elements; it needs exactly " +
                                      std::to_string(count) + " (" + what + ")");
    return children;
}

std::vector<int> ReadRecipe(const Fields& recipe) {
    int n = recipe.Int(0, 1, 2);
    int length = 2 * n + 1;
    if (recipe.Count() != length)
        recipe.FailElement("a recipe of " + std::to_string(n) + " material(s) has " + std::to_string(length) +
                           " numbers [n, material, quantity, ...], not " + std::to_string(recipe.Count()));
    std::vector<int> list{n};
    for (int i = 0; i < n; ++i) {
        list.push_back(recipe.Int(1 + 2 * i, 1, FactoryCatalogue::kMaterials));
        list.push_back(recipe.Int(2 + 2 * i, 1, 99));
    }
    return list;
}

}  // namespace

FactoryCatalogue::MachinePositions FactoryCatalogue::ReadMachinePosition(const std::string& path) {
    ReadXML file(path, -1);
    auto blocks = Children(path, file.DocumentElement(), 2, "the machine places, then the tutorial missions");
    MachinePositions result;
    for (auto type : Exactly(path, blocks[0], kMachineTypes, "one per machine type")) {
        auto& places = result.machines.emplace_back();
        for (auto position : Exactly(path, type, kPositions, "one per position")) {
            Fields fields(path, position);
            places.push_back({fields.Float(1, -1e6f), fields.Float(2, -1e6f)});
        }
    }
    for (auto mission : XmlValue::ChildElements(blocks[1]))
        result.tutorialMissions.push_back(Fields(path, mission).Int(0, 1, 100));
    return result;
}

std::vector<MachineInfomation> FactoryCatalogue::ReadMachineInformation(const std::string& path, bool saleOff) {
    ReadXML file(path, -1);
    std::vector<MachineInfomation> machines;
    for (auto element : Exactly(path, file.DocumentElement(), kMachineTypes, "one per machine type, type 1 first")) {
        auto parts = Children(path, element, 3, "the machine, its products, its failure ratios");
        Fields info(path, parts[0]);
        MachineInfomation machine;
        int expected = static_cast<int>(machines.size()) + 1;
        machine.IDMachine = info.Int(0, expected, expected);
        machine.machineNameVie = info.Text(1);
        machine.machineNameEng = info.Text(2);
        int price = info.Int(3, 0, 1000000);
        machine.machineCost = saleOff ? static_cast<int>(price * 0.9) : price;
        Fields products(path, parts[1]);
        if (products.Count() == 0) products.FailElement("a machine type makes at least one product");
        machine.listProductOfMachine = products.Ints(ProductInfomation::kFirstId, ProductInfomation::kLastId);
        Fields ratios(path, parts[2]);
        if (ratios.Count() < kLevels) ratios.FailElement("needs one failure ratio per machine level (4)");
        machine.listRationFail = ratios.Ints(0, 100);
        machines.push_back(std::move(machine));
    }
    return machines;
}

std::vector<ProductInfomation> FactoryCatalogue::ReadProductInfomation(const std::string& path, bool amazingMachine) {
    ReadXML file(path, -1);
    std::vector<ProductInfomation> products;
    for (auto element : Exactly(path, file.DocumentElement(), ProductInfomation::kCount, "one per product, product 7 first")) {
        auto parts = Children(path, element, 2, "the recipe, then the product");
        ProductInfomation product;
        product.listIDMaterial = ReadRecipe(Fields(path, parts[0]));
        Fields info(path, parts[1]);
        int expected = ProductInfomation::kFirstId + static_cast<int>(products.size());
        product.IDProduct = info.Int(0, expected, expected);
        product.productionName = info.Text(1);
        float time = info.Float(2, 0.1f);
        product.productionTime = amazingMachine ? time * 0.9f : time;
        product.productionCostShop = info.Int(3, 0, 1000000);
        product.productionCostMarket = info.Int(4, 0, 1000000);
        product.levelMachineUnlock = info.Int(5, 1, kLevels);
        products.push_back(std::move(product));
    }
    return products;
}

FactoryCatalogue::Introduce FactoryCatalogue::ReadIntroduce(const std::string& path, int mission) {
    Introduce result{ReadXML(path, -1), {}, {}};
    pugi::xml_node found;
    for (auto element : XmlValue::ChildElements(result.file.DocumentElement())) {
        Fields fields(path, element);
        if (fields.Int(0, 1, 100) == mission) found = element;
    }
    if (!found) return result;
    result.nodes = XmlValue::ChildElements(found);
    for (auto line : result.nodes) result.lines.push_back(Fields(path, line).Text(0));
    return result;
}
