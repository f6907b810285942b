#pragma once

/// Where the running tutorial has got to.
struct CreateAndControlPanelHelpState {
    /// The step of the running factory, town or village-research tutorial; only ever moves forward
    /// within a scene.
    int countClickHelpPanel = 0;
};

/// The tutorial panel schedule of the factory, town and village-research scenes. So far it holds
/// the step counter that those scenes' controls advance at their tutorial hooks; the panels that
/// show the tutorial lines at its values come with the tutorial guides.
class CreateAndControlPanelHelp final {
public:
    /// Read by the script driver; changed only by the operations below.
    static inline CreateAndControlPanelHelpState state;

    static int Step() { return state.countClickHelpPanel; }
    static void SetStep(int step) { state.countClickHelpPanel = step; }
    /// A new scene's tutorial starts from its first step.
    static void Restart() { state = {}; }
};
