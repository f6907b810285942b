/*
 * Draws the store's queues from ShopCenterScript's data: a figure for each waiting customer and,
 * at each counter, a bubble with the product the first one asks for and the stars left. Awake
 * builds the places and bubbles, and Start fills them from cusDatas. After that CreateCustomer,
 * UpdatedRow and DeleteColumn move the figures and read the first customer again for the bubble,
 * so the shop's data must be changed before they are called. Update keeps the stars and the angry
 * face in step with the patience, and lowers the rating in the shop's data as it does so.
 */
#include "store/CustomerScript.hpp"

#include <fmt/format.h>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/AddValueScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "store/Customer.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreLayout.hpp"
#include "store/StoreState.hpp"

using platform::Node;
using platform::Sprite;

namespace {
constexpr float kFigureSize = 120;
// A place's sibling index is added to this depth; the bubbles use 40 and 41 and the flying pieces
// 60.
constexpr int kFigureDepth = 20;
constexpr float kMoveSeconds = 0.35f;
// Where the frame's money and star meters stand (Common/CommonObject).
constexpr platform::Vec3 kMoneyMeter{-150, 312, 0};
constexpr platform::Vec3 kStarMeter{385, 312, 0};

Sprite* AddPicture(Node& node, const std::string& image, float width, float height, int depth) {
    auto* sprite = node.AddComponent<Sprite>();
    sprite->SetImage(image);
    sprite->width = width;
    sprite->height = height;
    sprite->depth = depth;
    return sprite;
}

}  // namespace

// Kind 1 when calm gives "Shop/Customer/bubu/normal".
std::string CustomerScript::FigurePicture(int kind, bool angry) {
    return "Shop/Customer/" + Customer::NameOf(kind) + (angry ? "/angry" : "/normal");
}

void CustomerScript::Awake() { BuildPlaces(); }

void CustomerScript::BuildPlaces() {
    for (int c = 0; c < kCounters; ++c) {
        for (int p = 0; p < kPlaces; ++p) {
            Node* place = GetNode().CreateChild("Place" + std::to_string(c * kPlaces + p));
            place->position = StoreLayout::Place(c, p);
            float scale = StoreLayout::PlaceScale(p);
            place->scale = {scale, scale};
            places_[static_cast<size_t>(c * kPlaces + p)] = place;
        }
        BuildBubble(c);
    }
}

void CustomerScript::BuildBubble(int counter) {
    Node* bubble = GetNode().CreateChild("Bubble" + std::to_string(counter));
    bubble->position = StoreLayout::BubblePlace(counter);
    Node* frame = bubble->CreateChild("Frame");
    // Only the frame is mirrored. The product and the stars hang on the bubble itself, so they are
    // not flipped with it.
    if (StoreLayout::BubbleOnLeft(counter)) frame->scale.x = -1;
    AddPicture(*frame, "Shop/bubble", 132, 112, 40);
    Node* product = bubble->CreateChild("Asked");
    product->position = {0, 14, 0};
    // A first picture only, the one for product index 0; UpdatePopupService sets the asked one
    // before the bubble shows.
    AddPicture(*product, "Goods/product/7", 60, 60, 41);
    for (int s = 0; s < kPatienceStars; ++s) {
        Node* star = bubble->CreateChild("Star" + std::to_string(s));
        // The stars stand 22 apart: -33, -11, 11, 33.
        star->position = {-33 + 22.0f * static_cast<float>(s), -26, 0};
        AddPicture(*star, "Common/icons/star", 22, 22, 41);
    }
    bubble->SetActive(false);
    bubbles_[static_cast<size_t>(counter)] = bubble;
}

// Customers already waiting when the store opens appear in their places at once, without the walk
// from the door or its sound.
void CustomerScript::Start() {
    if (auto* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::Shop);
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) return;
    for (int c = 0; c < kCounters; ++c) {
        for (int p = 0; p < kPlaces; ++p) {
            const Customer& customer = shop->cusDatas[static_cast<size_t>(c)][static_cast<size_t>(p)];
            if (!customer.IsEmpty()) CreateCustomer(c, p, customer.typeCustomer, customer.indexProduct, false);
        }
        UpdatePopupService(c);
    }
}

// Finds the figure by its node name, "Customer"; null when the place is missing or nobody stands
// there.
Node* CustomerScript::Figure(int counter, int place) const {
    Node* holder = PlaceNode(counter, place);
    return holder ? holder->Find("Customer") : nullptr;
}

Node* CustomerScript::MakeFigure(Node& place, int kind) {
    // A place holds one "Customer" at most, so a figure left from before goes first.
    if (Node* old = place.Find("Customer")) old->Destroy();
    Node* figure = place.CreateChild("Customer");
    AddPicture(*figure, FigurePicture(kind, false), kFigureSize, kFigureSize, kFigureDepth + static_cast<int>(place.SiblingIndex()));
    figure->AwakeTree();
    return figure;
}

