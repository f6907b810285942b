#pragma once

// The base of every target record. The places advance currentNumber and currentLevel as the player
// acts; the target list compares GetCurrent() with GetTarget() under the record's typeShow.
class ItemAbstract {
public:
    int index = 0;     // position among the sibling records of its list
    int typeShow = 0;  // non-zero: the record shows a count; 0: a level or a rating
    int currentNumber = 0;
    int currentLevel = 0;

    virtual ~ItemAbstract() = default;

    virtual int GetTarget() const = 0;
    virtual int GetType() const = 0;
    int GetCurrent() const { return typeShow != 0 ? currentNumber : currentLevel; }

protected:
    ItemAbstract() = default;
    // Copies belong to the concrete records only, so a record is never sliced into its base.
    ItemAbstract(const ItemAbstract&) = default;
    ItemAbstract& operator=(const ItemAbstract&) = default;
};
