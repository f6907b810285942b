/*
 * Checks the short-lived effects that show money, diamonds and fireworks: what they display, when
 * they move and that they remove themselves. Each test builds a template under the title screen,
 * sets its inputs, then steps time past the points where its state should change. Checks on both
 * sides of such a point pin the timing without naming an exact frame. Some effects also change
 * shared state, namely the player's diamonds and the factory's flag, and those changes are checked
 * too.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "factory/DiamondController.hpp"
#include "factory/FactoryState.hpp"
#include "level/AddValueScript.hpp"
#include "level/CoinEfectController.hpp"
#include "level/CoinsFallController.hpp"
#include "level/DiamondEffect.hpp"
#include "level/DiamondEffectScript.hpp"
#include "level/PanelFixture.hpp"
#include "level/ParticleResult.hpp"
#include "platform/NodeRef.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

namespace {

using platform::Node;
using platform::NodeRef;
using testsupport::PanelFixture;

class Effect : public PanelFixture {
protected:
    // The scene is changed before anything is built, because Build hangs its holder under the
    // scene that is loaded at that moment.
    void SetUp() override {
        PanelFixture::SetUp();
        GoToMenu();
    }
    static std::string Text(Node* root, const char* path) { return root->Find(path)->GetComponent<platform::Label>()->Text(); }
    bool Played(const std::string& file) { return Audio().TimesPlayed(file) > 0; }
};

TEST_F(Effect, DiamondEffectChangesTheDiamondsAtOnceAndMovesAwayWithTheAmount) {
    struct Case {
        int count;
        bool add;
        const char* text;
        float moved;
    };
    // Both cases start from 5 diamonds: adding 3 must give 8, taking 2 must give 3. The count is
    // passed without a sign; the flag decides the direction and the sign in the text.
    for (const Case& c : {Case{3, true, "+3", 120}, Case{2, false, "-2", -120}}) {
        SCOPED_TRACE(c.text);
        profileState.player.diamond = 5;
        Node* node = Build(DiamondEffect::kTemplate);
        node->position = {100, 50, 0};
        // The effect destroys its own node, so the raw pointer may be used only while it lives.
        // The NodeRef turns false once the node is gone, which makes the end testable.
        NodeRef effect(node);
        node->GetComponent<DiamondEffect>()->SetData(c.count, c.add);
        EXPECT_EQ(profileState.player.diamond, 5 + (c.add ? c.count : -c.count));
        EXPECT_EQ(Text(node, "Count"), c.text);
        // It moves in real time: a stopped game clock does not hold it.
        platform::Time::SetScale(0);
        StepSeconds(0.5f);
        ASSERT_TRUE(effect);
        // The distance is taken without its sign, as one case moves up and the other down from 50.
        EXPECT_GT(std::abs(node->position.y - 50), 60);
        StepSeconds(0.6f);
        EXPECT_FALSE(effect);
        platform::Time::SetScale(1);
    }
}

TEST_F(Effect, ARefusedDiamondCostShowsNothing) {
    ExpectError("was refused; nothing is shown");
    ExpectError("would leave less than none; refused");
    // One diamond cannot pay three, since 1 - 3 is below zero. The purse must stay at 1, and the
    // effect must vanish within a step instead of showing a cost that was not charged.
    profileState.player.diamond = 1;
    NodeRef effect(Build(DiamondEffect::kTemplate));
    effect->GetComponent<DiamondEffect>()->SetData(3, false);
    EXPECT_EQ(profileState.player.diamond, 1);
    Step(1);
    EXPECT_FALSE(effect);
}

TEST_F(Effect, FloatingValuesRiseAtOnceOrAfterASecondByTheirName) {
    ExpectError("the name is no material number");
    struct Case {
        const char* name;
        bool waits;
        const char* picture;  // the picture it shows, empty when hidden
    };
    const Case cases[] = {
        {"textShow", false, "Level/fx_coin"},
        {"vang", false, "Level/fx_coin"},
        {"coin", false, "Level/fx_coin"},
        {"star", true, "Level/fx_star"},  // with the sale's money
        {"gold", true, "Level/fx_coin"},
        {"bonus", true, "Level/fx_coin"},
        {"3", true, "Goods/material/3"},
        {"12", true, ""},
        {"milk", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Build(AddValueScript::kTemplate);
        // The node's name is an input here: it selects both the picture and whether the popup
        // waits. It is set before the first step so that the popup starts with it.
        node->name = c.name;
        NodeRef popup(node);
        auto* value = node->GetComponent<AddValueScript>();
        Node* body = node->Find("Body");
        Step(3);
        EXPECT_EQ(body->position.y > 0, !c.waits);
        Node* picture = node->Find("Body/Picture");
        // A hidden picture is read as an empty string, so one comparison covers both visibility
        // and image.
        EXPECT_EQ(picture->ActiveSelf() ? picture->GetComponent<platform::Sprite>()->Image() : "", c.picture);
        // Wrapping the literal in a std::string compares the characters; two plain char pointers
        // would compare addresses.
        if (c.picture == std::string("Goods/material/3")) {
            EXPECT_EQ(picture->GetComponent<platform::Sprite>()->width, 60);
        }
        // This stops a little short of one second, where a waiting popup must still be at rest.
        // The next 0.2 seconds carry it past the hold.
        StepSeconds(0.9f);
        EXPECT_EQ(body->position.y > 0, !c.waits);
        StepSeconds(0.2f);
        EXPECT_GT(body->position.y, 0);
        // Only the names that wait build up the hold time; the others never reach it.
        EXPECT_EQ(value->laterTime >= AddValueScript::kHoldSeconds, c.waits);
        StepSeconds(1.3f);
        EXPECT_FALSE(popup) << "gone at the end of its animation";
    }
}

TEST_F(Effect, FloatingValuesShowTheValueBesideThePictureOrAlone) {
    Node* node = Build(AddValueScript::kTemplate);
    node->name = "coin";
    auto* value = node->GetComponent<AddValueScript>();
    auto shown = [&](const char* path) { return node->Find(path)->ActiveSelf(); };

    // With true the text goes to Label0 beside the picture; with false it goes to Label1 and the
    // picture is hidden.
    value->SetValue("+50", true);
    EXPECT_EQ(Text(node, "Body/Label0"), "+50");
    EXPECT_TRUE(shown("Body/Picture"));
    EXPECT_FALSE(shown("Body/Label1"));

    Node* other = Build(AddValueScript::kTemplate);
    other->GetComponent<AddValueScript>()->SetValue("+3", false);
    EXPECT_EQ(Text(other, "Body/Label1"), "+3");
    EXPECT_FALSE(other->Find("Body/Picture")->ActiveSelf());
    EXPECT_FALSE(other->Find("Body/Label0")->ActiveSelf());

    // In overload choice a string literal converts to bool sooner than to std::string, so the
    // image check also shows that the form taking a picture was reached.
    value->SetValue("+2", "Level/fx_star");
    EXPECT_EQ(Text(node, "Body/Label0"), "+2");
    EXPECT_EQ(node->Find("Body/Picture")->GetComponent<platform::Sprite>()->Image(), "Level/fx_star");
}

TEST_F(Effect, AFloatingCostFalls) {
    Node* node = Build(AddValueScript::kTemplate);
    node->name = "coin";
    // SetSub turns the movement round: the body ends below its starting height of 0. The name
    // "coin" has no wait, so half a second is enough to see it.
    node->GetComponent<AddValueScript>()->SetSub();
    StepSeconds(0.5f);
    EXPECT_LT(node->Find("Body")->position.y, 0);
}

TEST_F(Effect, TheCoinOfAPurchaseWaitsHiddenForItsDelay) {
    Node* node = Build(CoinEfectController::kTemplate);
    NodeRef effect(node);
    auto* coin = node->GetComponent<CoinEfectController>();
    // Cost and delay are filled in before the first step, which writes the label even though it is
    // still hidden.
    coin->costProduct = 150;
    coin->timeDelay = 0.5f;
    Step(1);
    EXPECT_EQ(Text(node, "Body/Label"), "-150");
    // About 0.4 seconds have passed of a 0.5 second delay, so nothing shows or moves yet. The
    // following 0.3 seconds bring it to about 0.7, past the delay.
    StepSeconds(0.4f);
    EXPECT_FALSE(node->Find("Body/Coin")->ActiveSelf());
    EXPECT_FALSE(node->Find("Body/Label")->ActiveSelf());
    EXPECT_EQ(node->Find("Body")->position.y, 0);
    StepSeconds(0.3f);
    EXPECT_TRUE(node->Find("Body/Coin")->ActiveSelf());
    EXPECT_TRUE(node->Find("Body/Label")->ActiveSelf());
    EXPECT_GT(node->Find("Body")->position.y, 0);
    StepSeconds(1.5f);
    EXPECT_FALSE(effect);
}

TEST_F(Effect, FallingCoinsShowTheMoneySpentAndGo) {
    Node* node = Build(CoinsFallController::kTemplate);
    NodeRef effect(node);
    node->GetComponent<CoinsFallController>()->value = 30;
    Step(1);
    EXPECT_EQ(Text(node, "Body/Count"), "-30");
    StepSeconds(1.5f);
    EXPECT_FALSE(effect);
}

TEST_F(Effect, FallingDiamondsSoundShowTheirValueAndGo) {
    Node* node = Build(DiamondEffectScript::kTemplate);
    NodeRef effect(node);
    // No step has run yet, so the sound has to start while the template is being built.
    EXPECT_TRUE(Played("kim_cuong_roi_xuong"));
    // The value carries its own sign into the text, and the second argument becomes the panel's
    // depth.
    node->GetComponent<DiamondEffectScript>()->SetValueDiamond(-2, 85);
    EXPECT_EQ(Text(node, "Diamond/Value"), "-2");
    EXPECT_EQ(node->GetComponent<platform::Panel>()->depth, 85);
    StepSeconds(1.5f);
    EXPECT_FALSE(effect);
}

TEST_F(Effect, ThePayButtonDiamondLandsThenGoes) {
    Node* node = Build(DiamondController::kTemplate);
    NodeRef effect(node);
    EXPECT_EQ(Text(node, "Body/Count"), "-1");
    EXPECT_TRUE(Played("kim_cuong_roi_xuong"));
    // The landing falls between 0.3 and 0.6 seconds. The flag must change together with the
    // diamond's removal, while the root node stays until later, so Find can still be called on it.
    StepSeconds(0.3f);
    EXPECT_TRUE(node->Find("Body/Diamond"));
    EXPECT_FALSE(factoryState.isEffect);
    StepSeconds(0.3f);
    EXPECT_EQ(node->Find("Body/Diamond"), nullptr);
    EXPECT_TRUE(factoryState.isEffect) << "the pay button learns that its diamond has landed";
    StepSeconds(0.8f);
    EXPECT_FALSE(effect);
}

TEST_F(Effect, AFireworkRisesAfterARandomWaitBurstsAndGoesInRealTime) {
    // The game clock is stopped for the whole test, so whatever moves does so in real time.
    platform::Time::SetScale(0);
    Node* node = Build(ParticleResult::kTemplate);
    NodeRef effect(node);
    auto* firework = node->GetComponent<ParticleResult>();
    Step(1);
    // The delay is drawn by the first step from a range that excludes its upper end, whereas the
    // rise below may equal its maximum.
    EXPECT_GE(firework->delay, ParticleResult::kMinDelay);
    EXPECT_LT(firework->delay, ParticleResult::kMaxDelay);
    // The rocket is destroyed before its parent, so it needs a reference of its own.
    NodeRef rocket(node->Find("PhaoBay"));
    EXPECT_FALSE(rocket->ActiveSelf());
    StepSeconds(firework->delay + 0.05f);
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->ActiveSelf());
    EXPECT_GE(firework->rise, ParticleResult::kMinRise);
    EXPECT_LE(firework->rise, ParticleResult::kMaxRise);
    EXPECT_FALSE(node->Find("Bursts")->ActiveSelf());
    StepSeconds(1.05f);
    EXPECT_FALSE(rocket) << "the rocket goes when the bursts open";
    Node* bursts = node->Find("Bursts");
    EXPECT_TRUE(bursts->ActiveSelf());
    // The bursts open where the rocket ended, at the height drawn for this firework, give or take
    // half a unit.
    EXPECT_NEAR(bursts->position.y, firework->rise, 0.5f);
    for (const char* burst : {"Phao01", "Phao02", "Phao03"}) EXPECT_TRUE(bursts->Find(burst)) << burst;
    StepSeconds(2);
    EXPECT_FALSE(effect);
    platform::Time::SetScale(1);
}

TEST_F(Effect, FireworksWaitDifferentlyAndRiseDifferently) {
    std::set<float> delays, rises;
    // Five fireworks need only two different values between them, so a chance repeat does no harm.
    for (int i = 0; i < 5; ++i) {
        auto* firework = Part<ParticleResult>(ParticleResult::kTemplate);
        Step(1);
        delays.insert(firework->delay);
        StepSeconds(firework->delay + 0.05f);
        // The rise is read after the wait, once the rocket is up, and before the firework removes
        // itself.
        rises.insert(firework->rise);
    }
    EXPECT_GT(delays.size(), 1u);
    EXPECT_GT(rises.size(), 1u);
}

}  // namespace
