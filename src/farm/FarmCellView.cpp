/*
 * Repaints a cell's child nodes from the state handed in and keeps none of its own. DrawGround
 * sets the ground and fence and, for a closed cell, hides everything that could stand on it.
 * DrawBreed then shows the crop or the animals and the medicine. It does not know whether the cell
 * is open, so calling it for a closed cell that holds a breed would bring back what DrawGround
 * hid. A part the cell lacks is skipped.
 */
#include "farm/FarmCellView.hpp"

#include <algorithm>
#include <array>

#include "common/TemplateNames.hpp"
#include "farm/FarmCenterScript.hpp"
#include "platform/Animator.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;
using platform::Vec3;

namespace {
// An animal's picture at a stage: this, its name and the stage (beside its template).
const std::string kAnimalPictures = "Farm/Breed/";
// Crop pictures by stage (index stage - 1).
constexpr std::array<platform::Vec2, 3> kCropSizes{{{175, 95}, {190, 120}, {200, 130}}};
// Where the animals stand, spread over our larger pens and ponds.
constexpr float kSpread = 1.6f;
// The k-th animal takes the k-th place, so these arrays also cap how many are shown. With the
// spread, {-65, -8} becomes (-104, -12.8).
constexpr std::array<Vec3, 4> kPenPlaces{{{-13, -35, 0}, {-65, -8, 0}, {31, -10, 0}, {-13, 11, 0}}};
constexpr std::array<Vec3, 4> kPondPlaces{{{-16, 0, 0}, {0, 16, 0}, {0, -16, 0}, {16, 0, 0}}};
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kSickCrop{111 / 255.f, 111 / 255.f, 111 / 255.f, 1};
constexpr platform::Color kSickAnimal{164 / 255.f, 134 / 255.f, 200 / 255.f, 1};
constexpr platform::Color kSickShrimp{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};

platform::Sprite* SpriteOf(Node* node) { return node ? node->GetComponent<platform::Sprite>() : nullptr; }

// White leaves a healthy picture in its own colours. The group is tested before the name, so every
// sick crop gets the same grey.
platform::Color Tint(int group, const Breed& breed) {
    if (!breed.IsSick()) return kWhite;
    if (group == FarmCenterScript::kPlots) return kSickCrop;
    return breed.nameBreed == "shrimp" ? kSickShrimp : kSickAnimal;
}
}  // namespace

// Level 2 gives "Farm/Cell/dat2" for a plot and "Farm/Cell/chuong2-0" for a pen, whose matching
// fence picture ends in "-1". Levels above 4 use the pictures of level 4.
std::string FarmCellView::GroundPicture(int group, int level) {
    std::string prefix = std::string("Farm/Cell/") + (group == FarmCenterScript::kPlots  ? "dat"
                                                      : group == FarmCenterScript::kPens ? "chuong"
                                                                                         : "chuongca");
    // Returns before the pen suffix is added, so a closed pen is "chuong0".
    if (level <= 0) return prefix + "0";
    std::string at = std::to_string(std::clamp(level, 1, 4));
    return group == FarmCenterScript::kPens ? prefix + at + "-0" : prefix + at;
}

void FarmCellView::DrawGround(Node& cell, int group, int level, bool open) {
    if (auto* ground = SpriteOf(cell.Find("Ground"))) ground->SetImage(GroundPicture(group, open ? level : 0));
    Node* wattle = cell.Find("wattle");
    if (!open) {
        if (wattle) wattle->SetActive(false);
        // These parts are only hidden here; on an open cell DrawBreed decides which of them to
        // show.
        for (const char* part : {"plant", "Animals", "Thuoc"})
            if (Node* n = cell.Find(part)) n->SetActive(false);
        return;
    }
    if (group == FarmCenterScript::kPens && wattle) {
        wattle->SetActive(true);
        if (auto* fence = SpriteOf(wattle)) fence->SetImage("Farm/Cell/chuong" + std::to_string(std::clamp(level, 1, 4)) + "-1");
    }
}