// The asked product is not taken from the arguments: for place 0 the bubble reads it from the
// shop's data, where the customer must already stand.
void CustomerScript::CreateCustomer(int counter, int place, int kind, int /*product*/, bool sound) {
    Node* holder = PlaceNode(counter, place);
    if (!holder) return;
    Node* figure = MakeFigure(*holder, kind);
    if (sound) {
        // Walks in from the door, below the screen.
        figure->position = {0, -260, 0};
        platform::Tween::MoveLocal(*figure, {0, 0, 0}, 0.6f).SetEase(platform::Ease::OutQuart);
        AudioControl::DPlaySound(SoundName::ChuongGio);
    }
    if (place == 0) UpdatePopupService(counter);
}

// Called once the shop has moved its own queue up, because the bubble is filled from the new first
// customer. A money of zero means that the customer left unserved, so no reward is shown.
void CustomerScript::UpdatedRow(int counter, int star, int money, bool isBonus) {
    // The new name hides the leaving figure from Figure, since it stays under place 0 for half a
    // second while the next customer moves in there.
    if (Node* first = Figure(counter, 0)) {
        // A served customer walks off to the side; one who waited in vain stomps off towards the door.
        first->name = "Leaving";
        platform::Vec3 away = money > 0 ? platform::Vec3{counter == 2 ? 140.0f : -140.0f, -20, 0} : platform::Vec3{0, -220, 0};
        platform::Tween::MoveLocal(*first, away, 0.5f).SetEase(platform::Ease::InQuart);
        platform::Tween::FadeTo(*first, 0, 0.5f).OnComplete([ref = platform::NodeRef(first)] {
            if (Node* node = ref.Get()) node->Destroy();
        });
    }
    // Everyone behind moves up one place.
    for (int p = 1; p < kPlaces; ++p) {
        // Going from front to back leaves the place ahead free before the next figure enters it.
        // The other way round, two nodes named "Customer" would share a place and Find could
        // return the wrong one.
        Node* figure = Figure(counter, p);
        Node* ahead = PlaceNode(counter, p - 1);
        if (!figure || !ahead) continue;
        figure->SetParent(ahead);
        if (auto* sprite = figure->GetComponent<Sprite>()) sprite->depth = kFigureDepth + ahead->SiblingIndex();
        // From where it stood, relative to the place ahead.
        platform::Vec3 behind = StoreLayout::Place(counter, p);
        platform::Vec3 front = StoreLayout::Place(counter, p - 1);
        figure->position = {behind.x - front.x, behind.y - front.y, 0};
        platform::Tween::MoveLocal(*figure, {0, 0, 0}, kMoveSeconds).SetEase(platform::Ease::OutQuart);
    }
    // Comes after the moves, because ShowPatience sets the face of the figure that now stands in
    // place 0.
    UpdatePopupService(counter);
    if (money > 0) {
        AudioControl::DPlaySound(SoundName::SaoTienBay);
        CreateAnimationAddValue(counter, money, star, isBonus);
    }
}

// Clears the figures only; the bubble hides if the shop's data has already emptied the first
// place.
void CustomerScript::DeleteColumn(int counter) {
    for (int p = 0; p < kPlaces; ++p)
        if (Node* figure = Figure(counter, p)) figure->Destroy();
    UpdatePopupService(counter);
}

void CustomerScript::UpdatePopupService(int counter) {
    Node* bubble = bubbles_[static_cast<size_t>(counter)].Get();
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!bubble || !shop) return;
    const Customer& first = shop->cusDatas[static_cast<size_t>(counter)][0];
    bubble->SetActive(!first.IsEmpty());
    if (first.IsEmpty()) return;
    // Product pictures are numbered from 7, so index 0 shows "Goods/product/7" and index 3 shows
    // "Goods/product/10".
    if (Node* product = bubble->Find("Asked"))
        if (auto* sprite = product->GetComponent<Sprite>()) sprite->SetImage("Goods/product/" + std::to_string(first.indexProduct + 7));
    UpdatePositionPopupService(counter);
    // No star count or anger flag equals -1, so both pictures are set again. Without this a new
    // customer with the same rating as the last could keep a face that does not fit the patience.
    shownStars_[static_cast<size_t>(counter)] = -1;
    shownAngry_[static_cast<size_t>(counter)] = -1;
    ShowPatience(counter);
}

void CustomerScript::UpdatePositionPopupService(int counter) {
    if (Node* bubble = bubbles_[static_cast<size_t>(counter)].Get()) bubble->position = StoreLayout::BubblePlace(counter);
}

