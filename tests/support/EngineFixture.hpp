#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Component.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/widgets/SliceTable.hpp"

namespace testsupport {

/// A test component that writes every hook it receives to one shared list ("Name.Hook"), so a test
/// can check which hooks ran and in what order. In data: <Probe label="A" throwIn="Awake"/>.
class Probe final : public platform::Component {
public:
    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override {
        label = context.Text(element, "label");
        throwIn = context.Text(element, "throwIn");
        spawnOnDestroy = context.Bool(element, "spawnOnDestroy", false);
        // Game components may fail with any exception while they read their settings.
        if (throwIn == "Configure") throw std::invalid_argument("the probe does not like its settings");
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnDestroy() override {
        // Spawning a leftover next to itself while the tree is being torn down.
        if (spawnOnDestroy && GetNode().Parent()) GetNode().Parent()->CreateChild("Leftover");
        Note("OnDestroy");
    }

    // Handlers, registered as "Probe.Ping" and "Probe.Boom".
    void Ping() {
        ++pings;
        Note("Ping");
    }
    void Boom() {
        Note("Boom");
        throw std::runtime_error("the handler blew up");
    }

    std::string Name() const { return label.empty() ? GetNode().name : label; }

    std::string label;
    std::string throwIn;
    bool spawnOnDestroy = false;
    int pings = 0;
    std::function<void()> onUpdate;

    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }

private:
    void Note(const char* hook) {
        Events().push_back(Name() + "." + hook);
        if (throwIn == hook) throw std::runtime_error(Name() + " fails in " + hook);
    }
};

/// A fresh engine per test over the small scenes, templates and pictures of tests/fixtures/engine:
/// the platform components and the Probe registered, an offscreen canvas for measuring and
/// screenshots, fresh time, input and tweens, and every log line collected.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) {
            if (level != platform::LogLevel::Info) problems_.push_back(line);
        });
        platform::Resources::SetRoot(COBBLEFIELD_FIXTURES "/engine");
        platform::Engine::RegisterPlatformComponents();
        platform::ComponentRegistry::Register<Probe>("Probe");
        platform::ComponentRegistry::RegisterHandler<Probe>("Probe", "Ping", &Probe::Ping);
        platform::ComponentRegistry::RegisterHandler<Probe>("Probe", "Boom", &Probe::Boom);
        platform::SceneLoader::ClearCache();
        platform::Engine::Initialize();
        canvas_ = platform::SdlCanvas::CreateOffscreen();
        platform::Engine::SetCanvas(canvas_.get());
        Probe::Events().clear();
    }

    void TearDown() override {
        platform::Engine::Shutdown();
        platform::Engine::SetCanvas(nullptr);
        canvas_.reset();
        platform::SceneLoader::ClearCache();
        platform::SliceTable::ResetStatics();
        platform::Tween::ResetStatics();
        platform::Time::ResetStatics();
        platform::Input::ResetStatics();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        platform::Log::SetObserver({});
        Probe::Events().clear();
    }

    // Building trees in code
    platform::Node* AddRoot(const std::string& name) { return platform::SceneManager::SceneContainer()->CreateChild(name); }
    /// A probe as the loader makes it (with its type name, so handlers find it).
    Probe* AddProbe(platform::Node& node, const std::string& label = "") {
        auto* probe = static_cast<Probe*>(node.AddComponent(platform::ComponentRegistry::Create("Probe")));
        probe->label = label;
        return probe;
    }

    // Running frames
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Frame(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
    void Load(const std::string& scene) {
        platform::SceneManager::LoadScene(scene);
        Step();
    }
    platform::Node* At(std::string_view path) { return platform::SceneManager::FindPath(path); }

    // The pointer, one frame per event
    void Press(platform::Vec2 at) {
        platform::Input::PointerDown(at);
        Step();
    }
    void MoveTo(platform::Vec2 at) {
        platform::Input::PointerMove(at);
        Step();
    }
    void Release(platform::Vec2 at) {
        platform::Input::PointerUp(at);
        Step();
    }
    void Click(platform::Vec2 at) {
        Press(at);
        Release(at);
    }

    // What happened
    static std::vector<std::string>& Events() { return Probe::Events(); }
    /// The recorded events of one hook ("Awake", "OnEnable", ...) in order.
    static std::vector<std::string> EventsOf(std::string_view hook) {
        std::vector<std::string> out;
        std::string suffix = "." + std::string(hook);
        for (const auto& event : Events())
            if (event.size() > suffix.size() && event.compare(event.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(event);
        return out;
    }
    static long Count(const std::string& event) { return std::count(Events().begin(), Events().end(), event); }
    /// True when a warning or error line holds every one of the pieces.
    bool Logged(std::initializer_list<std::string_view> pieces) const {
        return std::any_of(problems_.begin(), problems_.end(), [&](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(), [&](std::string_view p) { return line.find(p) != std::string::npos; });
        });
    }
    const std::vector<std::string>& Problems() const { return problems_; }
    platform::SdlCanvas& Canvas() { return *canvas_; }

private:
    std::unique_ptr<platform::SdlCanvas> canvas_;
    std::vector<std::string> problems_;
};

}  // namespace testsupport