void FarmCellView::DrawBreed(Node& cell, int group, const Breed& breed) {
    bool crop = group == FarmCenterScript::kPlots;
    if (Node* plant = cell.Find("plant")) {
        plant->SetActive(crop && !breed.IsEmpty());
        if (crop && !breed.IsEmpty()) DrawCrop(*plant, breed);
    }
    if (Node* animals = cell.Find("Animals")) {
        // The animals are built anew on each draw, so the old ones go first; otherwise every
        // redraw would add another set.
        for (const auto& child : animals->Children()) child->Destroy();
        animals->SetActive(!crop && !breed.IsEmpty());
        if (!crop && !breed.IsEmpty()) DrawAnimals(*animals, group, breed);
    }
    if (Node* medicine = cell.Find("Thuoc")) {
        medicine->SetActive(breed.IsSick());
        if (breed.IsSick()) ShowMedicine(cell, breed.status == Breed::kSickFix);
    }
}

void FarmCellView::DrawCrop(Node& plant, const Breed& breed) {
    auto* sprite = SpriteOf(&plant);
    if (!sprite) return;
    // The clamp keeps the index within the three sizes: stage 2 gives 190 by 120.
    platform::Vec2 size = kCropSizes[static_cast<size_t>(std::clamp(breed.stage, 1, 3) - 1)];
    sprite->SetImage("Farm/Plant/" + breed.nameBreed + std::to_string(breed.stage));
    sprite->width = size.x;
    sprite->height = size.y;
    sprite->color = Tint(FarmCenterScript::kPlots, breed);
    if (auto* animator = plant.GetComponent<platform::Animator>()) animator->Play("stage" + std::to_string(breed.stage));
}

void FarmCellView::DrawAnimals(Node& animals, int group, const Breed& breed) {
    const auto& places = group == FarmCenterScript::kPens ? kPenPlaces : kPondPlaces;
    // A yield of 5 shows two animals, a yield of 1 still shows one, and a yield of 12 stops at
    // four, the number of places.
    int count = std::clamp(breed.Yield / 2, 1, static_cast<int>(places.size()));
    for (int k = 0; k < count; ++k) {
        Node* animal = nullptr;
        try {
            animal = platform::SceneLoader::Instantiate(std::string(TemplateName::FarmBreedPrefix) + breed.nameBreed, &animals);
        } catch (const platform::DataError& error) {
            // The remaining animals would need the same template, so the loop ends here and the
            // cell goes without them.
            platform::Log::Error("the farm cannot show a {}: {}", breed.nameBreed, error.what());
            return;
        }
        animal->name = "animal" + std::to_string(k);
        animal->position = places[static_cast<size_t>(k)] * kSpread;
        // Picture and animation both sit on this child; without it the animal is placed but left
        // as its template made it.
        Node* body = animal->Find("Picture");
        if (auto* picture = SpriteOf(body)) {
            picture->SetImage(kAnimalPictures + breed.nameBreed + std::to_string(breed.stage));
            picture->color = Tint(group, breed);
        }
        // Stages 1 and 2 share one animation, so the names do not match the stage numbers as they
        // do for crops.
        if (auto* animator = body ? body->GetComponent<platform::Animator>() : nullptr)
            animator->Play(breed.stage == 3 ? "stage2" : "stage1");
    }
}

// Works without DrawBreed, so a cell can switch to its treatment look without its animals being
// rebuilt. It only ever shows the medicine; hiding it is left to the two draw methods.
void FarmCellView::ShowMedicine(Node& cell, bool underTreatment) {
    Node* medicine = cell.Find("Thuoc");
    if (!medicine) return;
    medicine->SetActive(true);
    // Under treatment the medicine stands in the middle at full size; a sick cell shows it small
    // in its corner, asking for a tap.
    medicine->position = underTreatment ? Vec3{0, 10, 0} : Vec3{55, 35, 0};
    medicine->scale = underTreatment ? platform::Vec2{1, 1} : platform::Vec2{0.5f, 0.5f};
    if (auto* bottle = SpriteOf(medicine)) bottle->SetImage(underTreatment ? "Farm/Icon/Thuoc_fix" : "Farm/Icon/Thuoc");
}
