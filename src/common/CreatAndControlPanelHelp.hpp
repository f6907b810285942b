#pragma once

/// The tutorial panel schedule of the factory, town and village-research scenes. So far it holds
/// the step counter that those scenes' controls advance at their tutorial hooks; the panels that
/// show the tutorial lines at its values come with the tutorial guides.
class CreatAndControlPanelHelp final {
public:
    /// The step of the running factory, town or village-research tutorial; only ever moves forward
    /// within a scene.
    static inline int countClickHelpPanel = 0;
};
