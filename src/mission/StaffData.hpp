#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

class XmlAttributes;

// One staff kind offered by the staff house (idStaff 1 to 4): hired at start or not, its level now
// and the highest it may be trained to. currentLevel is its running level.
class StaffData final : public ItemAbstract {
public:
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 4;

    int idStaff = 0;
    bool isHired = false;
    int startLevel = 1;
    int targetLevel = 1;
    int maxLevel = 1;

    explicit StaffData(int id2 = 0);
    StaffData(int id2, int start, int max, int target, bool hired);

    // Reads "id" (required), "startNumber" (boolean: hired), "startLevel", "targetLevel" and
    // "maxLevel" (raised to the target level when lower).
    void Readxml(pugi::xml_node node);
    /// The same from the element's attributes already walked (a reader that reads more of them).
    void Readxml(const XmlAttributes& attributes);

    int GetTarget() const override { return typeShow != 0 ? 0 : targetLevel; }
    int GetType() const override { return idStaff; }
};
