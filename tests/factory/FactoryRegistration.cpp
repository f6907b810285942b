// The factory's components, its camera and its values are known to every test of this program,
// also to the tests of other places that walk into the factory, from start-up on.
#include "factory/FactoryComponents.hpp"
#include "factory/FactoryValues.hpp"
#include "level/CameraComponents.hpp"

namespace {
const bool registered = [] {
    RegisterFactoryComponents();
    RegisterCameraComponents();
    ExposeFactoryValues();
    return true;
}();
}  // namespace
