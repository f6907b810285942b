// Scene and template files through the scene loader, with every game component known to it. The
// input is read both as a scene and as a template; what is built is not woken, since waking runs
// the game rather than the reader.
#include "app/GameComponents.hpp"
#include "platform/DataError.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

namespace {
void BuildScene(const std::string& name) {
    for (const auto& root : platform::SceneLoader::SceneRoots(name)) platform::SceneLoader::BuildSceneRoot(name, root);
}

void BuildTemplate(const std::string& path) {
    platform::Node holder("holder");
    holder.SetActive(false);
    platform::SceneLoader::Instantiate(path, &holder);
}
}  // namespace

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Scenes");
    static const bool registered = (GameComponents::RegisterAll(), true);
    (void)registered;
    const std::string path = assets.Write(input);  // "Scenes/Input"
    // The loader keeps what it parsed by path; every input is a new file at the same path.
    platform::SceneLoader::ClearCache();
    try {
        BuildScene("Input");
    } catch (const platform::DataError&) {
        // refused as a scene; it may still be a template
    }
    platform::SceneLoader::ClearCache();
    BuildTemplate(path);
}