// Runs every frame for a shown bubble, and changes pictures only when the star count or the mood
// differs from what was last shown.
void CustomerScript::ShowPatience(int counter) {
    Node* bubble = bubbles_[static_cast<size_t>(counter)].Get();
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!bubble || !shop) return;
    Customer& first = shop->cusDatas[static_cast<size_t>(counter)][0];
    // The smaller value wins, so a rating never climbs back: a customer at 4 stars stays at 4 even
    // if the patience returns to 17 s.
    if (first.IsEmpty()) return;
    // The rating the customer gives falls with the patience left, while the player sees it.
    first.star = std::min(first.star, Customer::StarsFor(first.timeWait));
    auto c = static_cast<size_t>(counter);
    if (shownStars_[c] != first.star) {
        shownStars_[c] = first.star;
        // The first star has no picture, as even the worst rating is 1: a rating of 5 lights four
        // stars, 3 lights two and 1 lights none.
        int lit = first.star - 1;
        for (int s = 0; s < kPatienceStars; ++s)
            if (Node* star = bubble->Find("Star" + std::to_string(s)))
                if (auto* sprite = star->GetComponent<Sprite>())
                    sprite->SetImage(s < lit ? "Common/icons/star" : "Common/icons/star_empty");
    }
    int angry = first.timeWait < kAngryBelow ? 1 : 0;
    if (shownAngry_[c] != angry) {
        shownAngry_[c] = angry;
        if (Node* figure = Figure(counter, 0))
            if (auto* sprite = figure->GetComponent<Sprite>()) sprite->SetImage(FigurePicture(first.typeCustomer, angry == 1));
    }
}

void CustomerScript::Update() {
    bool anyBubble = false;
    for (int c = 0; c < kCounters; ++c) {
        Node* bubble = bubbles_[static_cast<size_t>(c)].Get();
        if (!bubble || !bubble->ActiveSelf()) continue;
        anyBubble = true;
        ShowPatience(c);
    }
    // With no customer at the front of any counter the chatter clock stands still and keeps the
    // time it has gathered.
    if (!anyBubble) return;
    chatterTime_ += platform::Time::state.deltaTime;
    if (chatterTime_ < kChatterSeconds) return;
    chatterTime_ = 0;
    // Remainders 51 to 99 play the sound, so a little under half of the tries are heard.
    if (platform::Random::Range(0, 1249) % 100 > 50) AudioControl::DPlaySound(SoundName::NoiChuyen);
}

// Only shows the reward; no balance is changed here.
void CustomerScript::CreateAnimationAddValue(int counter, int money, int star, bool isBonus) {
    // Beside the staff member, away from the bubble, the plate and the queue.
    platform::Vec3 at{StoreLayout::kCounterX[counter] - 130, StoreLayout::kStaffY, 0};
    auto show = [&](const char* name, const std::string& text, const char* picture, platform::Vec3 offset) {
        // Each value has its own catch, so a template that cannot be loaded is logged and the rest
        // of the reward still plays.
        try {
            Node* value = platform::SceneLoader::Instantiate(AddValueScript::kTemplate, &GetNode());
            value->name = name;
            value->position = at + offset;
            if (auto* script = value->GetComponent<AddValueScript>()) script->SetValue(text, picture);
        } catch (const platform::DataError& error) {
            platform::Log::Error("the store's reward cannot be shown: {}", error.what());
        }
    };
    // One above the other with room between their pictures (56 pixels high); they rise together.
    show("gold", fmt::format("+{}", money), "Level/fx_coin", {0, 30, 0});
    show("star", fmt::format("+{}", star), "Level/fx_star", {0, -30, 0});
    if (isBonus) {
        LanguageTables::EnsureGeneral();
        // Half the money, rounded down: 25 shows a tip of 12.
        show("bonus", fmt::format("+{} {}", money / 2, LanguageTables::Text(TextKey::Tip)), "Shop/tip", {0, 90, 0});
    }
    // Always five coins, whatever the sum, but one flying star for each star earned.
    CreateAnimationHarvest(counter, "Level/fx_coin", 5, kMoneyMeter);
    CreateAnimationHarvest(counter, "Level/fx_star", star, kStarMeter);
}

void CustomerScript::CreateAnimationHarvest(int counter, const char* picture, int count, platform::Vec3 to) {
    platform::Vec3 from{StoreLayout::kCounterX[counter] - 130, StoreLayout::kStaffY, 0};
    for (int i = 0; i < count; ++i) {
        Node* piece = GetNode().CreateChild("Flying");
        piece->position = from;
        AddPicture(*piece, picture, 40, 40, 60);
        piece->AwakeTree();
        // The middle point is shifted by 60 for each piece, so the paths fan out: five pieces bend
        // at -120, -60, 0, 60 and 120 from halfway.
        platform::Vec3 middle{(from.x + to.x) / 2 + 60.0f * static_cast<float>(i - count / 2), from.y + 140, 0};
        // Each piece starts 0.08 s after the one before, so the fifth leaves at 0.32 s and lands
        // at 1.02 s.
        platform::Tween::MovePath(*piece, from, middle, to, 0.7f)
            .SetDelay(0.08f * static_cast<float>(i))
            .SetEase(platform::Ease::InOutQuart)
            .OnComplete([ref = platform::NodeRef(piece)] {
                // The piece may already be gone when the flight ends, so the callback asks its
                // NodeRef instead of keeping a bare pointer.
                if (Node* node = ref.Get()) node->Destroy();
            });
    }
}

// On leaving the store, one hired staff member with a problem is enough to raise the warning flag.
// It is only ever set here, not cleared.
void CustomerScript::OnDestroy() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) return;
    for (const Staff& staff : shop->staffDatas)
        if (staff.IsHired() && staff.HasProblem()) storeState.isNeedWarning = true;
}
