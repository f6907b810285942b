#pragma once

#include "platform/Node.hpp"

/// The holder of an object that survives scene loads (the sound player, the level controller, the
/// place controllers). Every scene may bring its own copy so that any scene can start the game: the
/// first copy is kept across loads, a later one is destroyed, and the holder forgets the kept one
/// when it goes.
template <typename T>
class KeptOnce final {
public:
    /// From the copy's Awake: true when this copy is now the kept one; false when another one is
    /// kept already, and this copy's node is destroyed.
    bool Claim(T& copy) {
        if (instance_ && instance_ != &copy) {
            // Out of the way of lookups by name until the end of the frame takes it.
            copy.GetNode().name += " (duplicate)";
            copy.GetNode().Destroy();
            return false;
        }
        instance_ = &copy;
        copy.GetNode().KeepAcrossLoads();
        return true;
    }
    /// From the copy's OnDestroy: the holder is empty again when the kept copy goes.
    void Release(const T& copy) {
        if (instance_ == &copy) instance_ = nullptr;
    }
    T* Get() const { return instance_; }
    void Reset() { instance_ = nullptr; }

private:
    T* instance_ = nullptr;
};
