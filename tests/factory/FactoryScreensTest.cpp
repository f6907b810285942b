#include "FactoryFixture.hpp"

namespace {

class FactoryScreens : public factorytest::FactoryFixture {};

TEST_F(FactoryScreens, Shots) {
    PlayInFactory(5);
    auto shot = [&](const char* name) { Driver().Screenshot(std::string("/tmp/shots/") + name + ".png"); };
    shot("a_empty");
    Press(Cell(5));
    Step(20);
    shot("b_cell_popup");
    platform::Input::PointerDown(platform::SceneManager::FindPath(Cell(5) + "/Cicle/buttonView/Button0")->WorldPosition());
    StepSeconds(0.5f);
    shot("b2_info");
    platform::Input::PointerUp({0, 0});
    Step(2);
    Press(Cell(5) + "/Cicle/buttonView/Button0");
    Step(30);
    shot("c_bought");
    CommonObjectScript::arrayMaterials[0] = 5;
    Press(MachinePath(5));
    Step(20);
    shot("d_machine_popup");
    Press(MachinePath(5) + "/buttonView/Button0");
    Step(10);
    shot("e_queued");
    for (int i = 0; i < 5; ++i) Press(MachinePath(5) + "/buttonView/Button0");
    Step(5);
    shot("f_note");
    StepSeconds(11);
    shot("g_flying");
    StepSeconds(1.3f);
    shot("h_belt");
    Press(Cell(4));
    StepSeconds(2);
    shot("i_cell4");
    Press(Cell(1));
    StepSeconds(0.3f);
    shot("j_locked");
    CommonObjectScript::isViewPoppup = false;
    Press(MachinePath(6));
    StepSeconds(1);
    shot("k_machine6");
}

}  // namespace
