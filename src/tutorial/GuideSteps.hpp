#pragma once

#include <string>
#include <vector>

/// One mark a guide step puts over the control it waits for: a circle, and a hand as well when
/// hand is set. Position and scale are under the guide's pointer holder.
struct GuidePointer {
    int x = 0;
    int y = 0;
    int scale = 0;
    bool hand = false;
};

/// One step of a guide: its line in each language and its pointers.
struct GuideStep {
    int id = 0;
    std::string english;
    std::string vietnamese;
    std::vector<GuidePointer> pointers;

    const std::string& Line(bool vietnameseLanguage) const { return vietnameseLanguage ? vietnamese : english; }
};

/// A guide's step file ("Farm/XMLFile/TextGuide" or "Shop/TextGuide" + mission): one element per step with "id",
/// "textE" and "textV", and one child per pointer ("x;y" first, the scale second; a child named
/// "hand" has a hand too). The whole file is checked when read, so that a player never reaches a
/// step that cannot be shown: a missing step, a missing line or a malformed pointer is a DataError
/// naming the file and the step.
class GuideSteps final {
public:
    /// The line that shows no panel at its step.
    static inline const std::string kNoPanel = "xxx";

    static std::string FarmPath(int mission) { return "Farm/XMLFile/TextGuide" + std::to_string(mission); }
    static std::string StorePath(int mission) { return "Shop/TextGuide" + std::to_string(mission); }

    explicit GuideSteps(const std::string& path);

    /// The step numbered id; nullptr outside the file's steps.
    const GuideStep* Step(int id) const;
    int First() const { return steps_.empty() ? 0 : steps_.front().id; }
    int Last() const { return steps_.empty() ? 0 : steps_.back().id; }
    const std::vector<GuideStep>& Steps() const { return steps_; }

private:
    std::vector<GuideStep> steps_;
};
